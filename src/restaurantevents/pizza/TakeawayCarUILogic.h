#pragma once
// A delivery car on the pizza screen's map. It drives a fixed path from the shop to its customer's spot
// in exactly the order's delivery time, also when the screen reopens part-way through a trip (it then
// catches up at once), stands at the spot on arrival and leaves with its "over" animation when the
// order is finished (TAKEAWAY_ORDER_REMOVE for its spot). A clone of the screen's template set up by
// InitBoxData; its timers and listener go with it.
#include <cstdint>
#include <vector>

#include "engine/anim/skeletal/SkeletonGraphic.h"
#include "ui/BaseViewLogic.h"

// One path point: local position on the map and, from this point on, whether the car faces left.
struct TekeawayCarPostionData {
  engine::Vector3 pos = engine::Vector3::zero();
  int32_t toLeft = 0;
};

struct TakeawayCarUIData {
  int32_t posIdx = -1;
  engine::Handle<engine::Transform> bigMap;  // the map whose local frame the path uses
  std::vector<TekeawayCarPostionData> posList;  // a path given by the caller
  float duration = 0;  // seconds of the whole trip
  float fast = 0;      // seconds already driven
};

class TakeawayCarUILogic : public Orv::BaseViewLogic {
 public:
  static constexpr const char* kShow = "show";
  static constexpr const char* kDrive = "xingzou";
  static constexpr const char* kOver = "over";

  engine::Handle<engine::skeletal::SkeletonGraphic> CarAnimation;
  bool m_IsGetPath = false;

  TakeawayCarUIData Data;
  std::vector<TekeawayCarPostionData> positionList;
  std::vector<float> subDistanceList;
  std::vector<float> subTimeList;
  int32_t m_status = 0;  // 0 not started, 1 driving, 2 arrived or leaving
  float m_duration = 10;
  float m_speed = 0;
  float m_totalDistance = 0;
  float m_fast = 0;
  int64_t m_PlayTime = 0;
  int32_t mPositionIdx = -1;
  engine::Handle<engine::Transform> MapImage;

  // The fixed path of a spot (none for a spot outside 0 to 7) and the path used when there is none.
  static std::vector<TekeawayCarPostionData> _GetPathPositionList(int32_t spot);
  static std::vector<TekeawayCarPostionData> InitPosList();

  void OnEnter() override;
  void OnExit() override {}
  void SetLocalization(int, const engine::EventData&) override {}
  void InitBoxData(const TakeawayCarUIData& data);
  void Delivery();
  void Fast(float fastTime);
  void InitSpeed();
  void AlterSpeed();
  int GetBebginIndex(float costTime) const;
  void moving(float dt);
  void _SetCarUIPosition(int idx);
  void _PlayCarAnim(int animIdx);
  void SetBeginPos(int) {}
  void Update() override;

  YELVO_FIELDS(TakeawayCarUILogic, Orv::BaseViewLogic, CarAnimation, m_IsGetPath)

 private:
  void _EventOrderRemove(int tag, const engine::EventData& data);
  void StandAt(const TekeawayCarPostionData& point);
  // The pointer through the camera of "UICamera" onto the plane z = 0, in the map's local frame.
  void FollowPointer();
  void OnAnimComplete(engine::skeletal::TrackEntry& entry);
  bool listening_ = false;
};
