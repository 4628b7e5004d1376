/*
 * Moves a delivery car along a list of map points at a speed chosen so that the path fits the
 * trip's duration. InitBoxData picks and measures the path, then either catches up on a trip
 * already under way, stands the car at the end, or plays the show animation and drives off when
 * that completes. Once Delivery has run, positionList holds the points still ahead, while the
 * distance and time lists keep an entry for each point of the path. Update then advances the car
 * frame by frame until m_status is 2.
 */
#include "restaurantevents/pizza/TakeawayCarUILogic.h"

#include <algorithm>
#include <cmath>

#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/skeletal/AnimationState.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

std::vector<TekeawayCarPostionData> TakeawayCarPath(std::initializer_list<std::pair<engine::Vector3, int>> points) {
  std::vector<TekeawayCarPostionData> path;
  for (const auto& [pos, left] : points) path.push_back({pos, left});
  return path;
}

}  // namespace

std::vector<TekeawayCarPostionData> TakeawayCarUILogic::_GetPathPositionList(int32_t spot) {
  // L marks a point from which the car faces left. Spots 0 to 3 list the first point twice, which
  // adds no distance and turns the car on the spot as it sets off.
  constexpr int L = 1;
  switch (spot) {
    case 0: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-130, -88, 0}, L}, {{-205, -30, 0}, 0}, {{-25, 98, 0}, 0}, {{74, 96, 0}, 0}});
    case 1: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-130, -88, 0}, L}, {{-205, -30, 0}, 0}, {{-146, 28, 0}, 0}, {{-126, 74, 0}, 0}});
    case 2: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-130, -88, 0}, L}, {{-197, -13, 0}, L}, {{-190, -8, 0}, L}});
    case 3: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-130, -88, 0}, L}, {{-197, -13, 0}, 0}, {{-49, 79, 0}, 0}});
    case 4: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-18, -142, 0}, L}, {{-115, -227, 0}, L}, {{-196, -206, 0}, L}});
    case 5: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-18, -142, 0}, 0}, {{92, -65, 0}, 0}});
    case 6: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-18, -142, 0}, 0}, {{53, -180, 0}, 0}});
    case 7: return TakeawayCarPath({{{-130, -88, 0}, 0}, {{-18, -142, 0}, L}, {{-115, -227, 0}, 0}, {{-92, -301, 0}, 0}});
    default: return {};
  }
}

std::vector<TekeawayCarPostionData> TakeawayCarUILogic::InitPosList() {
  return TakeawayCarPath({{{-112, -62, 0}, 0}, {{-152, -93, 0}, 0}, {{-203, -59, 0}, 0}, {{-191, -14, 0}, 0},
                          {{-21, 71, 0}, 0}, {{70, 77, 0}, 0}, {{80, 101, 0}, 0}});
}

void TakeawayCarUILogic::OnEnter() {
  // Opened on its own (never by the screen): the default path over its default ten seconds.
  positionList = InitPosList();
  InitSpeed();
  Delivery();
}

void TakeawayCarUILogic::InitBoxData(const TakeawayCarUIData& data) {
  Data = data;
  if (!listening_) {
    AddEventListener(UserEventType::TAKEAWAY_ORDER_REMOVE, engine::Bind(this, &TakeawayCarUILogic::_EventOrderRemove));
    listening_ = true;
  }
  mPositionIdx = Data.posIdx;
  MapImage = Data.bigMap;
  m_duration = Data.duration;
  m_fast = Data.fast;
  // A path from the caller wins over the spot's fixed one, and the default path covers an unknown
  // spot, so positionList.back() below has a point to return.
  positionList = !Data.posList.empty() ? Data.posList : _GetPathPositionList(mPositionIdx);
  if (positionList.empty()) positionList = InitPosList();
  InitSpeed();
  if (m_fast > 0) {
    Delivery();
    Fast(m_fast);
    _PlayCarAnim(0);
  } else if (m_duration == 0) {
    m_status = 2;
    StandAt(positionList.back());
  } else {
    m_PlayTime = Orv::TimeManager::GetTimeStamp(true);
    _SetCarUIPosition(0);
    _PlayCarAnim(1);
    if (auto* car = CarAnimation.Get()) car->UpdateSkeleton(0);
  }
}

void TakeawayCarUILogic::InitSpeed() {
  // Entry i is the distance driven from the start to point i. For spot 5 that is 0, about 124.3
  // and about 258.6, and the last entry is the total length.
  subDistanceList.assign(1, 0.0f);
  for (size_t i = 1; i < positionList.size(); ++i)
    subDistanceList.push_back(subDistanceList.back() +
                              engine::Vector3::Distance(positionList[i - 1].pos, positionList[i].pos));
  m_totalDistance = subDistanceList.back();
  AlterSpeed();
}

void TakeawayCarUILogic::AlterSpeed() {
  // A trip of no time (or less) moves at once: a speed of its whole length per frame keeps it finite.
  m_speed = m_duration > 0 ? m_totalDistance / m_duration : m_totalDistance * 60.0f;
  subTimeList.clear();
  // Seconds from the start to each point. Spot 5 over 20 seconds gives a speed of about 12.9 and
  // times of 0, about 9.6 and 20.
  for (float d : subDistanceList) subTimeList.push_back(m_speed > 0 ? d / m_speed : 0.0f);
}

void TakeawayCarUILogic::Delivery() {
  m_status = 1;
  if (positionList.empty()) return;
  StandAt(positionList.front());
  // The car already stands on the first point, so it is dropped and the front becomes the next
  // target.
  positionList.erase(positionList.begin());
}

// Index of the last path point reached after costTime seconds. On spot 5 over 20 seconds, 12
// seconds is about 155 units, past 124.3 but short of 258.6, so the result is 1. Where points
// coincide, the later one is returned.
int TakeawayCarUILogic::GetBebginIndex(float costTime) const {
  const float s = std::max(costTime, 0.0f) * m_speed;
  for (size_t i = 0; i < subDistanceList.size(); ++i)
    if (s < subDistanceList[i]) return static_cast<int>(i) - 1;
  return static_cast<int>(subDistanceList.size()) - 1;
}

// Needs the speed from AlterSpeed and must follow Delivery, because it counts on the first point
// being gone from positionList.
void TakeawayCarUILogic::Fast(float t) {
  if (t <= 0) return;
  if (t >= m_duration) {
    if (!positionList.empty()) StandAt(positionList.back());
    positionList.clear();
    m_status = 2;
    return;
  }
  const int k = GetBebginIndex(t);
  if (k >= 1 && static_cast<size_t>(k) <= positionList.size()) {
    // With the first point removed, path point k sits at k - 1; erasing k entries then leaves
    // point k + 1 as the next target.
    StandAt(positionList[k - 1]);
    positionList.erase(positionList.begin(), positionList.begin() + k);
  }
  // The seconds left after point k are driven in small steps. In the 12-second example about 2.4
  // remain, which at 60 frames per second makes 143 steps; a shorter rest still gets one second's
  // worth of steps.
  const float r = std::max(t - (k >= 0 && static_cast<size_t>(k) < subTimeList.size() ? subTimeList[k] : 0.0f), 0.0f);
  const int rate = std::max(1, engine::Device::targetFrameRate());
  const int steps = std::max(static_cast<int>(r * rate), rate);
  for (int n = 1; n <= steps; ++n) moving(r / static_cast<float>(steps));
}

void TakeawayCarUILogic::moving(float dt) {
  if (m_status == 2) return;
  if (positionList.empty()) {
    m_status = 2;
    return;
  }
  engine::Transform& t = transform();
  const engine::Vector3 target = positionList.front().pos;
  const engine::Vector3 at = t.localPosition();
  const float d = engine::Vector3::Distance(at, target);
  const float step = m_speed * dt;
  // Stops on the target instead of overshooting it. The d <= 0 test also keeps step / d from
  // dividing by zero.
  t.set_localPosition(d <= step || d <= 0 ? target : at + (target - at) * (step / d));
  // d was measured before the move, so the point is dropped, and its facing applied, on the step
  // after the car lands on it.
  if (d < 0.1f) {
    StandAt(positionList.front());
    positionList.erase(positionList.begin());
  }
}

void TakeawayCarUILogic::Update() {
  if (m_IsGetPath) {
    // The developer switch: the car follows the pointer while the button is held and where it is let go.
    if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) FollowPointer();
    return;
  }
  // Status 0 keeps the car parked while its show animation plays.
  if (m_status > 0) moving(engine::Time::deltaTime());
}

void TakeawayCarUILogic::FollowPointer() {
  engine::GameObject* ui = engine::GameObject::FindGlobal("UICamera");
  engine::Camera* camera = ui ? ui->GetComponent<engine::Camera>() : nullptr;
  engine::Transform* map = MapImage.Get();
  if (!camera || !map) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  world.z = 0;
  engine::Vector3 local = map->InverseTransformPoint(world);
  local.z = 0;
  transform().set_localPosition(local);
}

void TakeawayCarUILogic::StandAt(const TekeawayCarPostionData& point) {
  engine::Transform& t = transform();
  t.set_localPosition(point.pos);
  engine::Vector3 scale = t.localScale();
  // Taking the absolute value first makes repeated calls harmless and keeps the size: a scale of
  // -0.8 becomes 0.8 facing right and stays -0.8 facing left.
  scale.x = point.toLeft == 1 ? -std::abs(scale.x) : std::abs(scale.x);
  t.set_localScale(scale);
}

void TakeawayCarUILogic::_SetCarUIPosition(int idx) {
  if (idx >= 0 && static_cast<size_t>(idx) < positionList.size()) StandAt(positionList[idx]);
}

void TakeawayCarUILogic::_PlayCarAnim(int animIdx) {
  engine::skeletal::SkeletonGraphic* car = CarAnimation.Get();
  const char* name = animIdx == 1 ? kShow : animIdx == 2 ? kOver : kDrive;
  if (!car) {
    // Without its skeleton the car still keeps its timing: the start and the leave end at once.
    if (animIdx == 2) engine::Destroy(&gameObject());
    return;
  }
  auto entry = car->state().SetAnimation(0, name, animIdx == 0);
  // The looping drive animation needs no listener; show and over play once and report to
  // OnAnimComplete.
  if (animIdx == 0 || !entry) return;
  entry->Complete += engine::skeletal::Listeners<engine::skeletal::TrackEntry&>::Fn::Owned(
      this, name, [this](engine::skeletal::TrackEntry& e) { OnAnimComplete(e); });
}

void TakeawayCarUILogic::OnAnimComplete(engine::skeletal::TrackEntry& entry) {
  if (entry.AnimationName() == kShow) {
    // If the order was removed during the show animation, the status is already 2 and the car must
    // not set off.
    if (m_status != 0) return;
    // The time spent on the show animation comes out of the trip: 30 seconds less 1 leaves 29, and
    // AlterSpeed raises the speed to match.
    m_duration -= static_cast<float>(Orv::TimeManager::GetTimeStamp(true) - m_PlayTime);
    AlterSpeed();
    Delivery();
    Fast(m_fast);
    _PlayCarAnim(0);
  } else if (entry.AnimationName() == kOver) {
    engine::Destroy(&gameObject());
  }
}

void TakeawayCarUILogic::_EventOrderRemove(int, const engine::EventData& data) {
  // The event carries a spot number, so cars bound for other spots ignore it.
  if (m_IsGetPath || data.AsInt() != mPositionIdx) return;
  m_status = 2;
  // A car still on its way jumps to its last point before the over animation; one that has arrived
  // has an empty list and stays put.
  if (!positionList.empty()) StandAt(positionList.back());
  positionList.clear();
  _PlayCarAnim(2);
}
