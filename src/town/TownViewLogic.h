#pragma once
// The town view on the game layer: it hosts the map, sets the town's managers up when it opens (map,
// story player and town camera, slots), shows and hides the whole town with the game layer, follows
// GAME_STATUS (a full-screen view covers the town) and plays the town music from its second activation on.
#include <memory>

#include "boot/res/ResLoader.h"
#include "ui/BaseViewLogic.h"
#include "ui/MainMusicController.h"
#include "ui/ViewData.h"

class TownViewData : public Orv::ViewData {};

class TownViewLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Town/TownView")

 public:
  // Shows or hides the game layer with the whole town.
  void SetTownViewVisible(bool visible);
  // Activates the game layer and this view's object when they are inactive.
  void SetTownViewVisibleTrue();
  void setUIVisible(bool visible);

  void OnEnter() override;
  void OnExit() override;
  void SetLocalization(int tag, const engine::EventData& data) override;
  void _enterLogic(int tag, const engine::EventData& data);
  void OnGameStatusChange(int tag, const engine::EventData& data);
  void _checkDownloadVersion(int tag, const engine::EventData& data);
  void _manualCheckDownloadRes(int delay);

  // The view's asset loader, which loads the map and area templates.
  ResLoader& Loader();

  std::shared_ptr<TownViewData> Data;
  int m_enter_num = 0;
  bool _isMusicOn = false;
  Orv::MainMusicController musicController;

  YELVO_NO_FIELDS(TownViewLogic, Orv::BaseViewLogic)

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
