/*
 * Shows the model's live sub-events in a table, in the model's order and with nothing left out, so
 * positions match CurSubEventVOList as it was when copied. OnEnter registers the cell type, builds
 * the rows, selects an entry and draws the clock, which timer events keep current. Finishing the
 * selected entry leads either to a delayed copy, rebuild and new selection, or to the reward and
 * the close. Once isCloseing is set, timer updates and further closes do nothing.
 */
#include "sceneevents/SceneSubEventViewLogic.h"

#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "home/MainUIViewLogic.h"
#include "home/TopUIViewLogic.h"
#include "player/LocalizedLang.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/ISceneSubEventVO.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventModel.h"
#include "sceneevents/SceneSubEventItemLogic.h"
#include "sceneevents/SubEventScreenParts.h"
#include "ui/SliderAnimation.h"
#include "ui/ViewManager.h"

void SceneSubEventViewLogic::OnEnter() {
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR}),
                          false);
  AddEventListener(UserEventType::UPDATE_TIMER, engine::Bind(this, &SceneSubEventViewLogic::TimeUpdate));
  Data = GetViewData<SceneSubEventViewData>();
  if (!Data) Data = std::make_shared<SceneSubEventViewData>();
  _SceneEventModel = ObjectManager::GetInstance().sceneEventModel.get();
  // The live list itself, as the manager keeps it.
  if (_SceneEventModel) SubEventVOList = _SceneEventModel->CurSubEventVOList;
  // Set before the rows are built, so a cell drawn by the reload can already show its frame;
  // OnClickSelectSubEvent checks the range afterwards.
  selectSubEventIndex = Data->subEventIndex;
  if (Orv::BaseTableView* table = tableView.Get()) {
    table->openViewLogic(*this);
    table->addItemType<SceneSubEventItemLogic>();
  }
  updateTableViewList();
  OnClickSelectSubEvent(selectSubEventIndex);
  TimeUpdate(0, {});
}

// Each call makes a new row list. A cell later gets its row back by casting the shared base
// pointer to SubEventItemData.
void SceneSubEventViewLogic::updateTableViewList() {
  Orv::BaseTableView* table = tableView.Get();
  if (!table) return;
  rows_ = std::make_shared<Orv::BaseTableView::RowList>();
  const engine::Handle<SceneSubEventViewLogic> self(this);
  for (SubEventItemData& row : SubEventScreen::Rows<SubEventItemData>(SubEventVOList, self)) {
    row.type = Orv::TableItemClass::Of<SceneSubEventItemLogic>();
    rows_->push_back(std::make_shared<SubEventItemData>(std::move(row)));
  }
  table->reloadData(rows_, true);
}

void SceneSubEventViewLogic::SetLocalization(int, const engine::EventData&) {
  SubEventScreen::SetTexts(lbTitle.Get(), lbTips.Get(), subItem_lbBtnDone.Get());
}

void SceneSubEventViewLogic::TimeUpdate(int, const engine::EventData&) {
  if (isCloseing || !_SceneEventModel) return;
  if (SubEventScreen::ShowClock(*_SceneEventModel, lbTime_All.Get(), Progress.Get(), true)) CloseAni(SubEventScreen::OpenReward());
}

// The list is copied without a filter, so null entries are turned away here. A refused position
// leaves the selection and the details as they were.
void SceneSubEventViewLogic::OnClickSelectSubEvent(int clickIndex) {
  if (clickIndex < 0 || clickIndex >= static_cast<int>(SubEventVOList.size()) || !SubEventVOList[clickIndex] ||
      !SubEventVOList[clickIndex]->SubEventVo) {
    engine::Debug::Log("SceneSubEventViewLogic: no sub-event at " + std::to_string(clickIndex));
    return;
  }
  selectSubEventIndex = clickIndex;
  if (Orv::BaseTableView* table = tableView.Get())
    for (SceneSubEventItemLogic* cell : table->getTableCellList<SceneSubEventItemLogic>())
      if (cell) cell->UpdateSelectFrame();
  const std::shared_ptr<CookieSenceSubEvent> sub = SubEventVOList[clickIndex];
  SceneEventManager::Instance().OpenSubEvent(sub);
  SubEventScreen::ShowDetails(*this, {subItem_icon.Get(), subItem_lbTitle.Get(), lbProsperNum.Get(), lbTimeNum.Get(), subItem_heartNum.Get()},
                              *sub, 0);
}

void SceneSubEventViewLogic::OnClickSubEvent() {
  engine::Debug::Log("SceneSubEventViewLogic: finish at " + std::to_string(selectSubEventIndex));
  if (selectSubEventIndex < 0 || selectSubEventIndex >= static_cast<int>(SubEventVOList.size())) return;
  // The copied pointer keeps the sub-event alive for FinishSubEvent below, even if the list is
  // replaced.
  const std::shared_ptr<CookieSenceSubEvent> sub = SubEventVOList[selectSubEventIndex];
  if (!sub || !_SceneEventModel) return;
  if (!SubEventScreen::Finish(*_SceneEventModel, *sub, subItem_heartNum.Get(), powerTrailTemplate, false)) return;
  TimeCantTouch(4);
  if (_SceneEventModel->GetSceneEventDownTime() <= Orv::TimeManager::GetTimeStamp(true)) {
    // The reward is opened here, so CloseAni gets an empty action; the isCloseing it sets keeps
    // TimeUpdate from opening the reward again.
    _SceneEventModel->ShowEventReward();
    CloseAni({});
  } else {
    // The reload at 3.6 s and the selection at 3.7 s both fall under the 4 s touch mask.
    SubEventScreen::After(this, 3.6f, "SceneSubEventViewLogic.Reload", [this] {
      if (_SceneEventModel) SubEventVOList = _SceneEventModel->CurSubEventVOList;
      updateTableViewList();
      SubEventScreen::After(this, 0.1f, "SceneSubEventViewLogic.Reselect", [this] {
        // If the new list is empty, the call below is refused and -1 stays, so finish and close
        // presses do not use an old position.
        selectSubEventIndex = -1;
        OnClickSelectSubEvent(0);
      });
    });
  }
  SceneEventManager::Instance().FinishSubEvent(sub);
}

void SceneSubEventViewLogic::OnClickClose() {
  if (selectSubEventIndex >= 0 && selectSubEventIndex < static_cast<int>(SubEventVOList.size()))
    SceneEventManager::Instance().CloseSubEvent(SubEventVOList[selectSubEventIndex]);
  CloseAni({});
}

void SceneSubEventViewLogic::TimeCantTouch(float delay) {
  if (engine::Image* m = touchMask.Get()) m->gameObject().SetActive(true);
  SubEventScreen::After(this, delay, "SceneSubEventViewLogic.TouchBack", [this] {
    if (engine::Image* m = touchMask.Get()) m->gameObject().SetActive(false);
  });
}

// Nothing in this file lowers isCloseing again, so the first caller's action is the one that
// reaches CloseScreen.
void SceneSubEventViewLogic::CloseAni(engine::Action call) {
  if (isCloseing) return;
  isCloseing = true;
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  SubEventScreen::PlayCloseClip(*this, [this, call] { SubEventScreen::CloseScreen(*this, call); });
}

// Undoes the two pushes of OnEnter with the same game object.
void SceneSubEventViewLogic::OnExit() {
  MainUIViewLogic::PopSub(&gameObject());
  TopUIViewLogic::PopSub(&gameObject());
  Orv::BaseViewLogic::OnExit();
}
