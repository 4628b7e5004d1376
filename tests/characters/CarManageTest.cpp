// The car layer around stories (found or not when the town view opens, two stories in a row, the
// listeners removed by the rebuild) and the dormant spawner's choices: compatible ways, the template
// pool's proportions and the counting step.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "boot/res/ResMgr.h"
#include "characters/CarManage.h"
#include "characters/ICarWayInfoVo.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"

namespace yelvo::test {
namespace {

// Each case drives the CarManage singleton against data it builds itself: Way fills the shared way
// table, Layer creates the object the cars live in, and Story fires the start or end event that
// the manager listens for.
class CarManageTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
  }
  static void Story(bool start) {
    Orv::EventManager::Instance().DispatchEvent(start ? UserEventType::START_STORY : UserEventType::END_STORY);
  }
  static engine::GameObject& Layer() {
    engine::GameObject& layer = engine::GameObject::Create("CarLayer");
    layer.set_tag("carLayer");
    return layer;
  }
  // Adds one row to the list only, so a case calls InitMap once its rows are in. An empty reject
  // names no way to avoid. All rows share the same short drive, which the spawner case relies on.
  static void Way(int id, const char* name, const char* reject) {
    ICarWayInfoVo row;
    row.id = row.ID = id;
    row.WayName = name;
    row.RejectWay = reject;
    row.BornPoint = "1;2;0";
    row.ToPoint = "5;2;0";
    row.MoveTime = 2;
    StoryDataManager::Instance().carWayInfoMap.list.push_back(row);
  }
};

TEST_F(CarManageTest, StoriesHideAndShowTheLayerOnlyOnceOneWasFound) {
  CarManage& cars = CarManage::Instance();
  cars.Init();
  cars.SetTownView(nullptr);
  engine::GameObject& layer = Layer();
  // The layer was created after SetTownView had looked for it, so this story must leave it active;
  // the later SetTownView calls pick it up.
  Story(true);
  EXPECT_TRUE(layer.activeSelf()) << "no layer existed when the view opened";
  cars.SetTownView(nullptr);
  cars.SetTownView(nullptr);  // a view opened again adds no second listener
  for (int story = 0; story < 2; ++story) {
    SCOPED_TRACE(story);
    Story(true);
    EXPECT_FALSE(layer.activeSelf());
    Story(false);
    EXPECT_TRUE(layer.activeSelf());
  }
  cars.RemoveEventListener();
  Story(true);
  EXPECT_TRUE(layer.activeSelf()) << "the rebuild took the listeners away";
}

TEST_F(CarManageTest, AWayOfARoundShunsTheChosenWaysAndThoseThatRejectThem) {
  Way(1, "north", "");
  Way(2, "south", "north");
  Way(3, "east", "");
  Way(4, "north", "");
  StoryDataManager::Instance().carWayInfoMap.InitMap();
  CarManage& cars = CarManage::Instance();
  const auto& rows = StoryDataManager::Instance().carWayInfoMap.list;
  std::map<int, int> drawn;
  for (int i = 0; i < 200; ++i) {
    // Row 0 is the way already chosen. South drops out because it rejects north, and row 4 because
    // it carries the same name under another id, which leaves only id 3. Repeated draws make a
    // wrong candidate very likely to show.
    const ICarWayInfoVo* way = cars.RandomWay({&rows[0]});
    ASSERT_NE(way, nullptr);
    ++drawn[way->ID];
  }
  EXPECT_EQ(drawn.size(), 1u) << "only east fits beside north";
  EXPECT_EQ(drawn.begin()->first, 3);
  // With east taken as well no row is left, and the result is null rather than a repeated way.
  EXPECT_EQ(cars.RandomWay({&rows[0], &rows[2]}), nullptr);
  // A fourth part is ignored; below, an unreadable or absent part becomes 0.
  EXPECT_EQ(CarManage::GetVecPointByStr("1.5;-2;0.25;9"), (engine::Vector3{1.5f, -2, 0.25f}));
  EXPECT_EQ(CarManage::GetVecPointByStr("x;2"), (engine::Vector3{0, 2, 0}));
}

TEST_F(CarManageTest, ThePoolHandsOutTheFourKindsFourThreeTwoOne) {
  CarManage& cars = CarManage::Instance();
  cars.Init();
  std::map<std::string, int> kinds;
  // Ten draws empty exactly one filling (4 + 3 + 2 + 1), so the counts are exact whatever order
  // the templates come in.
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* tpl = cars.TakeCarTemplate();
    ASSERT_NE(tpl, nullptr);
    ++kinds[tpl->name()];
  }
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"Car_bus", 4}, {"Car_green", 2}, {"Car_white", 3}, {"Car_yellow", 1}}));
  EXPECT_TRUE(cars.carObjectPool.empty());
  EXPECT_NE(cars.TakeCarTemplate(), nullptr) << "an empty pool fills again";
  // Ten refilled less the one just taken.
  EXPECT_EQ(cars.carObjectPool.size(), 9u);
}

TEST_F(CarManageTest, TheSpawnerSendsCarsOnTheFirstCallAndEverySixtiethAfter) {
  Way(1, "north", "");
  Way(2, "south", "");
  StoryDataManager::Instance().carWayInfoMap.InitMap();
  CarManage& cars = CarManage::Instance();
  cars.Init();
  engine::GameObject& layer = Layer();
  // Must follow Layer(), since the layer is looked up when the view opens.
  cars.SetTownView(nullptr);
  cars._startAddCarToLayer();
  EXPECT_EQ(layer.children().size(), 2u) << "two cars on two different ways";
  // These are calls 2 to 60, which add nothing; call 61 sends the next pair.
  for (int i = 0; i < 59; ++i) cars._startAddCarToLayer();
  EXPECT_EQ(layer.children().size(), 2u);
  cars._startAddCarToLayer();
  EXPECT_EQ(layer.children().size(), 4u);
  // 25 steps of 0.1 make 2.5, past the MoveTime of 2 set in Way, so both pairs have arrived.
  Step(25, 0.1f);
  EXPECT_TRUE(layer.children().empty()) << "each car goes when its drive ends";
}

}  // namespace
}  // namespace yelvo::test
