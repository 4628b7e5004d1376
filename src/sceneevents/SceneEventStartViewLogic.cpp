/*
 * Slides in a short announcement for an event that has already started, then leaves by one of two
 * routes. OnEnter reads the duration from the model's record, so the event must be started before
 * this view opens. The playingAni flag guards the flow: closing is ignored while the entry runs,
 * and again once an exit has begun. Each exit is a chain of timed steps whose last one closes the
 * view, and OnExit then tells listeners that the event is running.
 */
#include "sceneevents/SceneEventStartViewLogic.h"

#include "core/Display.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "sceneevents/SceneEventModel.h"
#include "sceneevents/SceneEventViewLogic.h"
#include "ui/ViewManager.h"

namespace tw = engine::tween;

namespace {
// The fade works on a canvas group, added if missing, so everything under the component fades
// together.
void StartViewFade(engine::Component* c, float to, float seconds) {
  if (!c) return;
  tw::DOFade(engine::CanvasGroup::GetOrAdd(c->gameObject()), to, seconds);
}
}  // namespace

// Runs the next step once after the delay. The waits are set by hand to match the tween lengths,
// so changing a tween means changing its wait too.
void SceneEventStartViewLogic::After(float seconds, const char* key, std::function<void()> next) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [next](float) { next(); }), seconds, 1,
                                        -1);
}

const std::vector<TopUIInfoType> SceneEventStartViewLogic::TopSub = {};
const std::vector<std::pair<TopUIInfoType, int>> SceneEventStartViewLogic::TopSubAddArr = {};

void SceneEventStartViewLogic::OnEnter() {
  Data = GetViewData<SceneEventStartViewData>();
  if (!Data) Data = std::make_shared<SceneEventStartViewData>();
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), TopSub), false);
  engine::EventData::List added;
  for (const auto& [type, count] : TopSubAddArr) added.push_back(engine::EventData::List{static_cast<int>(type), count});
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TOP_ADD_SUB_UPDATE, added);
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &SceneEventStartViewLogic::TimeUpdate));
  // The start point lies 200 above half the design height: 1920 gives 1160. The content drops in
  // from there, and outAni_1 sends it back.
  StartPosY = static_cast<float>(Orv::Display::DesignScreenHeight / 2 + 200);
  LocalizedLang::SetUITextLocalization(lbStartTips1.Get(), "SCENE_EVENT_START_Tips1");
  LocalizedLang::SetUITextLocalization(lbStartTips2.Get(), "SCENE_EVENT_START_Tips2");
  LocalizedLang::SetUITextLocalization(lbStartTapToStart.Get(), "Guide_Star5");
  if (SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get())
    if (engine::Text* t = lbStartDurtion.Get())
      t->set_text(SceneEventViewLogic::DurationText(m->userSceneEventVO.EventTime_Duration));
  playAni_in();
}

// With the counter put back to 1 on each tick, it never gets past 2 and so cannot reach the 6 that
// the model waits for.
void SceneEventStartViewLogic::TimeUpdate(int, const engine::EventData&) {
  // Holds the model's status tick back while the announcement is up.
  if (SceneEventModel* m = ObjectManager::GetInstance().sceneEventModel.get()) m->MaxSecond = 1;
}

void SceneEventStartViewLogic::playAni_in() {
  playingAni = true;
  engine::RectTransform* content = ContentNode.Get();
  if (!content) {
    // Without content there is nothing to settle, so the flag is cleared here; otherwise the view
    // could never be closed.
    playingAni = false;
    return;
  }
  const engine::Vector3 at = content->localPosition();
  content->set_localPosition({at.x, StartPosY, at.z});
  engine::CanvasGroup::GetOrAdd(content->gameObject()).alpha = 0;
  // The drop overshoots to -22 in 0.5 seconds and then settles at 0 in 0.16. Taps count from the
  // start of the settling.
  tw::DOLocalMoveY(*content, -22, 0.5f);
  StartViewFade(content, 1, 0.4f);
  After(0.5f, "SceneEventStartViewLogic.Settle", [this] {
    if (engine::RectTransform* c = ContentNode.Get()) tw::DOLocalMoveY(*c, 0, 0.16f);
    playingAni = false;
  });
}

void SceneEventStartViewLogic::OnClickClose() { playAni_out(); }

// The flag is not cleared on the way out, so repeated taps cannot start a second exit.
void SceneEventStartViewLogic::playAni_out() {
  if (playingAni) return;
  playingAni = true;
  if (engine::GameObject* icon = engine::GameObject::FindGlobal(kIconParent)) outAni_2(*icon);
  else outAni_1();
}

// Dips for 0.16 seconds, then rises for 0.5. The fade starts 0.1 into the rise and lasts 0.4, so
// both end together at 0.66, when the view closes.
void SceneEventStartViewLogic::outAni_1() {
  engine::RectTransform* content = ContentNode.Get();
  if (!content) {
    Orv::ViewManager::Instance().CloseView(&gameObject(), false);
    return;
  }
  tw::DOLocalMoveY(*content, -22, 0.16f);
  After(0.16f, "SceneEventStartViewLogic.Rise", [this] {
    if (engine::RectTransform* c = ContentNode.Get()) tw::DOLocalMoveY(*c, StartPosY, 0.5f);
    After(0.1f, "SceneEventStartViewLogic.Fade", [this] {
      StartViewFade(ContentNode.Get(), 0, 0.4f);
      After(0.4f, "SceneEventStartViewLogic.Gone",
            [this] { Orv::ViewManager::Instance().CloseView(&gameObject(), false); });
    });
  });
}

void SceneEventStartViewLogic::outAni_2(engine::GameObject& icon) {
  // The main UI entry is taken off before the flight instead of waiting for OnExit at its end.
  MainUIViewLogic::PopSub(&gameObject());
  StartViewFade(ContentNode.Get(), 0, 0.2f);
  StartViewFade(GrayBg.Get(), 0, 0.2f);
  if (engine::Image* fly = flyIcon.Get()) {
    // Under the view's root, the icon stays outside the groups being faded on the content and the
    // background, so it remains visible while it flies.
    fly->transform().SetParent(&transform(), true);
    tw::DOMove(fly->transform(), icon.transform().position(), 0.6f);
    tw::DOScale(fly->transform(), 0.5f, 0.6f);
  }
  After(0.6f, "SceneEventStartViewLogic.Landed", [this] { Orv::ViewManager::Instance().CloseView(&gameObject(), false); });
}

void SceneEventStartViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  // The model's own report was held back while this view was open, so the running status is sent
  // here at once.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::SCENE_EVENT_UPDATE,
                                              static_cast<int>(SceneEventModel::kRunning));
  Orv::BaseViewLogic::OnExit();
}
