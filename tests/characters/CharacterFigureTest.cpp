// The figure character built from the pack's models: with and without a model, figure against animal
// clips, the collider, one bubble at a time over a test bubble layer, the seated offset, the NPC
// visibility threshold, opacity that stays with its own figure, layers with a carried prop, the AI
// marks, the walk that falls back to the default speed, and the dress-up touch in and out of a guide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResMgr.h"
#include "characters/BubbleEmojiItemLogic.h"
#include "characters/BubbleItemLogic.h"
#include "characters/BubbleViewLogic.h"
#include "characters/Character.h"
#include "characters/Character2DController.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterBubble.h"
#include "engine/ui/Text.h"
#include "restaurant/INpcItem.h"
#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "core/CoreTest.h"
#include "core/ObjectManager.h"
#include "core/StoryDataManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/ai/NpcChefAi.h"
#include "restaurant/ai/NpcWaiterAi.h"
#include "sceneevents/SceneEventBubbleData.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "skins/BubbleDressupItemLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"

namespace yelvo::test {
namespace {

// The real bubble layer on a plain object, whose takes can be made to fail (a layout that cannot open).
class TestBubbleLayer : public BubbleViewLogic {
 public:
  // While false, the four takes pass through to the real layer. Setting it makes all of them
  // answer null, which a test can do halfway through.
  bool empty = false;
  BubbleItemLogic* CreateBubble() override { return empty ? nullptr : BubbleViewLogic::CreateBubble(); }
  BubbleAIItemLogic* CreateAIBubble() override { return empty ? nullptr : BubbleViewLogic::CreateAIBubble(); }
  BubbleEmojiItemLogic* CreateEmojiBubble() override { return empty ? nullptr : BubbleViewLogic::CreateEmojiBubble(); }
  SceneEventBubbleLogic* CreateSceneBubble() override { return empty ? nullptr : BubbleViewLogic::CreateSceneBubble(); }
  YELVO_NO_FIELDS(TestBubbleLayer, BubbleViewLogic)
};

class CharacterFigureTest : public CoreTest {
 protected:
  // The models named by kLost and kDressed do not exist. What sets them apart is that kDressed has
  // clothes, so its figure is built from those.
  static constexpr int kTilly = 3, kPip = 4, kLost = 50, kDressed = 51;

  void SetUp() override {
    CoreTest::SetUp();
    // The resource manager has to be up before the first figure is made, because the models are
    // loaded from its pack.
    ResMgr::Instance().Init();
    auto& rows = StoryDataManager::Instance().characterMap;
    rows.list.clear();
    // The clip names derive from the resource name: cm_tilly gives cm_tilly_wait and
    // cm_tilly_walk. Rows without the last argument have no clothes.
    auto add = [&rows](int id, const char* name, const char* res, CharacterType type, const char* clothes = "") {
      ICharacterItem row;
      row.id = id;
      row.chaName = name;
      row.resName = res;
      row.waitAniName = std::string(res) + "_wait";
      row.walkAniName = std::string(res) + "_walk";
      row.walkSpeedMulti = 33;
      row.chaType = type;
      row.clothData = clothes;
      rows.list.push_back(row);
    };
    add(kTilly, "Tilly", "cm_tilly", CharacterType::Figure);
    add(kPip, "Pip", "cm_pip", CharacterType::Animal);
    add(kLost, "Lost", "no_such_model", CharacterType::Figure);
    add(kDressed, "Dressed", "no_such_avatar", CharacterType::Figure, "1|5");
    rows.InitMap();
    auto& actions = StoryDataManager::Instance().characterActionMap;
    // Neither action clip equals a row's wait clip, so a test can read from WaitAniName whether
    // the saved action or the row was used.
    actions.list.resize(2);
    actions.list[0].id = 302;
    actions.list[0].aniName = "cm_tilly_wave";
    actions.list[1].id = 402;
    actions.list[1].aniName = "cm_pip_nod";
    actions.InitMap();
    ObjectManager::Instance().characterModel->InitModel();

    // The layer culls through the story manager's camera, which sees the figures made near the origin.
    engine::GameObject& cam = engine::GameObject::Create("town_camera");
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // Half the height of the view: at y 0 the camera sees from -5 to 5, which takes in the figures
    // placed around the origin.
    camera.orthographicSize = 5;
    cam.transform().set_position({0, 0, -20});
    VxStoryManager::Instance().mCamera = &camera;
    engine::GameObject& view = engine::GameObject::Create("CharacterView");
    layer_ = &view.AddComponent<CharacterViewLogic>();
    layer_->OnEnter();
    VxStoryManager::Instance().mCharacter = &view;
    engine::GameObject& bubbles = engine::GameObject::Create("BubbleView");
    // The tests keep the same component the figures reach through the story manager, so setting
    // empty on it acts on the figures' next bubble.
    bubbles_ = &bubbles.AddComponent<TestBubbleLayer>();
    bubbles_->OnEnter();  // its holders
    VxStoryManager::Instance().mBubble = &bubbles;
  }
  // Suits rows that build a Character, here figures and animals; a pooled object of another class
  // fails the check. The reference is good until the figure is closed or destroyed.
  Character& Make(int id, engine::Vector3 at = {0, 0, 0}, float angle = 180) {
    // A new figure each time (a town creation would find the one made before).
    auto* c = dynamic_cast<Character*>(layer_->GetCharacterFromPool(id, at, angle));
    EXPECT_NE(c, nullptr);
    return *c;
  }
  // Leaves out z, so a place on the map can be compared without regard to depth.
  static engine::Vector2 MapPointOf(const Character& c) { return {c.GetPosition().x, c.GetPosition().y}; }
  CharacterViewLogic* layer_ = nullptr;
  TestBubbleLayer* bubbles_ = nullptr;
};

TEST_F(CharacterFigureTest, AModelBuildsTheFigureAndAMissingOneLeavesItBare) {
  Character& tilly = Make(kTilly, {1, 2, 0}, 90);
  ASSERT_NE(tilly.Character2D(), nullptr);
  EXPECT_EQ(tilly.GetPosition().x, 1);
  EXPECT_EQ(tilly.GetPosition().y, 2);
  EXPECT_FLOAT_EQ(tilly.GetAngle(), 90);
  EXPECT_FALSE(tilly.GetModelRenderer().empty()) << "the model's mesh renderers";
  EXPECT_NE(tilly.gameObject().GetComponent<engine::SortingGroup>(), nullptr);
  ASSERT_NE(tilly.CharacterBubbleLogic(), nullptr);
  EXPECT_EQ(tilly.CharacterBubbleLogic()->gameObject().name(), "bubblePos");
  EXPECT_GT(tilly.CharacterBubbleLogic()->transform().localPosition().y, 0) << "raised over the model";
  for (engine::Renderer* r : tilly.GetModelRenderer()) EXPECT_EQ(r->sortingOrder, 5);
  EXPECT_EQ(tilly.GetAniState(), ChaAniState::WAIT);

  // Starts counting after tilly was built, so the one error belongs to the missing model.
  ExpectErrors missing;
  Character& lost = Make(kLost);
  EXPECT_EQ(missing.Count(), 1) << "加载模型出错！没有找到此模型资源:no_such_model";
  EXPECT_EQ(lost.Character2D(), nullptr);
  EXPECT_EQ(lost.CharacterBubbleLogic(), nullptr);
  EXPECT_EQ(lost.gameObject().GetComponent<engine::BoxCollider>(), nullptr);
  // The walk would add 1 and the turn adds 10, so the sum tells which callback ran: 10 is the turn
  // alone, once, and 11 would be both.
  int ends = 0;
  lost.MoveTo(engine::Vector3{1, 1, 0}, 0.1f, engine::Action::Forever([&ends] { ++ends; }, "test.walk"));
  lost.AngleTo(90, engine::Action::Forever([&ends] { ends += 10; }, "test.turn"));
  Step(30);
  EXPECT_EQ(ends, 10) << "no walk without a controller; the turn calls back at once";

  Character& dressed = Make(kDressed);
  EXPECT_NE(dressed.Character2D(), nullptr) << "an avatar row needs no model named resName";
}

TEST_F(CharacterFigureTest, FiguresTakeTheRowsClipsAnimalsTheSavedOnesAndOnlyFiguresAreTouchable) {
  CharacterModel& saved = *ObjectManager::Instance().characterModel;
  // Both saved ids are written before the figures are made, because the wait clip is chosen during
  // the build. Tilly has one saved as well and still takes her row's clip, so the difference comes
  // from the character type.
  saved.SetChaWaitId(kTilly, 302);
  saved.SetChaWaitId(kPip, 402);
  Character& tilly = Make(kTilly);
  Character& pip = Make(kPip);
  EXPECT_EQ(tilly.WaitAniName, "cm_tilly_wait") << "a story figure starts with its row's clip";
  EXPECT_EQ(pip.WaitAniName, "cm_pip_nod") << "an animal keeps the saved one";

  auto* box = tilly.gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  const engine::Bounds b = tilly.GetBounds();
  // The collider is 0.1 larger than the bounds over the whole width and height, not 0.1 on each
  // side.
  EXPECT_NEAR(box->size.x, b.size().x + 0.1f, 1e-4);
  EXPECT_NEAR(box->size.y, b.size().y + 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(box->center.z, 0);
  EXPECT_EQ(pip.gameObject().GetComponent<engine::BoxCollider>(), nullptr) << "animals cannot be touched";
}

TEST_F(CharacterFigureTest, AWalkWithoutASpeedFallsBackAndArrives) {
  // Speed is in map units per frame, so the frame counts are 0.6 divided by it: 0.6 / 0.03 = 20,
  // 0.6 / 0.06 = 10 and 0.6 / 0.1 = 6. Zero and negative speeds both count as none given.
  const struct Case {
    float speed;
    float walkedBefore;  // a speed an earlier walk clip was given, 0 for none
    int frames;          // frames for 0.6 map units
  } cases[] = {
      {0, 0, 20},     // never walked: the default 0.03
      {-1, 0, 20},
      {0.06f, 0, 10},
      {0, 0.1f, 6},   // the last walk's speed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + " after " + std::to_string(c.walkedBefore));
    Character& tilly = Make(kTilly);
    // Gives the figure a speed to remember; MoveTo falls back to it before it turns to the
    // default.
    if (c.walkedBefore > 0) tilly.PlayWalk(c.walkedBefore);
    bool arrived = false;
    tilly.MoveTo(engine::Vector3{0.6f, 0, 0}, c.speed, engine::Action::Forever([&arrived] { arrived = true; }, "t"));
    // One frame more than the walk needs, which leaves room for the arrival to be noticed and its
    // callback to run.
    Step(c.frames + 1, 1.0f / 60);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(tilly.GetPosition().x, 0.6f, 1e-4);
    // Closing the figure and stepping once lets it go before the next case, whose figure then has
    // no remembered speed.
    tilly.CloseSelf();
    Step(1);
  }
}

TEST_F(CharacterFigureTest, OneBubbleAtATimeAndNoneWhenTheLayerCannotMakeOne) {
  Character& tilly = Make(kTilly);
  tilly.SayBubble("line_1", true, 2, false);
  // Kept for comparing addresses: the second line must show in this very object, which proves that
  // the pool was used.
  engine::GameObject* first = tilly.GetSayBubble();
  ASSERT_NE(first, nullptr);
  tilly.SayBubble("line_2", false, 2, false);
  ASSERT_NE(tilly.GetSayBubble(), nullptr);
  // The first line's bubble went back to its pool and is the one taken for the second.
  EXPECT_EQ(tilly.GetSayBubble(), first);
  // One child means that the second line did not make another bubble next to the first.
  EXPECT_EQ(bubbles_->TextParent->childCount(), 1u);
  EXPECT_EQ(tilly.GetSayBubble()->GetComponent<BubbleItemLogic>()->bubbleText->text, "line_2");

  // The pointer stays readable after the bubble is taken down, because a bubble is switched off
  // and pooled rather than destroyed.
  engine::GameObject* text = tilly.GetSayBubble();
  tilly.SayEmojiBubble("smile", true, 1, {}, false, 1);
  EXPECT_FALSE(text->activeSelf()) << "an emoji bubble hides the text bubble first";
  EXPECT_EQ(tilly.GetSayBubble(), nullptr);
  ASSERT_NE(tilly.GetEmojiBubble(), nullptr);
  // While an emoji bubble is up, its transform is what the figure gives out as its position
  // anchor.
  EXPECT_EQ(tilly.GetCharacterPosTrans(), &tilly.GetEmojiBubble()->transform());

  SceneEventBubbleLogic* event = tilly.ShowEventBubble(SceneEventBubbleData{});
  ASSERT_NE(event, nullptr);
  // The event bubble holds a handle back to the figure that showed it.
  EXPECT_EQ(event->Character.Get(), &tilly);
  EXPECT_EQ(tilly.GetEmojiBubble(), nullptr);
  tilly.ClearBubble();
  EXPECT_FALSE(event->gameObject().activeSelf());

  // From here the layer gives out nothing, so the calls below run the paths where a take comes
  // back null.
  bubbles_->empty = true;
  tilly.SayBubble("line_3", true, 2, false);
  EXPECT_EQ(tilly.GetSayBubble(), nullptr) << "no free bubble: nothing is shown";
  EXPECT_EQ(tilly.ShowEventBubble(SceneEventBubbleData{}), nullptr);
}

TEST_F(CharacterFigureTest, AGuestsEmojiBubbleIsMarkedAGuestsAndAWaitersIsNot) {
  // Both roles go through the same steps, so a flag stuck at either value fails one of the two
  // passes.
  for (CharacterAiType role : {CharacterAiType::Guest, CharacterAiType::Waiter}) {
    SCOPED_TRACE(static_cast<int>(role));
    Character& npc = Make(kTilly);
    // The role is set on a bare NpcAiBase, which leaves ChaAiType as the one difference between
    // the passes.
    npc.gameObject().AddComponent<NpcAiBase>().ChaAiType = role;
    npc.SayEmojiBubble("hungry", false, 1, {}, false, 1);
    ASSERT_NE(npc.GetEmojiBubble(), nullptr);
    EXPECT_EQ(npc.GetEmojiBubble()->GetComponent<BubbleEmojiItemLogic>()->IsGuest, role == CharacterAiType::Guest);
  }
}

TEST_F(CharacterFigureTest, TheSeatedBubbleOffsetFollowsTheFacing) {
  Character& tilly = Make(kTilly);
  // The side switches at exactly 180: 179 still gives -10 and 180 gives 10. The height stays at
  // -18 for all the angles.
  const struct Case {
    float angle;
    float x;
  } cases[] = {{0, -10}, {90, -10}, {179, -10}, {180, 10}, {200, 10}, {359, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    tilly.SetAngle(c.angle);
    EXPECT_EQ(tilly.GetBubbleOffset(), (engine::Vector2{c.x, -18}));
  }
}

TEST_F(CharacterFigureTest, AnNpcBodyIsTestedForVisibilityOnlyAfterMovingFarEnough) {
  Character& npc = Make(kTilly, {1, 0, 0});  // away from the zero its last test starts at
  npc.SetIsNPC(true);
  npc.SetRendererEnable(false);  // as if the last test found it outside the view
  Step(1);
  // Looks at the first renderer alone, which is enough because SetRendererEnable switches the
  // model's renderers together.
  const auto on = [&npc] { return npc.GetModelRenderer().front()->enabled(); };
  EXPECT_TRUE(on()) << "first test: the layer's answer (inside) switches it on";
  // Switching off by hand is the probe. The figure is inside the view, so a new test would switch
  // it on again, and staying off means that no test was made.
  npc.SetRendererEnable(false);
  npc.SetPosition({1.05f, 0, 0});
  Step(1);
  EXPECT_FALSE(on()) << "0.05 from its last test: not tested again";
  // The distance counts from the place of the last test, x = 1, and not from the last frame's
  // 1.05. So 1.2 is 0.2 away and is tested; the threshold lies between 0.05 and 0.2.
  npc.SetPosition({1.2f, 0, 0});
  Step(1);
  EXPECT_TRUE(on()) << "0.2: tested";
}

TEST_F(CharacterFigureTest, AFadeChangesOnlyItsOwnFigureEvenWithASharedMaterial) {
  Character& a = Make(kTilly);
  Character& b = Make(kTilly);
  // Both figures draw with one material, so an opacity written into the material itself would show
  // up on the other figure too.
  auto shared = engine::Material::Create("Standard");
  shared->SetColor("_Color", engine::Color{1, 0.5f, 0.25f, 1});
  for (engine::Renderer* r : a.GetModelRenderer()) r->sharedMaterial = shared;
  for (engine::Renderer* r : b.GetModelRenderer()) r->sharedMaterial = shared;
  auto alpha = [](Character& c) {
    engine::MaterialPropertyBlock block;
    c.GetModelRenderer().front()->GetPropertyBlock(block);
    // A block without the colour overrides nothing, so the figure counts as fully opaque.
    return block.HasColor("_Color") ? block.GetColor("_Color").a : 1.0f;
  };
  a.SetOpa(0.25f);
  EXPECT_FLOAT_EQ(alpha(a), 0.25f);
  EXPECT_FLOAT_EQ(alpha(b), 1) << "the other figure keeps its opacity";
  EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 1) << "the shared material is left alone";
  engine::MaterialPropertyBlock block;
  a.GetModelRenderer().front()->GetPropertyBlock(block);
  // The material's channels all differ from one another below alpha, so a block filled with plain
  // white would be caught here.
  EXPECT_FLOAT_EQ(block.GetColor("_Color").g, 0.5f) << "the colour itself is kept";

  b.SetOpa_Tween(0, 1);
  // Five steps of 0.1 are half of the one-second fade from 1 to 0, so 0.5 is left.
  Step(5, 0.1f);
  EXPECT_NEAR(alpha(b), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(alpha(a), 0.25f);
  // Brings the total to 1.1 seconds. The extra step takes the fade past its end even when the sum
  // of the steps is rounded.
  Step(6, 0.1f);
  EXPECT_FLOAT_EQ(alpha(b), 0);
  EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 1);
}

// A figure is given its opacity also while it is hidden, and shows it when it is shown again; a part
// switched off under it keeps what it had until the figure is given an opacity with that part on.
TEST_F(CharacterFigureTest, AHiddenFigureShowsTheOpacityItWasGivenWhenShownAgain) {
  Character& a = Make(kTilly);
  // The spare part hangs under the figure but is switched off, so it has an opacity of its own to
  // keep while the figure's changes.
  engine::GameObject& part = engine::GameObject::Create("SpareHat", &a.transform());
  auto& spare = part.AddComponent<engine::MeshRenderer>();
  part.SetActive(false);
  // Takes the lowest alpha among the model's renderers, so a single part left faint is enough to
  // fail a check for 1.
  const auto drawn = [&a] {
    float least = 1;
    for (engine::Renderer* r : a.GetModelRenderer()) least = std::min(least, r->DrawColor().a);
    return least;
  };
  a.SetOpa_Tween(0, 1);
  // After 0.4 of the one-second fade the figure stands at about 0.6. The SetOpa(1) made while it
  // is hidden has to win over that leftover value.
  Step(4, 0.1f);
  a.SetShow(false);
  a.SetOpa(1);
  a.SetShow(true);
  EXPECT_FLOAT_EQ(drawn(), 1) << "made opaque while hidden, shown part-way through a fade";
  EXPECT_FLOAT_EQ(a.opacity, 1);
  a.SetShow(false);
  a.SetOpa(0.25f);
  EXPECT_FLOAT_EQ(spare.DrawColor().a, 1) << "the switched-off part is left alone";
  a.SetShow(true);
  EXPECT_FLOAT_EQ(drawn(), 0.25f);
  part.SetActive(true);
  // 0.5 has not been used before in this test, so the spare part can have got it from this call
  // alone.
  a.SetOpa(0.5f);
  EXPECT_FLOAT_EQ(spare.DrawColor().a, 0.5f);
}

TEST_F(CharacterFigureTest, FadesEndWithTheirCallOnceAndAFigureGoingEndsItsFade) {
  Character& a = Make(kTilly);
  int ends = 0;
  const engine::Action end = engine::Action::Forever([&ends] { ++ends; }, "test.fade");
  a.FadeOut(0.5f, end);
  // 0.3 of 0.5 seconds have passed, which leaves 1 - 0.3 / 0.5 = 0.4, and the callback is still to
  // come.
  Step(3, 0.1f);
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(a.opacity, 0.4f, 1e-4);
  // 0.6 seconds in total, past the end of the fade; the count of 1 shows that the extra time does
  // not call back again.
  Step(3, 0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(a.opacity, 0);
  a.FadeIn(1, end);
  // Read before any step, so the zero is there as soon as FadeIn returns and not one frame later.
  EXPECT_FLOAT_EQ(a.opacity, 0) << "a fade-in starts from nothing";
  Step(11, 0.1f);
  EXPECT_EQ(ends, 2);
  EXPECT_FLOAT_EQ(a.opacity, 1);

  Character& b = Make(kTilly);
  b.FadeOut(1, end);
  Step(2, 0.1f);
  // The fade is 0.2 seconds into its one second. Destroying the figure runs the callback right
  // away, so a caller waiting for the fade is not left hanging.
  engine::DestroyImmediate(&b.gameObject());
  EXPECT_EQ(ends, 3) << "the fade of a figure that goes ends with it";
  // Two more seconds, well beyond the fade's own end: a tween still running for the dead figure
  // would raise the count to 4.
  Step(20, 0.1f);
  EXPECT_EQ(ends, 3);
}

TEST_F(CharacterFigureTest, HiddenFiguresAndTheirCarriedPropsGoToTownView) {
  auto& rows = StoryDataManager::Instance().characterMap;
  ICharacterItem plate;
  plate.id = 30;
  plate.chaName = "盘子";
  plate.chaType = CharacterType::Prop;
  // SetUp made the lookup without this row, so InitMap has to run again before id 30 can be
  // carried.
  rows.list.push_back(plate);
  rows.InitMap();
  Character& waiter = Make(kTilly);
  waiter.AddCharacterEquip(30);
  ASSERT_NE(waiter.CharacterEquip(), nullptr);
  // Taken once before the figure is hidden, so the layer checked later is that of the same prop
  // object.
  engine::GameObject* prop = &waiter.CharacterEquip()->gameObject();
  const int character = engine::LayerMask::NameToLayer("Character");
  const int townView = engine::LayerMask::NameToLayer("TownView");

  waiter.SetRendererEnable(false);
  for (engine::Renderer* r : waiter.GetModelRenderer()) {
    EXPECT_FALSE(r->enabled());
    EXPECT_EQ(r->gameObject().layer(), townView);
  }
  EXPECT_EQ(prop->layer(), townView);
  EXPECT_EQ(waiter.gameObject().layer(), townView);

  // Showing is not the full reverse of hiding: the objects that hold renderers return to
  // Character, while the figure's own object keeps the layer it was moved to.
  waiter.SetRendererEnable(true);
  for (engine::Renderer* r : waiter.GetModelRenderer()) {
    EXPECT_TRUE(r->enabled());
    EXPECT_EQ(r->gameObject().layer(), character) << "renderers cast the shadow again";
  }
  EXPECT_EQ(waiter.gameObject().layer(), townView) << "objects without a mesh stay on TownView";
}

TEST_F(CharacterFigureTest, AiMarksTheControllerAndRoleAisComeFromTheTable) {
  Character& tilly = Make(kTilly);
  // The mark on the controller is set whether or not the role has an AI component, so IsAI does
  // not imply that GetNpcAi has an answer.
  tilly.AddNpcAI(CharacterAiType::Story, nullptr);
  EXPECT_TRUE(tilly.Character2D()->IsAI()) << "marked, though Story adds no component";
  EXPECT_EQ(tilly.GetNpcAi(), nullptr);
  // The restaurant registers its roles' AIs with the game: a chef body gets the chef's AI.
  tilly.AddNpcAI(CharacterAiType::Chef, nullptr);
  EXPECT_NE(dynamic_cast<NpcChefAi*>(tilly.GetNpcAi()), nullptr);
  // The chef's AI is taken off before the waiter's is added, so GetNpcAi can find no other role's
  // component.
  tilly.RemoveNpcAI();
  tilly.AddNpcAI(CharacterAiType::Waiter, nullptr);
  EXPECT_NE(dynamic_cast<NpcWaiterAi*>(tilly.GetNpcAi()), nullptr);

  // A bubble is put up first so that the removal has something to clear; its disappearance is the
  // visible sign of the reset state.
  tilly.SayBubble("line", true, 2, false);
  tilly.RemoveNpcAI();
  EXPECT_EQ(tilly.GetNpcAi(), nullptr);
  EXPECT_FALSE(tilly.Character2D()->IsAI());
  EXPECT_EQ(tilly.GetSayBubble(), nullptr) << "the state is cleared with the AI";

  CharacterActionVo vo;
  vo.ChaID = kTilly;
  // The story AI comes by another call than the role AIs but sets the same mark, and RemoveAI has
  // to clear it again.
  tilly.AddAI(CharacterAiType::Story, vo, true);
  EXPECT_TRUE(tilly.Character2D()->IsAI());
  ASSERT_NE(tilly.GetCharacterAi(), nullptr);
  tilly.RemoveAI();
  EXPECT_EQ(tilly.GetCharacterAi(), nullptr);
  EXPECT_FALSE(tilly.Character2D()->IsAI());
}

TEST_F(CharacterFigureTest, ATouchTogglesTheDressUpBubbleOutsideAGuide) {
  // A story figure: staff (a character with an NPC row) lose their NPC AI instead.
  StoryDataManager::Instance().NpcMap.list.clear();
  StoryDataManager::Instance().NpcMap.InitMap();
  Character& tilly = Make(kTilly, {0, 0, 0}, 90);
  CharacterActionVo vo;
  vo.ChaID = kTilly;
  vo.Points.resize(2);  // a patrol needs a way to walk
  vo.Points[1].PointID = 1;
  vo.Points[1].x = 2;
  vo.Points[0].ToPoint = {1};
  vo.Points[1].ToPoint = {0};
  tilly.AddAI(CharacterAiType::Story, vo, false);
  auto* ai = dynamic_cast<CharacterAi*>(tilly.GetCharacterAi());
  // The patrol must be walking before the first touch, or the Stop and Move checks below could not
  // show a change.
  ai->Move();
  tilly.OnTouchUp();  // no dress-up bubble: nothing
  EXPECT_EQ(ai->mState, ChaAiState::Move);

  auto& dress = engine::GameObject::Create("dress").AddComponent<BubbleDressupItemLogic>();
  // The bubble item is made by hand and put in its slot; from now on a touch has something to act
  // on.
  tilly.CharacterBubbleLogic()->DressupBubbleItem = engine::Handle<BubbleDressupItemLogic>(&dress);
  tilly.ShowDressIcon();
  EXPECT_EQ(dress.State, BubbleDressup_State::DEFAULT);
  // Each touch flips the state: DEFAULT goes to DRESSUP with the walk stopped, and the next touch
  // returns to DEFAULT and sets the patrol going again.
  tilly.OnTouchUp();
  EXPECT_EQ(dress.State, BubbleDressup_State::DRESSUP);
  EXPECT_EQ(ai->mState, ChaAiState::Stop) << "the figure stops to be dressed";
  EXPECT_FLOAT_EQ(tilly.GetAngle(), 180) << "and faces the player";
  tilly.OnTouchUp();
  EXPECT_EQ(dress.State, BubbleDressup_State::DEFAULT);
  EXPECT_EQ(ai->mState, ChaAiState::Move) << "and walks on";

  // A guide counts as playing as long as playCmd is set, so an empty sequence will do.
  GuideManager::Instance().playCmd = std::make_shared<Orv::CmdSequence>();
  tilly.OnTouchUp();
  EXPECT_EQ(dress.State, BubbleDressup_State::DEFAULT) << "a guide playing: a touch changes nothing";
  // Cleared before the last touch, so that it is the NONE state, not the guide, that keeps that
  // touch without effect. The manager is a shared instance, too, and would carry the command
  // further.
  GuideManager::Instance().playCmd = nullptr;
  tilly.HideDressIcon();
  EXPECT_EQ(dress.State, BubbleDressup_State::NONE);
  tilly.OnTouchUp();
  EXPECT_EQ(dress.State, BubbleDressup_State::NONE);
  tilly.RemoveDressIcon();
  EXPECT_EQ(tilly.CharacterBubbleLogic()->DressupBubbleItem.Get(), nullptr);
}

TEST_F(CharacterFigureTest, PlacingAShownFigureAgainKeepsOneTilt) {
  Character& tilly = Make(kTilly, {1, 1, 0}, 90);
  // The rotation after the first placing is the reference for all the later ones.
  const engine::Quaternion once = tilly.transform().localRotation();
  // Two more placings and a ResetRotation follow. If the tilt were turned onto the present
  // rotation instead of a fresh one, each call would lean the figure further and the four
  // components would drift apart.
  tilly.ResetTransform({1, 1, 0}, 90);
  tilly.ResetTransform({1, 1, 0}, 90);
  tilly.ResetRotation();
  const engine::Quaternion again = tilly.transform().localRotation();
  EXPECT_NEAR(once.x, again.x, 1e-4);
  EXPECT_NEAR(once.y, again.y, 1e-4);
  EXPECT_NEAR(once.z, again.z, 1e-4);
  EXPECT_NEAR(once.w, again.w, 1e-4);
  // The angle is read back as the facing that was asked for, with no share of the tilt in it.
  EXPECT_NEAR(tilly.GetAngle(), 90, 1e-3);
  EXPECT_EQ(MapPointOf(tilly), (engine::Vector2{1, 1}));
}

TEST_F(CharacterFigureTest, CloseSelfHidesItsBubblesRemovesItsAiAndDestroysIt) {
  Character& tilly = Make(kTilly);
  tilly.SayBubble("line", true, 2, false);
  engine::GameObject* bubble = tilly.GetSayBubble();
  CharacterActionVo vo;
  tilly.AddAI(CharacterAiType::Story, vo, false);
  // The handle can still be asked after the figure is gone, which the reference tilly cannot.
  engine::Handle<Character> alive(&tilly);
  tilly.CloseSelf();
  // Checked before the step: the bubble is hidden within CloseSelf itself, while the figure is
  // given a frame to go.
  EXPECT_FALSE(bubble->activeSelf());
  Step(1);
  EXPECT_FALSE(alive.Get());
}

}  // namespace
}  // namespace yelvo::test
