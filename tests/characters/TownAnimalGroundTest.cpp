// The pack's town maps as they are drawn: every animal area (the "ToGroundArea" polygons, by kind name)
// lies wholly on ground of its kind — birds on land (grass, a square or sand), crabs and turtles on sand,
// dolphins on water — on the map as it first shows and with every area opened. A crab on the grass, or a
// dolphin where no water is drawn, is what a player sees as an animal out of place. And no ground is
// drawn so coarse that its speckles show as plain blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CoreTest.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Transform.h"
#include "engine/store/Paths.h"

namespace yelvo::test {
namespace {

enum class Ground { Grass, Square, Sand, Water };

// The ground pictures of the town maps, by the start of their sprite names.
const std::vector<std::pair<std::string, Ground>> kGroundPictures = {
    {"town_bg_", Ground::Grass}, {"town_ground_", Ground::Square}, {"town_life_beach", Ground::Sand}};

// What each kind may stand, walk or swim on.
const std::map<std::string, std::set<Ground>> kGroundOfKind = {
    {"Bird_", {Ground::Grass, Ground::Square, Ground::Sand}},
    {"Dolphin_", {Ground::Water}},
    {"Crab_", {Ground::Sand}},
    {"SeaTurtle_", {Ground::Sand}}};

const char* Name(Ground g) {
  switch (g) {
    case Ground::Grass: return "grass";
    case Ground::Square: return "an area's square";
    case Ground::Sand: return "sand";
    case Ground::Water: return "water";
  }
  return "?";
}

struct Patch {
  float x0, y0, x1, y1;
  int order;
  Ground ground;
};

class TownAnimalGroundTest : public CoreTest {
 protected:
  // The drawn grounds under `root` (active renderers only: a locked area's ground is not drawn).
  static void Grounds(const engine::GameObject& root, std::vector<Patch>& out) {
    for (auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
      if (!r->gameObject().activeInHierarchy()) continue;
      for (const auto& [prefix, ground] : kGroundPictures) {
        if (r->sprite.name().rfind(prefix, 0) != 0) continue;
        const engine::Vector3 c = r->transform().position();
        const engine::Vector3 s = r->transform().lossyScale();
        const engine::Vector2 size = r->size();
        const float hw = size.x * s.x / 2, hh = size.y * s.y / 2;
        out.push_back({c.x - hw, c.y - hh, c.x + hw, c.y + hh, r->sortingOrder, ground});
      }
    }
  }
  // The ground drawn on top at a point; none when no ground picture covers it.
  static const Patch* Top(const std::vector<Patch>& grounds, engine::Vector2 p) {
    const Patch* top = nullptr;
    for (const Patch& g : grounds)
      if (p.x >= g.x0 && p.x <= g.x1 && p.y >= g.y0 && p.y <= g.y1 && (!top || g.order >= top->order)) top = &g;
    return top;
  }
  // Points of the polygon: its corners and a 0.1-unit grid over its inside.
  static std::vector<engine::Vector2> Samples(const engine::PolygonCollider2D& poly) {
    std::vector<engine::Vector2> out = poly.WorldPoints();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& p : out) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    for (float x = x0; x <= x1; x += 0.1f)
      for (float y = y0; y <= y1; y += 0.1f)
        if (poly.OverlapPoint({x, y})) out.push_back({x, y});
    return out;
  }
  // Every area of every kind on the map `root`, checked against `grounds`; the kinds met are counted.
  static void ExpectEachAreaOnItsGround(const engine::GameObject& root, const std::vector<Patch>& grounds,
                                        std::map<std::string, int>& met) {
    const engine::GameObject* areas = root.Find("ToGroundArea");
    ASSERT_NE(areas, nullptr);
    for (auto* poly : areas->GetComponentsInChildren<engine::PolygonCollider2D>()) {
      const std::string& area = poly->gameObject().name();
      std::string kind;
      for (const auto& [k, _] : kGroundOfKind)
        if (area.find(k) != std::string::npos) kind = k;
      ASSERT_FALSE(kind.empty()) << area << " names no animal kind";
      ++met[kind];
      const std::set<Ground>& allowed = kGroundOfKind.at(kind);
      int wrong = 0;
      std::ostringstream first;
      for (const engine::Vector2& p : Samples(*poly)) {
        const Patch* top = Top(grounds, p);
        if (top && allowed.count(top->ground)) continue;
        if (wrong++ == 0) first << "(" << p.x << ", " << p.y << ") on " << (top ? Name(top->ground) : "nothing drawn");
      }
      EXPECT_EQ(wrong, 0) << area << ": " << wrong << " points off its ground, the first " << first.str();
    }
  }

  // The big map of `town` and the areas that open on it later (each bringing its own ground).
  static engine::GameObject* Map(int town, std::vector<engine::GameObject*>& areas) {
    const std::string path = "Prefab/Town/TownMap_" + std::to_string(town);
    engine::GameObject* map = engine::Layout::Instantiate(path, nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty());
    const std::filesystem::path dir = std::filesystem::path(engine::Paths::DataDir()) / "Prefab" / "Town";
    const std::string prefix = "TownMap_" + std::to_string(town) + "_area_";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      const std::string file = e.path().filename().string();
      if (file.rfind(prefix, 0) != 0 || e.path().extension() != ".json") continue;
      engine::GameObject* area = engine::Layout::Instantiate("Prefab/Town/" + e.path().stem().string(), nullptr);
      EXPECT_NE(area, nullptr) << file;
      if (area) areas.push_back(area);
    }
    return map;
  }
};

TEST_F(TownAnimalGroundTest, EveryAnimalAreaOfEveryTownLiesOnGroundOfItsKindAsDrawnAndWithEveryAreaOpen) {
  std::map<std::string, int> met;
  for (int town : {1, 2}) {
    SCOPED_TRACE("town " + std::to_string(town));
    std::vector<engine::GameObject*> areas;
    engine::GameObject* map = Map(town, areas);
    ASSERT_NE(map, nullptr);
    std::vector<Patch> grounds;
    Grounds(*map, grounds);
    {
      SCOPED_TRACE("as the map first shows");
      ExpectEachAreaOnItsGround(*map, grounds, met);
    }
    // The areas that open later bring their own ground, drawn over the map's.
    for (engine::GameObject* area : areas) Grounds(*area, grounds);
    EXPECT_FALSE(areas.empty());
    SCOPED_TRACE("with every area open");
    ExpectEachAreaOnItsGround(*map, grounds, met);
  }
  // Town 2 has birds, crabs and turtles; town 1 birds: the check met every kind the maps give.
  EXPECT_GT(met["Bird_"], 0);
  EXPECT_GT(met["Crab_"], 0);
  EXPECT_GT(met["SeaTurtle_"], 0);
}

// A picture drawn at a size of its own (the grass under a whole map, a square, the beach, a fence) is
// stretched over that size: each of its pixels becomes a block of the drawn size over the picture's.
// The grounds are flat colours with a fine speckle; stretched too far, one speckle pixel turns into a
// plain darker block a player takes for something lying on the grass (beside the dining car's truck).
TEST_F(TownAnimalGroundTest, NoStretchedPictureOfATownDrawsItsPixelsAsVisibleBlocks) {
  // At the town camera's start about 118 screen pixels make a unit: a tenth of a unit is a 12-pixel dot.
  constexpr float kLargestPixel = 0.1f;
  int stretched = 0;
  for (int town : {1, 2}) {
    SCOPED_TRACE("town " + std::to_string(town));
    std::vector<engine::GameObject*> areas;
    engine::GameObject* map = Map(town, areas);
    ASSERT_NE(map, nullptr);
    areas.push_back(map);
    for (engine::GameObject* root : areas)
      for (auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (r->drawMode == engine::SpriteDrawMode::Simple) continue;
        // The town's pictures, each a file of its own.
        const std::string file = engine::Paths::DataDir() + "/Atlas/town/" + r->sprite.name() + ".png";
        int w = 0, h = 0;
        ASSERT_TRUE(engine::SpriteCatalog::ReadPngSize(file, w, h)) << r->gameObject().name() << ": no " << file;
        const engine::Vector2 px{static_cast<float>(w), static_cast<float>(h)};
        const engine::Vector2 drawn = r->size();
        const engine::Vector3 s = r->transform().lossyScale();
        ++stretched;
        EXPECT_LE(drawn.x * s.x / px.x, kLargestPixel)
            << r->gameObject().name() << " (" << r->sprite.name() << "): " << px.x << " pixels across " << drawn.x * s.x << " units";
        EXPECT_LE(drawn.y * s.y / px.y, kLargestPixel)
            << r->gameObject().name() << " (" << r->sprite.name() << "): " << px.y << " pixels over " << drawn.y * s.y << " units";
      }
  }
  EXPECT_GT(stretched, 10) << "the grounds, fences and piers";
}

}  // namespace
}  // namespace yelvo::test
