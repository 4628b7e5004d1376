/*
 * Covers the widgets that show numbers: digits as sprites in the scene, digits as UI images, and
 * counters that roll towards a target. The digit widgets turn a text into one picture per
 * character and line them up by their real widths, so the tests compute expected widths and
 * positions from the sprite sizes. Hidden characters are pooled for reuse. The rolling counter is
 * driven by frames of a fixed length, so the text shown on each one can be worked out.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ImageNumberLogic.h"
#include "ui/SpriteNumberLogic.h"
#include "ui/TimeAutoScrollNumber.h"
#include "ui/UIAutoScrollNumber.h"
#include "ui/UiTest.h"
#include "ui/UserBMFontDefine.h"

namespace yelvo::test {
namespace {
using Orv::UserBMFontDefine;
using Font = UserBMFontDefine::FONT_TYPE;

class NumberWidgetsTest : public UiTest {
 protected:
  // The z of 2 is there so that a test can tell whether the digits take over the widget's own
  // depth. The font is set before a text is given.
  Orv::SpriteNumberLogic& SpriteWidget(Font font) {
    engine::GameObject& go = engine::GameObject::Create("Timer");
    go.transform().set_localPosition({0, 0, 2});
    auto& w = go.AddComponent<Orv::SpriteNumberLogic>();
    w.fontType = font;
    return w;
  }
  static std::vector<std::string> Sprites(const Orv::SpriteNumberLogic& w) {
    std::vector<std::string> names;
    for (const auto& h : w.getNumRenderList()) names.push_back(h->sprite.name());
    return names;
  }
};

TEST_F(NumberWidgetsTest, FontsMapDigitsAndTheBuildColon) {
  EXPECT_EQ(UserBMFontDefine::SpriteOf(Font::NORMAL, "7"), "ui_combo_num_7");
  EXPECT_EQ(UserBMFontDefine::SpriteOf(Font::BUILD, "7"), "ui_build_time_7");
  EXPECT_EQ(UserBMFontDefine::SpriteOf(Font::BUILD, ":"), "ui_build_time_10");
  // An empty name stands for a character without a sprite. The widgets leave such characters out,
  // as the tests below show for the colon and the minus sign.
  EXPECT_EQ(UserBMFontDefine::SpriteOf(Font::NORMAL, ":"), "");
  EXPECT_EQ(UserBMFontDefine::SpriteOf(Font::NORMAL, "-"), "");
}

TEST_F(NumberWidgetsTest, SpriteDigitsLineUpCentredOnTheirOwnWidth) {
  auto& build = SpriteWidget(Font::BUILD);
  build.setString("12:05");
  EXPECT_EQ(Sprites(build), (std::vector<std::string>{"ui_build_time_1", "ui_build_time_2", "ui_build_time_10",
                                                      "ui_build_time_0", "ui_build_time_5"}));
  // "1" is 16 px, the colon 12, the other digits 28, at 100 px a unit.
  EXPECT_NEAR(build.width, 1.12f, 1e-5f);
  const auto& list = build.getNumRenderList();
  // Positions are sprite centres. The row starts at -0.56 and half of the "1" is 0.08, so its
  // centre is at -0.48; the last digit's is at 0.56 - 0.14 = 0.42.
  EXPECT_NEAR(list.front()->transform().localPosition().x, -1.12f / 2 + 0.08f, 1e-5f);
  EXPECT_NEAR(list.back()->transform().localPosition().x, 1.12f / 2 - 0.14f, 1e-5f);
  EXPECT_FLOAT_EQ(list.front()->transform().localPosition().z, 2.0f) << "the widget's own z";

  auto& normal = SpriteWidget(Font::NORMAL);
  normal.space = 0.1f;
  normal.setString("12:05");
  EXPECT_EQ(Sprites(normal).size(), 4u) << "no colon in the combo font";
  // The "1" is 0.24 wide and the others 0.4. Four characters shown make three gaps, so the dropped
  // colon adds neither width nor a gap: 1.74 in all.
  EXPECT_NEAR(normal.width, 0.24f + 3 * 0.4f + 3 * 0.1f, 1e-5f);
}

TEST_F(NumberWidgetsTest, BlanksWidenAndTheSameTextChangesNothing) {
  auto& w = SpriteWidget(Font::BUILD);
  w.setString("12");
  const float plain = w.width;
  w.setString("1 2");
  // A blank has no sprite and adds 5 units of width.
  EXPECT_NEAR(w.width, plain + 5, 1e-5f);
  w.setNum(-7, {1, 0, 0, 1});
  EXPECT_EQ(Sprites(w), (std::vector<std::string>{"ui_build_time_7"})) << "the sign has no sprite";
  w.setNum(-7, {0, 1, 0, 1});
  // Setting the text already shown changes nothing, so the green is not applied. A new colour
  // takes effect only together with a new text.
  EXPECT_EQ(w.getNumRenderList()[0]->color, (engine::Color{1, 0, 0, 1})) << "same text: colour kept";
  EXPECT_GE(w.numberPool.size(), 1u) << "hidden characters wait for reuse";
}

TEST_F(NumberWidgetsTest, ViewDataChoosesTheFont) {
  auto& w = SpriteWidget(Font::NORMAL);
  w.viewData = Orv::BoxViewData(Font::BUILD);
  // The font in the view data replaces the one set on the widget when the view is entered.
  w.OnEnter();
  EXPECT_EQ(w.fontType, Font::BUILD);
  EXPECT_TRUE(w.isInit);
}

TEST_F(NumberWidgetsTest, FadeOutSkipsTheVineBranch) {
  auto& w = SpriteWidget(Font::BUILD);
  w.setString("10");
  // The fade leaves out the child of this name with everything below it, which is why the leaf
  // keeps its alpha of 1.
  engine::GameObject& vine = engine::GameObject::Create("play_tengman_fx", &w.transform());
  auto& leaf = engine::GameObject::Create("Leaf", &vine.transform()).AddComponent<engine::SpriteRenderer>();
  w.playFadeOut(0.5f);
  Step(6);
  for (const auto& h : w.getNumRenderList()) EXPECT_FLOAT_EQ(h->color.a, 0.0f);
  EXPECT_FLOAT_EQ(leaf.color.a, 1.0f);
  // Called with the branch itself as the starting object, setAlpha does reach the leaf.
  w.setAlpha(&vine, 0.3f);
  EXPECT_FLOAT_EQ(leaf.color.a, 0.3f);
}

TEST_F(NumberWidgetsTest, ImageDigitsAlignOnTheOrigin) {
  engine::GameObject& go = engine::GameObject::Create("Score", &vm().normal->transform(), true);
  go.transform().set_localPosition({0, 0, -3});
  auto& w = go.AddComponent<Orv::ImageNumberLogic>();
  w.spaceY = 2;
  struct Case {
    // The names tell on which side of the origin the number lies: ALIGN_LEFT ends at 0 and so
    // starts at -104, while ALIGN_RIGHT starts at 0.
    Orv::ImageNumberAlign align;
    float firstLeftEdge;
  } cases[] = {{Orv::ImageNumberAlign::ALIGN_CENTER, -52}, {Orv::ImageNumberAlign::ALIGN_LEFT, -104},
               {Orv::ImageNumberAlign::ALIGN_RIGHT, 0}};
  for (const Case& c : cases) {
    // The number is the same in all three cases, so a change of alignment alone must lay the
    // digits out again.
    w.setNum(310, engine::Color::white(), c.align);  // 40 + 24 + 40 px
    ASSERT_EQ(w.getNumRenderList().size(), 3u);
    EXPECT_NEAR(w.width, 104, 1e-4f);
    const engine::Vector3 first = w.getNumRenderList()[0]->transform().localPosition();
    // Takes off half of the 40 px wide "3" to get from its centre to its left edge.
    EXPECT_NEAR(first.x - 20, c.firstLeftEdge, 1e-4f);
    EXPECT_FLOAT_EQ(w.getNumRenderList()[2]->transform().localPosition().y, 4.0f) << "spaceY per index";
    for (const auto& h : w.getNumRenderList()) EXPECT_FLOAT_EQ(h->transform().localPosition().z, -3.0f) << "the widget's own z";
  }
}

TEST_F(NumberWidgetsTest, RollingCounterShowsWholeValuesAndStopsAfterItsTime) {
  engine::GameObject& go = engine::GameObject::Create("Counter", &vm().normal->transform(), true);
  auto& text = go.AddComponent<engine::Text>();
  auto& roll = go.AddComponent<Orv::UIAutoScrollNumber>();
  roll.TargetText = &text;
  roll.InitUI(0.5f);
  EXPECT_EQ(text.text, "0");
  roll.set_TargetNumber(10);
  std::vector<std::string> shown;
  std::vector<bool> rolling;
  for (int i = 0; i < 6; ++i) {
    // Each frame is a quarter of the 0.5 s, so the value grows by 2.5 and is cut to a whole
    // number: 2.5 shows as 2 and 7.5 as 7.
    Step(1, 0.125f);
    shown.push_back(text.text);
    rolling.push_back(roll.IsScrolling());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "5", "7", "10", "10", "10"}));
  // The roll ends once its time is exceeded, not on the frame that reaches it.
  EXPECT_EQ(rolling, (std::vector<bool>{true, true, true, true, false, false}));
  EXPECT_FALSE(roll.IsScrolling());
  roll.set_TargetNumber(10);
  EXPECT_FALSE(roll.IsScrolling()) << "the value shown starts nothing";
  roll.set_TargetNumber(0);
  // Half of the roll time takes the value half of the way from 10 to 0.
  Step(1, 0.25f);
  EXPECT_EQ(text.text, "5") << "rolls down from the value shown";
}

TEST_F(NumberWidgetsTest, TimeCounterShowsMinutesAndSeconds) {
  Orv::TimeAutoScrollNumber t;
  struct Case {
    int value;
    const char* text;
  } cases[] = {{75, "1:15"}, {5, "0:05"}, {600, "10:00"}, {59, "0:59"}, {3600, "60:00"}, {0, "0:00"}};
  for (const Case& c : cases) EXPECT_EQ(t.FormatData(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace yelvo::test
