// Wheel letters on their circle, their looks, and the swipe-line segments.
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "wordpuzzle/LineImage.h"
#include "wordpuzzle/WheelTest.h"

namespace yelvo::test {
namespace {

TEST_F(WheelTest, EachLetterCountGetsItsRadiusAndScale) {
  struct Case {
    const char* letters;
    float step, radius, scale;
  };
  // The step is 360 degrees over the letter count, cut to whole degrees: 360 / 7 is 51.43 and
  // gives 51, while the other counts divide evenly.
  const Case cases[] = {
      {"abc", 120, 117, 1.32f},     {"abcd", 90, 117, 1.32f},     {"abcde", 72, 123.5f, 1.2f},
      {"abcdef", 60, 127.4f, 1.1f}, {"abcdefg", 51, 130, 1.05f}, {"abcdefgh", 45, 130, 1},
      {"abcdefghij", 36, 130, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    StartBoard(c.letters);
    const size_t n = std::string(c.letters).size();
    ASSERT_EQ(view->LetterObjects.size(), n);
    EXPECT_FLOAT_EQ(view->m_angle, c.step);
    for (size_t i = 0; i < n; ++i) {
      LetterObject* l = view->LetterObjects[i];
      EXPECT_EQ(l->Name(), std::string(1, c.letters[i]));
      EXPECT_NEAR(l->m_Radius, c.radius, 1e-3);
      const engine::Vector3 p = l->Obj()->transform().localPosition();
      EXPECT_NEAR(std::hypot(p.x, p.y), c.radius, 1e-3);
      // Letter 0 at the top, then clockwise by the step.
      const float theta = (static_cast<float>(i) * c.step - 90) * 3.14159265f / 180;
      // With y pointing up, the minus on the sine turns growing angles clockwise. Four letters
      // show it: letter 0 has theta -90 and sits at (0, 117), letter 1 has theta 0 and sits at
      // (117, 0).
      EXPECT_NEAR(p.x, std::cos(theta) * c.radius, 1e-3);
      EXPECT_NEAR(p.y, -std::sin(theta) * c.radius, 1e-3);
      EXPECT_NEAR(l->Obj()->transform().localScale().x, c.scale, 1e-5);  // back from the pop-in
    }
  }
  // Seven letters: the last stands 306 degrees on from the top, 54 before letter 0.
  StartBoard("abcdefg");
  // x and y are swapped in atan2, so the angle runs clockwise from the top. The result lies
  // between -180 and 180, hence 306 reads as -54.
  const engine::Vector3 last = view->LetterObjects[6]->Obj()->transform().localPosition();
  EXPECT_NEAR(std::atan2(last.x, last.y) * 180 / 3.14159265f, 306 - 360, 1e-3);
}

TEST_F(WheelTest, RebuildingReusesPooledLettersInTheirNormalLook) {
  StartBoard("abcd");
  // A copy, because the next StartBoard refills the view's own list.
  std::vector<LetterObject*> first = view->LetterObjects;
  // Left selected on purpose: if this letter is handed out again, it must come back with its
  // background and letter2 hidden.
  first[1]->SetOn(true);
  StartBoard("xyz");
  ASSERT_EQ(view->LetterObjects.size(), 3u);
  for (LetterObject* l : view->LetterObjects) {
    EXPECT_NE(std::find(first.begin(), first.end(), l), first.end()) << "a pooled letter is reused";
    EXPECT_FALSE(l->bg->gameObject().activeSelf());
    EXPECT_TRUE(l->letter1Text->gameObject().activeSelf());
    EXPECT_FALSE(l->letter2->gameObject().activeSelf());
    EXPECT_FALSE(l->letter1->gameObject().activeSelf());
  }
  // The object keeps the lower-case letter as its name, while its label shows the capital.
  EXPECT_EQ(view->LetterObjects[0]->Name(), "x");
  EXPECT_EQ(view->LetterObjects[0]->letter1Text->text, "X");
  // The fourth letter waits in the pool, hidden.
  ASSERT_EQ(view->letterPools.size(), 1u);
  EXPECT_FALSE(view->letterPools[0]->Obj()->activeSelf());
}

TEST_F(WheelTest, LooksSwitchBetweenNormalAndSelected) {
  StartBoard("abc");
  LetterObject& l = *view->LetterObjects[0];
  EXPECT_EQ(l.bg->sprite.name(), "purple_yuan_en");
  EXPECT_EQ(l.letter2->sprite.name(), l.letter1->sprite.name());
  EXPECT_EQ(l.letter1Text->color, LetterObject::kLetterTint);
  // Selecting hides the text and shows bg with letter2; deselecting brings the text back. letter1
  // is not shown in the selected look either.
  l.SetOn(true);
  EXPECT_TRUE(l.bg->gameObject().activeSelf());
  EXPECT_TRUE(l.letter2->gameObject().activeSelf());
  EXPECT_FALSE(l.letter1Text->gameObject().activeSelf());
  EXPECT_FALSE(l.letter1->gameObject().activeSelf());
  l.SetOn(false);
  EXPECT_FALSE(l.bg->gameObject().activeSelf());
  EXPECT_TRUE(l.letter1Text->gameObject().activeSelf());
}

TEST_F(WheelTest, SegmentsPointFromOneLetterToTheNextAndStopShort) {
  engine::GameObject& panel = engine::GameObject::Create("Panel", nullptr, true);
  auto make = [&](const char* name, engine::Vector2 at) -> engine::RectTransform& {
    engine::GameObject& o = engine::GameObject::Create(name, &panel.transform(), true);
    auto* r = o.rectTransform();
    // Both anchors in the panel's centre make anchoredPosition the plain offset from that centre.
    r->set_anchorMin({0.5f, 0.5f});
    r->set_anchorMax({0.5f, 0.5f});
    r->set_anchoredPosition(at);
    return *r;
  };
  engine::GameObject& segObj = engine::GameObject::Create("Seg", &panel.transform(), true);
  auto& img = segObj.AddComponent<engine::Image>();
  auto& seg = segObj.AddComponent<LineImage>();
  seg.ImageLine = engine::Handle<engine::Image>(&img);
  struct Case {
    const char* name;
    engine::Vector2 b;
    float rotation, height;
  };
  // Unrotated, a segment points down, and the angle grows counterclockwise. The height is the
  // distance less 38, but at least 1: 100 gives 62, while 30 would give -8 and yields 1. The
  // diagonal is 100 long as well (60 and 80), with atan2(60, 80) = 36.87 degrees.
  const Case cases[] = {
      {"down", {0, -100}, 0, 62},   {"up", {0, 100}, 180, 62},     {"right", {100, 0}, 90, 62},
      {"left", {-100, 0}, 270, 62}, {"close by", {0, -30}, 0, 1}, {"diagonal", {60, -80}, 36.8699f, 62},
  };
  engine::RectTransform& a = make("A", {0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RectTransform& b = make("B", c.b);
    // One segment object serves all the cases, so DrawLine has to overwrite the rotation and size
    // left by the previous case.
    seg.DrawLine(a, b);
    // Adding 360 before fmod brings a negative angle into 0 to 360, so -90 compares as 270.
    EXPECT_NEAR(std::fmod(segObj.transform().localEulerAngles().z + 360, 360), c.rotation, 1e-2);
    EXPECT_FLOAT_EQ(segObj.rectTransform()->sizeDelta().x, 25);
    EXPECT_NEAR(segObj.rectTransform()->sizeDelta().y, c.height, 1e-3);
    engine::DestroyImmediate(&b.gameObject());
  }
}

}  // namespace
}  // namespace yelvo::test
