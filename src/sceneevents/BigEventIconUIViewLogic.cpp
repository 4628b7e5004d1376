/*
 * Redraws the event icon from the scene event model, once in init and then on each UPDATE_TIMER
 * event while the component is enabled. The model holds the duration and the time passed; the icon
 * stores no time of its own, and a tap works out the time left afresh to choose the view to open.
 */
#include "sceneevents/BigEventIconUIViewLogic.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "player/LocalizedLang.h"
#include "sceneevents/SceneEventModel.h"
#include "ui/AniButton.h"

namespace {
SceneEventModel* EventIconModel() { return ObjectManager::GetInstance().sceneEventModel.get(); }
void EventIconShow(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

std::string BigEventIconUIViewLogic::LeftText(int64_t left) {
  const std::string text = Orv::TimeManager::GetTimeFormatString(left);
  // A colon marks a clock text, returned as it is. Otherwise the text is a day count: "1" takes
  // the gift_day word and "3" the gift_days word.
  if (text.find(':') != std::string::npos) return text;
  const int days = engine::Strings::ToInt(text);
  return text + LocalizedLang::GetUIValueByKey(days <= 1 ? "gift_day" : "gift_days");
}

void BigEventIconUIViewLogic::OnEnable() {
  // The flag keeps the listener registered once even if enabling is repeated.
  if (listening_) return;
  Orv::EventManager::Instance().AddEventListener(UserEventType::UPDATE_TIMER,
                                                 engine::Bind(this, &BigEventIconUIViewLogic::OnUpdateTime));
  listening_ = true;
}

void BigEventIconUIViewLogic::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  // During shutdown the event manager may already be gone; the check avoids calling Instance()
  // then. The flag is cleared beforehand, so it is right on both paths.
  if (!engine::Singleton<Orv::EventManager>::Exists()) return;
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::UPDATE_TIMER,
                                                    engine::Bind(this, &BigEventIconUIViewLogic::OnUpdateTime));
}

void BigEventIconUIViewLogic::init() {
  if (Orv::AniButton* b = EventBtn.Get()) b->SetLightNum(4);
  _UpdateBigEventUI();
}

void BigEventIconUIViewLogic::OnUpdateTime(int, const engine::EventData&) { _UpdateBigEventUI(); }

void BigEventIconUIViewLogic::_UpdateBigEventUI() {
  SceneEventModel* model = EventIconModel();
  if (!model) return;
  const int duration = model->userSceneEventVO.EventTime_Duration;
  const int64_t passed = model->GetSceneEventPassTime();
  const bool held = model->userSceneEventVO.CurSceneEventRestID >= 1;
  if (engine::GameObject* p = EventBtnPosition.Get()) p->SetActive(held);
  if (!held) return;
  // With 900 of 3600 passed the ring is a quarter full and 2700 is left. A duration of zero or
  // less shows a full ring and avoids the division.
  if (engine::Image* ring = EventBtnProgressBar.Get())
    ring->set_fillAmount(duration > 0 ? static_cast<float>(passed) / static_cast<float>(duration) : 1.0f);
  const int64_t left = duration - passed;
  // These are whole numbers, so the finished look starts when exactly 0 is left.
  const bool done = left < 1;
  EventIconShow(EventBtnIcon1.Get(), !done);
  EventIconShow(EventBtnIcon2.Get(), done);
  if (engine::GameObject* f = FinishEffect.Get()) f->SetActive(done);
  if (done) {
    LocalizedLang::SetUITextLocalization(TimeLab.Get(), "SCENE_EVENT_FINISH");
    return;
  }
  if (engine::Text* t = TimeLab.Get()) t->set_text(LeftText(left));
}

void BigEventIconUIViewLogic::OnClickEventIconBtn() {
  if (IsMutipleTouch()) return;
  SceneEventModel* model = EventIconModel();
  if (!model) return;
  const int64_t left = model->userSceneEventVO.EventTime_Duration - model->GetSceneEventPassTime();
  // The reward needs the time to be exceeded: 3601 of 3600 passed gives -1 and opens it.
  if (left < 0) model->ShowEventReward();
  else model->ShowSubEventView(0);
}
