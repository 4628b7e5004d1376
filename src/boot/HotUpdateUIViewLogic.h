#pragma once
// The home screen's update button while a manual asset update runs: it shows the download percentage,
// then "Ready" with the icon's animation once the update has finished, and opens the update pop-up.
// Listeners of the percentage (the open pop-up) register in loadDoneAction; they get the label text
// and the whole percentage.
//
// A component on the home screen's button (its layout is "HotUpdateUIView"); the shared values live
// for the run and go with the engine reset.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class HotUpdateUIViewLogic : public MainUIButtonLogic {
  YELVO_PREFAB_PATH("Prefab/HotUpdate/HotUpdateUIView")

 public:
  using LoadDoneAction = engine::Callback<void(const std::string&, float)>;
  static constexpr int kUpdateSlotId = 2286;
  static constexpr const char* kReceiveAnimation = "ui_HotUpdate_Receive_ani";

  engine::Handle<engine::Animation> HotUpdateAnim;
  engine::Handle<engine::Animation> HotUpdateIconAni;
  engine::Handle<engine::Text> HotUpdateText;
  bool hotUpdateDone = false;

  static std::vector<LoadDoneAction> loadDoneAction;
  static std::string percent;
  static bool isLoadSuccess;
  static void AddLoadDoneAction(const LoadDoneAction& action);
  static void RemoveLoadDoneAction(const LoadDoneAction& action);
  static void InvokeLoadDone(const std::string& text, float progress);
  static void ResetShared();

  // The per-frame step (also run by the open pop-up while the home screen is hidden).
  void UpdateProgress();
  void HotSuccess();
  void OnHotSuccess(int tag, const engine::EventData& data);
  // Opens the update pop-up.
  void OnClick();

  YELVO_FIELDS(HotUpdateUIViewLogic, MainUIButtonLogic, HotUpdateAnim, HotUpdateIconAni, HotUpdateText, hotUpdateDone)

 protected:
  void Start() override;
  void Update() override;
};
