#pragma once
// The decorative scene slots: the exchange skin preview (the skins shown on their slots while the camera
// looks at them, the saved looks back on the back button) and the skin chooser's questions; the
// season-pass slots add a replay of their slots once new assets are in place.
#include <memory>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "town/handles/SlotHandleBase.h"

class SpecialHandleSculpture : public SpecialHandleBase {
 public:
  static constexpr int sculptureSlotId = 1131;
  static std::unique_ptr<SpecialHandleBase> Make(int slotId);
  explicit SpecialHandleSculpture(int slotId);

  void ExecuteCreate(const HandleArgs&) override {}
  // (slot -> skin map, chooser type): starts the exchange preview.
  void ExecuteUpdate(const HandleArgs& args) override;
  // A boolean: the long-press gate (true). (skin rows, preview skin id): the rows that may be listed,
  // filtered in place, or none. Three integers: the skin the chooser previews (10000; 1167 for that slot).
  HandleArg GetTValue(HandleKind wanted, const HandleArgs& args) override;
  // The back button: the saved looks show again (on screen only; nothing is saved or owned).
  void ChangeCosplayToLast(const SlotSkinMap& skins);

 protected:
  engine::Vector3 cameraPos;
  int qiuchangStool = 1167;
};

class SpeciaHandle_PuzzlePass : public SpecialHandleSculpture {
 public:
  static std::unique_ptr<SpecialHandleBase> Make(int slotId);
  using SpecialHandleSculpture::SpecialHandleSculpture;
  void AddSlotId(int id) override;
  // No argument: replays the last stored pair of every recorded slot.
  void ExecuteUpdate(const HandleArgs& args) override;
  const std::vector<int>& SlotIds() const { return slotIds; }

 private:
  std::vector<int> slotIds;
};
