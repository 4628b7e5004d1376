// The data pack's slot pictures: each kind of building the task line builds is drawn as itself. Slots of
// different kinds stand out by their outline, not by their colours alone (the café, the kiosk, the bakeries,
// the kitchen window and the karaoke room were all one house in other colours, so "Build the kiosk" put up
// a green house); the skins of one slot keep their slot's outline and tell apart by colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/SortingLayer.h"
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

// A JSON file of the pack; an empty object (with a failure) when it cannot be read.
nlohmann::json ReadJson(const std::string& path) {
  std::string text;
  EXPECT_TRUE(engine::Files::ReadAllText(path, text)) << path;
  return text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text);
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

// A locked area's sign and its label ("Locked", "Soon") draw over the figures walking the town and over
// every plot, ground and building of the towns they may stand on (the placement can move a sign onto the
// open area's rows below it), label over sign. Each drawn order is gathered from the towns' maps, their
// areas and the slots' looks.
TEST(TownSlotPictures, ALockedAreasSignDrawsOverThePlotsAndBuildingsOfTheTown) {
  const std::string data = YELVO_SOURCE_DIR "/data/";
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
    const nlohmann::json map = ReadJson(data + "Prefab/Town/TownMap_" + std::to_string(town) + ".json");
    for (const auto& child : map.value("children", nlohmann::json::array())) {
      const std::string name = child.value("name", "");
      if (name.rfind("Area_", 0) == 0) gather(child, "TownMap_" + std::to_string(town), ground, gather);
      if (name.rfind("Lock_", 0) == 0) signs.emplace_back("TownMap_" + std::to_string(town) + "/" + name, child);
    }
    for (int area = 2; area <= 6; ++area) {
      const std::string path = "Prefab/Town/TownMap_" + std::to_string(town) + "_area_" + std::to_string(area) + ".json";
      if (engine::Files::Exists(data + path)) gather(ReadJson(data + path), path, ground, gather);
    }
  }
  for (const std::string& file : engine::Files::ListFiles(data + "Prefab/Town/Slots", false))
    if (file.ends_with(".json")) gather(ReadJson(file), file, ground, gather);
  ASSERT_GT(ground.top, 0) << "no plots or buildings read";
  ASSERT_GE(signs.size(), 4u);
  // The figures walking the town sort as a group on their own layer, drawn over the town's pictures; the
  // signs (and the star of their opening) sort on a layer drawn after it, so a passer-by goes under them.
  const int figures = engine::SortingLayer::GetLayerValueFromName("Character");
  const auto overFigures = [&](const nlohmann::json& fields) {
    return engine::SortingLayer::GetLayerValueFromName(fields.value("sortingLayerName", "Default")) > figures;
  };
  int topLabel = 0;
  for (const auto& [where, sign] : signs) {
    SCOPED_TRACE(where);
    int picture = -1, label = -1;
    for (const auto& child : sign.at("children")) {
      const auto& fields = child.at("components").at(0).at("fields");
      (child.value("name", "") == "Label" ? label : picture) = fields.value("sortingOrder", 0);
      EXPECT_TRUE(overFigures(fields)) << child.value("name", "") << " under the walking figures";
    }
    EXPECT_GT(picture, ground.top) << "under " << ground.where << " (" << ground.top << ")";
    EXPECT_GT(label, picture) << "the label under its sign";
    topLabel = std::max(topLabel, label);
  }
  const nlohmann::json opening = ReadJson(data + "Prefab/Town/Effect_areaLock_open.json");
  for (const auto& child : opening.at("children"))
    EXPECT_TRUE(overFigures(child.at("components").at(0).at("fields"))) << "the opening's " << child.value("name", "");
  // A slot's skin bubble and to-task disc stand over the figures too, and over a lock's sign and label where
  // the two meet ("Soon" never runs across a task's star).
  const int ui = engine::SortingLayer::GetLayerValueFromName("UI");
  const auto sortsOver = [&](const nlohmann::json& fields, int layer, int order) {
    const int own = engine::SortingLayer::GetLayerValueFromName(fields.value("sortingLayerName", "Default"));
    return own > layer || (own == layer && fields.value("sortingOrder", 0) > order);
  };
  const std::function<void(const nlohmann::json&, const std::string&)> marks = [&](const nlohmann::json& node,
                                                                                   const std::string& where) {
    const std::string at = where + "/" + node.value("name", "");
    for (const auto& c : node.value("components", nlohmann::json::array()))
      if (c.value("type", "") == "SpriteRenderer") {
        EXPECT_TRUE(overFigures(c.at("fields"))) << at << " under the walking figures";
        EXPECT_TRUE(sortsOver(c.at("fields"), ui, topLabel)) << at << " under a lock's label";
      }
    for (const auto& child : node.value("children", nlohmann::json::array())) marks(child, at);
  };
  marks(ReadJson(data + "Prefab/Town/CosplayPosImage.json"), "CosplayPosImage");
}

// A look that stands on a narrow foot (the garden's trunk, a sign's post) stands on open ground: nothing of
// another slot is drawn in the strip just under that foot, or it reads as standing on it (the lobby lamp
// stood right under the garden's trunk, so the planted tree looked as if it grew out of the lamp post).
// Every finished look of every slot counts, and what an anchor shows before its slot has a look (the
// lamp's stand and globes, lit or not); a build's scaffold, which stands only while its clock runs, and
// the ground an anchor lies on (plots, rubbish, litter) do not.
TEST(TownSlotPictures, ALookOnANarrowFootHasNothingOfAnotherSlotJustUnderIt) {
  const std::string data = YELVO_SOURCE_DIR "/data/";
  constexpr float kNarrow = 0.25f;  // a foot narrower than this (units) is a trunk or a post
  constexpr int kFootRows = 8;      // the picture's rows that make its foot
  constexpr float kBeside = 0.1f, kBelow = 0.5f, kAbove = 0.2f;  // the strip under a foot, in units
  struct Drawn {
    std::string what;  // anchor/object (sprite)
    Picture picture;
    float x0, y0, w, h;  // world rectangle
  };
  // The sprites under `node` at world offset (x, y): every one but the ground's, active or not.
  const auto sprites = [&](const nlohmann::json& node, float x, float y, const std::string& where,
                           std::vector<Drawn>& out, auto&& self) -> void {
    const auto pos = node.contains("transform") ? node.at("transform").value("pos", nlohmann::json::array())
                                                : nlohmann::json::array();
    if (pos.size() >= 2) x += pos[0].get<float>(), y += pos[1].get<float>();
    const std::string name = node.value("name", "");
    static const std::vector<std::string> ground = {"Plot", "Rubbish", "Litter", "Ground"};
    for (const auto& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "SpriteRenderer" ||
          std::find(ground.begin(), ground.end(), name) != ground.end())
        continue;
      const auto& f = c.at("fields");
      const std::string sprite = f.value("sprite", "");
      Picture p = Load(sprite);
      ASSERT_NE(p, nullptr) << where << "/" << name << ": " << sprite;
      float w = p->width / 100.0f, h = p->height / 100.0f;
      if (f.contains("size")) w = f.at("size")[0].get<float>(), h = f.at("size")[1].get<float>();
      out.push_back({where + "/" + name + " (" + sprite + ")", p, x - w / 2, y - h / 2, w, h});
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
      if (child.value("name", "").rfind("pos_", 0) != 0) self(child, x, y, where, out, self);
  };
  // The slots' anchors of a town (its map and the areas that open later), each with its world place.
  struct Anchor {
    std::string theme;
    float x, y;
    nlohmann::json node;
  };
  const auto anchors = [](const nlohmann::json& node, float x, float y, std::vector<Anchor>& out, auto&& self) -> void {
    const auto pos = node.contains("transform") ? node.at("transform").value("pos", nlohmann::json::array())
                                                : nlohmann::json::array();
    if (pos.size() >= 2) x += pos[0].get<float>(), y += pos[1].get<float>();
    const std::string name = node.value("name", "");
    if (name.rfind("pos_", 0) == 0) out.push_back({name.substr(4), x, y, node});
    for (const auto& child : node.value("children", nlohmann::json::array())) self(child, x, y, out, self);
  };
  std::vector<std::string> lookFiles;
  for (const std::string& file : engine::Files::ListFiles(data + "Prefab/Town/Slots", false))
    if (file.ends_with(".json")) lookFiles.push_back(file);
  std::vector<std::string> narrowFeet;
  std::map<std::string, std::string> under;  // what stands under a foot, by slot and object
  for (int town : {1, 2}) {
    const std::string townName = "TownMap_" + std::to_string(town);
    std::vector<Anchor> all;
    anchors(ReadJson(data + "Prefab/Town/" + townName + ".json"), 0, 0, all, anchors);
    for (int area = 1; area <= 9; ++area) {
      const std::string path = data + "Prefab/Town/" + townName + "_area_" + std::to_string(area) + ".json";
      if (engine::Files::Exists(path)) anchors(ReadJson(path), 0, 0, all, anchors);
    }
    ASSERT_FALSE(all.empty()) << townName;
    // What each anchor draws: its own objects, and the finished looks of its slot (<themePre><skin>...).
    std::vector<std::vector<Drawn>> drawn(all.size());
    std::vector<std::vector<Drawn>> looks(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
      const Anchor& a = all[i];
      for (const auto& child : a.node.value("children", nlohmann::json::array()))
        sprites(child, a.x, a.y, "pos_" + a.theme, drawn[i], sprites);
      for (const std::string& file : lookFiles) {
        const std::string base = file.substr(file.find_last_of('/') + 1);
        if (base.rfind(a.theme, 0) != 0 || base.size() <= a.theme.size() ||
            !std::isdigit(static_cast<unsigned char>(base[a.theme.size()])))
          continue;
        const nlohmann::json look = ReadJson(file);
        std::vector<Drawn> own;
        sprites(look, a.x, a.y, "pos_" + a.theme + "/" + look.value("name", ""), own, sprites);
        for (const Drawn& d : own) {
          drawn[i].push_back(d);
          if (d.what.find("/Look (") != std::string::npos) looks[i].push_back(d);
        }
      }
    }
    for (size_t i = 0; i < all.size(); ++i)
      for (const Drawn& look : looks[i]) {
        const engine::Texture2D& p = *look.picture;
        int bottom = -1;
        for (int y = 0; y < p.height && bottom < 0; ++y)
          for (int x = 0; x < p.width; ++x)
            if (Solid(p, x, y)) bottom = y;
        if (bottom < 0) continue;
        int left = p.width, right = -1;
        for (int y = bottom; y < std::min(p.height, bottom + kFootRows); ++y)
          for (int x = 0; x < p.width; ++x)
            if (Solid(p, x, y)) left = std::min(left, x), right = std::max(right, x);
        const float sx = look.w / p.width, sy = look.h / p.height;
        if ((right - left + 1) * sx >= kNarrow) continue;
        narrowFeet.push_back(look.what);
        const float fx0 = look.x0 + left * sx - kBeside, fx1 = look.x0 + (right + 1) * sx + kBeside;
        const float fy = look.y0 + bottom * sy;
        for (size_t j = 0; j < all.size(); ++j) {
          if (j == i) continue;
          for (const Drawn& other : drawn[j]) {
            const engine::Texture2D& q = *other.picture;
            const float qx = other.w / q.width, qy = other.h / q.height;
            bool met = false;
            for (int y = 0; y < q.height && !met; ++y) {
              const float wy = other.y0 + (y + 0.5f) * qy;
              if (wy < fy - kBelow || wy > fy + kAbove) continue;
              for (int x = 0; x < q.width && !met; ++x) {
                const float wx = other.x0 + (x + 0.5f) * qx;
                if (wx < fx0 || wx > fx1 || !Solid(q, x, y)) continue;
                met = true;
                std::ostringstream line;
                line << std::fixed << std::setprecision(2) << townName << ": the foot of " << look.what << " ("
                     << (right - left + 1) * sx << " wide) has " << other.what << " drawn just under it at (" << wx
                     << ", " << wy << ")";
                // One line per slot and what stands under it, whichever of its skins.
                const std::string key = townName + " pos_" + all[i].theme + " " + other.what;
                if (!under.count(key)) under[key] = line.str();
              }
            }
          }
        }
      }
  }
  for (const auto& [key, line] : under) ADD_FAILURE() << line;
  EXPECT_TRUE(std::any_of(narrowFeet.begin(), narrowFeet.end(),
                          [](const std::string& w) { return w.find("pic_r2_garden_") != std::string::npos; }))
      << "the garden's tree stands on its trunk";
}


// What an anchor shows before its slot has a look (the lobby lamp's post and its head) stands on the
// ground: no plot, rubbish or litter its picture meets is drawn over it, neither its own plot under its
// foot nor the plot of the slot behind it (the lamp's head was drawn under the plot above it, its foot
// under its own plot).
TEST(TownSlotPictures, WhatAnAnchorShowsBeforeItsLookIsDrawnOverEveryPlotItMeets) {
  const std::string data = YELVO_SOURCE_DIR "/data/";
  struct Drawn {
    std::string what;
    bool ground;
    int order;
    float x0, y0, x1, y1;  // world rectangle
  };
  const auto walk = [](const nlohmann::json& node, float x, float y, const std::string& where, std::vector<Drawn>& out,
                       auto&& self) -> void {
    const auto pos = node.contains("transform") ? node.at("transform").value("pos", nlohmann::json::array())
                                                : nlohmann::json::array();
    if (pos.size() >= 2) x += pos[0].get<float>(), y += pos[1].get<float>();
    const std::string name = node.value("name", "");
    const std::string at = name.rfind("pos_", 0) == 0 ? name : where;
    for (const auto& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "SpriteRenderer" || name == "Ground") continue;
      const auto& f = c.at("fields");
      const std::string sprite = f.value("sprite", "");
      float w = 0, h = 0;
      if (f.contains("size")) {
        w = f.at("size")[0].get<float>(), h = f.at("size")[1].get<float>();
      } else if (Picture p = Load(sprite)) {
        w = p->width / 100.0f, h = p->height / 100.0f;
      }
      const bool ground = name == "Plot" || name == "Rubbish" || name == "Litter";
      if (at.empty() && !ground) continue;  // the map's own scenery
      out.push_back({at + "/" + name + " (" + sprite + ")", ground, f.value("sortingOrder", 0), x - w / 2, y - h / 2,
                     x + w / 2, y + h / 2});
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) self(child, x, y, at, out, self);
  };
  int standing = 0;
  for (int town : {1, 2}) {
    const std::string townName = "TownMap_" + std::to_string(town);
    std::vector<Drawn> all;
    walk(ReadJson(data + "Prefab/Town/" + townName + ".json"), 0, 0, "", all, walk);
    for (int area = 1; area <= 9; ++area) {
      const std::string path = data + "Prefab/Town/" + townName + "_area_" + std::to_string(area) + ".json";
      if (engine::Files::Exists(path)) walk(ReadJson(path), 0, 0, "", all, walk);
    }
    for (const Drawn& object : all) {
      if (object.ground) continue;
      ++standing;
      for (const Drawn& ground : all) {
        if (!ground.ground || ground.x0 >= object.x1 || object.x0 >= ground.x1 || ground.y0 >= object.y1 ||
            object.y0 >= ground.y1)
          continue;
        EXPECT_GT(object.order, ground.order) << object.what << " is drawn under " << ground.what;
      }
    }
  }
  EXPECT_GE(standing, 3) << "the lamp's post, its dark head and its lit head";
}

// What an anchor shows before its slot has a look (the lobby lamp's post) stands on its plot's ground:
// its foot well inside the plot's dug ground, not on the plot's upper rim (there the post read as planted
// in the plot's edge).
TEST(TownSlotPictures, WhatAnAnchorShowsBeforeItsLookStandsInsideItsPlot) {
  const std::string data = YELVO_SOURCE_DIR "/data/";
  constexpr float kInside = 0.08f;  // units the foot stands below the rim, at least
  int feet = 0;
  // Sprites under `node` (offset x, y in the anchor's space): their sprite, centre and size.
  struct Part {
    std::string name;
    Picture picture;
    float x, y, w, h;
  };
  const auto parts = [](const nlohmann::json& node, float x, float y, std::vector<Part>& out, auto&& self) -> void {
    const auto pos = node.contains("transform") ? node.at("transform").value("pos", nlohmann::json::array())
                                                : nlohmann::json::array();
    if (pos.size() >= 2) x += pos[0].get<float>(), y += pos[1].get<float>();
    for (const auto& c : node.value("components", nlohmann::json::array())) {
      if (c.value("type", "") != "SpriteRenderer") continue;
      const auto& f = c.at("fields");
      Picture p = Load(f.value("sprite", ""));
      if (!p) continue;
      float w = p->width / 100.0f, h = p->height / 100.0f;
      if (f.contains("size")) w = f.at("size")[0].get<float>(), h = f.at("size")[1].get<float>();
      out.push_back({node.value("name", ""), p, x, y, w, h});
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) self(child, x, y, out, self);
  };
  const auto check = [&](const nlohmann::json& node, auto&& self) -> void {
    const std::string name = node.value("name", "");
    if (name.rfind("pos_", 0) == 0) {
      std::vector<Part> plot, shown;
      for (const auto& child : node.value("children", nlohmann::json::array()))
        parts(child, 0, 0, child.value("name", "") == "Plot" ? plot : shown, parts);
      if (plot.size() == 1 && !shown.empty()) {
        SCOPED_TRACE(name);
        // The lowest part stands on the ground: its lowest solid row, at its middle.
        const Part* foot = &shown.front();
        for (const Part& p : shown)
          if (p.y - p.h / 2 < foot->y - foot->h / 2) foot = &p;
        const engine::Texture2D& fp = *foot->picture;
        int bottom = -1;
        for (int y = 0; y < fp.height && bottom < 0; ++y)
          for (int x = 0; x < fp.width; ++x)
            if (Solid(fp, x, y)) bottom = y;
        ASSERT_GE(bottom, 0);
        const float footY = foot->y - foot->h / 2 + bottom * foot->h / fp.height;
        // The plot's uppermost solid row in the foot's column.
        const Part& ground = plot.front();
        const engine::Texture2D& gp = *ground.picture;
        const int column = static_cast<int>((foot->x - (ground.x - ground.w / 2)) / ground.w * gp.width);
        ASSERT_TRUE(column >= 0 && column < gp.width) << "the foot stands over its plot";
        int top = -1;
        for (int y = gp.height - 1; y >= 0 && top < 0; --y)
          if (Solid(gp, column, y)) top = y;
        ASSERT_GE(top, 0);
        const float rimY = ground.y - ground.h / 2 + (top + 1) * ground.h / gp.height;
        EXPECT_LE(footY, rimY - kInside) << foot->name << "'s foot at " << footY << ", the plot's rim at " << rimY;
        ++feet;
      }
    }
    for (const auto& child : node.value("children", nlohmann::json::array())) self(child, self);
  };
  for (int town : {1, 2}) check(ReadJson(data + "Prefab/Town/TownMap_" + std::to_string(town) + ".json"), check);
  EXPECT_GE(feet, 1) << "the lobby lamp's post";
}

}  // namespace
}  // namespace yelvo::test
