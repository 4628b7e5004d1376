#pragma once
// The floating "+N": PlayTextAnim writes the number and plays the clip "Ani_UIpiaozi_ani" of the
// view's legacy animation; after the clip's length in real time (the game's time scale does not
// stretch it) it calls the completion and closes. Without the clip only the text changes and the view
// stays. Counted while open; closing raises MAIN_POP_CLOSE_SHOW so the home pop-up queue goes on.
#include <memory>

#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "ui/Ani_UIpiaoziData.h"
#include "ui/BaseViewLogic.h"
#include "ui/IBaseViewCounter.h"

namespace Orv {

class Ani_UIpiaoziLogic : public BaseViewLogic, public IBaseViewCounter {
 public:
  YELVO_PREFAB_PATH("Prefab/Common/Ani_UIpiaozi")
  static constexpr const char* kClip = "Ani_UIpiaozi_ani";

  std::shared_ptr<Ani_UIpiaoziData> Data;
  engine::Handle<engine::Text> numLab;

  void OnEnter() override;
  void PlayTextAnim(int number, engine::Action onComplete = {});
  void CloseCountCallBack() override;

  YELVO_FIELDS(Ani_UIpiaoziLogic, BaseViewLogic, numLab)

 private:
  engine::Routine FinishAfter(float seconds, engine::Action onComplete);
};

}  // namespace Orv
