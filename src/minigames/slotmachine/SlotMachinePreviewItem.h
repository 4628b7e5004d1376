#pragma once
// One cell of the slot machine's preview row: a skin or piece of clothing still to be won, with its chip
// count ("3/10") or, once owned, a tick; a tap previews it (the skin chooser on its slot, or the dress-up
// screen on the character with all of that character's clothes of the machine).
//
// The screen makes the cells as copies of its template and calls Init with three things:
//   logic    the screen itself: its loader serves the pictures (BaseViewLogic::Load) and the skin
//            preview hides it while the chooser is up (SetViewVisible false, true again on close);
//   content  the preview row the cell goes under (the layout's `content`);
//   vo       the reward (a table row, outliving the screen); null or a coin reward leaves an empty cell.
// After a payout the screen calls UpdateNum on every cell; its analytics read nowNum.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class SlotMachineRewardVO;

class SlotMachinePreviewItem : public Orv::BaseViewLogic {
 public:
  static inline const engine::Vector3 kSelectPos{35, -50, 0};    // the owned mark
  static inline const engine::Vector3 kChipPos{-21.8f, -47.1f, 0};  // the chip counter group
  static constexpr float kPictureScale = 0.8f;
  static constexpr int32_t kClothEntry = 4;  // the dress-up screen's entry of a preview from the machine

  engine::Handle<engine::Image> main;
  engine::Handle<engine::GameObject> chip, select;
  engine::Handle<engine::Text> num;
  const SlotMachineRewardVO* vo = nullptr;
  engine::Handle<Orv::BaseViewLogic> logic;
  std::string normalNum;  // the threshold text: cosplayCoinKey for a skin, characterCoinKey for clothing
  int32_t nowNum = -1;    // the chips shown; -1 for an owned reward or an empty cell

  // Shared by the cells while a clothing preview is open: that character's clothing rewards, their
  // [character, cloth] pairs and the pair of the tapped one. Dropped when a cell goes.
  static inline std::unique_ptr<std::vector<SlotMachineRewardVO*>> previewLsit;
  static inline std::unique_ptr<std::vector<std::vector<int32_t>>> previewClothList;
  static inline std::unique_ptr<std::vector<std::vector<int32_t>>> GetClothList;

  void Init(Orv::BaseViewLogic* screen, engine::Transform* content, const SlotMachineRewardVO* reward);
  // Refreshes the chip count after a payout (nothing for a reward out of play) and saves the model.
  void UpdateNum();
  void OnClickPreivew();
  void OnDestroy() override;

  YELVO_FIELDS(SlotMachinePreviewItem, Orv::BaseViewLogic, main, chip, select, num)

 private:
  void ShowCount();
  bool Owned() const;
};
