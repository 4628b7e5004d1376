/*
 * Drives resource objects through loading, failure, retry and release, and checks the state, the
 * listener calls and the error lines each step leaves. A resource starts in Waiting. LoadSync
 * takes it to Ready or, on failure, back to Waiting, and tells the registered listeners which it
 * was. Assets and scenes that live in a bundle also depend on that bundle being known to ResMgr
 * and already open, so those tests fill the asset index first, then create and load the bundle,
 * then load what is inside it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "boot/res/AssetBundleRes.h"
#include "boot/res/AssetRes.h"
#include "boot/res/ResAssetKinds.h"
#include "boot/BootTest.h"
#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "boot/res/ResType.h"
#include "boot/res/ResourcesRes.h"
#include "boot/res/SceneRes.h"
#include "engine/assets/Bundle.h"
#include "engine/store/Paths.h"

namespace yelvo::test {
namespace {

class ResourceObjectsTest : public BootTest {
 protected:
  // Appends each result to the caller's vector, which is captured by reference and so must outlive
  // the registration. The key identifies the listener: a second one built with the same key can
  // unregister the first.
  static ResListener Probe(std::vector<bool>& told, const std::string& key = "probe") {
    return ResListener::Forever([&told](bool ok, IRes&) { told.push_back(ok); }, key);
  }
};

// A path's kind comes from its folder and its extension, the extension in any case.
TEST_F(ResourceObjectsTest, KindsByFolderAndExtension) {
  // The extension is looked at as well as the folder: Atlas/common has none and is an atlas, while
  // a .png below it is a texture.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Prefab/Main/LoadingMainView.json", "layout"},
      {"Config/Item.json", "text"},
      {"Config/Item.JSON", "text"},
      {"Config/Sheet.Csv", "text"},
      {"Atlas/common", "atlas"},
      {"Atlas/common/icon_coin.png", "texture"},
      {"Textures/Bg.JPEG", "texture"},
      {"Audio/sound_button_click.OGG", "audio"},
      {"Config.d/Item", ""},  // the dot is in a folder's name: no extension, and not under Atlas/
      {"Config/Item.", ""},
      {"Config/Item.jsonx", ""},
  };
  for (const auto& [path, kind] : cases) {
    SCOPED_TRACE(path);
    // Find returns null for a path of no known kind, which the comparison below turns into an
    // empty name.
    const ResAssetKind* k = ResAssetKinds::Find(path);
    EXPECT_EQ(k ? k->name : std::string(), kind);
  }
}

TEST_F(ResourceObjectsTest, ListenersHearTheEndOfLoadingOnce) {
  Write("Config/A.json", "{}");
  auto res = std::make_shared<ResourcesRes>("a", "Config/A.json");
  std::vector<bool> told;
  res->RegisteResListener(Probe(told));
  res->RegisteResListener(Probe(told, "removed"));
  // This is a new listener object, not the one registered above. Only the "removed" entry goes, so
  // the load adds one true to the vector and not two.
  res->UnRegisteResListener(Probe(told, "removed"));
  EXPECT_TRUE(res->LoadSync());
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_EQ(res->ListenerCount(), 0u);
  EXPECT_FALSE(res->LoadSync()) << "only a Waiting object loads";

  res->RegisteResListener(Probe(told));  // already Ready: called at once, not kept
  EXPECT_EQ(told, (std::vector<bool>{true, true}));
  EXPECT_EQ(res->ListenerCount(), 0u);
  EXPECT_EQ(res->ToString(), "Name:a\t State:Ready\t RefCount:0");
  EXPECT_FLOAT_EQ(res->Progress(), 1.0f);
}

TEST_F(ResourceObjectsTest, AMissingBuiltInResourceFailsAndMayBeTriedAgain) {
  LogCapture errors(engine::LogType::Error);
  auto res = std::make_shared<ResourcesRes>("gone", "Config/Gone.json");
  std::vector<bool> told;
  res->RegisteResListener(Probe(told));
  EXPECT_FALSE(res->LoadSync());
  // A failed load ends in Waiting, not in a failed state of its own. That is what lets the same
  // object load once the file exists.
  EXPECT_EQ(res->State(), ResState::Waiting);
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_EQ(errors.lines, std::vector<std::string>{"Failed to Load Asset From Resources:Config/Gone.json"});
  Write("Config/Gone.json", "{}");
  EXPECT_TRUE(res->LoadSync());
}

TEST_F(ResourceObjectsTest, BundleAssetsNeedTheirBundleOpen) {
  auto index = std::make_unique<AssetDataGroup>("resourcesWrap");
  index->AddAssetData("ui.bundle", ResType::AssetBundle, {}, "");
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(index));

  // The order of the cases matters: the second registers the bundle with the shared ResMgr, after
  // which the "never registered" case could no longer be shown.
  struct Case {
    const char* name;
    bool registerBundle;
    std::vector<std::string> errors;
  } cases[] = {
      {"bundle never registered", false,
       {"Failed to Load Asset, Not Find AssetBundleImage:ui.bundle", "abR : false", "--------------------------------"}},
      {"bundle registered, not open", true,
       {"Failed to Load Asset, Not Find AssetBundleImage:ui.bundle", "AssetBundle : False",
        "--------------------------------"}},
  };
  for (const auto& c : cases) {
    // The bundle is created but not loaded, so it is found and yet not open.
    if (c.registerBundle) ResMgr::Instance().CreateRes("ui.bundle");
    LogCapture errors(engine::LogType::Error);
    AssetRes asset("panel", "ui.bundle");
    EXPECT_FALSE(asset.LoadSync()) << c.name;
    EXPECT_EQ(asset.State(), ResState::Waiting) << c.name;
    EXPECT_EQ(errors.lines, c.errors) << c.name;

    LogCapture sceneErrors(engine::LogType::Error);
    SceneRes scene("town", "ui.bundle");
    EXPECT_FALSE(scene.LoadSync()) << c.name;
    // Unlike the asset's message, the scene's ends without the bundle name, and it is the same in
    // both cases.
    EXPECT_EQ(sceneErrors.lines, std::vector<std::string>{"Failed to Load Asset, Not Find AssetBundleImage:"}) << c.name;
  }
}

TEST_F(ResourceObjectsTest, ASceneIsReadyOnceItsBundleIsOpenAndLoadsOnlyFromWaiting) {
  std::filesystem::create_directories(data_ + "/StreamingAssets");
  ASSERT_TRUE(engine::Bundle::Write(data_ + "/StreamingAssets/town.bundle", {{"Scene/town.json", "{}"}}));
  ASSERT_TRUE(engine::Files::Copy(data_ + "/StreamingAssets/town.bundle",
                                  engine::Paths::PersistentDataPath() + "/town.bundle"));
  auto index = std::make_unique<AssetDataGroup>("resourcesWrap");
  index->AddAssetData("town.bundle", ResType::AssetBundle, {}, "");
  AssetDatas::GetInstance().AddAssetDataGroup(std::move(index));
  auto bundle = ResMgr::Instance().CreateRes("town.bundle");
  // The scene does not open the bundle itself, so this load has to succeed before the scene's
  // LoadSync.
  ASSERT_TRUE(bundle && bundle->LoadSync());
  auto scene = std::make_shared<SceneRes>("town", "town.bundle");
  std::vector<bool> told;
  scene->RegisteResListener(Probe(told));
  EXPECT_TRUE(scene->LoadSync());
  EXPECT_EQ(scene->State(), ResState::Ready);
  EXPECT_EQ(told, std::vector<bool>{true});
  // False here means that no load was started. The scene is still Ready from the first call.
  EXPECT_FALSE(scene->LoadSync()) << "only a waiting scene loads";
}

TEST_F(ResourceObjectsTest, AMissingBundleFileFailsToOpen) {
  LogCapture errors(engine::LogType::Error);
  auto bundle = std::make_shared<AssetBundleRes>("absent.bundle", std::vector<std::string>{});
  std::vector<bool> told;
  bundle->RegisteResListener(Probe(told));
  EXPECT_FALSE(bundle->LoadSync());
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_TRUE(errors.Has("Failed Load AssetBundle:absent.bundle"));
  EXPECT_EQ(bundle->MyAssetBundle(), nullptr);
}

TEST_F(ResourceObjectsTest, ReleasingFreesTheAssetUnlessLoading) {
  Write("Config/A.json", "{\"list\":[]}");
  auto res = std::make_shared<ResourcesRes>("a", "Config/A.json");
  ASSERT_TRUE(res->LoadSync());
  ASSERT_TRUE(res->Asset());
  EXPECT_TRUE(res->ReleaseRes());
  EXPECT_EQ(res->State(), ResState::Waiting);
  EXPECT_FALSE(res->Asset());
  EXPECT_TRUE(res->ReleaseRes()) << "from Waiting too";

  res->Retain();
  res->LoadAsync();
  // LoadAsync only enters Loading, and the work is finished by the frames stepped below. A release
  // in between is refused and does not cancel the load, which still reaches Ready.
  EXPECT_EQ(res->State(), ResState::Loading);
  EXPECT_FALSE(res->ReleaseRes());
  Step(3);
  EXPECT_EQ(res->State(), ResState::Ready);
}

}  // namespace
}  // namespace yelvo::test
