/*
 * Runs the side parts of the level screen: the exchange panel, the word dictionary tab, the cream
 * button, the full-combo reward picture, the wheel button, the level-start report and a debug
 * overlay. EnterSideFeatures hooks up the buttons and the dictionary event, and
 * SetupExchangeAndCream fills in what the main line needs. ExitSideFeatures hides the cream button
 * and the dictionary tab again, and CloseSideFeatures detaches the overlay. Most code here reads
 * the current game record, the stage data and the shared models, and treats a missing widget as
 * nothing to do.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/base/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "results/WordDictionaryViewLogic.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"
#include "shop/ShopDataMode.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/text/NumberFormat.h"
#include "level/GameUIViewLogic.h"
#include "level/LevelLine.h"
#include "minigames/wheel/UIGameWheelViewLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "platform/AnalyticInit.h"
#include "player/EItemID.h"
#include "player/EItemType.h"
#include "player/ItemVO.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GamePlayCsvData.h"

// Collects the report from the played line, the game record, the stage rows and the item counts.
// It changes no state, and a missing game record or wheel model yields zeros instead of dropping
// the keys.
std::string GameUIViewLogic::EnterGameDataJson() const {
  ObjectManager& models = ObjectManager::GetInstance();
  engine::json::Value params = engine::json::Value::object();
  const GameCSVType line = level::PlayedLine();
  // The challenge line sends the string "3"; the main line sends the number 1 for a level of
  // several boards or 0 for a single one. On other lines the key is left out.
  if (line == GameCSVType::Challenge)
    params["g_level_type"] = "3";
  else if (line == GameCSVType::MainLine)
    params["g_level_type"] = m_stageData && m_stageData->StageType != ::StageType::Single ? 1 : 0;
  params["g_level_id"] = curGameVO ? curGameVO->stage : 0;
  params["g_level_way"] = curGameVO && curGameVO->newStage ? "new" : "continueGame";
  engine::json::Value stages = engine::json::Value::array();
  // Builds a brace-wrapped list with a semicolon after each entry. Gameplay types 1 and 3 give
  // "{1;3;}", and a level without any gives "{}".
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
  // Sent as text, unlike the item counts above, which go out as numbers.
  params["g_diamond_num"] = engine::NumberFormat::ToString(items.GetItemNum(static_cast<int>(EItemID::Money)));
  params["g_level_version"] = models.gameDataModel->StageVerson;
  const WheelModel* wheel = models.wheelModel.get();
  params["g_Turntable_daynumber"] = wheel ? wheel->GetLevelWheelData().TodaySpinTime : 0;
  params["g_Turntable_singlenumber"] = wheel ? wheel->GetLevelWheelData().LevelSpinTime : 0;
  return engine::json::Dump(params);
}

void GameUIViewLogic::UploadEnterGameData() {
  const std::string json = EnterGameDataJson();
  engine::Debug::Log("===upload enter data:" + json);
  AnalyticInit::OnEvent("g_level_start", json);
}

// True while a letter is being drawn and once the current board is won, so no side panel opens
// over a running stroke or the ending.
bool GameUIViewLogic::SideButtonsBlocked() const {
  return isDrawingLetter || (m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->m_isWin);
}

void GameUIViewLogic::CallClickExchangeBtn() {
  engine::Animation* panel = goalsUi.ExchangeItemPanelAnim.Get();
  engine::Button* button = goalsUi.ExchangeBtn.Get();
  // A click during the button's lock (a direct call bypasses the button) or the panel's clip is dropped.
  if (SideButtonsBlocked() || (panel && panel->isPlaying()) || (button && !button->interactable())) return;
  // Locks the button until SetExchangeActive runs; the test above drops clicks in between.
  if (button) button->set_interactable(false);
  m_exchangeOpen = !m_exchangeOpen;
  if (!m_exchangeOpen) {
    // A panel closed by hand must cancel the pending auto-hide, or the old timer would fire after
    // the panel is already closed.
    UnSchedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel));
    if (panel) panel->Play("ui_LeavesCollect_hide_ani");
  } else {
    if (panel) panel->Play("ui_LeavesCollect_show_ani");
    // Removing the old timer first restarts the countdown, so at most one auto-hide is pending.
    UnSchedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel));
    Schedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel), kExchangeAutoHide, 1, -1);
  }
  Schedule(engine::Bind(this, &GameUIViewLogic::SetExchangeActive), kExchangeLock, 1, -1);
}

namespace {

using Ev = CustomEvent::EventTypeVal;

void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// The dictionary tab is shown and hidden through the object that holds its button. The result is
// null when the button or its parent is missing, which Show accepts.
engine::GameObject* ParentOf(const engine::Handle<engine::Button>& h) {
  engine::Button* b = h.Get();
  engine::Transform* parent = b ? b->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

// The enumeration's own name of an item id ("Coin" for 1001); "" for ids without a name.
std::string ItemIdName(int id) {
  // These strings are part of picture names: RefreshMainFullComboReward appends "Heap" to them.
  // Changing one changes which sprite is loaded.
  switch (static_cast<EItemID>(id)) {
    case EItemID::Coin: return "Coin";
    case EItemID::Star: return "Star";
    case EItemID::Sun: return "Sun";
    case EItemID::Money: return "Money";
    case EItemID::ComboStar: return "ComboStar";
    case EItemID::ThemeChip: return "ThemeChip";
    case EItemID::ComboExtraWord: return "ComboExtraWord";
    case EItemID::Exchange: return "Exchange";
    case EItemID::Energy: return "Energy";
    case EItemID::Lightning: return "Lightning";
    case EItemID::Hint: return "Hint";
    case EItemID::Finger: return "Finger";
    default: return "";
  }
}

}  // namespace

void GameUIViewLogic::EnterSideFeatures() {
  // A resumed level that already has found words shows the tab at once, without the clip that
  // ShowWordDictionary plays.
  if (DictionaryAllowed() && curGameVO && curGameVO->CurGetWords > 0) Show(ParentOf(sideUi.WordTabBtn), true);
  RefreshMainFullComboReward();
  AddEventListener(Ev::SHOWWordDictionary, engine::Bind(this, &GameUIViewLogic::ShowWordDictionary));
  if (engine::Button* b = boosterUi.WheelBtn.Get() ? boosterUi.WheelBtn->GetComponent<engine::Button>() : nullptr)
    b->onClick.AddListener(engine::Bind(this, &GameUIViewLogic::OnClickWheel));
  if (engine::Button* b = sideUi.WordTabBtn.Get()) b->onClick.AddListener(engine::Bind(this, &GameUIViewLogic::OnClickWordBtn));
  if (engine::Button* b = goalsUi.CreamBtn.Get()) b->onClick.AddListener(engine::Bind(this, &GameUIViewLogic::OnClickCreamBtn));
  if (GameConst::GAME_MODE == GameConstMode::DEBUG)
    engine::ImmediateGui::AddDrawer(engine::Bind(this, &GameUIViewLogic::DrawDebugOverlay));
}

// Main line only: on other lines it returns before touching the panel, the cream button or the
// stored cream letters.
void GameUIViewLogic::SetupExchangeAndCream() {
  if (level::PlayedLine() != GameCSVType::MainLine) return;
  GameDataModel& progress = level::Progress();
  if (!progress.GetItem(GameDataModel::ExchangeItemConfigKey).value_or("").empty())
    if (engine::Animation* panel = goalsUi.ExchangeItemPanelAnim.Get()) panel->gameObject().SetActive(true);
  const auto main = m_stageData ? m_stageData->m_mainStage : nullptr;
  if (main && main->collectItem2PassStageConfig) {
    for (const ElementInfoVo& item : main->collectItem2PassStageConfig->collectItems) {
      // Only the first exchange item in the list sets the picture and the count; the break below
      // ends the search there.
      if (ItemVO::GetItemType(item.Type) != EItemType::ExchangeItem) continue;
      if (engine::Image* img = goalsUi.ExchangeItemImg.Get())
        if (const engine::Sprite* s = resLoader ? resLoader->LoadSync<engine::Sprite>(item.getIconFile()) : nullptr)
          img->sprite = *s;
      const auto board = m_stageData->m_NowPlaneData;
      if (engine::Text* count = goalsUi.ExchangeCount.Get())
        count->text = "x" + engine::NumberFormat::ToString(board ? board->ExchangeCount : 0);
      break;
    }
  }
  DiningCarModel& car = *ObjectManager::GetInstance().diningCarModel;
  const bool open = car.CheckOpen();
  if (engine::Button* cream = goalsUi.CreamBtn.Get()) cream->gameObject().SetActive(open);
  // A closed event writes an empty list, so letters from an earlier open one do not stay in the
  // progress model.
  progress.creamLetters = open ? car.GetWordLetterKeyList() : std::vector<std::string>{};
}

void GameUIViewLogic::CloseSideFeatures() {
  // The drawer is bound to this object, so it has to be taken out before the screen goes away. The
  // call is made in every game mode, though the drawer is added just in debug mode.
  engine::ImmediateGui::RemoveDrawer(engine::Bind(this, &GameUIViewLogic::DrawDebugOverlay));
}

void GameUIViewLogic::ExitSideFeatures() {
  if (engine::Button* cream = goalsUi.CreamBtn.Get()) cream->gameObject().SetActive(false);
  AutoHideExchangePanel();
  Show(ParentOf(sideUi.WordTabBtn), false);
  Show(sideUi.WordDictionaryBtnMask.Get(), false);
}

// The dictionary is offered in English only, and not on stage 1.
bool GameUIViewLogic::DictionaryAllowed() const {
  return curStage != 1 && GameConst::GetLanguage() == LANGUAGE_ENUM::en;
}

void GameUIViewLogic::ShowWordDictionary(int, const engine::EventData&) {
  engine::GameObject* parent = ParentOf(sideUi.WordTabBtn);
  // An already active tab ends the call here, so repeated events do not replay the clip.
  if (!parent || parent->activeSelf() || !DictionaryAllowed()) return;
  Show(sideUi.WordDictionaryBtnMask.Get(), true);
  // Activated before the clip is played, since an animation on an inactive object does not run.
  parent->SetActive(true);
  if (auto* anim = parent->GetComponent<engine::Animation>()) anim->Play();
}

void GameUIViewLogic::RefreshMainFullComboReward() {
  engine::GameObject* host = comboUi.ComboFullCoin.Get();
  if (!host) return;
  const auto& row = gameConfig ? gameConfig->comboPlayData : nullptr;
  const auto reward = row && row->gameplay_type == 3 ? row->GetComboReward() : std::nullopt;
  // No row, another gameplay type, no reward and reward type 0 are all handled alike: the whole
  // reward widget is hidden.
  if (!reward || reward->Type == 0) {
    host->SetActive(false);
    return;
  }
  host->SetActive(true);
  if (engine::Image* img = comboUi.ComboFullRewardImg.Get()) {
    // A coin reward loads "CoinHeap" and a hint reward "HintHeap". An id without a name gives just
    // "Heap".
    const std::string sprite = ItemIdName(reward->Type) + "Heap";
    if (const engine::Sprite* s = resLoader ? resLoader->LoadSync<engine::Sprite>(sprite) : nullptr) {
      img->sprite = *s;
      img->SetNativeSize();
    } else {
      // The image keeps the picture it had and is still shown below, next to the new count.
      engine::Debug::LogWarning("GameUIViewLogic: no full-combo picture '" + sprite + "'");
    }
    img->gameObject().SetActive(true);
  }
  if (engine::Text* lab = comboUi.ComboFullRewardLab.Get()) lab->text = "X" + engine::NumberFormat::ToString(reward->Count);
  Show(sideUi.Heap.Get(), curGameVO && curGameVO->completeNormalCombo);
}

void GameUIViewLogic::OnClickCreamBtn() {
  if (SideButtonsBlocked()) return;
  Orv::ViewManager::Instance().ShowView<UICreamWordsPanelLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void GameUIViewLogic::OnClickWordBtn() {
  if (SideButtonsBlocked()) return;
  Orv::ViewManager::Instance().ShowView<WordDictionaryViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void GameUIViewLogic::OnClickWheel() {
  // The button goes away on the click even when the shop list is empty and no wheel view opens.
  Show(boosterUi.WheelBtn.Get(), false);
  if (!ObjectManager::GetInstance().shopDataModel->GetAllShopList().empty())
    Orv::ViewManager::Instance().ShowView<UIGameWheelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
}

void GameUIViewLogic::DrawDebugOverlay() {
  if (!gameConfig) return;
  const engine::GuiLabelStyle style{26, engine::Color::white(), false, {}};
  const auto label = [&](float x, float y, const std::string& text) {
    engine::ImmediateGui::Label({x, y, 300, 200}, text, style);
  };
  const float now = engine::Time::timeSinceLevelLoad();
  // Stored play time plus the time since this session began. With passTime 40, beginTime 5 and a
  // level clock of 25 the result is 60; the floor of zero keeps a negative sum off the screen.
  const float elapsed = curGameVO ? std::max(0.0f, curGameVO->passTime + now - curGameVO->beginTime) : 0.0f;
  const GameDataModel& progress = level::Progress();
  const float passTime = static_cast<float>(gameConfig->passTime);
  label(0, 180, "time:" + engine::NumberFormat::ToString(elapsed));
  label(300, 180, "jumpCount:" + engine::NumberFormat::ToString(progress.CurStagePassCount));
  // The two default bounds lie 30 percent below and above the row's pass time: 100 gives "70.0"
  // here and "130.0" in the next label.
  label(0, 120, "defaultMin:" + engine::NumberFormat::Format(0.7f * passTime, "F1"));
  label(300, 120, "defaultMax:" + engine::NumberFormat::Format(1.3f * passTime, "F1"));
  label(0, 150, "easyTime:" + engine::NumberFormat::ToString(gameConfig->easyTime));
  label(300, 150, "hardTime:" + engine::NumberFormat::ToString(gameConfig->hardTime));
  label(0, 300, "stageFile:" + progress.stageFileName());
}
