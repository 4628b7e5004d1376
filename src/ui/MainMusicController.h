#pragma once
// The town's playlist: the tracks of the current town (or the one track of an active skin context),
// each once per cycle in random order, each fading in over 3.5 s, 7 seconds between tracks. The town
// view makes one with the view, calls PlayMusic when it is enabled again, StopMusic when it is
// disabled and OnExit when it exits; the town map calls ResetData when a map has loaded.
#include <string>
#include <vector>

#include "engine/scene/EventData.h"
#include "skins/CosplayChooseType.h"
#include "ui/GameMusicController.h"

namespace Orv {

class MainMusicController : public GameMusicController {
 public:
  MainMusicController();
  ~MainMusicController() override;

  void PlayMusic() override;
  void ResetData();
  void UpdateMusicArray();
  // TOWNMAP_ACTIVE_HANDLE: the payload is a CosplayChooseType.
  void TownMapActiveHandle(int val, const engine::EventData& data);
  void OnExit();

  std::vector<std::string> musicArray;  // the town's track set; empty until first built
  CosplayChooseType activeType = CosplayChooseType::None;
};

}  // namespace Orv
