#pragma once
// One symbol cell of a slot machine reel: the reward's picture, its amount (items only) and a glow that
// marks a winning symbol. The amount's layout position and the symbol names are shared by every cell.
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/MathTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseViewLogic.h"

class SlotMachineRewardVO;
class SlotMachineViewLogic;

class SlotMachineTurnItemEntity : public Orv::BaseViewLogic {
 public:
  engine::Handle<engine::Image> main;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::GameObject> glow;
  int32_t curId = 0;
  engine::Handle<SlotMachineViewLogic> logic;  // the screen, whose loader brings the symbols

  static inline engine::Vector3 originalPos{-1, -1, -1};  // the amount's position, from the first cell shown
  static inline const engine::Vector3 glowShow{4, 5, 0};
  static inline std::map<int32_t, std::string> spsDic;  // reward id → symbol sprite

  void Init(SlotMachineViewLogic* screen, engine::Transform* parent, engine::Vector3 position);
  void SetItemData(const SlotMachineRewardVO& reward);
  // Moves the cell and shows a reward drawn uniformly from all of them.
  void ResetItemData(engine::Vector3 position);
  engine::Vector3 GetLocalPostion() const { return transform().localPosition(); }
  void ShowGlow(bool show);
  // The picture's scale: coins 1.4, other items 1, skins and clothes 0.9.
  static float SymbolScale(const SlotMachineRewardVO& reward);
  // The sprite of a reward's symbol; "" when its row is missing.
  static std::string SymbolSprite(const SlotMachineRewardVO& reward);

  void OnDestroy() override;

  YELVO_FIELDS(SlotMachineTurnItemEntity, Orv::BaseViewLogic, main, text, glow, curId)
};
