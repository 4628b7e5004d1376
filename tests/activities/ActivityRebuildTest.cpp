// A period that ends while a server save is being rebuilt: the activity's server data is cleared only
// when the rebuild has ended, not while the rebuilt keys may still arrive.
#include <gtest/gtest.h>

#include "activities/ActivityBaseDataModel.h"
#include "activities/ActivityManager.h"
#include "activities/ActivityModel.h"
#include "engine/store/PlayerPrefs.h"
#include "server/LoggedInPlayerTest.h"

namespace yelvo::test {
namespace {

// The slot machine's type; counts the clears of its server data.
class ClearCountingActivityModel : public ActivityBaseDataModel {
 public:
  void InitData() override { activityTypeId = "1024"; }
  void ClearOldServerData() override { ++clears; }
  int clears = 0;
};

class ActivityRebuildTest : public LoggedInPlayerTest {};

TEST_F(ActivityRebuildTest, AStopDuringTheRebuildClearsTheServerDataWhenTheRebuildEnds) {
  ClearCountingActivityModel model;
  model.InitModel();
  const std::string record = R"({"id":"61","activityId":"1024","countdown":1,"beginTime":1699990000,)"
                             R"("endTime":1700090000,"labels":["natural"]})";
  ActivityManager::Instance().model->UpdateListData(R"({"61":)" + record + "}", false);
  ASSERT_EQ(model.activityDataVo.activitySoleId, "61");

  Server().serverModel.SetServerDataVo(Server().ParseServerData(R"({"increment":40,"stage":4})"));
  Server().serverModel.SetSyncArchive(40);
  Server().SyncServerDataByLoadingView();
  ASSERT_TRUE(Server().IsSyncServerData);
  model.StopActivity("", false);
  EXPECT_TRUE(model.activityDataVo.activitySoleId.empty());
  EXPECT_EQ(model.clears, 0) << "not while the rebuild runs";
  EXPECT_EQ(engine::PlayerPrefs::GetString("ClearServerData1024"), "1");

  Frames(60);
  ASSERT_FALSE(Server().rebuild);
  ASSERT_FALSE(Server().IsSyncServerData);
  EXPECT_EQ(model.clears, 1) << "the end of the rebuild raised the deferred clear";
  EXPECT_EQ(engine::PlayerPrefs::GetString("ClearServerData1024"), "0");
}

}  // namespace
}  // namespace yelvo::test
