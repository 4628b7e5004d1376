// The asset update end to end: a version published with tools/assetversion on the stand-in server
// reaches the game, started from its main scene with the download lock present and run frame by
// frame; a corrupt file and a manifest naming a path outside the game's folders leave the
// installed assets as they were.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <chrono>
#include <mutex>
#include <vector>

#include "boot/res/AssetDatas.h"
#include "boot/AssetVersionBuilder.h"
#include "boot/YelvoMariskMain.h"
#include "core/GameConst.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/base/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/net/Net.h"
#include "engine/scene/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "support/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;

const char* kInstalledTable = R"({"mKey":"defaultWrap","mAssetDataArray":[]})";
const char* kPublishedTable =
    R"({"mKey":"defaultWrap","mAssetDataArray":[{"mType":3,"mAssetName":"UpdateNote","mAssetPath":"Config/UpdateNote.json","mDepends":[]}]})";

std::string Read(const std::string& path) {
  std::string s;
  engine::Files::ReadAllText(path, s);
  return s;
}

void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  ASSERT_TRUE(engine::Files::WriteAllText(path, text));
}

// Runs a command with its output (both streams) collected; the exit code, or -1.
int RunCommand(const std::string& cmd, std::string& out) {
  FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return -1;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = ::pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AssetUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = (fs::temp_directory_path() / ("yelvo-e2e-update-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ + "/assets");
    home_ = scratch_ + "/home";
    testsupport::GameServerProcess::Options o;
    o.assetsDir = scratch_ + "/assets";
    ASSERT_TRUE(server_.Start(o)) << server_.LastError();
    base_ = server_.Url("/assets");
  }
  void TearDown() override {
    server_.Stop();
    std::error_code ec;
    fs::remove_all(scratch_, ec);
  }
  std::string P() const { return home_ + "/files"; }

  // The game as a finished update of version 2 left it, with the download lock of an interrupted one.
  void InstallVersion2() {
    const std::string src = scratch_ + "/installed";
    Write(src + "/defaultWrap", kInstalledTable);
    AssetVersionBuilder::Options o;
    o.sourceDir = src;
    o.version = 2;
    o.nameVersion = 100;
    o.baseUrl = base_;
    auto r = AssetVersionBuilder::Build(o);
    ASSERT_TRUE(r.ok) << r.error;
    Write(P() + "/defaultWrap", kInstalledTable);
    Write(P() + "/version.manifest", engine::json::ToJson(r.versionManifest));
    Write(P() + "/project.manifest", engine::json::ToJson(r.projectManifest));
    Write(P() + "/DownLoad/downloading.txt", "");
  }
  // Version 3 with a changed asset table and the file it names, published with the tool.
  void PublishVersion3() {
    const std::string src = scratch_ + "/v3";
    Write(src + "/defaultWrap", kPublishedTable);
    Write(src + "/Config/UpdateNote.json", R"({"list":[{"id":1,"text":"new content"}]})");
    std::string out;
    const std::string tool = std::string(YELVO_BINARY_DIR) + "/tools/assetversion/assetversion";
    ASSERT_EQ(RunCommand("'" + tool + "' --source '" + src + "' --out '" + scratch_ + "/assets' --version 3 --name-version 200 --url '" +
                      base_ + "'",
                  out),
              0)
        << out;
  }
  // The game started from its main scene and run in frames of 1/60 s, waiting for the network between
  // frames, until its loading queue has passed the update state (at most 20 s of wall time); the log
  // lines it wrote, in order.
  std::string StartGame() {
    engine::ResetEngine();
    GameConst::Reset();
    engine::PlayerPrefs::Reset();
    engine::Paths::SetHome(home_);
    // The manifests written here name this test's server; the test main's override would send the
    // check to its closed port.
    engine::Settings::Set("manifest_url_override", manifestOverride_);
    std::string out;
    const uint64_t listener = engine::Debug::AddListener(
        [&out](const std::string& m, const std::string&, engine::LogType) { out += m + "\n"; });
    engine::SceneManager::LoadScene(YelvoMariskMain::kSceneName);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (out.find("[ResMgr] Init total checkUpdate end=") == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
      engine::net::Net::WaitForActivity(16);
      engine::Application::Get().Tick(1.0f / 60.0f);
    }
    tableReloaded_ = AssetDatas::GetInstance().GetAssetData("UpdateNote") != nullptr;
    engine::Debug::RemoveListener(listener);
    engine::ResetEngine();
    engine::Paths::SetHome(previousHome_);
    EXPECT_NE(out.find("[ResMgr] Init total checkUpdate end="), std::string::npos) << "the update state ended\n" << out;
    return out;
  }
  void ExpectInstalledVersion2(const std::string& out) {
    EXPECT_EQ(Read(P() + "/defaultWrap"), kInstalledTable) << out;
    EXPECT_NE(Read(P() + "/version.manifest").find("\"Versions\":\"2\""), std::string::npos);
    EXPECT_FALSE(fs::exists(P() + "/Config/UpdateNote.json"));
    EXPECT_TRUE(fs::exists(P() + "/DownLoad/downloading.txt")) << "the next start tries again";
    EXPECT_NE(out.find("[CheckUpdate] the asset update could not be completed"), std::string::npos) << out;
    EXPECT_FALSE(tableReloaded_);
  }

  testsupport::GameServerProcess server_;
  std::string scratch_, home_, base_;
  std::string manifestOverride_;  // "manifest_url_override" for the runs; none by default
  std::string previousHome_ = engine::Paths::Home();
  bool tableReloaded_ = false;
};

TEST_F(AssetUpdateTest, APublishedVersionArrivesWithItsDigestAndTheTablesAreReadAgain) {
  InstallVersion2();
  PublishVersion3();
  const std::string out = StartGame();
  EXPECT_EQ(Read(P() + "/defaultWrap"), kPublishedTable) << out;
  EXPECT_EQ(engine::Md5::HexOfFile(P() + "/Config/UpdateNote.json"),
            engine::Md5::HexOfFile(scratch_ + "/assets/3/Config/UpdateNote.json"));
  EXPECT_NE(Read(P() + "/version.manifest").find("\"Versions\":\"3\""), std::string::npos);
  EXPECT_FALSE(fs::exists(P() + "/DownLoad/downloading.txt"));
  const size_t installed = out.find("[HotPatchManager] update installed");
  const size_t reread = out.find("[CheckUpdate] asset tables read again for content version 3");
  ASSERT_NE(installed, std::string::npos) << out;
  ASSERT_NE(reread, std::string::npos) << out;
  EXPECT_LT(installed, reread);
  EXPECT_TRUE(tableReloaded_) << "the asset table of version 3 is the one in use";
  EXPECT_NE(server_.Log().find("GET /assets/3/Config/UpdateNote.json 200"), std::string::npos);
}

TEST_F(AssetUpdateTest, TheOverrideSettingPointsThePackagesManifestsAtAServerOnAnotherPort) {
  // A fresh home with only the lock: the package's own manifests name the default port, and the
  // "manifest_url_override" setting sends the check to this server instead.
  Write(P() + "/DownLoad/downloading.txt", "");
  PublishVersion3();
  manifestOverride_ = base_;
  const std::string out = StartGame();
  EXPECT_NE(server_.Log().find("GET /assets/version.manifest 200"), std::string::npos) << out;
  EXPECT_EQ(Read(P() + "/defaultWrap"), kPublishedTable) << out;
  EXPECT_NE(Read(P() + "/version.manifest").find("\"Versions\":\"3\""), std::string::npos);
  EXPECT_FALSE(fs::exists(P() + "/DownLoad/downloading.txt"));
}

TEST_F(AssetUpdateTest, ACorruptFileLeavesTheInstalledAssets) {
  InstallVersion2();
  PublishVersion3();
  Write(scratch_ + "/assets/3/defaultWrap", "{\"mKey\":\"defaultWrap\",\"mAssetDataArray\":[");  // cut off on the way
  ExpectInstalledVersion2(StartGame());
}

TEST_F(AssetUpdateTest, AManifestNamingAPathOutsideTheGamesFoldersLeavesTheInstalledAssets) {
  InstallVersion2();
  PublishVersion3();
  const std::string manifest = scratch_ + "/assets/3/project.manifest";
  Write(manifest, "{\"Versions\":\"3\",\"DataList\":[{\"Name\":\"../escape\",\"Md5\":\"" + engine::Md5::Hex("x") +
                      "\",\"Size\":0.1}]}");
  Write(scratch_ + "/assets/escape", "x");
  ExpectInstalledVersion2(StartGame());
  EXPECT_FALSE(fs::exists(home_ + "/escape"));
  EXPECT_FALSE(fs::exists(P() + "/escape"));
  EXPECT_EQ(server_.Log().find("/escape"), std::string::npos) << "nothing was fetched";
}

}  // namespace
