/*
 * Opens the town and follows its visibility. OnEnter loads the map first, then sets up the story,
 * slots, waypoints, queues, NPCs and cars, and registers the event handlers last. From then on
 * ENTER_TOWN shows the game layer and starts the animals and the resource check, while GAME_STATUS
 * hides the town under a full-screen view. Activation and deactivation of the object drive the
 * music, so hiding the town through GAME_STATUS also stops it.
 */
#include "town/TownViewLogic.h"

#include "boot/HotPatchManager.h"
#include "characters/AnimalMrg.h"
#include "characters/BubbleViewLogic.h"
#include "characters/CarManage.h"
#include "core/CallTrace.h"
#include "core/GameConst.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "player/UserDataModel.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "restaurant/InformationManager.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"
#include "story/VxStoryManager.h"
#include "town/TownMapCtrl.h"
#include "town/TownSlotManager.h"
#include "ui/ViewManager.h"

void TownViewLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<TownViewData>(viewData);
  if (!Data) Data = std::make_shared<TownViewData>();
  int mapId = TownMapCtrl::GetCurTownMapID();
  // No map has been chosen yet in this run when the id is below 1; the player's saved town is
  // opened then.
  if (mapId < 1) mapId = ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID;
  TownMapCtrl::Instance().InitMap(this, mapId, false);
  VxStoryManager& story = VxStoryManager::Instance();
  story.Init();
  story.SetTownView(this);
  TownSlotManager& slots = TownSlotManager::Instance();
  slots.InitManager();
  slots.SetCosplayMode(SlotManagerMode::SMM_NORMAL);
  // The walking graph and the order queues of the shown town, before its NPCs come.
  Orv::CallTrace::Record("TownWayPointManager.Init");
  TownWayPointManager::Instance().Init();
  Orv::CallTrace::Record("InformationManager.Init");
  InformationManager::Instance().Init();
  Orv::CallTrace::Record("NpcManager.Init");
  NpcManager::Instance().Init();
  Orv::CallTrace::Record("CarManage.Init");
  CarManage::Instance().Init();
  CarManage::Instance().SetTownView(this);
  AddEventListener(UserEventType::HOTPATCH_CHECK, engine::Bind(this, &TownViewLogic::_checkDownloadVersion));
  AddEventListener(UserEventType::ENTER_TOWN, engine::Bind(this, &TownViewLogic::_enterLogic));
  AddEventListener(UserEventType::GAME_STATUS, engine::Bind(this, &TownViewLogic::OnGameStatusChange));
}

void TownViewLogic::OnExit() {
  RemoveEventListener(UserEventType::ENTER_TOWN);
  RemoveEventListener(UserEventType::GAME_STATUS);
  musicController.OnExit();
  Orv::BaseViewLogic::OnExit();
}

void TownViewLogic::SetLocalization(int, const engine::EventData&) {}

void TownViewLogic::OnEnable() {
  Orv::BaseViewLogic::OnEnable();
  // The first activation is only counted: m_enter_num goes from 0 to 1 without music. The second
  // one plays it and makes the count 2.
  if (m_enter_num == 0) {
    m_enter_num = 1;
    return;
  }
  musicController.PlayMusic();
  _isMusicOn = true;
  ++m_enter_num;
}

void TownViewLogic::OnDisable() {
  // The flag keeps the stop paired with a start, so a deactivation after the silent first
  // activation stops nothing.
  if (_isMusicOn) {
    musicController.StopMusic();
    _isMusicOn = false;
  }
  Orv::BaseViewLogic::OnDisable();
}

void TownViewLogic::SetTownViewVisible(bool visible) {
  Orv::CallTrace::Record(std::string("TownViewLogic.SetTownViewVisible(") + (visible ? "True" : "False") + ")");
  if (engine::GameObject* layer = Orv::ViewManager::Instance().gameLayer.Get()) layer->SetActive(visible);
}

// Both objects must be active for the town to show, so the layer and the view are each checked;
// unlike SetTownViewVisible(true), this also wakes the view itself.
void TownViewLogic::SetTownViewVisibleTrue() {
  engine::GameObject* layer = Orv::ViewManager::Instance().gameLayer.Get();
  if (!layer) return;
  if (!layer->activeSelf()) layer->SetActive(true);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void TownViewLogic::setUIVisible(bool visible) { gameObject().SetActive(visible); }

void TownViewLogic::_enterLogic(int, const engine::EventData&) {
  SetTownViewVisible(true);
  _manualCheckDownloadRes(5);
  Orv::CallTrace::Record("AnimalMrg.Init");
  AnimalMrg::Instance().Init();
}

void TownViewLogic::OnGameStatusChange(int, const engine::EventData& data) {
  // The event carries its flag as text, and "True" means that the town is covered; any other text
  // shows it.
  const bool covered = data.ToString() == "True";
  gameObject().SetActive(!covered);
  VxStoryManager& story = VxStoryManager::Instance();
  if (engine::GameObject* cam = story.m_townCamera.Get())
    if (cam->activeSelf() == covered) cam->SetActive(!covered);
  // The figures' bubbles are the town's too, though they sit on a view layer of their own: hidden with
  // the town, or they would float over the full-screen view (the level's board, wheel and boosters).
  if (BubbleViewLogic* bubbles = story.Bubble())
    if (bubbles->gameObject().activeSelf() == covered) bubbles->gameObject().SetActive(!covered);
}

void TownViewLogic::_checkDownloadVersion(int, const engine::EventData&) { _manualCheckDownloadRes(0); }

void TownViewLogic::_manualCheckDownloadRes(int delay) {
  // Resource checks belong to the BASE resource type; with another type neither the event nor
  // entering the town starts a download.
  if (GameConst::RES_TYPE != ResConstType::BASE) return;
  // A delay of 0, as from HOTPATCH_CHECK, checks at once, while entering the town passes 5 and
  // takes the scheduled way.
  if (delay < 1) {
    HotPatchManager::Instance().ManualDownload();
    return;
  }
  Schedule(Orv::ScheduleAction::Owned(this, "TownViewLogic.ManualCheck",
                                      [this](float) {
                                        // The view's schedule is cleared before the download
                                        // starts, so the check does not come round again.
                                        Orv::TimeManager::Instance().ClearSchedule(this);
                                        HotPatchManager::Instance().ManualDownload();
                                      }),
           5.0f, 0, 0);
}

// The loader is created on first use and owned by the view, so the returned reference must not
// outlive it.
ResLoader& TownViewLogic::Loader() {
  if (!resLoader) resLoader = std::make_unique<ResLoader>();
  return *resLoader;
}
