/*
 * Keeps level music going by drawing a random track from a shrinking list and setting a timer that
 * draws the next one. PlayMusic and PlayNext form the loop through the scheduler, which knows the
 * timer by this object's address; cancelling that timer is what ends the loop.
 */
#include "ui/GameMusicController.h"

#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/base/Singleton.h"
#include "ui/AudioManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace Orv {

GameMusicController::GameMusicController() { BuildLevelList(); }

GameMusicController::~GameMusicController() {
  // Timers are owned by this controller's address, which the scheduler cannot see die.
  if (engine::Singleton<TimeManager>::Exists()) TimeManager::Instance().ClearSchedule(this);
}

void GameMusicController::BuildLevelList() {
  if (GameViewLogicData::m_Instance().m_gameCsvType == GameCSVType::Halloween) {
    musicList = {"music_Level _scene_wanshengjie_1"};
  } else {
    musicList = {"music_Level_scene_1", "music_Level_scene_2", "music_Level_scene_3", "music_Level_scene_4"};
  }
}

// The index is not checked, so the list must be filled before the call.
float GameMusicController::PlayTrack(size_t index) {
  const std::string track = musicList[index];
  AudioManager& audio = AudioManager::Instance();
  audio.StopMusic();
  float length = audio.PlayMusic(track, false, true);
  musicList.erase(musicList.begin() + static_cast<std::ptrdiff_t>(index));
  return length;
}

void GameMusicController::PlayMusic() {
  // A refill reads the level type again. The last track of one cycle can also open the next.
  if (musicList.empty()) BuildLevelList();
  const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(musicList.size())));
  float length = PlayTrack(index);
  // The wait counts from the start of the track: a 90 second track brings the next one after 94
  // seconds.
  TimeManager::Instance().Schedule(this, engine::Bind(this, &GameMusicController::PlayNext), length + 4.0f, 1, -1);
}

void GameMusicController::PlayNext(float) { PlayMusic(); }

void GameMusicController::StopMusic() { TimeManager::Instance().ClearSchedule(this); }

}  // namespace Orv
