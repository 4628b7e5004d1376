#include <nlohmann/json.hpp>

#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "level/GameUIViewLogic.h"
#include "level/LevelLine.h"
#include "minigames/WheelModel.h"
#include "platform/AnalyticInit.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GamePlayCsvData.h"

std::string GameUIViewLogic::EnterGameDataJson() const {
  ObjectManager& models = ObjectManager::GetInstance();
  engine::json::Value params = engine::json::Value::object();
  const GameCSVType line = level::PlayedLine();
  if (line == GameCSVType::Challenge)
    params["g_level_type"] = "3";
  else if (line == GameCSVType::MainLine)
    params["g_level_type"] = m_stageData && m_stageData->StageType != ::StageType::Single ? 1 : 0;
  params["g_level_id"] = curGameVO ? curGameVO->stage : 0;
  params["g_level_way"] = curGameVO && curGameVO->newStage ? "new" : "continueGame";
  engine::json::Value stages = engine::json::Value::array();
  std::string mode = "{";
  if (m_stageData)
    for (const auto& row : m_stageData->GetAllGamCsvData()) {
      if (!row) continue;
      stages.push_back(engine::NumberFormat::ToString(row->stage));
      for (const auto& gameplay : row->GamePlayList)
        if (gameplay) mode += engine::NumberFormat::ToString(gameplay->gameplay_type) + ";";
    }
  params["g_stage_id"] = std::move(stages);
  params["g_mode"] = mode + "}";
  ItemDataModel& items = *models.itemDataModel;
  params["g_current_tip_num"] = items.GetItemNum(static_cast<int>(EItemID::Hint));
  params["g_current_flash_num"] = items.GetItemNum(static_cast<int>(EItemID::Lightning));
  params["g_current_finger_num"] = items.GetItemNum(static_cast<int>(EItemID::Finger));
  params["g_current_coin_num"] = items.GetItemNum(static_cast<int>(EItemID::Coin));
  params["g_diamond_num"] = engine::NumberFormat::ToString(items.GetItemNum(static_cast<int>(EItemID::Money)));
  params["g_level_version"] = models.gameDataModel->StageVerson;
  const WheelModel* wheel = models.wheelModel.get();
  params["g_Turntable_daynumber"] = wheel ? wheel->dailyGetTimes : 0;
  params["g_Turntable_singlenumber"] = wheel ? wheel->levelGetTimes : 0;
  return engine::json::Dump(params);
}

void GameUIViewLogic::UploadEnterGameData() {
  const std::string json = EnterGameDataJson();
  engine::Debug::Log("===upload enter data:" + json);
  AnalyticInit::OnEvent("g_level_start", json);
}

bool GameUIViewLogic::SideButtonsBlocked() const {
  return isDrawingLetter || (m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->m_isWin);
}

void GameUIViewLogic::CallClickExchangeBtn() {
  engine::Animation* panel = goalsUi.ExchangeItemPanelAnim.Get();
  engine::Button* button = goalsUi.ExchangeBtn.Get();
  // A click during the button's lock (a direct call bypasses the button) or the panel's clip is dropped.
  if (SideButtonsBlocked() || (panel && panel->isPlaying()) || (button && !button->interactable())) return;
  if (button) button->set_interactable(false);
  m_exchangeOpen = !m_exchangeOpen;
  if (!m_exchangeOpen) {
    UnSchedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel));
    if (panel) panel->Play("ui_LeavesCollect_hide_ani");
  } else {
    if (panel) panel->Play("ui_LeavesCollect_show_ani");
    UnSchedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel));
    Schedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel), kExchangeAutoHide, 1, -1);
  }
  Schedule(engine::Bind(this, &GameUIViewLogic::SetExchangeActive), kExchangeLock, 1, -1);
}
