/*
 * Checks the small visual components: flip-book, mesh effects, material drivers, clip and skeleton
 * pickers, rotation and the video bridge. Objects are built by hand under the test canvas: Make
 * gives an inactive one, the test adds and sets components and activates it, so start-up code
 * meets finished fields. Step then moves time on and the test reads the resulting image, material,
 * animation or skeleton. Clip and Skeleton register assets under a name, which the components use
 * to refer to them, and queued mouse input takes effect in the next Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/BootTest.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/skeletal/SkeletonData.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "ui/AniControlID.h"
#include "ui/AniPlay.h"
#include "ui/AniPlayeA2B.h"
#include "ui/AniPlayeA2B2.h"
#include "ui/EffectUIColor.h"
#include "ui/GradientEffect.h"
#include "ui/MoveLightControl.h"
#include "ui/MoveLightControl2.h"
#include "ui/MoveLightControl3.h"
#include "ui/MoveLightControl4.h"
#include "ui/MultipleLineWrapText.h"
#include "ui/NoDrawingImage.h"
#include "ui/CGPlayer.h"
#include "ui/OsvikAnimationCtrl.h"
#include "ui/OsvikGraphicsCtrl.h"
#include "ui/RotateObject.h"
#include "ui/ScreenMoveLightControl.h"
#include "ui/SwitchImageTools.h"
#include "ui/TesselAnimationSpinCtrl.h"
#include "ui/TransRectImage.h"
#include "ui/UI_dagou.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {

class EffectsTest : public UiTest {
 protected:
  // An inactive UI object under the canvas; components are added, set, and then it is activated.
  engine::GameObject& Make(const std::string& name, engine::Vector2 size = {100, 100}) {
    engine::GameObject& go = engine::GameObject::Create(name, &canvas->transform(), true);
    // Switched off before components are added, so that they start only when the test has set
    // their fields.
    go.SetActive(false);
    go.rectTransform()->set_sizeDelta(size);
    return go;
  }
  // The order of the list gives the numbers the pickers use: 0 idle, 1 jump, 2 wave.
  static std::shared_ptr<engine::skeletal::SkeletonData> Skeleton() {
    auto data = engine::skeletal::SkeletonData::FromJson(
        R"({"animations": [{"name": "idle", "duration": 1}, {"name": "jump", "duration": 0.5},
                           {"name": "wave", "duration": 2}]})",
        "effects_test_skeleton", "test");
    // Registered under the name passed to FromJson, the same one the tests write into
    // skeletonDataAsset.
    engine::skeletal::SkeletonData::Register(data);
    return data;
  }
  // A clip of a name and a length without any curves, which is enough to see what plays and when
  // it ends.
  static void Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    engine::AnimationClip::Register(clip);
  }
};

// ---------------------------------------------------------------- flip-book

TEST_F(EffectsTest, TheFlipBookShowsTheFirstEntryTwiceAsLongThenStopsLoopsOrHides) {
  // The three ways to go on after the last entry: start again, keep showing it, or switch the
  // object off. Loop is the case with neither flag set.
  enum class Mode { Loop, Stay, Hide };
  for (Mode mode : {Mode::Loop, Mode::Stay, Mode::Hide}) {
    SCOPED_TRACE(static_cast<int>(mode));
    engine::GameObject& go = Make("Coin");
    auto& image = go.AddComponent<engine::Image>();
    auto& book = go.AddComponent<Orv::SwitchImageTools>();
    book.TargetImage = &image;
    book.ImageList = {engine::Sprite("coin_a"), engine::Sprite("coin_b"), engine::Sprite("coin_c")};
    book.lastStay = mode == Mode::Stay;
    book.lastHide = mode == Mode::Hide;
    go.SetActive(true);
    EXPECT_EQ(image.sprite.name(), "coin_a") << "shown at once";
    // 0.03 s frames: an interval of 0.2 s is passed on every 7th frame (0.21 s).
    std::vector<std::string> shown;
    std::vector<int> changedAt;
    // 30 frames reach the fourth interval at frame 28 but not the fifth at 35, so a looping book
    // is seen to return to its first entry exactly once.
    for (int frame = 1; frame <= 30; ++frame) {
      Step(1, 0.03f);
      // A hidden object gets no further updates, so nothing more can change and the loop ends.
      if (!go.activeSelf()) {
        shown.push_back("hidden");
        changedAt.push_back(frame);
        break;
      }
      // The list is empty in the first frame, so that frame is recorded with the entry already on
      // show; this is why the frame numbers begin with 1.
      if (shown.empty() || shown.back() != image.sprite.name()) {
        shown.push_back(image.sprite.name());
        changedAt.push_back(frame);
      }
    }
    switch (mode) {
      case Mode::Loop:
        EXPECT_EQ(shown, (std::vector<std::string>{"coin_a", "coin_b", "coin_c", "coin_a"}));
        // The interval that ends at frame 7 shows the first entry again, as start-up showed it
        // without moving on; the second entry therefore waits until 14. The timer restarts from
        // zero at each change: if the spare 0.01 s were carried over, the fourth interval would
        // end at frame 27, not 28.
        EXPECT_EQ(changedAt, (std::vector<int>{1, 14, 21, 28}));
        break;
      case Mode::Stay:
        EXPECT_EQ(shown, (std::vector<std::string>{"coin_a", "coin_b", "coin_c"}));
        EXPECT_EQ(changedAt, (std::vector<int>{1, 14, 21}));
        EXPECT_TRUE(go.activeSelf());
        break;
      case Mode::Hide:
        EXPECT_EQ(shown, (std::vector<std::string>{"coin_a", "coin_b", "coin_c", "hidden"}));
        EXPECT_EQ(changedAt, (std::vector<int>{1, 14, 21, 22})) << "hidden one frame after the last entry";
        break;
    }
    // Destroyed at once, not at the end of a frame, so the next mode starts without this object.
    engine::DestroyImmediate(&go);
  }
}

// An empty entry leaves the old sprite in place and sets only the alpha to 0. The next entry with
// a sprite, here the first one again after seven more frames, brings the colour back to white.
TEST_F(EffectsTest, AnEmptyFlipBookEntryMakesTheImageInvisible) {
  engine::GameObject& go = Make("Flip");
  auto& image = go.AddComponent<engine::Image>();
  auto& book = go.AddComponent<Orv::SwitchImageTools>();
  book.TargetImage = &image;
  book.ImageList = {engine::Sprite("coin_a"), engine::Sprite()};
  go.SetActive(true);
  Step(14, 0.03f);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  EXPECT_EQ(image.sprite.name(), "coin_a");
  Step(7, 0.03f);
  EXPECT_EQ(image.color, engine::Color::white());
}

// ---------------------------------------------------------------- meshes

TEST_F(EffectsTest, TheGradientColoursByHeightInWholeBytes) {
  engine::GameObject& go = Make("Banner", {200, 80});
  auto& image = go.AddComponent<engine::Image>();
  auto& gradient = go.AddComponent<Orv::GradientEffect>();
  gradient.topColor = {1, 0, 0, 1};
  gradient.bottomColor = {0, 0, 1, 0.5f};
  go.SetActive(true);
  engine::VertexHelper vh;
  image.BuildMesh(vh);
  ASSERT_EQ(vh.verts.size(), 4u);
  for (const engine::UIVertex& v : vh.verts) {
    // An end colour is rounded to bytes: alpha 0.5 is 127.5 and becomes 128. A blended colour is
    // cut instead, as the middle vertex below shows with 127.
    const engine::Color expected = v.position.y > 0 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 128.0f / 255};
    EXPECT_EQ(v.color, expected) << "corner at y " << v.position.y;
  }

  engine::VertexHelper mid;
  // Heights 0, 5 and 10 put the middle vertex exactly halfway between the two colours.
  for (float y : {0.0f, 5.0f, 10.0f}) mid.AddVert({0, y, 0}, engine::Color::white(), {});
  gradient.topColor = engine::Color::white();
  gradient.bottomColor = {0, 0, 0, 1};
  gradient.ModifyMesh(mid);
  EXPECT_FLOAT_EQ(mid.verts[1].color.r, 127.0f / 255) << "255 x 0.5 is cut to 127";
  engine::VertexHelper empty;
  // With no vertices there is no height range to colour by; the effect has to leave the mesh as it
  // is.
  gradient.ModifyMesh(empty);
  EXPECT_TRUE(empty.verts.empty());

  // A disabled effect is skipped when the image builds its mesh, so the image's own white comes
  // through.
  gradient.set_enabled(false);
  engine::VertexHelper plain;
  image.BuildMesh(plain);
  EXPECT_EQ(plain.verts[0].color, engine::Color::white());
}

// Both kinds build a mesh without vertices, so there is nothing to draw, yet raycastTarget stays
// on: catching touches does not depend on having a picture.
TEST_F(EffectsTest, TouchCatchersDrawNothingButStayTargets) {
  engine::GameObject& a = Make("Catcher");
  auto& none = a.AddComponent<Orv::NoDrawingImage>();
  auto& rect = a.AddComponent<Orv::TransRectImage>();
  a.SetActive(true);
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(&none), static_cast<engine::Graphic*>(&rect)}) {
    engine::VertexHelper vh;
    g->BuildMesh(vh);
    EXPECT_TRUE(vh.verts.empty());
    EXPECT_TRUE(g->raycastTarget);
  }
}

TEST_F(EffectsTest, AWrappedTextShrinksOnlyWhenMoreThanFifteenUnitsTooTall) {
  const std::string words =
      "Collect the stars of every level to build the town square, then open the bakery and the flower shop.";
  struct Case {
    // How far the text's height exceeds its box; -20 means the box has 20 units to spare. The
    // cases 10 and 16 lie on either side of the limit of 15.
    float tooTallBy;
    bool shrinks;
  } cases[] = {{-20, false}, {10, false}, {16, true}, {120, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooTallBy);
    engine::GameObject& go = Make("Hint", {300, 100});
    auto& text = go.AddComponent<Orv::MultipleLineWrapText>();
    text.text = words;
    text.fontSize = 30;
    go.SetActive(true);
    // The test sets neither mode: the component itself switches to wrapping and truncating once it
    // is active.
    EXPECT_EQ(text.horizontalOverflow, engine::HorizontalWrapMode::Wrap);
    EXPECT_EQ(text.verticalOverflow, engine::VerticalWrapMode::Truncate);
    // The height the words need at width 300 and size 30 is measured first and the box is cut from
    // it, so the cases hold whatever the font's metrics are.
    const float needed = text.GetPreferredSize(300).y;
    go.rectTransform()->set_sizeDelta({300, needed - c.tooTallBy});
    Step(1);
    if (c.shrinks) {
      EXPECT_LT(text.fontSize, 30);
      // Once it shrinks, the text has to fit the box entirely; the 15 units of tolerance only
      // decide whether it shrinks at all.
      EXPECT_LE(text.preferredHeight(), needed - c.tooTallBy);
      EXPECT_GT(text.GetPreferredSize(300).y, 0);
    } else {
      EXPECT_EQ(text.fontSize, 30);
    }
    engine::DestroyImmediate(&go);
  }
}

// ---------------------------------------------------------------- material drivers

TEST_F(EffectsTest, MaterialDriversWriteTheirParameters) {
  auto has = [](const engine::Material& m, const char* p) { return m.HasProperty(p); };
  engine::GameObject& go = Make("Sweeps");
  go.SetActive(true);
  // One row for each driver: add puts the component on an object that already has an image, and
  // check reads back what it wrote into that image's material.
  struct Driver {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    std::function<void(const engine::Material&, const engine::Image&)> check;
  };
  const std::vector<Driver> drivers = {
      {"MoveLightControl at 0 writes nothing",
       [](engine::GameObject& o) { o.AddComponent<Orv::MoveLightControl>().speed_x = 0; },
       [&](const engine::Material& m, const engine::Image&) { EXPECT_FALSE(has(m, "_Speed_x")); }},
      {"MoveLightControl",
       [](engine::GameObject& o) { o.AddComponent<Orv::MoveLightControl>().speed_x = 3; },
       [](const engine::Material& m, const engine::Image&) { EXPECT_FLOAT_EQ(m.GetFloat("_Speed_x"), 3); }},
      {"MoveLightControl2",
       [](engine::GameObject& o) {
         // The curve returns its own input from 0 to 1000, so the value written must equal the
         // engine's time. Here speed holds the name of the material property, not a number.
         auto& c = o.AddComponent<Orv::MoveLightControl2>();
         c.Curve_X = engine::AnimationCurve::Linear(0, 0, 1000, 1000);
         c.speed = "_Sweep";
       },
       [](const engine::Material& m, const engine::Image&) {
         EXPECT_NEAR(m.GetFloat("_Sweep"), engine::Time::time(), 1e-3);
       }},
      {"MoveLightControl3",
       [](engine::GameObject& o) {
         // With this flag set, speed_XY is written as it stands, each half into a property of its
         // own.
         auto& c = o.AddComponent<Orv::MoveLightControl3>();
         c.AniOrCurve = true;
         c.speed_XY = {2, -3};
       },
       [](const engine::Material& m, const engine::Image&) {
         EXPECT_FLOAT_EQ(m.GetFloat("_Speed_X"), 2);
         EXPECT_FLOAT_EQ(m.GetFloat("_Speed_Y"), -3);
       }},
      {"MoveLightControl4",
       [](engine::GameObject& o) {
         // The animation type writes the ani field straight to the material, so an animated field
         // can drive the sweep.
         auto& c = o.AddComponent<Orv::MoveLightControl4>();
         c.m_type = Orv::MoveLightControl4::type1::animation;
         c.ani = 0.7f;
       },
       [](const engine::Material& m, const engine::Image&) { EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.7f); }},
      {"ScreenMoveLightControl",
       [](engine::GameObject& o) { o.AddComponent<Orv::ScreenMoveLightControl>().curve = engine::AnimationCurve::Constant(0, 99, 0.25f); },
       [](const engine::Material& m, const engine::Image&) { EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.25f); }},
      {"EffectUIColor",
       [](engine::GameObject& o) { o.AddComponent<Orv::EffectUIColor>(); },
       [](const engine::Material& m, const engine::Image& img) { EXPECT_EQ(m.GetColor("_Color"), img.color); }},
      {"UI_dagou",
       [](engine::GameObject& o) {
         auto& c = o.AddComponent<Orv::UI_dagou>();
         c.speed_XY = {1, 2};
         c.ClipN = 0.5f;
       },
       [](const engine::Material& m, const engine::Image&) {
         // The same property name that MoveLightControl writes as a single float is a vector here,
         // with the two unused parts at 0.
         EXPECT_EQ(m.GetVector("_Speed_x"), (engine::Vector4{1, 2, 0, 0}));
         EXPECT_FLOAT_EQ(m.GetFloat("_Clip"), 0.5f);
       }},
  };
  for (const Driver& d : drivers) {
    SCOPED_TRACE(d.name);
    engine::GameObject& o = engine::GameObject::Create(d.name, &go.transform(), true);
    auto& image = o.AddComponent<engine::Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    d.add(o);
    // Not all drivers write on each frame: some wait for a fixed step, so the check comes after
    // two frames.
    Step(2);
    d.check(*image.material(), image);
  }
  // The images above started on the default material that UI graphics share. The drivers must
  // write to a copy of it, or one sweep would show up on each graphic that uses the default.
  const auto& shared = engine::Graphic::defaultGraphicMaterial();
  for (const char* p : {"_Speed_x", "_Speed_X", "_Offset", "_Clip"}) EXPECT_FALSE(shared->HasProperty(p)) << p;

  // Images that share a material of their own share the sweep, as layouts intend.
  auto sweep = std::make_shared<engine::Material>(*shared);
  engine::GameObject& left = engine::GameObject::Create("Left", &go.transform(), true);
  engine::GameObject& right = engine::GameObject::Create("Right", &go.transform(), true);
  left.AddComponent<engine::Image>().set_material(sweep);
  right.AddComponent<engine::Image>().set_material(sweep);
  // Only the left image has a driver. The right one reads 5 as well, because a material set
  // explicitly is written in place and not copied.
  left.AddComponent<Orv::MoveLightControl>().speed_x = 5;
  Step(2);
  EXPECT_FLOAT_EQ(right.GetComponent<engine::Image>()->material()->GetFloat("_Speed_x"), 5);

  ExpectErrors errors;
  engine::GameObject::Create("NoImage", &go.transform(), true).AddComponent<Orv::MoveLightControl>().speed_x = 1;
  // Two frames but one error: the missing image is reported once, not again on each update.
  Step(2);
  EXPECT_EQ(errors.Count(), 1) << "a driver without an image says so once";
}

TEST_F(EffectsTest, TheFixedStepDriversWriteOnTheFixedStepsNotEveryFrame) {
  engine::GameObject& go = Make("Steps");
  go.SetActive(true);
  struct Driver {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    std::function<bool(const engine::Material&, const engine::Image&)> written;
  };
  const std::vector<Driver> drivers = {
      {"MoveLightControl3", [](engine::GameObject& o) { o.AddComponent<Orv::MoveLightControl3>().AniOrCurve = true; },
       [](const engine::Material& m, const engine::Image&) { return m.HasProperty("_Speed_X"); }},
      {"EffectUIColor", [](engine::GameObject& o) { o.AddComponent<Orv::EffectUIColor>(); },
       [](const engine::Material& m, const engine::Image& img) {
         // The material may already have a _Color, so its presence alone proves nothing; the value
         // has to match the image.
         return m.HasProperty("_Color") && m.GetColor("_Color") == img.color;
       }},
      {"UI_dagou", [](engine::GameObject& o) { o.AddComponent<Orv::UI_dagou>(); },
       [](const engine::Material& m, const engine::Image&) { return m.HasProperty("_Clip"); }},
  };
  for (const Driver& d : drivers) {
    SCOPED_TRACE(d.name);
    // Frames of 4 ms, starting right after a fixed step: the next one (20 ms) comes five frames later.
    while (engine::Time::fixedStepCarry() >= 0.0039f) Step(1, 0.004f);
    engine::GameObject& o = engine::GameObject::Create(d.name, &go.transform(), true);
    auto& image = o.AddComponent<engine::Image>();
    // An unusual colour, so that a default such as white cannot pass for the driver's write.
    image.color = {0.1f, 0.7f, 0.3f, 0.9f};
    d.add(o);
    // The carry is below 3.9 ms here, so two frames bring it to less than 12 ms, short of the 20
    // ms step. The six frames that follow make it at least 32 ms in all, so a fixed step has run
    // by then.
    Step(2, 0.004f);
    EXPECT_FALSE(d.written(*image.material(), image)) << "no fixed step yet";
    Step(6, 0.004f);
    EXPECT_TRUE(d.written(*image.material(), image));
  }
}

// ---------------------------------------------------------------- clips, skeletons, motion, video

TEST_F(EffectsTest, ThePreviewPlaysBeginThenIdleOnTheSecondaryButtonAndOverOnAPress) {
  Clip("effects_begin", 0.5f);
  Clip("effects_idle", 1);
  Clip("effects_over", 1);
  engine::GameObject& model = Make("Model");
  auto& anim = model.AddComponent<engine::Animation>();
  anim.clips = {"effects_begin", "effects_idle", "effects_over"};
  // Switched off so that only the preview starts a clip.
  anim.playAutomatically = false;
  engine::GameObject& go = Make("Preview");
  auto& preview = go.AddComponent<Orv::AniPlay>();
  preview.obj = &model;
  preview.begin = "effects_begin";
  preview.idle = "effects_idle";
  preview.over = "effects_over";
  model.SetActive(true);
  go.SetActive(true);
  Step(1);
  // Capturing starts after the first frame, so the names found later belong to the clips started
  // by the button.
  LogCapture log(engine::LogType::Log);
  engine::Input::QueueMouseButton(1, true, {10, 10});
  Step(1);
  // The release is queued now and handled in the next Step, so the button counts as pressed for
  // one frame only.
  engine::Input::QueueMouseButton(1, false, {10, 10});
  EXPECT_TRUE(anim.IsPlaying("effects_begin"));
  Step(6);  // past the begin clip's 0.5 s
  EXPECT_TRUE(anim.IsPlaying("effects_idle"));
  std::vector<std::string> named;
  // Keeps the lines that begin with the clips' prefix, as other code may log in the same frames.
  // The preview logs each clip's name as it starts it.
  for (const auto& line : log.lines)
    if (line.rfind("effects_", 0) == 0) named.push_back(line);
  EXPECT_EQ(named, (std::vector<std::string>{"effects_begin", "effects_idle"}));
  // The primary button interrupts the idle clip; the over clip does not wait for it to end.
  engine::Input::QueueMouseButton(0, true, {10, 10});
  Step(1);
  engine::Input::QueueMouseButton(0, false, {10, 10});
  EXPECT_TRUE(anim.IsPlaying("effects_over"));
}

TEST_F(EffectsTest, APressSwapsTheStillForTheClipAndBackShowingACopyOrTheEffectItself) {
  Clip("effects_a2b", 0.3f);
  for (bool copies : {true, false}) {
    SCOPED_TRACE(copies ? "AniPlayeA2B" : "AniPlayeA2B2");
    engine::GameObject& root = Make(copies ? "A2B" : "A2B2");
    engine::GameObject& action = engine::GameObject::Create("Action", &root.transform(), true);
    auto& anim = action.AddComponent<engine::Animation>();
    anim.clips = {"effects_a2b"};
    anim.playAutomatically = false;
    engine::GameObject& still = engine::GameObject::Create("Static", &root.transform(), true);
    engine::GameObject& effect = engine::GameObject::Create("Effect", &root.transform(), true);
    // AniPlayeA2B2 derives from AniPlayeA2B, so one pointer serves both passes and the fields are
    // set the same way.
    Orv::AniPlayeA2B* a2b = copies ? &root.AddComponent<Orv::AniPlayeA2B>() : &root.AddComponent<Orv::AniPlayeA2B2>();
    a2b->action = &action;
    a2b->static2 = &still;
    a2b->EffectObj = &effect;
    a2b->aniClip1 = "effects_a2b";
    // Starts hidden, so that finding it shown after the first frame proves the component switched
    // it on.
    still.SetActive(false);
    root.SetActive(true);
    Step(1);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_FALSE(action.activeSelf()) << "the first frame already shows the still";
    EXPECT_TRUE(still.activeSelf());
    // Counted before the press: the copying kind adds one child for it and leaves the original
    // effect hidden, the other kind adds none.
    const size_t children = root.transform().childCount();
    engine::Input::QueueMouseButton(0, true, {5, 5});
    Step(1);
    engine::Input::QueueMouseButton(0, false, {5, 5});
    EXPECT_TRUE(action.activeSelf());
    EXPECT_FALSE(still.activeSelf());
    EXPECT_TRUE(anim.IsPlaying("effects_a2b"));
    EXPECT_EQ(root.transform().childCount(), children + (copies ? 1 : 0)) << "a new copy per press";
    EXPECT_EQ(effect.activeSelf(), !copies) << "A2B2 shows the effect itself";
    Step(5);
    EXPECT_FALSE(action.activeSelf()) << "back to the still after the clip";
    EXPECT_TRUE(still.activeSelf());
    EXPECT_FALSE(effect.activeSelf());
  }
}

TEST_F(EffectsTest, SkeletalPickersPlayByIndex) {
  Skeleton();
  engine::GameObject& go = Make("Mascot");
  auto& graphic = go.AddComponent<engine::skeletal::SkeletonGraphic>();
  graphic.skeletonDataAsset = "effects_test_skeleton";
  auto& ctrl = go.AddComponent<Orv::OsvikAnimationCtrl>();
  ctrl.Loop = true;
  go.SetActive(true);
  // The id is a request: the component takes it in its next update and sets it back to -1, whether
  // or not it played anything.
  ctrl.AnimationId = 1;
  Step(1);
  auto first = graphic.state().GetCurrent(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->AnimationName(), "jump");
  EXPECT_EQ(ctrl.AnimationId, -1);
  ctrl.AnimationId = 1;
  Step(1);
  // Comparing the track entry itself, not its name, shows that the animation was not started
  // afresh.
  EXPECT_EQ(graphic.state().GetCurrent(0), first) << "the same id again plays nothing";
  // Only 0 to 2 exist. A number out of range is used up like the others, but the current animation
  // goes on.
  ctrl.AnimationId = 7;
  Step(1);
  EXPECT_EQ(graphic.state().GetCurrent(0), first);
  EXPECT_EQ(ctrl.AnimationId, -1);
  ctrl.AnimationId = 2;
  Step(1);
  EXPECT_EQ(graphic.state().GetCurrent(0)->AnimationName(), "wave");

  engine::GameObject& other = Make("Board");
  auto& board = other.AddComponent<engine::skeletal::SkeletonGraphic>();
  board.skeletonDataAsset = "effects_test_skeleton";
  auto& picker = other.AddComponent<Orv::OsvikGraphicsCtrl>();
  other.SetActive(true);
  EXPECT_EQ(picker.SkeAni.Get(), &board) << "takes the graphic of its object";
  // This picker uses the number twice, as the animation's index and as the track, so 2 plays wave
  // on track 2 and leaves track 0 empty.
  picker.AnimationId = 2;
  Step(1);
  ASSERT_NE(board.state().GetCurrent(2), nullptr);
  EXPECT_EQ(board.state().GetCurrent(2)->AnimationName(), "wave") << "on the track of the same number";
  EXPECT_EQ(board.state().GetCurrent(0), nullptr);
  picker.AnimationId = 9;
  Step(1);
  // A number without an animation is still remembered as the last one handled.
  EXPECT_EQ(picker._lastAnimationId, 9);
}

TEST_F(EffectsTest, LegacyClipPickersPlayByNumberAndByName) {
  Clip("effects_open", 1);
  Clip("effects_close", 1);
  engine::GameObject& go = Make("Chest");
  auto& anim = go.AddComponent<engine::Animation>();
  anim.clips = {"effects_open", "effects_close"};
  anim.playAutomatically = false;
  auto& picker = go.AddComponent<Orv::AniControlID>();
  go.SetActive(true);
  Step(1);
  // The picker fills its list from the clips of the Animation beside it, in their order.
  EXPECT_EQ(picker.aniList, (std::vector<std::string>{"effects_open", "effects_close"}));
  EXPECT_FALSE(anim.isPlaying()) << "number 0 plays nothing";
  // Numbers count from 1, as 0 means nothing: 2 is the second clip, and 3 is past the end of two
  // and ignored.
  picker.number = 2;
  Step(1);
  EXPECT_TRUE(anim.IsPlaying("effects_close"));
  // Stopped first, or the clip still running would hide whether number 3 starts anything.
  anim.Stop();
  picker.number = 3;
  Step(1);
  EXPECT_FALSE(anim.isPlaying());

  auto& spin = go.AddComponent<Orv::TesselAnimationSpinCtrl>();
  Orv::TesselAnimationOsvikItem entry;
  entry.Holder = &go;
  entry.AnimatinName = "effects_open";
  spin.AnimationList = {entry};
  // A switch that resets itself: the next update plays the entry at the current index, clears the
  // flag and moves the index on, here from 0 to 1.
  spin.PlayAnim = true;
  Step(1);
  EXPECT_TRUE(anim.IsPlaying("effects_open"));
  EXPECT_FALSE(spin.PlayAnim);
  EXPECT_EQ(spin.m_curIndex, 1);
}

TEST_F(EffectsTest, RotationFollowsTheFrameTime) {
  engine::GameObject& go = Make("Sun");
  go.AddComponent<Orv::RotateObject>().zSpeed = 90;
  go.SetActive(true);
  // Ten frames of 0.1 s at 90 degrees per second make 90 degrees; a fixed turn per frame would
  // give another angle.
  Step(10, 0.1f);
  EXPECT_NEAR(go.transform().localEulerAngles().z, 90, 0.01f);
}

TEST_F(EffectsTest, TheVideoBridgeShowsThePlayersPicture) {
  engine::GameObject& go = Make("Intro");
  auto& image = go.AddComponent<engine::RawImage>();
  auto& player = go.AddComponent<engine::VideoPlayer>();
  // Without this the player could start by itself, and the check for an empty picture before Play
  // would mean nothing.
  player.set_playOnAwake(false);
  player.set_clip(engine::VideoClip::FromJson("clip", R"({"duration": 2, "frameRate": 10, "width": 64, "height": 32})", "test"));
  go.AddComponent<Orv::CGPlayer>();
  go.SetActive(true);
  Step(2);
  EXPECT_EQ(image.texture, nullptr);
  player.Play();
  Step(4);
  ASSERT_NE(player.texture(), nullptr);
  // The image holds the player's own texture and not a copy, so new video frames appear without
  // further work.
  EXPECT_EQ(image.texture, player.texture());
}

}  // namespace
}  // namespace yelvo::test
