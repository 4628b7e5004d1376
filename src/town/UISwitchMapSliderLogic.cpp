/*
 * Turns the loading values of a map switch into points lit one by one along a bar. The event
 * listener only queues values, and Update spends them frame by frame, so the bar moves at its own
 * pace however fast the events come. switchMapSource is static and is reported in Init, so it has
 * to be set before the view enters.
 */
#include "town/UISwitchMapSliderLogic.h"

#include <algorithm>

#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "platform/InfoReport.h"
#include "town/TownMapCtrl.h"

SwitchMapSource UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::None;

void UISwitchMapSliderLogic::OnEnter() {
  Data = std::dynamic_pointer_cast<UISwitchMapSliderData>(viewData);
  if (!Data) Data = std::make_shared<UISwitchMapSliderData>();
  AddEventListener(UserEventType::SWITCH_MAP_LOADING_EVENT, engine::Bind(this, &UISwitchMapSliderLogic::SwitchMapLoadingValue));
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->sortingLayerName = "UI";
  Init();
}

void UISwitchMapSliderLogic::Init() {
  baiceNum = persList.empty() ? 1.0f : 1.0f / static_cast<float>(persList.size());
  const int map = TownMapCtrl::GetCurTownMapID();
  if (engine::GameObject* ship = sp_ship.Get()) ship->SetActive(map == 2);
  if (engine::GameObject* plane = sp_plane.Get()) plane->SetActive(map == 1);
  started_ = std::chrono::steady_clock::now();
  InfoReport::ReportSwitchMapAccept(static_cast<int>(switchMapSource), TownMapCtrl::GetOpenActivity().value_or(""));
}

void UISwitchMapSliderLogic::SwitchMapLoadingValue(int, const engine::EventData& data) {
  if (isAddPerComplete || data.IsNone()) return;
  const float v = std::clamp(static_cast<float>(data.AsDouble()), 0.0f, 1.0f);
  if (std::find(progressList.begin(), progressList.end(), v) == progressList.end()) progressList.push_back(v);
  // A value of 1 ends the intake: it is already queued for the bar, later events are ignored, and
  // the elapsed time is reported in seconds (2500 ms gives 2.5).
  if (v < 1) return;
  isAddPerComplete = true;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
  InfoReport::ReportSwitchMapComplete(static_cast<float>(ms.count()) / 1000.0f);
}

void UISwitchMapSliderLogic::Update() {
  if (isLoaidngComplete) return;
  // With no points this holds on the first update, so the finish action runs without waiting for
  // progress.
  if (curIndex >= static_cast<int>(persList.size())) {
    isLoaidngComplete = true;
    if (Data && Data->finish) Data->finish();
    Schedule(Orv::ScheduleAction::Owned(this, "UISwitchMapSliderLogic.Close", [this](float) { CloseView(); }), 0.3f, 0, 0);
    return;
  }
  engine::Slider* bar = ProgressBarNode.Get();
  // Queued values are totals, so what the bar already shows is taken off. With 4 points (step
  // 0.25), 0.5 lights two; a following 1.0 leaves 0.5 and lights the other two.
  if (curProgress <= 0 && !progressList.empty()) {
    curProgress = progressList.front();
    progressList.erase(progressList.begin());
    if (bar && bar->value() > 0) curProgress -= bar->value();
  }
  curProgress -= baiceNum;
  // The small tolerance keeps float rounding from holding back the last point.
  if (curProgress >= -0.001f) {
    if (bar) bar->set_value(bar->value() + baiceNum);
    if (engine::Image* point = persList[static_cast<size_t>(curIndex)].Get()) {
      point->sprite = sp_point2;
      if (auto* anim = point->gameObject().GetComponent<engine::Animation>()) anim->Play();
    }
    ++curIndex;
  }
}

void UISwitchMapSliderLogic::OnDestroy() {
  RemoveEventListener(UserEventType::SWITCH_MAP_LOADING_EVENT);
  Orv::BaseViewLogic::OnDestroy();
}
