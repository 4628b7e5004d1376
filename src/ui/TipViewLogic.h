#pragma once
// The toast: a short text on a small background that floats up by 0.7 world units over `duration`
// while it fades out (gone 0.1 s before the end), then calls its endCallback and closes itself.
// A text wider than the background (less 40) widens the label up to 450, grows it to the wrapped
// height and makes the background the label's size plus 60 by 40 (one asked to narrow to its text,
// TipViewData::narrowsToItsText, also takes that size when its text is narrower). Toasts opened in a row are
// independent and overlap; there is no queue. Opened without animation, mostly in POP. One that holds
// the pop-ups (TipViewData::holdsThePopUps) raises MAIN_POP_CLOSE_SHOW as it closes, so the home's
// queue, which waits while it shows, goes on. One that goes with a window (TipViewData::goesWith)
// closes as soon as that window leaves or is gone.
#include <memory>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"
#include "ui/TipViewData.h"

namespace Orv {

class TipViewLogic : public BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/TipView")
  static constexpr float kMaxLabelWidth = 450;
  static constexpr float kRise = 0.7f;

  engine::Handle<engine::Image> TipBg;  // carries the CanvasGroup that fades
  engine::Handle<engine::Text> TipLb;
  std::shared_ptr<TipViewData> Data;

  void OnEnter() override;
  void OnExit() override;
  void Update() override;

  // Whether a toast that holds the pop-ups shows now.
  static bool OneHoldsThePopUps();

  // The two-second toast "Tip_NoADFill" on POP, shown wherever a rewarded advert is not ready; from
  // `startY` (a world height) when given, else from the layout's place.
  static void ShowNoAdFill(std::optional<float> startY = std::nullopt);

  YELVO_FIELDS(TipViewLogic, BaseViewLogic, TipBg, TipLb)

 private:
  void FitSize();
  void StartFlight();
  bool withAWindow_ = false;
};

}  // namespace Orv
