/*
 * Carries out the story's screen and sound items, looking up the view or manager each one needs at
 * the moment it runs. One-shot items do all their work in Trigger, while lasting ones also undo or
 * stop something in End. The UI animation items share one animation view and differ mainly in the
 * name they supply. The music action spreads its work over frames: Trigger reads the current
 * volume, UpdateTime steps it and End stops the stepping.
 */
#include "story/events/ScreenAndSoundEvents.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/Tools.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"
#include "story/views/StoryScreenViews.h"
#include "ui/AudioManager.h"

// ---- screenshot

std::shared_ptr<engine::Texture2D> VxScreenShotEvent::ScreenShot;

// The point p counts from the screen's centre, so half the screen is added to get a corner counted
// from the lower left. On a 1000 x 600 screen, p (-600, -100) with size 300 x 200 gives the corner
// (-100, 200). The left cut then leaves x 0 and width 200, and the result is {0, 200, 200, 200}.
std::optional<engine::Rect> VxScreenShotEvent::CaptureRect(engine::Vector3 p, float screenW, float screenH,
                                                           float width, float height) {
  float x0 = p.x + screenW * 0.5f;
  float y0 = p.y + screenH * 0.5f;
  // A corner left of or below the screen keeps only the part that is on it.
  if (x0 < 0) {
    width += x0;
    x0 = 0;
  }
  if (y0 < 0) {
    height += y0;
    y0 = 0;
  }
  // The right and top cuts use the corner and size left by the cuts above. With x0 900 and width
  // 200 on a screen 1000 wide, overX is 100 and the width becomes 100.
  const float overX = width + x0 - screenW;
  if (overX > 0) width -= overX;
  const float overY = height + y0 - screenH;
  if (overY > 0) height -= overY;
  // A rectangle wholly off one side ends with a size of zero or less. For example, x0 -300 with
  // width 200 leaves -100.
  if (width <= 0 || height <= 0) return std::nullopt;
  return engine::Rect{x0, y0, width, height};
}

void VxScreenShotEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxScreenShotEvent::Trigger() {
  engine::GameObject& obj = engine::GameObject::Create("CaptureScreenCamera");
  auto& camera = obj.AddComponent<engine::Camera>();
  camera.orthographic = true;
  camera.transparencySortMode = engine::TransparencySortMode::CustomAxis;
  camera.transparencySortAxis = {0, 1, 0};
  camera.cullingMask = 6400;  // layers 8, 11 and 12: the town the story plays in
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.depth = -2;
  // Zoom and position are copied before the point is converted, because the conversion goes
  // through this camera. Without a story camera the new camera keeps its default zoom and place.
  if (engine::Camera* story = VxStoryManager::Instance().GetCameraSelf()) {
    camera.orthographicSize = story->orthographicSize;
    obj.transform().set_position(story->transform().position());
  }
  const engine::Vector3 p = Orv::Tools::ConvertUIPosition(&camera, ScreenShotPoint);
  const auto rect = CaptureRect(p, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()), ScreenShotW, ScreenShotH);
  if (rect) {
    // From here on the item holds the size that was really captured, which can be smaller than the
    // size in its data. When nothing is captured, the size and the earlier shared picture both
    // stay.
    ScreenShotW = rect->width;
    ScreenShotH = rect->height;
    ScreenShot = Orv::Tools::CaptureScreen(&camera, *rect, "");
  } else {
    engine::Debug::LogError("VxScreenShotEvent: the capture rectangle lies off the screen; nothing captured");
  }
  // Both branches reach this, so the temporary camera does not outlive the call.
  engine::DestroyImmediate(&obj);
}

// ---- curtains

void VxStoryCurtainEvent::Trigger() {
  if (CurtainViewLogic* curtain = CurtainViewLogic::Current()) curtain->PlayCurtain(CurtainType::BLACK_BG);
}

void VxTransitionActionEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxTransitionActionEvent::Trigger() {
  CurtainViewLogic* curtain = CurtainViewLogic::Current();
  if (!curtain) {
    engine::Debug::LogError("VxTransitionActionEvent: no curtain view");
    return;
  }
  curtain->PlayCurtain(firstTime, waitTime, secondTime, desc, TargetTransform, scope, nullptr);
}

// ---- effects and sounds

void VxPlayEffectEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxPlayEffectEvent::Trigger() {
  VxStoryManager::Instance().ShowEffect(effectName, effectPos, effectAngle);
}

void VxPlayClipAtPointAudioEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

void VxPlayClipAtPointAudioEvent::Trigger() { Orv::AudioManager::Instance().PlayEffectRetrun(Clip, false); }

void VxPlayAudioAction::Trigger() {
  // The source is kept through a handle, so End can tell whether it still exists before stopping
  // it.
  source_ = engine::Handle<engine::AudioSource>(Orv::AudioManager::Instance().PlayEffectRetrun(Clip, playType == 1));
}

void VxPlayAudioAction::End() {
  if (playType != 1) return;
  if (engine::AudioSource* source = source_.Get()) source->Stop();
  source_ = {};
}

// ---- UI animations

void UiAnimationAction::Trigger() {
  // The name is fetched once because AnimationName can log a warning on each call.
  const std::string name = AnimationName();
  if (name.empty()) return;
  if (AnimationViewLogic* view = AnimationViewLogic::Current()) view->PlayAnimation(name, nullptr);
}

void UiAnimationAction::End() {
  if (AnimationViewLogic* view = AnimationViewLogic::Current()) view->RemoveAnimation();
}

std::string VxPlayUIAniEvent::AnimationName() const {
  if (objName.empty()) engine::Debug::LogWarning("UI动画名称为空!");
  return objName;
}

// Replaces the base Trigger because the light has to be placed between creating the animation
// object and playing it.
void VxJuGuangDengEvent::Trigger() {
  AnimationViewLogic* view = AnimationViewLogic::Current();
  if (!view) return;
  engine::GameObject* obj = view->CreateAniObj(AnimationName());
  if (!obj) {
    engine::Debug::LogError("没有找到UI动画-" + AnimationName());
    return;
  }
  // The child is found by this exact spelling. If it is missing or has no RectTransform, the
  // animation still plays with the light where it was.
  if (engine::Transform* light = obj->transform().Find("tranform"))
    if (engine::RectTransform* rt = light->gameObject().rectTransform()) rt->set_anchoredPosition({x, y});
  view->PlayAnimation(AnimationName(), nullptr);
}

void VxNewDayAction::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }
std::string VxNewDayAction::AnimationName() const {
  // The language name is the last part of the animation's name, so each language in use needs an
  // animation of its own.
  return std::string("Ani_OpenDay_") + GameConst::LanguageName(GameConst::GetLanguage(true));
}
void VxHomeFinishEvent::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }
void VxFirstPotCoin::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

// ---- music

void VxMusicSwitchAction::Init(const engine::json::Value&, TrackGroup*) { StoryItemInit::Register(*this); }

// The volume loaded with the item is replaced by the music's current one, so a fade starts from
// what is heard. Setting isUpdate again lets the item run a second time.
void VxMusicSwitchAction::Trigger() {
  volume = Orv::AudioManager::Instance().GetMusicSourceVolume();
  isUpdate = true;
}

// Each call makes one step and ignores both time arguments, so the pace of a fade depends on the
// number of frames as well as on duration.
void VxMusicSwitchAction::UpdateTime(float, float) {
  if (!isUpdate) return;
  auto& audio = Orv::AudioManager::Instance();
  // The switch is done once, on the first update, and then the item goes idle.
  if (MusicType == 0) {
    audio.SetMusicSwitch(MusicAction == 0);
    isUpdate = false;
    return;
  }
  if (!Fading()) return;
  // A zero or negative duration becomes 0, and both fades then finish at once instead of dividing
  // by it.
  const float span = duration > 0 ? duration : 0;
  if (MusicType == 1) {
    if (!audio.MusicIsPlaying()) audio.SetMusicSwitch(true);
    if (span <= 0) return FinishFadeIn();
    // The step grows with the volume. With duration 1, a volume of 0 rises by 0.05 * 0.07 =
    // 0.0035, and a volume of 0.5 by 0.035. A short duration can step past 1, hence the clamp on
    // the next line.
    volume += std::max(volume, kFadeFloor) / span * kStep;
    audio.SetMusicSourceVolume(std::min(volume, 1.0f));
    if (volume > 0.88f) FinishFadeIn();
  } else {
    if (span <= 0) return FinishFadeOut();
    // Each step takes away a share of what is left. With duration 1 the volume goes 1, 0.93,
    // 0.8649 and never reaches 0 by itself, so the 0.02 limit ends the fade. A duration under 0.07
    // makes the result negative, which the same limit catches.
    volume -= volume / span * kStep;
    if (volume < 0.02f) return FinishFadeOut();
    audio.SetMusicSourceVolume(volume);
  }
}

void VxMusicSwitchAction::FinishFadeIn() {
  Orv::AudioManager::Instance().SetMusicSourceVolume(1);
  volume = 1;
  isUpdate = false;
}

void VxMusicSwitchAction::FinishFadeOut() {
  auto& audio = Orv::AudioManager::Instance();
  isUpdate = false;
  // The music stops before the volume goes back to 1. The other order would raise it to full while
  // still playing.
  audio.StopMusic();
  volume = 1;
  audio.SetMusicSourceVolume(volume);  // a stopped music is left ready at full volume
}

void VxMusicSwitchAction::End() {
  // A fade cut short by the action's window stops where it is: the story's next music action (or the
  // music controller) decides from there.
  isUpdate = false;
}
