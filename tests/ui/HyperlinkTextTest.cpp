// The link text: markup to shown labels in the link colour, link areas from the laid-out runs (also
// over a wrap), a tap inside a label raising its url and outside none, and areas rebuilt when the
// object is switched on again after its source changed while off.
#include <gtest/gtest.h>

#include "ui/HyperlinkText.h"
#include "ui/WidgetTest.h"

namespace yelvo::test {
namespace {

class HyperlinkTextTest : public WidgetTest {
 protected:
  Orv::HyperlinkText& Make(float width) {
    engine::GameObject& go = MakeRect("Links", *canvasObj, {0, 0}, {width, 200});
    auto& t = go.AddComponent<Orv::HyperlinkText>();
    t.fontSize = 24;
    return t;
  }
  static engine::Vector2 Centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

TEST_F(HyperlinkTextTest, MarkupBecomesColouredLabelsWithAreasAndTapsRaiseTheirUrl) {
  auto& t = Make(600);
  std::vector<std::string> clicked;
  t.onHrefClick.AddListener([&](const std::string& url) { clicked.push_back(url); });
  t.SetHyperlinkText(R"(Read <a href="https://news.test/a">the notes</a> or <a href=mailto:help@x.test>write</a>.)");
  EXPECT_EQ(t.text, "Read <color=#3B63F0FF>the notes</color> or <color=#3B63F0FF>write</color>.");
  ASSERT_EQ(t.GetLinks().size(), 2u);
  EXPECT_EQ(t.GetLinks()[0].url, "https://news.test/a");
  EXPECT_EQ(t.GetLinks()[1].url, "mailto:help@x.test");
  ASSERT_FALSE(t.GetLinks()[0].areas.empty());
  ASSERT_FALSE(t.GetLinks()[1].areas.empty());
  EXPECT_EQ(t.LinkAt(Centre(t.GetLinks()[0].areas[0])), "https://news.test/a");
  EXPECT_EQ(t.LinkAt(Centre(t.GetLinks()[1].areas[0])), "mailto:help@x.test");
  const engine::Rect first = t.GetLinks()[0].areas[0];
  EXPECT_EQ(t.LinkAt({first.x - 20, first.y + first.height / 2}), "") << "the plain word before it";

  t.SetHyperlinkText("No links, <a broken");
  EXPECT_TRUE(t.GetLinks().empty());
  EXPECT_EQ(t.text, "No links, <a broken");
}

TEST_F(HyperlinkTextTest, AWrappedLabelHasAnAreaOnEachLine) {
  auto& t = Make(160);
  t.SetHyperlinkText(R"(See <a href="https://x.test">our long list of news items</a>)");
  ASSERT_EQ(t.GetLinks().size(), 1u);
  EXPECT_GE(t.GetLinks()[0].areas.size(), 2u);
  for (const engine::Rect& r : t.GetLinks()[0].areas) EXPECT_EQ(t.LinkAt(Centre(r)), "https://x.test");
}

TEST_F(HyperlinkTextTest, AreasAreRebuiltWhenTheObjectIsSwitchedOnAgain) {
  auto& t = Make(600);
  t.SetHyperlinkText(R"(<a href="https://a.test">one</a>)");
  const engine::Rect before = t.GetLinks()[0].areas.at(0);
  t.gameObject().SetActive(false);
  t.rectTransform()->set_sizeDelta({200, 200});
  t.fontSize = 40;
  t.gameObject().SetActive(true);
  ASSERT_EQ(t.GetLinks()[0].areas.size(), 1u);
  EXPECT_GT(t.GetLinks()[0].areas[0].height, before.height) << "measured again at the new size";
  EXPECT_EQ(t.LinkAt(Centre(t.GetLinks()[0].areas[0])), "https://a.test");
}

}  // namespace
}  // namespace yelvo::test
