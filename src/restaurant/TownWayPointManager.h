#pragma once
// The walking graph of the shown town: its way points ("TownMapPoint" + town id), their directed links,
// their types and the restaurant areas they belong to, the holds of guests and staff on points, seat
// states and the staff's visit counts. Restaurant NPCs only walk from way point to way point along paths
// found and ranked here. Rebuilt by Init whenever the town view opens and after every map switch.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/MathTypes.h"
#include "town/ITownMapPathPoint.h"

enum class MapPointType : int32_t {
  BornPoint = 1, DoorEnterPoint = 2, DoorExitPoint = 3, ServiceDeskPoint = 4, SeatPoint = 5, SendMealsPoint = 6,
  WaiterWalkPoint = 7, BartenderWalkPoint = 8, WalkPoint = 9, FoodPoint = 10, OrderPoint = 11, HelloPoint = 12,
  PurifierWalkPoint = 13, CharacterSlot = 14, KitchenwarePoint = 15, MealAreaPoint = 16, TakeFoodPoint = 17,
  EventPoint = 18, PhonePoint = 19, SweepPoint = 20, DartenderPoint = 21, YawnPoint = 22, ResearchPoint = 23,
  CookdishesPoint = 24
};

enum class RestaurantID : int32_t {
  OpenAirRestaurant = 101, Kitchen = 102, Mainhall = 103, Lobby = 104, BasketballCourt = 105, BeachA = 106,
  BeachB = 107, BeachC = 108, Entertainment1 = 201, Entertainment2, Entertainment3, Entertainment4, Entertainment5,
  Entertainment6, Entertainment7, Entertainment8, Entertainment9
};

// One way to walk: its length measure (sum of squared step lengths) and its points in walking order,
// without the start point and ending with the target.
struct WayPathInfo {
  float Weight = 0;
  std::vector<int32_t> PointIdList;
};

struct SelectWayPathInfo {
  WayPathInfo PathInfo;
  int32_t BusyPointNum = 0;
};

class TownWayPointManager {
 public:
  static constexpr int EventPoint = static_cast<int>(MapPointType::EventPoint);
  // The search gives up (with a warning) after this many paths or steps; the pack's graphs stay far below.
  static constexpr size_t kMaxFoundPaths = 4096;
  static constexpr size_t kMaxSearchSteps = 1u << 20;

  static TownWayPointManager& Instance();

  void Init();

  const ITownMapPathPoint* GetTownMapPointById(int id) const;
  std::vector<WayPathInfo> GetPathByWayPointID(int startId, int endId);
  WayPathInfo GetGuestWayPathByPointState(const std::vector<WayPathInfo>& paths, bool most) const;
  WayPathInfo GetServerWayPathByPointState(const std::vector<WayPathInfo>& paths, bool most) const;

  const ITownMapPathPoint* GetPointByPointType(int pointType) const;
  const std::vector<const ITownMapPathPoint*>* GetPointsByType(int pointType) const;
  const ITownMapPathPoint* GetPointByDiningroodIdAndPointType(int areaId, int pointType,
                                                              const std::vector<int>* excluded = nullptr,
                                                              int startId = -1, bool isDefault = false);
  const ITownMapPathPoint* GetOutFrustumPointByType(int areaId, int anchorType, int targetType,
                                                    const std::vector<int>* excluded = nullptr) const;
  int GetRecentlyPointByPointIdAndType(int areaId, int pointType, int pointId) const;
  int GetNearestPointByPointType(int areaId, int pointType, engine::Vector3 position) const;
  const std::vector<int32_t>* GetAllPointByType(int areaId, int pointType) const;
  int GetNextPointByPointId(int npcId, int pointId, int pointType);
  int GetGuestNextPoint(int pointType) const;
  int GetServerNextPoint(int npcId, int areaId, int pointType);
  int GetIdleSeatPointId(int areaId) const;
  const ITownMapPathPoint* GetIdlePointByType(int areaId, int pointType, int startId);

  void SetSeatPointState(int seatId, int state);
  void ResetSeatPointState();
  int GetSeatPointState(int seatId) const;  // -1 for an id that is no seat of the town
  void SetPointState(int pointId, int npcId, int npcKind);
  void RemovePointState(int pointId, int npcId, int npcKind);
  void RemovePointStateByNPC(int npcId, int npcKind);
  // The NPC holding the point in the guest (kind 0) or staff table; 0 when free.
  int GetPointHolder(int pointId, int npcKind) const;
  void SetSpecialPointState(int pointId, int npcId);
  void RemoveSpecialPointState(int pointId, int npcId);

  static bool GetAreaIsUnlock(int restaurantId);
  // The map part an area needs open, or empty.
  static std::string GetAreaPartName(int restaurantId);
  bool IsUnlockByAreaId(const ITownMapPathPoint* point) const;
  void RemoveNpcWeight(int npcId);
  int GetNpcPointWeight(int npcId, int pointId) const;  // -1 without a count
  void PrintPathInfo(const WayPathInfo&, const std::string&) const {}

  const std::vector<int>& AreaIdList() const { return m_AreaIdList; }
  const std::vector<ITownMapPathPoint>& Points() const { return points_; }

  // The weighted draw: rarely visited targets (low weight) weigh more; -1 when nothing is drawn.
  static int GetRandomPoint(const std::vector<int>& targets, const std::vector<int>& weights);
  static std::vector<int> GetNewWeights(const std::vector<int>& weights);
  static int WeightsSum(const std::vector<int>& weights);
  static int32_t GetRandomSeed();
  static float GetDistance(engine::Vector3 a, engine::Vector3 b);

 private:
  int Neighbour(int pointId) const;
  void SetRestaurantPoint(const ITownMapPathPoint& point, int areaId);
  // Running best against candidate: the candidate replaces it when it wins.
  static bool ComparePath(const SelectWayPathInfo& best, const SelectWayPathInfo& candidate, bool most);
  WayPathInfo RankPaths(const std::vector<WayPathInfo>& paths, bool most, const std::map<int, int>& holds) const;
  int RandomGetPointId(const std::vector<int32_t>& list, int startId);
  static int GetRandomIdlePoint(std::vector<int> targets, std::vector<int> weights, const std::map<int, int>& holds);

  std::vector<ITownMapPathPoint> points_;  // the town's table, copied so that a reload elsewhere cannot dangle
  std::unordered_map<int, const ITownMapPathPoint*> m_MapPointDic;
  std::unordered_map<int, int> m_PointIDIndex;
  std::vector<std::vector<int32_t>> m_AllPointStackInfo;  // per table position; the top is the back
  std::unordered_map<int, int> m_MapNext;
  std::unordered_map<int, int> m_NodeStates;
  int m_CurNodePointID = -1;
  std::vector<int> m_CurPathStack;
  std::map<int, std::vector<const ITownMapPathPoint*>> m_PointTypeDic;
  std::vector<int> m_AreaIdList;
  std::map<int, std::map<int, std::vector<int32_t>>> m_RestaurantPoint;
  std::map<int, int> m_SeatPointState;
  std::map<int, int> m_CustomerPointState;
  std::map<int, int> m_ServerPointState;
  std::map<int, int> m_SpecialPointState;
  std::map<int, std::map<int, int>> m_NpcPointWeightDic;
};
