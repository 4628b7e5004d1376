// What the factories change: transforms, rotations, paths, punches and shakes, colours, texts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TargetAccess.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;
using namespace engine::tween;

// A component the tween library knows only through its registered accessor.
class Tint : public Component {
 public:
  Color color = Color::white();
};

// The expected numbers rest on Step(1) advancing 0.1 s: a linear tween of 0.2 s is halfway after
// one step and done after two.
class TweenTargetsTest : public yelvo::test::EngineTest {
 protected:
  // The base class sets up first, then Tint is registered with a getter and a setter for its
  // colour. Without them DOFade could not reach the component, as the test with a plain Transform
  // shows.
  void SetUp() override {
    EngineTest::SetUp();
    TargetAccess::RegisterColor<Tint>(
        TargetKind::Graphic, [](Tint& t) { return t.color; }, [](Tint& t, Color c) { t.color = c; });
  }
  Transform& NewTransform(const char* name = "T") { return GameObject::Create(name).transform(); }
};

TEST_F(TweenTargetsTest, MovesAndScalesReachTheirTargetsOnEveryAxis) {
  GameObject& parent = GameObject::Create("P");
  parent.transform().set_position({100, 0, 0});
  Transform& t = GameObject::Create("C", &parent.transform()).transform();
  GameObject& ui = GameObject::Create("UI", nullptr, true);
  RectTransform& rt = *ui.rectTransform();
  // DOMove works in world space. The child starts at the parent's x of 100, so halfway to 110 it
  // is at 105 in the world and at 5 locally.
  DOMove(t, {110, 5, 0}, 0.2f).SetEase(Ease::Linear);
  DOScaleY(t, 3, 0.2f).SetEase(Ease::Linear);
  DOAnchorPos(rt, {40, -20}, 0.2f).SetEase(Ease::Linear);
  DOSizeDelta(rt, {10, 10}, 0.2f).SetEase(Ease::Linear);
  Step(1);
  EXPECT_NEAR(t.position().x, 105, 1e-3f);
  EXPECT_NEAR(t.localPosition().x, 5, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().x, 20, 1e-4f);
  Step(1);
  EXPECT_NEAR(t.localPosition().y, 5, 1e-4f);
  EXPECT_EQ(t.localScale(), Vector3(1, 3, 1));
  EXPECT_EQ(rt.anchoredPosition(), Vector2(40, -20));
  EXPECT_EQ(rt.sizeDelta(), Vector2(10, 10));
}

TEST_F(TweenTargetsTest, RelativeAndSnappedMoves) {
  Transform& t = NewTransform();
  t.set_localPosition({3, 0, 0});
  // Relative makes the 2 an offset from the start: 3 + 2 = 5.
  DOLocalMoveX(t, 2, 0.2f).SetRelative().SetEase(Ease::Linear);
  Step(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 5);
  // The last argument turns snapping on. Ten units in 1 s is one unit per step, so y is 2 after
  // two steps and 3 after three.
  DOLocalMove(t, {5, 10, 0}, 1, true).SetEase(Ease::Linear);
  Step(2);
  EXPECT_FLOAT_EQ(t.localPosition().y, 2.0f);
  Step(1);
  EXPECT_FLOAT_EQ(t.localPosition().y, 3.0f) << "snapping rounds every step";
}

TEST_F(TweenTargetsTest, RotationModes) {
  struct Case {
    const char* name;
    Vector3 start, to;
    RotateMode mode;
    bool relative;
    float zAfterOneEighth;  // local Euler z, read back in [0, 360)
  };
  // One step is an eighth of the 0.8 s, so each expected angle is the start plus an eighth of the
  // change. Beyond 360 the full -1080 counts: -135, read back as 225. Fast takes 270 as -90 and
  // 400 as 40, which give 348.75 and 5.
  const Case cases[] = {
      // -1080 is not brought within 360 from below; the change is shortened by one turn: -720.
      {"fast -1080", {0, 0, 0}, {0, 0, -1080}, RotateMode::Fast, false, 270},
      {"beyond 360 -1080", {0, 0, 0}, {0, 0, -1080}, RotateMode::FastBeyond360, false, 225},
      {"fast the short way", {0, 0, 0}, {0, 0, 270}, RotateMode::Fast, false, 360 - 90.0f / 8},
      {"fast above 360", {0, 0, 0}, {0, 0, 400}, RotateMode::Fast, false, 5},
      {"relative", {0, 0, 30}, {0, 0, 80}, RotateMode::Fast, true, 40},
      {"local axis add", {0, 0, 30}, {0, 0, 80}, RotateMode::LocalAxisAdd, false, 40},
  };
  for (const Case& c : cases) {
    // Each case starts from a reset engine, so the tween of the case before cannot turn the new
    // object.
    ResetEngine();
    Transform& t = NewTransform();
    t.set_localEulerAngles(c.start);
    DOLocalRotate(t, c.to, 0.8f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
    Step(1);
    float z = t.localEulerAngles().z;
    if (z > 359.99f && c.zAfterOneEighth < 1) z -= 360;
    EXPECT_NEAR(z, c.zAfterOneEighth, 1e-2f) << c.name;
  }
}

TEST_F(TweenTargetsTest, PathMovesAtConstantSpeedThroughTheWayPoints) {
  Transform& t = NewTransform();
  // Segments of length 10 and 30: a quarter of the time covers the first one exactly.
  DOPath(t, {{10, 0, 0}, {10, 30, 0}}, 0.4f, PathType::Linear).SetEase(Ease::Linear);
  // The path begins at the object's current position, which is not among the points given. Its 40
  // units take four steps, so each step covers 10 whatever the segment.
  Step(1);
  EXPECT_NEAR(t.position().x, 10, 1e-3f);
  EXPECT_NEAR(t.position().y, 0, 1e-3f);
  Step(1);
  EXPECT_NEAR(t.position().y, 10, 1e-3f);
  Step(2);
  EXPECT_EQ(t.position(), Vector3(10, 30, 0));

  TweenPath curve(PathType::CatmullRom, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 10);
  float widest = 0;
  // By symmetry the corner lies halfway along, and the swing past x = 10 comes just after it, so
  // only this stretch is sampled.
  for (int i = 50; i <= 80; ++i) widest = std::fmax(widest, curve.PointAt(static_cast<float>(i) / 100.0f).x);
  EXPECT_GT(widest, 10.05f) << "a Catmull-Rom curve swings out past the corner it passes through";
  EXPECT_EQ(curve.PointAt(0), Vector3(0, 0, 0));
  EXPECT_EQ(curve.PointAt(1), Vector3(10, 10, 0));
}

TEST_F(TweenTargetsTest, PunchAndShakeEndWhereTheyStarted) {
  Transform& t = NewTransform();
  t.set_localScale({1, 1, 1});
  DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 3).SetEase(Ease::Linear);
  Step(1);
  EXPECT_GT(t.localScale().x, 1.0f) << "a punch swings towards its direction first";
  Step(4);
  // An exact comparison: anything left over would add up when the same object is punched again and
  // again.
  EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));

  // Runs one whole shake on a reset engine and returns the position after each of its ten steps,
  // so that two runs can be compared.
  auto shakeRun = [this] {
    ResetEngine();
    Transform& s = NewTransform();
    s.set_localPosition({5, 5, 0});
    DOShakePosition(s, 1, {0.3f, 0.3f, 0}, 10, 90);
    std::vector<Vector3> seen;
    for (int i = 0; i < 10; ++i) {
      Step(1);
      seen.push_back(s.localPosition());
      // A strength of 0.3 on two axes allows at most the diagonal, 0.3 * 1.414, or about 0.424.
      EXPECT_LE(Vector3::Distance(seen.back(), {5, 5, 0}), 0.43f);
    }
    EXPECT_EQ(seen.back(), Vector3(5, 5, 0));
    return seen;
  };
  std::vector<Vector3> first = shakeRun();
  EXPECT_EQ(first, shakeRun()) << "shakes are seeded and repeat exactly";
  // Guards against an empty success: two runs in which nothing moved would be equal as well.
  EXPECT_NE(first[3], Vector3(5, 5, 0));
}

TEST_F(TweenTargetsTest, FadesAndColoursGoThroughTheRegisteredAccessors) {
  GameObject& go = GameObject::Create("G", nullptr, true);
  Tint& tint = go.AddComponent<Tint>();
  Graphic& graphic = GameObject::Create("Img", &go.transform(), true).AddComponent<Graphic>();
  CanvasGroup& group = go.AddComponent<CanvasGroup>();
  tint.color = Color(1, 0, 0, 1);
  DOFade(tint, 0, 0.2f).SetEase(Ease::Linear);
  DOColor(graphic, Color(0, 0, 1, 0.5f), 0.2f).SetEase(Ease::Linear);
  // The group starts at alpha 1, so halfway to 0.2 it is at 0.6.
  DOFade(group, 0.2f, 0.2f).SetEase(Ease::Linear);
  Step(1);
  EXPECT_NEAR(tint.color.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(tint.color.r, 1) << "a fade keeps red, green and blue";
  EXPECT_NEAR(graphic.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(group.alpha, 0.6f, 1e-5f);
  Step(1);
  EXPECT_EQ(graphic.color, Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(group.alpha, 0.2f);

  // Every graphic under a node, not the group.
  Tweener* last = DOFadeGraphicsUnder(go, 0, 0.1f);
  // A single tweener comes back although two graphics fade, the Tint on the node and the Graphic
  // on its child.
  ASSERT_NE(last, nullptr);
  Step(1);
  EXPECT_FLOAT_EQ(tint.color.a, 0);
  EXPECT_FLOAT_EQ(graphic.color.a, 0);
  EXPECT_FLOAT_EQ(group.alpha, 0.2f);
}

TEST_F(TweenTargetsTest, UnreachableColourIsAnErrorAndTheTweenStillEnds) {
  yelvo::test::ExpectErrors errors;
  GameObject& go = GameObject::Create("Plain");
  int done = 0;
  // A Transform has no colour to reach, so the call logs one error. The tween still runs its 0.2 s
  // and completes, so code waiting for the callback is not left hanging.
  DOFade(go.transform(), 0, 0.2f).OnComplete([&] { ++done; });
  EXPECT_EQ(errors.Count(), 1);
  Step(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTargetsTest, MaterialColourTweensAndKillByMaterial) {
  std::shared_ptr<Material> m = Material::Create("Unlit/Color");
  ASSERT_TRUE(m);
  m->set_color(Color(1, 1, 1, 1));
  DOFade(m, 0, 0.2f).SetEase(Ease::Linear);
  Step(1);
  EXPECT_NEAR(m->color().a, 0.5f, 1e-5f);
  // Kill returns how many tweens it ended and leaves the colour where it was, at half alpha,
  // instead of jumping to the end.
  EXPECT_EQ(Kill(*m), 1);
  Step(1);
  EXPECT_NEAR(m->color().a, 0.5f, 1e-5f);

  int done = 0;
  DOColor(m, Color(0, 0, 0, 1), 0.2f).OnComplete([&] { ++done; });
  // This works only if the tween does not keep the material alive itself. Three steps outlast its
  // 0.2 s, so a tween that ran on would have set done to 1.
  m.reset();  // a dropped material ends its tween silently
  Step(3);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(TotalActiveTweens(), 0);
}

TEST_F(TweenTargetsTest, TypewriterKeepsRichTextTagsWhole) {
  struct Case {
    const char* to;
    size_t visible;
    const char* shown;
  };
  // Only visible characters are counted, in characters and not bytes. Tags still open at the cut
  // are closed, innermost first, and a tag with nothing visible inside it yet is left out: one
  // character of a<b>bc</b> is just a.
  const Case cases[] = {
      {"<color=#ff0000>ab</color>c", 1, "<color=#ff0000>a</color>"},
      {"<color=#ff0000>ab</color>c", 2, "<color=#ff0000>ab</color>"},
      {"<color=#ff0000>ab</color>c", 3, "<color=#ff0000>ab</color>c"},
      {"a<b>bc</b>", 1, "a"},
      {"a<size=40><b>bc</b></size>", 2, "a<size=40><b>b</b></size>"},
      {"Привет", 2, "Пр"},
      {"1 < 2", 3, "1 <"},  // a lone '<' is a character
  };
  for (const Case& c : cases) EXPECT_EQ(TextPlugin::Typed(c.to, c.visible, true), c.shown) << c.to;

  GameObject& go = GameObject::Create("Label", nullptr, true);
  Text& text = go.AddComponent<Text>();
  // Three visible characters in 0.3 s make one per step; counting the tags as well would give
  // eleven... so the tags are left out of the timing too.
  DOText(text, "<b>Hey</b>", 0.3f).SetEase(Ease::Linear);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    Step(1);
    seen.push_back(text.text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"<b>H</b>", "<b>He</b>", "<b>Hey</b>"}));
}

TEST_F(TweenTargetsTest, GenericSettersAndIntegersRoundHalfToEven) {
  int value = 0;
  std::vector<int> seen;
  // The setter runs once per step and not when the tween is created, so four steps leave exactly
  // four values.
  To([&] { return value; }, [&](int v) { value = v; seen.push_back(v); }, 5, 0.4f).SetEase(Ease::Linear);
  Step(4);
  // 1.25, 2.5, 3.75, 5: 2.5 rounds to 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5}));

  float f = 0;
  // Needs no target object: the values from 10 to 20 go straight to the callback.
  DOVirtualFloat(10, 20, 0.2f, [&](float v) { f = v; }).SetEase(Ease::Linear);
  Step(1);
  EXPECT_NEAR(f, 15, 1e-4f);
}

TEST_F(TweenTargetsTest, AnimationCurveAsEase) {
  Transform& t = NewTransform();
  // The curve is sampled over its own span (0 to 2): halfway in time is curve time 1.
  AnimationCurve c({Keyframe(0, 0, 0, 0), Keyframe(1, 0.2f, 0, 0), Keyframe(2, 1, 0, 0)});
  DOLocalMoveX(t, 10, 1).SetEase(c);
  Step(5);
  // The curve's value there is 0.2, so x is 0.2 * 10 = 2, where a linear ease would give 5.
  EXPECT_NEAR(t.localPosition().x, 2, 1e-3f);
  Step(5);
  EXPECT_FLOAT_EQ(t.localPosition().x, 10);
}

}  // namespace
