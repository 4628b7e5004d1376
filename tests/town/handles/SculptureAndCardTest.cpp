/*
 * Runs the sculpture preview, the season-pass replay, the menu board card, its linked list, the
 * lobby wall and lamp, and the pier through whole sequences. A test builds the town, puts the
 * objects a handler looks for under a slot's anchor, and then acts through the dispatcher, the
 * slot manager or a user event. The outcome is read from the anchor's children, the components'
 * fields, the saved preferences and the call trace. Several steps depend on the state left by the
 * one before, so the order inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/anim/AnimationState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "home/MainPopManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "town/ITownCosplayItem.h"
#include "town/TouchManager.h"
#include "town/TownSlotManager.h"
#include "town/UISwitchMapSliderLogic.h"
#include "town/handles/HandlesTest.h"
#include "town/handles/LinkNode.h"
#include "town/handles/LobbyWallHandle.h"
#include "town/handles/MenuCardHandle.h"
#include "town/handles/SculptureHandles.h"
#include "town/handles/SlotMenuCard.h"

namespace yelvo::test {
namespace {

class SculptureTest : public HandlesTest {
 protected:
  void SetUp() override {
    HandlesTest::SetUp();
    // A look is named by the slot's theme prefix and the skin number: "r2_sc_3" is skin 3 of slot
    // 2107, and "r2_sc_0" is what that slot shows while unbuilt. The layouts must exist before a
    // preview can show them.
    for (const char* key : {"r2_sc_3", "r2_sc_0", "r2_sd_2", "r2_sd_1"}) Layout(key, Look(key, false));
  }
  // Only valid after the town is built, since the handler is dereferenced without a null check.
  SpecialHandleSculpture& Sculptures() { return *dynamic_cast<SpecialHandleSculpture*>(TownSlotSpecialHandle::GetHandleByKey(36)); }
};

// The preview shows skins without storing them; its end shows the saved looks again and stores them as
// the slots' only pairs, except on a slot that was never built: that one stays unbuilt and owns nothing.
TEST_F(SculptureTest, ExchangePreviewStartAndEnd) {
  Build(2);
  // 2108 becomes a built slot with skin 1, while 2107 stays as loaded, never built. The end of the
  // preview treats the two differently.
  Own(2108, 1);
  Town().GetSlotVOById(2108)->BuildStatus = SlotBuildStatus::SBS_COSPLAYED;
  SetStored(2108, 1, {Pair("r2_sd_1", SlotAtionCmd::Slot_CosplayStatic)});
  // Taken before the preview, to show that a full start and end leave the saved text of the
  // unbuilt slot as it was.
  const std::string saved2107 = engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2107));
  Events events({static_cast<int>(UserEventType::POLYGONTOUCH_IGNORE_CLICK)});
  const SlotSkinMap skins = {{2107, 3}, {2108, 2}};

  // Slot 2107 only selects the handler; the slots to preview come from the map, so 2108 changes as
  // well.
  TownSlotSpecialHandle::ExcuteHandle(2107, SpecialHandleType::Update, HandleArgs{skins, CosplayChooseType::IsExchange});
  // Exactly one child: the previewed look replaces the one shown before and does not join it.
  EXPECT_EQ(Children(2107), std::vector<std::string>{"r2_sc_3"});
  EXPECT_EQ(Children(2108), std::vector<std::string>{"r2_sd_2"});
  EXPECT_FALSE(TouchManager::Instance().enabled());
  EXPECT_EQ(events.seen, std::vector<std::string>{"1059:True"});

  // Set to false here so that the check after the end can tell that the end sets it to true.
  MainPopManager::Instance().CanPop = false;
  Sculptures().ChangeCosplayToLast(skins);
  EXPECT_EQ(Children(2107), std::vector<std::string>{"r2_sc_0"});
  EXPECT_EQ(Children(2108), std::vector<std::string>{"r2_sd_1"});
  EXPECT_EQ(engine::PlayerPrefs::GetString(TownModel::_getSlotKey(2107)), saved2107);
  // The end wrote the saved look back as a stored pair. The size is checked fatally because the
  // next line reads element 0.
  ASSERT_EQ(Town().GetSlotVOById(2108)->cmdData.size(), 1u);
  EXPECT_EQ(Town().GetSlotVOById(2108)->cmdData[0].key, "r2_sd_1");
  EXPECT_EQ(Town().GetSlotVOById(2108)->BuildStatus, SlotBuildStatus::SBS_COSPLAYED);
  EXPECT_FALSE(Skins().isCosplayLock(2108, 1));
  EXPECT_EQ(Town().GetSlotVOById(2107)->BuildStatus, SlotBuildStatus::SBS_UNBUILD);
  EXPECT_FALSE(Skins().cosplayMap.contains(2107));
  EXPECT_TRUE(TouchManager::Instance().enabled());
  EXPECT_EQ(events.seen, (std::vector<std::string>{"1059:True", "1059:False"}));
  EXPECT_TRUE(MainPopManager::Instance().CanPop);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("ExchangeModel.UpdateCoplayChooseViewExit"),
            std::vector<std::string>{"ExchangeModel.UpdateCoplayChooseViewExit(0)"});

  // Another first argument starts nothing.
  events.seen.clear();
  // The argument is an int and not a skin map, so the preview does not start and no touch event is
  // sent.
  TownSlotSpecialHandle::ExcuteHandle(2107, SpecialHandleType::Update, HandleArgs{7, CosplayChooseType::IsExchange});
  EXPECT_TRUE(events.seen.empty());
}

// The slot manager's exchange preview hands the set to the handler of its first slot.
TEST_F(SculptureTest, TheExchangePreviewOfTheSlotManagerStartsTheSculpturePreview) {
  Build(2);
  TownSlotManager::SlotSkinSet set;
  set.insert_or_assign(2107, 3);
  set.insert_or_assign(2108, 2);
  // Reset first, so that the value checked below can only come from this call.
  UISwitchMapSliderLogic::switchMapSource = SwitchMapSource::None;
  TownSlotManager::Instance().PreviewAllExchangeSlot(set, CosplayChooseType::IsExchange);
  EXPECT_EQ(UISwitchMapSliderLogic::switchMapSource, SwitchMapSource::Exchang);
  EXPECT_EQ(Children(2107), std::vector<std::string>{"r2_sc_3"});
  EXPECT_EQ(Children(2108), std::vector<std::string>{"r2_sd_2"});
  EXPECT_FALSE(TouchManager::Instance().enabled());
  // Ends the running preview before the trace is cleared, so the empty set is tried on its own.
  Sculptures().ChangeCosplayToLast({{2107, 3}, {2108, 2}});
  Orv::CallTrace::Clear();
  TownSlotManager::Instance().PreviewAllExchangeSlot({}, CosplayChooseType::IsExchange);
  EXPECT_TRUE(Orv::CallTrace::CallsStartingWith("TownSlotSpecialHandle.ExcuteHandle").empty()) << "an empty set starts nothing";
}

// The answer is the caller's own list, filtered in place to the owned skins plus the previewed
// one, or null when no filter applies.
TEST_F(SculptureTest, SkinRowFilter) {
  Build(2);
  std::vector<ITownCosplayItem> items(4);
  for (int i = 0; i < 4; ++i) items[i].id = i + 1;
  struct Case {
    std::vector<int> owned;
    int preview;
    std::vector<int> kept;  // empty: the answer is none and the list is untouched
  };
  // Traced over the rows 1 to 4: with 1 and 2 owned, preview 4 keeps 1, 2 and 4, and preview 2
  // adds nothing because it is owned already. Preview 10000 matches no row, so only owned skins
  // stay, and with none owned the answer is null. Previews 0 and -2 answer null even though skin 1
  // is owned.
  const Case cases[] = {
      {{1, 2}, 10000, {1, 2}}, {{1, 2}, 4, {1, 2, 4}}, {{1, 2}, 2, {1, 2}}, {{}, 10000, {}},
      {{}, 3, {3}},            {{1}, 0, {}},           {{1}, -2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preview);
    // The skins saved for the previous case would otherwise still count as owned.
    Unown(2107);
    for (int s : c.owned) Skins().SaveCosplaySlot(2107, s, true);
    std::vector<ITownCosplayItem*> rows;
    for (auto& it : items) rows.push_back(&it);
    const HandleArg got = TownSlotSpecialHandle::ExecuteHandleRetT(2107, HandleKind::Rows, {SkinRows{&rows}, c.preview});
    const SkinRows answer = std::get<SkinRows>(got);
    if (c.kept.empty()) {
      EXPECT_EQ(answer, nullptr);
      // A null answer must leave the list whole, since the caller goes on with it.
      EXPECT_EQ(rows.size(), 4u);
      continue;
    }
    ASSERT_EQ(answer, &rows);
    std::vector<int> ids;
    for (auto* r : rows) ids.push_back(r->id);
    EXPECT_EQ(ids, c.kept);
  }
  // Nothing to filter gives null too, even with a preview number that is otherwise accepted.
  std::vector<ITownCosplayItem*> empty;
  EXPECT_EQ(std::get<SkinRows>(TownSlotSpecialHandle::ExecuteHandleRetT(2107, HandleKind::Rows, {SkinRows{&empty}, 3})), nullptr);
}

TEST_F(SculptureTest, ChooserGates) {
  Build(2);
  // 1167 belongs to town 1, so loading town 2 did not register it.
  TownSlotSpecialHandle::RegSpecialHandle(1167);
  // The argument is false and a slot without a handler answers false, so true can only be the
  // handler's own answer.
  EXPECT_TRUE(std::get<bool>(TownSlotSpecialHandle::ExecuteHandleRetT(2107, HandleKind::Bool, {false})));
  EXPECT_EQ(std::get<int>(TownSlotSpecialHandle::ExecuteHandleRetT(2107, HandleKind::Int, {0, 0, 0})), 10000);
  // This slot answers its own id, although it shares key 36 and the handler instance with 2107;
  // the answer depends on the slot of the call.
  EXPECT_EQ(std::get<int>(TownSlotSpecialHandle::ExecuteHandleRetT(1167, HandleKind::Int, {0, 0, 0})), 1167);
  EXPECT_EQ(std::get<int>(TownSlotSpecialHandle::ExecuteHandleRetT(2286, HandleKind::Int, {0, 0, 0})), 10000) << "season pass too";
  EXPECT_FALSE(std::get<bool>(TownSlotSpecialHandle::ExecuteHandleRetT(2101, HandleKind::Bool, {false}))) << "a door has no gate";
}

TEST_F(SculptureTest, SeasonPassReplaysEachSlotOnce) {
  // Loads the data without a map, so the slot records exist but no handler does. The dispatch has
  // to come back without failing.
  LoadTown();
  Town().InitModel();
  TownSlotSpecialHandle::ExcuteHandle(2286, SpecialHandleType::Update);
  EXPECT_EQ(TownSlotSpecialHandle::GetHandleByKey(301), nullptr) << "nothing registered yet: nothing replays";

  TownMapCtrl::Instance().InitMap(&Host(), 2, false);
  Slots().InitManager();
  // Registered three times on purpose: if the handler recorded repeats, each pair below would be
  // played three times.
  for (int i = 0; i < 3; ++i) Slots().InitSlotHandle();
  SetStored(2286, 1, {Pair("r2_pass_1", SlotAtionCmd::Slot_Delete)});
  SetStored(2287, 1, {Pair("r2_pass2_1", SlotAtionCmd::Slot_Delete)});
  Orv::CallTrace::Clear();
  // One Update for 2286 replays every slot the handler recorded, which is why 2287 is played too.
  TownSlotSpecialHandle::ExcuteHandle(2286, SpecialHandleType::Update);
  EXPECT_EQ(Played(2286), std::vector<std::string>{"r2_pass_1@9997"});
  EXPECT_EQ(Played(2287), std::vector<std::string>{"r2_pass2_1@9997"});
}

class MenuCardTest : public HandlesTest {
 protected:
  void SetUp() override {
    HandlesTest::SetUp();
    // Book makes its records from this table, so it has to be written before the first call.
    Table("CookBook", R"({"ID":1,"PicName":"recipe_a"},{"ID":2,"PicName":"recipe_b"},{"ID":3,"PicName":"recipe_c"})");
  }
  // The board's card object with its mask and the given number of card renderers.
  engine::GameObject& Card(int slot, int renderers) {
    engine::GameObject& card = engine::GameObject::Create("board_slot_openar_caipu", &Anchor(slot)->transform());
    engine::GameObject& mask = engine::GameObject::Create("town_1_out_mask", &card.transform());
    // The height of the mask becomes the card's targetY, 1 here, and the waiting place downY is 1
    // - 0.63 = 0.37.
    mask.transform().set_position(engine::Vector3(0, 1, 0));
    for (int i = 0; i < renderers; ++i)
      engine::GameObject::Create("card_" + std::to_string(i), &mask.transform()).AddComponent<engine::SpriteRenderer>();
    return card;
  }
  static CookBookModel& Recipes() { return *ObjectManager::GetInstance().cookBookModel; }
  // The board shows the records of these recipes (the book's records are made from the table first).
  static void Book(const std::vector<int>& ids) {
    // Made only once per model: the display list holds pointers to these records, and making them
    // anew for each call could leave old pointers behind.
    if (Recipes().cookBookDic.empty()) Recipes().InitData();
    auto& list = CookBookManager::Instance().displayList;
    list.clear();
    for (int id : ids) {
      CookBookVO* vo = Recipes().GetCookBookVOById(id);
      ASSERT_NE(vo, nullptr) << id;
      list.push_back(vo);
    }
  }
  // The card hears taps through this event; the slot id in it decides which board reacts.
  static void Tap(int slot) { Orv::EventManager::Instance().DispatchEvent(UserEventType::CLICK_SLOT_EVENT, slot); }
};

TEST_F(MenuCardTest, DispatchAndSetUp) {
  Build(2);
  engine::GameObject& card = Card(2110, 2);
  TownSlotSpecialHandle::ExcuteHandle(2110, SpecialHandleType::Update, MenuCardState::Create);
  SlotMenuCard* c = card.GetComponent<SlotMenuCard>();
  ASSERT_NE(c, nullptr) << "the card component is added on first use";
  EXPECT_EQ(Recipes().GetItem(std::string(CookBookModel::menuCardCreateKey)).value_or(""), "MENU_CARD_CREATE_KEY");
  // Fatal, because srs[1] is read below.
  ASSERT_EQ(c->linkNode->Count(), 2);
  EXPECT_FLOAT_EQ(c->targetY, 1.f);
  EXPECT_FLOAT_EQ(c->downY, 1.f - 0.63f);
  EXPECT_FALSE(c->srs[1]->gameObject().activeSelf()) << "a new card hides the waiting one";
  EXPECT_FALSE(c->isRoll) << "no latest recipe: no roll";

  // Too few renderers: no list, but the heights are set.
  engine::GameObject& small = Card(2111, 1);
  TownSlotSpecialHandle::ExcuteHandle(2111, SpecialHandleType::Update, MenuCardState::Normal);
  SlotMenuCard* s = small.GetComponent<SlotMenuCard>();
  EXPECT_EQ(s->linkNode->Count(), 0);
  EXPECT_EQ(s->curNode, nullptr);
  EXPECT_FLOAT_EQ(s->targetY, 1.f);

  // A delete reaches only the board row named "1_1_slot_openar_caipu"; other kinds do nothing.
  engine::GameObject& other = Card(2111, 2);
  other.set_name("other_slot_openar_caipu");
  TownSlotSpecialHandle::ExcuteHandle(2111, SpecialHandleType::Delete, MenuCardState::Normal);
  EXPECT_EQ(other.GetComponent<SlotMenuCard>(), nullptr);
  // An int in place of a menu state; the call only has to return.
  TownSlotSpecialHandle::ExcuteHandle(2110, SpecialHandleType::Update, HandleArgs{0});
}

// A card inside the board's skin is found when no direct child is one.
TEST_F(MenuCardTest, TheCardMayBeInsideTheSkin) {
  Build(2);
  engine::GameObject& skin = engine::GameObject::Create("r2_menu_1", &Anchor(2110)->transform());
  engine::GameObject& card = Card(2110, 2);
  // Card put the object directly under the anchor; after the move the skin is the anchor's child
  // and the card lies one level deeper.
  card.transform().SetParent(&skin.transform());
  TownSlotSpecialHandle::ExcuteHandle(2110, SpecialHandleType::Delete, MenuCardState::Normal);
  EXPECT_NE(card.GetComponent<SlotMenuCard>(), nullptr);
  EXPECT_EQ(skin.GetComponent<SlotMenuCard>(), nullptr);
}

TEST_F(MenuCardTest, ANewRecipeRollsUpToTheMaskAndStops) {
  Build(2);
  Book({1, 2});
  // The latest recipe is what starts the roll in the Update state, and its id is saved as the
  // sprite shown.
  Recipes().cookbookDataVo.LatestCookBook.CookBookId = 2;
  engine::GameObject& card = Card(2110, 2);
  TownSlotSpecialHandle::ExcuteHandle(2110, SpecialHandleType::Update, MenuCardState::Update);
  SlotMenuCard* c = card.GetComponent<SlotMenuCard>();
  ASSERT_TRUE(c->isRoll);
  EXPECT_EQ(Recipes().GetMenuCardSprite(), "2");
  // Kept before the roll, because curNode moves on to the other card once the roll ends.
  auto* rolling = c->curNode;
  int frames = 0;
  // The limit of 200 frames ends the loop if the roll never stops; the check after it then fails
  // instead of the test hanging.
  while (c->isRoll && frames < 200) {
    c->RollLoop(0.1f);
    ++frames;
  }
  EXPECT_FALSE(c->isRoll);
  // Not an exact match: a step of 0.1 may carry the card past the target.
  EXPECT_GE(rolling->key->position().y, c->targetY);
  EXPECT_NE(c->curNode, rolling) << "the card that rolled out waits below the mask";
  EXPECT_FLOAT_EQ(c->curNode->key->position().y, c->downY);
}

TEST_F(MenuCardTest, TapsCycleTheRecipeBook) {
  Build(2);
  engine::GameObject& card = Card(2110, 2);
  // The first dispatch adds the card component, and only then is there something to react to the
  // taps.
  TownSlotSpecialHandle::ExcuteHandle(2110, SpecialHandleType::Update, MenuCardState::Normal);
  SlotMenuCard* c = card.GetComponent<SlotMenuCard>();
  struct Case {
    std::vector<int> book;
    const char* saved;  // "" for none
    const char* after;
    bool rolls;
  };
  const Case cases[] = {
      {{1, 2, 3}, "3", "1", true},   // after the last comes the first
      {{1, 2, 3}, "1", "2", true},
      {{1, 2, 3}, "abc", "2", true},  // not a number: from recipe 1
      {{2}, "2", "2", false},         // one recipe: taps do nothing
  };
  for (const Case& c2 : cases) {
    SCOPED_TRACE(c2.saved);
    Book(c2.book);
    Recipes().SaveItem(std::string(CookBookModel::menuCardSpriteKey), std::string(c2.saved));
    // The case before leaves the card rolling, and a tap is ignored while it rolls.
    c->isRoll = false;
    Tap(2110);
    EXPECT_EQ(Recipes().GetMenuCardSprite(), c2.after);
    EXPECT_EQ(c->isRoll, c2.rolls);
  }
  // A tap while rolling, or on another slot, is ignored.
  Book({1, 2, 3});
  Recipes().SaveItem(std::string(CookBookModel::menuCardSpriteKey), std::string("1"));
  // The saved recipe is "1", so an accepted tap would give "2". The roll is switched off again
  // before the second tap, so that only the foreign slot can be the reason it is ignored.
  c->isRoll = true;
  Tap(2110);
  c->isRoll = false;
  Tap(2101);
  EXPECT_EQ(Recipes().GetMenuCardSprite(), "1");
}

TEST(LinkNodeTest, Operations) {
  LinkNode<int, std::string> list;
  auto keys = [&] {
    std::vector<int> out;
    list.Foreach([&](auto* n) {
      out.push_back(n->key);
      return true;
    });
    return out;
  };
  int calls = 0;
  // The comma expression counts the call and returns true, which means go on. With an empty list
  // the callback must not run at all.
  list.Foreach([&](auto*) { return ++calls, true; });
  EXPECT_EQ(calls, 0);
  list.Add2End(2, "b");
  list.Add2End(3, "c");
  list.Add2Head(1, "a");
  // Added after a head insertion, to show that the end of the list is still known.
  list.Add2End(4, "d");
  EXPECT_EQ(keys(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(list.Count(), 4);
  list.Update(3, "C");
  EXPECT_EQ(list.FindNode(3)->value, "C");
  EXPECT_EQ(list.FindNode(3)->lastNode->key, 2);
  EXPECT_EQ(list.FindNode(9), nullptr);
  // Removing a middle node has to join its neighbours in both directions: 2 points forward to 4
  // and 4 points back to 2.
  list.Remove(3);  // middle
  EXPECT_EQ(list.FindNode(2)->nextNode->key, 4);
  EXPECT_EQ(list.FindNode(4)->lastNode->key, 2);
  list.Remove(1);  // head
  EXPECT_EQ(list.Head()->key, 2);
  EXPECT_EQ(list.Head()->lastNode, nullptr);
  list.Remove(4);  // last
  EXPECT_EQ(list.Head()->nextNode, nullptr);
  // A key that is not in the list changes nothing; the count stays at 1.
  list.Remove(7);
  EXPECT_EQ(list.Count(), 1);
  calls = 0;
  // The former last node was removed, so this must attach behind 2. The list then has two nodes,
  // and a count of 1 shows that the walk stopped early.
  list.Add2End(5, "e");
  list.Foreach([&](auto*) { return ++calls, false; });
  EXPECT_EQ(calls, 1) << "stops after the first false";
  // Removes the head and then the last remaining node, after which the head must be null and not
  // point to a removed node.
  list.Remove(2);
  list.Remove(5);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Head(), nullptr);
}

class LobbyAndPierTest : public HandlesTest {};

TEST_F(LobbyAndPierTest, TheLampShowsItsStoryStateWhileLocked) {
  Build(2);
  // The handler reads the first child of the anchor, so the holder has to come before anything
  // else there. Of its three parts, index 0 is the lit one and index 2 the dark one.
  engine::GameObject& holder = engine::GameObject::Create("r2_lamp_0", &Anchor(2016)->transform());
  std::vector<engine::GameObject*> parts;
  for (int i = 0; i < 3; ++i) parts.push_back(&engine::GameObject::Create("p" + std::to_string(i), &holder.transform()));
  parts[0]->SetActive(false);
  Unown(2016);
  TownSlotSpecialHandle::ExcuteHandle(2016, SpecialHandleType::Create);
  EXPECT_FALSE(parts[0]->activeSelf()) << "no flag yet";
  // An over-animation on the lamp stores the flag, with or without an animation under it.
  Slots().PlaySlotAnimByType(2016, SlotAtionCmd::Slot_OverAnim, {});
  // The flag's key ends with the slot id, and the stored value is the key itself.
  EXPECT_EQ(engine::PlayerPrefs::GetString("deskLampKey_2016"), "deskLampKey_2016");
  TownSlotSpecialHandle::ExcuteHandle(2016, SpecialHandleType::Create);
  EXPECT_TRUE(parts[0]->activeSelf());
  EXPECT_FALSE(parts[2]->activeSelf());
  // A lamp with a skin is left as it is.
  parts[2]->SetActive(true);
  Own(2016, 1);
  TownSlotSpecialHandle::ExcuteHandle(2016, SpecialHandleType::Create);
  EXPECT_TRUE(parts[2]->activeSelf());
}

TEST_F(LobbyAndPierTest, TheWallHidesItsSpareAnimationsOnceTheVaseHasASkin) {
  Build(2);
  engine::GameObject& a = engine::GameObject::Create("wall_a", &Anchor(2013)->transform());
  engine::GameObject& b = engine::GameObject::Create("wall_b", &Anchor(2013)->transform());
  a.AddComponent<engine::Animation>();
  b.AddComponent<engine::Animation>();
  // The handler of the wall 2013 depends on the skin of another slot, the vase 2014, so both
  // states of that slot are tried.
  Unown(2014);
  TownSlotSpecialHandle::ExcuteHandle(2013, SpecialHandleType::Delete, Pair("r2_wall_1_1", SlotAtionCmd::Slot_CosplayAnim));
  EXPECT_TRUE(b.activeSelf()) << "the vase has no skin yet";
  Own(2014, 1);
  TownSlotSpecialHandle::ExcuteHandle(2013, SpecialHandleType::Delete, Pair("r2_wall_1_1", SlotAtionCmd::Slot_CosplayAnim));
  // An animated pair keeps the first animation and hides the others; the static pair below hides
  // the first one as well.
  EXPECT_FALSE(b.activeSelf());
  EXPECT_TRUE(a.activeSelf());
  TownSlotSpecialHandle::ExcuteHandle(2013, SpecialHandleType::Delete, Pair("r2_wall_1", SlotAtionCmd::Slot_CosplayStatic));
  EXPECT_FALSE(a.activeSelf());
  // The wall's animation requests answer no list to play.
  const auto [code, extra] = TownSlotSpecialHandle::ExecuteHandleRetT(2013, SlotAtionCmd::Slot_CenterAnim);
  EXPECT_EQ(code, SlotAtionCmd::None);
}

TEST_F(LobbyAndPierTest, ThePierKeepsItsBrokenState) {
  Write("Anim/Town/juqing_2_sence_matou_posui_ani.json",
        R"({"name":"juqing_2_sence_matou_posui_ani","length":1,"curves":[{"path":"","property":"localScale.x","keys":[[0,1],[1,2]]}]})");
  engine::PlayerPrefs::SetString("R2_Matou_Status_Key", "play");
  engine::GameObject& pier = engine::GameObject::Create("pier");
  // Kept inactive while it is put together, so that the component starts only after its floor and
  // its clip are set.
  pier.SetActive(false);
  engine::GameObject& floor = engine::GameObject::Create("floor", &pier.transform());
  auto& anim = pier.AddComponent<engine::Animation>();
  anim.clips = {"Anim/Town/juqing_2_sence_matou_posui_ani"};
  auto& matou = pier.AddComponent<SpeciaHandle_R2_Matou>();
  matou.goodFloor = &floor;
  pier.SetActive(true);
  // One frame lets the component start and read the saved "play": it hides the good floor and
  // plays the broken clip at three times the speed.
  Step(1);
  EXPECT_FALSE(floor.activeSelf());
  ASSERT_NE(anim["juqing_2_sence_matou_posui_ani"], nullptr);
  EXPECT_TRUE(anim.IsPlaying("juqing_2_sence_matou_posui_ani"));
  EXPECT_FLOAT_EQ(anim["juqing_2_sence_matou_posui_ani"]->speed, 3.f);

  // The pier is no slot of the table and is addressed by the id -1. The build animation hides it
  // and deletes the saved state.
  Slots().PlaySlotAnimByType(-1, SlotAtionCmd::Slot_BuildAnim, {});
  EXPECT_FALSE(pier.activeSelf());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("R2_Matou_Status_Key"));
  // The pier is inactive by now and still has to hear this, so its listening must not depend on
  // being active.
  Slots().PlaySlotAnimByType(-1, SlotAtionCmd::Slot_OverAnim, {});
  EXPECT_EQ(engine::PlayerPrefs::GetString("R2_Matou_Status_Key"), "play");
  // A string as payload must not upset the listener, and the saved key has to remain for the last
  // check.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::R2_SPECIAHANDLE_MATOU, std::string("x"));
  // Destroyed at once, so the listener must be gone before the next line. If it were still there,
  // the build animation would delete the key as it did above.
  engine::DestroyImmediate(&pier);
  Slots().PlaySlotAnimByType(-1, SlotAtionCmd::Slot_BuildAnim, {});
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("R2_Matou_Status_Key")) << "a destroyed pier no longer listens";
}

}  // namespace
}  // namespace yelvo::test
