#pragma once
// The tutorial's overlay commands: fingers, spotlights, highlights, the touch mask, the ban on drawing
// words, the character's speech box and the slot focus. They register no listeners. Ended early, the
// five Close commands also put their overlay down; the others are only marked finished.
#include <string>
#include <vector>

#include "story/commands/GuideCmd.h"
#include "story/tutorial/GuideObjectData.h"
#include "story/tutorial/GuideOverlays.h"

namespace Orv {

struct SetFingerData {
  std::vector<GuideObjectData> ObjectDatas;
  std::vector<FingerData> FingerDatas;
  YELVO_RECORD(SetFingerData, ObjectDatas, FingerDatas)
};
struct OpenSpotlightData {
  std::vector<SpotlightData> ObjectDatas;
  YELVO_RECORD(OpenSpotlightData, ObjectDatas)
};
struct GuideTargetsData {
  std::vector<GuideObjectData> ObjectDatas;
  YELVO_RECORD(GuideTargetsData, ObjectDatas)
};
using SetHighlightData = GuideTargetsData;
using SetTouchObjectData = GuideTargetsData;
enum class ChaSpeaType : int { TEXT = 0, TEXTANDBTN = 1, TEXTANDTOPBTN = 2 };
struct ChaSpeakData {
  std::string TextKey;
  ChaSpeaType ChaType = ChaSpeaType::TEXT;
  engine::Vector3 vex{};
  bool IsChangeLayer = false;
  bool IsShowArrow = false;
  static const std::vector<CmdEnumField>& EnumFields();
  YELVO_RECORD(ChaSpeakData, TextKey, ChaType, vex, IsChangeLayer, IsShowArrow)
};
struct SlotIdData {
  int slotId = 0;
  YELVO_RECORD(SlotIdData, slotId)
};

// Shows one finger per target. Finishes when the first finger has appeared, or at once when its target is
// not found (or the script gives no target); a target without a finger record is left out with a warning.
class SetFingerCmd : public GuideCmd<SetFingerData> {
 public:
  void Execute() override;
};
class CloseFingerCmd : public GuideCmdBase {
 public:
  void Execute() override;
  void Finish() override;
};
class OpenSpotlightCmd : public GuideCmd<OpenSpotlightData> {
 public:
  void Execute() override;
};
class CloseSpotlightCmd : public GuideCmdBase {
 public:
  void Execute() override;
  void Finish() override;
};
class SetHighlightCmd : public GuideCmd<SetHighlightData> {
 public:
  void Execute() override;
};
class CloseHighlightCmd : public GuideCmdBase {
 public:
  void Execute() override;
  void Finish() override;
};
class OpenTouchMaskCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class CloseTouchMaskCmd : public GuideCmdBase {
 public:
  void Execute() override;
  void Finish() override;
};
// Allowed targets for the touch mask: type 1 a slot id (a name that is not a number is logged and
// ignored), type 4 the guide's current slot, any other type the first object found. A target that is
// not there ends the guide: nothing could get through the mask to go on.
class SetTouchObjectCmd : public GuideCmd<SetTouchObjectData> {
 public:
  void Execute() override;
};
class OpenCrossMaskCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class CloseCrossMaskCmd : public GuideCmdBase {
 public:
  void Execute() override;
};
class ChaSpeakCmd : public GuideCmd<ChaSpeakData> {
 public:
  void Execute() override;
};
class CloseChaSpeakCmd : public GuideCmdBase {
 public:
  void Execute() override;
  void Finish() override;
};
class SetFocusSlotCmd : public GuideCmd<SlotIdData> {
 public:
  void Execute() override;
};
class SetGlintingSlotCmd : public GuideCmd<SlotIdData> {
 public:
  void Execute() override;
};

void RegisterGuideOverlayCmds();

}  // namespace Orv
