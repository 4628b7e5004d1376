/*
 * Holds the town's way points as a graph and answers where an NPC can go: routes between two
 * points, random or nearest points by area and type, and free seats. Init indexes the points by
 * id, type and area and resets the occupancy tables; the other methods read those indexes, so it
 * runs first and again when the map changes. Guests, staff and seats have separate occupancy
 * tables in which 0 means free. Path ranking and point choice read these claims but do not set
 * them, so the caller claims and releases points. A visit count per NPC steers some choices
 * towards less used points.
 */
#include "restaurant/TownWayPointManager.h"

#include <algorithm>

#include "core/LogHelper.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "restaurant/NpcManager.h"
#include "sceneevents/SceneEventManager.h"
#include "skins/CosplayDataModel.h"
#include "town/ITownMapArea.h"
#include "town/TownModel.h"

namespace {
constexpr int kWayPointSeatType = static_cast<int>(MapPointType::SeatPoint);

// A released point stays in the table with 0 and is not erased, so a missing entry and a 0 both
// mean free.
bool WayPointHeld(const std::map<int, int>& holds, int id) {
  auto it = holds.find(id);
  return it != holds.end() && it->second != 0;
}

// The candidate areas; Init keeps those that belong to the current map.
const std::vector<int> kWayPointAllAreas = {101, 102, 103, 104, 105, 106, 107, 108, 201, 202, 203,
                                            204, 205, 206, 207, 208, 209};
}  // namespace

TownWayPointManager& TownWayPointManager::Instance() { return engine::Singleton<TownWayPointManager>::Instance(); }

// The id and type indexes hold pointers into points_, so that vector must stay unchanged until the
// next Init. A new Init also drops claims, seat states and visit counts.
void TownWayPointManager::Init() {
  points_ = StoryDataManager::Instance().GetTownMapPathPointList();
  m_MapNext.clear();
  m_NodeStates.clear();
  m_MapPointDic.clear();
  m_PointIDIndex.clear();
  m_AllPointStackInfo.clear();
  m_SeatPointState.clear();
  m_CustomerPointState.clear();
  m_ServerPointState.clear();
  m_SpecialPointState.clear();
  m_RestaurantPoint.clear();
  m_PointTypeDic.clear();
  m_NpcPointWeightDic.clear();
  m_AreaIdList.clear();
  m_CurPathStack.clear();
  m_CurNodePointID = -1;
  for (int area : kWayPointAllAreas)
    if (NpcManager::IsCurrentMapArea(area)) m_AreaIdList.push_back(area);
  m_AllPointStackInfo.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) {
    const ITownMapPathPoint& p = points_[i];
    // In m_MapNext -1 means that no neighbour has been tried, and in m_NodeStates 0 means that the
    // point is not on the current path. The search expects these values at its start and restores
    // them before it returns.
    m_MapNext[p.id] = -1;
    m_NodeStates[p.id] = 0;
    m_PointIDIndex[p.id] = static_cast<int>(i);
    m_MapPointDic[p.id] = &p;
    m_AllPointStackInfo[i] = p.ToPoint;
    for (int v : p.ActionType) m_PointTypeDic[v].push_back(&p);
  }
  // A link to a point the table lacks is dropped here, so the search never walks to a missing point.
  for (size_t i = 0; i < points_.size(); ++i) {
    // This needs its own pass, because a link may name a point from a later row that the loop
    // above had not indexed yet. The links are a copy, so the row's own ToPoint still holds the
    // dropped ids.
    auto& links = m_AllPointStackInfo[i];
    for (auto it = links.begin(); it != links.end();) {
      if (m_MapPointDic.count(*it)) { ++it; continue; }
      engine::Debug::LogWarning("TownWayPointManager: way point " + std::to_string(points_[i].id) +
                                " links to point " + std::to_string(*it) + ", which the town's table lacks");
      it = links.erase(it);
    }
  }
  for (const ITownMapPathPoint& p : points_)
    for (int area : m_AreaIdList)
      if (std::find(p.ActionType.begin(), p.ActionType.end(), area) != p.ActionType.end()) SetRestaurantPoint(p, area);
}

// ActionType mixes area ids and type numbers, and each value other than areaId is filed as a type.
// A point with {101, 102, 7} is filed under area 101 as types 102 and 7, and under area 102 as
// types 101 and 7, if both areas are on the map.
void TownWayPointManager::SetRestaurantPoint(const ITownMapPathPoint& point, int areaId) {
  auto& lists = m_RestaurantPoint[areaId];
  for (int v : point.ActionType) {
    if (v == areaId) continue;
    lists[v].push_back(point.id);
    if (v == kWayPointSeatType) m_SeatPointState[point.id] = 0;
  }
}

// Accepts the -1 that the id searches return for "no point" and turns it into null, so their
// results can be passed straight in.
const ITownMapPathPoint* TownWayPointManager::GetTownMapPointById(int id) const {
  if (id < 0) return nullptr;
  auto it = m_MapPointDic.find(id);
  return it == m_MapPointDic.end() ? nullptr : it->second;
}

// The squared distance: (0,0,0) to (3,4,0) gives 25, not 5. That is enough to find the nearest
// point, but a sum of such values is not a length.
float TownWayPointManager::GetDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// Gives the next link to try from a point, walking its links from last to first and resuming after
// the one recorded in m_MapNext. With links 4, 7, 9 and 7 tried last, it skips 9 and 7 and offers
// 4. Points on the current path are passed over, which keeps routes free of loops; -1 means the
// links are used up.
int TownWayPointManager::Neighbour(int pointId) const {
  auto idx = m_PointIDIndex.find(pointId);
  if (idx == m_PointIDIndex.end()) return -1;
  const auto& links = m_AllPointStackInfo[static_cast<size_t>(idx->second)];
  auto nextIt = m_MapNext.find(pointId);
  const int last = nextIt == m_MapNext.end() ? -1 : nextIt->second;
  bool passed = last == -1;
  for (auto it = links.rbegin(); it != links.rend(); ++it) {
    if (!passed) {
      if (*it == last) passed = true;
      continue;
    }
    auto st = m_NodeStates.find(*it);
    if (st == m_NodeStates.end() || st->second == 0) return *it;
  }
  return -1;
}

// Lists the loop-free routes by a depth-first search with an explicit stack. With links 1 to 2 and
// 3, and both of those to 4, a search from 1 to 4 finds 3,4 and then 2,4. Equal start and end ids
// give one route with no points, so a non-empty result means reachable, not that there is a step
// to walk.
std::vector<WayPathInfo> TownWayPointManager::GetPathByWayPointID(int startId, int endId) {
  std::vector<WayPathInfo> result;
  m_CurPathStack.clear();
  if (!GetTownMapPointById(startId) || !GetTownMapPointById(endId)) {
    Orv::LogHelper::LogFormat("<color=#ff0000>没有找到路径点ID {0} 到 {1} 之间可到达的路线</color>", {startId, endId});
    return result;
  }
  m_CurPathStack.push_back(startId);
  m_NodeStates[startId] = 1;
  size_t steps = 0;
  bool bounded = false;
  while (!m_CurPathStack.empty()) {
    // The number of loop-free routes can grow exponentially with the links, so both the steps and
    // the routes found are capped. Routes found before the stop are still returned.
    if (++steps > kMaxSearchSteps || result.size() >= kMaxFoundPaths) {
      bounded = true;
      break;
    }
    const int top = m_CurPathStack.back();
    if (top == endId) {
      WayPathInfo path;
      // Stops before index 0, so the route leaves out the start point, though the distance from
      // the start to the first step is counted in Weight. The ids are gathered backwards and
      // reversed below.
      for (size_t i = m_CurPathStack.size() - 1; i > 0; --i) {
        path.PointIdList.push_back(m_CurPathStack[i]);
        path.Weight += GetDistance(m_MapPointDic[m_CurPathStack[i]]->Point, m_MapPointDic[m_CurPathStack[i - 1]]->Point);
      }
      std::reverse(path.PointIdList.begin(), path.PointIdList.end());
      result.push_back(std::move(path));
      // Takes the end point off the path again, so that other routes can still reach it.
      m_CurPathStack.pop_back();
      m_NodeStates[top] = 0;
      m_MapNext[top] = -1;
      continue;
    }
    m_CurNodePointID = top;
    const int n = Neighbour(top);
    if (n >= 0) {
      m_MapNext[top] = n;
      m_CurPathStack.push_back(n);
      m_NodeStates[n] = 1;
    } else {
      // The links of this point are used up. Clearing its state and its last link lets another
      // branch pass through it with the full set of links, while the point below on the stack
      // keeps its own record and moves on to its next link.
      m_CurPathStack.pop_back();
      m_NodeStates[top] = 0;
      m_MapNext[top] = -1;
    }
  }
  if (bounded) {
    engine::Debug::LogWarning("TownWayPointManager: the path search from " + std::to_string(startId) + " to " +
                              std::to_string(endId) + " stopped after " + std::to_string(result.size()) +
                              " paths and " + std::to_string(steps - 1) + " steps");
    // Points that left the stack were reset on the way out, so only those still on it need it now.
    // Without this the next search would take them for part of its own path and skip them.
    for (int id : m_CurPathStack) {
      m_NodeStates[id] = 0;
      m_MapNext[id] = -1;
    }
    m_CurPathStack.clear();
  }
  m_CurNodePointID = -1;
  if (result.empty())
    Orv::LogHelper::LogFormat("<color=#ff0000>没有找到路径点ID {0} 到 {1} 之间可到达的路线</color>", {startId, endId});
  return result;
}

// True when the candidate beats the best so far. Fewer held points come first: a route of 6 points
// with none held beats one of 3 points with one held. On equal counts the shorter route wins, or
// the longer one with most set; a full tie keeps the earlier route.
bool TownWayPointManager::ComparePath(const SelectWayPathInfo& best, const SelectWayPathInfo& candidate, bool most) {
  if (candidate.BusyPointNum != best.BusyPointNum) return candidate.BusyPointNum < best.BusyPointNum;
  const size_t b = best.PathInfo.PointIdList.size(), c = candidate.PathInfo.PointIdList.size();
  return most ? c > b : c < b;
}

// A single route is returned whatever its held points, and no routes give an empty path. A point
// counts as held whoever holds it, including the NPC that is about to walk. Weight plays no part
// in the ranking.
WayPathInfo TownWayPointManager::RankPaths(const std::vector<WayPathInfo>& paths, bool most,
                                           const std::map<int, int>& holds) const {
  if (paths.empty()) return {};
  if (paths.size() == 1) return paths.front();
  SelectWayPathInfo best;
  for (size_t i = 0; i < paths.size(); ++i) {
    SelectWayPathInfo cand{paths[i], 0};
    for (int id : paths[i].PointIdList)
      if (WayPointHeld(holds, id)) ++cand.BusyPointNum;
    if (i == 0 || ComparePath(best, cand, most)) best = std::move(cand);
  }
  return best.PathInfo;
}

WayPathInfo TownWayPointManager::GetGuestWayPathByPointState(const std::vector<WayPathInfo>& paths, bool most) const {
  return RankPaths(paths, most, m_CustomerPointState);
}

WayPathInfo TownWayPointManager::GetServerWayPathByPointState(const std::vector<WayPathInfo>& paths, bool most) const {
  return RankPaths(paths, most, m_ServerPointState);
}

// Runs at most one path search. If the first point drawn cannot be reached from startId, it is
// removed and a second is drawn without a search, so a caller still has to handle an empty path to
// the result. A negative startId skips the search, and -1 comes back when no candidate is left.
int TownWayPointManager::RandomGetPointId(const std::vector<int32_t>& list, int startId) {
  if (list.empty()) return -1;
  std::vector<int32_t> copy = list;
  const size_t at = static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(copy.size())));
  const int id = copy[at];
  if (startId < 0 || !GetPathByWayPointID(startId, id).empty()) return id;
  copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(at));
  if (copy.empty()) return -1;
  return copy[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(copy.size())))];
}

// The empty check comes first because RandomIndex needs a maximum of at least 1; the other draws
// here are guarded for the same reason.
const ITownMapPathPoint* TownWayPointManager::GetPointByPointType(int pointType) const {
  auto it = m_PointTypeDic.find(pointType);
  if (it == m_PointTypeDic.end() || it->second.empty()) return nullptr;
  return it->second[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(it->second.size())))];
}

const std::vector<const ITownMapPathPoint*>* TownWayPointManager::GetPointsByType(int pointType) const {
  auto it = m_PointTypeDic.find(pointType);
  return it == m_PointTypeDic.end() ? nullptr : &it->second;
}

// The pointer leads into the tables that Init clears, so it must not be kept across an Init.
const std::vector<int32_t>* TownWayPointManager::GetAllPointByType(int areaId, int pointType) const {
  auto area = m_RestaurantPoint.find(areaId);
  if (area == m_RestaurantPoint.end()) return nullptr;
  auto it = area->second.find(pointType);
  return it == area->second.end() ? nullptr : &it->second;
}

const ITownMapPathPoint* TownWayPointManager::GetPointByDiningroodIdAndPointType(int areaId, int pointType,
                                                                                 const std::vector<int>* excluded,
                                                                                 int startId, bool isDefault) {
  const std::vector<int32_t>* list = GetAllPointByType(areaId, pointType);
  if (!list || list->empty()) return nullptr;
  const std::vector<int32_t> all = *list;  // the search below must not see the list change
  std::vector<int32_t> kept;
  for (int id : all)
    if (!excluded || std::find(excluded->begin(), excluded->end(), id) == excluded->end()) kept.push_back(id);
  int id = kept.empty() ? -1 : RandomGetPointId(kept, startId);
  // With isDefault set, the excluded points become eligible again when the filtered draw gives
  // nothing, so an exclusion is then a preference and not a ban.
  if (id == -1 && isDefault) id = RandomGetPointId(all, startId);
  return GetTownMapPointById(id);
}

// Draws a random anchor of anchorType in the area, then picks the point of targetType nearest to
// it that is outside the camera's view. The targets come from the whole map, not just the area.
// Null when no target passes the filters, for example when all of them are in view.
const ITownMapPathPoint* TownWayPointManager::GetOutFrustumPointByType(int areaId, int anchorType, int targetType,
                                                                       const std::vector<int>* excluded) const {
  const std::vector<int32_t>* anchors = GetAllPointByType(areaId, anchorType);
  if (!anchors || anchors->empty()) return nullptr;
  const ITownMapPathPoint* anchor =
      GetTownMapPointById((*anchors)[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(anchors->size())))]);
  if (!anchor) return nullptr;
  const auto* targets = GetPointsByType(targetType);
  if (!targets || targets->empty()) return nullptr;
  const ITownMapPathPoint* best = nullptr;
  float bestD = 0;
  SceneEventManager& events = SceneEventManager::Instance();
  for (const ITownMapPathPoint* p : *targets) {
    if (p == anchor) continue;
    if (excluded && std::find(excluded->begin(), excluded->end(), p->id) != excluded->end()) continue;
    if (events.IsInFrustum(p->Point)) continue;
    const float d = GetDistance(p->Point, anchor->Point);
    if (!best || d < bestD) {
      best = p;
      bestD = d;
    }
  }
  return best;
}

int TownWayPointManager::GetRecentlyPointByPointIdAndType(int areaId, int pointType, int pointId) const {
  const std::vector<int32_t>* list = GetAllPointByType(areaId, pointType);
  const ITownMapPathPoint* from = GetTownMapPointById(pointId);
  if (!list || list->empty() || !from) return -1;
  int best = -1;
  float bestD = 0;
  for (int id : *list) {
    const ITownMapPathPoint* p = GetTownMapPointById(id);
    if (!p) continue;
    // A shared positive AggregateId beats distance: the first listed point of the same group is
    // returned at once, even if another point is nearer. Groups of 0 or less do not count.
    if (from->AggregateId > 0 && p->AggregateId == from->AggregateId) return id;
    const float d = GetDistance(p->Point, from->Point);
    if (best == -1 || d < bestD) {
      best = id;
      bestD = d;
    }
  }
  return best;
}

// Works from a free position, not a point, so groups play no part; on equal distances the earlier
// listed point stays.
int TownWayPointManager::GetNearestPointByPointType(int areaId, int pointType, engine::Vector3 position) const {
  const std::vector<int32_t>* list = GetAllPointByType(areaId, pointType);
  if (!list) return -1;
  int best = -1;
  float bestD = 0;
  for (int id : *list) {
    const ITownMapPathPoint* p = GetTownMapPointById(id);
    if (!p) continue;
    const float d = GetDistance(p->Point, position);
    if (best == -1 || d < bestD) {
      best = id;
      bestD = d;
    }
  }
  return best;
}

int TownWayPointManager::GetNextPointByPointId(int npcId, int pointId, int pointType) {
  const ITownMapPathPoint* from = GetTownMapPointById(pointId);
  if (!from || from->ToPoint.empty()) return -1;
  std::vector<int> candidates;
  for (int id : from->ToPoint) {
    const ITownMapPathPoint* p = GetTownMapPointById(id);
    // ToPoint is the row's own list and may name points the table lacks, hence the null check.
    if (!p || std::find(p->ActionType.begin(), p->ActionType.end(), pointType) == p->ActionType.end()) continue;
    if (IsUnlockByAreaId(p)) candidates.push_back(id);
  }
  if (candidates.empty()) return -1;
  auto& counts = m_NpcPointWeightDic[npcId];
  int chosen = -1;
  // A linked point this NPC has no count for is taken at once. Otherwise the lowest count wins and
  // the earlier point on a tie: counts of 2 for point 5 and 1 for point 8 choose 8, which then
  // rises to 2.
  for (int id : candidates) {
    auto it = counts.find(id);
    if (it == counts.end()) {
      counts[id] = 0;
      chosen = id;
      break;
    }
    if (chosen == -1 || it->second < counts[chosen]) chosen = id;
  }
  ++counts[chosen];
  return chosen;
}

// Prefers points that no guest holds, but falls back to a held one when there are none, so -1
// means that the type has no points at all.
int TownWayPointManager::GetGuestNextPoint(int pointType) const {
  const auto* list = GetPointsByType(pointType);
  if (!list || list->empty()) return -1;
  std::vector<int> free;
  for (const ITownMapPathPoint* p : *list)
    if (!WayPointHeld(m_CustomerPointState, p->id)) free.push_back(p->id);
  if (!free.empty()) return free[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(free.size())))];
  return (*list)[static_cast<size_t>(NpcManager::RandomIndex(static_cast<int32_t>(list->size())))]->id;
}

// Takes the lists by value because it removes each held point it draws and then draws again. If
// every point is held, the last one drawn is returned, so the caller may get a shared point.
int TownWayPointManager::GetRandomIdlePoint(std::vector<int> targets, std::vector<int> weights,
                                            const std::map<int, int>& holds) {
  int drawn = -1;
  while (!targets.empty() && !weights.empty()) {
    drawn = GetRandomPoint(targets, weights);
    if (!WayPointHeld(holds, drawn)) break;
    auto it = std::find(targets.begin(), targets.end(), drawn);
    if (it == targets.end()) break;
    // The weight goes first, because its index is worked out from it, and erasing from targets
    // would make that iterator invalid. The two lists have to stay the same length for
    // GetRandomPoint.
    weights.erase(weights.begin() + (it - targets.begin()));
    targets.erase(it);
  }
  return drawn;
}

// A point's count starts at 1 and rises with each choice, and the draw favours low counts.
// GetNextPointByPointId uses the same counts per NPC, so a point listed here is no longer new to
// it.
int TownWayPointManager::GetServerNextPoint(int npcId, int areaId, int pointType) {
  const std::vector<int32_t>* list = GetAllPointByType(areaId, pointType);
  if (!list || list->empty()) return -1;
  auto& counts = m_NpcPointWeightDic[npcId];
  std::vector<int> targets, weights;
  for (int id : *list) {
    auto it = counts.find(id);
    if (it == counts.end()) it = counts.emplace(id, 1).first;
    targets.push_back(id);
    weights.push_back(it->second);
  }
  const int id = GetRandomIdlePoint(targets, weights, m_ServerPointState);
  if (id >= 0) ++counts[id];
  return id;
}

int TownWayPointManager::GetIdleSeatPointId(int areaId) const {
  const std::vector<int32_t>* seats = GetAllPointByType(areaId, kWayPointSeatType);
  if (!seats) return -1;
  const CosplayDataModel* skins = ObjectManager::GetInstance().cosplayDataModel.get();
  std::vector<int> targets, weights;
  for (int id : *seats) {
    auto st = m_SeatPointState.find(id);
    if (st == m_SeatPointState.end() || st->second != 0) continue;
    const ITownMapPathPoint* p = GetTownMapPointById(id);
    // A seat tied to a slot is skipped while the slot is locked, and also when there is no skin
    // model to ask. Seats without a slot need no check.
    if (p && p->SlotId > 0 && (!skins || skins->isSlotLock(p->SlotId))) continue;
    targets.push_back(id);
    weights.push_back(1);
  }
  if (targets.empty()) return -1;
  return GetRandomPoint(targets, weights);
}

const ITownMapPathPoint* TownWayPointManager::GetIdlePointByType(int areaId, int pointType, int startId) {
  const std::vector<int32_t>* list = GetAllPointByType(areaId, pointType);
  if (!list || list->empty()) return nullptr;
  const std::vector<int32_t> all = *list;
  std::vector<int32_t> free;
  for (int id : all)
    if (!m_SpecialPointState.count(id)) free.push_back(id);
  return GetTownMapPointById(RandomGetPointId(free.empty() ? all : free, startId));
}

// Ignores ids that Init did not register as seats, so a wrong id cannot add a seat.
void TownWayPointManager::SetSeatPointState(int seatId, int state) {
  auto it = m_SeatPointState.find(seatId);
  if (it != m_SeatPointState.end()) it->second = state;
}

void TownWayPointManager::ResetSeatPointState() {
  for (auto& [id, state] : m_SeatPointState) state = 0;
}

// -1 means that the point is not a known seat, which differs from 0 for a free one.
int TownWayPointManager::GetSeatPointState(int seatId) const {
  auto it = m_SeatPointState.find(seatId);
  return it == m_SeatPointState.end() ? -1 : it->second;
}

// Kind 0 is the guest table and other values the staff table, so a guest and a staff member can
// hold the same point. A new claim overwrites the previous holder.
void TownWayPointManager::SetPointState(int pointId, int npcId, int npcKind) {
  (npcKind == 0 ? m_CustomerPointState : m_ServerPointState)[pointId] = npcId;
}

// Releases the point only while this NPC still holds it. If NPC 5 claimed it after NPC 3, a late
// release by 3 leaves the claim of 5 in place.
void TownWayPointManager::RemovePointState(int pointId, int npcId, int npcKind) {
  auto& table = npcKind == 0 ? m_CustomerPointState : m_ServerPointState;
  auto it = table.find(pointId);
  if (it != table.end() && it->second == npcId) it->second = 0;
}

// Scans the whole table of the kind, for when the caller does not know which points the NPC holds.
void TownWayPointManager::RemovePointStateByNPC(int npcId, int npcKind) {
  for (auto& [id, holder] : npcKind == 0 ? m_CustomerPointState : m_ServerPointState)
    if (holder == npcId) holder = 0;
}

int TownWayPointManager::GetPointHolder(int pointId, int npcKind) const {
  const auto& table = npcKind == 0 ? m_CustomerPointState : m_ServerPointState;
  auto it = table.find(pointId);
  return it == table.end() ? 0 : it->second;
}

void TownWayPointManager::SetSpecialPointState(int pointId, int npcId) { m_SpecialPointState[pointId] = npcId; }

void TownWayPointManager::RemoveSpecialPointState(int pointId, int npcId) {
  auto it = m_SpecialPointState.find(pointId);
  if (it != m_SpecialPointState.end() && it->second == npcId) it->second = 0;
}

// The map part as the map loader records it when the part opens (ITownMapArea::GetAreaName).
std::string TownWayPointManager::GetAreaPartName(int restaurantId) {
  auto part = [](int area) {
    return std::string(ITownMapArea::bigMap) + "1" + ITownMapArea::mapPart + std::to_string(area);
  };
  switch (static_cast<RestaurantID>(restaurantId)) {
    case RestaurantID::Kitchen: return part(2);
    case RestaurantID::Mainhall: return part(3);
    case RestaurantID::Lobby: return part(4);
    default: return {};
  }
}

// Areas without a part name count as unlocked. For the three that have one, a missing town model
// counts as locked.
bool TownWayPointManager::GetAreaIsUnlock(int restaurantId) {
  const std::string part = GetAreaPartName(restaurantId);
  if (part.empty()) return true;
  const TownModel* town = ObjectManager::GetInstance().townModel.get();
  return town && town->AreaIsOpen(part);
}

// One locked area is enough to close a point that belongs to several. Matching against
// m_AreaIdList keeps type numbers in ActionType from being read as areas.
bool TownWayPointManager::IsUnlockByAreaId(const ITownMapPathPoint* point) const {
  if (!point) return true;
  for (int v : point->ActionType)
    if (std::find(m_AreaIdList.begin(), m_AreaIdList.end(), v) != m_AreaIdList.end() && !GetAreaIsUnlock(v)) return false;
  return true;
}

void TownWayPointManager::RemoveNpcWeight(int npcId) { m_NpcPointWeightDic.erase(npcId); }

int TownWayPointManager::GetNpcPointWeight(int npcId, int pointId) const {
  auto npc = m_NpcPointWeightDic.find(npcId);
  if (npc == m_NpcPointWeightDic.end()) return -1;
  auto it = npc->second.find(pointId);
  return it == npc->second.end() ? -1 : it->second;
}

int TownWayPointManager::WeightsSum(const std::vector<int>& weights) {
  int sum = 0;
  for (int w : weights) sum += w;
  return sum;
}

// Turns visit counts into draw weights, so that a higher count gets a smaller share. Counts 1 and
// 3 have the total 4 and give 40 and 13, the second from 40 / 3 rounded down. The factor 10 keeps
// some precision in the integer division, and a count of 0 is treated like 1.
std::vector<int> TownWayPointManager::GetNewWeights(const std::vector<int>& weights) {
  const int total = WeightsSum(weights);
  std::vector<int> out;
  out.reserve(weights.size());
  for (int w : weights) out.push_back(w > 0 ? 10 * total / w : 10 * total);
  return out;
}

int32_t TownWayPointManager::GetRandomSeed() { return NpcManager::GetRandomSeed(); }

// Draws by running totals. For visit counts 1 and 3 the sum is 53 and r lies in 1 to 52: up to 40
// picks the first point, 41 and above the second. Lists that are empty or differ in length give
// -1.
int TownWayPointManager::GetRandomPoint(const std::vector<int>& targets, const std::vector<int>& weights) {
  if (targets.empty() || targets.size() != weights.size()) return -1;
  const std::vector<int> fresh = GetNewWeights(weights);
  const int sum = WeightsSum(fresh);
  const int r = NpcManager::RandomIntervalScale(1, sum);
  int running = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    running += fresh[i];
    if (running >= r) return targets[i];
  }
  return -1;
}
