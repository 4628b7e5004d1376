/*
 * Checks how asset names become table entries and entries become resource objects, from the table
 * builder through the text form and the index to the factory. The plain tests read the source
 * tree's data folder or texts held in the test, while the fixture tests work in a data folder of
 * their own. Several fill the shared AssetDatas index, either directly with Group or by writing
 * table files and calling Init on ResMgr, and then look names up. Tables must be in the index
 * before the lookup or factory call that depends on them, and the order of adding decides which
 * entry wins.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "boot/res/AssetBundleRes.h"
#include "boot/res/AssetDatas.h"
#include "boot/res/AssetRes.h"
#include "boot/res/AssetTableBuilder.h"
#include "boot/BootTest.h"
#include "boot/res/ResFactory.h"
#include "boot/res/ResMgr.h"
#include "boot/res/ResType.h"
#include "boot/res/ResourcesRes.h"
#include "boot/res/SceneRes.h"
#include "boot/res/SpriteSearch.h"
#include "engine/assets/Bundle.h"
#include "engine/json/Json.h"
#include "engine/store/Paths.h"

namespace yelvo::test {
namespace {

// Builds a table through AddAssetData, so its rules apply: a name repeated within the list,
// whatever its letter case, keeps the first entry. The caller owns the result and can move it
// straight into the index.
std::unique_ptr<AssetDataGroup> Group(const std::string& key, std::vector<AssetData> entries) {
  auto g = std::make_unique<AssetDataGroup>(key);
  for (auto& e : entries) g->AddAssetData(e.mAssetName, e.mType, e.mDepends, e.mAssetPath);
  return g;
}

// Rebuilds the built-in table from the source tree and compares it with the committed file as
// text, so adding or renaming a listed file fails here until the table is regenerated.
TEST(AssetTables, CommittedTablesAreCurrent) {
  const std::string data = std::string(YELVO_SOURCE_DIR) + "/data";
  auto built = AssetTableBuilder::BuildResourcesWrap(data);
  // GoogleTest evaluates the streamed part only when the expectation fails, so front() is not
  // called on an empty list.
  EXPECT_TRUE(built.duplicates.empty()) << built.duplicates.front();
  std::string committed;
  ASSERT_TRUE(engine::Files::ReadAllText(data + "/resourcesWrap.json", committed));
  EXPECT_EQ(committed, AssetDatas::ToText(built.table)) << "data/resourcesWrap.json is stale: run build/default/tools/reswrap/reswrap";
  ASSERT_TRUE(engine::Files::ReadAllText(data + "/defaultWrap.json", committed));
  EXPECT_EQ(committed, AssetDatas::ToText(AssetTableBuilder::EmptyDefaultWrap()));
}

// What the JSON reader makes of a table text: the reference every reading of a table must match.
std::optional<std::string> ByJsonReader(const std::string& text) {
  engine::json::Value v;
  // Both keys must be present and the list must be an array, otherwise the text counts as no
  // table. Each key is tested with contains before it is subscripted, because operator[] on a
  // non-const JSON object inserts a missing key.
  if (!engine::json::TryParseQuiet(text, v) || !v.is_object() || !v.contains("mKey") ||
      !v.contains("mAssetDataArray") || !v["mAssetDataArray"].is_array())
    return std::nullopt;
  // The result is written back with ToText, so two readings can be compared as one string instead
  // of field by field.
  AssetDataGroup g;
  engine::detail::RecordAdapter<AssetDataGroup> a(g);
  if (!engine::json::FromValueOverwrite(v, a, "asset table")) return std::nullopt;
  return AssetDatas::ToText(g);
}

// No case states its own result: ByJsonReader decides whether the text is a table and what it
// holds, and FromText has to agree on both. A change in what the JSON reader accepts therefore
// changes what is expected here.
TEST(AssetTables, EveryFormOfATableReadsAsTheJsonReaderReadsIt) {
  // Used twice in the first case, so that case also covers a list that repeats a name.
  const std::string entry = R"({"mType":3,"mAssetName":"Icon","mAssetPath":"UI/Icon.png","mDepends":["atlas"]})";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"written form", "{\"mKey\":\"resourcesWrap\",\"mAssetDataArray\":[\n" + entry + ",\n" + entry + "\n]}\n"},
      {"empty table", "{\"mKey\":\"defaultWrap\",\"mAssetDataArray\":[]}\n"},
      {"spaces everywhere", " {\t\"mKey\" : \"k\" ,\r\n \"mAssetDataArray\" : [ { \"mType\" : 12 , \"mAssetName\" : \"a\" , "
                            "\"mAssetPath\" : \"p\" , \"mDepends\" : [ \"x\" , \"y\" ] } ] } "},
      {"escaped name", R"({"mKey":"k","mAssetDataArray":[{"mType":1,"mAssetName":"a\"b\\c\u00e9","mAssetPath":"p","mDepends":[]}]})"},
      {"escaped backslash and letter", R"({"mKey":"k","mAssetDataArray":[{"mType":1,"mAssetName":"a\\b\u0041","mAssetPath":"p","mDepends":["x\/y"]}]})"},
      {"non-ASCII name", "{\"mKey\":\"k\",\"mAssetDataArray\":[{\"mType\":1,\"mAssetName\":\"caf\xc3\xa9\",\"mAssetPath\":\"p\",\"mDepends\":[]}]}"},
      {"fields in another order", R"({"mAssetDataArray":[{"mAssetPath":"p","mDepends":[],"mAssetName":"a","mType":2}],"mKey":"k"})"},
      {"extra field", R"({"mKey":"k","mAssetDataArray":[{"mType":1,"mAssetName":"a","mAssetPath":"p","mDepends":[],"extra":7}]})"},
      {"missing field", R"({"mKey":"k","mAssetDataArray":[{"mType":1,"mAssetName":"a","mDepends":[]}]})"},
      {"kind 0 and 9999", R"({"mKey":"k","mAssetDataArray":[{"mType":0,"mAssetName":"a","mAssetPath":"p","mDepends":[]},{"mType":9999,"mAssetName":"b","mAssetPath":"q","mDepends":[]}]})"},
      {"negative kind", R"({"mKey":"k","mAssetDataArray":[{"mType":-1,"mAssetName":"a","mAssetPath":"p","mDepends":[]}]})"},
      {"kind too large for the field", R"({"mKey":"k","mAssetDataArray":[{"mType":70000,"mAssetName":"a","mAssetPath":"p","mDepends":[]}]})"},
      {"fractional kind", R"({"mKey":"k","mAssetDataArray":[{"mType":1.5,"mAssetName":"a","mAssetPath":"p","mDepends":[]}]})"},
      {"kind with a leading zero", R"({"mKey":"k","mAssetDataArray":[{"mType":01,"mAssetName":"a","mAssetPath":"p","mDepends":[]}]})"},
      {"kind as text", R"({"mKey":"k","mAssetDataArray":[{"mType":"1","mAssetName":"a","mAssetPath":"p","mDepends":[]}]})"},
      {"trailing comma", R"({"mKey":"k","mAssetDataArray":[{"mType":1,"mAssetName":"a","mAssetPath":"p","mDepends":[]},]})"},
      {"text after the table", R"({"mKey":"k","mAssetDataArray":[]} x)"},
      {"cut short", R"({"mKey":"k","mAssetDataArray":[{"mType":1,"mAssetName":"a)"},
      {"no entry list", R"({"mKey":"k"})"},
      {"not a table", "not a table"},
  };
  for (const auto& [name, text] : cases) {
    const std::optional<std::string> expected = ByJsonReader(text);
    const std::unique_ptr<AssetDataGroup> read = AssetDatas::FromText(text);
    // Ends the whole test on a disagreement, since the comparison below dereferences both results.
    // When both refuse the text, the case is finished.
    ASSERT_EQ(read != nullptr, expected.has_value()) << name;
    if (read) {
      EXPECT_EQ(AssetDatas::ToText(*read), *expected) << name;
    }
  }
  // The real table must also survive a round trip byte for byte, which ties FromText to the exact
  // layout that ToText writes.
  std::string committed;
  ASSERT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR) + "/data/resourcesWrap.json", committed));
  const std::unique_ptr<AssetDataGroup> pack = AssetDatas::FromText(committed);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(AssetDatas::ToText(*pack), committed);
}

// The suite name has to differ from that of the plain tests above, because GoogleTest does not let
// TEST and TEST_F share a suite.
class AssetTablesTest : public BootTest {};

// An empty group name searches the tables from the newest to the oldest; a given group name limits
// the search to that table, with no fallback. Names match without regard to letter case.
TEST_F(AssetTablesTest, SearchesTheLastAddedTableFirst) {
  auto& index = AssetDatas::GetInstance();
  index.AddAssetDataGroup(Group("resourcesWrap", {{"Both", ResType::Internal, {}, "Config/Both.json"},
                                                  {"OnlyBuiltIn", ResType::Internal, {}, "Config/Only.json"}}));
  index.AddAssetDataGroup(Group("defaultWrap", {{"both", ResType::ABAsset, {"bundle_a"}, "In/both.json"}}));
  // A second table of a key already present is ignored.
  index.AddAssetDataGroup(Group("defaultWrap", {{"OnlyBuiltIn", ResType::ABAsset, {"x"}, ""}}));

  // OnlyBuiltIn in defaultWrap gives no entry although the ignored second table listed it, which
  // shows that tables of one key are not merged. Without a group the same name falls through to
  // resourcesWrap and gives Config/Only.json.
  struct Case {
    std::string name, group;
    const char* path;  // nullptr: no entry
  } cases[] = {
      {"BOTH", "", "In/both.json"},
      {"both", "resourcesWrap", "Config/Both.json"},
      {"onlybuiltin", "", "Config/Only.json"},
      {"OnlyBuiltIn", "defaultWrap", nullptr},
      {"both", "noSuchTable", nullptr},
      {"missing", "", nullptr},
  };
  for (const auto& c : cases) {
    const AssetData* d = index.GetAssetData(c.name, c.group);
    if (!c.path) {
      EXPECT_EQ(d, nullptr) << c.name << " in '" << c.group << "'";
    } else {
      ASSERT_NE(d, nullptr) << c.name << " in '" << c.group << "'";
      EXPECT_EQ(d->mAssetPath, c.path) << c.name;
    }
  }
}

TEST_F(AssetTablesTest, DefaultWrapComesFromTheDownloadsOnlyWhenPresent) {
  // Each table holds the one name Shared and differs in key and path, so the path a lookup returns
  // identifies the file that was read.
  const auto table = [](const std::string& key, const std::string& path) {
    return AssetDatas::ToText(*Group(key, {{"Shared", ResType::Internal, {}, path}}));
  };
  Write("resourcesWrap.json", table("resourcesWrap", "builtin/resources"));
  Write("defaultWrap.json", table("defaultWrap", "builtin/default"));
  const std::string P = engine::Paths::PersistentDataPath();

  // With nothing downloaded, both built-in files are loaded. The lookup names no group and still
  // gets the default table's path, so defaultWrap has to rank as the later table.
  ResMgr::Instance().Init();
  EXPECT_EQ(AssetDatas::GetInstance().GetAssetData("shared")->mAssetPath, "builtin/default");

  // A downloaded "defaultWrap" replaces the built-in one; a downloaded "resourcesWrap" never counts.
  ASSERT_TRUE(engine::Files::WriteAllText(P + "/defaultWrap", table("defaultWrap", "downloaded/default")));
  // Downloaded tables carry no .json extension, unlike the built-in files.
  ASSERT_TRUE(engine::Files::WriteAllText(P + "/resourcesWrap", table("resourcesWrap", "downloaded/resources")));
  // The index ignores a second table of a key it already holds, so a repeated Init can show the
  // downloaded path only if the earlier table is discarded or replaced. The count of two confirms
  // that nothing piled up.
  ResMgr::Instance().Init();
  EXPECT_EQ(AssetDatas::GetInstance().GetAssetData("shared")->mAssetPath, "downloaded/default");
  EXPECT_EQ(AssetDatas::GetInstance().GetAssetData("shared", "resourcesWrap")->mAssetPath, "builtin/resources");
  EXPECT_EQ(AssetDatas::GetInstance().Groups().size(), 2u);
}

TEST_F(AssetTablesTest, UnreadableTableIsSkipped) {
  // Has to exist before Init, because it collects just the lines logged during its lifetime.
  LogCapture errors(engine::LogType::Error);
  Write("defaultWrap.json", "not a table");
  ResMgr::Instance().Init();
  EXPECT_TRUE(errors.Has("Failed Load AssetDataTable"));
  EXPECT_EQ(AssetDatas::GetInstance().GetGroup("defaultWrap"), nullptr);
}

TEST_F(AssetTablesTest, RepeatedNamesKeepTheFirstEntry) {
  LogCapture warnings(engine::LogType::Warning);
  AssetDataGroup g("resourcesWrap");
  g.AddAssetData("Icon", ResType::Sprite, {"atlas_a"}, "Atlas/atlas_a/Icon.png");
  g.AddAssetData("icon", ResType::Sprite, {"atlas_b"}, "Atlas/atlas_b/icon.png");  // sprite: silent
  g.AddAssetData("Table", ResType::Internal, {}, "Config/Table.json");
  g.AddAssetData("TABLE", ResType::Internal, {}, "Other/TABLE.json");
  ASSERT_EQ(g.mAssetDataArray.size(), 2u);
  EXPECT_EQ(g.GetAssetData("ICON")->mDepends[0], "atlas_a");
  EXPECT_EQ(g.GetAssetData("table")->mAssetPath, "Config/Table.json");
  // Two entries were rejected but one warning was logged, so the sprite's rejection went
  // unreported.
  ASSERT_EQ(warnings.lines.size(), 1u);
  // In the message path1 is the rejected entry and path2 the one that was kept.
  EXPECT_EQ(warnings.lines[0],
            "Asset Repetition of Name :TABLE Key : resourcesWrap \n path1: Other/TABLE.json \n path2: Config/Table.json");
}

// The entry's kind selects the class of the created object. An unknown name and a kind with no
// class, here Sprite, both give a null pointer and a warning.
TEST_F(AssetTablesTest, FactoryMakesOneObjectKindPerEntryKind) {
  AssetDatas::GetInstance().AddAssetDataGroup(Group(
      "resourcesWrap", {{"bundle_a", ResType::AssetBundle, {"bundle_b"}, ""},
                        {"asset_a", ResType::ABAsset, {"bundle_a"}, "In/asset_a.json"},
                        {"scene_a", ResType::ABScene, {"bundle_a"}, ""},
                        {"Table", ResType::Internal, {}, "Config/Table.json"},
                        {"icon", ResType::Sprite, {"atlas"}, "Atlas/atlas/icon.png"}}));
  LogCapture warnings(engine::LogType::Warning);
  EXPECT_NE(std::dynamic_pointer_cast<AssetBundleRes>(ResFactory::Create("bundle_a")), nullptr);
  EXPECT_EQ(*ResFactory::Create("bundle_a")->GetDependResList(), std::vector<std::string>{"bundle_b"});
  auto asset = std::dynamic_pointer_cast<AssetRes>(ResFactory::Create("asset_a"));
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->BundleName(), "bundle_a");
  EXPECT_NE(std::dynamic_pointer_cast<SceneRes>(ResFactory::Create("scene_a")), nullptr);
  auto builtin = std::dynamic_pointer_cast<ResourcesRes>(ResFactory::Create("table"));
  ASSERT_NE(builtin, nullptr);
  EXPECT_EQ(builtin->path(), "Config/Table.json");
  // Checked before the two failing calls, so the exact list compared at the end holds nothing but
  // their warnings, in call order.
  EXPECT_TRUE(warnings.lines.empty());

  EXPECT_EQ(ResFactory::Create("icon"), nullptr);
  EXPECT_EQ(ResFactory::Create("nothing"), nullptr);
  EXPECT_EQ(warnings.lines, (std::vector<std::string>{"Invalid assetType :4", "Failed to Create Res. Not Find AssetData:nothing"}));
}

// For a sprite the holder is the atlas it depends on. For the Internal entry it is the entry's own
// name in the table's spelling, so banner gives Banner. An unknown name gives nullopt, not an
// empty string.
TEST_F(AssetTablesTest, SpriteSearchNamesTheHolder) {
  AssetDatas::GetInstance().AddAssetDataGroup(
      Group("resourcesWrap", {{"icon_coin", ResType::Sprite, {"ui_common"}, "Atlas/ui_common/icon_coin.png"},
                              {"Banner", ResType::Internal, {}, "Textures/Banner.png"}}));
  EXPECT_EQ(SpriteSearch::GetSpriteDepend("ICON_COIN"), "ui_common");
  EXPECT_EQ(SpriteSearch::GetSpriteDepend("banner"), "Banner");
  EXPECT_EQ(SpriteSearch::GetSpriteDepend("unknown"), std::nullopt);
}

// Three of the files must stay out of the table: the text file in an atlas folder, the one at the
// top level and the one in a hidden folder.
TEST_F(AssetTablesTest, BuilderListsFilesAtlasesAndBundles) {
  Write("Config/Item.json", "{\"list\":[]}");
  Write("Atlas/ui_common/icon_coin.png", "png");
  Write("Atlas/ui_common/readme.txt", "not a sprite");
  Write("settings.json", "{}");
  Write(".hidden/x.json", "{}");
  std::filesystem::create_directories(data_ + "/StreamingAssets");
  // One bundle yields two rows: the bundle itself, with an empty path, and the file inside it,
  // which depends on the bundle by file name.
  ASSERT_TRUE(engine::Bundle::Write(data_ + "/StreamingAssets/town.bundle", {{"Prefab/Town/TownView.json", "{}"}}));

  auto built = AssetTableBuilder::BuildResourcesWrap(data_);
  std::vector<std::string> rows;
  // Flattens an entry to kind, name, path and dependencies, so one comparison covers content and
  // order. The empty path leaves two spaces in the bundle's row.
  for (const auto& e : built.table.mAssetDataArray) {
    std::string deps;
    for (const auto& d : e.mDepends) deps += d + ";";
    rows.push_back(std::to_string(e.mType) + " " + e.mAssetName + " " + e.mAssetPath + " [" + deps + "]");
  }
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "3 ui_common Atlas/ui_common []",
                      "4 icon_coin Atlas/ui_common/icon_coin.png [ui_common;]",
                      "3 Item Config/Item.json []",
                      "0 town.bundle  []",
                      "1 TownView Prefab/Town/TownView.json [town.bundle;]",
                  }));
  EXPECT_TRUE(built.duplicates.empty());

  // Names are taken without folder or extension, so this file collides with Config/Item.json and
  // is reported with its own path.
  Write("Other/Item.txt", "x");
  EXPECT_EQ(AssetTableBuilder::BuildResourcesWrap(data_).duplicates, std::vector<std::string>{"Item (Other/Item.txt)"});
}

}  // namespace
}  // namespace yelvo::test
