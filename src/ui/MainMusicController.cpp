/*
 * Builds the track set for the current map or skin context in musicArray and plays random picks
 * from musicList, a working copy refilled when empty. ResetData, also reached through the event
 * when the context changes, empties that copy, rebuilds the set and starts a track at once. Each
 * start schedules PlayNext, which keeps the playlist going.
 */
#include "ui/MainMusicController.h"

#include "core/EventManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "town/TownMapCtrl.h"
#include "ui/AudioManager.h"

namespace Orv {

MainMusicController::MainMusicController() {
  musicList.clear();
  EventManager::Instance().AddEventListener(UserEventType::TOWNMAP_ACTIVE_HANDLE,
                                            engine::Bind(this, &MainMusicController::TownMapActiveHandle));
}

// Repeats the removal so that the listener goes even if the owner did not call OnExit.
MainMusicController::~MainMusicController() { OnExit(); }

void MainMusicController::OnExit() {
  // The listener is keyed by this controller's address, which the bus cannot see die.
  if (engine::Singleton<EventManager>::Exists())
    EventManager::Instance().RemoveEventListener(UserEventType::TOWNMAP_ACTIVE_HANDLE,
                                                 engine::Bind(this, &MainMusicController::TownMapActiveHandle));
}

void MainMusicController::TownMapActiveHandle(int, const engine::EventData& data) {
  const auto type = static_cast<CosplayChooseType>(data.AsInt());
  // A repeated event with the same type must not restart the running track.
  if (type == activeType) return;
  activeType = type;
  ResetData();
}

void MainMusicController::ResetData() {
  // Without this, PlayMusic would keep drawing from the tracks left over from the previous set.
  musicList.clear();
  UpdateMusicArray();
  PlayMusic();
}

void MainMusicController::UpdateMusicArray() {
  // A skin context wins over the map and needs neither a map id nor static data.
  if (activeType != CosplayChooseType::None) {
    musicArray = {"music_main_scene_shengdanjie_1"};
    return;
  }
  const int mapId = ::TownMapCtrl::GetCurTownMapID();
  // With no current map the previous set stays as it is; an unlisted map part below does the same.
  if (mapId < 0) return;
  if (!::StaticDataManager::GetInstance().IsLoadFinish(false)) {
    // One fallback track while static data is still loading. PlayMusic rebuilds only an empty set,
    // so the map's full set needs a later ResetData or UpdateMusicArray.
    musicArray = {"music_main_scene_1"};
    return;
  }
  switch (::TownMapCtrl::GetMapNameByMapIDAreaID(mapId, 0)) {
    case MapPartName::R1_Part:
      musicArray = {"music_main_scene_1", "music_main_scene_2", "music_main_scene_3", "music_main_scene_4"};
      break;
    case MapPartName::R2_Part: musicArray = {"music_main_scene_R2_1", "music_main_scene_R2_2"}; break;
    default: break;
  }
}

void MainMusicController::PlayMusic() {
  if (musicArray.empty()) UpdateMusicArray();
  if (musicArray.empty()) return;
  if (musicList.empty()) musicList = musicArray;
  const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(musicList.size())));
  // Drops the pending PlayNext, so calling PlayMusic again does not leave two timers running.
  TimeManager::Instance().ClearSchedule(this);
  float length = PlayTrack(index);
  AudioManager::Instance().FadeInOutGameMusic(3.5f, true);
  // The delay runs from the start of the track: a length of 180 gives 187.
  TimeManager::Instance().Schedule(this, engine::Bind(static_cast<GameMusicController*>(this), &GameMusicController::PlayNext),
                                   length + 7.0f, 1, -1);
}

}  // namespace Orv
