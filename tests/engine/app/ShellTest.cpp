#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/app/Shell.h"
#include "engine/text/Strings.h"

using yelvo::test::EngineTest;
using yelvo::test::ExpectErrors;

namespace {

class ShellTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Shell::SetHandlerForTests([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    engine::Shell::SetHandlerForTests(nullptr);
    EngineTest::TearDown();
  }
  std::vector<std::string> opened;
};

// Web links and mails go to the desktop's handler; nothing else does, whatever a table or a server says.
TEST_F(ShellTest, OnlyWebAndMailLinksAreHandedOn) {
  const struct Case {
    std::string url;
    bool handed;
  } cases[] = {
      {"https://yelvo.example/privacy", true},
      {"HTTP://yelvo.example/", true},
      {"mailto:help@yelvo.example", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"", false},
      {"https://yelvo.example/\nsecond line", false},
      {std::string("https://yelvo.example/\0x", 24), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    ExpectErrors errors;
    EXPECT_EQ(engine::Shell::OpenUrl(c.url), c.handed);
    EXPECT_EQ(opened.size(), c.handed ? 1u : 0u);
    EXPECT_EQ(errors.Count(), c.handed ? 0 : 1) << "a refused link is an error";
  }
}

TEST_F(ShellTest, AMailLinkCarriesTheSubjectAndTheBodyEncoded) {
  EXPECT_EQ(engine::Shell::MailtoUrl("help@yelvo.example", "Feedback & ideas", "Line 1\nVersion: 2.3?"),
            "mailto:help@yelvo.example?subject=Feedback%20%26%20ideas&body=Line%201%0AVersion%3A%202.3%3F");
  EXPECT_EQ(engine::Strings::PercentEncode("a-b_c.d~é"), "a-b_c.d~%C3%A9");
}

}  // namespace
