/*
 * Exercises the start-up resource check against two places on disk: package files written with
 * Write and a persistent directory filled with InP. A case lays down version and project manifests
 * plus bundle files, runs CheckResource once, then reads back the files and manifest entries that
 * remain. The set-up must be complete before that call, because the check compares the two version
 * manifests as it finds them. The last test also covers full packages, the add-resource tag and
 * the hot data kept inside the persistent version manifest.
 */
#include <gtest/gtest.h>

#include "boot/BootTest.h"
#include "boot/res/ProjectManifest.h"
#include "boot/res/ResMgr.h"
#include "core/GameConst.h"
#include "engine/json/Json.h"
#include "engine/store/Paths.h"

namespace yelvo::test {
namespace {

// The start-up merge of a newly installed package's asset files with the downloaded ones.
class StartupCheckTest : public BootTest {
 protected:
  // Has the form of a digest, 32 hex digits, so entries built with it pass the check that refuses
  // "not-a-digest" below.
  static constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
  static VersionManifest Vm(const std::string& version, const std::string& url) {
    VersionManifest vm;
    vm.Versions = version;
    vm.versionManifestUrl = url;
    return vm;
  }
  // The entries differ by name alone, so the expected merge results depend on names and on which
  // files exist.
  static ProjectManifest Pm(std::vector<std::string> names) {
    ProjectManifest pm;
    for (auto& n : names) pm.DataList.push_back(FileData{n, kDigest, 1.0f});
    return pm;
  }
  std::string P() const { return engine::Paths::PersistentDataPath(); }
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the test is still
  // marked as failed.
  void InP(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(engine::Files::WriteAllText(P() + "/" + name, text));
  }
  bool Has(const std::string& name) const { return engine::Files::Exists(P() + "/" + name); }
  // Keeps the order of the manifest, so comparisons with it check order too. An unreadable file
  // gives an empty list.
  std::vector<std::string> PersistentManifestNames() const {
    std::string text;
    ProjectManifest pm;
    if (engine::Files::ReadAllText(P() + "/project.manifest", text)) engine::json::FromJsonOverwrite(text, pm);
    std::vector<std::string> out;
    for (const auto& f : pm.DataList) out.push_back(f.Name);
    return out;
  }
};

// A merge needs a package manifest and one of three things: no persistent manifest, a higher
// package version, or the same version with another address. The lock follows a changed address,
// or the tag on a first start. An older package loses even when its address is new.
TEST_F(StartupCheckTest, MergesByVersionAndManifestAddress) {
  struct Case {
    const char* name;
    std::optional<VersionManifest> package, persistent;
    bool addResTag;
    bool merged, lock;
  } cases[] = {
      {"first start", Vm("12", "a"), std::nullopt, false, true, false},
      {"first start after a server save", Vm("12", "a"), std::nullopt, true, true, true},
      {"newer package, same address", Vm("15", "a"), Vm("12", "a"), false, true, false},
      {"newer package, new address", Vm("15", "b"), Vm("12", "a"), false, true, true},
      {"older package", Vm("12", "b"), Vm("15", "a"), false, false, false},
      {"same version and address", Vm("12", "a"), Vm("12", "a"), false, false, false},
      {"same version, new address", Vm("12", "b"), Vm("12", "a"), false, true, true},
      {"no package manifest", std::nullopt, Vm("12", "a"), true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Files::DeleteDirectory(P());
    engine::Files::CreateDirectory(P());
    // The package file lies outside the persistent directory and must go separately. Otherwise the
    // last row would still find version 12 at address "b" from the row before it and merge.
    std::filesystem::remove(data_ + "/version.json");
    if (c.package) Write("version.json", engine::json::ToJson(*c.package));
    Write("project.json", engine::json::ToJson(Pm({"ui.bundle", "town.bundle"})));
    if (c.persistent) {
      InP("version.manifest", engine::json::ToJson(*c.persistent));
      // No file is written for lost.bundle, so a merge has to drop its entry.
      InP("project.manifest", engine::json::ToJson(Pm({"ui.bundle", "extra.bundle", "lost.bundle"})));
    }
    InP("ui.bundle", "old");
    InP("extra.bundle", "downloaded only");
    if (c.addResTag) ResMgr::CreatNeedAddResTag();

    ResMgr::Instance().CheckResource();

    EXPECT_EQ(ResMgr::CheckNeedDownloading(), c.lock);
    EXPECT_EQ(!Has("ui.bundle"), c.merged) << "the package carries the newer copy";
    EXPECT_TRUE(Has("extra.bundle"));
    if (c.merged) {
      auto vm = ResMgr::ReadVersionManifest(P() + "/version.manifest");
      ASSERT_TRUE(vm);
      EXPECT_EQ(vm->Versions, c.package->Versions);
      // Package names come first in their own order. For 15 over 12 that gives ui and town, then
      // extra from the old manifest; ui is not repeated and lost is dropped.
      std::vector<std::string> expected{"ui.bundle", "town.bundle"};
      if (c.persistent) expected.push_back("extra.bundle");  // downloaded, not in the package, still present
      EXPECT_EQ(PersistentManifestNames(), expected);
    } else if (c.persistent) {
      EXPECT_EQ(ResMgr::ReadVersionManifest(P() + "/version.manifest")->Versions, c.persistent->Versions);
    }
  }
}

// A manifest with a bad digest was merged as it stood: its files deleted, its entries written on.
TEST_F(StartupCheckTest, AManifestWithABadDigestIsRefusedNamingItsFile) {
  const std::string bad =
      R"({"Versions":"1","DataList":[{"Name":"ui.bundle","Md5":"not-a-digest","Size":1}]})";
  struct Case {
    const char* file;  // which manifest is broken
    std::vector<std::string> manifestAfter;
  } cases[] = {
      {"project", {"ui.bundle", "town.bundle", "extra.bundle"}},  // untouched: the old persistent one stays
      {"project.manifest", {"ui.bundle", "town.bundle"}},        // the package's alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    engine::Files::DeleteDirectory(P());
    engine::Files::CreateDirectory(P());
    // Version 15 over 12 would merge with sound manifests, so a refusal can only come from the bad
    // entry.
    Write("version.json", engine::json::ToJson(Vm("15", "a")));
    InP("version.manifest", engine::json::ToJson(Vm("12", "a")));
    const bool packageBroken = std::string(c.file) == "project";
    Write("project.json", packageBroken ? bad : engine::json::ToJson(Pm({"ui.bundle", "town.bundle"})));
    InP("project.manifest", packageBroken ? engine::json::ToJson(Pm({"ui.bundle", "town.bundle", "extra.bundle"})) : bad);
    InP("ui.bundle", "old");
    InP("extra.bundle", "downloaded only");

    LogCapture errors(engine::LogType::Error);
    ResMgr::Instance().CheckResource();

    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], std::string(c.file) +
                                   ": bad entry \"ui.bundle\" (digest \"not-a-digest\" or size); the manifest is not used");
    // With a bad persistent manifest the package's own list is still good, so the merge goes on
    // and removes the old ui.bundle.
    EXPECT_EQ(Has("ui.bundle"), packageBroken) << "nothing is deleted on a broken package manifest's word";
    EXPECT_EQ(PersistentManifestNames(), c.manifestAfter);
  }
}

TEST_F(StartupCheckTest, FullPackagesAndTagsAndHotData) {
  Write("version.json", engine::json::ToJson(Vm("15", "b")));
  GameConst::RES_TYPE = ResConstType::FULL;
  ResMgr::Instance().CheckResource();
  EXPECT_FALSE(Has("version.manifest"));

  EXPECT_FALSE(ResMgr::CheckNeedAddResource());
  ResMgr::CreatNeedAddResTag();
  // The second call shows that creating a tag that already exists does no harm.
  ResMgr::CreatNeedAddResTag();
  EXPECT_TRUE(ResMgr::CheckNeedAddResource());
  EXPECT_EQ(ResMgr::GetDownloadPath(), P() + "/DownLoad");

  EXPECT_FALSE(ResMgr::Instance().GetHotDataBy(VersionInfoType::DONE));
  VersionManifest vm = Vm("16", "b");
  // The hot data is JSON text held as a string inside the manifest's JSON, so reading it takes a
  // second parse.
  vm.hot = "{\"Version\":\"16\",\"Reward\":\"1001;50\"}";
  InP("version.manifest", engine::json::ToJson(vm));
  auto hot = ResMgr::Instance().GetHotDataBy(VersionInfoType::DONE);
  ASSERT_TRUE(hot);
  EXPECT_EQ(hot->Reward, "1001;50");
  EXPECT_FALSE(ResMgr::Instance().GetHotDataBy(VersionInfoType::DOING));
}

}  // namespace
}  // namespace yelvo::test
