#pragma once
// The weekend event's home icon (layout "WeekendGoLevelIcon"): one picture per section and the count-down
// to the section's end, kept while the home scene is up (and brought up to date in the first frame the
// scene is the home's again). At a section change it switches picture and target and, when no counted
// view is open, opens the screen of the new section; after the last section it hides itself. A tap opens
// the warm-up view in section 1 and the main view in sections 2 and 3.
#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/MainUIButtonLogic.h"

class WeekendGoLevelIconLogic : public MainUIButtonLogic {
 public:
  engine::Handle<engine::Text> lbTime;
  engine::Handle<engine::Image> iconSection_1, iconSection_2, iconSection_3;
  int32_t CurSection = 0;
  int64_t EndTime = 0;
  bool isInit = false;

  void init() override;
  void OnClickWeekendGoLevelIcon();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void UpdateTime(int tag, const engine::EventData& data);

  YELVO_FIELDS(WeekendGoLevelIconLogic, MainUIButtonLogic, lbTime, iconSection_1, iconSection_2, iconSection_3)

 private:
  void SetSection(int32_t section);
  void Hide();
  void Listen(bool on);
  bool listening_ = false;
  bool heldOutsideHome_ = false;  // a count-down came while the scene was not the home's: the text lags
};
