// The town cast of the data pack (tools/characterart): every character the stories, the task line, the
// NPC table and the story AI files name has a row with every column, a model layout that builds without
// an error (an Animation on its root, mesh renderers on bones whose pictures exist in three views), and
// clips for its wait, walk, seated wait and actions whose curves reach the model's bones (a dressed
// character's: its avatar, built without an error, with one combined renderer and its worn adornments); every action id
// the AI rows and the rows' encouraging actions use has a row, shared actions a clip on every figure.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "characters/CharacterAvatar.h"
#include "core/CoreTest.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layout.h"
#include "engine/store/Paths.h"

namespace yelvo::test {
namespace {
using nlohmann::json;

json ReadPackJson(const std::string& path) {
  std::ifstream in(engine::Paths::DataDir() + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  json out = json::parse(text.str(), nullptr, false);
  EXPECT_FALSE(out.is_discarded()) << path;
  return out;
}

// The clip a figure plays for a table's clip name: the heroine's under her island name.
std::string IslandName(const std::string& name) {
  const std::string key = "cm_alice_";
  const size_t at = name.find(key);
  if (at == std::string::npos || name.find("_Island") != std::string::npos) return name;
  return name.substr(0, at + key.size()) + "Island_" + name.substr(at + key.size());
}

class CharacterPackTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();  // the asset tables: sprites find their pictures
    characters = ReadPackJson("Config/Story/CharacterList.json")["list"];
    const json actionTable = ReadPackJson("Config/Story/CharacterActionList.json");
    for (const json& a : actionTable["list"]) actions[a["id"].get<int>()] = a;
    const json aiTable = ReadPackJson("Config/Story/ChaAIAction.json");
    for (const json& a : aiTable["list"]) aiActions[a["id"].get<int>()] = a;
  }

  // A row's figure as the game builds it: its model, or, for a dressed character, its avatar.
  engine::GameObject* Figure(const json& row) {
    const std::string res = row["resName"].get<std::string>();
    if (row["clothData"].get<std::string>().empty()) {
      const std::string path = "Prefab/Character/" + res;
      engine::GameObject* tpl = engine::Layout::Load(path);
      EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty());
      return tpl ? &engine::Instantiate(*tpl) : nullptr;
    }
    if (!tablesLoaded_) {
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
      StoryDataManager::Instance().LoadStoryStaticData();
      tablesLoaded_ = true;
    }
    const int errors = engine::Debug::ErrorCount();
    CharacterAvatar avatar;
    engine::GameObject* figure = avatar.BuildCharacter(loader_, row["id"].get<int>(), nullptr);
    EXPECT_EQ(engine::Debug::ErrorCount(), errors) << "every part, cloth, bone and attach point of " << res;
    return figure;
  }

  const json* Row(int id) const {
    if (id == 2) id = 89;  // the heroine is her island variant
    for (const json& r : characters)
      if (r["id"].get<int>() == id) return &r;
    return nullptr;
  }

  // Checks that the clip exists and that its curves reach bones of the model.
  void ExpectClipOn(const std::string& clipName, engine::GameObject& model, const std::string& what) {
    SCOPED_TRACE(what + " " + clipName);
    std::shared_ptr<engine::AnimationClip> clip = engine::AnimationClip::Find("Anim/Character/" + clipName);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, clipName);
    EXPECT_GT(clip->length, 0.0f);
    EXPECT_FALSE(clip->curves.empty());
    for (const engine::ClipCurve& c : clip->curves) EXPECT_NE(model.Find(c.path), nullptr) << c.path;
  }

  json characters;
  bool tablesLoaded_ = false;
  ResLoader loader_;
  std::map<int, json> actions;
  std::map<int, json> aiActions;
};

TEST_F(CharacterPackTest, EveryNamedCharacterHasARowWithEveryColumn) {
  std::set<int> named;
  for (const char* story : {"Story/story_1.json", "Story/story_101.json", "Story/story_102.json", "Story/story_103.json",
                            "Story/story_104.json", "Story/story_105.json", "Story/story_106.json",
                            "Story/story_107.json", "Story/story_201.json", "Story/story_202.json",
                            "Story/story_203.json"}) {
    std::function<void(const json&)> walk = [&](const json& n) {
      if (n.is_array())
        for (const json& e : n) walk(e);
      if (!n.is_object()) return;
      if (n.contains("ChaId") && n["ChaId"].is_number()) named.insert(n["ChaId"].get<int>());
      for (const auto& [k, v] : n.items()) walk(v);
    };
    walk(ReadPackJson(story));
  }
  for (const char* ai : {"Story/ChaAI/Alice_R1_Default.json", "Story/ChaAI/Alice_R2_Default.json",
                         "Story/ChaAI/walk_grandpa_square.json", "Story/ChaAI/walk_tilly_pier.json",
                         "Story/ChaAI/walk_alice_bakery.json"})
    named.insert(ReadPackJson(ai)["ChaID"].get<int>());
  const json tasks = ReadPackJson("Config/Task.json");
  for (const json& t : tasks["list"])
    if (t.contains("CharacterID")) named.insert(t["CharacterID"].get<int>());
  const json npcs = ReadPackJson("Config/Story/NpcList.json");
  for (const json& n : npcs["list"]) named.insert(n["CharacterID"].get<int>());
  EXPECT_TRUE(named.count(89) && named.count(1) && named.count(3)) << "the stories name the cast";
  for (int id : named) {
    SCOPED_TRACE(id);
    EXPECT_NE(Row(id), nullptr);
  }

  int animals = 0;
  for (const json& r : characters) {
    SCOPED_TRACE(r.dump());
    for (const char* column : {"id", "chaName", "gameName", "resName", "potraitName", "waitAniName", "walkAniName",
                               "walkSpeedMulti", "clothData", "chaType", "encourageAction"})
      EXPECT_TRUE(r.contains(column)) << column;
    EXPECT_NE(r["id"].get<int>(), 2) << "no row of the heroine's plain id";
    if (r["chaType"].get<int>() == 2) continue;  // props neither walk nor encourage
    EXPECT_GT(r["walkSpeedMulti"].get<float>(), 0.0f);
    EXPECT_EQ(r["encourageAction"].size(), 3u);
    for (const json& a : r["encourageAction"]) EXPECT_TRUE(actions.count(a.get<int>())) << "encouraging action " << a;
    if (r["chaType"].get<int>() == 3) ++animals;
  }
  EXPECT_EQ(animals, 1);
  EXPECT_EQ(Row(2), Row(89));
  ASSERT_NE(Row(89), nullptr);
  EXPECT_EQ((*Row(89))["waitAniName"], "cm_alice_wait") << "the heroine's clips are named with cm_alice_";
}

TEST_F(CharacterPackTest, ModelsBuildWithPicturesOnTheirBones) {
  for (const json& r : characters) {
    if (r["chaType"].get<int>() == 2) continue;  // props: below
    const std::string res = r["resName"].get<std::string>();
    SCOPED_TRACE(res);
    const bool dressed = !r["clothData"].get<std::string>().empty();
    engine::GameObject* figure = Figure(r);
    ASSERT_NE(figure, nullptr);
    engine::GameObject& model = *figure;
    EXPECT_NE(model.GetComponent<engine::Animation>(), nullptr) << "a legacy animation on the model's root";
    if (!dressed) {
      EXPECT_EQ(model.layer(), engine::LayerMask::NameToLayer("TownView")) << "objects without a mesh";
    }
    std::vector<engine::Renderer*> renderers;
    for (engine::MeshRenderer* mr : model.GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.push_back(mr);
    for (engine::SkinnedMeshRenderer* sm : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
      renderers.push_back(sm);
    std::set<std::string> views;
    size_t pictures = 0;
    for (engine::Renderer* r : renderers) {
      auto* mr = dynamic_cast<engine::MeshRenderer*>(r);
      auto* sm = dynamic_cast<engine::SkinnedMeshRenderer*>(r);
      const engine::Mesh& mesh = mr ? mr->mesh : sm->sharedMesh;
      if (mr) {
        EXPECT_NE(mr->gameObject().parent(), nullptr) << "on a bone";
      }
      if (mr && !dressed) {
        EXPECT_EQ(mr->gameObject().layer(), engine::LayerMask::NameToLayer("Character")) << "drawn by the town's cameras";
      }
      std::vector<engine::MeshQuad> quads;
      if (mr) mr->PlaceQuads(quads);
      else sm->PlaceQuads(quads);
      EXPECT_EQ(quads.size(), mesh.subMeshes.size()) << r->gameObject().name();
      pictures += mesh.subMeshes.size();
      for (const engine::SubMesh& sub : mesh.subMeshes)
        for (const engine::Sprite* s : {&sub.sprite, &sub.backSprite, &sub.sideSprite}) {
          if (!*s) continue;
          EXPECT_TRUE(s->IsKnown()) << s->name();
          views.insert(s->name());
        }
    }
    EXPECT_GE(pictures, 6u);
    if (dressed) {
      ASSERT_EQ(model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).size(), 1u) << "one combined renderer";
      size_t adornments = 0;  // the worn ones among the default clothes ("<type>|<cloth>;...")
      const std::string worn = ";" + r["clothData"].get<std::string>();
      for (const char* type : {";101|", ";102|", ";103|"})
        if (worn.find(type) != std::string::npos) ++adornments;
      EXPECT_EQ(model.GetComponentsInChildren<engine::MeshRenderer>(true).size(), adornments) << "the worn adornments";
    }
    for (const char* view : {"_front", "_back", "_side"}) {
      bool found = false;
      for (const std::string& v : views) found = found || v.find(view) != std::string::npos;
      EXPECT_TRUE(found) << "pictures of the view " << view;
    }
    // A figure stands on the model's origin and reaches a figure's height.
    engine::Bounds b = renderers.front()->bounds();
    for (engine::Renderer* mr : renderers) {
      engine::Bounds rb = mr->bounds();
      b.Encapsulate(rb.min());
      b.Encapsulate(rb.max());
    }
    EXPECT_NEAR(b.min().y, 0.0f, 0.01f) << "its soles on the ground, where its shadow starts";
    EXPECT_GT(b.max().y, r["chaType"].get<int>() == 3 ? 0.3f : 0.8f);
  }
}

// How many separate pieces a figure's front shows: its opaque pixels laid out as the camera sees them
// (looking along z), on a grid of half a hundredth of a unit.
int FrontPieces(engine::GameObject& figure) {
  std::vector<engine::MeshQuad> quads;
  for (auto* mr : figure.GetComponentsInChildren<engine::MeshRenderer>(false)) mr->PlaceQuads(quads);
  for (auto* sm : figure.GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) sm->PlaceQuads(quads);
  static std::map<std::string, std::shared_ptr<engine::Texture2D>> pictures;
  constexpr float kCell = 0.005f;
  constexpr int kSide = 400;  // two units either way of the origin
  std::vector<char> covered(kSide * kSide, 0);
  for (const engine::MeshQuad& q : quads) {
    const engine::SpriteInfo* info = q.sprite ? q.sprite->info() : nullptr;
    if (!info) continue;
    auto& tex = pictures[info->texture];
    if (!tex) tex = engine::Texture2D::FromFile(info->texture);
    if (!tex) tex = engine::Texture2D::FromFile(std::string(YELVO_SOURCE_DIR) + "/data/" + info->texture);
    if (!tex) continue;
    const engine::Vector3 o = q.corners[0], a = q.corners[3] - o, b = q.corners[1] - o;
    const float det = a.x * b.y - a.y * b.x;
    if (std::fabs(det) < 1e-9f) continue;
    for (int gy = 0; gy < kSide; ++gy)
      for (int gx = 0; gx < kSide; ++gx) {
        const float x = (gx - kSide / 2 + 0.5f) * kCell - o.x, y = (gy - kSide / 2 + 0.5f) * kCell - o.y;
        const float u = (x * b.y - y * b.x) / det, v = (a.x * y - a.y * x) / det;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        const int px = static_cast<int>(info->textureRect.x + u * info->textureRect.width);
        const int py = static_cast<int>(info->textureRect.y + v * info->textureRect.height);
        // Texture rectangles and GetPixel32 both count rows from the picture's bottom.
        if (tex->GetPixel32(px, py).a >= 128) covered[gy * kSide + gx] = 1;
      }
  }
  int pieces = 0;
  std::vector<int> stack;
  for (int i = 0; i < kSide * kSide; ++i) {
    if (covered[i] != 1) continue;
    ++pieces;
    stack.push_back(i);
    covered[i] = 2;
    while (!stack.empty()) {
      const int c = stack.back();
      stack.pop_back();
      const int cx = c % kSide, cy = c / kSide;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = cx + dx, ny = cy + dy;
        if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || covered[ny * kSide + nx] != 1) continue;
        covered[ny * kSide + nx] = 2;
        stack.push_back(ny * kSide + nx);
      }
    }
  }
  return pieces;
}

// A waving figure's raised arm stays joined to its shoulder: the standing figure's front is one piece,
// and at every raised angle of its wave it is in no more pieces than that.
TEST_F(CharacterPackTest, AWavingArmStaysOnItsShoulder) {
  int waving = 0;
  for (const json& r : characters) {
    if (r["chaType"].get<int>() != 1) continue;
    const std::string res = r["resName"].get<std::string>();
    std::shared_ptr<engine::AnimationClip> wave = engine::AnimationClip::Find("Anim/Character/" + res + "_wave");
    if (!wave) continue;
    SCOPED_TRACE(res);
    engine::GameObject* figure = Figure(r);
    ASSERT_NE(figure, nullptr);
    ++waving;
    const int standing = FrontPieces(*figure);
    EXPECT_EQ(standing, 1) << "a standing figure's front is one outline";
    for (const engine::ClipCurve& c : wave->curves) {
      if (c.property != engine::ClipProperty::EulerZ) continue;
      engine::Transform* arm = figure->transform().Find(c.path);
      ASSERT_NE(arm, nullptr) << c.path;
      const engine::Vector3 rest = arm->localEulerAngles();
      for (const engine::Keyframe& k : c.curve.keys) {
        if (std::fabs(k.value) < 90) continue;  // raised over the shoulder
        arm->set_localEulerAngles({0, 0, k.value});
        EXPECT_LE(FrontPieces(*figure), standing) << c.path << " at " << k.value << " degrees";
      }
      arm->set_localEulerAngles(rest);
    }
  }
  EXPECT_GE(waving, 2) << "the heroine and Grandpa Oren wave";
}

// Grandpa Oren's trousers, in every colour and his overalls' too, are parted between the legs: each front
// and back picture of the seat is see-through in the middle of its lower edge up to the crotch, and
// cloth above it (a plain block across the hips would cover it all).
TEST(CharacterTrousersTest, TheSeatIsPartedBetweenTheLegsUpToTheCrotch) {
  const std::filesystem::path dir = std::filesystem::path(YELVO_SOURCE_DIR) / "data" / "Atlas" / "character";
  int seats = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("cm_oren_trousers_", 0) != 0 && name.rfind("cm_oren_overalls_", 0) != 0) continue;
    if (name.find("_side") != std::string::npos || name.find("_leg") != std::string::npos) continue;
    SCOPED_TRACE(name);
    std::shared_ptr<engine::Texture2D> seat = engine::Texture2D::FromFile(entry.path().string());
    ASSERT_NE(seat, nullptr);
    ++seats;
    // The torso picture is 0.48 units high with its centre at the picture's middle; the seat ends 0.2 below
    // the centre, the crotch stands 0.13 below it (rows from the bottom, 200 pixels a unit).
    const int middle = seat->width / 2;
    const auto row = [&](float y) { return static_cast<int>(std::lround((0.24f + y) * 200.0f)); };
    for (float y : {-0.195f, -0.18f, -0.16f, -0.145f})
      EXPECT_LT(seat->GetPixel32(middle, row(y)).a, 128) << "open between the legs at " << y;
    EXPECT_GE(seat->GetPixel32(middle, row(-0.1f)).a, 128) << "cloth above the crotch";
    for (int side : {-1, 1})  // each leg's top is cloth
      EXPECT_GE(seat->GetPixel32(middle + side * 15, row(-0.19f)).a, 128) << "the seat over the leg " << side;
  }
  EXPECT_GE(seats, 6) << "the corduroy and slate trousers and the overalls, front and back";
}

TEST_F(CharacterPackTest, ClipsForPosesActionsAndSharedActionsReachTheBones) {
  std::map<std::string, std::string> resOf;  // chaName -> resName
  for (const json& r : characters) resOf[r["chaName"].get<std::string>()] = r["resName"].get<std::string>();
  for (const json& r : characters) {
    if (r["chaType"].get<int>() == 2) continue;  // props: below
    const std::string res = r["resName"].get<std::string>();
    SCOPED_TRACE(res);
    engine::GameObject* figure = Figure(r);
    ASSERT_NE(figure, nullptr);
    engine::GameObject& model = *figure;
    ExpectClipOn(IslandName(r["waitAniName"].get<std::string>()), model, "wait");
    ExpectClipOn(IslandName(r["walkAniName"].get<std::string>()), model, "walk");
    ExpectClipOn(res + "_sitwait", model, "seated wait");
    for (const auto& [id, a] : actions) {
      if (id > 1000000) {
        if (r["chaType"].get<int>() == 1) ExpectClipOn(res + "_" + a["aniName"].get<std::string>(), model, "shared");
        continue;
      }
      if (a["chaName"] != r["chaName"]) continue;
      ExpectClipOn(IslandName(a["aniName"].get<std::string>()), model, "action " + std::to_string(id));
    }
  }
  // The poses loop; the heroine's clip names carry her prefix; some actions bring events of their own.
  int withEvents = 0, once = 0;
  for (const auto& [id, a] : actions) {
    if (id > 1000000) continue;
    auto clip = engine::AnimationClip::Find("Anim/Character/" + IslandName(a["aniName"].get<std::string>()));
    ASSERT_NE(clip, nullptr);
    if (!clip->events.empty()) ++withEvents;
    if (clip->wrapMode == engine::WrapMode::Once) ++once;
  }
  EXPECT_GT(withEvents, 0);
  EXPECT_GT(once, 0);
  for (const char* pose : {"cm_alice_Island_wait", "cm_oren_walk", "cm_tilly_sitwait", "cm_pip_walk"})
    EXPECT_EQ(engine::AnimationClip::Find(std::string("Anim/Character/") + pose)->wrapMode, engine::WrapMode::Loop) << pose;
  EXPECT_TRUE(actions.count(1000001)) << "shared actions above 1000000";
  EXPECT_EQ(IslandName("cm_alice_wave"), "cm_alice_Island_wave");
}

TEST_F(CharacterPackTest, PropsHaveAModelAWaitPoseAndTheDoorsTheirActions) {
  std::set<std::string> propNames;
  for (const json& r : characters) {
    if (r["chaType"].get<int>() != 2) continue;
    const std::string res = r["resName"].get<std::string>();
    SCOPED_TRACE(res);
    propNames.insert(r["chaName"].get<std::string>());
    const std::string path = "Prefab/Character/" + res;
    engine::GameObject* model = engine::Layout::Instantiate(path);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty());
    EXPECT_NE(model->GetComponent<engine::Animation>(), nullptr);
    EXPECT_FALSE(model->GetComponentsInChildren<engine::MeshRenderer>().empty());
    ExpectClipOn(r["waitAniName"].get<std::string>(), *model, "wait");
    for (const auto& [id, a] : actions)
      if (a["chaName"] == r["chaName"]) ExpectClipOn(a["aniName"].get<std::string>(), *model, "action " + std::to_string(id));
  }
  ASSERT_NE(Row(43), nullptr);
  EXPECT_EQ((*Row(43))["waitAniName"], "pm_baipanzi_daiji") << "the plate under a dish";
  EXPECT_NE(Row(34), nullptr) << "the guest dish";
  // The door and the door of skin 0 and of each skin of the door slot 1001.
  const json skins = ReadPackJson("Config/Story/Cosplay1.json");
  std::set<std::string> doors{"门", "门0"};
  for (const json& k : skins["list"])
    if (k["slotID"].get<int>() == 1001) doors.insert("门" + std::to_string(k["id"].get<int>()));
  for (const std::string& d : doors) {
    EXPECT_TRUE(propNames.count(d)) << d;
    int opens = 0, closes = 0;
    for (const auto& [id, a] : actions)
      if (a["chaName"] == d) (id % 2 ? opens : closes)++;
    EXPECT_EQ(opens, 1) << d << ": an odd action opens it";
    EXPECT_EQ(closes, 1) << d << ": an even one closes it";
  }
}

TEST_F(CharacterPackTest, AiActionRowsPlayActionsOfTheirCharacter) {
  for (const char* ai : {"Story/ChaAI/Alice_R1_Default.json", "Story/ChaAI/Alice_R2_Default.json",
                         "Story/ChaAI/walk_grandpa_square.json", "Story/ChaAI/walk_tilly_pier.json",
                         "Story/ChaAI/walk_alice_bakery.json"}) {
    json file = ReadPackJson(ai);
    std::vector<int> ids;
    for (const char* list : {"ClickAction", "WelcomeAction"})
      for (const json& id : file[list]) ids.push_back(id.get<int>());
    for (const json& p : file["Points"])
      for (const json& id : p["ActionID"]) ids.push_back(id.get<int>());
    for (int id : ids) {
      SCOPED_TRACE(std::string(ai) + " action " + std::to_string(id));
      ASSERT_TRUE(aiActions.count(id));
      EXPECT_EQ(aiActions[id]["ChaID"], file["ChaID"]);
    }
  }
  for (const auto& [id, row] : aiActions) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(row.contains("AniID"));
    const int ani = row["AniID"].get<int>();
    ASSERT_TRUE(actions.count(ani));
    const json* cha = Row(row["ChaID"].get<int>());
    ASSERT_NE(cha, nullptr);
    EXPECT_TRUE(ani > 1000000 || actions[ani]["chaName"] == (*cha)["chaName"]);
  }
}

}  // namespace
}  // namespace yelvo::test
