#pragma once
// The word level's playlist: every track once per cycle in random order, 4 seconds of silence between
// tracks; a holiday level plays its one track. The level view makes one when it opens, calls PlayMusic
// on entering and StopMusic when it exits (the music itself goes on; only the next-track timer stops).
#include <string>
#include <vector>

namespace Orv {

class GameMusicController {
 public:
  GameMusicController();
  virtual ~GameMusicController();
  GameMusicController(const GameMusicController&) = delete;
  GameMusicController& operator=(const GameMusicController&) = delete;

  virtual void PlayMusic();
  // The next-track timer's action.
  void PlayNext(float dt);
  // Cancels every timer of this controller.
  void StopMusic();

  // The tracks not yet played in this cycle.
  std::vector<std::string> musicList;

 protected:
  void BuildLevelList();
  // Plays `track` as the next one and removes it from the list; returns its length in seconds.
  float PlayTrack(size_t index);
};

}  // namespace Orv
