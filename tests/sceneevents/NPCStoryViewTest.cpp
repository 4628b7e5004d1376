// The NPC story pop-up on its layout: its buttons per switch and NPC, the sub-view states and their
// returns, the bubble sent at close; the dialogue's lines, stage reward and record; feeding with enough
// and too little energy, the click lock, the cost label and the coins; the quiz's answers, claims and
// closes (a right answer paid by the claim or the pop-up's close, never by the quiz's own close;
// "g_quiz_result" once, from the claim or the pop-up's close, an unanswered question reported wrong).
#include <gtest/gtest.h>

#include "EventCounter.h"
#include "UiCanvas.h"
#include "core/CallTrace.h"
#include "core/UserEventType.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "sceneevents/NPCStoryAnswerViewLogic.h"
#include "sceneevents/NPCStoryCommandLine.h"
#include "sceneevents/NPCStoryDialogueViewLogic.h"
#include "sceneevents/NPCStoryEatViewLogic.h"
#include "sceneevents/NPCStoryTest.h"
#include "sceneevents/NPCStoryTipsViewLogic.h"
#include "sceneevents/NPCStoryViewLogic.h"
#include "sceneevents/NPCStoryViewLogicData.h"
#include "ui/StarFlyData.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

using State = NPCStoryViewLogic::NpcStoryState;

// Drives the real pop-up on its pack layouts: a test calls Begin, opens the pop-up with Open,
// calls the views' click handlers directly and lets time pass with Frame. Results are read from
// the item counts, the story model and the analytics calls kept by CallTrace.
class NPCStoryViewTest : public NPCStoryTest {
 protected:
  // The order matters: layouts, language files and the character table must be on disk before
  // Start and InitLocalizationLang read them. Table-driven tests call this again on each pass, so
  // it has to leave the same energy and an empty trace every time.
  void Begin(const char* buttons = "1;1;1", const char* quizCount = "2") {
    CopyPackFiles({"Prefab/NPCStory/NPCStoryView.json", "Prefab/Common/TipView.json"});
    // The list is kept short on purpose of the checks: a key missing here, such as NS_opt_1 or
    // Name_Pip, is shown as the key itself.
    Write("Config/Lang/Language_Story_en.json", R"({"list":[{"key":"NS_1_1_a","value":"First line"},)"
                                                R"({"key":"NQ_1","value":"Which one?"},{"key":"Name_Tilly","value":"Tilly"}]})");
    // The raw string needs its own delimiter j because the text holds left)" and a plain R"( would
    // end there. {#0} takes the number of answers left.
    Write("Config/Lang/Lang_UI_en.json", R"j({"list":[{"key":"NPCStory_BTN_ANSWER","value":"Quiz ({#0} left)"},)j"
                                         R"({"key":"NPCStory_BTN_EAT","value":"Treat"},{"key":"NPCStory_Quiz_Right","value":"Claim"}]})");
    StoryTable("CharacterList", R"({"id":3,"gameName":"Name_Tilly"},{"id":5,"gameName":"Name_Pip"})");
    Start({{"NpcStoryBtnConfig", buttons}, {"QuizCount", quizCount}});
    LocalizedLang::InitLocalizationLang();
    SetUpViews();
    // ChangeItemNum takes a difference, so 10 minus the held amount leaves exactly 10, enough for
    // either dish (5 or 8).
    Items().ChangeItemNum(1012, 10 - Items().GetItemNum(1012));
    // Cleared last, so that the counts of sent events start after the setup.
    Orv::CallTrace::Clear();
  }
  // StoryViewData is the hand-over to the opening pop-up: set before ShowNPCStoryView and reset
  // right after it, before any frame runs, so the data must be taken during that call and cannot
  // leak into a later opening. Returns null if no pop-up is open after the ten frames.
  NPCStoryViewLogic* Open(int character = 3, bool dishes = true, bool eat = false) {
    auto data = NPCStoryModel::_GetNPCStoryData();
    data->_characterID = character;
    if (!dishes) data->cookbookVOList.clear();
    Model().StoryViewData = data;
    Model().ShowNPCStoryView(eat);
    Model().StoryViewData = nullptr;
    Frame(10);
    return Find<NPCStoryViewLogic>();
  }
  template <class T>
  static T* Find() {
    // A closed view can still be in the list, so it is skipped; null therefore means closed as
    // well as never opened.
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed()) return v;
    return nullptr;
  }
  // The open sub-view of class T inside the pop-up.
  template <class T>
  static T* Sub(NPCStoryViewLogic& v) {
    // A missing parent ends the loop at once and gives null. Otherwise the first child that
    // carries an open T wins.
    engine::Transform* parent = v._StoryViewParent.Get();
    for (size_t i = 0; parent && i < parent->childCount(); ++i)
      if (auto* s = parent->GetChild(i)->GetComponent<T>(); s && !s->IsClosed()) return s;
    return nullptr;
  }
  // Moves the game clock and then the engine by the same dt, so timers and views stay in step. At
  // the default dt, Frame(20) is one second and Frame(40) two.
  void Frame(int n = 1, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      Step(1, dt);
    }
  }
  // Reads the object's own flag, not its parents': a button under a hidden group still counts as
  // shown. A dead handle counts as hidden.
  static bool Shown(const engine::Handle<engine::GameObject>& h) { return h.Get() && h->activeSelf(); }
  static std::vector<std::string> Sent(const std::string& event) {
    // The comma ends the event name, so a longer name with the same beginning does not match.
    const std::string prefix = "AnalyticInit.OnEvent(" + event + ",";
    std::vector<std::string> out;
    // Cuts the prefix and the closing bracket: "AnalyticInit.OnEvent(g_x,{...})" gives "{...}".
    for (const std::string& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
};

// Each button needs its switch in the "dialogue;eat;quiz" constant and something behind it: dishes
// for feeding, a quizzable row and answers left for the quiz. With a QuizCount of 2, one answer
// today leaves "Quiz (1 left)" and two hide the button.
TEST_F(NPCStoryViewTest, TheButtonsFollowTheSwitchesTheNpcAndTheDay) {
  struct Case {
    const char* name;
    const char* buttons;
    int character;
    bool dishes;
    int answeredToday;
    bool dialogue, eat, quiz;
    std::string quizLabel;
  };
  for (const Case& c : {Case{"all on for a quizzable NPC", "1;1;1", 3, true, 0, true, true, true, "Quiz (2 left)"},
                        Case{"the default switches hide the dialogue", "0;1;1", 3, true, 1, false, true, true, "Quiz (1 left)"},
                        Case{"no answers left today", "1;1;1", 3, true, 2, true, true, false, ""},
                        Case{"an NPC without the quiz", "1;1;1", 5, true, 0, true, true, false, ""},
                        Case{"feeding off", "1;0;1", 3, true, 0, true, false, true, "Quiz (2 left)"},
                        Case{"no dishes", "1;1;1", 3, false, 0, true, false, true, "Quiz (2 left)"}}) {
    SCOPED_TRACE(c.name);
    Begin(c.buttons);
    // The pair is day id and count. It is set before Open so that the pop-up builds its buttons
    // from it.
    Model().userNPCStoryVO.todayAnswerNum = {Today(), c.answeredToday};
    NPCStoryViewLogic* v = Open(c.character, c.dishes);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(v->btnDialogue), c.dialogue);
    EXPECT_EQ(Shown(v->btnEat), c.eat);
    EXPECT_EQ(Shown(v->btnAnswer), c.quiz);
    if (c.quiz) {
      EXPECT_EQ(v->lbAnswer->text, c.quizLabel);
    }
    if (c.dialogue) {
      EXPECT_EQ(v->lbDialogue->text, c.character == 3 ? "NS_opt_1" : "NS_opt_5") << "the key where no text is";
    }
    // Checked in every case, as the label is filled even when the feeding button is hidden.
    EXPECT_EQ(v->lbEat->text, "Treat");
    EXPECT_EQ(v->lbName->text, c.character == 3 ? "Tilly" : "Name_Pip");
    EXPECT_FALSE(v->lbContent->text.empty());
    EXPECT_EQ(Sent("g_interface_open").size(), 1u);
    // Closed before the next pass, or Find could return this pop-up instead of the new one.
    v->CloseView();
    Frame(2);
  }
}

TEST_F(NPCStoryViewTest, EachStateOpensItsSubViewAndEveryReturnComesBackToTheButtons) {
  Begin();
  NPCStoryViewLogic* v = Open();
  ASSERT_NE(v, nullptr);
  v->OnClickDialogue();
  EXPECT_EQ(v->_npcStoryState, State::StoryState_Dialog);
  EXPECT_FALSE(Shown(v->_Btns));
  EXPECT_FALSE(Shown(v->_ContentBg));
  NPCStoryDialogueViewLogic* d = Sub<NPCStoryDialogueViewLogic>(*v);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->dialogStr->text, "First line");
  v->ChangeNpcStoryState(State::StoryState_Dialog);
  EXPECT_EQ(Sub<NPCStoryDialogueViewLogic>(*v), d) << "the same state opens nothing new";
  // Leaving the dialogue before its last line also leads back to the buttons.
  d->_CloseView();
  Frame(2);
  EXPECT_EQ(v->_npcStoryState, State::StoryState_Choose);
  EXPECT_TRUE(Shown(v->_Btns));

  struct Case {
    const char* name;
    bool orderState;
    int answered;
    State state;
    const char* tips;
  };
  // Both cases run on the same open pop-up, so each sets the order flag and the answer count
  // afresh. Two answers use up the QuizCount of 2.
  for (const Case& c : {Case{"an NPC with an order gets the tips", true, 0, State::StoryState_No_Eat, "NPCStory_NO_Order"},
                        Case{"no answers left gets the tips", false, 2, State::StoryState_No_Answer, "NPCStory_NO_Quiz"}}) {
    SCOPED_TRACE(c.name);
    v->Data->orderState = c.orderState;
    Model().userNPCStoryVO.todayAnswerNum = {Today(), c.answered};
    // The record was changed behind an open pop-up, so its quiz label has to be brought up to date
    // before the click.
    v->_UpdateBtnLbAnswer();
    if (c.state == State::StoryState_No_Eat) v->OnClickEat();
    else v->OnClickAnswer();
    EXPECT_EQ(v->_npcStoryState, c.state);
    NPCStoryTipsViewLogic* tips = Sub<NPCStoryTipsViewLogic>(*v);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->lbTips->text, c.tips);
    tips->OnClickBack();
    Frame(2);
    EXPECT_EQ(v->_npcStoryState, State::StoryState_Choose);
    EXPECT_EQ(Sub<NPCStoryTipsViewLogic>(*v), nullptr);
  }
}

// The bubble is the first offer left, in the order feeding (1), quiz (2), dialogue (3). The first
// number sent is the NpcList row id, 30 for character 3; character 9 has no row.
TEST_F(NPCStoryViewTest, TheBubbleSentAtCloseNamesWhatTheNpcStillOffers) {
  struct Case {
    const char* name;
    int character;
    bool dishes;
    bool fed;
    int answered;
    std::vector<std::string> sent;  // [npc row id, bubble]
  };
  for (const Case& c : {Case{"feeding first", 3, true, false, 0, {"[30,1]"}},
                        Case{"after feeding the quiz", 3, true, true, 0, {"[30,2]"}},
                        Case{"then the dialogue", 3, false, false, 2, {"[30,3]"}},
                        Case{"an NPC without a row sends nothing", 9, true, false, 0, {}}}) {
    SCOPED_TRACE(c.name);
    Begin();
    Model().userNPCStoryVO.todayAnswerNum = {Today(), c.answered};
    NPCStoryViewLogic* v = Open(c.character, c.dishes);
    ASSERT_NE(v, nullptr);
    // Set by hand to stand for a finished feeding, which moves the bubble on from 1 to 2.
    v->Eating = c.fed;
    std::vector<std::string> sent;
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::NPC_STORY_CLOSE_BUBBLE, Orv::EventListener::Owned(this, "bubble", [&sent](int, const engine::EventData& d) {
          const auto& l = d.AsList();
          sent.push_back("[" + std::to_string(l.at(0).AsInt(0)) + "," + std::to_string(l.at(1).AsInt(0)) + "]");
        }));
    v->OnClickClose();
    Frame(20);
    EXPECT_EQ(Find<NPCStoryViewLogic>(), nullptr);
    EXPECT_EQ(sent, c.sent);
    // The lambda passed here is a new one, so the removal relies on owner and name to find the
    // listener. It must happen within the pass, because the listener holds a reference to the
    // local list.
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::NPC_STORY_CLOSE_BUBBLE,
                                                      Orv::EventListener::Owned(this, "bubble", [](int, const engine::EventData&) {}));
  }
}

TEST_F(NPCStoryViewTest, TheDialoguePlaysItsLinesPaysTheLastAndRecordsTheStage) {
  // With feeding and quiz switched off the dialogue is the sole offer, which is what makes the
  // pop-up close itself at the end.
  Begin("1;0;0");
  const int coins = Items().GetItemNum(1001), prosperity = Items().GetItemNum(1011);
  NPCStoryViewLogic* v = Open(3, false);
  ASSERT_NE(v, nullptr);
  v->OnClickDialogue();
  NPCStoryDialogueViewLogic* d = Sub<NPCStoryDialogueViewLogic>(*v);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Shown(d->btnAnswerList[0]));
  EXPECT_TRUE(Shown(d->btnAnswerList[1]));
  EXPECT_FALSE(Shown(d->btnAnswerList[2])) << "an empty key hides its reply";
  EXPECT_EQ(d->lbBtnAnswerList[0]->text, "NS_next");
  // Replies are numbered from 1 while btnAnswerList starts at 0: this is the second button,
  // reported below as g_options_index 2.
  d->OnClickNext(2);
  EXPECT_EQ(d->dialogStr->text, "NS_1_1_b");
  EXPECT_FALSE(Shown(d->btnAnswerList[1]));
  d->OnClickNext(1);
  EXPECT_EQ(Items().GetItemNum(1001), coins) << "only the last line pays";
  d->OnClickNext(1);
  Frame(20);
  EXPECT_EQ(Items().GetItemNum(1001), coins + 100);
  EXPECT_EQ(Items().GetItemNum(1011), prosperity + 5);
  // Story 1, stage 1: the last stage completed, from which the next one is found.
  EXPECT_EQ(Model().userNPCStoryVO.npcCompleteDialogueDic.at(3), (std::vector<int32_t>{1, 1}));
  EXPECT_TRUE(Model().isNpcAlreadyDialog(3));
  EXPECT_EQ(Sent("g_story_click"), (std::vector<std::string>{
                                       R"({"g_npc_id":3,"g_story_id":1,"g_story_stage":1,"g_story_index":1,"g_options_index":2})",
                                       R"({"g_npc_id":3,"g_story_id":1,"g_story_stage":1,"g_story_index":2,"g_options_index":1})",
                                       R"({"g_npc_id":3,"g_story_id":1,"g_story_stage":1,"g_story_index":3,"g_options_index":1})"}));
  // Nothing else is offered, so the pop-up closes itself after the dialogue.
  EXPECT_EQ(Find<NPCStoryViewLogic>(), nullptr);
  // The next run offers stage 2.
  Model()._NPCDialogStateDic.clear();
  // Row 4 is the single line of story 1, stage 2. The talked-to mark had to be cleared first to
  // stand for a new run.
  EXPECT_EQ(Lines(Model().GetNPCStoryDialogueVO(3)), (std::vector<int>{4}));
}

TEST_F(NPCStoryViewTest, FeedingSpendsEnergyPaysCoinsAndClosesOrClosesAtOnceWithoutEnergy) {
  struct Case {
    const char* name;
    int energy;
    bool fed;
  };
  // Dish 2 costs 5, so the two cases sit on either side of the limit: 5 is enough and leaves 0, 4
  // is refused and stays 4.
  for (const Case& c : {Case{"energy equal to the cost", 5, true}, Case{"one short", 4, false}}) {
    SCOPED_TRACE(c.name);
    Begin();
    Items().ChangeItemNum(1012, c.energy - Items().GetItemNum(1012));
    const int coins = Items().GetItemNum(1001);
    std::vector<Orv::StarFlyData> flights;
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::TOPUI_STAR_FLY, Orv::EventListener::Owned(this, "fly", [&flights](int, const engine::EventData& d) {
          flights.push_back(Orv::StarFlyData::FromEventData(d));
        }));
    NPCStoryViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    v->OnClickEat();
    NPCStoryEatViewLogic* eat = Sub<NPCStoryEatViewLogic>(*v);
    ASSERT_NE(eat, nullptr);
    // Index 0 is dish 2 (cost 5, 30 coins) and index 1 is dish 3 (cost 8, no coins, 6 of item
    // 1011).
    EXPECT_EQ(eat->lbPowerNumList[0]->text, "x5");
    EXPECT_EQ(eat->lbPowerNumList[1]->text, "x8");
    EXPECT_TRUE(Shown(eat->coinRewardNodeList[0]));
    EXPECT_EQ(eat->lbCoinRewardNumList[0]->text, "x30");
    EXPECT_FALSE(Shown(eat->coinRewardNodeList[1])) << "a dish without coins";
    EXPECT_EQ(eat->lbProsperRewardNumList[1]->text, "x6");
    eat->OnClickCookie(0);
    eat->OnClickCookie(0);  // within the lock: ignored
    if (c.fed) {
      EXPECT_EQ(Items().GetItemNum(1012), 0);
      EXPECT_EQ(Items().GetItemNum(1001), coins + 30);
      ASSERT_EQ(flights.size(), 1u);
      EXPECT_EQ(flights[0].flyType, Orv::FlyType::Type_Power);
      // The test's listener receives the flight, so it reports the landing itself; the cost label
      // is checked after that.
      flights[0].OnCompleteCallback(true);
      ASSERT_NE(eat->ShownCostLabel(), nullptr);
      EXPECT_EQ(eat->ShownCostLabel()->Find("AddDown")->GetComponent<engine::Text>()->text, "-5");
      EXPECT_EQ(Sent("g_order_finish"), (std::vector<std::string>{R"({"g_food_id":2,"g_energy_cost":5})"}));
      EXPECT_NE(Find<NPCStoryViewLogic>(), nullptr) << "open until the order is placed";
    } else {
      EXPECT_EQ(Items().GetItemNum(1012), 4);
      EXPECT_EQ(Items().GetItemNum(1001), coins);
      EXPECT_TRUE(flights.empty());
      // Exactly one event for two clicks: the lock holds after a refused click too.
      EXPECT_EQ(Sent("g_order_energyNotEnough"), (std::vector<std::string>{R"({"g_energy_num":4})"}));
    }
    Frame(40);
    EXPECT_EQ(Find<NPCStoryViewLogic>(), nullptr) << "the pop-up closes in both cases";
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::TOPUI_STAR_FLY,
                                                      Orv::EventListener::Owned(this, "fly", [](int, const engine::EventData&) {}));
  }
}

// Question 1 has answer 2 as the right one and pays 5 of item 1004 and 20 of item 1011. Each case
// gives an answer or none, then closes in one of three ways, and compares payment and reported
// result.
TEST_F(NPCStoryViewTest, ARightAnswerIsPaidByTheClaimOrThePopUpsCloseButNotByTheQuizsClose) {
  struct Case {
    const char* name;
    int answer;       // 0: left unanswered
    int close;        // 0 the claim button, 1 the quiz's own close, 2 the pop-up's close
    int diamonds;     // paid
    std::vector<std::string> results;
  };
  const std::string right = R"({"g_quiz_questionID":1,"g_quiz_result":1})", wrong = R"({"g_quiz_questionID":1,"g_quiz_result":2})";
  for (const Case& c : {Case{"right, claimed", 2, 0, 5, {right}}, Case{"right, the quiz closed", 2, 1, 0, {}},
                        Case{"right, the pop-up closed", 2, 2, 5, {right}}, Case{"wrong, claimed", 1, 0, 0, {wrong}},
                        Case{"unanswered, the pop-up closed", 0, 2, 0, {wrong}},
                        Case{"unanswered, the quiz closed", 0, 1, 0, {}}}) {
    SCOPED_TRACE(c.name);
    Begin();
    Model().userNPCStoryVO = UserStoryVO();  // each case starts with a fresh day
    // A saved id makes the quiz show that question again, so the test knows which one comes up.
    Model().SaveAnswerID(1);
    const int diamonds = Items().GetItemNum(1004), prosperity = Items().GetItemNum(1011);
    NPCStoryViewLogic* v = Open();
    ASSERT_NE(v, nullptr);
    v->OnClickAnswer();
    EXPECT_EQ(Sent("g_quiz_click").size(), 1u);
    NPCStoryAnswerViewLogic* q = Sub<NPCStoryAnswerViewLogic>(*v);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->answerStr->text, "Which one?");
    EXPECT_EQ(Model().userNPCStoryVO.answerID, 1) << "pending while shown";
    if (c.answer) {
      q->OnClickAnswer(c.answer);
      EXPECT_EQ(Model().userNPCStoryVO.answerID, -1);
      EXPECT_EQ(Model().GetTodayAnswerNum(), 1) << "counted at the answer";
      EXPECT_EQ(Shown(q->_RewardNode), c.answer == 2);
      // After an answer the first button turns into the claim button and the second goes away.
      EXPECT_FALSE(Shown(q->btnAnswerList[1]));
      if (c.answer == 2) {
        // The amounts sit by kind, not by place in the reward text: slot 1 is item 1004, slot 2
        // item 1011. Slot 0 belongs to the coins, which this question does not pay.
        EXPECT_EQ(q->_lbRewardNumList[1]->text, "x5");
        EXPECT_EQ(q->_lbRewardNumList[2]->text, "x20");
        EXPECT_FALSE(Shown(q->_RewardNode_Coin));
        EXPECT_EQ(q->lbBtnAnswerList[0]->text, "Claim");
      }
    }
    // The same handler as for answering: once an answer is given, button 1 claims.
    if (c.close == 0) q->OnClickAnswer(1);
    else if (c.close == 1) q->OnClickClose();
    else v->OnClickClose();
    // After the quiz's own close the pop-up may still be open. Closing it as well shows that this
    // later close neither pays nor reports what the quiz's close dropped.
    if (NPCStoryViewLogic* still = Find<NPCStoryViewLogic>()) still->OnClickClose();
    Frame(30);
    EXPECT_EQ(Items().GetItemNum(1004), diamonds + c.diamonds);
    EXPECT_EQ(Items().GetItemNum(1011), prosperity + (c.diamonds ? 20 : 0));
    EXPECT_EQ(Sent("g_quiz_result"), c.results);
    // Answering resets the pending id to -1; without an answer it stays 1, even though the
    // pop-up's close reported the question as wrong.
    EXPECT_EQ(Model().userNPCStoryVO.answerID, c.answer ? -1 : 1) << "an unanswered question comes back";
  }
}

}  // namespace
}  // namespace yelvo::test

namespace yelvo::test {
namespace {

TEST_F(NPCStoryViewTest, TheDebugSwitchOpensTheCharactersPopUpOnceTheTownIsEntered) {
  Begin();
  // Start merely arms the switch; the pop-up waits for ENTER_TOWN.
  NPCStoryCommandLine::Start(5);
  EXPECT_EQ(Find<NPCStoryViewLogic>(), nullptr) << "nothing before the town";
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
  Frame(10);
  NPCStoryViewLogic* v = Find<NPCStoryViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Data->_characterID, 5);
  EXPECT_EQ(v->Data->cookbookVOList.size(), 2u) << "the default dishes";
  EXPECT_EQ(Model().StoryViewData, nullptr) << "the opening data is not left behind";
  v->CloseView();
  Frame(2);
  // A second entry must open nothing, although the first pop-up is closed by now: Opened stays
  // true after the close.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::ENTER_TOWN);
  Frame(10);
  EXPECT_EQ(Find<NPCStoryViewLogic>(), nullptr) << "once per run";
  EXPECT_TRUE(NPCStoryCommandLine::Opened());
}

}  // namespace
}  // namespace yelvo::test
