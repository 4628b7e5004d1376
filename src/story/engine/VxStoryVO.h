#pragma once
// The records of the story model: one interrupted story with its task (saved), and the plain records of
// the story system that no operation reads yet (story data, timeline item data, skip data and the skip
// commands' class names), kept because they belong to the model's interface.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseVO.h"
#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

class VxStoryVO : public Orv::BaseVO {
 public:
  int32_t InterruptStoryID = -1;
  int32_t InterruptTaskID = -1;

  YELVO_FIELDS(VxStoryVO, Orv::BaseVO, InterruptStoryID, InterruptTaskID)
};

class StoryDataBase {
 public:
  std::string Type;
  YELVO_RECORD(StoryDataBase, Type)
};

class StoryTimelineItemData {
 public:
  int32_t ChaId = 0;
  std::string ChaName;
  float fireTime = 0;
  YELVO_RECORD(StoryTimelineItemData, ChaId, ChaName, fireTime)
};

class StorySkipData {
 public:
  float FireTime = 0;
  float EndTime = 0;
  float Angle = 0;
  engine::Vector3 Position{0, 0, 0};
  std::string Type;
  int32_t ChaId = 0;
  std::string ChaName;
  std::vector<engine::Vector3> Path;
  YELVO_RECORD(StorySkipData, FireTime, EndTime, Angle, Position, Type, ChaId, ChaName, Path)
};

class StorySkipCmd {
 public:
  std::string VxRotateAction;
  std::string VxSetTransformEvent;
  std::string VxLegecyMoveAction;
  YELVO_RECORD(StorySkipCmd, VxRotateAction, VxSetTransformEvent, VxLegecyMoveAction)
};

// The event classes whose fire times are a story's skip points, in the order the skip list reads them.
enum class VxStoryCmdEnum : int {
  VxBuildActionEvent = 0,
  VxEndStoryEvent = 1,
  VxSetCharacterNameEvent = 2,
  VxStoryCurtainEvent = 3,
  VxPlayBuildActionEvent = 4,
};
