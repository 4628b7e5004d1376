#pragma once
// Fixture for the asset update: the resource fixture (private home and data folder) plus the stand-in
// server, started once for the suite on a free loopback port, serving an asset folder in which each
// test publishes its versions under a folder of its own. Package() writes the built-in manifests,
// Publish() a server version, Install() files and manifests as a finished update leaves them.
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "boot/AssetVersionBuilder.h"
#include "boot/BootTest.h"
#include "boot/HotPatchManager.h"
#include "boot/res/ResMgr.h"
#include "engine/crypto/Md5.h"
#include "engine/json/Json.h"
#include "engine/net/Net.h"
#include "engine/app/Settings.h"
#include "engine/store/Paths.h"
#include "support/GameServerProcess.h"

namespace yelvo::test {

using Files = std::map<std::string, std::string>;  // name -> content

class HotPatchTest : public BootTest {
 protected:
  static void SetUpTestSuite() {
    assetsRoot_ = (std::filesystem::temp_directory_path() / ("yelvo-hotpatch-assets-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(assetsRoot_);
    std::filesystem::create_directories(assetsRoot_);
    server_ = std::make_unique<testsupport::GameServerProcess>();
    testsupport::GameServerProcess::Options o;
    o.assetsDir = assetsRoot_;
    o.extraArgs = {"--test-hooks"};  // /stall, for a manifest that is slow to come
    if (!server_->Start(o)) {
      failure_ = server_->LastError();
      server_.reset();
    }
  }
  static void TearDownTestSuite() {
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(assetsRoot_, ec);
  }

  void SetUp() override {
    BootTest::SetUp();
    ASSERT_TRUE(server_) << "the stand-in server did not start: " << failure_;
    // The manifests these tests write name this suite's server; the test main's override would send
    // the check to its closed port.
    engine::Settings::Set("manifest_url_override", "");
    static std::atomic<int> counter{0};
    folder_ = "t" + std::to_string(counter++);
    std::filesystem::create_directories(assetsRoot_ + "/" + folder_);
    P = engine::Paths::PersistentDataPath();
    D = engine::Paths::DownloadPath();
  }

  // Where this test's versions are served from.
  std::string BaseUrl() const { return server_->Url("/assets/" + folder_); }
  std::string AssetsDir() const { return assetsRoot_ + "/" + folder_; }

  std::string Source(const Files& files) {
    static std::atomic<int> counter{0};
    const std::string dir = home_ + "-src" + std::to_string(counter++);
    std::filesystem::remove_all(dir);
    for (const auto& [name, content] : files) {
      const auto path = std::filesystem::path(dir) / name;
      std::filesystem::create_directories(path.parent_path());
      engine::Files::WriteAllText(path.string(), content);
    }
    std::filesystem::create_directories(dir);
    return dir;
  }
  AssetVersionBuilder::Options Version(int version, const Files& files, int64_t nameVersion = 0) {
    AssetVersionBuilder::Options o;
    o.sourceDir = Source(files);
    o.version = version;
    o.nameVersion = nameVersion ? nameVersion : 1000 + version;
    o.baseUrl = BaseUrl();
    return o;
  }
  // The package's built-in manifests.
  AssetVersionBuilder::Result Package(int version, const Files& files, int64_t nameVersion = 0) {
    auto r = AssetVersionBuilder::WritePackage(Version(version, files, nameVersion), data_);
    EXPECT_TRUE(r.ok) << r.error;
    return r;
  }
  AssetVersionBuilder::Result Publish(int version, const Files& files, int64_t nameVersion = 0,
                                      const std::string& hotContent = {}, const std::string& hotReward = {}) {
    auto o = Version(version, files, nameVersion);
    o.hotContent = hotContent;
    o.hotReward = hotReward;
    auto r = AssetVersionBuilder::Publish(o, AssetsDir());
    EXPECT_TRUE(r.ok) << r.error;
    return r;
  }
  // A server manifest written by hand (for manifests the tool would refuse to make).
  void PublishRaw(const std::string& projectManifest, int version = 2) {
    VersionManifest vm;
    vm.NameVersion = 1000 + version;
    vm.Versions = std::to_string(version);
    vm.versionManifestUrl = BaseUrl();
    vm.projectManifestUrl = BaseUrl() + "/" + vm.Versions;
    std::filesystem::create_directories(AssetsDir() + "/" + vm.Versions);
    engine::Files::WriteAllText(AssetsDir() + "/version.manifest", engine::json::ToJson(vm));
    engine::Files::WriteAllText(AssetsDir() + "/" + vm.Versions + "/project.manifest", projectManifest);
  }
  void WriteServerFile(int version, const std::string& name, const std::string& content) {
    const auto path = std::filesystem::path(AssetsDir()) / std::to_string(version) / name;
    std::filesystem::create_directories(path.parent_path());
    engine::Files::WriteAllText(path.string(), content);
  }
  // Files and manifests in the persistent folder, as a finished update of that version leaves them.
  AssetVersionBuilder::Result Install(int version, const Files& files, int64_t nameVersion = 0) {
    auto r = AssetVersionBuilder::Build(Version(version, files, nameVersion));
    EXPECT_TRUE(r.ok) << r.error;
    for (const auto& [name, content] : files) WriteText(P + "/" + name, content);
    WriteText(P + "/version.manifest", engine::json::ToJson(r.versionManifest));
    WriteText(P + "/project.manifest", engine::json::ToJson(r.projectManifest));
    return r;
  }
  static void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(path, text));
  }
  static std::string ReadText(const std::string& path) {
    std::string s;
    engine::Files::ReadAllText(path, s);
    return s;
  }
  static std::string Md5(const std::string& text) { return engine::Md5::Hex(text); }

  // Frames until the condition holds (at most `seconds` of wall-clock time).
  static bool RunUntil(const std::function<bool()>& done, double seconds = 15) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      engine::net::Net::WaitForActivity(20);
      Step(1, 0.02f);
    }
    return true;
  }

  std::optional<bool> CheckVersion(int from = 1, int timeout = 5) {
    std::optional<bool> answer;
    HotPatchManager::Instance().CheckVersion(HotPatchManager::HotCallBack::Forever([&](bool due) { answer = due; }), from,
                                             timeout);
    RunUntil([&] { return answer.has_value(); });
    return answer;
  }
  std::optional<bool> DownLoad(int from = 1) {
    std::optional<bool> answer;
    HotPatchManager::Instance().DownLoad(HotPatchManager::HotCallBack::Forever([&](bool ok) { answer = ok; }), from);
    RunUntil([&] { return answer.has_value(); });
    return answer;
  }
  // GET requests the server saw for a file of this test's versions.
  int Requests(const std::string& tail) const {
    const std::string log = server_->Log();
    const std::string needle = "GET /assets/" + folder_ + "/" + tail + " ";
    int n = 0;
    for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
    return n;
  }
  static testsupport::GameServerProcess& Server() { return *server_; }

  std::string P, D;
  std::string folder_;
  static inline std::unique_ptr<testsupport::GameServerProcess> server_;
  static inline std::string assetsRoot_;
  static inline std::string failure_;
};

}  // namespace yelvo::test
