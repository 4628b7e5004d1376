// The back key (Escape on the desktop) over the level and its results: it closes the window on top and
// leaves the screen behind as it was; it never acts on the level or the results under an open window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "home/GameHelpViewLogic.h"
#include "level/BuyPropViewLogic.h"
#include "level/GameStageSettingViewLogic.h"
#include "level/LevelTest.h"
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"
#include "results/ExtraWordsViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "results/WordDictionaryViewLogic.h"
#include "results/WordSearchViewLogic.h"
#include "shop/ShopViewLogic.h"
#include "support/OpenView.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

// The view stack, bottom first, as the views' identities and their names (read while they live).
struct Stack {
  std::vector<const Orv::BaseViewLogic*> views;
  std::string names;
  bool operator==(const Stack& o) const { return views == o.views; }
};

Stack Views() {
  Stack out;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (const Orv::BaseViewLogic* v = h.Get()) {
      out.views.push_back(v);
      out.names += v->gameObject().name() + " ";
    }
  return out;
}

void Back() { Orv::ViewManager::Instance().OnBackPressed(); }

class BackKeyTest : public LevelTest {
 protected:
  // Level 2 won by its two words, as a player does: its results are up, the level closed.
  SuccessViewLogic* WinLevelTwo() {
    Open(2);
    Swipe("dog");
    Step(50);
    Swipe("god");
    Until([] { return OpenView<SuccessViewLogic>() != nullptr; }, 8);
    SuccessViewLogic* results = OpenView<SuccessViewLogic>();
    if (results) Until([results] { return results->CommonButton.Get() && results->CommonButton->gameObject().activeInHierarchy(); }, 6);
    return results;
  }
  static void Settle() {
    Until([] { return !Orv::ViewManager::Instance().touchMaskActive; }, 2);
    Step(25);
  }
};

// Each window a player opens over the level screen or the results: one back key closes it (after its
// opening has played) and the screens under it stay as they were: no pause opens over the level, the
// results do not collect, no window is left open over a screen that went away.
struct WindowCase {
  const char* window;
  bool overResults;  // else over the level screen of stage 2
  bool overPause;    // the pause is open under the window (it stays)
  std::function<void()> open;
};

const WindowCase kWindows[] = {
    {"TheDictionaryOverTheResults", true, false, [] { OpenView<SuccessViewLogic>()->OnClickWordBtn(); }},
    {"TheDictionaryOverTheLevel", false, false, [] { OpenView<GameUIViewLogic>()->OnClickWordBtn(); }},
    {"TheBonusWordsList", false, false, [] { OpenView<GameUIViewLogic>()->onClickExtraWord(); }},
    {"TheHelpOverThePause", false, true, [] { OpenView<GameStageSettingViewLogic>()->OnClickHelp(); }},
    {"TheShopForCoinsShort", false, false, [] { OpenView<GameUIViewLogic>()->onCoinNotEnoughLogic(); }},
    {"TheBoosterBuyPopUp", false, false, [] { OpenView<GameUIViewLogic>()->ShowBuyPropView({}, {}, 100); }},
    {"TheIceCreamLetters", false, false,
     [] {
       Orv::ViewManager::Instance().ShowView<UICreamWordsPanelLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
     }},
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.window; }

class BackKeyWindowTest : public BackKeyTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BackKeyWindowTest, TheBackKeyClosesTheWindowOnTopAndLeavesTheScreenBehindAsItWas) {
  const WindowCase& c = GetParam();
  if (c.overResults) {
    ASSERT_NE(WinLevelTwo(), nullptr);
  } else {
    Open(2);
    ASSERT_NE(Screen(), nullptr);
  }
  Settle();
  if (c.overPause) {
    Screen()->DoCloseView();
    Settle();
    ASSERT_NE(OpenView<GameStageSettingViewLogic>(), nullptr);
  }
  const Stack behind = Views();
  c.open();
  Settle();
  ASSERT_GT(Views().views.size(), behind.views.size()) << "the window opened: " << Views().names;
  Back();
  Settle();
  Step(100);  // and past a toast's two seconds
  const Stack after = Views();
  EXPECT_TRUE(after == behind) << "open: " << after.names << "; expected: " << behind.names;
  if (c.overResults) {
    SuccessViewLogic* results = OpenView<SuccessViewLogic>();
    ASSERT_NE(results, nullptr) << "the results did not collect under the window";
    Step(20);
    EXPECT_TRUE(results->CharacterArea->activeSelf()) << "the results' title and bust come back as on the close button";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BackKeyWindowTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.window); });

// On the dictionary the back key steps back as its close buttons do: a word's page first, then the list.
TEST_F(BackKeyTest, OnTheDictionaryTheBackKeyClosesTheWordsPageThenTheList) {
  SuccessViewLogic* results = WinLevelTwo();
  ASSERT_NE(results, nullptr);
  Settle();
  results->OnClickWordBtn();
  Settle();
  WordDictionaryViewLogic* dictionary = OpenView<WordDictionaryViewLogic>();
  ASSERT_NE(dictionary, nullptr);
  ASSERT_FALSE(dictionary->WordList.empty()) << "the words level 2 found";
  dictionary->OnClickWord(dictionary->WordList.front());
  Step(5);
  ASSERT_TRUE(dictionary->SearchViewLogic->gameObject().activeSelf());
  Back();
  Settle();
  ASSERT_EQ(OpenView<WordDictionaryViewLogic>(), dictionary) << "the list stays";
  EXPECT_FALSE(dictionary->SearchViewLogic->gameObject().activeSelf()) << "the word's page closed";
  Back();
  Settle();
  EXPECT_EQ(OpenView<WordDictionaryViewLogic>(), nullptr);
  EXPECT_EQ(OpenView<SuccessViewLogic>(), results) << "the results stay";
}

}  // namespace
}  // namespace yelvo::test
