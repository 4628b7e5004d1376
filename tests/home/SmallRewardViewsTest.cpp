// The star guide, the offline income notice and the completion notice: their texts, their close
// rules and what they tell the others.
#include "core/GameConst.h"
#include "home/CommonCompleteViewLogic.h"
#include "home/OfflineIncomeViewLogic.h"
#include "home/RewardViewsTest.h"
#include "home/StarObtainViewLogic.h"
#include "player/LocalizedLang.h"
#include "restaurant/NpcManager.h"

namespace yelvo::test {
namespace {

// Views are opened through the real view manager with its third argument true, so clicks, clips
// and events are tried as a player meets them. OpenAnimated returns null when no view object comes
// back, which the tests assert on before using the pointer.
class SmallRewardViewsTest : public RewardViewsTest {
 protected:
  template <class T>
  T* OpenAnimated(std::shared_ptr<Orv::ViewData> d, Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::POP) {
    engine::GameObject* go = Orv::ViewManager::Instance().ShowView<T>(std::move(d), layer, true);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Expected texts come from the same table the views read, so the tests check which key is
  // chosen, not its wording.
  static std::string Ui(const char* key) { return LocalizedLang::GetUIValueByKey(key); }
};

TEST_F(SmallRewardViewsTest, TheStarGuideClosesOnlyAfterItsEnterAndHidesTheResultsStar) {
  std::vector<std::string> star;
  // Must listen before the view opens: the first "False" is sent during the opening itself.
  Orv::EventManager::Instance().AddEventListener(UserEventType::CHANGE_SUCCESS_VIEW_STAR,
                                                 Orv::EventListener::Forever([&](int, const engine::EventData& d) {
                                                   star.push_back(d.ToString());
                                                 }, "test.star"));
  auto* v = OpenAnimated<StarObtainViewLogic>(nullptr);
  ASSERT_NE(v, nullptr);
  // The handle turns null once the view is destroyed, which the raw pointer could not tell.
  const engine::Handle<StarObtainViewLogic> h(v);
  EXPECT_EQ(star, std::vector<std::string>{"False"});
  // This click falls inside the enter clip and is ignored; six steps later mIsPlayAnim is false
  // and the same call closes the view.
  v->OnCloseClick();
  Step(2);
  EXPECT_NE(h.Get(), nullptr) << "the enter clip still plays";
  Step(4);
  EXPECT_FALSE(v->mIsPlayAnim);
  v->OnCloseClick();
  Step(8);
  EXPECT_EQ(h.Get(), nullptr);
  // Exactly two entries: the ignored click sent no "True" of its own.
  EXPECT_EQ(star, (std::vector<std::string>{"False", "True"}));
  EXPECT_EQ(popCloseShows, 1);
}

TEST_F(SmallRewardViewsTest, TheOfflineIncomeNoticeShowsItsValueOnceAndGrantsNothing) {
  NpcManager::Instance().OffineProsperity = 0;
  const int prosperity = Count(1011);
  auto* v = OpenAnimated<OfflineIncomeViewLogic>(std::make_shared<OfflineIncomeViewData>(0));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->AwardTxt->text, "x0");
  // Set after the first notice opened, so only opening the second can bring it back to 0; no step
  // runs before that is checked.
  NpcManager::Instance().OffineProsperity = 40;
  v->CloseView();
  Step(1);
  v = OpenAnimated<OfflineIncomeViewLogic>(std::make_shared<OfflineIncomeViewData>(40));
  EXPECT_EQ(v->AwardTxt->text, "x40");
  EXPECT_EQ(NpcManager::Instance().OffineProsperity, 0) << "the queue does not show it again";
  Step(6);
  v->CollectBtn->onClick.Invoke();
  Step(8);
  EXPECT_EQ(Find<OfflineIncomeViewLogic>(), nullptr);
  // Compared with the count taken at the start, since the notice only reports income.
  EXPECT_EQ(Count(1011), prosperity);
  EXPECT_EQ(popCloseShows, 2);
}

TEST_F(SmallRewardViewsTest, TheCompletionNoticeTextsFollowItsDataAndTheLanguage) {
  // `over` picks the opener, and with it whether a callback exists; `playIcon` means icon 2 shows
  // and icon 1 does not.
  struct Case {
    const char* name;
    LANGUAGE_ENUM lang;
    bool over;
    const char* content;
    const char* button;
    bool playIcon;
  } cases[] = {{"all done, English", LANGUAGE_ENUM::en, true, "Task_Complete_Tips_1", "Currency_OK", false},
               {"all done, German", LANGUAGE_ENUM::de, true, "Task_Complete_Tips_3", "Currency_OK", false},
               {"play on", LANGUAGE_ENUM::en, false, "Task_Complete_Tips_2", "Play", true}};
  const LANGUAGE_ENUM before = GameConst::GAME_LANGUAGE;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before opening, because the texts are read straight afterwards without a step.
    GameConst::GAME_LANGUAGE = c.lang;
    int calls = 0;
    if (c.over)
      CommonCompleteViewLogic::showLevelOver();
    else
      CommonCompleteViewLogic::showLevelNotOver(engine::Action::Forever([&] { ++calls; }));
    auto* v = Find<CommonCompleteViewLogic>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TitleLb->text, Ui("Tip_NoLevelTitle"));
    EXPECT_EQ(v->ContentLb->text, Ui(c.content));
    EXPECT_EQ(v->ConfirmButtonText->text, Ui(c.button));
    EXPECT_EQ(v->ConfirmButtonIcon2->gameObject().activeSelf(), c.playIcon);
    EXPECT_EQ(v->ConfirmButtonIcon1->gameObject().activeSelf(), !c.playIcon);
    Step(6);
    v->onClickPlay();
    // Checked before any step, so the callback must run within the click, not after the closing
    // clip.
    EXPECT_EQ(calls, c.over ? 0 : 1);
    Step(8);
    // The next round finds its view by type, so this one must be gone.
    EXPECT_EQ(Find<CommonCompleteViewLogic>(), nullptr);
  }
  GameConst::GAME_LANGUAGE = before;
}

TEST_F(SmallRewardViewsTest, WithoutAButtonTextTheConfirmButtonSaysPlay) {
  for (CommonCompleteBtnType type : {CommonCompleteBtnType::OK, CommonCompleteBtnType::PLAY}) {
    // Only the button type is filled in; even OK then falls back to "Play".
    auto d = std::make_shared<CommonCompleteViewData>();
    d->btnType = type;
    auto* v = OpenAnimated<CommonCompleteViewLogic>(d, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ConfirmButtonText->text, Ui("Play"));
    v->CloseView();
    Step(1);
  }
}

}  // namespace
}  // namespace yelvo::test
