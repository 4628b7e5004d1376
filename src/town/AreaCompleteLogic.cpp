/*
 * Runs the area-complete pop-up from its opening to the guide that follows it. OnEnter fills the
 * pictures, reports the opening and starts the lock timer; until that fires, OnClickClose ignores
 * both buttons. An accepted close plays the exit animation, OnExit hands control back through the
 * opener's action, and AfterClose chooses the next guide.
 */
#include "town/AreaCompleteLogic.h"

#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "platform/InfoReport.h"
#include "player/LocalizedLang.h"
#include "restaurant/CharacterHireManager.h"
#include "story/VxStoryAutoRun.h"
#include "story/tutorial/GuideData.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/GlimmerixUITools.h"
#include "ui/ViewManager.h"

namespace {
engine::GameObject* ObjectOf(const engine::Handle<engine::Image>& h) { return h.Get() ? &h->gameObject() : nullptr; }
int CurTaskId() {
  TownTaskModel* tasks = ObjectManager::GetInstance().townTaskModel.get();
  return tasks ? tasks->curTaskID : -1;
}
// An empty name or a sprite that fails to load leaves the image as the prefab has it, rather than
// blank.
void ShowSprite(AreaCompleteLogic& view, const engine::Handle<engine::Image>& img, const std::string& name, bool nativeSize) {
  engine::Image* image = img.Get();
  if (!image || name.empty() || !view.Load<engine::Sprite>(name)) return;
  image->sprite = engine::Sprite(name);
  if (nativeSize) image->SetNativeSize();
}
}  // namespace

void AreaCompleteLogic::OnEnter() {
  Data = GetViewData<AreaCompleteData>();
  // Opened without data, the view works on an empty record: InitImage and the report below read
  // Data unchecked.
  if (!Data) Data = std::make_shared<AreaCompleteData>();
  if (engine::Button* b = goon_btn.Get()) b->onClick.AddListener(engine::Bind(this, &AreaCompleteLogic::OnClickClose));
  if (engine::Button* b = close_btn.Get()) b->onClick.AddListener(engine::Bind(this, &AreaCompleteLogic::OnClickClose));
  InitImage();
  InfoReport::ReportAreaComplete(true, Data->curIAreaComplete.id, CurTaskId());
  Orv::TimeManager::Instance().Schedule(this,
                                        Orv::ScheduleAction::Owned(this, "AreaCompleteLogic.CloseLock",
                                                                   [this](float) {
                                                                     // Must be set before the automatic step is
                                                                     // requested, since that step calls OnClickClose,
                                                                     // which returns while the lock holds.
                                                                     isCanClick = true;
                                                                     if (VxStoryAutoRun::Exists())
                                                                       VxStoryAutoRun::Instance().RequestStep(
                                                                           "CLICK_AREA_COMPLETE", [this] { OnClickClose(); });
                                                                   }),
                                        kCloseLock, 1, -1);
}

void AreaCompleteLogic::InitImage() {
  ShowSprite(*this, main, Data->curIAreaComplete.mainImg, false);
  ShowSprite(*this, moveLightImg, Data->curIAreaComplete.mainImg, false);
  ShowSprite(*this, character, Data->curIAreaComplete.characterImg, true);
}

void AreaCompleteLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* t = title_txt.Get()) t->text = LocalizedLang::GetUIValueByKey("areaComplete_title");
  if (engine::Text* t = down_txt.Get()) t->text = LocalizedLang::GetUIValueByKey("areaComplete_down");
  if (engine::Text* t = btn_txt.Get()) t->text = LocalizedLang::GetUIValueByKey("areaComplete_goon");
}

void AreaCompleteLogic::OnClickClose() {
  // Both buttons and the automatic step end here, so closing_ drops a second press made while the
  // exit animation is still running.
  if (!isCanClick || closing_) return;
  closing_ = true;
  // The callback captures nothing and AfterClose is static, so the follow-up does not depend on
  // this view still existing.
  CloseViewAin(engine::Action::Forever([] { AfterClose(); }), false);
}

void AreaCompleteLogic::ExitAnimation(engine::Action onComplete) {
  Orv::GlimmerixUITools::DoExitPopUIAnimation(ObjectOf(ContentBg), ObjectOf(GrayBg), std::move(onComplete), true);
}

void AreaCompleteLogic::OnExit() {
  // The opener's action runs once, whichever way the view goes.
  if (Data && Data->action) {
    // Moved out and cleared before the call, so an action that leads back here finds nothing to
    // run. The explicit clear is needed because a moved-from std::function is not guaranteed to be
    // empty.
    auto action = std::move(Data->action);
    Data->action = {};
    action();
  }
  InfoReport::ReportAreaComplete(false, Data ? Data->curIAreaComplete.id : 0, CurTaskId());
}

void AreaCompleteLogic::AfterClose() {
  CharacterHireManager::Instance().UpdateNpcEmployCreate(0);
  // The map guide needs no counted view open and both conditions met: with an open index of 0 and
  // only condition 16 true, the dress-up guide plays instead.
  if (Orv::ViewManager::Instance().GetOpenViewIdx() > 0 || !ConditionCtrl::GetConditionById(16) ||
      !ConditionCtrl::GetConditionById(17)) {
    CharacterHireManager::Instance().PlayDressUpEntryGuide(true);
    return;
  }
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                              static_cast<int>(GuideNewFunctionType::Map));
}
