/*
 * Runs the update state of the loading screen against packaged, installed and published versions
 * set up through HotPatchTest. Apart from the first test, which calls OnUpdate by hand, a test
 * prepares the versions, sets the downloading tag, queues a CheckUpdate on the view and ticks
 * frames until the view reports that it has finished. It then inspects the status text, the tag,
 * the files on disk or the asset index. The tag has to be set before the queue runs, and whether
 * it survives shows if the next start will check again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "boot/res/AssetDatas.h"
#include "boot/CheckUpdate.h"
#include "boot/DownLoadScrollbar.h"
#include "boot/HotPatchTest.h"
#include "boot/LoadingViewLogic.h"
#include "core/CallTrace.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace yelvo::test {
namespace {

// A loading view whose queue holds only the update state, with a bar and a status line.
class CheckUpdateTest : public HotPatchTest {
 protected:
  // The base fixture has to be set up first. The handles between view, bar and labels are then
  // filled in by hand, and they must be in place before a state runs.
  void SetUp() override {
    HotPatchTest::SetUp();
    auto& go = engine::GameObject::Create("Loading", nullptr, true);
    view = &go.AddComponent<LoadingViewLogic>();
    explain = &engine::GameObject::Create("Explain", &go.transform(), true).AddComponent<engine::Text>();
    auto& barGo = engine::GameObject::Create("Bar", &go.transform(), true);
    bar = &barGo.AddComponent<DownLoadScrollbar>();
    barLabel = &engine::GameObject::Create("Label", &barGo.transform(), true).AddComponent<engine::Text>();
    bar->PlanText = engine::Handle<engine::Text>(barLabel);
    view->Explain = engine::Handle<engine::Text>(explain);
    view->DownLoadScrollbar = engine::Handle<DownLoadScrollbar>(bar);
  }

  // Moving the unique_ptr leaves the state object where it is, so the returned reference stays
  // valid for as long as the queue keeps the state.
  CheckUpdate& Queue() {
    auto state = std::make_unique<CheckUpdate>();
    CheckUpdate& ref = *state;
    state->LoadingLogic = engine::Handle<LoadingViewLogic>(view);
    view->mStateList.push_back(std::move(state));
    view->startLoading = true;
    return ref;
  }
  // Frames (with the scheduler, as the scene entry ticks it) until the queue has run empty.
  bool RunQueue(double seconds = 30) {
    // Returns false when the time runs out. Delays counted by the scheduler advance by 0.02 per
    // check, so one second takes 50 checks.
    return RunUntil(
        [&] {
          Orv::TimeManager::Instance().Update(0.02f);
          return view->isFinish;
        },
        seconds);
  }

  LoadingViewLogic* view = nullptr;
  engine::Text* explain = nullptr;
  engine::Text* barLabel = nullptr;
  DownLoadScrollbar* bar = nullptr;
};

// The counters are in kilobytes: 1536 of 3072 is shown as 1.50 M of 3.00 M, and the bar stands at
// 50%. The state is not queued, so IsDownload is set by hand.
TEST_F(CheckUpdateTest, TheStatusShowsMegabytesAndTheBarFreezesAtTheTotal) {
  CheckUpdate state;
  state.LoadingLogic = engine::Handle<LoadingViewLogic>(view);
  HotPatchManager& m = HotPatchManager::Instance();
  state.IsDownload = true;
  m.LoadSumSize = 3072;
  m.EndSumSize = 1536;
  state.OnUpdate();
  EXPECT_EQ(explain->text, "downloading ( 1.50 M / 3.00 M )");
  EXPECT_EQ(barLabel->text, "50%");
  EXPECT_FLOAT_EQ(state.pro, 0.5f);

  m.EndSumSize = 4000;  // more than the total (a file larger than its manifest said)
  state.OnUpdate();
  EXPECT_EQ(explain->text, "downloading ( 3.00 M / 3.00 M )");
  m.EndSumSize = 100;
  state.OnUpdate();
  EXPECT_EQ(explain->text, "downloading ( 3.00 M / 3.00 M )") << "once full the display stays at the total";

  EXPECT_EQ(CheckUpdate::ProgressText(0, 1024 * 12.345f), "0.00 M / 12.35 M");
}

TEST_F(CheckUpdateTest, NoUpdateEndsTheStateWithoutAShareOfTheBarAndKeepsTheLock) {
  Package(3, {});
  Publish(3, {{"a.txt", "a"}});
  ResMgr::CreatDownloadingTag();
  // Cleared so that the count at the end covers this run alone.
  Orv::CallTrace::Clear();
  Queue();
  ASSERT_TRUE(RunQueue());
  EXPECT_EQ(explain->text, "checking version...");
  EXPECT_FLOAT_EQ(view->totalPro, 0) << "the update state takes no share of the queue's bar";
  EXPECT_TRUE(ResMgr::CheckNeedDownloading()) << "the next start checks again";
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_loading,{\"g_loading_step\":\"0\"").size(), 1u);
}

TEST_F(CheckUpdateTest, AnUpdateIsDownloadedAndTheAssetTablesAreReadAgain) {
  Package(1, {{"defaultWrap", "{\"mKey\":\"defaultWrap\",\"mAssetDataArray\":[]}"}});
  Publish(2, {{"defaultWrap",
               "{\"mKey\":\"defaultWrap\",\"mAssetDataArray\":[{\"mType\":3,\"mAssetName\":\"UpdatedTable\","
               "\"mAssetPath\":\"Config/UpdatedTable.json\",\"mDepends\":[]}]}"},
              {"Config/UpdatedTable.json", "{\"list\":[]}"}});
  ResMgr::CreatDownloadingTag();
  Queue();
  // The scheduler time from the update's installation to the end of the state.
  float afterInstall = -1;
  // The value -1 means not yet installed, and the tag's disappearance marks the installation.
  // Adding the step before testing the tag makes the frame that sees the installation count as 0
  // instead of 0.02.
  ASSERT_TRUE(RunUntil([&] {
    Orv::TimeManager::Instance().Update(0.02f);
    if (afterInstall >= 0) afterInstall += 0.02f;
    if (afterInstall < 0 && !ResMgr::CheckNeedDownloading()) afterInstall = 0;
    return view->isFinish;
  }));
  EXPECT_NEAR(afterInstall, 1.0f, 0.05f) << "the tables are read again one second after the installation";
  EXPECT_FALSE(ResMgr::CheckNeedDownloading());
  EXPECT_NE(AssetDatas::GetInstance().GetAssetData("UpdatedTable"), nullptr) << "the downloaded table was loaded";
  EXPECT_EQ(ReadText(P + "/Config/UpdatedTable.json"), "{\"list\":[]}");
  EXPECT_FALSE(bar->gameObject().activeSelf()) << "the bar hides once the update is in place";
}

TEST_F(CheckUpdateTest, AFileThatKeepsFailingEndsTheStateAfterABoundedNumberOfRounds) {
  ExpectErrors quiet;
  Package(1, {});
  Install(1, {{"table.json", "installed"}});
  Publish(2, {{"table.json", "published"}});
  // Replaces the served file after publishing, so its content no longer matches what the manifest
  // describes and each attempt fails.
  WriteServerFile(2, "table.json", "broken");
  ResMgr::CreatDownloadingTag();
  Queue();
  ASSERT_TRUE(RunQueue(60)) << "the loading screen does not wait for ever";
  // Each round uses up its full number of attempts, so the total is the product of both limits.
  EXPECT_EQ(Requests("2/table.json"), CheckUpdate::kMaxDownloadRounds * HotPatchManager::DOWNLOADCOUNT);
  EXPECT_EQ(ReadText(P + "/table.json"), "installed");
  EXPECT_TRUE(ResMgr::CheckNeedDownloading());
}

TEST_F(CheckUpdateTest, AnUpdateThatFailsBeforeAnyFileEndsTheStateAtOnce) {
  // The first manifest names a file outside the target folder; the second is JSON that breaks off.
  const char* manifests[] = {
      R"({"Versions":"2","DataList":[{"Name":"../escape","Md5":"0123456789abcdef0123456789abcdef","Size":1}]})",
      R"({"Versions":"2","DataList":)",
  };
  for (const char* manifest : manifests) {
    SCOPED_TRACE(manifest);
    ExpectErrors quiet;
    Package(1, {});
    Install(1, {{"a.txt", "installed"}});
    PublishRaw(manifest);
    ResMgr::CreatDownloadingTag();
    // The view is shared by both passes. Left true from the first one, the flag would end the
    // second run before its state had worked.
    view->isFinish = false;
    Queue();
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(ResMgr::CheckNeedDownloading());
    EXPECT_EQ(ReadText(P + "/a.txt"), "installed");
    // The installed manifest must still say version 1, so the refused one has not replaced it.
    EXPECT_EQ(HotPatchManager::VersionNumber(*ResMgr::ReadVersionManifest(P + "/version.manifest")), 1);
  }
}

}  // namespace
}  // namespace yelvo::test
