#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Curve {
  std::vector<float> keys;
};

class AssetsTest : public yelvo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Assets::SetRoot(tmp / "data");
    Put("Prefab/UserTivra/PanelStretchStretch.json", R"({"name":"PanelStretchStretch"})");
    Put("Config/table.json", R"({"from":"data"})");
    Put("Both/x.json", R"({"kind":"json"})");
    Put("Both/x.txt", "plain text");
    Put("Text/en.txt", "ёж");
    Put("Img/icon.png", std::string("\x89PNG\0\x01", 6));
    Put("Broken/bad.json", "{nope");
  }
  void TearDown() override {
    Assets::UnregisterLoader("curve");
    Assets::Reset();
    EngineTest::TearDown();
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::string full = tmp / ("data/" + name);
    ASSERT_TRUE(Files::CreateDirectory(full.substr(0, full.rfind('/'))));
    ASSERT_TRUE(Files::WriteAllBytes(full, bytes));
  }
  testing::TempFolder tmp;
};

TEST_F(AssetsTest, SyncLoadsByPathFollowTheLookupOrder) {
  auto layout = Assets::LoadJson("Prefab/UserTivra/PanelStretchStretch");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ((*layout)["name"], "PanelStretchStretch");
  EXPECT_EQ(Assets::LoadText("Both/x")->text(), "plain text");    // text: .txt before .json
  EXPECT_EQ((*Assets::LoadJson("Both/x"))["kind"], "json");       // json: .json first
  EXPECT_EQ(Assets::LoadText("Both/x.json")->text(), R"({"kind":"json"})");  // a full name works too
  EXPECT_EQ(Assets::LoadText("\\Text/en")->text(), "ёж");
  EXPECT_EQ(Assets::LoadBytes("Img/icon")->bytes, std::string("\x89PNG\0\x01", 6));
  EXPECT_EQ(Assets::Locate("text", "Both/x"), tmp / "data" + ":Both/x.txt");
  EXPECT_EQ(Assets::LoadText("Text/en"), Assets::LoadText("Text/en"));  // cached
  EXPECT_EQ(Assets::List("Both"), (std::vector<std::string>{"Both/x"}));
  EXPECT_EQ(Debug::ErrorCount(), 0);
}

TEST_F(AssetsTest, MissingOrBadAssetsAreNullAndLogged) {
  yelvo::test::ExpectErrors errors;
  EXPECT_EQ(Assets::LoadText("Prefab/Nope"), nullptr);
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_NE(Debug::LastError().find("Prefab/Nope"), std::string::npos);
  EXPECT_EQ(Assets::LoadText("Img/icon"), nullptr);  // no text extension matches a .png
  EXPECT_EQ(Assets::LoadText("../data/Text/en"), nullptr);
  EXPECT_EQ(Assets::LoadJson("Broken/bad"), nullptr);
  EXPECT_EQ(Assets::Load<Curve>("curve", "Text/en"), nullptr);  // no such kind
  EXPECT_GE(errors.Count(), 5);
  int before = errors.Count();
  EXPECT_FALSE(Assets::Exists("text", "Prefab/Nope"));  // the quiet question
  EXPECT_TRUE(Assets::Exists("json", "Config/table"));
  EXPECT_EQ(errors.Count(), before);
}

TEST_F(AssetsTest, MountedBundlesAreSearchedFirstNewestFirst) {
  const std::string a = tmp / "a.zip", b = tmp / "b.zip";
  ASSERT_TRUE(Bundle::Write(a, {{"Config/table.json", R"({"from":"a"})"}, {"Only/inA.txt", "A"}}));
  ASSERT_TRUE(Bundle::Write(b, {{"Config/table.json", R"({"from":"b"})"}}));
  auto ba = Bundle::Open(a), bb = Bundle::Open(b);
  ASSERT_TRUE(ba && bb);
  EXPECT_EQ(ba->Names(), (std::vector<std::string>{"Config/table.json", "Only/inA.txt"}));

  Assets::Mount(ba);
  EXPECT_EQ((*Assets::LoadJson("Config/table"))["from"], "a");
  EXPECT_EQ(Assets::LoadText("Only/inA")->text(), "A");
  Assets::Mount(bb);
  Assets::Unload("Config/table");
  EXPECT_EQ((*Assets::LoadJson("Config/table"))["from"], "b");
  EXPECT_EQ(Assets::Locate("json", "Config/table"), b + ":Config/table.json");
  EXPECT_EQ(Assets::List("Only"), (std::vector<std::string>{"Only/inA"}));

  Assets::Unmount(bb, true);  // drops what came from b
  EXPECT_EQ((*Assets::LoadJson("Config/table"))["from"], "a");
  Assets::Unmount(ba, true);
  EXPECT_EQ((*Assets::LoadJson("Config/table"))["from"], "data");
  EXPECT_EQ(Debug::ErrorCount(), 0);

  yelvo::test::ExpectErrors errors;
  ASSERT_TRUE(Files::WriteAllText(tmp / "junk.zip", "not a zip"));
  EXPECT_EQ(Bundle::Open(tmp / "junk.zip"), nullptr);
  EXPECT_EQ(Bundle::Open(tmp / "none.zip"), nullptr);
  EXPECT_EQ(errors.Count(), 2);
  ASSERT_TRUE(Bundle::Write(tmp / "empty.zip", {}));
  auto empty = Bundle::Open(tmp / "empty.zip");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->Names().empty());
}

TEST_F(AssetsTest, AsyncRequestsCompleteOverFramesDrivenByTheFrameLoop) {
  Put("Big/blob.bytes", std::string(250, 'z'));
  Assets::SetAsyncBytesPerStep(100);
  auto big = Assets::LoadAsync("bytes", "Big/blob");     // 3 steps
  auto small = Assets::LoadAsync("json", "Config/table");  // 1 step
  int completions = 0;
  big->OnCompleted(Callback<void(AssetRequest&)>::Forever([&](AssetRequest& r) {
    ++completions;
    EXPECT_EQ(r.Get<TextAsset>()->bytes.size(), 250u);
  }));
  small->OnCompleted(Callback<void(AssetRequest&)>(OwnerRef(), {}, [&](AssetRequest&) { ++completions; }));  // owner gone
  EXPECT_FALSE(big->isDone());
  EXPECT_EQ(big->progress(), 0.0f);

  Step();  // Application::Tick runs the asset services
  EXPECT_TRUE(small->isDone());
  EXPECT_EQ((*small->Get<json::Value>())["from"], "data");
  EXPECT_EQ(small->Get<TextAsset>(), nullptr);  // typed access checks the type
  EXPECT_FALSE(big->isDone());
  EXPECT_NEAR(big->progress(), 1.0f / 3.0f, 1e-6);
  Step();
  EXPECT_FALSE(big->isDone());
  Step();
  EXPECT_TRUE(big->isDone());
  EXPECT_EQ(big->progress(), 1.0f);
  EXPECT_EQ(completions, 1);  // the ownerless callback was skipped
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Assets::PendingCount(), 0);

  yelvo::test::ExpectErrors errors;
  auto missing = Assets::LoadAsync("text", "No/such");
  Step();
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);
  EXPECT_EQ(errors.Count(), 1);

  Assets::SetAsyncBytesPerStep(1 << 20);
  ASSERT_TRUE(Bundle::Write(tmp / "c.zip", {{"In/c.txt", "C"}}));
  auto open = Assets::OpenBundleAsync(tmp / "c.zip");
  Step();
  ASSERT_TRUE(open->isDone());
  ASSERT_NE(open->Get<Bundle>(), nullptr);
  EXPECT_TRUE(open->Get<Bundle>()->Contains("In/c.txt"));
  auto late = Assets::LoadAsync("text", "Text/en");
  Assets::Reset();
  EXPECT_TRUE(late->isDone());
  EXPECT_EQ(late->asset(), nullptr);
}

TEST_F(AssetsTest, RegisteredLoadersCachingAndUnloading) {
  yelvo::test::ExpectErrors errors;
  int loads = 0;
  Assets::RegisterLoader<Curve>("curve", {".curve", ".json"}, [&](const AssetSource& src) -> std::shared_ptr<Curve> {
    ++loads;
    json::Value v;
    if (!json::TryParseQuiet(src.bytes, v) || !v.is_array()) return nullptr;
    if (v.empty()) throw std::runtime_error("empty curve");
    auto c = std::make_shared<Curve>();
    for (auto& k : v) c->keys.push_back(k.get<float>());
    return c;
  });
  Put("Curves/ease.curve", "[0, 0.5, 1]");
  Put("Curves/bad.json", R"({"not":"a curve"})");
  Put("Curves/empty.json", "[]");
  ASSERT_TRUE(Assets::HasLoader("curve"));

  auto c = Assets::Load<Curve>("curve", "Curves/ease");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->keys, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(Assets::Load<Curve>("curve", "Curves/ease"), c);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(errors.Count(), 0);

  EXPECT_EQ(Assets::Load<TextAsset>("curve", "Curves/ease"), nullptr);  // wrong type asked
  EXPECT_EQ(Assets::Load<Curve>("curve", "Curves/bad"), nullptr);       // loader said no
  EXPECT_EQ(Assets::Load<Curve>("curve", "Curves/empty"), nullptr);     // loader threw
  EXPECT_EQ(errors.Count(), 4);

  Assets::LoadText("Text/en");
  EXPECT_EQ(Assets::CachedCount(), 2);
  EXPECT_EQ(Assets::UnloadUnused(), 1);  // the text nobody holds; the curve is still held
  c.reset();
  EXPECT_EQ(Assets::UnloadUnused(), 1);
  EXPECT_EQ(Assets::CachedCount(), 0);
  Assets::Load<Curve>("curve", "Curves/ease");
  EXPECT_EQ(loads, 4);  // ease, bad, empty, then ease again after unloading
}

}  // namespace
}  // namespace engine
