// The walking graph: building it from the shown town's table, the enumeration of simple paths, ranking
// against holds, the point choosers and the weighted draw.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "restaurant/RestaurantTest.h"
#include "skins/CosplayDataModel.h"
#include "town/TownModel.h"

namespace yelvo::test {
namespace {

// The helpers flatten what the graph returns into plain id vectors, so an expectation compares a
// whole list at once, order included. Order matters here: the tests feed the random draws by
// index, so a reordered list would pick other points.
class WayPointTest : public RestaurantTest {
 protected:
  // A null list comes out as an empty vector, so a type without points and an empty list look the
  // same to the caller.
  static std::vector<int> Ids(const std::vector<const ITownMapPathPoint*>* list) {
    std::vector<int> out;
    if (list)
      for (auto* p : *list) out.push_back(p->id);
    return out;
  }
  // Null is folded into an empty vector here too, which is what lets the table below expect {} for
  // a type the area lacks.
  static std::vector<int> Area(int area, int type) {
    const auto* l = Graph().GetAllPointByType(area, type);
    return l ? std::vector<int>(l->begin(), l->end()) : std::vector<int>{};
  }
  // Keeps the routes in the order the search returned them and drops their weights; the tests that
  // care about Weight call GetPathByWayPointID themselves.
  static std::vector<std::vector<int>> Routes(int from, int to) {
    std::vector<std::vector<int>> out;
    for (const WayPathInfo& p : Graph().GetPathByWayPointID(from, to)) out.push_back(p.PointIdList);
    return out;
  }
};

TEST_F(WayPointTest, TheGraphHoldsTheShownTownsAreasTypesAndSeats) {
  ShowTown(2);
  EXPECT_EQ(Graph().AreaIdList(), (std::vector<int>{201, 202, 203, 204, 205, 206, 207, 208, 209}))
      << "every area of the shown town's map, in the enumeration's order";
  struct Case {
    const char* name;
    int area, type;
    // Point 7 carries both 201 and 202 among its types, so it must turn up under both areas, and
    // each of the two area ids also works as a type within the other.
    std::vector<int> ids;
  } cases[] = {
      {"walk points of 201 in table order", 201, 9, {3, 4, 11}},
      {"seats of 201, the shared one too", 201, 5, {5, 7, 10}},
      {"seats of 202: the shared one", 202, 5, {7}},
      {"the shared point also lists the other area", 201, 202, {7}},
      {"and the first area under the second", 202, 201, {7}},
      {"a type the area lacks", 202, 2, {}},
      {"an area of the other town", 101, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Area(c.area, c.type), c.ids);
  }
  // Without an area the lookup spans the town: walk point 8 joins 3, 4 and 11 although it is not
  // in 201. An area id is accepted as a type as well, so 202 yields its points 7, 8 and 9.
  EXPECT_EQ(Ids(Graph().GetPointsByType(9)), (std::vector<int>{3, 4, 8, 11}));
  EXPECT_EQ(Ids(Graph().GetPointsByType(202)), (std::vector<int>{7, 8, 9}));
  // A free seat reads 0 and a point that is no seat reads -1, so the state also tells whether the
  // point is a seat at all.
  for (int seat : {5, 7, 10}) EXPECT_EQ(Graph().GetSeatPointState(seat), 0) << seat;
  EXPECT_EQ(Graph().GetSeatPointState(3), -1);
  Graph().SetSeatPointState(3, 1);  // no seat: nothing
  Graph().SetSeatPointState(7, 1);
  EXPECT_EQ(Graph().GetSeatPointState(3), -1);
  EXPECT_EQ(Graph().GetSeatPointState(7), 1);
  EXPECT_EQ(Graph().GetTownMapPointById(-1), nullptr);
  EXPECT_EQ(Graph().GetTownMapPointById(99), nullptr);
  ASSERT_NE(Graph().GetTownMapPointById(9), nullptr);
  EXPECT_FLOAT_EQ(Graph().GetTownMapPointById(9)->Point.y, 9);

  // A switch of town rebuilds everything: the holds and seat states go.
  Graph().SetPointState(3, 40, 0);
  // The new rows must be in place before ShowTown, which builds the graph from them.
  StoryTable("TownMapPoint1", R"({"id":1,"ActionType":[9,101]},{"id":2,"ActionType":[9,102]})");
  ShowTown(1);
  // The two rows name only areas 101 and 102, yet eight ids come back: the list follows the
  // enumeration and not the points that exist.
  EXPECT_EQ(Graph().AreaIdList(), (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(Area(101, 9), (std::vector<int>{1}));
  // Holder 0 means nobody. Point 3 was held by 40 a moment ago, so a leftover hold would show
  // here.
  EXPECT_EQ(Graph().GetPointHolder(3, 0), 0);
  EXPECT_EQ(Graph().GetSeatPointState(7), -1);
}

TEST_F(WayPointTest, TheSearchEnumeratesSimplePathsInDiscoveryOrder) {
  ShowTown(2);
  struct Case {
    const char* name;
    int from, to;
    // A route lists the points after the start and ends with the target, so 1 to 2 is {2}. A point
    // to itself gives one route without steps, while an unreachable target gives no routes at all.
    std::vector<std::vector<int>> routes;
  } cases[] = {
      {"a point to itself", 3, 3, {{}}},
      {"direct link", 1, 2, {{2}}},
      // 2 links [3, 4]: the last link is tried first.
      {"two indirect routes, the last link first", 1, 5, {{2, 4, 5}, {2, 3, 5}}},
      {"routes through a cycle never repeat a point", 11, 2, {{4, 5, 2}, {3, 5, 2}}},
      {"no route", 5, 9, {}},
      {"no such start", 99, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Routes(c.from, c.to), c.routes);
  }
  // One empty path of weight 0 is returned, so callers can tell "already there" from "no way
  // there" by the size of the list.
  const auto self = Graph().GetPathByWayPointID(3, 3);
  ASSERT_EQ(self.size(), 1u);
  EXPECT_FLOAT_EQ(self[0].Weight, 0);
  // Weights are sums of squared steps, the step from the start included: 1→2 is 4, 2→4 is 5, 4→5 is 5.
  const auto paths = Graph().GetPathByWayPointID(1, 5);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_FLOAT_EQ(paths[0].Weight, 4 + 5 + 5);
  // The search leaves no marks behind: a second search finds the same.
  EXPECT_EQ(Routes(1, 5), (std::vector<std::vector<int>>{{2, 4, 5}, {2, 3, 5}}));
}

TEST_F(WayPointTest, TheDirectLinkComesFirstWhenItIsTheLastEntry) {
  // Point 1 links [2, 3] with the target last, and links are tried from the back, so the direct
  // step to 3 is found before the detour over 2.
  StoryTable("TownMapPoint2", R"({"id":1,"Point":{"x":0,"y":0,"z":0},"ToPoint":[2,3],"ActionType":[201]},)"
                              R"({"id":2,"Point":{"x":1,"y":2,"z":0},"ToPoint":[3],"ActionType":[201]},)"
                              R"({"id":3,"Point":{"x":3,"y":0,"z":0},"ActionType":[201]})");
  ShowTown(2);
  const auto paths = Graph().GetPathByWayPointID(1, 3);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].PointIdList, (std::vector<int>{3}));
  // The step from [0,0] to [3,0] is 9 squared. The detour costs 1 + 4 = 5 to reach [1,2] and then
  // 4 + 4 = 8 to reach [3,0], so 13 in all.
  EXPECT_FLOAT_EQ(paths[0].Weight, 9);
  EXPECT_EQ(paths[1].PointIdList, (std::vector<int>{2, 3}));
  EXPECT_FLOAT_EQ(paths[1].Weight, 5 + 8);
}

TEST_F(WayPointTest, TheSearchStopsAtItsBoundOnAHugeGraph) {
  // A complete graph of 12 points has billions of simple paths between two of them.
  std::string rows;
  for (int i = 1; i <= 12; ++i) {
    std::string links;
    // Each point links to all the others but not to itself, so the search finds onward links
    // almost everywhere and has to be ended by its bound.
    for (int j = 1; j <= 12; ++j)
      if (j != i) links += (links.empty() ? "" : ",") + std::to_string(j);
    rows += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"ToPoint":[)" + links +
            R"(],"ActionType":[9,201]})";
  }
  StoryTable("TownMapPoint2", rows);
  ShowTown(2);
  // Warnings raised while the town was built are dropped, so the count below belongs to the search
  // alone. One warning is expected for the whole search, not one per path left out.
  warned.clear();
  const auto paths = Graph().GetPathByWayPointID(1, 12);
  EXPECT_EQ(paths.size(), TownWayPointManager::kMaxFoundPaths);
  EXPECT_EQ(Warned("TownWayPointManager"), 1);
  // The marks are cleared: a small search after it is exact.
  EXPECT_EQ(Graph().GetPathByWayPointID(1, 1).size(), 1u);
  // The cut-off search is repeatable: it starts with the same path again, which it could not do if
  // points were still marked as visited.
  EXPECT_EQ(Graph().GetPathByWayPointID(1, 12).front().PointIdList, paths.front().PointIdList);
}

TEST_F(WayPointTest, RankingPrefersFreePathsThenLength) {
  ShowTown(2);
  // The length used for ranking is the number of points, 3 against 5, and not Weight. shortPath
  // and other are equally long with different weights, which makes a tie that only their order
  // decides.
  const WayPathInfo shortPath{1, {3, 4, 5}}, longPath{9, {3, 11, 6, 7, 10}}, other{2, {8, 9, 10}};
  struct Case {
    const char* name;
    std::vector<WayPathInfo> paths;
    bool most;
    // Pairs of point and NPC. Guests and staff have separate holds, chosen by the last argument of
    // SetPointState: 0 for guests, 1 for staff. An NPC of 0 releases the point.
    std::vector<std::pair<int, int>> guestHolds, staffHolds;
    std::vector<int> chosen;
  } cases[] = {
      {"one path is taken as it is", {longPath}, false, {{3, 1}}, {}, longPath.PointIdList},
      {"most picks the longer of free paths", {shortPath, longPath}, true, {}, {}, longPath.PointIdList},
      {"least picks the shorter", {longPath, shortPath}, false, {}, {}, shortPath.PointIdList},
      {"equal length and holds: the first, whatever the weight", {shortPath, other}, false, {}, {}, shortPath.PointIdList},
      {"fewer busy points win over length", {shortPath, longPath}, false, {{4, 7}}, {}, longPath.PointIdList},
      {"a released hold is no hold", {shortPath, longPath}, false, {{4, 0}}, {}, shortPath.PointIdList},
      {"staff holds do not count for guests", {shortPath, longPath}, false, {}, {{4, 7}}, shortPath.PointIdList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with a fresh Init, since a hold set by an earlier case would change the
    // busy counts.
    Graph().Init();
    for (auto [p, npc] : c.guestHolds) Graph().SetPointState(p, npc, 0);
    for (auto [p, npc] : c.staffHolds) Graph().SetPointState(p, npc, 1);
    // With point 4 held, shortPath has one busy point and longPath none, so the longer one is
    // chosen even though the shorter is asked for. Length decides only when the busy counts are
    // equal.
    EXPECT_EQ(Graph().GetGuestWayPathByPointState(c.paths, c.most).PointIdList, c.chosen);
  }
  Graph().Init();
  // The staff ranking mirrors this: the same hold on 4 that guests ignored now turns staff away
  // from shortPath.
  Graph().SetPointState(4, 7, 1);
  EXPECT_EQ(Graph().GetServerWayPathByPointState({shortPath, longPath}, false).PointIdList, longPath.PointIdList);
}

TEST_F(WayPointTest, HoldsAreReleasedOnlyByTheirHolder) {
  ShowTown(2);
  // NPC 40 holds two points as a guest while 41 holds point 3 as staff, so one point can have a
  // holder of each kind at the same time.
  Graph().SetPointState(3, 40, 0);
  Graph().SetPointState(4, 40, 0);
  Graph().SetPointState(3, 41, 1);
  Graph().RemovePointState(3, 99, 0);
  EXPECT_EQ(Graph().GetPointHolder(3, 0), 40);
  Graph().RemovePointState(3, 40, 0);
  EXPECT_EQ(Graph().GetPointHolder(3, 0), 0);
  EXPECT_EQ(Graph().GetPointHolder(3, 1), 41);
  // Releases what 40 still holds as a guest without naming the points; point 4 is the one left.
  Graph().RemovePointStateByNPC(40, 0);
  EXPECT_EQ(Graph().GetPointHolder(4, 0), 0);
  Graph().SetSpecialPointState(3, 5);
  Graph().RemoveSpecialPointState(3, 6);
  // A released work place still keeps its point out of the draw.
  Graph().RemoveSpecialPointState(3, 5);
  // With 3 kept out, the candidates in 201 are 4 and 11, so index 0 yields 4. Were 3 back in the
  // draw, the same index would yield 3.
  draws = {Index(0)};
  EXPECT_EQ(Graph().GetIdlePointByType(201, 9, -1)->id, 4);
}

TEST_F(WayPointTest, ChoosersDrawFromTheRightPoints) {
  ShowTown(2);
  struct Case {
    const char* name;
    // The random values the chooser will use, in order. Index(i) selects entry i of the candidate
    // list: town-wide the walk points are [3, 4, 8, 11], so Index(2) is 8.
    std::vector<uint32_t> draws;
    std::function<int()> choose;
    int expected;
  } cases[] = {
      {"by type, town-wide", {Index(2)}, [] { return Graph().GetPointByPointType(9)->id; }, 8},
      {"by type: none without points", {}, [] { return Graph().GetPointByPointType(24) ? 1 : -1; }, -1},
      {"area and type, excluded left out", {Index(0)}, [] {
         // Exclusion happens before the draw, so index 0 counts within [4, 11] and not within the
         // full list.
         std::vector<int> ex{3};
         return Graph().GetPointByDiningroodIdAndPointType(201, 9, &ex, -1, false)->id;
       }, 4},
      {"area and type, all excluded: none", {}, [] {
         std::vector<int> ex{3, 4, 11};
         auto* p = Graph().GetPointByDiningroodIdAndPointType(201, 9, &ex, -1, false);
         return p ? p->id : -1;
       }, -1},
      {"all excluded with isDefault: the whole list", {Index(1)}, [] {
         // With isDefault set, a fully excluded list falls back to [3, 4, 11], so index 1 is 4
         // although it is on the excluded list.
         std::vector<int> ex{3, 4, 11};
         return Graph().GetPointByDiningroodIdAndPointType(201, 9, &ex, -1, true)->id;
       }, 4},
      // From 5, point 11 (drawn first) cannot be reached: one more draw from the rest, unchecked.
      {"unreachable first draw: once more", {Index(2), Index(0)}, [] {
         // Index 2 draws 11 from [3, 4, 11]. Once that is dropped, index 0 of [3, 4] gives 3.
         return Graph().GetPointByDiningroodIdAndPointType(201, 9, nullptr, 5, false)->id;
       }, 3},
      {"reachable draw is kept", {Index(1)}, [] {
         return Graph().GetPointByDiningroodIdAndPointType(201, 9, nullptr, 1, false)->id;
       }, 4},
      {"same group wins at once", {}, [] { return Graph().GetRecentlyPointByPointIdAndType(201, 11, 5); }, 6},
      {"otherwise the nearest", {}, [] { return Graph().GetRecentlyPointByPointIdAndType(201, 5, 3); }, 5},
      {"recently: no such point", {}, [] { return Graph().GetRecentlyPointByPointIdAndType(201, 5, 99); }, -1},
      {"nearest to a position", {}, [] { return Graph().GetNearestPointByPointType(201, 5, {7.4f, 0, 0}); }, 10},
      {"nearest: area without the type", {}, [] { return Graph().GetNearestPointByPointType(202, 2, {}); }, -1},
      // No story camera: every point counts as out of view. The anchor is walk point 3 at [4,1].
      {"out of view: the target nearest the anchor", {Index(0)}, [] {
         // The draw picks the anchor among the type 9 points, not the target; the target is then
         // the closest point of type 5.
         return Graph().GetOutFrustumPointByType(201, 9, 5, nullptr)->id;
       }, 5},
      {"out of view: excluded targets skipped", {Index(0)}, [] {
         std::vector<int> ex{5};
         return Graph().GetOutFrustumPointByType(201, 9, 5, &ex)->id;
       }, 10},
      {"out of view: never the anchor itself", {Index(0)}, [] {
         // Here anchor and target share type 9. Point 3 is at distance zero from itself and would
         // win, so it has to be left out before the nearest is taken.
         return Graph().GetOutFrustumPointByType(201, 9, 9, nullptr)->id;
       }, 4},
      {"out of view: an area without the anchor type", {}, [] {
         auto* p = Graph().GetOutFrustumPointByType(202, 2, 5, nullptr);
         return p ? p->id : -1;
       }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the queue, so a draw that one case left unused cannot shift the next case.
    draws.assign(c.draws.begin(), c.draws.end());
    EXPECT_EQ(c.choose(), c.expected);
  }
}

TEST_F(WayPointTest, GuestsWanderToFreePointsAndStaffByVisits) {
  ShowTown(2);
  Graph().SetPointState(3, 40, 0);
  Graph().SetPointState(4, 41, 0);
  draws = {Index(1)};
  EXPECT_EQ(Graph().GetGuestNextPoint(9), 11) << "free points are 8 and 11";
  // Now all four walk points are held. The guest chooser falls back to the full list [3, 4, 8,
  // 11], so index 2 is 8; a type without points still gives -1.
  for (int p : {8, 11}) Graph().SetPointState(p, 42, 0);
  draws = {Index(2)};
  EXPECT_EQ(Graph().GetGuestNextPoint(9), 8) << "all held: any of them";
  EXPECT_EQ(Graph().GetGuestNextPoint(23), -1);

  // Staff: counts start at 1; weights [1,1,1] give new weights [30,30,30], r in [1,90).
  draws = {Draw(31)};
  EXPECT_EQ(Graph().GetServerNextPoint(7, 201, 9), 4);
  EXPECT_EQ(Graph().GetNpcPointWeight(7, 4), 2);
  EXPECT_EQ(Graph().GetNpcPointWeight(7, 3), 1);
  // Counts [1,2,1]: total 4, new weights [40,20,40].
  draws = {Draw(41)};
  EXPECT_EQ(Graph().GetServerNextPoint(7, 201, 9), 4);
  // A drawn point held by staff is dropped and the draw repeats over the rest.
  Graph().SetPointState(3, 50, 1);
  // The first draw lands on 3, which staff hold; the second runs over [4, 11] and lands on 4.
  draws = {Draw(1), Draw(1)};
  EXPECT_EQ(Graph().GetServerNextPoint(8, 201, 9), 4);
  // Every point held: the last drawn, still held.
  for (int p : {4, 11}) Graph().SetPointState(p, 50, 1);
  // Each draw takes the first of what is left: 3, then 4, then 11. Staff therefore still get a
  // point when nothing is free, unlike the -1 for a type without points.
  draws = {Draw(1), Draw(1), Draw(1)};
  EXPECT_EQ(Graph().GetServerNextPoint(9, 201, 9), 11);
  // Forgetting an NPC removes its counts entirely: the result is -1, not the starting count of 1.
  Graph().RemoveNpcWeight(7);
  EXPECT_EQ(Graph().GetNpcPointWeight(7, 4), -1);
}

TEST_F(WayPointTest, PatrolsFollowLinksByVisitCounts) {
  ShowTown(2);
  // 2 links to 3 and 4 (both walk points of 201): unvisited first, then the least visited.
  std::vector<int> walk;
  // The first two calls take the unvisited 3 and 4. With both counts equal the earlier link, 3,
  // wins, which leaves 4 as the least visited for the last call.
  for (int i = 0; i < 4; ++i) walk.push_back(Graph().GetNextPointByPointId(5, 2, 9));
  EXPECT_EQ(walk, (std::vector<int>{3, 4, 3, 4}));
  EXPECT_EQ(Graph().GetNextPointByPointId(5, 2, 5), -1) << "no linked seat";
  EXPECT_EQ(Graph().GetNextPointByPointId(5, 6, 9), -1) << "no links";
}

TEST_F(WayPointTest, AFreeSeatNeedsItsSlotBuilt) {
  ShowTown(2);
  CosplayDataModel& skins = *Models().cosplayDataModel;
  // Seat 5 stands behind slot 2001, which has no skin yet; seats 7 and 10 are free.
  std::map<int, int> seen;
  for (int r = 1; r < 20; ++r) {
    draws = {Draw(r)};
    ++seen[Graph().GetIdleSeatPointId(201)];
  }
  // Uses count because operator[] would insert the seat. The split between 7 and 10 is left open;
  // what matters is that nineteen different draws never give seat 5.
  EXPECT_EQ(seen.count(5), 0u);
  EXPECT_EQ(seen[7] + seen[10], 19);
  // With both usable seats taken only the one behind the locked slot remains, and the answer is
  // -1, not that seat.
  Graph().SetSeatPointState(7, 1);
  Graph().SetSeatPointState(10, 1);
  EXPECT_EQ(Graph().GetIdleSeatPointId(201), -1);
  skins.SaveCosplaySlot(2001, 1, true);
  ASSERT_FALSE(skins.isSlotLock(2001));
  EXPECT_EQ(Graph().GetIdleSeatPointId(201), 5);
  // The only seat of 202 is point 7, which was taken above. A shared seat has one state, so taking
  // it closes it for both areas.
  EXPECT_EQ(Graph().GetIdleSeatPointId(202), -1);
}

TEST_F(WayPointTest, TheWeightedDrawLeansAsItsRangeSays) {
  // The values follow total × 10 / own count in whole numbers: for [1, 3] the total is 4, giving
  // 40 / 1 = 40 and 40 / 3 = 13. Fewer visits therefore mean a larger share.
  EXPECT_EQ(TownWayPointManager::GetNewWeights({1, 1}), (std::vector<int>{20, 20}));
  EXPECT_EQ(TownWayPointManager::GetNewWeights({1, 3}), (std::vector<int>{40, 13}));
  // [1,1]: r from 1 to 39; the first wins 20 times, the second 19.
  std::map<int, int> wins;
  // The sum of the weights, 40, is not drawn. Values 1 to 20 go to the first point and 21 to 39 to
  // the second, so the last point has one value less.
  for (int r = 1; r <= 39; ++r) {
    draws = {Draw(r)};
    ++wins[TownWayPointManager::GetRandomPoint({5, 6}, {1, 1})];
  }
  EXPECT_EQ(wins[5], 20);
  EXPECT_EQ(wins[6], 19);
  for (uint32_t raw : {0u, 4u, 8u, 123u}) {
    draws = {raw};
    EXPECT_EQ(TownWayPointManager::GetRandomPoint({9}, {7}), 9);
  }
  EXPECT_EQ(TownWayPointManager::GetRandomPoint({}, {}), -1);
}

TEST_F(WayPointTest, AreasBehindMapPartsAreLockedUntilThePartOpens) {
  // Point 1 links to 2 in area 103 and to 3 in area 101, so the patrol further down has one target
  // behind a map part and one that is open.
  StoryTable("TownMapPoint1", R"({"id":1,"ToPoint":[2,3],"ActionType":[9,101]},)"
                              R"({"id":2,"ActionType":[9,103]},{"id":3,"ActionType":[9,101]})");
  StoryTable("TownMap", R"({"id":1,"areaID":0,"defalutUnLock":true},{"id":1,"areaID":1,"aiAreaID":101},)"
                        R"({"id":1,"areaID":3,"aiAreaID":103})");
  ShowTown(1);
  EXPECT_TRUE(TownWayPointManager::GetAreaIsUnlock(101));
  EXPECT_TRUE(TownWayPointManager::GetAreaIsUnlock(201));
  EXPECT_FALSE(TownWayPointManager::GetAreaIsUnlock(103));
  // The part number is the area id without its hundreds: 102 gives area_2 and 104 gives area_4.
  EXPECT_EQ(TownWayPointManager::GetAreaPartName(102), "TownMap_1_area_2");
  EXPECT_EQ(TownWayPointManager::GetAreaPartName(104), "TownMap_1_area_4");
  EXPECT_FALSE(Graph().IsUnlockByAreaId(Graph().GetTownMapPointById(2)));
  // A null point counts as unlocked.
  EXPECT_TRUE(Graph().IsUnlockByAreaId(nullptr));
  // The patrol skips the locked area's point.
  EXPECT_EQ(Graph().GetNextPointByPointId(1, 1, 9), 3);
  EXPECT_EQ(Graph().GetNextPointByPointId(1, 1, 9), 3);

  // The main hall's part opens as the map loader records it: from then on the area is unlocked.
  int area = 0;
  // The call also fills area, which the save below needs together with the part name.
  const auto part = TownMapCtrl::GetMapPartNameByEnum(TownMapCtrl::GetMapNameByMapIDAreaID(1, 3), area);
  ASSERT_TRUE(part);
  ObjectManager::GetInstance().townModel->SaveMapPartsByTownID(1, *part, area, true);
  // The graph is not rebuilt in between: the lock is looked up at each question, so an opened part
  // takes effect at once.
  EXPECT_TRUE(TownWayPointManager::GetAreaIsUnlock(103));
  EXPECT_TRUE(Graph().IsUnlockByAreaId(Graph().GetTownMapPointById(2)));
  EXPECT_FALSE(TownWayPointManager::GetAreaIsUnlock(102)) << "the kitchen's part is still closed";
}

}  // namespace
}  // namespace yelvo::test
