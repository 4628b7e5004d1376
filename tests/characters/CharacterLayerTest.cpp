// The character layer opened from its layout over the pack's models, and the prop character: creation
// per row type and use, the heroine's redirects, the per-id pools and the parked state, replaced
// registry entries, door swaps, group operations, the two NPC flags, shadows (layers only, the saved
// flag untouched; the texture's size by aspect), culling triggers, and the prop's placing, turns,
// opacity, renderer switch and missing clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boot/res/ResMgr.h"
#include "characters/Character.h"
#include "characters/CharacterItem.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/NpcManager.h"
#include "story/VxStoryManager.h"

namespace yelvo::test {
namespace {

// Builds a small character table, a town camera and the character layer, then drives the layer's
// calls and reads the results back from the scene: parents, engine layers, renderer switches,
// positions and material colours. A character reaches a test by town or story creation, as an NPC
// body, as a keyed item or straight from a pool, and the tests follow it from its registry to the
// pool holder or to its destruction. The table, the managers and the layer are shared state, so
// the set-up order matters: rows, look-ups, model, camera, then the view. Checks that depend on
// frame work first run frames with Step.
constexpr int kHeroine = 89, kTilly = 3, kPip = 4, kPlate = 43, kDish = 34, kDoor = 60, kDoor0 = 61, kDoor2 = 63;

// Each test gets a freshly filled table and a newly opened layer; the static helpers read one
// character's objects, while Town and Parked work through layer_.
class CharacterLayerTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
    engine::Screen::SetSize(720, 1280);
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.clear();
    auto add = [&rows](int id, const char* name, const char* res, CharacterType type, const char* clothes = "") {
      ICharacterItem row;
      row.id = id;
      row.chaName = name;
      row.resName = res;
      // Props and the other types differ in the suffix of their waiting clip: pm_dish_soup gives
      // pm_dish_soup_daiji, cm_tilly gives cm_tilly_wait.
      row.waitAniName = std::string(res) + (type == CharacterType::Prop ? "_daiji" : "_wait");
      row.walkAniName = std::string(res) + "_walk";
      row.chaType = type;
      row.clothData = clothes;
      rows.list.push_back(row);
    };
    add(kHeroine, "海岛爱丽丝", "cm_alice_Island", CharacterType::Figure);
    add(kTilly, "Tilly", "cm_tilly", CharacterType::Figure);
    add(kPip, "Pip", "cm_pip", CharacterType::Animal);
    add(kPlate, "Plate", "pm_baipanzi", CharacterType::Prop, "1|5");  // a prop never dresses
    add(kDish, "Garden Soup", "pm_dish_soup", CharacterType::Prop);
    add(kDoor, "门", "pm_door", CharacterType::Prop);
    add(kDoor0, "门0", "pm_door_0", CharacterType::Prop);
    add(kDoor2, "门2", "pm_door_2", CharacterType::Prop);
    // Called once the list has stopped growing, because the name look-up keeps the addresses of
    // rows inside it.
    Reindex();
    // The model makes its saved records from the rows, so it starts after them; the shadow test
    // later reads Tilly's record.
    ObjectManager::Instance().characterModel->InitModel();

    // The story manager's camera, as its set-up makes it: orthographic, looking along +z.
    engine::GameObject& cam = engine::GameObject::Create("town_camera");
    camera_ = &cam.AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 3.84f;
    cam.transform().set_position({10, 8, -20});
    // Handed over before the view opens: the opening hangs the shadow camera under this camera's
    // transform.
    VxStoryManager::Instance().mCamera = camera_;

    engine::GameObject* view = CharacterViewLogic::OpenOnGameLayer();
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without the
    // view.
    ASSERT_NE(view, nullptr);
    layer_ = view->GetComponent<CharacterViewLogic>();
    VxStoryManager::Instance().mCharacter = view;
  }

  // The id and name look-ups over the rows as they stand now.
  static void Reindex() {
    StoryDataManager& tables = StoryDataManager::Instance();
    tables.characterMap.InitMap();
    // Cleared first, as a renamed row would otherwise still be found under its old name.
    tables.chaName_CharacterMap.clear();
    // try_emplace keeps the first row when two share a name. The values point into the list, so
    // this has to run again whenever rows are added or renamed.
    for (auto& row : tables.characterMap.list) tables.chaName_CharacterMap.try_emplace(row.chaName, &row);
  }
  // The default place has the camera's own x and y, so the figure stands in the middle of the view
  // unless a test moves it away. An empty name leaves the naming to the row.
  CharacterBase* Town(int id, engine::Vector3 at = {10, 8, 0}, const std::string& name = "") {
    return layer_->CreateCharacter(id, at, 180, name, CharacterUseType::NONE);
  }
  static bool OnLayer(const engine::GameObject& go, const char* layer) {
    return go.layer() == engine::LayerMask::NameToLayer(layer);
  }
  // The layers of the objects that carry a mesh, and of the others.
  static std::pair<std::string, std::string> Layers(const CharacterBase& c) {
    std::string meshes, others;
    std::vector<const engine::GameObject*> walk{&c.gameObject()};
    // Walks the tree breadth first. The vector grows inside the loop, so it is indexed: a
    // push_back may reallocate and would break iterators.
    for (size_t i = 0; i < walk.size(); ++i) {
      const engine::GameObject* go = walk[i];
      const bool mesh = go->GetComponent<engine::MeshRenderer>() || go->GetComponent<engine::SkinnedMeshRenderer>();
      std::string& into = mesh ? meshes : others;
      const std::string name = engine::LayerMask::LayerToName(go->layer());
      // Each layer name is entered once, in the order met, so meshes that all share one layer give
      // plain "Character", while mixed ones give a list joined by commas.
      if (into.find(name) == std::string::npos) into += (into.empty() ? "" : ",") + name;
      for (const auto& child : go->children()) walk.push_back(child.get());
    }
    return {meshes, others};
  }
  // True when no renderer is off, which includes a character with no renderers. A false answer
  // means that at least one is off, not that all are.
  static bool RenderersOn(const CharacterBase& c) {
    for (engine::Renderer* r : c.GetModelRenderer())
      if (!r->enabled()) return false;
    return true;
  }
  // Both conditions count: a hidden figure is inactive too, but it keeps its place under the layer
  // instead of moving to the pool holder.
  bool Parked(const CharacterBase& c) const {
    return !c.gameObject().activeSelf() && c.transform().parent() == &layer_->PoolHolder()->transform();
  }

  // The culling test moves this camera to trigger passes and to bring the distant characters into
  // view.
  engine::Camera* camera_ = nullptr;
  CharacterViewLogic* layer_ = nullptr;
};

// Checks the wiring between shadow camera, texture and projector: the camera draws into the very
// texture the projector lays on the ground, and the observer shares the projector's material.
TEST_F(CharacterLayerTest, TheViewOpensFromItsLayoutWithTheShadowSetUp) {
  EXPECT_FLOAT_EQ(layer_->transform().localPosition().z, 30);
  ASSERT_NE(layer_->PoolHolder(), nullptr);
  EXPECT_EQ(layer_->PoolHolder()->name(), "CharacterPool");
  engine::Camera* shadow = layer_->ShadowCamera();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->gameObject().name(), "shadowCamera");
  EXPECT_EQ(shadow->transform().parent(), &camera_->transform()) << "it travels with the story camera";
  ASSERT_NE(shadow->replacementShader(), nullptr);
  EXPECT_EQ(shadow->replacementShader()->name(), "TovelShadowCast");
  ASSERT_TRUE(layer_->ShadowTexture());
  EXPECT_EQ(shadow->targetTexture, layer_->ShadowTexture());
  // The set-up's screen is 720 by 1280, an aspect of 0.5625, and 1136 * 0.5625 = 639.
  EXPECT_EQ(layer_->ShadowTexture()->width, 639);
  EXPECT_EQ(layer_->ShadowTexture()->height, 1136);
  EXPECT_EQ(layer_->ShadowTexture()->format, engine::RenderTextureFormat::R8);
  EXPECT_EQ(shadow->cullingMask, 1 << engine::LayerMask::NameToLayer("Character")) << "only shadow casters";
  engine::Projector* projector = layer_->ShadowProjector();
  ASSERT_NE(projector, nullptr);
  EXPECT_EQ(projector->ShadowTexture(), layer_->ShadowTexture());
  EXPECT_FLOAT_EQ(projector->aspectRatio, 0.5625f);
  EXPECT_FLOAT_EQ(projector->orthographicSize, 20);
  EXPECT_FLOAT_EQ(layer_->m_shadowObserver->sortingOrder, -1);
  EXPECT_EQ(layer_->m_shadowObserver->sharedMaterial, projector->material) << "its alpha is the shadow's";
  EXPECT_EQ(layer_->CullingPasses(), 1) << "the view's opening runs a pass";

  // The longer side stays at 1136 and the shorter follows the aspect: 0.75 gives 1136 * 0.75 = 852
  // wide, 1280/720 gives 1136 / 1.7778 = 639 high, and a square keeps 1136 on both sides.
  const struct {
    float aspect;
    int w, h;
  } sizes[] = {{720.0f / 1280, 639, 1136}, {1280.0f / 720, 1136, 639}, {1, 1136, 1136}, {0.75f, 852, 1136}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(s.aspect);
    EXPECT_EQ(CharacterViewLogic::ShadowTextureSize(s.aspect), std::make_pair(s.w, s.h));
  }
}

// The row's type picks the class and the mesh layer, the use picks the registry. Animals are built
// as Character just like figures; props become CharacterItem.
TEST_F(CharacterLayerTest, CreationByRowTypeAndUse) {
  const struct Case {
    int id;
    CharacterUseType use;
    bool prop;
    const char* meshLayer;
    const char* objectName;
  } cases[] = {
      {kTilly, CharacterUseType::NONE, false, "Character", "Tilly"},
      {kPip, CharacterUseType::NONE, false, "Character", "Pip"},
      {kTilly, CharacterUseType::STORY, false, "Character", "Tilly"},
      {kPlate, CharacterUseType::NONE, true, "TownView", "Plate"},
      {kDish, CharacterUseType::STORY, true, "TownView", "Garden Soup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objectName + std::string(c.use == CharacterUseType::STORY ? " story" : " town"));
    CharacterBase* made = layer_->CreateCharacter(c.id, {10, 8, 0}, 90, "", c.use);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<CharacterItem*>(made) != nullptr, c.prop);
    EXPECT_EQ(dynamic_cast<Character*>(made) != nullptr, !c.prop);
    EXPECT_EQ(made->gameObject().name(), c.objectName);
    EXPECT_EQ(made->transform().parent(), &layer_->transform());
    EXPECT_EQ(Layers(*made).first, c.meshLayer) << "figures cast the projected shadow, props none";
    EXPECT_FALSE(made->GetModelRenderer().empty()) << "built from its resName";
    EXPECT_EQ(layer_->GetCharacterById(c.id, "", c.use), made);
    // Compared with the made character rather than with null, because the other registry may hold
    // one of its own: when the story Tilly is made, the town Tilly from the first case still
    // stands.
    const CharacterUseType other = c.use == CharacterUseType::STORY ? CharacterUseType::NONE : CharacterUseType::STORY;
    EXPECT_NE(layer_->GetCharacterById(c.id, "", other), made) << "the other use's registry";
  }
  EXPECT_EQ(layer_->CreateCharacter(999, {}, 0, ""), nullptr) << "no row";
  EXPECT_EQ(layer_->GetCharacterById(999), nullptr);
}

// Id 2 has no row here, yet creation, look-up, pooling and removal all accept it and work on 89,
// so either id reaches the same character.
TEST_F(CharacterLayerTest, TheHeroineIsAlwaysTheIslandVariant) {
  CharacterBase* made = Town(2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ChaId, kHeroine);
  EXPECT_EQ(made->gameObject().name(), "海岛爱丽丝");
  EXPECT_EQ(layer_->GetCharacterById(2), made);
  // The name passed in is not the row's name, and the heroine is found all the same.
  EXPECT_EQ(layer_->GetCharacterById(kHeroine, "爱丽丝"), made);
  EXPECT_EQ(Town(kHeroine), made) << "a second town creation finds the first";
  // Both calls are given 2. The character taken here is a separate pooled one; the town's heroine
  // stays filed until the removal below.
  layer_->CollectCharacterToPool(2, layer_->GetCharacterFromPool(2, {}, 0));
  EXPECT_EQ(layer_->PoolCount(kHeroine), 1u) << "pooled under 89";
  layer_->RemoveCharacter(2);
  EXPECT_EQ(layer_->GetCharacterById(kHeroine), nullptr);
}

// A town creation whose id and name are already filed returns the existing object, moves it to the
// new point and activates it again. Story creation differs: it makes a new object each time.
TEST_F(CharacterLayerTest, ARepeatedTownCreationMovesAndShowsTheSameFigure) {
  CharacterBase* tilly = Town(kTilly, {10, 8, 0});
  layer_->HideAllCharacter();
  EXPECT_FALSE(tilly->gameObject().activeSelf());
  EXPECT_EQ(Town(kTilly, {12, 7, 0}), tilly);
  EXPECT_TRUE(tilly->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(tilly->GetPosition().x, 12);
  EXPECT_FLOAT_EQ(tilly->GetPosition().y, 7);
}

// The registry tells entries apart by id and name together, so three plates can stand at once.
// Leaving the name out means the row's own name, "Plate", and not just any plate.
TEST_F(CharacterLayerTest, PropsOfOneIdAreToldApartByName) {
  CharacterBase* a = Town(kPlate, {10, 8, 0}, "plateA");
  CharacterBase* b = Town(kPlate, {11, 8, 0}, "plateB");
  CharacterBase* plain = Town(kPlate, {12, 8, 0});
  EXPECT_EQ(layer_->GetCharacterById(kPlate, "plateB"), b);
  EXPECT_EQ(layer_->GetCharacterById(kPlate), plain) << "the row's name";
  // The handle can be asked after the object is gone, which the raw pointer b cannot. It is read
  // after a frame, by which time the removal has to be complete.
  engine::Handle<CharacterBase> hb(b);
  layer_->RemoveCharacter(kPlate, "plateB");
  Step();
  EXPECT_FALSE(hb.Get());
  EXPECT_EQ(layer_->GetCharacterById(kPlate, "plateA"), a);
  EXPECT_EQ(layer_->GetCharacterById(kPlate, "plateB"), nullptr);
}

// Taking from a pool builds a new character when the id's stack is empty; parking pushes it back
// and undoes what its user had set on it.
TEST_F(CharacterLayerTest, PoolsAreStacksPerIdAndParkedCharactersAreReset) {
  CharacterBase* a = layer_->GetCharacterFromPool(kTilly, {10, 8, 0}, 0);
  CharacterBase* b = layer_->GetCharacterFromPool(kTilly, {10, 8, 0}, 0);
  CharacterBase* dish = layer_->GetCharacterFromPool(kDish, {10, 8, 0}, 0);
  ASSERT_TRUE(a && b && dish);
  EXPECT_EQ(a->gameObject().name(), "Item(Tilly)");
  EXPECT_EQ(layer_->GetCharacterById(kTilly), nullptr) << "a pooled take is filed nowhere";
  // Three changes that parking has to undo, or the next user of this figure would get an NPC with
  // its renderers off and a plate in its hand.
  a->SetIsNPC(true);
  a->SetRendererEnable(false);
  a->AddCharacterEquip(kPlate);
  ASSERT_NE(a->CharacterEquip(), nullptr);
  // Kept before parking, since the figure lets go of its held item there and the plate could not
  // be reached through it afterwards.
  CharacterBase* plate = a->CharacterEquip();
  layer_->CollectCharacterToPool(kTilly, a);
  layer_->CollectCharacterToPool(kTilly, b);
  layer_->CollectCharacterToPool(kDish, dish);
  EXPECT_TRUE(Parked(*a));
  EXPECT_FALSE(a->IsNPC());
  EXPECT_TRUE(RenderersOn(*a)) << "parked with its renderers on";
  EXPECT_EQ(a->CharacterEquip(), nullptr);
  EXPECT_TRUE(Parked(*plate)) << "the held item is parked too, under its own id";
  EXPECT_EQ(layer_->PoolCount(kPlate), 1u);
  EXPECT_EQ(layer_->PoolCount(kTilly), 2u);

  // a was parked first and b second, so the takes return b, then a, and the third finds the stack
  // empty and builds a new figure.
  EXPECT_EQ(layer_->GetCharacterFromPool(kTilly, {11, 7, 0}, 0), b) << "the last parked first";
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(b->transform().parent(), &layer_->transform());
  EXPECT_FLOAT_EQ(b->GetPosition().x, 11);
  EXPECT_EQ(layer_->GetCharacterFromPool(kTilly, {}, 0), a);
  CharacterBase* fresh = layer_->GetCharacterFromPool(kTilly, {}, 0);
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_EQ(layer_->GetCharacterFromPool(kDish, {}, 0), dish) << "each id its own stack";
}

// NPC bodies are filed by character id and items by a key of the caller's choice. Removing either
// parks the object instead of destroying it, so the next creation can hand out the same body.
TEST_F(CharacterLayerTest, NpcBodiesAndDishesComeFromThePoolAndGoBack) {
  CharacterBase* body = layer_->CreateNpcCharacter(kTilly, {10, 8, 0}, 0);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->gameObject().name(), "NPC(Tilly)");
  EXPECT_EQ(layer_->GetNpcCharacterById(kTilly), body);
  // The second creation returns the same body without a trip through the pool, unlike items, where
  // each call below gives another object.
  EXPECT_EQ(layer_->CreateNpcCharacter(kTilly, {11, 8, 0}, 0), body) << "a body that exists is reused";
  layer_->RemoveNpcCharacter(kTilly);
  EXPECT_TRUE(Parked(*body));
  EXPECT_EQ(layer_->CreateNpcCharacter(kTilly, {10, 8, 0}, 0), body) << "taken back from the pool";

  // Both calls use key 7001. Each returns a prop of its own, but the key stays with the first, so
  // the removal parks that one alone.
  CharacterBase* first = layer_->CreateItemCharacter(kDish, {10, 8, 0}, 0, 7001);
  CharacterBase* second = layer_->CreateItemCharacter(kDish, {10, 8, 0}, 0, 7001);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  layer_->RemoveNpcItemCharacter(7001);
  EXPECT_TRUE(Parked(*first)) << "the first prop holds the key";
  EXPECT_FALSE(Parked(*second)) << "the second was never filed";
}

// A replaced registry entry used to be left standing on the map with nothing to find or remove it.
TEST_F(CharacterLayerTest, AReplacedEntryIsParkedOrClosedNotOrphaned) {
  // Story creation does not reuse the filed character: the second call makes another object, takes
  // over the entry and closes the first.
  CharacterBase* first = layer_->CreateCharacter(kTilly, {10, 8, 0}, 0, "", CharacterUseType::STORY);
  engine::Handle<CharacterBase> firstHandle(first);
  CharacterBase* second = layer_->CreateCharacter(kTilly, {10, 8, 0}, 0, "", CharacterUseType::STORY);
  EXPECT_NE(first, second);
  EXPECT_EQ(layer_->GetCharacterById(kTilly, "", CharacterUseType::STORY), second);
  Step();
  EXPECT_FALSE(firstHandle.Get()) << "the story's first object is closed";

  CharacterBase* body = layer_->CreateNpcCharacter(kTilly, {10, 8, 0}, 0);
  CharacterBase* guest = Town(kTilly);
  // Takes the figure out of the town registry without hiding or destroying it, so that it can be
  // filed as an NPC and stay visible throughout.
  layer_->RemoveCharacterInChaDic(kTilly);
  layer_->AddCharacterToNpcDic(kTilly, guest);
  EXPECT_EQ(layer_->GetNpcCharacterById(kTilly), guest);
  EXPECT_TRUE(Parked(*body)) << "the body it replaces goes back to the pool";
  EXPECT_EQ(layer_->PoolCount(kTilly), 1u);
  EXPECT_EQ(layer_->GetCharacterById(kTilly), nullptr) << "the figure left the town registry";
  EXPECT_TRUE(guest->gameObject().activeSelf());
  // If the same pointer were treated as a replacement, the figure would be parked while it is
  // still the filed NPC.
  layer_->AddCharacterToNpcDic(kTilly, guest);
  EXPECT_FALSE(Parked(*guest)) << "filing the same character again parks nothing";
}

// A door id is exchanged for the row named after the door plus the skin number, if there is one:
// skin 2 finds 门2 and gives 63, skin 0 finds 门0 and gives 61. Skin 1 has no row 门1, so the plain
// door 60 stays. The last case renames the row of 63, and skin 2 falls back to 60 as well.
TEST_F(CharacterLayerTest, DoorsFollowTheDoorSlotsSkin) {
  const struct Case {
    int skin;
    bool skinDoorRow;
    int expected;
  } cases[] = {{2, true, kDoor2}, {0, true, kDoor0}, {1, true, kDoor}, {2, false, kDoor}};
  for (const Case& c : cases) {
    SCOPED_TRACE("skin " + std::to_string(c.skin));
    auto& rows = StoryDataManager::Instance().characterMap;
    for (auto& row : rows.list)
      if (row.id == kDoor2) row.chaName = c.skinDoorRow ? "门2" : "窗2";
    // The look-up by name still holds the name from before the change, so it is rebuilt for each
    // case.
    Reindex();
    // Puts a fixed skin number in place of the real source; the lambda copies it, so it does not
    // depend on the loop variable.
    CharacterViewLogic::DoorSkinSeam() = [skin = c.skin] { return skin; };
    int32_t id = 0;
    const ICharacterItem* row = CharacterViewLogic::DynChangeCha(kDoor, id);
    EXPECT_EQ(id, c.expected);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, c.expected);
    int32_t same = 0;
    EXPECT_EQ(CharacterViewLogic::DynChangeCha(kTilly, same)->id, kTilly) << "not a door";
    EXPECT_EQ(same, kTilly);
  }
  // An id without a row gives null and exactly one logged error.
  ExpectErrors errors;
  int32_t none = 0;
  EXPECT_EQ(CharacterViewLogic::DynChangeCha(999, none), nullptr);
  EXPECT_EQ(errors.Count(), 1) << "IsDoorCha names the id";
}

// Hiding and fading as a group touch only the town figure here, though all four stand at the same
// spot. The prop shares the town registry with it and is passed over for being a prop; the other
// two are filed elsewhere.
TEST_F(CharacterLayerTest, GroupOperationsLeaveNpcsPropsAndStoryCharactersAlone) {
  CharacterBase* town = Town(kTilly);
  CharacterBase* prop = Town(kPlate);
  CharacterBase* story = layer_->CreateCharacter(kPip, {10, 8, 0}, 0, "", CharacterUseType::STORY);
  CharacterBase* npc = layer_->CreateNpcCharacter(kHeroine, {10, 8, 0}, 0);
  layer_->HideAllCharacter();
  layer_->SetCharacterOpa(0.25f);
  EXPECT_FALSE(town->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(town->opacity, 0.25f);
  for (CharacterBase* other : {prop, story, npc}) {
    SCOPED_TRACE(other->gameObject().name());
    EXPECT_TRUE(other->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(other->opacity, 1);
  }
  layer_->ShowAllCharacter();
  layer_->ResetAllCharacterOpa();
  EXPECT_TRUE(town->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(town->opacity, 1);
}

// Hiding the NPCs takes their dishes along but clears just the NPC flag, so each group has to be
// shown again by the call that matches the cleared flag.
TEST_F(CharacterLayerTest, TheTwoNpcFlagsAreIndependent) {
  CharacterBase* npc = layer_->CreateNpcCharacter(kTilly, {10, 8, 0}, 0);
  CharacterBase* dish = layer_->CreateItemCharacter(kDish, {10, 8, 0}, 0, 1);
  layer_->HideAllNpcCharacter();
  // Called twice on purpose: a repeated hide must leave the same state, and one show further down
  // has to be enough to bring everything back.
  layer_->HideAllNpcCharacter();
  EXPECT_FALSE(NpcManager::Instance().m_IsShowNpc);
  EXPECT_FALSE(npc->gameObject().activeSelf());
  EXPECT_FALSE(dish->gameObject().activeSelf()) << "their dishes go too";
  EXPECT_TRUE(layer_->ItemIsShow()) << "without clearing the props' flag";
  // The item flag still says shown, so this call returns with the dish hidden. The NPC call below
  // is the one that brings it back.
  layer_->ShowAllNpcItemCharacter();
  EXPECT_FALSE(dish->gameObject().activeSelf()) << "the prop flag was never cleared: nothing to show";
  layer_->ShowAllNpcCharacter();
  EXPECT_TRUE(NpcManager::Instance().m_IsShowNpc);
  EXPECT_TRUE(npc->gameObject().activeSelf());
  EXPECT_TRUE(dish->gameObject().activeSelf());
  // The other direction is narrower: hiding the items leaves the NPC and its flag as they were.
  layer_->HideAllNpcItemCharacter();
  EXPECT_FALSE(dish->gameObject().activeSelf());
  EXPECT_TRUE(npc->gameObject().activeSelf());
  EXPECT_TRUE(layer_->NpcIsShow());
}

// A figure standing where the walking controller puts it (depth tan 60° times its height on the map)
// rests its feet on the ground the projected shadows land on, so each shadow starts under its feet.
TEST_F(CharacterLayerTest, AStandingFiguresFeetRestOnTheShadowsGround) {
  engine::Projector* projector = layer_->ShadowProjector();
  ASSERT_NE(projector, nullptr);
  for (int id : {kTilly}) {
    SCOPED_TRACE(id);
    CharacterBase* c = Town(id);
    ASSERT_NE(c, nullptr);
    // One place above the map's origin and one below, so a match cannot come from a single lucky
    // height.
    for (engine::Vector2 at : {engine::Vector2{10, 8}, engine::Vector2{-4, -12}}) {
      // tan 60° is about 1.732, so y = 8 gives z = 13.86 and y = -12 gives z = -20.78.
      c->transform().set_localPosition({at.x, at.y, std::tan(60 * 3.14159265f / 180) * at.y});
      const engine::Vector3 n = projector->groundNormal.Normalized();
      const engine::Vector3 ground = layer_->transform().position();  // where the layer lays the shadows
      std::vector<engine::MeshQuad> quads;
      std::vector<engine::MeshRenderer*> meshes;
      std::vector<engine::SkinnedMeshRenderer*> skinned;
      c->gameObject().GetComponentsInChildren(meshes);
      c->gameObject().GetComponentsInChildren(skinned);
      // Plain and skinned meshes both add their corners to the same list, so the lowest point is
      // that of the whole figure.
      for (auto* m : meshes) m->PlaceQuads(quads);
      for (auto* m : skinned) m->PlaceQuads(quads);
      ASSERT_FALSE(quads.empty());
      float lowest = 1e9f, highest = -1e9f;  // heights over the ground
      for (const engine::MeshQuad& q : quads)
        for (const engine::Vector3& p : q.corners) {
          // Distance from the ground plane through the layer's position. The sign is turned
          // because the projector's normal points away from the figure's side; without it,
          // standing figures would have negative heights.
          const float h = -engine::Vector3::Dot(p - ground, n);
          lowest = std::min(lowest, h);
          highest = std::max(highest, h);
        }
      EXPECT_GT(highest, 0.5f) << "the figure stands up from the ground";
      EXPECT_NEAR(lowest, 0, 0.01f) << "its feet touch the ground";
    }
    layer_->RemoveCharacter(id, "");
  }
}

// A shadow used to be switched by marking the character as not shown in the saved state, which the
// legacy player then read as "not on the map".
TEST_F(CharacterLayerTest, ShadowsChangeLayersAndNeverTheSavedShowingFlag) {
  // A shadow is a matter of engine layers: the shadow camera draws just "Character", so moving the
  // meshes to "TownView" takes the figure out of the shadow texture while the saved record stays
  // untouched.
  CharacterBase* tilly = Town(kTilly);
  CharacterModel& model = *ObjectManager::Instance().characterModel;
  ASSERT_NE(model.GetChaVOById(kTilly), nullptr);
  // A fresh record starts with isShowing false, so a true value here was set by the town creation.
  EXPECT_TRUE(model.GetChaVOById(kTilly)->isShowing);
  layer_->RemoveShadow(kTilly);
  EXPECT_EQ(Layers(*tilly), std::make_pair(std::string("TownView"), std::string("TownView")));
  EXPECT_TRUE(model.GetChaVOById(kTilly)->isShowing);
  layer_->AddShadow(kTilly);
  // Only the objects with meshes go back to "Character"; the others remain on "TownView", as they
  // were after creation.
  EXPECT_EQ(Layers(*tilly), std::make_pair(std::string("Character"), std::string("TownView")));
  EXPECT_TRUE(model.GetChaVOById(kTilly)->isShowing);
  layer_->AddShadow(kPip);  // not on the map: nothing
}

// A figure's opacity is passed on to the projector's material, at once for SetOpa and frame by
// frame during a tween.
TEST_F(CharacterLayerTest, TheShadowsOpacityFollowsTheFigures) {
  const std::shared_ptr<engine::Material> shadow = layer_->ShadowProjector()->material;
  ASSERT_TRUE(shadow);
  Character* tilly = dynamic_cast<Character*>(Town(kTilly));
  ASSERT_NE(tilly, nullptr);
  tilly->SetOpa(0.5f);
  EXPECT_FLOAT_EQ(shadow->color().a, 0.5f);
  tilly->SetOpa_Tween(0, 1);
  // Five steps of 0.1 reach 0.5 of the tween's 1 second. The ease makes the exact value uncertain,
  // so only the range is checked; six more steps bring the time to 1.1 and the tween to its end.
  Step(5, 0.1f);
  EXPECT_GT(shadow->color().a, 0) << "half way (on the tween's default ease)";
  EXPECT_LT(shadow->color().a, 0.5f);
  Step(6, 0.1f);
  EXPECT_FLOAT_EQ(shadow->color().a, 0);
}

// Passes are counted, so a frame without a trigger can be told from one whose pass changed
// nothing.
TEST_F(CharacterLayerTest, CullingRunsInTheLatePhaseOnlyOnItsTriggers) {
  CharacterBase* near = layer_->CreateNpcCharacter(kTilly, {10, 8, 0}, 0);
  // This point lies 30 to the side of the camera and 22 above it, far outside a view of
  // orthographic size 3.84. The town heroine stands at the same point, to show that place alone
  // does not decide.
  CharacterBase* far = layer_->CreateNpcCharacter(kPip, {40, 30, 0}, 0);
  CharacterBase* town = Town(kHeroine, {40, 30, 0});
  Step();
  const int opened = layer_->CullingPasses();
  EXPECT_GE(opened, 2) << "the first frame's camera check (the camera left zero)";
  EXPECT_TRUE(RenderersOn(*near));
  EXPECT_FALSE(RenderersOn(*far)) << "outside the town camera's view";
  EXPECT_TRUE(RenderersOn(*town)) << "town characters are never culled";
  EXPECT_TRUE(far->gameObject().activeSelf()) << "only renderers switch";

  // Movement is summed since the last pass: 0.06 is too little, 0.12 triggers and starts the sum
  // again. Then 0.05, a still frame and another 0.05 make about 0.10 and trigger, so a frame at
  // rest does not reset the sum.
  const struct Step_ {
    float dx;
    bool pass;
  } drift[] = {{0.06f, false}, {0.06f, true}, {0.05f, false}, {0, false}, {0.05f, true}};
  int passes = layer_->CullingPasses();
  for (size_t i = 0; i < std::size(drift); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    camera_->transform().set_position(camera_->transform().position() + engine::Vector3{drift[i].dx, 0, 0});
    Step();
    EXPECT_EQ(layer_->CullingPasses() - passes, drift[i].pass ? 1 : 0) << "small moves add up";
    passes = layer_->CullingPasses();
  }
  engine::Input::QueueWheel(1);
  Step();
  EXPECT_EQ(layer_->CullingPasses() - passes, 1) << "the scroll wheel";
  // The count is taken again to show that one wheel event costs one pass and the next frame none.
  passes = layer_->CullingPasses();
  Step();
  EXPECT_EQ(layer_->CullingPasses(), passes);

  // No frame runs between creation and check, so the test of a new dish cannot wait for the next
  // pass.
  CharacterBase* farDish = layer_->CreateItemCharacter(kDish, {40, 30, 0}, 0, 5);
  EXPECT_FALSE(RenderersOn(*farDish)) << "a dish is tested when it is made";
  camera_->transform().set_position({40, 30, -20});
  Step();
  EXPECT_TRUE(RenderersOn(*far)) << "in view after the move";
  EXPECT_TRUE(RenderersOn(*farDish));
  EXPECT_FALSE(RenderersOn(*near));
}

// ---- the prop character

TEST_F(CharacterLayerTest, APropIsPlacedOnTheTiltedPlaneAndNeverTurns) {
  auto* plate = dynamic_cast<CharacterItem*>(Town(kPlate));
  ASSERT_NE(plate, nullptr);
  // Taken before the first placing, so each case is compared with the rotation from creation.
  const engine::Quaternion tilt = plate->transform().localRotation();
  const struct {
    engine::Vector3 point;
    engine::Vector3 local;
  } cases[] = {{{1, 2, 7}, {1, 2, 3.4641f}}, {{0, 0, 5}, {0, 0, 0}}, {{-3, 1.5f, 0}, {-3, 1.5f, 2.598f}}};
  // The depth is y * tan 60°: y = 2 gives 3.4641 and y = 1.5 gives 2.598. The z passed in is
  // ignored, as the 7 and the 5 show.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point.y);
    plate->SetPosition(c.point);
    EXPECT_NEAR(plate->transform().localPosition().x, c.local.x, 1e-3f);
    EXPECT_NEAR(plate->transform().localPosition().y, c.local.y, 1e-3f);
    EXPECT_NEAR(plate->transform().localPosition().z, c.local.z, 1e-3f);
    plate->SetAngle(90);
    plate->AngleTo(45, {});
    EXPECT_EQ(plate->transform().localRotation(), tilt) << "turns change nothing";
    EXPECT_FLOAT_EQ(plate->GetAngle(), 0);
    // A prop reports zero wherever it stands, which is why the placing above is read from the
    // transform.
    EXPECT_EQ(plate->GetPosition(), (engine::Vector3{0, 0, 0}));
  }
  // Euler angles are reported from 0 to 360, so -30 appears as 330.
  EXPECT_NEAR(tilt.eulerAngles().x, 330, 1e-2f) << "tilted by -30 about x";
  EXPECT_EQ(plate->GetAniState(), ChaAniState::WAIT);
}

// A prop's opacity used to go through the shared material, fading every prop that shares it.
TEST_F(CharacterLayerTest, APropFadesThroughItsOwnRenderersAndLeavesTheShadowAlone) {
  CharacterBase* a = Town(kDish, {10, 8, 0}, "soupA");
  CharacterBase* b = Town(kDish, {11, 8, 0}, "soupB");
  // A private copy of the default material, given to both props, so that a write to the shared
  // material would show on b without touching the engine's default.
  auto shared = std::make_shared<engine::Material>(*engine::Material::DefaultMesh());
  for (CharacterBase* c : {a, b})
    for (engine::Renderer* r : c->GetModelRenderer()) r->sharedMaterial = shared;
  const float shadowBefore = layer_->ShadowProjector()->material->color().a;
  a->SetOpa(0.5f);
  for (engine::Renderer* r : a->GetModelRenderer()) EXPECT_FLOAT_EQ(r->DrawColor().a, 0.5f);
  for (engine::Renderer* r : b->GetModelRenderer()) EXPECT_FLOAT_EQ(r->DrawColor().a, 1) << "the other prop stays";
  EXPECT_FLOAT_EQ(shared->color().a, 1) << "the shared material stays";
  EXPECT_FLOAT_EQ(layer_->ShadowProjector()->material->color().a, shadowBefore) << "no shadow opacity";
  // The tween call has no effect on a prop: the opacity stays at 0.5, where SetOpa left it.
  // FadeOut is the timed way down.
  a->SetOpa_Tween(0, 1);
  Step(3);
  for (engine::Renderer* r : a->GetModelRenderer()) EXPECT_FLOAT_EQ(r->DrawColor().a, 0.5f) << "no tween";

  bool out = false;
  a->FadeOut(0.4f, engine::Action::Forever([&out] { out = true; }));
  // The fade starts from the current 0.5 and runs evenly over 0.4 seconds, so after 0.2 it stands
  // at 0.25. Two more steps end it, and the callback comes then and not earlier.
  Step(2, 0.1f);
  EXPECT_NEAR(a->opacity, 0.25f, 0.01f);
  EXPECT_FALSE(out);
  Step(2, 0.1f);
  EXPECT_TRUE(out);
  for (engine::Renderer* r : a->GetModelRenderer()) EXPECT_FLOAT_EQ(r->DrawColor().a, 0);
}

TEST_F(CharacterLayerTest, APropsRendererSwitchLeavesItsLayersAndReachesWhatItCarries) {
  CharacterBase* plate = Town(kPlate);
  plate->AddCharacterEquip(kDish);
  CharacterBase* dish = plate->CharacterEquip();
  ASSERT_NE(dish, nullptr);
  // Noted after the dish is attached, so the switch is the only thing that could change the layers
  // before the comparison.
  const auto before = Layers(*plate);
  plate->SetRendererEnable(false);
  EXPECT_FALSE(RenderersOn(*plate));
  EXPECT_FALSE(RenderersOn(*dish));
  EXPECT_EQ(Layers(*plate), before) << "layers are the layer's or the carrier's business";
  plate->SetRendererEnable(true);
  EXPECT_TRUE(RenderersOn(*plate));
  EXPECT_TRUE(RenderersOn(*dish));
}

// Runs the failing action first and the working one on the same door afterwards, so the error must
// not leave the door unable to play.
TEST_F(CharacterLayerTest, APropsMissingClipIsAnErrorAndNeverCallsBack) {
  auto& actions = StoryDataManager::Instance().characterActionMap;
  actions.list.resize(2);
  actions.list[0].id = 611;
  actions.list[0].aniName = "pm_door_0_open";
  actions.list[1].id = 612;
  actions.list[1].aniName = "pm_door_0_no_such_clip";
  // The rows were written straight into the list; the door finds an action by id, so the index has
  // to be rebuilt first.
  actions.InitMap();
  CharacterBase* door = Town(kDoor0);
  ASSERT_NE(door, nullptr);
  int ended = 0;
  {
    ExpectErrors errors;
    door->PlayAniEvent(612, 0.3f, 0, engine::Action::Forever([&ended] { ++ended; }));
    Step(20);
    EXPECT_EQ(ended, 0) << "a missing clip never calls back";
    EXPECT_GE(errors.Count(), 1) << "an error, not a warning";
  }
  // The callback may run any number of times and counts its calls, so the final 1 shows that the
  // clip's end is reported once and not on every frame after it.
  door->PlayAniEvent(611, 0.3f, 0, engine::Action::Forever([&ended] { ++ended; }));
  auto* ani = door->gameObject().GetComponentInChildren<engine::Animation>();
  ASSERT_NE(ani, nullptr);
  EXPECT_TRUE(ani->IsPlaying("pm_door_0_open")) << "played at once, without cross-fade";
  Step(10);
  EXPECT_EQ(ended, 1);
  engine::Handle<CharacterBase> h(door);
  // Clearing the state returns the door to waiting and keeps the object; CloseSelf is what
  // destroys it, seen through the handle after a frame.
  door->ClearState();
  EXPECT_EQ(door->GetAniState(), ChaAniState::WAIT);
  door->CloseSelf();
  Step();
  EXPECT_FALSE(h.Get());
}

}  // namespace
}  // namespace yelvo::test
