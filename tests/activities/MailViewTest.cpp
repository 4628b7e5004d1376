// The mail view and icon on their layouts: the opening delay and cells per reward kind, the body
// cleaning, links by scheme, the clock, the claim sequence in time, at exactly no time left and after the
// end, the icon's count and hiding, and a tap with no mail.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "activities/MailIconLogic.h"
#include "activities/MailModel.h"
#include "activities/MailRewardBaseLogic.h"
#include "activities/MailViewLogic.h"
#include "core/CallTrace.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "core/EventManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Layout.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "player/LocalizedLang.h"
#include "engine/ui/Outline.h"
#include "shop/ShopTest.h"
#include "home/TopViewSubCell.h"
#include "town/ITownCosplayItem.h"
#include "ui/TipViewLogic.h"
#include "support/SpritePixels.h"

namespace yelvo::test {
namespace {

// Opens the mail view and its icon from their layouts and steps frames by hand, so delays and
// closing run without real waiting. The mails are handed to the view or put into the model
// directly; no server takes part.
class MailViewTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The view looks up its title and signature by key, and the tests compare with the same
    // lookup, so the texts must be loaded first.
    LocalizedLang::InitLocalizationLang();
    StaticDataManager::GetInstance().MailVOList.list.clear();
    Mails().InitModel();
    Mails().gmMailVOList.clear();
  }
  static MailModel& Mails() { return *ObjectManager::GetInstance().mailModel; }
  // Content_from holds a key of the language table, not the text shown. Type 1 has no time window;
  // tests of the clock pass type 2 and set the start themselves.
  static IMailVO Mail(int64_t id, const std::string& rewards, int type = 1) {
    IMailVO m;
    m.MailID = id;
    m.TriggerType = type;
    m.RewardObtain = rewards;
    m.Content = "Hello";
    m.Content_from = "Mail_From_Team";
    return m;
  }
  // Counts from the fixed kNowSeconds and not from the running clock, so a start means the same
  // moment even after a test has moved the clock.
  static std::string Start(int64_t offset) {
    return Orv::TimeManager::GetDateTimeByTimeSpan(kNowSeconds + offset, true).ToString("yyyyMMddHHmmss");
  }
  // Two steps let the view finish opening. The result is null when no view came up, so callers
  // check it before use.
  MailViewLogic* Open(const IMailVO& mail) {
    auto data = std::make_shared<MailViewLogicData>();
    data->mailVOList = {mail};
    Orv::ViewManager::Instance().ShowView<MailViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
    Step(2);
    return Find<MailViewLogic>();
  }
  // The cells as "sprite:count" ("-" for a hidden count), a skin cell as "skin:<picture>".
  static std::vector<std::string> Cells(MailViewLogic& v) {
    std::vector<std::string> out;
    for (const auto& h : v.rewardNodeList) {
      MailRewardBaseLogic* c = h.Get();
      // A handle whose cell is gone gives null and is left out, so the result lists living cells
      // only.
      if (!c) continue;
      if (c->Data.isCosplay) {
        out.push_back("skin:" + c->Data.cosplayName);
        continue;
      }
      const bool countShown = c->lbNum.Get() && c->lbNum->gameObject().activeSelf();
      // A limited item adds its lifetime: three of an item with 24 hours give
      // "ui_common_BigLightning:x3 24h". A missing picture shows as "?", so the comparison fails
      // without a null access.
      out.push_back((c->icon.Get() ? c->icon->sprite.name() : std::string("?")) + ":" + (countShown ? c->lbNum->text : "-") +
                    (c->Data.isLimitedItem ? " " + c->limitedNum->text : ""));
    }
    return out;
  }
};

TEST_F(MailViewTest, OpeningDelayAndCellsPerRewardKind) {
  IItemVO limited;
  limited.id = 2104;
  limited.icon = "ui_common_BigLightning";
  limited.lifetime = 24;
  StaticDataManager::GetInstance().ItemMap.list.push_back(limited);
  // The lookup by id has to be rebuilt after the push, or the view would not find item 2104.
  StaticDataManager::GetInstance().ItemMap.InitMap();
  struct Case {
    const char* name;
    std::string rewards;
    bool replacement;
    float delay;
    std::vector<std::string> cells;
  };
  // The delay follows the cells that are really shown: 0.5 without any, 0.9 for coins and diamonds
  // alone, 1.1 as soon as stars, a booster, a limited item or the gift box is among them. A reward
  // that is left out does not count, so ad-free days next to coins give 0.9.
  const std::vector<Case> cases = {
      {"coins and diamonds", "1;1001;200|1;1004;10", false, 0.9f, {"ui_common_BigGoldMore:x200", "ui_common_BigGemMore:x10"}},
      {"stars", "1;1002;5", false, 1.1f, {"bigShell:x5"}},
      {"boosters", "1;2001;1|1;2003;2", false, 1.1f, {"ui_common_BigLightning:x1", "ui_common_BigRocket:x2"}},
      {"a limited item", "1;2104;3", false, 1.1f, {"ui_common_BigLightning:x3 24h"}},
      {"a skin no town has is left out", "2;1005;2|1;1001;5", false, 0.9f, {"ui_common_BigGoldMore:x5"}},
      {"ad-free days are not shown", "4;0;3|1;1001;5", false, 0.9f, {"ui_common_BigGoldMore:x5"}},
      {"a replacement order: one gift box", "1;1001;200|1;2001;1", true, 1.1f, {"ui_extrawords_giftBox:-"}},
      {"no rewards", "1;", false, 0.5f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IMailVO mail = Mail(5, c.rewards);
    // The flag hides what is inside: two rewards become one gift box without a count.
    mail.isReplacementOrder = c.replacement;
    ExpectErrors errors;
    MailViewLogic* v = Open(mail);
    ASSERT_NE(v, nullptr);
    // Compared in both directions: the unknown skin must log an error, and the other cases must
    // log none.
    EXPECT_EQ(errors.Count() > 0, c.rewards.find("2;1005") != std::string::npos) << "an unknown skin is an error";
    EXPECT_FLOAT_EQ(v->closeDelay, c.delay);
    EXPECT_EQ(Cells(*v), c.cells);
    const bool none = c.cells.empty();
    EXPECT_EQ(v->btnCliam->activeSelf(), !none) << "no rewards: no claim button";
    EXPECT_EQ(v->lineNode->activeSelf(), !none);
    v->CloseView();
    // The steps let the closed view go away, so that Find returns the view of the next case and
    // not this one.
    Step(5);
  }
}

// A count stands over its picture's corner (coins, gems): it is written large, with a rim far from its
// own brightness, so it reads on the gold or green it covers.
TEST_F(MailViewTest, EachCountReadsOverTheCornerOfItsPicture) {
  MailViewLogic* v = Open(Mail(5, "1;1001;200|1;1004;10|1;2001;1"));
  ASSERT_NE(v, nullptr);
  // The usual weighting of red, green and blue by how bright the eye sees them: white gives 1 and
  // black 0. A difference above 0.5 therefore rules out two light or two dark colors side by side.
  auto brightness = [](const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
  ASSERT_EQ(v->rewardNodeList.size(), 3u);
  for (const auto& h : v->rewardNodeList) {
    MailRewardBaseLogic* c = h.Get();
    ASSERT_TRUE(c && c->lbNum.Get());
    SCOPED_TRACE(c->lbNum->text);
    EXPECT_GE(c->lbNum->fontSize, 24) << "a small count is lost on the picture";
    const auto* rim = c->lbNum->gameObject().GetComponent<engine::Outline>();
    ASSERT_NE(rim, nullptr) << "a count without a rim runs into the coin it covers";
    EXPECT_GT(std::abs(brightness(rim->effectColor) - brightness(c->lbNum->color)), 0.5f);
    // A rim that is nearly transparent would pass the brightness check and still not be seen.
    EXPECT_GT(rim->effectColor.a, 0.9f);
  }
}

// The Claim button's white word stands on the button's light green: it reads on it.
TEST_F(MailViewTest, TheClaimWordReadsOnItsButton) {
  // Reads the layout itself without opening a view, so the colors checked are the ones stored in
  // it.
  const engine::GameObject* root = engine::Layout::Load("Prefab/Activities/MailView");
  ASSERT_NE(root, nullptr);
  const engine::Transform* button = root->transform().Find("ContentBg/btnCliam");
  const engine::Transform* word = root->transform().Find("ContentBg/btnCliam/lbClaim");
  ASSERT_TRUE(button && word);
  const engine::Image& face = *button->gameObject().GetComponent<engine::Image>();
  // The word is not judged against the picture alone: the image's color tints the sprite, and the
  // tinted result is the ground the player sees.
  EXPECT_GE(LabelContrast(*word->gameObject().GetComponent<engine::Text>(), TintedGround(face.sprite.name(), face.color)), 3.0f);
}

// Every count the mails pay (the welcome's coins and gems, the largest coin mail, a booster, a limited
// item) and a longer one, shrunk, is drawn inside its cell's rim: a count over the picture's corner must
// not run over the frame.
TEST_F(MailViewTest, EachCountStaysInsideItsCellsRim) {
  IItemVO limited;
  limited.id = 2104;
  limited.icon = "ui_common_BigLightning";
  limited.lifetime = 24;
  StaticDataManager::GetInstance().ItemMap.list.push_back(limited);
  StaticDataManager::GetInstance().ItemMap.InitMap();
  const float rim = 4;  // the cell frame's border
  // The last mail needs item 2104 from above. "1;1001;1500" is the longest count and has to shrink
  // to fit.
  for (const char* rewards : {"1;1001;200|1;1004;10", "1;1001;500|1;2001;1|1;1002;5", "1;1001;1500", "1;2104;3"}) {
    SCOPED_TRACE(rewards);
    MailViewLogic* v = Open(Mail(5, rewards));
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(v->rewardNodeList.empty());
    for (const auto& h : v->rewardNodeList) {
      MailRewardBaseLogic* c = h.Get();
      ASSERT_TRUE(c && c->lbNum.Get());
      const engine::Text& count = *c->lbNum.Get();
      SCOPED_TRACE(count.text);
      const engine::Rect cell = c->rectTransform()->rect();
      const engine::TextLayout& layout = count.GetLayout();
      ASSERT_FALSE(layout.runs.empty());
      // A truncated text would lie inside the rim too, but with digits missing, so it has to be
      // ruled out before the positions mean anything.
      EXPECT_FALSE(layout.truncated);
      for (const engine::TextRun& run : layout.runs) {
        // Two opposite corners are enough, as the run and the cell are both upright rectangles.
        for (const engine::Vector3 corner : {engine::Vector3{run.rect.x, run.rect.y, 0},
                                             engine::Vector3{run.rect.x + run.rect.width, run.rect.y + run.rect.height, 0}}) {
          // The run is measured in the text's own space. Going through world space into the cell's
          // space takes in the offset and scale between the two, and a scale on the view itself
          // cancels out.
          const engine::Vector3 p = c->transform().InverseTransformPoint(count.transform().TransformPoint(corner));
          EXPECT_GE(p.x, cell.x + rim);
          EXPECT_LE(p.x, cell.x + cell.width - rim) << "the count runs over the cell's right rim";
          EXPECT_GE(p.y, cell.y + rim);
          EXPECT_LE(p.y, cell.y + cell.height - rim);
        }
      }
    }
    v->CloseView();
    Step(5);
  }
}

// The bar shows coins, gems and stars; the add buttons follow the shop's shared data, coins and gems only.
TEST_F(MailViewTest, TheTopBarShowsCoinsGemsAndStarsWithTheShopsAddStates) {
  std::vector<engine::EventData> pushed, adds;
  // Collects the data of one event type into the given vector. Both vectors are captured by
  // reference, and the listeners must be in place before the view opens, since it sends these
  // events while opening.
  auto keep = [this](UserEventType id, std::vector<engine::EventData>& into) {
    Orv::EventManager::Instance().AddEventListener(
        id, Orv::EventListener::Owned(this, "keep", [&into](int, const engine::EventData& d) { into.push_back(d); }));
  };
  keep(UserEventType::TOP_PUSH_SUB_LIST_IMMEDIATELY, pushed);
  keep(UserEventType::TOP_ADD_SUB_UPDATE, adds);
  MailViewLogic* v = Open(Mail(5, "1;1001;200"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(MailViewLogic::TopSub, (std::vector<TopUIInfoType>{TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR}));
  // Exactly one event of each type: a second push would put the bar's entry on twice.
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(TopViewSubCell::FromEventData(pushed[0]).uiList, MailViewLogic::TopSub);
  ASSERT_EQ(adds.size(), 1u);
  // The data is a list of pairs, the kind of entry and its state. Stars appear in the bar but have
  // no pair here, so they get no add button.
  EXPECT_EQ(adds[0], engine::EventData(engine::EventData::List{engine::EventData::List{static_cast<int>(TopUIInfoType::COIN), 0},
                                                               engine::EventData::List{static_cast<int>(TopUIInfoType::MONEY), 0}}));
}

TEST_F(MailViewTest, TheBodyIsCleanedAndOnlyWebLinksOpen) {
  const std::vector<std::pair<std::string, std::string>> bodies = {
      {"<p>One</p><p>Two</p>", "One\nTwo\n"},
      {"A&nbsp; B&nbsp;C<br>D &amp; E", "A B C\nD & E"},
      {"plain", "plain"},
  };
  // A closing paragraph and a line break become a new line, other tags vanish, and a run of spaces
  // with "&nbsp;" shrinks to one space: "A&nbsp; B" gives "A B". Text without tags comes through
  // unchanged.
  for (const auto& [in, out] : bodies) EXPECT_EQ(MailViewLogic::CleanContent(in), out) << in;

  IMailVO mail = Mail(6, "1;1001;5");
  mail.Content = R"(Read <a href="https://yelvo.example/fair">the notes</a>)";
  MailViewLogic* v = Open(mail);
  ASSERT_NE(v, nullptr);
  Step(2);  // the body arrives after 0.05 s
  ASSERT_EQ(v->lbContent->GetLinks().size(), 1u);
  EXPECT_FALSE(v->lbContent->GetLinks()[0].areas.empty()) << "areas measured after the switch off and on";
  // Emptied here so that the calls compared below come from these taps and not from opening the
  // view.
  Orv::CallTrace::Clear();
  for (const char* link : {"https://yelvo.example/fair", "http://yelvo.example/a", "mailto:x@y.test", "javascript:alert(1)", ""})
    v->OnClickHyperlink(link);
  // Only http and https are passed on to the platform. A mail's body comes as text from outside
  // the view, so the scheme is checked at the tap; mail, script and empty links do nothing.
  EXPECT_EQ(Orv::CallTrace::CallsStartingWith("NativeManager.OpenURL"),
            (std::vector<std::string>{"NativeManager.OpenURL(https://yelvo.example/fair)", "NativeManager.OpenURL(http://yelvo.example/a)"}));
  EXPECT_EQ(v->lbTitle->text, LocalizedLang::GetUIValueByKey(std::string("Mail_Title")));
  EXPECT_EQ(v->lbFrom->text, LocalizedLang::GetUIValueByKey(std::string("Mail_From_Team")));
}

TEST_F(MailViewTest, TheClockOfATimedMailAndNoneForOthers) {
  IMailVO timed = Mail(7, "1;1001;5", 2);
  // The window began a day ago and lasts two, so a day is left: hours run up to 24 and do not turn
  // into days.
  timed.StartTime = Start(-86400);
  timed.DurationTime = 2;
  MailViewLogic* v = Open(timed);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->endTime, kNowSeconds + 86400);
  EXPECT_EQ(v->lbTime->text, "24:00:00");
  // 61 seconds before the end, chosen so that minutes and seconds both show a 1.
  engine::Clock::SetNowMillis((kNowSeconds + 86400 - 61) * 1000, false);
  v->UpdateClock();
  EXPECT_EQ(v->lbTime->text, "00:01:01");
  // One second past the end the text stops at zero instead of showing a negative time.
  engine::Clock::SetNowMillis((kNowSeconds + 86401) * 1000, false);
  v->UpdateClock();
  EXPECT_EQ(v->lbTime->text, "00:00:00");
  v->CloseView();
  Step(5);
  MailViewLogic* plain = Open(Mail(8, "1;1001;5"));
  // An end of -1 stands for a mail without a window, and the clock is switched off for it.
  EXPECT_EQ(plain->endTime, -1);
  EXPECT_FALSE(plain->clockNode->activeSelf());
}

TEST_F(MailViewTest, TheClaimPaysInTimeAndOnlyRecordsOnceTheWindowIsOver) {
  struct Case {
    const char* name;
    int64_t endOffset;  // the window's end from now; 0: exactly no time left
    bool timed;
    bool paid;
  };
  // The start is set to endOffset minus one day and the duration to one day, so the window ends
  // endOffset seconds from now. The claim needs time left: at exactly zero it no longer pays,
  // although isTimeOK still accepts that second.
  const std::vector<Case> cases = {
      {"untimed", 0, false, true}, {"in time", 60, true, true}, {"exactly no time left", 0, true, false}, {"after the end", -60, true, false}};
  int64_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IMailVO mail = Mail(++id, "1;1001;25", c.timed ? 2 : 1);
    mail.StartTime = Start(c.endOffset - 86400);
    mail.DurationTime = 1;
    MailViewLogic* v = Open(mail);
    ASSERT_NE(v, nullptr);
    // Either the reward view or the timeout toast must follow, never both and never neither; the
    // two checks below are exact opposites.
    v->onClickClaim();
    Step(3);
    auto* rewards = Find<CommonReceiveRewardsViewLogic>();
    EXPECT_EQ(rewards != nullptr, c.paid);
    EXPECT_EQ(Find<Orv::TipViewLogic>() != nullptr, !c.paid) << "the timeout toast";
    // A mail claimed too late is recorded as well, so it leaves the box and cannot be tried again.
    EXPECT_TRUE(Mails().isCompletedMail(id)) << "claimed all the same";
    if (rewards) {
      auto data = rewards->GetViewData<CommonReceiveRewardsViewData>();
      ASSERT_EQ(data->rewardList.size(), 1u);
      EXPECT_EQ(data->rewardList[0].id, 1001);
      EXPECT_EQ(data->from, InfoReportSource::UIMail);
      EXPECT_TRUE(data->changeReward);
      // The mail view ends once the rewards are closed, so this view has to be closed before the
      // wait below.
      rewards->CloseView();
    }
    Step(30);
    EXPECT_EQ(Find<MailViewLogic>(), nullptr);
  }
}

// The close button and the back key leave the mail as the claim button does: paid and recorded.
TEST_F(MailViewTest, TheCloseButtonAndTheBackKeyClaimTheMailToo) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // the view passed in.
    void (*leave)(MailViewLogic&);
  };
  const Case cases[] = {
      {"close button", [](MailViewLogic& v) { v.onClickClose(); }},
      {"back key", [](MailViewLogic&) { Orv::ViewManager::Instance().OnBackPressed(); }},
  };
  int64_t id = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailViewLogic* v = Open(Mail(++id, "1;1001;25"));
    ASSERT_NE(v, nullptr);
    Step(15);  // past the opening touch mask, which holds the key back
    c.leave(*v);
    Step(3);
    auto* rewards = Find<CommonReceiveRewardsViewLogic>();
    ASSERT_NE(rewards, nullptr) << "the rewards are handed out";
    EXPECT_EQ(rewards->GetViewData<CommonReceiveRewardsViewData>()->rewardList.at(0).id, 1001);
    // Leaving by either way must record the mail, otherwise it would open again and pay a second
    // time.
    EXPECT_TRUE(Mails().isCompletedMail(id));
    rewards->CloseView();
    Step(30);
    EXPECT_EQ(Find<MailViewLogic>(), nullptr);
  }
}

// A skin sits at its own picture's size on the cell's frame: every skin of every town, as a mail would
// carry it, stays inside that frame (a town picture once poked out above and beside it).
TEST_F(MailViewTest, EverySkinAMailCanCarryFitsItsFrame) {
  StoryDataManager& story = StoryDataManager::GetInstance();
  story.LoadSlotCosplayData(1);
  story.LoadSlotCosplayData(2);
  const auto rows = story.GetAllCosplayList();
  ASSERT_TRUE(rows);
  std::string rewards;
  // A skin is written as 2;slot;skin id, and the entries are joined with "|" without one in front.
  // All rows go into a single mail, so one opening checks them all.
  for (const ITownCosplayItem* row : *rows)
    rewards += (rewards.empty() ? "" : "|") + ("2;" + std::to_string(row->slotID) + ";" + std::to_string(row->id));
  MailViewLogic* v = Open(Mail(400, rewards));
  ASSERT_NE(v, nullptr);
  // A skin that cannot be found is left out of the cells, so equal counts show that none was
  // skipped before the sizes are compared.
  ASSERT_EQ(v->rewardNodeList.size(), rows->size());
  for (const auto& h : v->rewardNodeList) {
    MailRewardBaseLogic* cell = h.Get();
    ASSERT_NE(cell, nullptr);
    SCOPED_TRACE(cell->Data.cosplayName);
    engine::Image* frame = cell->icon.Get();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sprite.name(), "ui_cosplay_itemBg");
    const engine::Transform* skin = frame->transform().Find("cosplayIcon");
    ASSERT_NE(skin, nullptr);
    const engine::Image* picture = skin->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(picture && picture->sprite.IsKnown());
    const engine::Vector2 inside = picture->rectTransform()->sizeDelta(), around = frame->rectTransform()->sizeDelta();
    EXPECT_LE(inside.x, around.x);
    EXPECT_LE(inside.y, around.y);
    // sizeDelta knows nothing of scale. Only at scale 1 do the sizes compared above equal what is
    // drawn.
    EXPECT_EQ(skin->localScale().x, 1.0f);
  }
}

TEST_F(MailViewTest, TheIconCountsHidesAndATapWithNoMailToasts) {
  // The icon is placed under the normal layer by hand, as no home view is open in this test.
  engine::GameObject* go = engine::Layout::Instantiate("Prefab/Home/Icons/MailBtn_position", &Orv::ViewManager::Instance().normal->transform());
  ASSERT_NE(go, nullptr);
  auto* icon = go->GetComponent<MailIconLogic>();
  ASSERT_NE(icon, nullptr);
  IMailVO timed = Mail(11, "1;1001;5", 2);
  timed.StartTime = Start(-60);
  timed.DurationTime = 1;
  // The timed mail started a minute ago and lasts a day, so both count now and its window ends
  // 86340 seconds from now.
  Mails().gmMailVOList = {Mail(10, "1;1001;5"), timed};
  icon->init();
  EXPECT_EQ(icon->mailNumTxt->text, "2");
  // A full day later the timed mail is 60 seconds past its end, and the count drops although
  // nothing was claimed.
  engine::Clock::SetNowMillis((kNowSeconds + 86400) * 1000, false);
  icon->UpdateMailNum();
  EXPECT_EQ(icon->mailNumTxt->text, "1") << "the timed mail's window closed";
  Mails().recordClaimMailID(10);
  // Recording the claim in the model is not enough for the icon; the event makes it count again
  // and hide itself.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TASK_MAIL_NUM_UPDATE);
  EXPECT_FALSE(go->activeSelf()) << "no mail left: hidden";
  // Shown again by hand to reach the case in which the player taps an icon whose last mail has
  // just gone.
  go->SetActive(true);
  icon->OnClickMail();
  Step(2);
  EXPECT_EQ(Find<MailViewLogic>(), nullptr);
  EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr);
  // The model is changed without the event, so the tap has to ask for the current mails and not
  // use an older list.
  Mails().gmMailVOList = {Mail(12, "1;1004;3")};
  icon->OnClickMail();
  Step(2);
  ASSERT_NE(Find<MailViewLogic>(), nullptr);
  EXPECT_EQ(Find<MailViewLogic>()->mailVO.MailID, 12);
}

// Every kind of mail the game sends (the welcome and event mails, the account-binding gift, the
// supplement after a purchase) is signed the same way in the shipped English texts.
TEST(MailSignOff, EveryMailIsSignedAlike) {
  std::ifstream in(std::string(YELVO_SOURCE_DIR) + "/data/Config/Lang/Lang_UI_en.json");
  ASSERT_TRUE(in) << "no English texts";
  std::map<std::string, std::string> texts;
  // The parsed table needs a name of its own: looping straight over the "list" of a temporary
  // would read it after it was destroyed.
  const auto table = nlohmann::json::parse(in);
  // A row that lacks a member yields an empty text instead of an exception.
  for (const auto& row : table["list"]) texts[row.value("key", "")] = row.value("value", "");
  const std::string signature = texts["Mail_From_Team"];
  // Looking up a missing key in the map creates an empty text. Without this check, missing
  // signatures would all be equal and the comparison below would pass.
  ASSERT_FALSE(signature.empty());
  for (const char* key : {"Facebook_Mail_From", "SupplementMailFooter"}) EXPECT_EQ(texts[key], signature) << key;
}

}  // namespace
}  // namespace yelvo::test
