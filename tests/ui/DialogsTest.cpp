/*
 * Opens the pop-up views (toasts, confirm dialog, item alert, message tip, floating number) and
 * checks what they show, what they send on the event bus and when they close. A test opens a view
 * through the view manager, moves time on with Step and reads the view's widgets directly.
 * Requests to the home screen and the top bar are seen through the bus: Record stores payloads in
 * one shared list and Of filters it by tag, so Record has to run before the view opens. A closed
 * view is destroyed during a later Step, so tests that look at one after that hold an
 * engine::Handle, which then reads null.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "home/MainUIViewSubCell.h"
#include "home/TopViewSubCell.h"
#include "platform/SDKManager.h"
#include "player/LocalizedLang.h"
#include "ui/AlertViewLogic.h"
#include "ui/Ani_UIpiaoziLogic.h"
#include "ui/CommonAlertViewLogic.h"
#include "ui/MessageTipData.h"
#include "ui/MessageTipViewLogic.h"
#include "ui/TipViewLogic.h"
#include "ui/UIParticleDepthObject.h"
#include "ui/UiTest.h"

namespace yelvo::test {
namespace {
using Layer = Orv::ViewManager::ViewLayer;
using Strings = std::vector<std::string>;

// The bus takes plain int tags while these enumerators come from two different enums. Casting them
// once here lets Record and Of accept them side by side.
constexpr int kMainPush = static_cast<int>(UserEventType::MAIN_PUSH_SUB_UPDATE);
constexpr int kMainPop = static_cast<int>(UserEventType::MAIN_POP_SUB_UPDATE);
constexpr int kTopPush = static_cast<int>(UserEventType::TOP_PUSH_SUB_LIST);
constexpr int kTopPop = static_cast<int>(UserEventType::TOP_POP_SUB_LIST);
constexpr int kBan = static_cast<int>(CustomEvent::EventTypeVal::BAN_OPERTION);
constexpr int kTopAdd = static_cast<int>(UserEventType::TOP_ADD_SUB_UPDATE);
constexpr int kStar = static_cast<int>(UserEventType::CHANGE_SUCCESS_VIEW_STAR);
constexpr int kPopClose = static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW);

// gtest builds a new fixture object for each test, so payloads starts empty there. A test that
// loops over several cases shares one list and has to clear it between passes.
class DialogsTest : public UiTest {
 protected:
  // Opens the view whose logic class is T and returns that component, or null when the view
  // manager gives no object. The data is taken by value and moved on, so a caller that reads it
  // afterwards keeps its own shared_ptr.
  template <class T>
  T* Show(std::shared_ptr<Orv::ViewData> data, Layer layer, bool animate) {
    engine::GameObject* go = vm().template ShowView<T>(std::move(data), layer, animate);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Bus payloads of one tag, in order.
  void Record(std::initializer_list<int> tags) {
    // The listeners capture this, so they must not be fired after the fixture is gone.
    for (int tag : tags)
      Orv::EventManager::Instance().AddEventListener(
          tag, Orv::EventListener::Forever([this](int t, const engine::EventData& d) { payloads.emplace_back(t, d); },
                                           "DialogsTest.Record"));
  }
  // Copies the payloads of one tag in the order they arrived, so a test can compare a whole
  // sequence, such as {true, false} for a lock and its release, as well as a count.
  std::vector<engine::EventData> Of(int tag) const {
    std::vector<engine::EventData> out;
    for (const auto& [t, d] : payloads)
      if (t == tag) out.push_back(d);
    return out;
  }
  // Tag and payload of each recorded event, with all tags mixed in one list, so the order between
  // different tags is kept too.
  std::vector<std::pair<int, engine::EventData>> payloads;
  // Read from the localisation table rather than spelled out, so the expected fallback follows the
  // text of that key.
  static std::string Confirm() { return LocalizedLang::GetUIValueByKey(LangTypeKey::Confirm); }
  // Invokes the button's event itself, without pointer input or a raycast. A second click
  // therefore reaches the handler even while input is locked, and it is the view's own guard that
  // has to stop it.
  static void Click(const engine::Handle<engine::Button>& b) { b->onClick.Invoke(); }
};

// ---------------------------------------------------------------- toast

TEST_F(DialogsTest, AToastGrowsOnlyForTextsWiderThanItsBackground) {
  struct Case {
    std::string text;
    bool grows;
  } cases[] = {
      {"Saved", false},
      {"Your town has been saved to the cloud", true},
      {"Your progress is kept on this phone until the connection is back, so you can go on playing now", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* tip = Show<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(c.text, 2.0f), Layer::POP, false);
    ASSERT_NE(tip, nullptr);
    engine::RectTransform* bg = tip->TipBg->rectTransform();
    engine::RectTransform* label = tip->TipLb->rectTransform();
    EXPECT_EQ(tip->TipLb->text, c.text);
    const float wanted = tip->TipLb->preferredWidth();
    if (!c.grows) {
      // The sizes of the layout, untouched: the background is 40 larger than the label in both
      // directions.
      EXPECT_EQ(bg->sizeDelta(), (engine::Vector2{400, 90}));
      EXPECT_EQ(label->sizeDelta(), (engine::Vector2{360, 50}));
    } else {
      // The label is as wide as its text asks for, up to 450, and its height follows the text at
      // that width. The background adds 60 to the width and 40 to the height: a text that wants
      // 600 gets a label of 450 and a background of 510.
      const float width = std::min(wanted, 450.0f);
      EXPECT_FLOAT_EQ(label->rect().width, width);
      EXPECT_FLOAT_EQ(label->rect().height, tip->TipLb->preferredHeight());
      EXPECT_FLOAT_EQ(bg->rect().width, width + 60);
      EXPECT_FLOAT_EQ(bg->rect().height, label->rect().height + 40);
    }
    // Closed without motion and given one frame, so the next case opens its toast without this one
    // beside it.
    tip->CloseView(false);
    Step(1);
  }
}

// A toast of two short lines (what a link or mail was handed to, then the address) shows both: the
// background grows to the lines' height though neither line is wider than it.
TEST_F(DialogsTest, AToastOfTwoShortLinesShowsTheSecondInsideItsBackground) {
  const struct {
    const char* first;
    const char* what;
  } cases[] = {{"Sent to your browser:", "yelvo.example/privacy.html"},
               {"Sent to your browser:", "yelvo.example/terms.html"},
               {"This link cannot be opened here:", "market://details?id=com.tessel.yelvo"}};
  for (const auto& c : cases) {
    const std::string text = std::string(c.first) + "\n" + c.what;
    SCOPED_TRACE(text);
    auto* tip = Show<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(text, 2.0f), Layer::POP, false);
    ASSERT_NE(tip, nullptr);
    const engine::TextLayout& laid = tip->TipLb->GetLayout();
    EXPECT_FALSE(laid.truncated);
    std::string last;
    // Runs are pieces of text marked with their line. Joined, those of the last line must equal
    // the whole second text: had it wrapped, only its tail would stand there.
    for (const engine::TextRun& run : laid.runs)
      if (run.line == static_cast<int>(laid.lines.size()) - 1) last += run.text;
    EXPECT_EQ(last, c.what);
    engine::RectTransform* bg = tip->TipBg->rectTransform();
    engine::RectTransform* label = tip->TipLb->rectTransform();
    // The label may be taller than its text but not shorter; 0.01 absorbs rounding in the float
    // sizes.
    EXPECT_GE(label->rect().height + 0.01f, tip->TipLb->preferredHeight());
    // Lower bounds instead of exact margins: a toast that keeps the layout's width has 400 against
    // 360, which is just the 40 asked for here.
    EXPECT_GE(bg->rect().height, label->rect().height + 40);
    EXPECT_GE(bg->rect().width, label->rect().width + 40);
    tip->CloseView(false);
    Step(1);
  }
}

// The game's everyday answers read on one line; a longer one wraps at words without leaving its last word
// alone on a line.
TEST_F(DialogsTest, EverydayToastsReadOnOneLineAndALongOneEndsWithMoreThanAWord) {
  // The line counts are exact, so a change to the font size, the label's greatest width or the
  // wording can break a case. Day 12 stands beside day 1 because a second digit makes the line
  // longer.
  const struct {
    const char* text;
    int lines;
  } cases[] = {{"No video right now. Try again later.", 1},
               {"Opens with the tasks of day 1", 1},
               {"Opens with the tasks of day 12", 1},
               {"You have not met this friend yet. Finish tasks to meet them!", 2},
               {"This photo is still locked. Finish tasks to collect it!", 2},
               {"Finish the task \"Plant the flower beds\" to unlock this story.", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto* tip = Show<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>(c.text, 2.0f), Layer::POP, false);
    ASSERT_NE(tip, nullptr);
    const engine::TextLayout& laid = tip->TipLb->GetLayout();
    // Asserted, not just expected: the loop below takes c.lines - 1 as the index of the last line,
    // which holds only when the count is right.
    ASSERT_EQ(static_cast<int>(laid.lines.size()), c.lines);
    EXPECT_FALSE(laid.truncated);
    if (c.lines > 1) {
      std::string last;
      for (const engine::TextRun& run : laid.runs)
        if (run.line == c.lines - 1) last += run.text;
      // A space within the last line is the sign that at least two words stand on it.
      EXPECT_NE(last.find(' '), std::string::npos) << "the last line \"" << last << "\" is one word";
    }
    tip->CloseView(false);
    Step(1);
  }
}

TEST_F(DialogsTest, AToastFadesRisesCallsBackAndClosesItself) {
  Step(1);  // the layers settle (safe-area fitting) before anything flies in them
  bool closedAtCallback = true;
  int calls = 0;
  // Declared ahead of the call because the callback captures it by reference. It is assigned
  // before the first Step that could run the callback.
  Orv::TipViewLogic* tip = nullptr;
  tip = Show<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>("Saved", 2.0f, engine::Action::Forever([&] {
                                  ++calls;
                                  closedAtCallback = tip->IsClosed();
                                })),
                                Layer::POP, false);
  ASSERT_NE(tip, nullptr);
  // The raw pointer dangles once the closed view is destroyed; the handle turns null and can still
  // be asked.
  engine::Handle<Orv::TipViewLogic> handle(tip);
  auto* group = tip->TipBg->GetComponent<engine::CanvasGroup>();
  // The world position, not the local one: the whole rise is expected to be 0.7 world units over
  // the 2 s.
  const float startY = tip->TipBg->transform().position().y;
  Step(10, 0.1f);
  // The fade eases in-sine over 1.9 s: at 1 s it has run 1 - cos(1/1.9 x pi/2) of the way.
  EXPECT_NEAR(group->alpha, std::cos(1.0f / 1.9f * 1.5707963f), 0.01f);
  Step(9, 0.1f);
  EXPECT_NEAR(group->alpha, 0, 1e-3) << "faded by 1.9 s";
  // The rise uses the tween library's default ease (out-quad): 1 - 0.05^2 of the way at 1.9 of 2 s.
  EXPECT_NEAR(tip->TipBg->transform().position().y - startY, 0.7f * (1 - 0.0025f), 0.002f);
  EXPECT_EQ(calls, 0);
  Step(2, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(closedAtCallback) << "the callback runs just before the close";
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(vm().GetViewLogicList().empty());
}

// A toast reads over whatever lies beneath it (the town, a board): its backing is solid when it opens and
// still all but solid a quarter into its life, before the fade has got going.
TEST_F(DialogsTest, AToastsBackingIsSolidUntilItsFadeGetsGoing) {
  Step(1);
  auto* tip = Show<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>("Saved", 2.0f), Layer::POP, false);
  ASSERT_NE(tip, nullptr);
  auto* group = tip->TipBg->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // What is seen is the product of the image's own alpha and the group's, so a half-transparent
  // backing would fail even with the group at 1.
  auto backing = [&] { return tip->TipBg->color.a * group->alpha; };
  EXPECT_FLOAT_EQ(backing(), 1.0f) << "solid as it opens";
  // After 0.5 s the in-sine fade leaves cos(0.5 / 1.9 x pi/2), about 0.92, just above the limit. A
  // linear fade would already be down to 0.74.
  Step(5, 0.1f);
  EXPECT_GE(backing(), 0.9f) << "still solid at a quarter of its life";
  tip->CloseView(false);
  Step(1);
}

// Toasts neither queue nor replace one another: three opened in the same frame are three children
// of the pop layer at one position. The positions are compared before a frame runs, so no rise has
// begun. Then 21 frames of 0.1 s pass the 2 s life, and each has removed itself.
TEST_F(DialogsTest, ToastsOpenedTogetherAreSeparateAndOverlap) {
  std::vector<Orv::TipViewLogic*> tips;
  for (int i = 0; i < 3; ++i)
    tips.push_back(Show<Orv::TipViewLogic>(std::make_shared<Orv::TipViewData>("+1", 2.0f), Layer::POP, false));
  EXPECT_EQ(vm().pop->transform().childCount(), 3u);
  EXPECT_EQ(tips[0]->TipBg->transform().position(), tips[2]->TipBg->transform().position());
  Step(21, 0.1f);
  EXPECT_EQ(vm().pop->transform().childCount(), 0u);
}

// ---------------------------------------------------------------- confirm dialog

TEST_F(DialogsTest, TheConfirmDialogFillsItsTypeAndFallsBackToConfirm) {
  // A missing button text falls back to the localised Confirm, on the cancel button as well, while
  // an empty string counts as given and is shown empty. An empty title hides the title object.
  struct Case {
    int type;
    std::string title;
    std::optional<std::string> sure, cancel;
    std::string sureShown, cancelShown;
    bool titleShown;
  } cases[] = {
      {1, "", std::nullopt, std::nullopt, Confirm(), "", false},
      {1, "", std::string("Load"), std::nullopt, "Load", "", false},
      {2, "", std::nullopt, std::nullopt, Confirm(), Confirm(), false},
      {2, "Leave?", std::string("Stay"), std::string(""), "Stay", "", true},
  };
  for (const Case& c : cases) {
    // Names the case by its type and whether a sure text is given: 10, 11, 20, 21.
    SCOPED_TRACE(c.type * 10 + (c.sure ? 1 : 0));
    auto data = std::make_shared<Orv::CommonAlertViewData>();
    data->AlertType = c.type;
    data->title = c.title;
    data->content = "Use the save from the server?";
    data->SureBtnStr = c.sure;
    data->CancelBtnStr = c.cancel;
    auto* alert = Show<Orv::CommonAlertViewLogic>(data, Layer::MESSAGE, true);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Type1Go->activeSelf(), c.type == 1);
    EXPECT_EQ(alert->Type2Go->activeSelf(), c.type != 1);
    // The two panels have labels of their own, so only those of the active panel are compared.
    if (c.type == 1) {
      EXPECT_EQ(alert->ContentLb->text, data->content);
      EXPECT_EQ(alert->Confirmtext->text, c.sureShown);
    } else {
      EXPECT_EQ(alert->T2_TitleGo->activeSelf(), c.titleShown);
      EXPECT_EQ(alert->T2_ContentLb->text, data->content);
      EXPECT_EQ(alert->T2_ConfirmText->text, c.sureShown);
      EXPECT_EQ(alert->T2_CancelText->text, c.cancelShown);
      if (c.titleShown) {
        EXPECT_EQ(alert->T2_TitleLb->text, c.title);
      }
    }
    alert->CloseView(false);
    Step(1);
  }
}

// Walks the two-button dialog from opening through its exit. The callback of the first answer runs
// while the dialog is still leaving and opens another view from inside, so for some frames both
// views are in the list.
TEST_F(DialogsTest, OnlyTheFirstAnswerCountsAndItsCallbackRunsDuringTheExit) {
  // Registered before the dialog opens, because the two push requests are sent during the opening.
  Record({kMainPush, kMainPop, kTopPush, kTopPop});
  auto data = std::make_shared<Orv::CommonAlertViewData>();
  data->AlertType = 2;
  int sure = 0, cancel = 0;
  bool animatingAtCallback = false;
  Orv::CommonAlertViewLogic* alert = nullptr;
  data->SureCallback = engine::Action::Forever([&] {
    ++sure;
    // True only while the exit motion runs and the view is not yet closed, which is the moment the
    // callback is expected.
    animatingAtCallback = alert->isPlayAnimation && !alert->IsClosed();
    vm().ShowView(kPlain, nullptr, Layer::NORMAL, false);
  });
  data->CancelCallback = engine::Action::Forever([&] { ++cancel; });
  alert = Show<Orv::CommonAlertViewLogic>(data, Layer::MESSAGE, true);
  ASSERT_NE(alert, nullptr);
  engine::Handle<Orv::CommonAlertViewLogic> handle(alert);
  // Its requests: the home screen hides its controls and the top bar shows nothing, keyed by the
  // dialog; both are withdrawn on closing.
  ASSERT_EQ(Of(kMainPush).size(), 1u);
  const MainUIViewSubCell home = MainUIViewSubCell::FromEventData(Of(kMainPush)[0]);
  EXPECT_EQ(home.visibleType, MainUIInfoType::EMPTY);
  EXPECT_EQ(home.cKey.Get(), &alert->gameObject());
  ASSERT_EQ(Of(kTopPush).size(), 1u);
  const TopViewSubCell top = TopViewSubCell::FromEventData(Of(kTopPush)[0]);
  EXPECT_TRUE(top.uiList.empty());
  EXPECT_EQ(top.cKey.Get(), &alert->gameObject());
  // Gives the entry motion time to end, so that isPlayAnimation in the callback speaks of the
  // exit.
  Step(12);
  // Three clicks with no frame between them. The first answer has to shut out both a repeat of
  // itself and the other button.
  Click(alert->T2_ConfirmBtn);
  Click(alert->T2_ConfirmBtn);
  Click(alert->T2_CancelBtn);
  EXPECT_EQ(sure, 1);
  EXPECT_EQ(cancel, 0);
  EXPECT_TRUE(animatingAtCallback);
  EXPECT_EQ(vm().GetViewLogicList().size(), 2u) << "the new view opens while the dialog leaves";
  Step(6);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(vm().GetViewLogicList().size(), 1u);
  ASSERT_EQ(Of(kMainPop).size(), 1u);
  ASSERT_EQ(Of(kTopPop).size(), 1u);
  // The stored payload refers to the dialog and reads as null once that is destroyed. A listener
  // that keeps such a payload has to expect this.
  EXPECT_EQ(Of(kMainPop)[0].AsObject(), nullptr) << "the dialog is gone by now";
}

// The dialog is opened without data here, which it has to accept. It swallows the back key:
// neither it nor the view below closes.
TEST_F(DialogsTest, TheBackKeyStopsAtTheConfirmDialog) {
  auto* below = Open(kPlain, Layer::NORMAL, "below");
  ASSERT_NE(below, nullptr);
  auto* alert = Show<Orv::CommonAlertViewLogic>(nullptr, Layer::MESSAGE, true);
  ASSERT_NE(alert, nullptr);
  Step(12);
  // Cleared after both views are open, so whatever is in the trace later was caused by the key.
  Trace().clear();
  vm().OnBackPressed();
  Step(6);
  EXPECT_FALSE(alert->IsClosed());
  EXPECT_FALSE(below->IsClosed());
  EXPECT_TRUE(Trace().empty()) << "the key goes no further";
}

// ---------------------------------------------------------------- item alert

TEST_F(DialogsTest, TheItemAlertLocksInputAndShowsOnlyTheCounterOfItsIcon) {
  // The item picks both the icon and the single counter the top bar shows. Without an item there
  // is no request to the top bar at all, though the home screen is still asked to change.
  struct Case {
    std::optional<EItemID> item;
    std::vector<TopUIInfoType> counter;  // empty: no top-bar request
    const char* icon;
  } cases[] = {
      {EItemID::Money, {TopUIInfoType::MONEY}, "ui_common_BigGemMore"},
      {EItemID::Coin, {TopUIInfoType::COIN}, "ui_common_BigGoldMore"},
      {std::nullopt, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon ? c.icon : "no icon");
    payloads.clear();
    // The listeners of the previous pass go before Record adds new ones; otherwise one event could
    // be stored more than once and the counts below would be off.
    Orv::EventManager::Instance().RemoveAllListener();
    Record({kBan, kTopPush, kTopPop, kTopAdd, kStar, kMainPush, kMainPop});
    auto data = std::make_shared<Orv::AlertViewData>();
    data->iconItemId = c.item;
    data->title = "Coins";
    auto* alert = Show<Orv::AlertViewLogic>(data, Layer::DIALOG, true);
    ASSERT_NE(alert, nullptr);
    const std::string layoutIcon = alert->ContentIcon->sprite.name();
    EXPECT_EQ(alert->TitleLb->text, "Coins");
    EXPECT_EQ(alert->ContentLb->text, "") << "no content keeps the layout's";
    if (c.icon) {
      EXPECT_NE(alert->ContentIcon->sprite.name().find(c.icon), std::string::npos);
      ASSERT_EQ(Of(kTopPush).size(), 1u);
      EXPECT_EQ(TopViewSubCell::FromEventData(Of(kTopPush)[0]).uiList, c.counter);
      ASSERT_EQ(Of(kTopAdd).size(), 1u);
      // A list with one entry, which is itself a list of the item's number and 0. The nesting
      // counts: a flat {item, 0} would not compare equal.
      EXPECT_EQ(Of(kTopAdd)[0], (engine::EventData(engine::EventData::List{
                                    engine::EventData(engine::EventData::List{static_cast<int>(*c.item), 0})})));
    } else {
      EXPECT_TRUE(Of(kTopPush).empty());
      EXPECT_TRUE(Of(kTopAdd).empty());
      EXPECT_EQ(alert->ContentIcon->sprite.name(), layoutIcon);
    }
    EXPECT_EQ(Of(kMainPush).size(), 1u);
    Step(12);
    Click(alert->CloseBtn);
    Step(6);
    // Input is locked on opening and released on closing, and the star signal runs the other way
    // round. Comparing whole sequences catches a missing or doubled half, such as a lock without
    // its release.
    EXPECT_EQ(Of(kBan), (std::vector<engine::EventData>{true, false}));
    EXPECT_EQ(Of(kStar), (std::vector<engine::EventData>{false, true}));
    EXPECT_EQ(Of(kTopPop).size(), c.icon ? 1u : 0u);
    EXPECT_EQ(Of(kMainPop).size(), 1u);
  }
}

// Unlike the confirm dialog, this alert runs its callback after the exit motion, when it already
// counts as closed. The object itself still has to exist then, as the callback reads it.
TEST_F(DialogsTest, TheItemAlertsButtonsCallBackAfterTheExitMotion) {
  auto data = std::make_shared<Orv::AlertViewData>();
  data->btnStr = "Buy";
  data->content = "Buy the recipe?";
  int confirmed = 0, closed = 0;
  bool tornDown = false;
  Orv::AlertViewLogic* alert = nullptr;
  data->callback = engine::Action::Forever([&] {
    ++confirmed;
    tornDown = alert->IsClosed();
  });
  data->closeCallback = engine::Action::Forever([&] { ++closed; });
  alert = Show<Orv::AlertViewLogic>(data, Layer::POP, true);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->ConfirmButton->GetComponentInChildren<engine::Text>()->text, "Buy");
  EXPECT_TRUE(alert->ConfirmButton->gameObject().activeSelf());
  EXPECT_FALSE(alert->ADButton->gameObject().activeSelf());
  Step(12);
  Click(alert->ConfirmButton);
  Click(alert->ConfirmButton);
  EXPECT_EQ(confirmed, 0) << "not before the exit motion";
  Step(6);
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(tornDown);
  // Confirming is not also reported as closing: just one of the two callbacks runs.
  EXPECT_EQ(closed, 0);
}

TEST_F(DialogsTest, TheVideoOfferShowsAReadyVideoOrAToast) {
  struct Case {
    // Here an empty reward counts as not given, unlike the button texts of the confirm dialog:
    // both an empty string and no value show +25.
    std::optional<std::string> reward;
    std::string shown;
  } labels[] = {{std::string("40"), "+40"}, {std::string(""), "+25"}, {std::nullopt, "+25"}};
  for (const Case& c : labels) {
    ExpectErrors quiet;  // the data pack has no "ADVideoRewardCoinNum": the look-up logs its miss
    auto data = std::make_shared<Orv::AlertViewData>();
    data->judgeAD = true;
    data->adVideoRewardBtnStr = c.reward;
    auto* alert = Show<Orv::AlertViewLogic>(data, Layer::DIALOG, false);
    EXPECT_EQ(alert->ADRewardLb->text, c.shown);
    EXPECT_FALSE(alert->ConfirmButton->gameObject().activeSelf());
    EXPECT_TRUE(alert->ADButton->gameObject().activeSelf());
    alert->CloseView(false);
    Step(1);
  }

  // No video ready: the alert stays and a two-second toast says so.
  auto data = std::make_shared<Orv::AlertViewData>();
  data->judgeAD = true;
  data->adVideoRewardBtnStr = "20";
  int watched = 0, closed = 0;
  data->ADCallback = engine::Action::Forever([&] { ++watched; });
  data->closeCallback = engine::Action::Forever([&] { ++closed; });
  auto* alert = Show<Orv::AlertViewLogic>(data, Layer::DIALOG, true);
  Step(12);
  Click(alert->ADButton);
  // The toast must be the only child of the pop layer. With none or several the pointer stays null
  // and the assertion stops the test before a wrong child is read.
  auto* toast = vm().pop->transform().childCount() == 1
                    ? vm().pop->transform().GetChild(0)->gameObject().GetComponent<Orv::TipViewLogic>()
                    : nullptr;
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->TipLb->text, LocalizedLang::GetUIValueByKey(LangTypeKey::Tip_NoADFill));
  EXPECT_FLOAT_EQ(toast->Data->duration, 2);
  EXPECT_FALSE(alert->IsClosed());
  // The alert has to outlast the toast, and the toast has to be gone before the view list is
  // expected to be empty further down.
  Step(22);
  EXPECT_FALSE(alert->IsClosed());

  // A ready video: shown with the default placement tag; the alert closes as the close button does.
  SDKManager::Instance().rewardVideoReady = true;
  Orv::CallTrace::Clear();
  Click(alert->ADButton);
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("SDKManager.ShowRewardVdeo"), (Strings{"SDKManager.ShowRewardVdeo(5)"}));
  Step(6);
  EXPECT_TRUE(alert == nullptr || vm().GetViewLogicList().empty());
  // The close callback comes with the closing, while ADCallback waits for the result of the video.
  // That result arrives after the alert has left, so delivering it must not depend on the alert.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(watched, 0);
  SDKManager::Instance().FinishRewardVideo(true);
  EXPECT_EQ(watched, 1);
}

// The depth component is there with and without the flag; needParticleCover only switches it on,
// so the test asks for enabled and not for presence.
TEST_F(DialogsTest, TheParticleCoverLiftsThePanel) {
  auto data = std::make_shared<Orv::AlertViewData>();
  data->needParticleCover = true;
  auto* alert = Show<Orv::AlertViewLogic>(data, Layer::DIALOG, false);
  auto* depth = alert->ContentBg->GetComponent<Orv::UIParticleDepthObject>();
  ASSERT_NE(depth, nullptr);
  EXPECT_TRUE(depth->enabled());
  EXPECT_FLOAT_EQ(alert->ContentBg->rectTransform()->localPosition().z, -40);
  alert->CloseView(false);
  auto* plain = Show<Orv::AlertViewLogic>(nullptr, Layer::DIALOG, false);
  EXPECT_FALSE(plain->ContentBg->GetComponent<Orv::UIParticleDepthObject>()->enabled());
}

// ---------------------------------------------------------------- message tip and floating number

TEST_F(DialogsTest, TheMessageTipTakesATextOrItsDataAndClosesBeforeItsAction) {
  // Opened by name, as the same view takes two kinds of data: a boxed string, or MessageTipData
  // with a text and an action.
  auto* boxed = vm().ShowView("MessageTipView", Orv::BoxViewData(std::string("Plain text")), Layer::POP, false);
  ASSERT_NE(boxed, nullptr);
  auto* tip = boxed->GetComponent<Orv::MessageTipViewLogic>();
  EXPECT_EQ(tip->tip->text, "Plain text");
  tip->onClickBtnClose();
  EXPECT_TRUE(tip->IsClosed());

  bool closedFirst = false;
  Orv::MessageTipViewLogic* second = nullptr;
  auto* go = vm().ShowView("MessageTipView",
                           std::make_shared<Orv::MessageTipData>("From data", engine::Action::Forever([&] {
                                                                   // Runs on the click, by which time second has been
                                                                   // assigned. The close has to come first, so that the
                                                                   // action finds the tip already closed.
                                                                   closedFirst = second->IsClosed();
                                                                 })),
                           Layer::POP, false);
  second = go->GetComponent<Orv::MessageTipViewLogic>();
  EXPECT_EQ(second->tip->text, "From data");
  second->onClickBtnClose();
  EXPECT_TRUE(closedFirst);

  auto* empty = vm().ShowView("MessageTipView", nullptr, Layer::POP, false)->GetComponent<Orv::MessageTipViewLogic>();
  EXPECT_EQ(empty->tip->text, "") << "no data writes nothing";
}

// At a time scale of 0.25 the 1.1 s of frames below are only 0.275 s of scaled time. That the
// number is done by then shows that it runs on unscaled time.
TEST_F(DialogsTest, TheFloatingNumberPlaysInRealTimeThenClosesAndLetsThePopUpQueueGoOn) {
  Record({kPopClose});
  engine::Time::set_timeScale(0.25f);
  auto* go = vm().ShowView("Ani_UIpiaozi", nullptr, Layer::POP, false);
  ASSERT_NE(go, nullptr);
  // A handle: the view is destroyed once it closes.
  engine::Handle<Orv::Ani_UIpiaoziLogic> number(go->GetComponent<Orv::Ani_UIpiaoziLogic>());
  ASSERT_NE(number.Get(), nullptr);
  EXPECT_EQ(vm().GetOpenViewIdx(), 1);
  int done = 0;
  number->PlayTextAnim(25, engine::Action::Forever([&] { ++done; }));
  EXPECT_EQ(number->numLab->text, "+25");
  Step(9, 0.1f);
  EXPECT_EQ(done, 0);
  ASSERT_NE(number.Get(), nullptr);
  EXPECT_FALSE(number->IsClosed());
  Step(2, 0.1f);
  EXPECT_EQ(done, 1) << "one second of real time, whatever the time scale";
  EXPECT_EQ(number.Get(), nullptr) << "closed, and destroyed at the end of that frame";
  EXPECT_EQ(vm().GetOpenViewIdx(), 0);
  EXPECT_EQ(Of(kPopClose).size(), 1u);
  // The time scale is static and would otherwise carry over into the second half.
  engine::Time::set_timeScale(1);

  auto* bare = vm().ShowView("Ani_UIpiaozi", nullptr, Layer::POP, false)->GetComponent<Orv::Ani_UIpiaoziLogic>();
  // The clip's end is what closes the view. With the clip removed the text is still written, but
  // nothing ends the view.
  bare->GetComponent<engine::Animation>()->RemoveClip(Orv::Ani_UIpiaoziLogic::kClip);
  bare->PlayTextAnim(3, {});
  Step(20);
  EXPECT_EQ(bare->numLab->text, "+3");
  EXPECT_FALSE(bare->IsClosed()) << "without its clip it stays";
}

// The confirm dialog drawn at the design size: the panel in the middle, the dimmed scene around it.
TEST_F(DialogsTest, TheConfirmDialogIsOnScreen) {
  auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
  ASSERT_NE(renderer, nullptr);
  auto data = std::make_shared<Orv::CommonAlertViewData>();
  data->content = "Use the save from the server?";
  Show<Orv::CommonAlertViewLogic>(data, Layer::MESSAGE, true);
  Step(12);
  // Brings the layout up to date before drawing, so the pixels show the dialog's current sizes and
  // positions.
  engine::Canvas::ForceUpdateCanvases();
  renderer->RenderFrame();
  std::shared_ptr<engine::Texture2D> frame = renderer->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  const engine::Color32 panel = frame->GetPixel32(320, 640);
  EXPECT_GT(panel.r, 180) << "the panel is light";
  const engine::Color32 outside = frame->GetPixel32(40, 100);
  EXPECT_LT(outside.r, 20) << "the backdrop dims the scene";
  // Row 461, which is 107 rows below the middle of the 1136. Comparing green with red, not with an
  // exact colour, leaves room for shading.
  const engine::Color32 button = frame->GetPixel32(320, 568 - 190 + 40 + 43);  // rows count from the bottom
  EXPECT_GT(button.g, button.r) << "the green confirm button near the panel's bottom";
  renderer.reset();
}

}  // namespace
}  // namespace yelvo::test
