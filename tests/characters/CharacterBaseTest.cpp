// The character base: the answers of the operations a kind leaves alone (no end callback ever comes),
// its loader's life, the clip-name setters, attaching and removing the AIs, the carried prop, the model
// renderers and the default clothes of a row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "characters/CharacterAi.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "characters/ModelTools.h"
#include "core/CoreTest.h"
#include "core/StoryDataManager.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "restaurant/NpcAiBase.h"
#include "sceneevents/SceneEventBubbleData.h"
#include "skins/EClothType.h"
#include "story/VxStoryManager.h"

namespace yelvo::test {
namespace {

// A kind that records the hooks the base calls on it.
class RecordingCharacter : public CharacterBase {
 public:
  // Null until a test points it at its own vector, and Note drops the hooks that arrive before
  // then. The vector must outlive the character, because BerforOnDestroy writes through this
  // pointer as well.
  std::vector<std::string>* calls = nullptr;
  int waits = 0;
  void OnAwake() override { Note("OnAwake"); }
  void BerforOnDestroy() override { Note("BerforOnDestroy"); }
  // Counting replaces the playback, so a test can tell that a setter asked for the wait clip
  // without building a model.
  void PlayWait(bool) override { ++waits; }
  void SetData(ICharacterItem* row) { m_chaData = row; }
  // Plays the part of building a model. The true argument takes in inactive children, so a part
  // that is switched off still lands in the lists. Both lists are appended to and not cleared, so
  // a second call with the same model would enter its renderers twice.
  void AddRenderers(engine::GameObject& model) {
    for (auto* r : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) _chaSkinnedMesh.emplace_back(r);
    for (auto* r : model.GetComponentsInChildren<engine::MeshRenderer>(true)) _chaMesh.emplace_back(r);
  }
  YELVO_NO_FIELDS(RecordingCharacter, CharacterBase)

 private:
  void Note(const std::string& what) {
    if (calls) calls->push_back(what);
  }
};

class CharacterBaseTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Action 5 is the one action row the setters can find; the tests use 999 for an id without a
    // row. InitMap follows the row's values so that the lookup is made from the finished list.
    auto& actions = StoryDataManager::Instance().characterActionMap;
    actions.list.resize(1);
    actions.list[0].id = 5;
    actions.list[0].aniName = "tilly_wave";
    actions.InitMap();
    // Characters get the address of this row through SetData, so it is a member of the fixture and
    // not a local of a test. Its two clips differ from the action's, which shows where a name came
    // from.
    row_.id = 7;
    row_.waitAniName = "tilly_wait";
    row_.walkAniName = "tilly_walk";
  }
  CharacterBase& Plain() { return engine::GameObject::Create("Cha_7").AddComponent<CharacterBase>(); }
  ICharacterItem row_;
};

TEST_F(CharacterBaseTest, TheBaseOperationsDoNothingAndNeverCallBack) {
  CharacterBase& cha = Plain();
  // One counter serves all the calls below, and SCOPED_TRACE names the case only for checks made
  // inside the loop. The total is checked after it, so a failure there doesn't say which call was
  // to blame.
  int ends = 0;
  const engine::Action end = engine::Action::Forever([&ends] { ++ends; }, "test.end");
  ICharacterActionItem action;
  // The lambdas hold references and run in the loop, not while the table is built, so each
  // operation gets a step of its own before the next one starts.
  const struct Case {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"MoveTo point", [&] { cha.MoveTo(engine::Vector3{1, 2, 0}, 1, end); }},
      {"MoveTo path", [&] { cha.MoveTo(std::vector<engine::Vector3>{{1, 2, 0}}, 1, end); }},
      {"AngleTo", [&] { cha.AngleTo(90, end); }},
      {"AngleTo_Speed", [&] { cha.AngleTo_Speed(90, 4, end, Character2DState{}); }},
      {"AngleTo_Ease", [&] { cha.AngleTo_Ease(90, 1, 0, end); }},
      {"SayEmojiBubble", [&] { cha.SayEmojiBubble("smile", true, 2, end, false, 1); }},
      {"PlayAni row", [&] { cha.PlayAni(&action, 1, 0, end, true, engine::WrapMode::Once); }},
      {"PlayAni clip", [&] { cha.PlayAni(std::string("wave"), 1, 0, end, true, engine::WrapMode::Once); }},
      {"PlayAniEvent", [&] { cha.PlayAniEvent(&action, 0.2f, engine::WrapMode::Once, end); }},
      {"PlayAniGroup", [&] { cha.PlayAniGroup({&action}, 1, 0, end, true); }},
      {"FadeOut", [&] { cha.FadeOut(0.5f, end); }},
      {"FadeIn", [&] { cha.FadeIn(0.5f, end); }},
      {"PlayEquipAction without a prop", [&] { cha.PlayEquipAction("wave", end, 1, 0, true, engine::WrapMode::Once); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    Step(1);
  }
  // The further 60 steps give a callback that was put off to a later frame the time to show up
  // before the count is read.
  Step(60);
  EXPECT_EQ(ends, 0);

  // Values other than the defaults go in first. The zeros and false read back below then prove
  // that the setters were ignored, not merely that nothing had been set.
  cha.SetPosition({3, 4, 0});
  cha.SetAngle(90);
  cha.SetIsCanTouch(true);
  EXPECT_EQ(cha.GetPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(cha.GetAngle(), 0);
  EXPECT_FALSE(cha.GetIsCanTouch());
  EXPECT_EQ(cha.GetCharacterPos(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(cha.GetCharacterPosTrans(), nullptr);
  EXPECT_EQ(cha.GetAniState(), ChaAniState::NONE);
  EXPECT_EQ(cha.ShowEventBubble(SceneEventBubbleData{}), nullptr);
  EXPECT_EQ(cha.GetSayBubble(), nullptr);
  EXPECT_EQ(cha.GetEmojiBubble(), nullptr);
  EXPECT_EQ(cha.GetSayAIBubble(), nullptr);
  EXPECT_TRUE(cha.GetModelRenderer().empty()) << "nothing before a model is built";
  // The transform is read directly, because GetPosition answers zero here whatever the object's
  // real place is.
  EXPECT_EQ(cha.transform().position(), (engine::Vector3{0, 0, 0})) << "the base does not place";
}

TEST_F(CharacterBaseTest, TheLoaderLivesFromCreationUntilTheObjectGoesThenBerforOnDestroyRuns) {
  std::vector<std::string> calls;
  engine::GameObject& go = engine::GameObject::Create("Cha_7");
  // The object is inactive while the component is added, which holds OnAwake back until calls is
  // set. On an active object the hook would run inside AddComponent, find a null recorder and be
  // lost.
  go.SetActive(false);
  auto& cha = go.AddComponent<RecordingCharacter>();
  cha.calls = &calls;
  go.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnAwake"}));
  // The address is kept because identity is what counts: a second call must hand out the same
  // loader, not an equal one.
  ResLoader* loader = &cha.GetResloader();
  EXPECT_EQ(&cha.GetResloader(), loader) << "one loader for the character's life";
  // Immediate destruction makes the hook run before the next line reads the list. The references
  // cha and loader are dead from here on.
  engine::DestroyImmediate(&go);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnAwake", "BerforOnDestroy"}));
}

TEST_F(CharacterBaseTest, SetWaitAniRecordsTheClipAndPlaysAsItsRulesSay) {
  // An id of -1 takes the clip from the character's own row, and other ids are looked up in the
  // action table. For 999 with atOnce the lookup fails, so WaitAniName stays "current" and waits
  // still goes to 1.
  const struct Case {
    int32_t actionId;
    bool atOnce;
    const char* clip;
    int plays;
  } cases[] = {
      {-1, false, "tilly_wait", 1},  // the row's clip, played whatever atOnce says
      {5, false, "tilly_wave", 0},   // recorded only
      {5, true, "tilly_wave", 1},
      {999, true, "current", 1},     // no row: the current clip stays and is played again
      {999, false, "current", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.actionId) + (c.atOnce ? " at once" : ""));
    // A new character for each case starts waits at 0, so the plays column needs no running total.
    auto& cha = engine::GameObject::Create("Cha_7").AddComponent<RecordingCharacter>();
    cha.SetData(&row_);
    // This must come before SetWaitAni: the cases without an action row are told apart by the old
    // name surviving.
    cha.WaitAniName = "current";
    cha.SetWaitAni(c.actionId, c.atOnce);
    EXPECT_EQ(cha.WaitAniName, c.clip);
    EXPECT_EQ(cha.waits, c.plays);
  }
}

TEST_F(CharacterBaseTest, TheOtherClipNameSetters) {
  auto& cha = engine::GameObject::Create("Cha_7").AddComponent<RecordingCharacter>();
  cha.SetData(&row_);
  cha.SetWalkAni(5);
  EXPECT_EQ(cha.WalkAniName, "tilly_wave");
  // The missing id follows a successful one, so the name that has to survive is "tilly_wave" and
  // not an empty string.
  cha.SetWalkAni(999);
  EXPECT_EQ(cha.WalkAniName, "tilly_wave") << "a missing row changes nothing";
  cha.SetWalkAni(-1);
  EXPECT_EQ(cha.WalkAniName, "tilly_walk");
  // The std::string selects the overload that takes a clip name as it is, with no lookup; "run" is
  // in neither table.
  cha.SetWalkAni(std::string("run"));
  EXPECT_EQ(cha.WalkAniName, "run");
  EXPECT_EQ(cha.waits, 0) << "walk names play nothing";
  cha.SetSitWaitAni("sit");
  EXPECT_EQ(cha.SitWaitAniName, "sit");
  EXPECT_EQ(cha.waits, 0);
  cha.SetWaitAni(std::string("yawn"));
  EXPECT_EQ(cha.WaitAniName, "yawn");
  EXPECT_EQ(cha.waits, 1) << "a wait name plays at once";
}

TEST_F(CharacterBaseTest, OnlyAStoryAiIsAttachedAndRemovalTakesBothAtOnce) {
  CharacterBase& cha = Plain();
  // The two points name each other as the next one, so a patrol over them does not run out of
  // places to go.
  CharacterActionVo vo;
  vo.ChaID = 7;
  vo.Points.resize(2);
  vo.Points[1].PointID = 1;
  vo.Points[1].x = 1;
  vo.Points[0].ToPoint = {1};
  vo.Points[1].ToPoint = {0};
  cha.AddAI(CharacterAiType::Waiter, vo, false);
  EXPECT_EQ(cha.GetCharacterAi(), nullptr) << "restaurant roles come through AddNpcAI";
  cha.AddNpcAI(CharacterAiType::Waiter, &vo);
  EXPECT_EQ(cha.GetNpcAi(), nullptr) << "the base adds no role";

  // The last argument asks for a greeting. This vo carries no action for it, so the AI is attached
  // in Stop and waits for PlayAI; with false the later tests start it by hand.
  cha.AddAI(CharacterAiType::Story, vo, true);
  auto* ai = dynamic_cast<CharacterAi*>(cha.GetCharacterAi());
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->vo.ChaID, 7);
  EXPECT_EQ(ai->mState, ChaAiState::Stop) << "a greeting without an action leaves the patrol to be started";
  cha.PlayAI();
  EXPECT_EQ(ai->mState, ChaAiState::Move);
  cha.StopAI();
  EXPECT_EQ(ai->mState, ChaAiState::Stop);

  // The role AI is added by hand since AddNpcAI on the base adds none. Without it the null check
  // on GetNpcAi after RemoveAI would prove nothing.
  cha.gameObject().AddComponent<NpcAiBase>();
  // Don't use ai after this call, as the component it points to has been taken off the character.
  cha.RemoveAI();
  EXPECT_EQ(cha.GetCharacterAi(), nullptr) << "in the same frame";
  EXPECT_EQ(cha.GetNpcAi(), nullptr);
  cha.AddAI(CharacterAiType::Story, vo, false);
  EXPECT_NE(cha.GetCharacterAi(), nullptr) << "a new AI can follow in the same frame";

  cha.gameObject().AddComponent<NpcAiBase>();
  cha.RemoveNpcAI();
  EXPECT_EQ(cha.GetNpcAi(), nullptr);
  EXPECT_NE(cha.GetCharacterAi(), nullptr) << "RemoveNpcAI leaves the story AI";
  // Takes the story AI away so that the three calls after it run on a character with no AI at all.
  cha.RemoveAI();
  cha.StopAI();  // nothing to address: nothing happens
  cha.PlayAI();
  cha.InitPointInfo();
}

TEST_F(CharacterBaseTest, TheCarriedPropComesFromTheLayerAndGoesBackToIt) {
  auto& props = StoryDataManager::Instance().characterMap;
  props.list.resize(2);
  props.list[0].id = 30;
  props.list[0].chaName = "盘子";
  props.list[0].chaType = CharacterType::Prop;
  props.list[1].id = 31;
  props.list[1].chaName = "碗";
  props.list[1].chaType = CharacterType::Prop;
  props.InitMap();
  engine::GameObject& view = engine::GameObject::Create("CharacterView");
  CharacterViewLogic& layer = view.AddComponent<CharacterViewLogic>();
  // The layer is entered and then handed to the story manager before a prop is asked for, since
  // that is where AddCharacterEquip gets its props from.
  layer.OnEnter();  // the pool holder
  VxStoryManager::Instance().mCharacter = &view;

  CharacterBase& waiter = Plain();
  waiter.AddCharacterEquip(30);
  CharacterBase* plate = waiter.CharacterEquip();
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(plate->ChaId, 30);
  EXPECT_EQ(plate->transform().parent(), &waiter.transform());
  EXPECT_EQ(plate->gameObject().layer(), engine::LayerMask::NameToLayer("TownView")) << "a carried prop casts no shadow";

  plate->AddCharacterEquip(31);  // a prop carried by the carried prop
  // Handles rather than plain pointers, because parked has to ask whether the objects still exist
  // after the waiter has given them up.
  engine::Handle<CharacterBase> inner(plate->CharacterEquip());
  engine::Handle<CharacterBase> outer(plate);
  ASSERT_TRUE(inner.Get());
  // The order inside this call shows in the result. Prop 30 goes back first and its own prop 31 is
  // parked along with it; the request for 31 then finds that parked one, so no new object is made.
  waiter.AddCharacterEquip(31);
  // The pool keeps what it takes back (it used to destroy it): parked, inactive, under the holder.
  auto parked = [&layer](const engine::Handle<CharacterBase>& h) {
    return h.Get() && !h->gameObject().activeSelf() && h->transform().parent() == &layer.PoolHolder()->transform();
  };
  EXPECT_TRUE(parked(outer)) << "the first prop went back to the pool before the second was taken";
  EXPECT_EQ(waiter.CharacterEquip(), inner.Get()) << "the prop it carried, parked with it, is the one taken back";
  ASSERT_NE(waiter.CharacterEquip(), nullptr);
  EXPECT_EQ(waiter.CharacterEquip()->ChaId, 31);

  // No row has id 99. The prop in hand is given back before the failed take, so the waiter ends
  // with nothing and not with its old 31.
  waiter.AddCharacterEquip(99);
  EXPECT_EQ(waiter.CharacterEquip(), nullptr) << "an id the pool cannot give leaves no prop";
  // Called with no prop in hand, which must be harmless. The layer's count is 0 because parked
  // props are not counted and the waiter was made outside the layer.
  waiter.DestroyCharacterEquip();
  EXPECT_EQ(layer.AllCharacters().size(), 0u);
}

TEST_F(CharacterBaseTest, ModelRenderersPreferSkinnedMeshesAndSortingReachesInactiveParts) {
  auto& cha = engine::GameObject::Create("Cha_7").AddComponent<RecordingCharacter>();
  engine::GameObject& model = engine::GameObject::Create("model", &cha.transform());
  engine::GameObject& body = engine::GameObject::Create("body", &model.transform());
  engine::GameObject& hat = engine::GameObject::Create("hat", &model.transform());
  // Switched off before the renderers are gathered, so the checks on hatMesh show that inactive
  // parts are reached.
  hat.SetActive(false);
  auto& bodyMesh = body.AddComponent<engine::MeshRenderer>();
  auto& hatMesh = hat.AddComponent<engine::MeshRenderer>();
  cha.AddRenderers(model);
  EXPECT_EQ(cha.GetModelRenderer(), (std::vector<engine::Renderer*>{&bodyMesh, &hatMesh})) << "mesh renderers only";

  auto& skin = engine::GameObject::Create("skin", &model.transform()).AddComponent<engine::SkinnedMeshRenderer>();
  auto& other = engine::GameObject::Create("fx", &model.transform()).AddComponent<engine::SpriteRenderer>();
  // A second character is needed since the lists of the first were filled before the skin was
  // there. This one has both kinds in its lists, and the skinned one wins.
  auto& cha2 = engine::GameObject::Create("Cha_8").AddComponent<RecordingCharacter>();
  cha2.AddRenderers(model);
  EXPECT_EQ(cha2.GetModelRenderer(), (std::vector<engine::Renderer*>{&skin})) << "the skinned meshes only";

  ModelTools::SetModelSortingOrder(&model.transform(), 5);
  EXPECT_EQ(hatMesh.sortingOrder, 5) << "inactive parts too";
  EXPECT_EQ(skin.sortingOrder, 5);
  EXPECT_EQ(other.sortingOrder, 0) << "only mesh kinds";
  // Unlike SetModelSortingOrder, this one reaches the sprite too, so its order goes from 0
  // straight to 6.
  ModelTools::SetRenderOrder(&model.transform(), 6);
  EXPECT_EQ(other.sortingOrder, 6);
  EXPECT_EQ(hatMesh.sortingOrder, 6);
}

TEST_F(CharacterBaseTest, TheDefaultClothesOfARow) {
  using Clothes = std::map<EClothType, int32_t>;
  // Pairs are parted by semicolons and each reads type|cloth. A part of the wrong shape or an
  // unknown type is dropped silently, while a repeated type or a non-integer logs an error; in
  // each case the remaining pairs are still read.
  const struct Case {
    const char* text;
    Clothes clothes;
    int errors;
  } cases[] = {
      {"1|5;2|7", {{EClothType::Hair, 5}, {EClothType::Top, 7}}, 0},
      {"1|5;7|3", {{EClothType::Hair, 5}}, 0},  // 7 is no cloth type
      {"1|5|9", {}, 0},                         // not a pair
      {"101|3", {{EClothType::Glasses, 3}}, 0},
      {"103|1;102|2", {{EClothType::Necklace, 1}, {EClothType::EarRing, 2}}, 0},
      {"", {}, 0},
      {"1|5;;2", {{EClothType::Hair, 5}}, 0},
      {"1|5;1|6", {{EClothType::Hair, 5}}, 1},          // a repeated type: the first stays
      {"1|x;2|7", {{EClothType::Top, 7}}, 1},           // no integer: that pair goes
      {"a|b;1|2.5;3|4", {{EClothType::Bottom, 4}}, 2},  // one error for each broken pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ICharacterItem row;
    row.id = 12;
    row.clothData = c.text;
    // Made inside the loop and before the parse, so it counts the errors of this row alone.
    ExpectErrors errors;
    EXPECT_EQ(row.GetClothData(), c.clothes);
    EXPECT_EQ(errors.Count(), c.errors);
  }
}

}  // namespace
}  // namespace yelvo::test
