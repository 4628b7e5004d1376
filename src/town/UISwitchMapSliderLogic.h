#pragma once
// The progress view of a map switch: SWITCH_MAP_LOADING_EVENT values (clamped, each queued once) light
// the points along the bar, at most one a frame and only while the received progress covers it; with
// every point lit it calls its finish action once and closes 0.3 s later. The ship shows while loading
// map 2, the plane while loading map 1.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "town/TownModel.h"
#include "ui/BaseViewLogic.h"
#include "ui/ViewData.h"

class UISwitchMapSliderData : public Orv::ViewData {
 public:
  std::function<void()> finish;
};

class UISwitchMapSliderLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Town/UISwitchMapSlider")

 public:
  void OnEnter() override;
  void Init();
  void SwitchMapLoadingValue(int tag, const engine::EventData& data);

  engine::Handle<engine::Slider> ProgressBarNode;
  std::vector<engine::Handle<engine::Image>> persList;
  engine::Handle<engine::GameObject> sp_plane;
  engine::Handle<engine::GameObject> sp_ship;
  engine::Sprite sp_point2;

  std::shared_ptr<UISwitchMapSliderData> Data;
  float baiceNum = 0;
  float curProgress = 0;
  int curIndex = 0;
  static SwitchMapSource switchMapSource;
  bool isAddPerComplete = false;
  bool isLoaidngComplete = false;
  std::vector<float> progressList;

  YELVO_FIELDS(UISwitchMapSliderLogic, Orv::BaseViewLogic, ProgressBarNode, persList, sp_plane, sp_ship, sp_point2)

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::chrono::steady_clock::time_point started_;
};
