#include "boot/UILOGO2Logic.h"

#include "core/ComponentUtil.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "town/TownCamera.h"
#include "ui/AudioManager.h"
#include "ui/ViewManager.h"

engine::Action UILOGO2Logic::callBack;
engine::Action UILOGO2Logic::closeCallback;
engine::Handle<engine::GameObject> UILOGO2Logic::uiLogoModel;
engine::Handle<engine::GameObject> UILOGO2Logic::cacheObjectParent;
engine::Handle<engine::Canvas> UILOGO2Logic::uiCanvas;
bool UILOGO2Logic::pressed_ = false;

namespace {
constexpr const char* kLayout = "UILOGO3";
constexpr const char* kSound = "sound_loading_zhuanchang";
constexpr const char* kCloseClip = "UILOGO3_begin_ani";
constexpr const char* kOpenClip = "UILOGO3_over_ani";

std::unique_ptr<ResLoader>& KeptLoader() {
  static std::unique_ptr<ResLoader> loader;  // holds the overlay's layout for the run; reset with the engine
  return loader;
}

// Above every sorting the game gives anything (a guide's finger is at 2000s).
constexpr int kOverEverything = 30000;

// The curtains stand over everything while they show, also over what sorts itself above the UI canvas
// for a while (a board's squares passing the letter wheel as a level opens behind them): a sorting of
// their own, the highest; their blocker still takes the taps.
void SortOverEverything(engine::GameObject& overlay) {
  engine::Canvas* own = overlay.GetComponent<engine::Canvas>();
  if (!own) own = &overlay.AddComponent<engine::Canvas>();
  if (!overlay.GetComponent<engine::GraphicRaycaster>()) overlay.AddComponent<engine::GraphicRaycaster>();
  own->overrideSorting = true;
  own->sortingLayerName = "UI";
  own->sortingOrder = kOverEverything;
}

void RunAndClear(engine::Action& slot) {
  engine::Action a = std::move(slot);
  slot = {};
  if (a) a();
}
}  // namespace

UILOGO2Logic* UILOGO2Logic::Instance() {
  engine::GameObject* obj = uiLogoModel.Get();
  return obj ? obj->GetComponent<UILOGO2Logic>() : nullptr;
}

void UILOGO2Logic::ResetStatics() {
  callBack = {};
  closeCallback = {};
  uiLogoModel = {};
  cacheObjectParent = {};
  uiCanvas = {};
  pressed_ = false;
  KeptLoader().reset();
}

bool UILOGO2Logic::TookAPress() { return pressed_; }

void UILOGO2Logic::Update() {
  // Runs only while a show holds the input: the overlay is parked (inactive) otherwise.
  bool press = engine::Input::GetMouseButtonDown(0);
  for (const engine::Touch& t : engine::Input::touches()) press = press || t.phase == engine::TouchPhase::Began;
  pressed_ = pressed_ || press;
}

void UILOGO2Logic::Show(std::unique_ptr<ResLoader> resLoader, engine::Action action, engine::Action endAction) {
  callBack = std::move(action);
  closeCallback = std::move(endAction);
  if (!uiLogoModel.Get()) {
    if (engine::GameObject* canvasObj = engine::GameObject::FindGlobal("Canvas"))
      uiCanvas = canvasObj->GetComponent<engine::Canvas>();
    engine::GameObject* cache = engine::GameObject::FindGlobal("CacheObjecParent");
    if (!cache) cache = &engine::GameObject::Create("CacheObjecParent");
    cacheObjectParent = cache;
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    engine::GameObject* tpl = resLoader->LoadSync<engine::GameObject>(kLayout);
    if (!tpl) {
      // Callers never hang on a missing overlay: the swap and the end run at once.
      engine::Debug::LogError("UILOGO2Logic: the overlay layout 'UILOGO3' is missing; switching without it");
      RunAndClear(callBack);
      RunAndClear(closeCallback);
      return;
    }
    engine::GameObject& instance = engine::Instantiate(*tpl, &cache->transform());
    instance.SetActive(false);
    uiLogoModel = &instance;
    KeptLoader() = std::move(resLoader);
  }
  engine::GameObject* overlay = uiLogoModel.Get();
  UILOGO2Logic* logic = overlay->GetComponent<UILOGO2Logic>();
  if (engine::Canvas* canvas = Orv::ViewManager::Instance().canvas.Get()) {
    overlay->transform().SetParent(&canvas->transform(), false);
    overlay->transform().SetAsLastSibling();
  }
  SortOverEverything(*overlay);
  overlay->transform().set_localPosition({0, 0, 0});
  overlay->transform().set_localScale({1, 1, 1});
  overlay->SetActive(true);
  const float k = std::max(static_cast<float>(engine::Screen::width()) / 640.0f,
                           static_cast<float>(engine::Screen::height()) / 1136.0f);
  const engine::Canvas* kept = uiCanvas.Get();
  const float c = kept && kept->scaleFactor() > 0 ? kept->scaleFactor() : 1.0f;
  const float s = std::max(k / c, c / k);
  overlay->transform().set_localScale({s, s, 1});
  if (!logic) {
    engine::Debug::LogError("UILOGO2Logic: the overlay layout has no UILOGO2Logic on its root");
    RunAndClear(callBack);
    overlay->SetActive(false);
    RunAndClear(closeCallback);
    return;
  }
  logic->RunShow();
}

void UILOGO2Logic::RunShow() {
  engine::Animation* anim = Animation.Get();
  if (!anim) {
    RunAndClear(callBack);
    Park();
    RunAndClear(closeCallback);
    return;
  }
  Orv::TimeManager::Instance().ClearSchedule(this);
  pressed_ = false;
  Orv::AudioManager::Instance().PlayEffect(kSound);
  Orv::ComponentUtil::EnbaleEventSystem(false);
  Orv::ViewManager::Instance().SetBackPressedActive(false);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::POLYGONTOUCH_IGNORE_CLICK, true);
  anim->Stop();
  anim->Play(kCloseClip);
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &UILOGO2Logic::OnCovered), kCloseSeconds, 1, -1);
}

void UILOGO2Logic::OnCovered(float) {
  Orv::AudioManager::Instance().PlayEffect(kSound);
  // The swap stays stored until the opening ends; running it only here keeps it to once per show.
  engine::Action swap = callBack;
  if (swap) swap();
  TownCamera::Instance().FocusToCharacter();
  if (engine::Animation* anim = Animation.Get()) {
    anim->Stop();
    anim->Play(kOpenClip);
  }
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &UILOGO2Logic::OnOpened), kOpenSeconds, 1, -1);
}

void UILOGO2Logic::OnOpened(float) {
  Orv::ComponentUtil::EnbaleEventSystem(true);
  Orv::ViewManager::Instance().SetBackPressedActive(true);
  callBack = {};
  Park();
  RunAndClear(closeCallback);
}

void UILOGO2Logic::Park() {
  engine::GameObject& self = gameObject();
  if (engine::GameObject* cache = cacheObjectParent.Get()) self.transform().SetParent(&cache->transform(), false);
  self.SetActive(false);
}
