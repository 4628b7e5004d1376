/*
 * Draws a pooled marker over the town, keeps it on its way point and turns a tap into the matching
 * view. SetData stores what to show and redraws, which ends in the show animation; HideBubble runs
 * the reverse and ends in CleanUp, which clears the data and gives the bubble back to the bubble
 * layer. Because bubbles are reused, each redraw has to set whatever the previous use may have
 * left behind. Arrow and opening effects are separate objects made on demand and dropped on a tap,
 * a hide or a disable. Enabled bubbles also sit in a shared list, from which their screen areas
 * are collected.
 */
#include "sceneevents/SceneEventBubbleLogic.h"

#include <algorithm>
#include <optional>


#include "boot/res/SpriteSearch.h"
#include "characters/BubbleViewLogic.h"
#include "characters/CharacterBase.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/MainUIButtonLogic.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "town/ITownMapPathPoint.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {
// Only x and y collapse; z stays at 1 in both scales, so the tweens change just the flat size.
constexpr engine::Vector3 kSceneBubbleGone{0, 0, 1};
constexpr engine::Vector3 kSceneBubbleSwell{1.05f, 1.05f, 1};

SceneEventModel* SceneBubbleModel() { return ObjectManager::GetInstance().sceneEventModel.get(); }

bool SceneBubbleGuideDone(const char* guide) { return GuideManager::Instance().mGuideModel.IsFinish(guide); }
}  // namespace

// Entering only copies the data, looks up the components and shrinks the bubble to nothing. It
// draws nothing: the pictures and the growth come with SetData. Without view data the default is
// used, which is an event bubble with area 0 and no way point.
void SceneEventBubbleLogic::OnEnter() {
  const auto data = GetViewData<SceneEventBubbleData>();
  Data = data ? *data : SceneEventBubbleData();
  if (engine::RectTransform* image = Bubble_image.Get()) eventIconImage = image->GetComponent<engine::Image>();
  if (engine::RectTransform* bg = Bubble_bg.Get()) {
    eventIconBg = bg->GetComponent<engine::Image>();
    eventButton = bg->GetComponent<engine::Button>();
  }
  if (engine::Button* b = eventButton.Get()) b->onClick.AddListener(engine::Bind(this, &SceneEventBubbleLogic::OnEventIconClick));
  transform().set_localScale(kSceneBubbleGone);
}

void SceneEventBubbleLogic::OnExit() {
  if (engine::Button* b = eventButton.Get())
    b->onClick.RemoveListener(engine::Bind(this, &SceneEventBubbleLogic::OnEventIconClick));
  BaseViewLogic::OnExit();
}

void SceneEventBubbleLogic::SetData(const SceneEventBubbleData& data) {
  Data = data;
  SetSceneBubble();
}

void SceneEventBubbleLogic::SetCharacter(CharacterBase* character) { Character = engine::Handle<CharacterBase>(character); }

// A missing atlas or sprite is logged and the old picture stays. On success the image takes the
// sprite's native size, so callers set their own scale after this call.
void SceneEventBubbleLogic::SetSprite(engine::Image* image, const std::string& name) {
  if (!image) return;
  const auto atlas = SpriteSearch::GetSpriteDepend(name);
  if (!atlas || !SetImageSprite(image, name, *atlas)) {
    engine::Debug::LogError("SceneEventBubbleLogic: no picture '" + name + "'");
    return;
  }
  image->SetNativeSize();
}

// The template's own local position, rotation and scale are overwritten. The copy belongs to the
// bubble, which keeps it in a handle and, for the arrow and the opening effect, destroys it in
// DropEffects.
engine::GameObject* SceneEventBubbleLogic::InstantiateTemplate(const std::string& name, engine::Transform* parent,
                                                               engine::Vector3 position, engine::Vector3 scale) {
  engine::GameObject* tpl = Load<engine::GameObject>(name);
  if (!tpl) return nullptr;
  engine::GameObject& go = engine::Instantiate(*tpl, parent, false);
  go.transform().set_localPosition(position);
  go.transform().set_localRotation(engine::Quaternion::identity());
  go.transform().set_localScale(scale);
  return &go;
}

void SceneEventBubbleLogic::SetSceneBubble() {
  // Switched off first because a reused bubble may still carry the mark, and only the event branch
  // below turns it on again.
  if (engine::GameObject* f = FinishIcon.Get()) f->SetActive(false);
  SceneEventManager& manager = SceneEventManager::Instance();
  SceneEventModel* model = SceneBubbleModel();
  engine::RectTransform* bg = Bubble_bg.Get();
  if (Data.SceneEventType == 1) {
    SetSprite(eventIconBg.Get(), "ui_common_biaoqing_bubble_bg");
    const CookieSenceSubEvent* sub = Data.SubEvent.get();
    const std::string icon = sub ? sub->GetIcon(false) : std::string("ui_sevent_bubblesubicon");
    // Sub-events with a recipe get the smaller icon at 0.35; the others, and a bubble without a
    // sub-event, get 0.4.
    const float scale = sub && sub->cookbookVo ? 0.35f : 0.4f;
    if (bg) {
      bg->set_localScale({1, 1, 1});
      bg->set_localPosition({0, 44, 0});
    }
    // The manager's flag is a one-shot: the first sub-event bubble drawn while the guide is
    // unfinished clears it and takes the arrow, so later ones get none. IsChangeSibling then makes
    // LateUpdate keep this bubble last among its siblings.
    if (manager.IsShowSubEventArrow && !SceneBubbleGuideDone(kSubEventGuide)) {
      manager.IsShowSubEventArrow = false;
      IsChangeSibling = true;
      if (!ArrowGo.Get()) ArrowGo = InstantiateTemplate(kArrowEffect, &transform(), {0, 125, 0}, {0.7f, 0.7f, 0});
    }
    if (engine::Image* image = eventIconImage.Get()) {
      SetSprite(image, icon);
      image->transform().set_localScale({scale, scale, scale});
      image->transform().set_localPosition({0, 6, 0});
    }
  } else {
    SetSprite(eventIconBg.Get(), "ui_sevent_bubble");
    if (bg) {
      bg->set_localScale({1, 1, 1});
      bg->set_localPosition({0, 59, 0});
    }
    // Two conditions must hold: the bubble's area is that of the held event, and the model reports
    // the event as finished.
    if (model && Data.AreaId == model->userSceneEventVO.CurSceneEventRestID && model->GetEventFinishState())
      if (engine::GameObject* f = FinishIcon.Get()) f->SetActive(true);
    if (manager.IsShowEventArrow && !SceneBubbleGuideDone(kEventGuide)) {
      manager.IsShowEventArrow = false;
      if (!ArrowGo.Get()) ArrowGo = InstantiateTemplate(kArrowEffect, &transform(), {0, 160, 0}, {0.7f, 0.7f, 0});
      if (!OpenEffect.Get()) OpenEffect = InstantiateTemplate(kOpenEffect, &transform(), {0, 0, 0}, {1, 1, 1});
    }
    if (engine::Image* image = eventIconImage.Get()) {
      SetSprite(image, "ui_sevent_bubbleicon");
      image->transform().set_localScale({1, 1, 1});
      image->transform().set_localPosition({0, 0, 0});
    }
  }
  // Placed at once so the show animation starts on the right spot; LateUpdate takes over from the
  // next pass. Without a way point the bubble stays where it was.
  if (Data.TownPoint) {
    const engine::Vector2 at = manager.ConvertUIPosition(Data.TownPoint->Point);
    _curBubblePos = {at.x, at.y, 0};
    transform().set_localPosition(_curBubblePos);
  }
  ShowBubble(true);
}

// Stops a running hide before anything else. Its sequence ends in CleanUp, which would otherwise
// clear and return a bubble that has just been shown again.
void SceneEventBubbleLogic::ShowBubble(bool isAction) {
  tw::Kill(transform());
  _sequence.Kill();
  if (!isAction) {
    transform().set_localScale({1, 1, 1});
    return;
  }
  // The layout's own clip wins when it exists, restarted from its beginning. Otherwise the bubble
  // swells to 1.05 in 0.15 s and settles to 1 in 0.2 s, 0.35 s in all.
  if (engine::Animation* anim = ShowAnimation.Get(); anim && anim->GetClip(kShowClip)) {
    anim->Stop();
    anim->Play(kShowClip);
    return;
  }
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(transform(), kSceneBubbleSwell, 0.15f).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(transform(), {1, 1, 1}, 0.2f).SetEase(Ease::InOutSine));
  s.SetLink(&gameObject());
  _sequence = s;
}

// Clearing the handles lets a later SetSceneBubble make new effects, since it only does so when
// they are empty. The sibling rule goes too, as it is set together with the arrow.
void SceneEventBubbleLogic::DropEffects() {
  if (engine::GameObject* a = ArrowGo.Get()) engine::DestroyImmediate(a);
  if (engine::GameObject* e = OpenEffect.Get()) engine::DestroyImmediate(e);
  ArrowGo = {};
  OpenEffect = {};
  IsChangeSibling = false;
}

// Cuts the link from the character as well as to it, so the guest no longer refers to a bubble
// that may soon serve something else. With the data reset, LateUpdate finds no way point and stops
// moving it. If there is no bubble layer to collect it, the object is just switched off.
void SceneEventBubbleLogic::CleanUp() {
  if (CharacterBase* c = Character.Get()) c->ClearEventBubble();
  Character = {};
  Data = SceneEventBubbleData();
  if (BubbleViewLogic* view = VxStoryManager::Exists() ? VxStoryManager::Instance().Bubble() : nullptr) {
    view->CollectSceneBubble(this);
    return;
  }
  gameObject().SetActive(false);
}

// Effects vanish immediately, before the bubble shrinks. Without animation CleanUp runs within
// this call; with it, CleanUp follows after 0.2 + 0.15 = 0.35 s, and until then Data is still set.
void SceneEventBubbleLogic::HideBubble(bool isAction) {
  tw::Kill(transform());
  _sequence.Kill();
  DropEffects();
  if (!isAction) {
    transform().set_localScale(kSceneBubbleGone);
    CleanUp();
    return;
  }
  tw::Sequence& s = tw::NewSequence();
  s.Append(tw::DOScale(transform(), kSceneBubbleSwell, 0.2f).SetEase(Ease::InOutSine));
  s.Append(tw::DOScale(transform(), kSceneBubbleGone, 0.15f).SetEase(Ease::InOutSine));
  s.AppendCallback(engine::Action::Owned(this, "SceneEventBubbleLogic.Hidden", [this] { CleanUp(); }));
  s.SetLink(&gameObject());
  _sequence = s;
}

// The task icon is made on the first show and only switched on and off afterwards, so its listener
// and idle timer are set up once per icon.
void SceneEventBubbleLogic::ShowTaskEventIcon(bool show) {
  if (!show) {
    if (engine::GameObject* g = eventGObj.Get()) g->SetActive(false);
    return;
  }
  if (engine::GameObject* g = eventGObj.Get()) {
    g->SetActive(true);
  } else if (engine::GameObject* made = InstantiateTemplate(taskEventTemplate, &transform(), {0, 0, 0}, {1, 1, 1})) {
    eventGObj = made;
    if (engine::GameObject* btn = made->Find("btn"))
      if (auto* button = btn->GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Bind(this, &SceneEventBubbleLogic::OnEventIconClick));
    // After the delay of 1.6 s the skeleton changes to its looping idle at three quarters size.
    // The icon is looked up again at that point because it may be gone by then.
    Orv::TimeManager::Instance().Schedule(
        this, Orv::ScheduleAction::Owned(this, "SceneEventBubbleLogic.TaskIconIdle", [this](float) {
          engine::GameObject* g = eventGObj.Get();
          auto* skeleton = g ? g->GetComponentInChildren<engine::skeletal::SkeletonGraphic>(true) : nullptr;
          if (!skeleton) return;
          skeleton->state().SetAnimation(0, "idle2", true);
          skeleton->transform().set_localScale({0.75f, 0.75f, 0.75f});
        }),
        kTaskIconIdleDelay, 1, -1);
  }
  if (engine::RectTransform* bg = Bubble_bg.Get()) bg->gameObject().SetActive(false);
}

// Effects go first, even if the tap then leads nowhere. A sub-event bubble whose sub-event or
// table row is missing hides itself instead of opening a view.
void SceneEventBubbleLogic::OnEventIconClick() {
  if (MainUIButtonLogic::IsMutipleTouch()) return;
  DropEffects();
  SceneEventModel* model = SceneBubbleModel();
  if (!model) return;
  if (Data.SceneEventType == 1) {
    const CookieSenceSubEvent* sub = Data.SubEvent.get();
    if (!sub || !sub->SubEventVo) {
      HideBubble(false);
      return;
    }
    model->ShowSubEventView(sub->SubEventId);
    return;
  }
  // Tested afresh at the tap, so an event whose time ran out after the bubble was drawn still
  // leads to the reward and not to the event list.
  if (Data.AreaId == model->userSceneEventVO.CurSceneEventRestID && model->GetEventFinishState()) {
    SceneEventManager::Instance().HideSceneEventBubble();
    model->ShowEventReward();
    return;
  }
  // Set before the view opens: an entry of the list later passes this value on to InitSceneEvent
  // when it starts an event.
  model->sceneEventViewFrom = 1;
  model->ShowEventView(Data.AreaId);
}

// Moves the bubble only when the computed position differs from the current one, which is read
// after the layer's Stand call. With 5 siblings, index 4 is already last and is left alone.
void SceneEventBubbleLogic::LateUpdate() {
  if (IsChangeSibling && transform().parent() &&
      transform().GetSiblingIndex() != static_cast<int>(transform().parent()->childCount()) - 1)
    transform().SetAsLastSibling();
  if (!Data.TownPoint) return;
  if (Data.SubEvent && ISceneSubEventVO::IsGuestType(Data.SubEvent->Type())) return;  // the guest moves it
  const engine::Vector2 at = SceneEventManager::Instance().ConvertUIPosition(Data.TownPoint->Point);
  _curBubblePos = {at.x, at.y, 0};
  // The marker stands on its spot of the town, wherever that is on the screen; the figures' bubbles,
  // placed after it, keep off it.
  BubbleViewLogic* layer = VxStoryManager::Exists() ? VxStoryManager::Instance().Bubble() : nullptr;
  if (layer && gameObject().activeInHierarchy()) layer->Stand(transform(), _curBubblePos);
  const engine::Vector3 cur = transform().localPosition();
  if (cur.x != _curBubblePos.x || cur.y != _curBubblePos.y || cur.z != _curBubblePos.z) transform().set_localPosition(_curBubblePos);
}

namespace {
// The event bubbles now enabled (pooled ones come and go), in the order they came.
std::vector<SceneEventBubbleLogic*>& Shown() {
  // Allocated once and never freed, so the list still exists for bubbles destroyed while the
  // program shuts down.
  static auto* shown = new std::vector<SceneEventBubbleLogic*>();
  return *shown;
}
// Removing a bubble that is not listed does nothing, so OnDisable and OnDestroy can both call this
// for the same one.
void Forget(SceneEventBubbleLogic* bubble) {
  std::vector<SceneEventBubbleLogic*>& shown = Shown();
  shown.erase(std::remove(shown.begin(), shown.end(), bubble), shown.end());
}
}  // namespace

// The list holds plain pointers, valid because each bubble leaves it on disable and on destroy. A
// bubble showing its task icon has Bubble_bg switched off and therefore adds no area.
std::vector<engine::Rect> SceneEventBubbleLogic::ShownScreenAreas() {
  std::vector<engine::Rect> out;
  for (SceneEventBubbleLogic* bubble : Shown()) {
    if (!bubble->gameObject().activeInHierarchy()) continue;
    engine::RectTransform* bg = bubble->Bubble_bg.Get();
    if (!bg || !bg->gameObject().activeInHierarchy()) continue;
    if (const std::optional<engine::Rect> area = BubbleViewLogic::FullSizeScreenArea(bubble->transform())) out.push_back(*area);
  }
  return out;
}

void SceneEventBubbleLogic::OnEnable() {
  Orv::BaseViewLogic::OnEnable();
  // The search keeps each bubble in the list once, so its area is not reported twice.
  if (std::find(Shown().begin(), Shown().end(), this) == Shown().end()) Shown().push_back(this);
}

void SceneEventBubbleLogic::OnDisable() {
  Forget(this);
  DropEffects();
}

void SceneEventBubbleLogic::OnDestroy() {
  Forget(this);
  Orv::BaseViewLogic::OnDestroy();
}
