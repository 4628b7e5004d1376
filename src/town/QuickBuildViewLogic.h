#pragma once
// The quick-build pop-up of a slot under construction (or of a timed task): the remaining time, an
// engineer picture, a coin price per started price period to finish at once, and a rewarded video that
// cuts a fixed time. Prices and periods come from "QuickBuildPrice" ("per;period;video", three parts);
// a tutorial can make the build free. It closes by itself once nothing remains.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewAnimation.h"
#include "ui/ViewData.h"

class TownTaskVO;

class QuickBuildViewData : public Orv::ViewData {
 public:
  int32_t slotID = -1;
  TownTaskVO* taskVo = nullptr;
  std::string title = "Building";
  std::string describe = "A few coins will complete this task instantly!";
  std::function<void()> callback;  // the build was hurried to its end
  std::function<void()> action;    // the close button closed the pop-up
};

class QuickBuildViewLogic : public Orv::BaseViewLogic, public Orv::IBaseViewAnimation {
  YELVO_PREFAB_PATH("Prefab/Town/QuickBuildView")

 public:
  static constexpr const char* kEngineerDefault = "ui_quickBuild_Alice";

  engine::Handle<engine::Image> GrayBg;
  engine::Handle<engine::Image> ContentBg;
  engine::Handle<engine::Text> describeText;
  engine::Handle<engine::Text> timer_text;
  engine::Handle<engine::Button> closeBtn;
  engine::Handle<engine::Text> titleText;
  engine::Handle<engine::Text> reduceTimerText;
  engine::Handle<engine::Button> quickCoinsBtn;
  engine::Handle<engine::Text> quickCoinText;
  engine::Handle<engine::Button> quickAdBtn;
  std::vector<engine::Handle<engine::Text>> QuickText;
  engine::Handle<engine::Image> Engineer;

  std::shared_ptr<QuickBuildViewData> Data;
  int PRICE_PER = 50;
  int PRICE_PER_TIME = 900;
  int ADVIDEO_PER_TIME = 900;
  float m_time_interval = 0;
  int m_price = 50;

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int tag, const engine::EventData& data) override;
  void EnterAnimation(engine::Action onComplete) override;
  void ExitAnimation(engine::Action onComplete) override;

  void InitData();
  void InitView();
  std::string GetEngineerPath();
  int64_t GetCompleteTime();
  void UpdateData();
  void UpdateTimeView();
  void UpdatePriceView();
  void OnClickQuickCoinEvent();
  // Offers the coin button to the automatic play-through driver, which presses it while it runs.
  void RunAutoTask();
  void OnClickQuickAdEvent();
  void ReduceBuildTime();
  void StarQuickBuild();
  void OnCloseEvent();
  // Reads "per;period;video" into the three values; fewer than three parts, or a period of 0 or below
  // (logged), leave them as they are.
  void ReadPriceConstant(const std::string& text);

  YELVO_FIELDS(QuickBuildViewLogic, Orv::BaseViewLogic, GrayBg, ContentBg, describeText, timer_text, closeBtn, titleText,
               reduceTimerText, quickCoinsBtn, quickCoinText, quickAdBtn, QuickText, Engineer)

 protected:
  void Update() override;

 private:
  void CloseOnce();
  bool closed_ = false;
};
