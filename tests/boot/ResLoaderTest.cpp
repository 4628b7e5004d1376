/*
 * Exercises resource loading on small files: a test writes what it needs, Index makes the names
 * known, and loaders then ask for them. The loaders share one registry, ResMgr, where each
 * loader's hold counts as one reference, and an asset without holders is dropped by a later sweep
 * that runs within a Step. Asynchronous loads go through a limited number of running slots, so the
 * tests check states right after a request and again after some steps. Sprites and pooled objects
 * are fetched through loaders as well.
 */
#include <gtest/gtest.h>

#include "boot/res/AssetBundleRes.h"
#include "boot/BootTest.h"
#include "boot/res/ResCacheManager.h"
#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "boot/res/ResType.h"
#include "boot/res/ResourcesRes.h"
#include "engine/assets/Bundle.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/store/Paths.h"

namespace yelvo::test {

// A pooled object type; its layout is "Prefab/Pool/PoolCell".
class PoolCell : public ResBase {
 public:
  // Counts its calls, so a test can see that a pooled cell is set up once and not again on reuse.
  void initView() override { ++initViews; }
  int initViews = 0;
};

namespace {

class ResLoaderTest : public BootTest {
 protected:
  void WriteTables(int n, int bytesPerStep = 0) {
    // File i is the 11 characters of the empty list plus 10 * i spaces, so later files take longer
    // to read. A step size of 0 leaves the engine's setting alone.
    for (int i = 0; i < n; ++i)
      Write("Config/T" + std::to_string(i) + ".json", "{\"list\":[]}" + std::string(static_cast<size_t>(10 * i), ' '));
    if (bytesPerStep) engine::Assets::SetAsyncBytesPerStep(bytesPerStep);
  }
  static std::vector<std::string> Names(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("T" + std::to_string(i));
    return out;
  }
  void WritePng(const std::string& rel, int w, int h) {
    engine::Texture2D t(w, h);
    Write(rel, engine::Texture2D::EncodeToPNG(t));
  }
};

TEST_F(ResLoaderTest, NamesAreHeldOnceInAnyCase) {
  Write("Config/Foo.json", "{\"list\":[]}");
  Index();
  ResLoader loader;
  const engine::TextAsset* a = loader.LoadSync<engine::TextAsset>("Foo");
  const engine::TextAsset* b = loader.LoadSync<engine::TextAsset>("foo");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(loader.HeldCount(), 1u);
  // The second request by the same loader adds no hold, and the registry finds the entry under
  // another casing too.
  EXPECT_EQ(ResMgr::Instance().GetRes("FOO")->RefCount(), 1);
  // Asked as another type, the same asset is none.
  EXPECT_EQ(loader.LoadSync<engine::Texture2D>("foo"), nullptr);
}

TEST_F(ResLoaderTest, AnAssetIsFreedTheFrameAfterItsLastHolderLetGo) {
  Write("Config/Shared.json", "{\"list\":[]}");
  Index();
  auto a = std::make_unique<ResLoader>(), b = std::make_unique<ResLoader>();
  ASSERT_NE(a->LoadSync<engine::TextAsset>("Shared"), nullptr);
  ASSERT_NE(b->LoadSync<engine::TextAsset>("Shared"), nullptr);
  auto res = ResMgr::Instance().GetRes("shared");
  EXPECT_EQ(res->RefCount(), 2);

  // One hold of two goes, so the sweep leaves the asset loaded.
  a->Dispose();
  Step(1);
  EXPECT_EQ(ResMgr::Instance().GetRes("shared"), res);
  EXPECT_EQ(res->State(), ResState::Ready);

  b.reset();  // destroying a loader gives its holds back too
  EXPECT_EQ(ResMgr::Instance().GetRes("shared"), res) << "still registered until the sweep";
  Step(1);
  EXPECT_EQ(ResMgr::Instance().GetRes("shared"), nullptr);
  EXPECT_EQ(res->State(), ResState::Waiting);
  // A disposed loader still works.
  EXPECT_NE(a->LoadSync<engine::TextAsset>("Shared"), nullptr);
}

TEST_F(ResLoaderTest, UnknownNamesGiveNoneAndWarnings) {
  Index();
  LogCapture warnings(engine::LogType::Warning);
  ResLoader loader;
  EXPECT_EQ(loader.LoadSync<engine::TextAsset>("Nothing"), nullptr);
  EXPECT_EQ(warnings.lines, (std::vector<std::string>{"Failed to Create Res. Not Find AssetData:nothing",
                                                      "Failed to Load ResName:nothing"}));
  // Neither an empty name nor one that is not held may disturb the loader.
  loader.ReleaseRes("");
  loader.ReleaseRes("nothing");
  EXPECT_EQ(loader.HeldCount(), 0u);
}

TEST_F(ResLoaderTest, AsynchronousLoadsRunEightAtATime) {
  WriteTables(10, 11);  // file i (11 + 10 i bytes) takes i + 1 steps
  Index();
  ResLoader loader;
  int calls = 0;
  loader.Add2Load(Names(10));
  EXPECT_EQ(loader.WaitingCount(), 10u);
  EXPECT_FLOAT_EQ(loader.Progress(), 0.0f);
  loader.LoadAsync([&] { ++calls; });
  ResMgr& mgr = ResMgr::Instance();
  EXPECT_EQ(mgr.RunningCoroutines(), 8);
  EXPECT_EQ(mgr.QueuedTasks(), 2u);
  EXPECT_EQ(mgr.GetRes("t8")->State(), ResState::Loading) << "queued loads are Loading too";
  // Progress counts loads that have been handed over, not finished ones, so it reaches 1 while all
  // ten are still Loading.
  EXPECT_FLOAT_EQ(loader.Progress(), 1.0f) << "nothing waits to start";

  Step(1);  // the first file is read: the ninth load starts
  EXPECT_EQ(mgr.GetRes("t0")->State(), ResState::Ready);
  EXPECT_EQ(mgr.RunningCoroutines(), 8);
  EXPECT_EQ(mgr.QueuedTasks(), 1u);
  // Forty steps cover the longest file, 101 bytes at 11 a step or 10 steps, together with its wait
  // in the queue. The callback runs once for the whole batch.
  Step(40);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(mgr.RunningCoroutines(), 0);
  for (const auto& n : Names(10)) EXPECT_EQ(mgr.GetRes(n)->State(), ResState::Ready) << n;
  EXPECT_NE(loader.LoadSync<engine::TextAsset>("T9"), nullptr);
}

TEST_F(ResLoaderTest, LoadAsyncCallsAtOnceWhenNothingIsLeftToLoad) {
  Write("Config/A.json", "{\"list\":[]}");
  Index();
  ResLoader idle, waiting, other;
  int idleCalls = 0, waitingCalls = 0;
  idle.LoadAsync([&] { ++idleCalls; });
  EXPECT_EQ(idleCalls, 1);

  waiting.Add2Load("A");
  // Assets are shared, so this loader makes A ready for the waiting one, whose pass then finds
  // nothing to read and calls back inside LoadAsync.
  ASSERT_NE(other.LoadSync<engine::TextAsset>("A"), nullptr);  // ready before the pass runs
  waiting.LoadAsync([&] { ++waitingCalls; });
  EXPECT_EQ(waitingCalls, 1);
  EXPECT_EQ(waiting.LoadingCount(), 0);
}

TEST_F(ResLoaderTest, ReleasingCancelsThePendingListener) {
  WriteTables(2, 10);
  Index();
  ResLoader loader;
  int calls = 0;
  loader.Add2Load(Names(2));
  loader.ReleaseRes("T0");
  loader.ReleaseRes("T1");
  loader.LoadAsync([&] { ++calls; });  // nothing held: called at once
  EXPECT_EQ(calls, 1);

  loader.Add2Load(Names(2));
  loader.LoadAsync([&] { ++calls; });
  // Letting go while the files are being read also drops the callback, so the count stays at 1
  // even after the reads had time to end.
  loader.ReleaseAllRes();
  Step(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(ResLoaderTest, ALoadingObjectIsNeverFreed) {
  WriteTables(2, 10);  // T1 takes two steps
  Index();
  ResLoader loader;
  loader.Add2Load("T1");
  loader.LoadAsync([] {});
  auto res = ResMgr::Instance().GetRes("t1");
  loader.ReleaseAllRes();
  // No holder is left, yet the object refuses release while it is Loading. Once Ready it stays
  // until ClearOnUpdate asks for another sweep.
  EXPECT_EQ(res->RefCount(), 0);
  EXPECT_FALSE(res->ReleaseRes());
  Step(1);  // the sweep passes over it while it loads
  EXPECT_EQ(ResMgr::Instance().GetRes("t1"), res);
  Step(3);
  EXPECT_EQ(res->State(), ResState::Ready);
  EXPECT_EQ(ResMgr::Instance().GetRes("t1"), res) << "nothing marked the registry again";
  ResMgr::Instance().ClearOnUpdate();
  Step(1);
  EXPECT_EQ(ResMgr::Instance().GetRes("t1"), nullptr);
}

TEST_F(ResLoaderTest, AQueuedLoadWhoseHoldersLeftFailsAtItsTurn) {
  WriteTables(9, 10);
  Index();
  ResLoader first, second;
  // Eight loads fill the running slots, so T8 has to queue and has not started when its only
  // holder lets go.
  first.Add2Load({"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7"});
  first.LoadAsync([] {});
  second.Add2Load("T8");
  second.LoadAsync([] {});
  auto res = ResMgr::Instance().GetRes("t8");
  std::vector<bool> told;
  res->RegisteResListener(ResListener::Forever([&](bool ok, IRes&) { told.push_back(ok); }, "probe"));
  EXPECT_EQ(ResMgr::Instance().QueuedTasks(), 1u);
  second.ReleaseAllRes();
  // T0 has 11 bytes, read at 10 a step, so its slot comes free by the second step. T8's turn then
  // comes with no holder: its listener hears false and it returns to Waiting.
  Step(2);
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_EQ(res->State(), ResState::Waiting);
}

TEST_F(ResLoaderTest, BundleContentsWaitForTheirBundle) {
  std::filesystem::create_directories(data_ + "/StreamingAssets");
  ASSERT_TRUE(engine::Bundle::Write(data_ + "/StreamingAssets/ui.bundle",
                                    {{"In/panel.json", "{\"list\":[1]}"}, {"In/other.txt", "x"}}));
  ASSERT_TRUE(engine::Files::Copy(data_ + "/StreamingAssets/ui.bundle",
                                  engine::Paths::PersistentDataPath() + "/ui.bundle"));
  Index();
  ResLoader loader;
  loader.Add2Load("Panel");
  // Asking for a file inside a bundle also holds the bundle, and puts it first, since it must be
  // open before the file can be read.
  EXPECT_EQ(loader.HeldNames(), (std::vector<std::string>{"ui.bundle", "panel"}));
  std::vector<std::string> ready;
  for (const char* n : {"ui.bundle", "panel"})
    ResMgr::Instance().GetRes(n)->RegisteResListener(
        ResListener::Forever([&](bool ok, IRes& r) { ready.push_back(r.AssetName() + (ok ? "" : " failed")); }, "probe"));
  bool done = false;
  loader.LoadAsync([&] { done = true; });
  EXPECT_EQ(ResMgr::Instance().GetRes("ui.bundle")->State(), ResState::Loading);
  EXPECT_EQ(ResMgr::Instance().GetRes("panel")->State(), ResState::Waiting) << "starts once its bundle is open";
  EXPECT_LT(loader.Progress(), 1.0f);
  Step(5);
  EXPECT_TRUE(done);
  EXPECT_EQ(ready, (std::vector<std::string>{"ui.bundle", "panel"}));
  const engine::TextAsset* panel = loader.LoadSync<engine::TextAsset>("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text(), "{\"list\":[1]}");
}

TEST_F(ResLoaderTest, SpritesComeFromTheirAtlasOrPicture) {
  WritePng("Atlas/icons/icon_coin.png", 4, 2);
  WritePng("Textures/banner.png", 8, 3);
  Index();
  auto extra = std::make_unique<AssetDataGroup>("defaultWrap");
  // Lists a sprite as part of the atlas although no picture of that name was written, which makes
  // a name that is indexed but cannot be found.
  extra->AddAssetData("ghost", ResType::Sprite, {"icons"}, "");
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(extra));

  ResLoader loader;
  engine::Sprite* coin = loader.LoadSync<engine::Sprite>("Icon_Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name(), "Icon_Coin");
  EXPECT_EQ(coin->size(), (engine::Vector2{4, 2}));
  EXPECT_EQ(loader.LoadSync<engine::Sprite>("icon_coin"), coin) << "cached per loader";

  engine::Sprite* banner = loader.LoadSync<engine::Sprite>("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->size(), (engine::Vector2{8, 3}));
  // The pivot is the centre in pixels: 8 / 2 = 4 and 3 / 2 = 1.5.
  EXPECT_EQ(banner->pivot(), (engine::Vector2{4, 1.5f}));

  LogCapture warnings(engine::LogType::Warning);
  EXPECT_EQ(loader.LoadSync<engine::Sprite>("ghost"), nullptr) << "the atlas has no such sprite";
  // The miss is cached too: asked again, the loader does not go back to the atlas.
  loader.ReleaseRes("icons");
  ASSERT_FALSE(loader.Holds("icons"));
  EXPECT_EQ(loader.LoadSync<engine::Sprite>("ghost"), nullptr);
  // A new look into the atlas would have taken a hold on it again.
  EXPECT_FALSE(loader.Holds("icons"));
  EXPECT_EQ(loader.LoadSync<engine::Sprite>("nowhere"), nullptr);
  // The sprite missing from its atlas logs no warning here; the name absent from the index does.
  EXPECT_EQ(warnings.lines, std::vector<std::string>{"Not Find Sprite Name:nowhere"});
  loader.Dispose();
  EXPECT_EQ(loader.HeldCount(), 0u);
}

TEST_F(ResLoaderTest, ThePoolHandsBackWhatItWasGiven) {
  Write("Prefab/Pool/PoolCell.json", "{\"name\":\"PoolCell\"}");
  Index();
  ResCacheManager& pool = ResCacheManager::GetInstance();
  PoolCell* cell = pool.GetRes<PoolCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->initViews, 1);
  EXPECT_EQ(cell->resLoader, &pool.loader());

  cell->Recovery();
  // The second return of a cell already in the pool is ignored; pooled twice, it could be handed
  // to two users at once.
  cell->Recovery();
  EXPECT_EQ(pool.PooledCount(typeid(PoolCell)), 1u);
  EXPECT_FALSE(cell->gameObject().activeSelf());
  EXPECT_EQ(cell->gameObject().transform().parent(), &pool.CacheObject().transform());

  EXPECT_EQ(pool.GetRes<PoolCell>(), cell);
  EXPECT_EQ(cell->initViews, 1);
  EXPECT_EQ(pool.PooledCount(typeid(PoolCell)), 0u);
  // The pool is empty again, so a new cell is made from the layout.
  PoolCell* second = pool.GetRes<PoolCell>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, cell);
}

}  // namespace
}  // namespace yelvo::test
