// The help pop-ups of the events and offers, on their layouts with the pack's texts: each speaks of
// its own event. Several share text keys, so a line worded for one screen ("Earn stars by winning
// levels.") turns up on all the others.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/StaticDataManager.h"
#include "engine/ui/Text.h"
#include "player/LocalizedLang.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {

std::string Lower(const std::string& s) {
  std::string out;
  for (char ch : s) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

class EventHelpTextsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ExpectErrors quiet;
    StaticDataManager::GetInstance().LoadAllStaticData();
    LocalizedLang::InitLocalizationLang();
  }
  // The texts the pop-up shows once its entry is over.
  std::vector<std::string> ShownTexts(const std::string& layout) {
    ExpectErrors quiet;  // the help views' sounds and analytics have no device here
    engine::GameObject* go = vm().ShowView(layout, nullptr, Orv::ViewManager::ViewLayer::POP, true);
    std::vector<std::string> out;
    if (!go) return out;
    Step(12);
    for (engine::Text* t : go->GetComponentsInChildren<engine::Text>(false))
      if (!t->text.empty()) out.push_back(t->text);
    return out;
  }
};

TEST_F(EventHelpTextsTest, EachHelpSpeaksOfItsOwnEvent) {
  struct Case {
    const char* layout;
    std::vector<const char*> foreign;  // words of other screens, never this help's
  } cases[] = {
      {"RichmanHelpView", {"star", "leaves", "leaf", "Top players"}},
      {"WeekendGoLeveHelpView", {"star", "leaves", "dice", "Top players"}},
      {"DiningHelpView", {"star", "Top players", "leaves", "dice"}},
      {"TakeawayHelpView", {"star", "Top players", "leaves", "dice"}},
      {"ExchangeHelpView", {"star", "Top players", "dice"}},
      {"ChallengeHelpView", {"star", "Top players", "leaves", "dice"}},
      {"MoneyForSkinHelpView", {"Here are your", "Top players", "leaves", "dice"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    const std::vector<std::string> texts = ShownTexts(c.layout);
    EXPECT_GE(texts.size(), 3u);
    for (const std::string& text : texts) {
      for (const char* word : c.foreign)
        EXPECT_EQ(Lower(text).find(Lower(word)), std::string::npos) << "\"" << text << "\" belongs to another screen";
      EXPECT_EQ(text.find('_'), std::string::npos) << "\"" << text << "\" is a bare text key";
    }
    for (const auto& h : vm().GetViewLogicList())
      if (h.Get()) h->CloseViewAin();
    Step(24);
  }
}

}  // namespace
}  // namespace yelvo::test
