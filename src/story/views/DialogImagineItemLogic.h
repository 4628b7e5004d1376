#pragma once
// A portrait's thought bubble: three clouds (small, middle, main; the main one holds the imagine picture
// from the atlas "ui_imagine_iconatlas") that puff in one after another, pulse while the thought lasts and
// fade out one after another. Each cloud runs its own sequence; all motion is tweens on the main thread.
#include <vector>

#include "engine/ui/Image.h"
#include "ui/BaseViewLogic.h"

enum class DialogImagineState : int { PLAY_IN = 0, PLAY_OUT = 1, WAIT = 2, HIDE = 3 };

class DialogImagineItemLogic : public Orv::BaseViewLogic {
 public:
  YELVO_PREFAB_PATH("Prefab/Story/DialogImagineItem")

  static constexpr const char* kAtlas = "ui_imagine_iconatlas";

  std::vector<engine::Handle<engine::Image>> CloundList;
  engine::Handle<engine::Image> ImagineSprite;
  std::string imagineName;  // the picture shown, "" for none

  void OnEnter() override;
  void SetImagine(const std::string& image);
  void PlayIn();
  void PLayWait();
  void PlayOut();
  void PlayHide();
  void StopAllAction();
  DialogImagineState State() const { return _state; }

  YELVO_FIELDS(DialogImagineItemLogic, Orv::BaseViewLogic, CloundList, ImagineSprite)

 private:
  DialogImagineState _state = DialogImagineState::HIDE;
};
