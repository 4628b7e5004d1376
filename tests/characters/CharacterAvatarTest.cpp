// The dressed avatar builder on a test skeleton and test parts of its own: the order in which it loads
// the body, the bare-skin parts (repeats kept) and the clothes, which clothes it takes (explicit, worn,
// default), the one combined renderer (a sub-mesh and a material per part sub-mesh, a part's bone list
// per sub-mesh), a figure only where its content, row and skeleton are, a bone the skeleton lacks, parts
// without a mesh, the adornments on their attach paths, the parts released after the build, a re-dress
// that replaces the parts, the lighting switch, and the figure of a dressed row.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/BootTest.h"
#include "boot/res/ResLoader.h"
#include "characters/Character.h"
#include "characters/CharacterAvatar.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterItem.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skins/CharacterChangeClothData.h"
#include "skins/ClothConfigVO.h"
#include "skins/EClothType.h"
#include "skins/RoleClothModel.h"
#include "story/VxStoryManager.h"

namespace yelvo::test {
namespace {

using Clothes = std::map<EClothType, int32_t>;
constexpr int kHero = 89;  // always has her cloth content

// The path starts at the pelvis, below the Bip001 object, so callers put "Bip001/" in front of it
// before they call Find from the figure's root.
const char* const kHead = "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head";

// SetUp gives the fixture tests one skeleton, a set of part layouts and the config rows that name
// them. The rows live in shared singletons, so their lists are cleared before they are filled;
// otherwise rows from elsewhere could answer a lookup.
class CharacterAvatarTest : public BootTest {
 protected:
  void SetUp() override {
    BootTest::SetUp();
    // The skeleton comes with a state machine of clips, which a built figure does without.
    Write("Prefab/Character/cm_t_bip.json", R"({"name": "cm_t_bip",
      "components": [{"type": "Animator", "fields": {"states": [{"name": "idle", "length": 1}]}}],
      "children": [{"name": "Bip001", "children": [
      {"name": "Bip001 Pelvis", "transform": {"pos": [0, 0.5, 0]}, "children": [
        {"name": "Bip001 L Thigh", "transform": {"pos": [-0.1, 0, 0]}},
        {"name": "Bip001 Spine", "transform": {"pos": [0, 0.1, 0]}, "children": [
          {"name": "Bip001 Spine1", "transform": {"pos": [0, 0.1, 0]}, "children": [
            {"name": "Dummy004", "transform": {"pos": [0, 0.2, 0]}},
            {"name": "Bip001 Neck", "active": false, "transform": {"pos": [0, 0.2, 0]}, "children": [
              {"name": "Bip001 Head", "transform": {"pos": [0, 0.1, 0]}, "children": [
                {"name": "Dummy001", "transform": {"pos": [0, 0.1, 0.05]}},
                {"name": "Dummy009"}]}]}]}]}]}]}]})");
    // The body: two sub-meshes on two bones.
    Part("cm_t_1", {"Bip001 Head", "Bip001 Spine"}, {{"Face", "Bip001 Head"}, {"Chest", "Bip001 Spine"}});
    // Bare-skin parts are named by the row's resName plus a number from a cloth's modelPart, so 2
    // becomes cm_t_2. The sub-mesh name repeats the number, which lets a test see from the
    // combined mesh which part was loaded. There is no cm_t_9, and cloth 16 relies on that.
    Part("cm_t_2", {"Bip001 Spine1"}, {{"Arms2", "Bip001 Spine1"}});
    Part("cm_t_5", {"Bip001 Spine1"}, {{"Arms5", "Bip001 Spine1"}});
    Part("cm_t_7", {"Bip001 L Thigh"}, {{"Feet7", "Bip001 L Thigh"}});
    // Each cloth layout has sub-mesh names of its own, so an expected list of names also fixes
    // which cloth came in and where it stands in the order.
    Part("hair_a", {"Bip001 Head"}, {{"HairA", "Bip001 Head"}});
    Part("top_a", {"Bip001 Spine"}, {{"TopA", "Bip001 Spine"}});
    Part("top_b", {"Bip001 Spine"}, {{"TopB", "Bip001 Spine"}});
    // A cloth whose second bone the skeleton lacks: its sub-meshes stand on the first and third.
    Part("shoes_odd", {"Bip001 Spine", "Bip001 Tail", "Bip001 L Thigh"},
         {{"ShoeOnSpine", "Bip001 Spine"}, {"ShoeOnThigh", "Bip001 L Thigh"}});
    // This prefab exists but has no renderer in it, so it loads and then yields no mesh. That is a
    // different path from no_such_part, which has no file.
    Write("Prefab/Character/gloves_bare.json", R"({"name": "gloves_bare", "children": [{"name": "nothing"}]})");
    // The adornments carry a plain MeshRenderer, so they don't count as skinned renderers in
    // Combined. They start at (3, 3, 3) so that a reset to zero on the bone shows.
    for (const char* adorn : {"glasses_a", "glasses_b", "ear_a", "neck_a"})
      Write(std::string("Prefab/Character/") + adorn + ".json",
            std::string(R"({"name": ")") + adorn + R"(", "transform": {"pos": [3, 3, 3]}, "components": [
              {"type": "MeshRenderer", "fields": {"mesh": {"name": "m", "subMeshes": [{"name": "p", "size": [0.1, 0.1]}]}}}]})");
    // Index comes after the last Write, so a new prefab for all tests belongs above this line.
    Index();

    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.clear();
    ICharacterItem hero;
    hero.id = kHero;
    hero.chaName = "Hero";
    hero.resName = "cm_t";
    // The defaults name cloths 11 and 12, the same pair as the "explicit" case of the first test,
    // which is why both cases expect the same eight sub-meshes.
    hero.clothData = "1|11;2|12";
    hero.chaType = CharacterType::Figure;
    rows.list.push_back(hero);
    // The map is built from the list, so it has to be rebuilt after a change to the list. Tests
    // that edit an id, a resName or the list itself call InitMap again for that reason.
    rows.InitMap();
    auto& cloth = StaticDataManager::Instance().ClothConfigMap.list;
    cloth.clear();
    // Appends one cloth row for the hero. The part type is 1 unless given, and it is spelled out
    // just for the two earrings, where it decides whether the piece is hung.
    auto add = [&cloth](int id, EClothType type, const char* prefab, const char* modelPart, int part = 1) {
      ClothConfigVO row;
      row.id = id;
      row.characterID = kHero;
      row.clothType = static_cast<int32_t>(type);
      row.prefabName = prefab;
      row.modelPart = modelPart;
      row.partType = part;
      cloth.push_back(row);
    };
    // A colon separates the body regions, and a bar separates the region's name from its part
    // numbers. This row asks for top part 2 and shoes part 7, the next for top parts 2 and 5, so
    // together they give 2, 2, 5 and then 7.
    add(11, EClothType::Hair, "hair_a", "top|2:shoes|7");
    add(12, EClothType::Top, "top_a", "top|2|5");
    add(13, EClothType::Top, "top_b", "");
    add(14, EClothType::Shoes, "shoes_odd", "");
    add(15, EClothType::Gloves, "gloves_bare", "");
    // Neither no_such_part nor cm_t_9 has a file, so this one row exercises a missing cloth and a
    // missing bare-skin part, with an error for each.
    add(16, EClothType::Bottom, "no_such_part", "bottom|9");
    add(21, EClothType::Glasses, "glasses_a", "");
    add(22, EClothType::Glasses, "glasses_b", "");
    // Rows 23 and 24 share a prefab and differ in part type: 0 hangs on the ear bone, 1 hangs
    // nowhere.
    add(23, EClothType::EarRing, "ear_a", "", 0);
    add(24, EClothType::EarRing, "ear_a", "", 1);
    add(25, EClothType::Necklace, "neck_a", "");
  }

  // One sub-mesh of a part: its name and the bone it is placed on, which should be among the bones
  // passed to the same Part call.
  struct Sub {
    const char* name;
    const char* bone;
  };
  // A part layout: its own bones (named as the skeleton's) and a skinned renderer over them.
  void Part(const std::string& name, const std::vector<std::string>& bones, const std::vector<Sub>& subs) {
    // Three comma-joined JSON fragments, the comma being added from the second entry on. Bones
    // Head and Spine, for example, give two child objects and two refs in the same order. Names
    // are pasted in as they are, so they must not contain quotes or backslashes.
    std::string children, refs, meshes;
    for (const std::string& b : bones) {
      children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + b + R"("})";
      refs += std::string(refs.empty() ? "" : ",") + R"({"ref": ")" + b + R"("})";
    }
    for (const Sub& s : subs)
      meshes += std::string(meshes.empty() ? "" : ",") + R"({"name": ")" + s.name + R"(", "size": [0.1, 0.1], "bone": ")" +
                s.bone + R"("})";
    // The bone objects come first and the "mesh" object follows after a fixed comma, so a part
    // needs at least one bone for the JSON to be valid. A layout without bones is written by hand,
    // as gloves_bare is.
    Write("Prefab/Character/" + name + ".json",
          R"({"name": ")" + name + R"(", "children": [)" + children + R"(, {"name": "mesh", "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"bones": [)" + refs + R"(], "sharedMesh": {"name": ")" + name +
              R"(", "subMeshes": [)" + meshes + "]}}}]}]}");
  }

  // Returns the figure's combined renderer and checks on the way that it is the sole skinned one.
  // The search includes inactive objects, because the neck is inactive and a renderer left below
  // it would otherwise go unnoticed.
  static engine::SkinnedMeshRenderer& Combined(engine::GameObject& figure) {
    std::vector<engine::SkinnedMeshRenderer*> all = figure.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    EXPECT_EQ(all.size(), 1u) << "one renderer for the whole figure";
    EXPECT_EQ(all.front()->gameObject().name(), "cm_t_bip") << "on the skeleton's root";
    return *all.front();
  }
  // Sub-meshes are joined in the order the parts were loaded, so comparing this list checks order,
  // repeats and omissions in one step.
  static std::vector<std::string> SubNames(const engine::SkinnedMeshRenderer& r) {
    std::vector<std::string> out;
    for (const engine::SubMesh& s : r.sharedMesh.subMeshes) out.push_back(s.name);
    return out;
  }
  // Gives the name of the first object hanging on a bone, with the path taken from Bip001. A
  // missing bone and a bone without children both give an empty string; further children are not
  // looked at, so a test that cares counts them itself.
  static std::string AttachedTo(engine::GameObject& figure, const std::string& path) {
    engine::Transform* t = figure.transform().Find("Bip001/" + path);
    if (!t || t->childCount() == 0u) return "";
    return t->GetChild(0)->gameObject().name();
  }
  // Every object of the scene whose name is one of the parts'.
  static int PartsInScene() {
    // Looks at the scene's root objects and compares whole names. The skeleton and the adornments
    // are not in the list, since they stay with the figure after a build.
    int n = 0;
    for (const auto& root : engine::SceneManager::GetActiveScene().roots())
      for (const char* part : {"cm_t_1", "cm_t_2", "cm_t_5", "cm_t_7", "hair_a", "top_a", "top_b", "shoes_odd", "gloves_bare"})
        if (root->name() == part) ++n;
    return n;
  }

  // Tests that call BuildCharacter pass this loader in, and Holds then tells which assets are
  // still kept once the build is over.
  ResLoader loader_;
};

TEST_F(CharacterAvatarTest, LoadsBodyBareSkinsAndClothesInOrderKeepingRepeats) {
  // A case without clothes passes a null pointer, which makes the builder fall back to the worn
  // clothes and then to the row's defaults. An empty map is a choice of its own and means no
  // clothes, even when something is worn.
  const struct Case {
    const char* what;
    std::optional<Clothes> clothes;
    std::map<EClothType, int32_t> worn;
    std::vector<std::string> subMeshes;
  } cases[] = {
      // Bare-skin tops of both clothes first (2 from the hair, 2 and 5 from the top), then the shoes list,
      // then the clothes in type order.
      {"explicit", Clothes{{EClothType::Hair, 11}, {EClothType::Top, 12}}, {},
       {"Face", "Chest", "Arms2", "Arms2", "Arms5", "Feet7", "HairA", "TopA"}},
      {"explicit and empty: the body alone", Clothes{}, {{EClothType::Top, 13}}, {"Face", "Chest"}},
      {"none: the worn clothes", std::nullopt, {{EClothType::Top, 13}}, {"Face", "Chest", "TopB"}},
      {"none and nothing worn: the row's defaults", std::nullopt, {},
       {"Face", "Chest", "Arms2", "Arms2", "Arms5", "Feet7", "HairA", "TopA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoleClothModel& model = *ObjectManager::Instance().roleClothModel;
    // The model outlives a case, so the worn clothes are cleared first. Without this the last case
    // would still find top 13 from the third and never reach the row's defaults.
    model.m_roleClothVO.RoleClothDataDic.clear();
    // With nothing worn the hero gets no entry at all, rather than an entry with an empty map.
    if (!c.worn.empty()) model.m_roleClothVO.RoleClothDataDic[kHero] = c.worn;
    CharacterAvatar avatar;
    // The pointer leads into the case's own optional, which lives as long as the array, so it
    // stays valid throughout the build.
    engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, c.clothes ? &*c.clothes : nullptr);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->name(), "cm_t_bip");
    EXPECT_NE(figure->GetComponent<engine::Animation>(), nullptr) << "a legacy animation added";
    EXPECT_EQ(figure->GetComponent<engine::Animator>(), nullptr) << "the skeleton's animator removed";
    ASSERT_NE(figure->GetComponent<CharacterChangeClothData>(), nullptr);
    EXPECT_EQ(figure->GetComponent<CharacterChangeClothData>()->ChaID, kHero);
    EXPECT_EQ(SubNames(Combined(*figure)), c.subMeshes);
    // Destroyed at once, so that the next case starts without this figure in the scene.
    engine::DestroyImmediate(figure);
  }
}

TEST_F(CharacterAvatarTest, OneSubMeshAndMaterialPerPartSubMeshAndEachPartsBonesPerSubMesh) {
  CharacterAvatar avatar;
  const Clothes clothes{{EClothType::Top, 13}};
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &clothes);
  ASSERT_NE(figure, nullptr);
  engine::SkinnedMeshRenderer& r = Combined(*figure);
  ASSERT_EQ(r.sharedMesh.subMeshes.size(), 3u);
  // Materials are counted per part renderer, not per sub-mesh: the body brings one for its two
  // sub-meshes and the top brings one, 2 in all against 3 sub-meshes.
  EXPECT_EQ(r.sharedMaterials().size(), 2u) << "each part's one material: body, top";
  EXPECT_FALSE(r.sharedMesh.mergedSubMeshes);
  // The body's two sub-meshes each bring its two bones; the top its one.
  ASSERT_EQ(r.bones.size(), 5u);
  // Bones 0 and 1 belong to the face, 2 and 3 to the chest and 4 to the top. The body's pair is
  // repeated because every sub-mesh gets the full bone list of its part.
  const std::vector<std::string> bones{"Bip001 Head", "Bip001 Spine", "Bip001 Head", "Bip001 Spine", "Bip001 Spine"};
  for (size_t i = 0; i < bones.size(); ++i) {
    ASSERT_NE(r.bones[i].Get(), nullptr);
    EXPECT_EQ(r.bones[i]->gameObject().name(), bones[i]);
    // The part's bones have the same names as the skeleton's, so the name check alone could not
    // tell them apart; the parent check does.
    EXPECT_TRUE(r.bones[i]->IsChildOf(figure->transform())) << "the skeleton's own bones, not the part's";
  }
  EXPECT_EQ(figure->transform().Find("Bip001/" + std::string(kHead)), r.bones[0].Get()) << "found though its object is inactive";
  // Quads come out in sub-mesh order: face, chest, top. The spine stands 0.5 + 0.1 = 0.6 above the
  // figure's root and the head 1.0, so a sub-mesh placed by the wrong bone would miss the
  // tolerance clearly.
  std::vector<engine::MeshQuad> quads;
  r.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 3u);
  const engine::Vector3 spine = figure->transform().Find("Bip001/Bip001 Pelvis/Bip001 Spine")->position();
  EXPECT_NEAR(quads[1].centre.y, spine.y, 1e-4) << "the chest on the spine";
  EXPECT_NEAR(quads[2].centre.y, spine.y, 1e-4) << "the top on the spine";
}

TEST_F(CharacterAvatarTest, ABoneTheSkeletonLacksStandsAsItsRootSoLaterPartsKeepTheirBones) {
  CharacterAvatar avatar;
  const Clothes clothes{{EClothType::Top, 13}, {EClothType::Shoes, 14}};
  // The capture has to exist before the build, because the errors are logged while the figure is
  // being put together.
  LogCapture errors(engine::LogType::Error);
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &clothes);
  ASSERT_NE(figure, nullptr);
  // The Chinese text says that bones used by the skin of shoes_odd were not found in the skeleton,
  // and then lists them. The whole line is matched, colour tags included.
  EXPECT_TRUE(errors.Has("qvo--模型:[<color=#00ff00>shoes_odd</color>]皮肤用到的骨骼在bip中没找到:<color=#FF00A3>[Bip001 Tail]</color>"));
  engine::SkinnedMeshRenderer& r = Combined(*figure);
  // Body 2 x 2 bones, top 1, the shoes 2 x 3 with the missing one in the middle of each run.
  ASSERT_EQ(r.bones.size(), 11u);
  // The shoes' runs take up 5 to 7 and 8 to 10, and the missing bone is second in each, hence 6
  // and 9. Leaving the gaps out would shrink the list to 9 and shift the bones behind them.
  EXPECT_EQ(r.bones[6].Get(), &figure->transform());
  EXPECT_EQ(r.bones[9].Get(), &figure->transform());
  std::vector<engine::MeshQuad> quads;
  r.PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 5u);
  const engine::Vector3 thigh = figure->transform().Find("Bip001/Bip001 Pelvis/Bip001 L Thigh")->position();
  const engine::Vector3 spine = figure->transform().Find("Bip001/Bip001 Pelvis/Bip001 Spine")->position();
  EXPECT_NEAR(quads[3].centre.y, spine.y, 1e-4) << "the first shoe on the spine";
  // The thigh lies at x -0.1 and the spine at 0, so x shows whether the second shoe uses the third
  // bone of its run or has slipped to another.
  EXPECT_NEAR(quads[4].centre.x, thigh.x, 1e-4) << "the second shoe on the thigh, past the missing bone";
  EXPECT_NEAR(quads[4].centre.y, thigh.y, 1e-4);
}

TEST_F(CharacterAvatarTest, PartsWithoutAMeshOrAssetAreLoggedSkippedAndStillReleased) {
  CharacterAvatar avatar;
  // Three ways to fail: cloth 16 has a row but no assets, cloth 15 has an asset without a mesh,
  // and cloth 99 has no row.
  const Clothes clothes{{EClothType::Bottom, 16}, {EClothType::Gloves, 15}, {EClothType::Suit, 99}};
  LogCapture errors(engine::LogType::Error);
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &clothes);
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(errors.Has("Cloth Config Error: prefab cm_t_9")) << "a bare-skin part without an asset";
  EXPECT_TRUE(errors.Has("Cloth Config Error: prefab no_such_part"));
  EXPECT_TRUE(errors.Has("mesh is null:gloves_bare"));
  EXPECT_TRUE(errors.Has("Cloth data not find: id：99"));
  EXPECT_TRUE(errors.Has("Cloth Config Null Id:4 cloth Id:99"));
  // A failed part costs nothing but itself; the body is still combined and the figure is still
  // returned.
  EXPECT_EQ(SubNames(Combined(*figure)), (std::vector<std::string>{"Face", "Chest"}));
  EXPECT_FALSE(loader_.Holds("gloves_bare")) << "released though it had no mesh";
  EXPECT_EQ(PartsInScene(), 0);
}

TEST_F(CharacterAvatarTest, PartsAreReleasedAndDestroyedTheSkeletonAndAdornmentsStayHeld) {
  CharacterAvatar avatar;
  const Clothes clothes{{EClothType::Hair, 11}, {EClothType::Top, 12}, {EClothType::Glasses, 21}};
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &clothes);
  ASSERT_NE(figure, nullptr);
  // Cloths 11 and 12 both ask for cm_t_2, so it is loaded twice in this build and must still not
  // be held afterwards.
  for (const char* part : {"cm_t_1", "cm_t_2", "cm_t_5", "cm_t_7", "hair_a", "top_a"}) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(loader_.Holds(part));
  }
  EXPECT_EQ(PartsInScene(), 0);
  // The skeleton and the glasses live on as objects of the finished figure, unlike the parts,
  // whose meshes were taken over by the combined renderer.
  EXPECT_TRUE(loader_.Holds("cm_t_bip"));
  EXPECT_TRUE(loader_.Holds("glasses_a"));
}

TEST_F(CharacterAvatarTest, AdornmentsHangOnTheirAttachPathsAndAnEarringOfAnotherPartNowhere) {
  CharacterAvatar avatar;
  const Clothes clothes{{EClothType::Glasses, 21}, {EClothType::EarRing, 23}, {EClothType::Necklace, 25}};
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &clothes);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(AttachedTo(*figure, std::string(kHead) + "/Dummy001"), "glasses_a(Clone)");
  EXPECT_EQ(AttachedTo(*figure, std::string(kHead) + "/Dummy009"), "ear_a(Clone)");
  EXPECT_EQ(AttachedTo(*figure, "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Dummy004"), "neck_a(Clone)");
  engine::Transform& glasses = *figure->transform().Find("Bip001/" + std::string(kHead) + "/Dummy001")->GetChild(0);
  EXPECT_EQ(glasses.localPosition(), (engine::Vector3{0, 0, 0})) << "reset on its bone";
  EXPECT_EQ(glasses.gameObject().layer(), engine::LayerMask::NameToLayer("TownView"));

  // Dressed again: the glasses' bone is emptied for the new pair, the earring of part 1 hangs nowhere and
  // leaves the old one, the unlisted necklace stays.
  const Clothes again{{EClothType::Glasses, 22}, {EClothType::EarRing, 24}};
  // SwitchCloth takes the loader as a pointer, where BuildCharacter takes a reference, and works
  // on the figure it is handed instead of making a new skeleton.
  avatar.SwitchCloth(&loader_, *figure, kHero, &again);
  EXPECT_EQ(AttachedTo(*figure, std::string(kHead) + "/Dummy001"), "glasses_b(Clone)");
  // AttachedTo reads just the first child, so the count is what shows that the old pair is gone
  // and not merely second.
  EXPECT_EQ(figure->transform().Find("Bip001/" + std::string(kHead) + "/Dummy001")->childCount(), 1u);
  EXPECT_EQ(AttachedTo(*figure, std::string(kHead) + "/Dummy009"), "ear_a(Clone)");
  EXPECT_EQ(AttachedTo(*figure, "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Dummy004"), "neck_a(Clone)");
}

TEST_F(CharacterAvatarTest, SwitchClothReplacesTheCombinedRendererWithTheNewParts) {
  CharacterAvatar avatar;
  // Cloth 12 brings bare-skin arms 2 and 5 along with its top, and cloth 13 brings none. The exact
  // list further down therefore also shows that the old arms went with the old top.
  const Clothes first{{EClothType::Top, 12}};
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &first);
  ASSERT_NE(figure, nullptr);
  const Clothes second{{EClothType::Top, 13}};
  CharacterAvatar other;  // the dress-up code re-dresses with an avatar and a loader of its own
  // No loader is passed here, and the avatar has built nothing itself. After the call it has taken
  // the given figure as its character, which is checked next.
  other.SwitchCloth(nullptr, *figure, kHero, &second);
  EXPECT_EQ(other.character(), figure);
  EXPECT_EQ(SubNames(Combined(*figure)), (std::vector<std::string>{"Face", "Chest", "TopB"}));
  EXPECT_EQ(PartsInScene(), 0);
}

TEST_F(CharacterAvatarTest, NoFigureWithoutItsContentARowOrASkeleton) {
  CharacterAvatar avatar;
  LogCapture errors(engine::LogType::Error);
  {
    // Another character while the downloadable content is incomplete; the heroine's is always there.
    StoryDataManager::Instance().characterMap.list.front().id = 70;
    // The edited id can be looked up only once the map is rebuilt; without it, 70 would fail for
    // want of a row rather than for its content.
    StoryDataManager::Instance().characterMap.InitMap();
    auto& statics = StaticDataManager::GetInstance();
    statics.IsLoadFinish(false);  // settles the check, so the flag below is what it answers
    statics.isLoadFinish = false;
    EXPECT_EQ(avatar.BuildCharacter(loader_, 70, nullptr), nullptr);
    EXPECT_TRUE(errors.Has("qvo--热更未完成-不应该出现该角色[创建角色]:70"));
    statics.isLoadFinish = true;
    EXPECT_NE(avatar.BuildCharacter(loader_, 70, nullptr), nullptr) << "once it is complete";
    StoryDataManager::Instance().characterMap.list.front().id = kHero;
  }
  // The row is found again under the hero's id, but cm_none_bip has no file, so the build gets as
  // far as the skeleton and stops there. The InitMap that follows covers both this edit and the
  // restored id.
  StoryDataManager::Instance().characterMap.list.front().resName = "cm_none";
  StoryDataManager::Instance().characterMap.InitMap();
  EXPECT_EQ(avatar.BuildCharacter(loader_, kHero, nullptr), nullptr);
  EXPECT_TRUE(errors.Has("Load bone error:cm_none_bip"));
  // With an empty list the row lookup itself fails, before a skeleton name can be formed.
  StoryDataManager::Instance().characterMap.list.clear();
  StoryDataManager::Instance().characterMap.InitMap();
  EXPECT_EQ(avatar.BuildCharacter(loader_, kHero, nullptr), nullptr);
  EXPECT_TRUE(errors.Has("No ICharacterItem error:89"));
  // The first avatar did build a figure for 70 above, so a fresh one is needed to see the state
  // after nothing but a failed build.
  CharacterAvatar failed;
  EXPECT_EQ(failed.BuildCharacter(loader_, kHero, nullptr), nullptr);
  failed.JudgeNeedLight(true);  // nothing dressed: nothing to light
  EXPECT_EQ(failed.character(), nullptr);
}

TEST_F(CharacterAvatarTest, NeedLightReplacesEachRenderersPropertyBlock) {
  CharacterAvatar avatar;
  // The glasses hang under the inactive neck and are left alone; the necklace is lit.
  const Clothes clothes{{EClothType::Top, 12}, {EClothType::Glasses, 21}, {EClothType::Necklace, 25}};
  engine::GameObject* figure = avatar.BuildCharacter(loader_, kHero, &clothes);
  ASSERT_NE(figure, nullptr);
  // Called without the flag, the search skips inactive objects. The glasses sit on the head below
  // the inactive neck and drop out; the necklace hangs on Spine1 and stays in.
  std::vector<engine::Renderer*> renderers = figure->GetComponentsInChildren<engine::Renderer>();
  ASSERT_EQ(renderers.size(), 2u) << "the combined one and the necklace";
  engine::MaterialPropertyBlock tinted;
  tinted.SetColor("_Color", engine::Color{1, 0, 0, 1});
  // The red tint is a marker: if the lighting switch edited the existing block instead of setting
  // a new one, _Color would still be found afterwards.
  for (engine::Renderer* r : renderers) r->SetPropertyBlock(tinted);
  for (bool light : {true, false}) {
    SCOPED_TRACE(light);
    avatar.JudgeNeedLight(light);
    for (engine::Renderer* r : renderers) {
      engine::MaterialPropertyBlock block;
      r->GetPropertyBlock(block);
      EXPECT_FLOAT_EQ(block.GetFloat("_NeedLight"), light ? 1.0f : 0.0f);
      EXPECT_FALSE(block.HasColor("_Color")) << "a new block in place of the old one";
    }
  }
}

TEST_F(CharacterAvatarTest, ADressedRowsFigureIsItsAvatarUnlit) {
  ObjectManager::Instance().characterModel->InitModel();
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  VxStoryManager::Instance().mCharacter = &view;
  // The cast gives null both when no figure is created and when it is of another type, so the one
  // assertion below covers both.
  auto* figure = dynamic_cast<Character*>(view.AddComponent<CharacterViewLogic>().CreateCharacter(kHero, {1, 2, 0}, 180, ""));
  ASSERT_NE(figure, nullptr);
  engine::Transform* skeleton = figure->transform().Find("cm_t_bip");
  ASSERT_NE(skeleton, nullptr) << "the skeleton under the figure";
  EXPECT_EQ(skeleton->localPosition(), (engine::Vector3{0, 0, 0}));
  // This test sets no worn clothes, so the row's defaults 11 and 12 apply, with the same result as
  // in the first test.
  EXPECT_EQ(SubNames(Combined(skeleton->gameObject())),
            (std::vector<std::string>{"Face", "Chest", "Arms2", "Arms2", "Arms5", "Feet7", "HairA", "TopA"}))
      << "dressed in the row's clothes";
  ASSERT_EQ(figure->GetModelRenderer().size(), 1u);
  engine::MaterialPropertyBlock block;
  figure->GetModelRenderer().front()->GetPropertyBlock(block);
  EXPECT_TRUE(block.HasFloat("_NeedLight"));
  EXPECT_FLOAT_EQ(block.GetFloat("_NeedLight"), 0.0f) << "the town's figures are unlit";
  // Switching the light replaces the whole block, as the previous test shows, so a colour found
  // next to _NeedLight has to be added without dropping what the block already holds.
  EXPECT_TRUE(block.HasColor("_Color")) << "and fade through the same block";
}

// CombineObject itself: a renderer without a mesh still brings its materials; materials follow the
// renderers; the merging option makes one unlit material over one packed picture and one group of
// sub-meshes whose pictures moved into it.
TEST_F(CharacterAvatarTest, CombiningKeepsMaterialsInOrderAndMergesOnRequest) {
  // No BuildCharacter runs here, so the test sets up by hand what the call works on: a root, a
  // bone named like the part's bone, and the cloth data component a built figure carries.
  engine::GameObject& skeleton = engine::GameObject::Create("skel");
  engine::GameObject::Create("Head", &skeleton.transform());
  skeleton.AddComponent<CharacterChangeClothData>();
  auto material = [](const std::string& name, const std::string& texture) {
    auto m = std::make_shared<engine::Material>(*engine::Shader::Find("Standard"));
    m->name = name;
    m->SetTexture("_MainTex", texture);
    return m;
  };
  engine::GameObject& partA = engine::GameObject::Create("a");
  engine::Transform& headA = engine::GameObject::Create("Head", &partA.transform()).transform();
  auto& a = partA.AddComponent<engine::SkinnedMeshRenderer>();
  a.bones = {engine::Handle<engine::Transform>(&headA)};
  a.sharedMesh.subMeshes.resize(2);
  a.sharedMesh.subMeshes[0].bone = a.sharedMesh.subMeshes[1].bone = "Head";
  a.set_sharedMaterials({material("a0", "tex_a0"), material("a1", "tex_a1")});
  // The two main textures in memory (40 x 30 red, 20 x 50 blue) and a picture in each.
  auto picture = [](const std::string& name, int w, int h, engine::Color32 c) {
    // Adopt registers the texture under its name, the same name the material and the sprites refer
    // to. The returned pointer lets the test go on painting the picture.
    auto t = std::make_shared<engine::Texture2D>(w, h, name);
    t->Fill(c);
    engine::Pictures::Adopt(name, t);
    return t;
  };
  const engine::Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  auto texA0 = picture("tex_a0", 40, 30, red), texA1 = picture("tex_a1", 20, 50, blue);
  // One green pixel in the blue texture makes its exact position in the packed picture checkable,
  // not just its colour.
  texA1->SetPixel(3, 4, engine::Color32{0, 255, 0, 255});
  // Registers a sprite covering the given pixel rectangle of a texture; its size is taken from the
  // rectangle, so it is not scaled.
  auto sprite = [](const std::string& name, const std::string& texture, engine::Rect r) {
    engine::SpriteInfo info;
    info.width = static_cast<int>(r.width);
    info.height = static_cast<int>(r.height);
    info.texture = texture;
    info.textureRect = r;
    engine::SpriteCatalog::Register(name, info);
    return engine::Sprite(name);
  };
  a.sharedMesh.subMeshes[0].sprite = sprite("spr_a0", "tex_a0", {10, 5, 20, 10});
  a.sharedMesh.subMeshes[1].sprite = sprite("spr_a1", "tex_a1", {2, 3, 16, 40});
  // The side picture lies in a texture that none of the materials uses, so packing has no new
  // place for it.
  a.sharedMesh.subMeshes[1].sideSprite = sprite("spr_a1_side", "elsewhere", {0, 0, 8, 8});
  auto& empty = engine::GameObject::Create("b").AddComponent<engine::SkinnedMeshRenderer>();
  empty.sharedMesh.subMeshes.clear();
  empty.set_sharedMaterials({material("b0", "")});

  // A null entry in the list is passed over. The empty renderer adds material b0 but no sub-mesh
  // or bones, so two sub-meshes with one bone each leave 2 bones against 3 materials.
  CharacterAvatar::CombineObject(skeleton, {&a, nullptr, &empty}, false);
  auto* r = skeleton.GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(r, nullptr);
  std::vector<std::string> names;
  for (const auto& m : r->sharedMaterials()) names.push_back(m->name);
  EXPECT_EQ(names, (std::vector<std::string>{"a0", "a1", "b0"}));
  EXPECT_EQ(r->sharedMesh.subMeshes.size(), 2u);
  EXPECT_EQ(r->bones.size(), 2u);

  // The second call replaces the renderer made by the first, so r no longer points to a live
  // component until it is set again below.
  CharacterAvatar::CombineObject(skeleton, {&a, &empty}, true);
  std::vector<engine::SkinnedMeshRenderer*> all = skeleton.GetComponents<engine::SkinnedMeshRenderer>();
  ASSERT_EQ(all.size(), 1u) << "the combined renderer replaced";
  r = all.front();
  ASSERT_EQ(r->sharedMaterials().size(), 1u);
  EXPECT_EQ(r->sharedMaterial->shader().name(), "Unlit/TextureColor");
  EXPECT_EQ(r->sharedMaterial->GetTexture("_MainTex"), "skel_combined");
  auto packed = std::dynamic_pointer_cast<engine::Texture2D>(r->sharedMaterial->GetTextureObject("_MainTex"));
  ASSERT_NE(packed, nullptr);
  // The packed picture has the full fixed size, although the two textures fill just 60 x 50 of it.
  EXPECT_EQ(packed->width, CharacterAvatar::COMBINE_TEXTURE_MAX);
  EXPECT_EQ(packed->height, CharacterAvatar::COMBINE_TEXTURE_MAX);
  EXPECT_EQ(packed->GetPixel32(0, 0), red) << "the first texture at the corner";
  // The first texture is 40 wide, so the second starts at x 40 and its pixel (3, 4) lands at (43,
  // 4). Column 60 is the first one past it and stays transparent.
  EXPECT_EQ(packed->GetPixel32(40 + 3, 4), (engine::Color32{0, 255, 0, 255})) << "the second beside it, no padding";
  EXPECT_EQ(packed->GetPixel32(40 + 20, 0), (engine::Color32{0, 0, 0, 0}));
  ASSERT_EQ(r->sharedMesh.subMeshes.size(), 2u);
  const engine::SpriteInfo* moved0 = r->sharedMesh.subMeshes[0].sprite.info();
  const engine::SpriteInfo* moved1 = r->sharedMesh.subMeshes[1].sprite.info();
  ASSERT_NE(moved0, nullptr);
  ASSERT_NE(moved1, nullptr);
  EXPECT_EQ(moved0->texture, "skel_combined");
  // The first texture sits at the origin, so its rectangle keeps its numbers. The second moves by
  // 40: x 2 becomes 42, while y and the size stay.
  EXPECT_EQ(moved0->textureRect, (engine::Rect{10, 5, 20, 10}));
  EXPECT_EQ(moved1->textureRect, (engine::Rect{42, 3, 16, 40})) << "u' = x + u * width";
  EXPECT_EQ(r->sharedMesh.subMeshes[1].sideSprite.name(), "spr_a1_side") << "a picture from another texture stays";
  // The pictures are moved in the combined mesh alone, so a part's mesh can be used again for
  // another figure.
  EXPECT_EQ(a.sharedMesh.subMeshes[0].sprite.name(), "spr_a0") << "the part's own mesh keeps its pictures";
  EXPECT_TRUE(engine::Pictures::IsResident("skel_combined"));
  EXPECT_TRUE(r->sharedMesh.mergedSubMeshes);
  std::vector<engine::MeshQuad> quads;
  r->PlaceQuads(quads);
  ASSERT_EQ(quads.size(), 2u);
  // The second sub-mesh had material a1 of its own before merging; now one material is left, so
  // its index has to be 0.
  EXPECT_EQ(quads[1].materialIndex, 0u) << "every sub-mesh with the one material";
}

}  // namespace
}  // namespace yelvo::test
