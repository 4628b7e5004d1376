// The data pack's slot pictures: each kind of building the task line builds is drawn as itself. Slots of
// different kinds stand out by their outline, not by their colours alone (the café, the kiosk, the bakeries,
// the kitchen window and the karaoke room were all one house in other colours, so "Build the kiosk" put up
// a green house); the skins of one slot keep their slot's outline and tell apart by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"

namespace yelvo::test {
namespace {

using Picture = std::shared_ptr<engine::Texture2D>;

// The skins' pictures of every slot of both towns, in skin order.
std::map<int, std::vector<std::string>> SkinPictures() {
  std::map<int, std::vector<std::string>> out;
  for (const char* town : {"1", "2"}) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(std::string(YELVO_SOURCE_DIR "/data/Config/Story/Cosplay") + town + ".json", text));
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    for (const auto& row : table.value("list", nlohmann::json::array()))
      out[row.value("slotID", 0)].push_back(row.value("fileName", ""));
  }
  return out;
}

Picture Load(const std::string& name) {
  return engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR "/data/Atlas/town/") + name + ".png");
}

bool Solid(const engine::Texture2D& p, int x, int y) { return p.GetPixel32(x, y).a > 128; }

// The share of the two outlines' union that only one of them covers.
double OutlineDifference(const engine::Texture2D& a, const engine::Texture2D& b) {
  int only = 0, either = 0;
  for (int y = 0; y < std::min(a.height, b.height); ++y)
    for (int x = 0; x < std::min(a.width, b.width); ++x) {
      const bool sa = Solid(a, x, y), sb = Solid(b, x, y);
      only += sa != sb;
      either += sa || sb;
    }
  return either ? static_cast<double>(only) / either : 0;
}

// The share of the pixels both cover whose colours differ clearly.
double ColourDifference(const engine::Texture2D& a, const engine::Texture2D& b) {
  int changed = 0, both = 0;
  for (int y = 0; y < std::min(a.height, b.height); ++y)
    for (int x = 0; x < std::min(a.width, b.width); ++x) {
      if (!Solid(a, x, y) || !Solid(b, x, y)) continue;
      const engine::Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
      ++both;
      changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
  return both ? static_cast<double>(changed) / both : 0;
}

TEST(TownSlotPictures, EachKindOfBuildingHasItsOwnOutlineAndItsSkinsTheirOwnColours) {
  const struct {
    const char* kind;
    std::vector<int> slots;
  } kinds[] = {{"café", {2001}},           {"kiosk", {2002}},         {"bakery", {2040, 1002}},
               {"kitchen window", {1030}}, {"karaoke room", {2050}},  {"tree", {2003}},
               {"bench", {2060}},          {"lamps", {2041}}};
  const std::map<int, std::vector<std::string>> skins = SkinPictures();
  struct Drawn {
    std::string kind, name;
    Picture picture;
  };
  std::vector<Drawn> drawn;
  for (const auto& k : kinds)
    for (const int slot : k.slots) {
      SCOPED_TRACE(std::string(k.kind) + ", slot " + std::to_string(slot));
      const auto it = skins.find(slot);
      ASSERT_TRUE(it != skins.end() && !it->second.empty()) << "the slot has skins";
      std::vector<Picture> own;
      for (const std::string& name : it->second) {
        Picture p = Load(name);
        ASSERT_NE(p, nullptr) << name;
        own.push_back(p);
        drawn.push_back({k.kind, name, p});
      }
      for (size_t i = 1; i < own.size(); ++i) {
        SCOPED_TRACE(it->second[0] + " and " + it->second[i]);
        EXPECT_LT(OutlineDifference(*own[0], *own[i]), 0.02) << "a skin keeps its slot's outline";
        EXPECT_GT(ColourDifference(*own[0], *own[i]), 0.1) << "and tells apart by its colours";
      }
    }
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      if (drawn[i].kind == drawn[j].kind) continue;
      EXPECT_GT(OutlineDifference(*drawn[i].picture, *drawn[j].picture), 0.1)
          << drawn[i].name << " (" << drawn[i].kind << ") and " << drawn[j].name << " (" << drawn[j].kind
          << ") have one outline";
    }
}

// The café's terrace lies under leaves and crates on the map until its task sweeps it: the ground of its
// anchor is the litter, which the café's look replaces.
TEST(TownSlotPictures, TheCafesTerraceLiesUnderLeavesAndCratesUntilItIsSwept) {
  std::string text;
  ASSERT_TRUE(engine::Files::ReadAllText(YELVO_SOURCE_DIR "/data/Prefab/Town/TownMap_2.json", text));
  const nlohmann::json map = nlohmann::json::parse(text);
  const nlohmann::json* anchor = nullptr;
  for (const auto& area : map.at("children"))
    if (area.contains("children"))
      for (const auto& child : area.at("children"))
        if (child.value("name", "") == "pos_r2_cafe_") anchor = &child;
  ASSERT_NE(anchor, nullptr);
  ASSERT_EQ(anchor->at("children").size(), 1u);
  const std::string ground =
      anchor->at("children").at(0).at("components").at(0).at("fields").at("sprite").get<std::string>();
  EXPECT_NE(ground, "town_plot") << "an empty plot reads as a garden bed, not a littered terrace";
  const Picture litter = Load(ground);
  ASSERT_NE(litter, nullptr) << ground;
  // Leaves (orange and red) and crates (brown wood) both show.
  int leaves = 0, wood = 0;
  for (int y = 0; y < litter->height; ++y)
    for (int x = 0; x < litter->width; ++x) {
      const engine::Color32 c = litter->GetPixel32(x, y);
      if (c.a < 240) continue;
      leaves += c.r > 180 && c.g < 130 && c.b < 60;
      wood += std::abs(c.r - 170) < 6 && std::abs(c.g - 124) < 6 && std::abs(c.b - 72) < 6;
    }
  EXPECT_GT(leaves, 40) << "leaves";
  EXPECT_GT(wood, 200) << "crates";
}

// A locked area's sign and its label ("Locked", "Soon") draw over every plot, ground and building of the
// towns they may stand on (the placement can move a sign onto the open area's rows below it), label over
// sign. Each drawn order is gathered from the towns' maps, their areas and the slots' looks.
TEST(TownSlotPictures, ALockedAreasSignDrawsOverThePlotsAndBuildingsOfTheTown) {
  const std::string data = YELVO_SOURCE_DIR "/data/";
  const auto read = [](const std::string& path) {
    std::string text;
    EXPECT_TRUE(engine::Files::ReadAllText(path, text)) << path;
    return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
  };
  // The highest sorting order under a node; the town's life (cars, rocks, the airship) passes over the
  // signs, so only the areas and the slots count.
  struct Order {
    int top = -1000;
    std::string where;
  };
  const auto gather = [](const nlohmann::json& node, const std::string& where, Order& order, auto&& self) -> void {
    for (const auto& c : node.value("components", nlohmann::json::array()))
      if (c.contains("fields") && c.at("fields").contains("sortingOrder")) {
        const int v = c.at("fields").at("sortingOrder").get<int>();
        if (v > order.top) order = {v, where + "/" + node.value("name", "")};
      }
    for (const auto& child : node.value("children", nlohmann::json::array()))
      self(child, where + "/" + node.value("name", ""), order, self);
  };
  Order ground;
  std::vector<std::pair<std::string, nlohmann::json>> signs;
  for (int town : {1, 2}) {
    const nlohmann::json map = read(data + "Prefab/Town/TownMap_" + std::to_string(town) + ".json");
    for (const auto& child : map.value("children", nlohmann::json::array())) {
      const std::string name = child.value("name", "");
      if (name.rfind("Area_", 0) == 0) gather(child, "TownMap_" + std::to_string(town), ground, gather);
      if (name.rfind("Lock_", 0) == 0) signs.emplace_back("TownMap_" + std::to_string(town) + "/" + name, child);
    }
    for (int area = 2; area <= 6; ++area) {
      const std::string path = "Prefab/Town/TownMap_" + std::to_string(town) + "_area_" + std::to_string(area) + ".json";
      if (engine::Files::Exists(data + path)) gather(read(data + path), path, ground, gather);
    }
  }
  for (const std::string& file : engine::Files::ListFiles(data + "Prefab/Town/Slots", false))
    if (file.ends_with(".json")) gather(read(file), file, ground, gather);
  ASSERT_GT(ground.top, 0) << "no plots or buildings read";
  ASSERT_GE(signs.size(), 4u);
  for (const auto& [where, sign] : signs) {
    SCOPED_TRACE(where);
    int picture = -1, label = -1;
    for (const auto& child : sign.at("children")) {
      const auto& fields = child.at("components").at(0).at("fields");
      (child.value("name", "") == "Label" ? label : picture) = fields.value("sortingOrder", 0);
    }
    EXPECT_GT(picture, ground.top) << "under " << ground.where << " (" << ground.top << ")";
    EXPECT_GT(label, picture) << "the label under its sign";
  }
}

}  // namespace
}  // namespace yelvo::test
