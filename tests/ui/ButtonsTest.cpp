/*
 * Checks the buttons' reactions to pointer events: scaling, events, click sounds, highlight
 * materials and idle pulses on AniButton, and the release animations of ButtonJump and
 * AnimationButton. The fixture builds one AniButton with an image, and the tests pass pointer data
 * straight to its handlers, so no event system takes part. Handlers change flags and materials at
 * once, while tweens move only when Step advances frames, 0.1 s each by default. A test that needs
 * a button at rest must therefore step until the running tween has ended. Events raised on the way
 * are collected as text by Listen and compared in order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventManager.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "ui/AniButton.h"
#include "ui/AnimationButton.h"
#include "ui/AudioManager.h"
#include "ui/ButtonJump.h"
#include "ui/ButtonSound.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {
using Orv::AniButton;
using Orv::EventManager;

class ButtonsTest : public UiTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since vm() supplies the parent for the button.
    UiTest::SetUp();
    root = &engine::GameObject::Create("PlayBtn", &vm().normal->transform(), true);
    root->rectTransform()->set_sizeDelta({200, 100});
    root->AddComponent<engine::Image>().sprite = engine::Sprite("btn_green");
    button = &root->AddComponent<AniButton>();
    Step(1);  // Start
  }
  engine::PointerEventData Pointer(engine::InputButton b = engine::InputButton::Left) {
    engine::PointerEventData e;
    e.button = b;
    return e;
  }
  float Scale() const { return root->transform().localScale().x; }
  void Press() {
    auto e = Pointer();
    button->OnPointerDown(e);
  }
  void Release() {
    auto e = Pointer();
    button->OnPointerUp(e);
  }
  engine::Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform(), true);
    auto& img = go.AddComponent<engine::Image>();
    img.sprite = engine::Sprite(sprite);
    return img;
  }

  // Both pointers are borrowed: the scene holds the object and the object holds its component, so
  // the fixture does not delete them.
  engine::GameObject* root = nullptr;
  AniButton* button = nullptr;
};

TEST_F(ButtonsTest, PressShrinksAndReleaseSpringsBack) {
  EXPECT_EQ(button->transition, engine::Selectable::Transition::SpriteSwap);
  Press();
  EXPECT_TRUE(button->isScaling);
  EXPECT_EQ(button->CurrentSelectionState(), engine::SelectionState::Pressed);
  // Three frames, 0.3 s, are enough for the shrink to finish; isScaling falls back to false only
  // when its tween ends.
  Step(3);
  EXPECT_FLOAT_EQ(Scale(), 0.9f);
  EXPECT_FALSE(button->isScaling);
  Release();
  Step(1);
  EXPECT_GT(Scale(), 0.9f);
  EXPECT_LT(Scale(), 1.0f);
  Press();  // while the release tween runs: no shrink
  Step(1);
  // The release tween keeps rising towards 1. Had the second press started a shrink, the scale
  // would be heading back to 0.9 instead.
  EXPECT_GT(Scale(), 0.95f);
  Release();
  Step(3);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonsTest, PressRaisesTouchBeginAndClickRaisesTheButtonsName) {
  Listen({EventManager::EVENT_BTN_TOUCH_BEGIN, EventManager::EVENT_CLICK_BUTTON});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Press();
  Release();
  auto e = Pointer();
  button->OnPointerClick(e);
  // Each entry is the event id, a colon and the payload. Touch begin is raised by the press and
  // has no payload; the click event carries the object's name, so renaming a button changes what
  // its listeners receive.
  EXPECT_EQ(events, (std::vector<std::string>{"90000015:", "90000003:PlayBtn"}));
  EXPECT_EQ(clicks, 1);
  auto right = Pointer(engine::InputButton::Right);
  // Only the left button clicks, so the count stays at 1.
  button->OnPointerClick(right);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, ClickSoundIsTheButtonsOwnOrTheDefault) {
  auto& audio = Orv::AudioManager::Instance();
  auto e = Pointer();
  button->OnPointerClick(e);
  EXPECT_TRUE(audio.audioObjectList.empty()) << "no default yet: silent";
  // The default is static and serves every AniButton that has no sound of its own.
  AniButton::SetDefaultSound("sound_button_click");
  button->OnPointerClick(e);
  ASSERT_EQ(audio.audioObjectList.size(), 1u);
  EXPECT_EQ(audio.audioObjectList[0].path, "sound_button_click");
  root->AddComponent<Orv::ButtonSound>().SoundName = "sfx_a";
  // ButtonSound hands its name to the button when it starts, which takes a frame; a click before
  // that would still use the default sound.
  Step(1);
  EXPECT_EQ(button->SoundEffect, "sfx_a");
  button->OnPointerClick(e);
  EXPECT_EQ(audio.audioObjectList.back().path, "sfx_a");
  button->EnableClickSound = false;
  const size_t n = audio.audioObjectList.size();
  // 1.2 s lets the 1 s sfx_a end. The pool reuses idle objects, so an unchanged pool size alone
  // would not prove silence; the source must also still be stopped after the click.
  Step(12);
  button->OnPointerClick(e);
  EXPECT_EQ(audio.audioObjectList.size(), n);
  EXPECT_FALSE(audio.audioObjectList.back().source()->isPlaying());
}

TEST_F(ButtonsTest, ADisabledButtonOnlyAnnouncesThePressAndScalesBack) {
  Listen({EventManager::EVENT_BTN_TOUCH_BEGIN, EventManager::EVENT_CLICK_BUTTON});
  AniButton::SetDefaultSound("sound_button_click");
  button->set_interactable(false);
  // A scale that is neither the pressed 0.9 nor the resting 1 shows both halves: the press leaves
  // it alone, and the release still tweens it to 1.
  root->transform().set_localScale({0.7f, 0.7f, 0.7f});
  Press();
  Step(3);
  EXPECT_FLOAT_EQ(Scale(), 0.7f);
  Release();
  Step(3);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  auto e = Pointer();
  button->OnPointerClick(e);
  EXPECT_EQ(events, (std::vector<std::string>{"90000015:"}));
  EXPECT_TRUE(Orv::AudioManager::Instance().audioObjectList.empty());
}

TEST_F(ButtonsTest, AClickWhileTheFirstTouchIsOffTheUiIsIgnored) {
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  engine::Input::QueueTouch(0, {5, 5}, engine::TouchPhase::Began);  // no event system: over nothing
  // The queued touch becomes current with the next frame, so the click has to come after this
  // step.
  Step(1);
  auto e = Pointer();
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonsTest, HighlightGoesToTheFirstImagesWithRealSpritesAndComesBack) {
  // Materials are compared by pointer below. `own` is a copy of the highlight with equal contents,
  // yet it counts as a different material, so the icon's own one can be told from the highlight.
  auto highlight = std::make_shared<engine::Material>(*engine::Graphic::defaultGraphicMaterial());
  highlight->name = "BtnHightLIght";
  AniButton::SetDefaultMaterial(highlight);
  auto own = std::make_shared<engine::Material>(*highlight);
  own->name = "Glow";
  engine::Image& icon = AddImage(*root, "Icon", "icon_coin");
  icon.set_material(own);
  // The sprite name ui_none marks an image with nothing to show; it must not be highlighted even
  // when the number of images is not limited.
  engine::Image& none = AddImage(*root, "Blank", "ui_none");
  // Placed under the icon rather than the root, to show that the search goes deeper than the
  // direct children.
  engine::Image& label = AddImage(icon.gameObject(), "Deep", "label_bg");
  engine::Image& self = *root->GetComponent<engine::Image>();
  struct Case {
    int lightNum;
    std::vector<engine::Image*> highlighted;
  } cases[] = {{0, {&self, &icon, &label}}, {1, {&self}}, {2, {&self, &icon}}, {-1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lightNum);
    // Set before the press, because the press is what applies the highlight.
    button->SetLightNum(c.lightNum);
    Press();
    for (engine::Image* img : {&self, &icon, &label}) {
      const bool lit = std::find(c.highlighted.begin(), c.highlighted.end(), img) != c.highlighted.end();
      EXPECT_EQ(img->material() == highlight, lit) << img->gameObject().name();
    }
    EXPECT_FALSE(none.HasCustomMaterial());
    Release();
    EXPECT_FALSE(self.HasCustomMaterial()) << "the default UI material comes back as none";
    // The release must give back the material the image had before, not simply clear it: the
    // button's own image returns to none, the icon to `own`.
    EXPECT_EQ(icon.material(), own);
    // Lets the release tween end, so that the next case presses a button at rest.
    Step(3);
  }
  button->CanChangeMaterial = false;
  Press();
  EXPECT_FALSE(self.HasCustomMaterial());
}

TEST_F(ButtonsTest, IdlePulseRepeatsAndResumesAfterATap) {
  button->set_PlayIdleAnim(true);
  EXPECT_TRUE(button->isIdlePlaying);
  // One pulse takes 3 s: it peaks at 1.1 after 1.5 s, is falling at 2.5 s, and at 4 s the scale is
  // above 1 again, one second into the second pulse.
  Step(15);
  EXPECT_NEAR(Scale(), 1.1f, 1e-3f);
  Step(10);
  EXPECT_LT(Scale(), 1.05f) << "on the way back";
  Step(15);
  EXPECT_GT(Scale(), 1.0f) << "the next pulse began at 3 s";
  Press();
  EXPECT_FALSE(button->isIdlePlaying);
  // The pulse stays off while the button is held and during the release tween, so the two do not
  // fight over the same scale.
  Step(3);
  Release();
  Step(3);
  EXPECT_TRUE(button->isIdlePlaying) << "back once the release tween ended";
}

TEST_F(ButtonsTest, JumpButtonHopsThreeTimesAndLands) {
  engine::GameObject& go = engine::GameObject::Create("Jump", &vm().normal->transform(), true);
  go.rectTransform()->set_sizeDelta({100, 100});
  auto& jump = go.AddComponent<Orv::ButtonJump>();
  Step(1);
  Listen({EventManager::EVENT_BTN_TOUCH_BEGIN});
  auto e = Pointer();
  jump.OnPointerDown(e);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(jump.IsPointerDown);
  // The press did nothing visible; the release starts the hops.
  jump.OnPointerUp(e);
  std::vector<float> peaks;
  float last = 0, prev = 0;
  bool rising = true;
  for (int i = 0; i < 90; ++i) {
    // Steps of 0.01 s sample the curve finely enough for the highest sample to lie within 0.2 of
    // the true peak.
    Step(1, 0.01f);
    const float y = go.transform().localPosition().y;
    // A peak is noted one frame late, at the first sample below its predecessor: for 17.9, 18.0,
    // 17.8 the stored value is 18.0. The 0.01 floor ignores tiny movements at ground level, and
    // `rising` keeps one descent from being counted twice.
    if (rising && y < last && last > 0.01f) {
      peaks.push_back(last);
      rising = false;
    } else if (!rising && y > last) {
      rising = true;
    }
    prev = last;
    last = y;
  }
  (void)prev;
  ASSERT_EQ(peaks.size(), 3u);
  EXPECT_NEAR(peaks[0], 18.0f, 0.2f);
  EXPECT_NEAR(peaks[1], 9.0f, 0.2f);
  EXPECT_NEAR(peaks[2], 3.6f, 0.2f);
  EXPECT_FLOAT_EQ(go.transform().localPosition().y, 0.0f);
}

TEST_F(ButtonsTest, AnimationButtonPopsOnRelease) {
  engine::GameObject& go = engine::GameObject::Create("Pop", &vm().normal->transform(), true);
  auto& b = go.AddComponent<Orv::AnimationButton>();
  auto e = Pointer();
  b.OnPointerUp(e);
  // The scale overshoots to 1.2 at 0.1 s, dips to 0.9 at 0.3 s and is back at exactly 1 by 0.46 s.
  // No frame runs before the release, so the button must work before its first step.
  Step(10, 0.01f);
  EXPECT_NEAR(go.transform().localScale().x, 1.2f, 1e-3f);
  Step(20, 0.01f);
  EXPECT_NEAR(go.transform().localScale().x, 0.9f, 1e-3f);
  Step(16, 0.01f);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace yelvo::test
