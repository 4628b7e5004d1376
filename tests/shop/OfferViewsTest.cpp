// The remove-ads offers, the limited gift's icon and the piggy bank's views on their layouts: texts,
// count-downs, closing per product kind, the offer's states and bar, the results wrapper's timeline and
// the icon's coin-adding sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "support/SpritePixels.h"
#include "core/EventManager.h"
#include "core/UserConfigModel.h"
#include "core/UserEventType.h"
#include "engine/base/Time.h"
#include "engine/scene/Layout.h"
#include "engine/store/Files.h"
#include "engine/scene/RectTransform.h"
#include "home/MainPopModel.h"
#include "player/GameDataModel.h"
#include "player/LocalizedLang.h"
#include "shop/OfferViewSupport.h"
#include "results/SuccessViewLogic.h"
#include "shop/NoAdsLimitedGiftIconLogic.h"
#include "shop/PayEventData.h"
#include "shop/PiggyBankHelpViewLogic.h"
#include "shop/PiggyBankIconUIViewLogic.h"
#include "shop/PiggyBankModel.h"
#include "shop/PiggyBankSettlementViewLogic.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "shop/RemoveADsGiftViewLogic.h"
#include "shop/RemoveADsViewLogic.h"
#include "shop/ShopTest.h"
#include "shop/UserADDataModel.h"

namespace yelvo::test {
namespace {

// Opens the shop's offer views on their real layouts against a prepared player and bank, then
// drives them with clicks, back presses, purchase events and clock changes and reads the labels
// back. SetUp leaves a player at stage 20 and an open bank holding 100 coins with 7200 seconds to
// run, and the expected numbers below follow from these. Views are built by the view manager and
// looked up again by type, since closing destroys them some steps later. A step is a tenth of a
// second, so the step counts are part of what is tested. Models, events and clock are shared, so
// tests that loop close their view before the next round.
class OfferViewsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    GameDataModel& progress = *Models().gameDataModel;
    // The stage is written through this object on the next line, so it has to exist first. The 20
    // comes back as g_level_id in the offer's open event.
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    Models().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->stage = 20;
    Shop().GetAllShopList();
    Models().userADDataModel->InitModel();
    // One bank row: 100 to 300 coins, 10 a level, two hours open.
    IPiggyBankVO row;
    row.id = row.Id = 1;
    row.type = 1;
    row.userTag = "natural";
    // Ties the bank to shop product 15: its price is on the offer's button, and a purchase
    // carrying this id closes the bank.
    row.StoreId = 15;
    row.RemainTime = 7200;
    // Coins a won level adds: a bank at 100 stands at 110 after one level, and one at 290 is
    // filled to 300.
    row.Coefficient = 10;
    row.MinCollectCoin = 100;
    row.MaxCollectCoin = 300;
    // The row replaces the whole list before InitModel runs, because InitModel is given no row and
    // the bank can only find it here.
    StaticDataManager::GetInstance().PiggyBankList.list = {row};
    PiggyBankModel& bank = *Models().piggyBankModel;
    bank.InitModel();
    bank.conditionAttain = true;  // condition 6, as a player past it has it
    bank.userPiggyBankVO.isOpen = true;
    // Opened at this very moment, so the full 7200 seconds remain and the count-down reads
    // "02:00:00".
    bank.userPiggyBankVO.openTime = kNowSeconds;
    bank.SaveData();
    LocalizedLang::InitLocalizationLang();
  }
  // Shows a view and lets half a second pass before looking it up. The result is null when the
  // view did not open or has closed itself by then, so callers assert on it before use.
  template <class T>
  T* Open(std::shared_ptr<Orv::ViewData> data = nullptr, Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::POP) {
    Orv::ViewManager::Instance().ShowView<T>(std::move(data), layer, true);
    Step(5);
    return Find<T>();
  }
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  // Looks at the whole parent chain, so a label under a hidden parent counts as hidden. Its colour
  // is not considered; Seen further down also rules out a faded label.
  static bool Shown(const engine::Handle<engine::Text>& h) { return h.Get() && h->gameObject().activeInHierarchy(); }
  // Stands in for the pay flow: no product is bought, only the event that follows a purchase is
  // sent, in its JSON form. With the default id of 0 a listener has just the product's type to go
  // by.
  static void Purchased(int type, int id = 0, bool success = true) {
    PayEventData e;
    e.hasShopVO = true;
    e.isSuccess = success;
    e.shopVO.type = type;
    e.shopVO.id = id;
    Orv::EventManager::Instance().DispatchEvent(UserEventType::OPEN_RECEIVE_REWARD, e.ToJson());
  }
  static PiggyBankModel& Bank() { return *Models().piggyBankModel; }
};

TEST_F(OfferViewsTest, TheLayoutsLoadWithoutErrors) {
  for (const char* path : {"Prefab/Shop/RemoveADsView", "Prefab/Shop/RemoveADsGiftView", "Prefab/Home/Icons/NoAdsLimitedGiftIcon",
                           "Prefab/Shop/PiggyBankShowView", "Prefab/Shop/PiggyBankSettlementView", "Prefab/Shop/PiggyBankHelpView",
                           "Prefab/Home/Icons/PiggyBankIconUIView"}) {
    SCOPED_TRACE(path);
    ASSERT_NE(engine::Layout::Load(path), nullptr);
    // The message's front() is evaluated only when the expectation fails, that is when the list
    // has an entry, so an empty list is never read.
    EXPECT_TRUE(engine::Layout::ErrorsOf(path).empty()) << engine::Layout::ErrorsOf(path).front();
  }
}

// Runs the same product twice, once without an end and once for a limited time. 2592000 seconds
// are 30 times 86400, hence "(30 days)"; the -1 hides the duration label.
TEST_F(OfferViewsTest, ThePlainOfferShowsItsProductAndMarksTheDay) {
  struct Case {
    const char* name;
    int ad;
    bool durationShown;
    std::string duration;
  } cases[] = {{"ad-free for ever", -1, false, ""}, {"thirty days", 2592000, true, "(30 days)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop holds references, so the new duration lands in the shared catalogue itself. The
    // reset comes after the edit and before the view opens, as the view takes its product from
    // there.
    for (ShopVO& p : Shop().GetAllShopList())
      if (p.id == 10) p.ad = c.ad;
    Shop().ResetReload();
    // Emptied in each round before opening: the event check below compares the whole list, and the
    // first round's open event would otherwise still be in it.
    Orv::CallTrace::Clear();
    RemoveADsViewLogic* view = Open<RemoveADsViewLogic>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->RemoveAdsProduct);
    EXPECT_EQ(view->RemoveAdsProduct->id, 10);
    EXPECT_EQ(TextOf(view->TitleLb), "Remove ads");
    EXPECT_EQ(TextOf(view->BtnText), "Buy " + OfferViewSupport::PriceText(*view->RemoveAdsProduct));
    EXPECT_EQ(Shown(view->tipsText), c.durationShown);
    if (c.durationShown) {
      EXPECT_EQ(TextOf(view->tipsText), c.duration) << "the plain offer writes its own \" days)\"";
    } else {
      // Without the duration line under it the icon has its own height in the layout, so its
      // position is checked in this case alone.
      EXPECT_EQ(view->adIconNode->localPosition().y, -15);
    }
    // Opening is enough to mark the day, with no purchase or close needed. The mark is year, month
    // and day of the test's clock.
    EXPECT_EQ(Models().userADDataModel->userADDataVO.noAdsPopDayID, "20231114");
    EXPECT_EQ(Events("g_removead_open"), std::vector<std::string>{"{\"g_level_id\":20}"});
    view->CloseView();
    // Gives the closed view time to go, so the next round's lookup finds the new one.
    Step(2);
  }
}

TEST_F(OfferViewsTest, ThePlainOfferReadsItsProductAfterTheBarsRebuildTheCatalogue) {
  // A 30-day duration marks the offer's product: the label can be compared with it after the rows
  // have changed places.
  for (ShopVO& p : Shop().GetAllShopList())
    if (p.id == 10) p.ad = 2592000;
  // The bars' event reaches a listener that asks the catalogue again while its rows have moved: the tag
  // list is rebuilt in its old storage with other products at the offer's place.
  const Orv::EventListener rebuild = Orv::EventListener::Forever(
      [](int, const engine::EventData&) {
        // Reversing the shared rows and asking for the list again changes what lies at a given
        // place. A view that kept a pointer or an index from before the event would now read
        // another product's duration.
        std::vector<ShopVO>& all = Products().shopList;
        std::reverse(all.begin(), all.end());
        Shop().GetShopList();
      },
      "rebuild");
  // Registered before the view opens, because the event has to arrive while the view is still
  // setting itself up. It is removed right after, so the later steps run without it.
  Orv::EventManager::Instance().AddEventListener(UserEventType::TOP_ADD_SUB_UPDATE, rebuild);
  RemoveADsViewLogic* view = Open<RemoveADsViewLogic>();
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::TOP_ADD_SUB_UPDATE, rebuild);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(TextOf(view->tipsText), "(30 days)");
  view->CloseView();
  Step(2);
}

// Type 4 belongs to the plain offer and type 18 to the gift, and each case swaps them to show that
// the other's purchase is ignored. In the close event 2 stands for a purchase and 1 for the
// player's own close; the gift adds a second field to tell the two offers apart.
TEST_F(OfferViewsTest, EachOfferClosesOnItsOwnProductKindWithItsCloseType) {
  // The gift closes itself when its time is over, so it gets 5000 seconds; otherwise the cases
  // that expect it to stay open could not hold.
  Models().userADDataModel->userADDataVO.noAdsLimitedGiftCloseTime = kNowSeconds + 5000;
  struct Case {
    const char* name;
    bool gift;
    int purchasedKind;  // 0: the close button, -1: the back key
    bool closes;
    std::string closeEvent;
  } cases[] = {
      {"plain: another kind leaves it open", false, 18, false, ""},
      {"plain: its kind", false, 4, true, "{\"g_close_type\":2}"},
      {"plain: the close button", false, 0, true, "{\"g_close_type\":1}"},
      {"plain: the back key, as the close button", false, -1, true, "{\"g_close_type\":1}"},
      {"gift: another kind", true, 4, false, ""},
      {"gift: its kind", true, 18, true, "{\"g_close_type\":2,\"g_removeAds_type\":2}"},
      {"gift: the close button", true, 0, true, "{\"g_close_type\":1,\"g_removeAds_type\":2}"},
      {"gift: the back key, as the close button", true, -1, true, "{\"g_close_type\":1,\"g_removeAds_type\":2}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Orv::CallTrace::Clear();
    // Made anew for each case and before the view opens, so the count of 1 below belongs to this
    // case's close.
    EventCounter next(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
    // Both branches are cast to the common base, as a conditional expression needs one type. The
    // casts back further down rely on the same c.gift flag.
    Orv::BaseViewLogic* view = c.gift ? static_cast<Orv::BaseViewLogic*>(Open<RemoveADsGiftViewLogic>())
                                      : static_cast<Orv::BaseViewLogic*>(Open<RemoveADsViewLogic>());
    ASSERT_NE(view, nullptr);
    if (c.purchasedKind < 0) {
      Step(20);  // past its entry, during which the key is swallowed
      Orv::ViewManager::Instance().OnBackPressed();
    } else if (c.purchasedKind) {
      Purchased(c.purchasedKind);
    }
    else if (c.gift)
      static_cast<RemoveADsGiftViewLogic*>(view)->OnClickClose();
    else
      static_cast<RemoveADsViewLogic*>(view)->OnClickCloseBtn();
    Step(10);
    // Asks the view manager again instead of using the view pointer, which may point to a
    // destroyed object once the offer has closed.
    const bool open = c.gift ? Find<RemoveADsGiftViewLogic>() != nullptr : Find<RemoveADsViewLogic>() != nullptr;
    EXPECT_EQ(!open, c.closes);
    if (c.closes) {
      EXPECT_EQ(Events("g_removead_close"), std::vector<std::string>{c.closeEvent});
      EXPECT_EQ(next.count, 1) << "the home queue goes on";
    } else {
      // A case that leaves its offer open has to close it here, or the next case would start with
      // an old view on screen.
      if (c.gift)
        Find<RemoveADsGiftViewLogic>()->CloseView();
      else
        Find<RemoveADsViewLogic>()->CloseView();
      Step(2);
    }
  }
}

TEST_F(OfferViewsTest, TheGiftCountsDownAndClosesWhenItsTimeIsOver) {
  UserADDataVO& ads = Models().userADDataModel->userADDataVO;
  // Three hours and two seconds, 10802 in all, give "03:00:02" and show that hours, minutes and
  // seconds are each padded to two digits.
  ads.noAdsLimitedGiftCloseTime = kNowSeconds + 3 * 3600 + 2;
  RemoveADsGiftViewLogic* gift = Open<RemoveADsGiftViewLogic>();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(TextOf(gift->lbTitle), "Limited offer: no adverts");
  EXPECT_EQ(TextOf(gift->lbCoinNum), "600");
  EXPECT_EQ(TextOf(gift->lbAdsTime), "(7 days)") << "no space before the days word";
  EXPECT_EQ(TextOf(gift->lbBuy), "Buy " + OfferViewSupport::PriceText(*gift->shopGift));
  EXPECT_EQ(TextOf(gift->lbCountDownTime), "03:00:02");
  EXPECT_EQ(ads.limitedNoAdsGiftPopDayID, "20231114");
  // One second past the end, so the remaining time is -1. The label has to stop at "00:00:00"
  // rather than show a negative time.
  engine::Clock::SetNowMillis((kNowSeconds + 3 * 3600 + 3) * 1000, false);
  // The tick is sent by hand, so the label is checked in the moment between the last count and the
  // closing, before any step has run.
  Orv::EventManager::Instance().DispatchEvent(UserEventType::UPDATE_TIMER);
  EXPECT_EQ(TextOf(gift->lbCountDownTime), "00:00:00");
  Step(10);
  EXPECT_EQ(Find<RemoveADsGiftViewLogic>(), nullptr);
}

// Pins the limit between the two forms: exactly 172800 seconds still read in hours, one second
// more reads in days. Days are cut down to whole ones, so 172801 / 86400 gives 2.
TEST_F(OfferViewsTest, TheGiftIconCountsInHoursUpToTwoDaysThenInDays) {
  EXPECT_EQ(NoAdsLimitedGiftIconLogic::CountDownText(172800), "48:00:00");
  EXPECT_EQ(NoAdsLimitedGiftIconLogic::CountDownText(172801), "2 days");
  EXPECT_EQ(NoAdsLimitedGiftIconLogic::CountDownText(59), "00:00:59");
}

// The three cases are the bank at its minimum, between its limits and at its capacity. At 100 of
// 300 the text asks for the 200 still missing. The bar is filled from zero and not from the
// minimum: 100 coins fill a third of it, 160 a little over half.
TEST_F(OfferViewsTest, TheBankOfferTellsWhatToDoNext) {
  struct Case {
    int coins;
    std::string title, content;
    float bar;
    bool fullPig;
  } cases[] = {
      {100, "Fill the piggy bank", "Win levels to save 200 more coins.", 100.0f / 300, false},
      {160, "Ready to break", "Over 100 saved: break it or win more.", 160.0f / 300, false},
      {300, "The bank is full", "Break it now: it saves no more coins.", 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // Written straight into the bank, past its own adding of coins, so a case can start from any
    // amount.
    Bank().userPiggyBankVO.CurPiggyBankCoin = c.coins;
    auto data = std::make_shared<PiggyBankShowViewData>();
    data->state = 2;
    PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->ContentTitleText), c.title);
    EXPECT_EQ(TextOf(view->ContentText), c.content);
    // The text's layout is brought up to date first; the truncated flag read below is a result of
    // that layout.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(view->ContentText->GetLayout().truncated) << "the advice is read whole";
    EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), c.bar);
    // The bank's coins stand once, in the bubble over the pig: no other label repeats them (the bar's
    // labels are its minimum and its capacity).
    EXPECT_EQ(TextOf(view->curPBCoinNum), std::to_string(c.coins));
    // Counts the labels that read exactly the coin number. The bar's two labels are left out by
    // identity, because at 100 coins the minimum also reads "100" and at 300 the capacity reads
    // "300".
    int coinLabels = 0;
    for (engine::Text* t : view->gameObject().GetComponentsInChildren<engine::Text>())
      if (t->text == std::to_string(c.coins) && t != view->progressGoldTextList[1].Get() && t != view->progressGoldTextList[2].Get())
        ++coinLabels;
    EXPECT_EQ(coinLabels, 1) << "the coins shown once";
    EXPECT_EQ(TextOf(view->progressGoldTextList[1]), "100");
    EXPECT_EQ(TextOf(view->progressGoldTextList[2]), "300");
    // The marker depends on the row and not on the coins: 100 / 300 of the track's width, the same
    // in all three cases.
    EXPECT_FLOAT_EQ(view->goldIcon2->localPosition().x, 100.0f / 300 * view->goldIconNode->rect().width) << "the marker sits at the minimum";
    EXPECT_EQ(view->PigFull->activeSelf(), c.fullPig);
    EXPECT_EQ(view->PigCollect->activeSelf(), !c.fullPig);
    EXPECT_NE(TextOf(view->BuyBtnText).find("2.99"), std::string::npos) << "the bank's price";
    EXPECT_EQ(TextOf(view->CountTimeText), "02:00:00");
    view->CloseView();
    Step(2);
  }
  // Far over the capacity of 300. An uncapped ratio would be 5000 / 300, more than 16, while a
  // fill amount ends at 1. The offer is also opened without data here.
  Bank().userPiggyBankVO.CurPiggyBankCoin = 5000;
  PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
  EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), 1.0f) << "capped at a full bar";
}

// The advice under the bar stands on one line for banks of any size the tables may hold (up to five
// figures), inside its box and clear of the button beneath it: a wrapped last word sat on the button's rim.
TEST_F(OfferViewsTest, TheBankOfferAdviceStandsOnOneLineClearOfTheButton) {
  // Edits the row held by the bank itself, since the bank was set up from the static list before
  // this test began. The reset follows the edit so that the bank works with the new limits.
  IPiggyBankVO& row = Bank().userPiggyBankVO.CurrentPBVo;
  row.MinCollectCoin = 9999;
  row.MaxCollectCoin = 99999;
  Bank().ResetPiggyData();
  // At the minimum, one coin over it and at the capacity: these reach the three different advice
  // texts, with numbers of four and five digits.
  for (int coins : {9999, 10000, 99999}) {
    SCOPED_TRACE(coins);
    Bank().userPiggyBankVO.CurPiggyBankCoin = coins;
    auto data = std::make_shared<PiggyBankShowViewData>();
    data->state = 2;
    PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ContentText.Get() && view->BuyBtn.Get() && view->BuyBtn->activeSelf());
    engine::Canvas::ForceUpdateCanvases();
    const engine::Text& advice = *view->ContentText;
    const engine::TextLayout& laid = advice.GetLayout();
    EXPECT_FALSE(laid.truncated);
    ASSERT_FALSE(laid.lines.empty());
    EXPECT_EQ(laid.lines.size(), 1u) << advice.text;
    EXPECT_LE(laid.width, advice.rectTransform()->rect().width) << "inside its box";
    // Corner 0 is the lower left and corner 2 the upper right, so their heights differ by the
    // box's full height in world units.
    engine::Vector3 text[4], button[4];
    advice.rectTransform()->GetWorldCorners(text);
    view->BuyBtn->rectTransform()->GetWorldCorners(button);
    // World units for one unit of the label's own box. The line metrics are in box units and the
    // button's corners in world units, so one has to be converted before they can be compared.
    const float scale = (text[2].y - text[0].y) / advice.rectTransform()->rect().height;
    const float middle = (text[0].y + text[2].y) / 2;
    const engine::Rect box = advice.rectTransform()->rect();
    // Bottom edge of the last line in world units. Its offset from the box's centre is scaled and
    // added to the box's middle: with a box centred on 0, a line top of 12, a height of 24 and a
    // scale of 0.5, the bottom lies 6 below the middle.
    const float inkBottom = middle + (laid.lines.back().top - laid.lines.back().height - (box.yMin() + box.height / 2)) * scale;
    // Measured from the words and not from the label's box, which may be taller than its text. The
    // gap of 10 is in box units, so it is scaled as well.
    EXPECT_GE(inkBottom - button[2].y, 10 * scale) << "the words keep clear of the button";
    view->CloseView();
    Step(2);
  }
}

// The two counted texts have a place for their number in every language the pack offers.
TEST_F(OfferViewsTest, EveryLanguageOfThePackShowsTheBanksNumbers) {
  // Counts the language files found, so that a folder with no matching file fails at the end
  // instead of passing with nothing checked.
  int languages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(YELVO_SOURCE_DIR) + "/data/Config/Lang")) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match at the start of the name alone, which makes this a prefix
    // test; other files in the folder are skipped.
    if (name.rfind("Lang_UI_", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++languages;
    std::string table;
    ASSERT_TRUE(engine::Files::ReadAllText(entry.path().string(), table));
    std::map<std::string, std::string> texts;
    const nlohmann::json rows = nlohmann::json::parse(table);
    // A row without a key or value is stored as an empty text. When a key appears twice, the later
    // row wins.
    for (const auto& row : rows["list"]) texts[row.value("key", "")] = row.value("value", "");
    // Looking up an absent key yields an empty text, so a language that lacks the entry fails here
    // just like one whose text has no place for the number.
    for (const char* key : {"Piggy_Content01", "Piggy_Content02"})
      EXPECT_NE(texts[key].find("{#0}"), std::string::npos) << key;
  }
  EXPECT_GE(languages, 1);
}

TEST_F(OfferViewsTest, TheBankOfferMarksThePopUpOnlyWhenTheQueueOpenedIt) {
  // State 1 comes last on purpose of the check: it expects no mark although the two rounds before
  // it each saw one, so a mark carried over from them would fail it. The 3 passed to CheckPopSign
  // is the same in all rounds and is not the state.
  for (int state : {3, 2, 1}) {
    SCOPED_TRACE(state);
    auto data = std::make_shared<PiggyBankShowViewData>();
    data->state = state;
    PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Models().mainPopModel->CheckPopSign(3), state >= 2 ? 1 : 0) << "opened from an icon it is not marked";
    view->CloseView();
    Step(2);
  }
}

// The back key closes the bank's offer as its close button does (the queue is asked to go on), instead of
// passing on to the home, whose back key asks the quit question.
TEST_F(OfferViewsTest, TheBackKeyClosesTheBankOfferAsItsCloseButtonDoes) {
  auto data = std::make_shared<PiggyBankShowViewData>();
  data->state = 1;
  PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(view, nullptr);
  // The handle turns null when the object is destroyed, whereas the view pointer would be left
  // dangling and could not be asked.
  const engine::Handle<engine::GameObject> alive(&view->gameObject());
  Step(25);  // its entry
  int autoPops = 0;
  // Added once the entry is over, so what is counted comes from the back press and the closing
  // after it.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::MAIN_AUTO_POP_SHOW,
      Orv::EventListener::Forever([&](int, const engine::EventData&) { ++autoPops; }, "OfferViewsTest.autoPops"));
  Orv::ViewManager::Instance().OnBackPressed();
  Step(25);
  EXPECT_EQ(alive.Get(), nullptr) << "the offer closed";
  EXPECT_EQ(autoPops, 1) << "as its close button: the queue is asked to go on";
}

// Its help ("How it works") takes the key first; the offer stays for the next press.
TEST_F(OfferViewsTest, TheBackKeyClosesTheBanksHelpBeforeTheOffer) {
  auto data = std::make_shared<PiggyBankShowViewData>();
  data->state = 1;
  PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(view, nullptr);
  const engine::Handle<engine::GameObject> offer(&view->gameObject());
  Step(25);
  // Opened through the offer's own button, so the help lies over the offer as it does for a
  // player.
  view->OnClickHelpBtn();
  Step(25);
  // Searches the manager's list of views by type. A handle whose view is gone gives null, which
  // the cast passes on as null, so it is simply skipped.
  PiggyBankHelpViewLogic* help = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<PiggyBankHelpViewLogic*>(h.Get())) help = v;
  ASSERT_NE(help, nullptr);
  // A second handle, so that one press can be shown to remove the help and leave the offer.
  const engine::Handle<engine::GameObject> helpAlive(&help->gameObject());
  Orv::ViewManager::Instance().OnBackPressed();
  Step(25);
  EXPECT_EQ(helpAlive.Get(), nullptr) << "the help closed";
  ASSERT_NE(offer.Get(), nullptr) << "the offer under it stays";
  EXPECT_TRUE(offer->activeInHierarchy());
  // The same key again, now with the help gone: the offer is the next to receive it.
  Orv::ViewManager::Instance().OnBackPressed();
  Step(25);
  EXPECT_EQ(offer.Get(), nullptr) << "the next press closes the offer";
}

// 200000 seconds are over two days and read "2 days". 100000 are 27 hours (97200), 46 minutes
// (2760) and 40 seconds. One second under two days still reads in hours.
TEST_F(OfferViewsTest, TheBankOfferCountDownAndItsEnd) {
  struct Case {
    int64_t left;
    std::string text;
  } cases[] = {{200000, "2 days"}, {100000, "27:46:40"}, {86400 * 2 - 1, "47:59:59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // The bank ends at openTime plus RemainTime, so the opening time is worked back from the
    // wanted rest. For 200000 seconds left of 7200 it lies in the future, which the count-down
    // does not mind.
    Bank().userPiggyBankVO.openTime = kNowSeconds + c.left - Bank().RemainTime;
    PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->CountTimeText), c.text);
    view->CloseView();
    Step(2);
  }
  Bank().userPiggyBankVO.openTime = kNowSeconds + 2 - Bank().RemainTime;
  PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(view, nullptr);
  // Two seconds were left and the clock now stands one second past the end. No timer event is sent
  // by hand here: the steps that follow have to be enough for the bank to close and take its offer
  // with it.
  engine::Clock::SetNowMillis((kNowSeconds + 3) * 1000, false);
  Step(15);
  EXPECT_FALSE(Bank().userPiggyBankVO.isOpen) << "the bank's time ran out while its offer was open";
  EXPECT_EQ(Find<PiggyBankShowViewLogic>(), nullptr);
}

TEST_F(OfferViewsTest, OnlyTheBanksOwnPurchaseClosesTheOffer) {
  auto data = std::make_shared<PiggyBankShowViewData>();
  data->state = 0;
  PiggyBankShowViewLogic* view = Open<PiggyBankShowViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(view, nullptr);
  // Counting starts with the offer already open, so the zero expected below covers both purchases
  // and the closing.
  EventCounter nextPop(static_cast<int>(UserEventType::MAIN_AUTO_POP_SHOW));
  Purchased(2, 2);
  Step(5);
  ASSERT_NE(Find<PiggyBankShowViewLogic>(), nullptr) << "another product leaves the offer open";
  EXPECT_TRUE(Bank().userPiggyBankVO.isOpen);
  // Cleared between the two purchases, so the events compared below belong to the bank's own
  // purchase.
  Orv::CallTrace::Clear();
  // The id is the StoreId of the row from SetUp. This purchase closes the view, closes the bank
  // and marks it as bought.
  Purchased(5, 15);
  Step(10);
  EXPECT_EQ(Find<PiggyBankShowViewLogic>(), nullptr);
  EXPECT_FALSE(Bank().userPiggyBankVO.isOpen);
  EXPECT_TRUE(Bank().userPiggyBankVO.hadBuy);
  EXPECT_EQ(nextPop.count, 0) << "a bought bank does not ask the queue for more";
  EXPECT_EQ(Events("g_gift_close"), std::vector<std::string>{"{\"g_gift_close\":2,\"g_gift_mode\":0,\"g_gift_type\":1}"});
  // An assertion and not an expectation, because the next line reads the first entry. The 100 in
  // it is the amount the bank held when it was bought.
  ASSERT_EQ(Events("saving").size(), 1u);
  EXPECT_EQ(Events("saving")[0], "{\"g_save_buy_count\":100,\"g_save_buy_price\":\"" + Shop().GetShopVOById(15)->price + "\"}");
}

TEST_F(OfferViewsTest, TheWrapperCollectsThenHandsItsResultsDataOn) {
  auto results = std::make_shared<SuccessViewData>();
  results->rewardList = {ItemVO(1001, 30)};
  auto data = std::make_shared<PiggyBankSettlementViewData>();
  data->successViewData = results;
  // Shown directly instead of through Open, whose five steps would already run into the timeline;
  // a single step lets the first moment be checked.
  Orv::ViewManager::Instance().ShowView<PiggyBankSettlementViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(1);
  PiggyBankSettlementViewLogic* wrapper = Find<PiggyBankSettlementViewLogic>();
  ASSERT_NE(wrapper, nullptr);
  // 100 coins from SetUp plus 10 for the level. The bank already has them while the collecting is
  // still being played, so nothing is lost if the animation is cut short.
  EXPECT_EQ(Bank().userPiggyBankVO.CurPiggyBankCoin, 110) << "the level's coins go in at once";
  EXPECT_EQ(Bank().SettlementAddCoinNum, 10);
  EXPECT_EQ(TextOf(wrapper->collectGoldNumText), "10");
  EXPECT_EQ(TextOf(wrapper->bubbleGoldNumText), "110");
  Step(25);  // 2.6 s
  EXPECT_NE(Find<PiggyBankSettlementViewLogic>(), nullptr) << "still collecting";
  EXPECT_EQ(Find<SuccessViewLogic>(), nullptr);
  {
    // Limited to the steps in which the results screen is built, so errors logged before or after
    // are not covered by it.
    ExpectErrors quiet;  // the results screen's character art
    Step(3);  // each timer waits out its first frame
  }
  EXPECT_EQ(Find<PiggyBankSettlementViewLogic>(), nullptr);
  SuccessViewLogic* success = Find<SuccessViewLogic>();
  ASSERT_NE(success, nullptr);
  // Compares the two pointers: it has to be the very object put into the wrapper, not an equal
  // copy.
  EXPECT_EQ(success->Data, results) << "the results screen gets the carried data";
}

TEST_F(OfferViewsTest, AWrapperThatFillsTheBankShowsTheFullPig) {
  // Ten short of the capacity, so the level's 10 coins fill the bank exactly: 290 + 10 = 300. The
  // bubble then shows a sentence in place of the number.
  Bank().userPiggyBankVO.CurPiggyBankCoin = 290;
  Orv::ViewManager::Instance().ShowView<PiggyBankSettlementViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(1);
  PiggyBankSettlementViewLogic* wrapper = Find<PiggyBankSettlementViewLogic>();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_TRUE(wrapper->PigFull->activeSelf());
  EXPECT_FALSE(wrapper->PigCollect->activeSelf());
  EXPECT_EQ(TextOf(wrapper->bubbleGoldNumText), "The piggy bank is full!");
  EXPECT_FALSE(wrapper->bubbleGoldNumText->GetLayout().truncated) << "the bubble shows the whole line";
}

// A label in sight: shown, and not faded out.
bool Seen(const engine::Text& t) { return t.gameObject().activeInHierarchy() && t.color.a > 0.05f; }

// The wrapper stands alone between the level and its results: it says what it is, and the level's
// coins read as coins added.
TEST_F(OfferViewsTest, TheWrapperSaysWhatItIsAndShowsTheCoinsAdded) {
  Orv::ViewManager::Instance().ShowView<PiggyBankSettlementViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  Step(10);
  PiggyBankSettlementViewLogic* wrapper = Find<PiggyBankSettlementViewLogic>();
  ASSERT_NE(wrapper, nullptr);
  const std::string title = LocalizedLang::GetUIValueByKey("Piggy_Title");
  // Guards the search below: a key that comes back as its own name is no translated text, and a
  // label showing the raw key would otherwise count as the title.
  ASSERT_NE(title, "Piggy_Title") << "the bank's name is a UI text";
  bool titled = false;
  for (const engine::Text* t : wrapper->gameObject().GetComponentsInChildren<engine::Text>())
    titled = titled || (t->text == title && Seen(*t));
  EXPECT_TRUE(titled) << "a caption names the piggy bank";

  ASSERT_NE(wrapper->collectGoldNumText.Get(), nullptr);
  // The number's parent holds everything the player reads as one piece, so a sign in a label of
  // its own is found along with the number.
  const engine::Transform* pill = wrapper->collectGoldNumText->transform().parent();
  ASSERT_NE(pill, nullptr);
  std::vector<const engine::Text*> pieces;
  for (const engine::Text* t : pill->gameObject().GetComponentsInChildren<engine::Text>())
    if (Seen(*t)) pieces.push_back(t);
  // The component order follows the hierarchy and says nothing about the screen. Sorting by x puts
  // the pieces in reading order, so the joined text is "+10" and not "10+".
  std::sort(pieces.begin(), pieces.end(), [](const engine::Text* a, const engine::Text* b) {
    return a->transform().localPosition().x < b->transform().localPosition().x;
  });
  std::string reads;
  for (const engine::Text* t : pieces) reads += t->text;
  EXPECT_EQ(reads, "+10") << "the pill reads as coins added";
  EXPECT_EQ(TextOf(wrapper->collectGoldNumText), "10") << "the number stays a plain number";
}

// The added coins rise over the town's grass beside the icon: they read on it in both towns.
TEST_F(OfferViewsTest, TheHomeIconsAddedCoinsReadOnTheTownsGrass) {
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/Icons/PiggyBankIconUIView");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& icon = engine::Instantiate(*tpl, &canvas->transform(), false);
  auto* logic = icon.GetComponent<PiggyBankIconUIViewLogic>();
  ASSERT_NE(logic, nullptr);
  const engine::Text& added = *logic->AddCoinText;
  for (const char* grass : {"town_bg_1", "town_bg_2"}) {
    SCOPED_TRACE(grass);
    // Compares the label's colour as the layout sets it, since init is not called here, with the
    // average colour of the whole background picture.
    EXPECT_GE(ContrastRatio(added.color, SpriteMeanColour(grass)), 4.5f);
  }
}

// The bank already holds the total, so the icon works back to the amount before the level: 100 -
// 20 = 80. It shows that, then the added 20, and switches to 100 once the shake has run.
TEST_F(OfferViewsTest, TheHomeIconShowsTheCoinsBeforeThenTheAddedCoinsThenTheTotal) {
  Bank().userPiggyBankVO.CurPiggyBankCoin = 100;
  Bank().SettlementAddCoinNum = 20;
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/Icons/PiggyBankIconUIView");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject& icon = engine::Instantiate(*tpl, &canvas->transform(), false);
  auto* logic = icon.GetComponent<PiggyBankIconUIViewLogic>();
  ASSERT_NE(logic, nullptr);
  logic->init();
  EXPECT_EQ(TextOf(logic->CurPBCoinNumText), "80");
  EXPECT_EQ(TextOf(logic->AddCoinText), "20") << "the added coins as the bank counts them";
  EXPECT_TRUE(logic->AddCoinText->gameObject().activeInHierarchy());
  // init takes the added coins and sets them to zero, so they are shown once. The second init
  // below finds nothing to add and keeps the label out of sight.
  EXPECT_EQ(Bank().SettlementAddCoinNum, 0);
  EXPECT_TRUE(logic->isPlayCollect);
  Step(10);
  Step(2);
  EXPECT_TRUE(Seen(*logic->AddCoinText)) << "the added coins show above the pig as it shakes";
  EXPECT_EQ(TextOf(logic->CurPBCoinNumText), "80") << "the shake comes first";
  Step(10);  // each timer waits out its first frame
  EXPECT_EQ(TextOf(logic->CurPBCoinNumText), "100");
  EXPECT_FALSE(logic->isPlayCollect);
  EXPECT_EQ(TextOf(logic->AddCoinText), "20");
  Step(4);
  EXPECT_FALSE(Seen(*logic->AddCoinText)) << "the added coins fade with the shake";
  // A later visit brings no new coins: the label stays out of sight.
  logic->init();
  Step(30);
  EXPECT_FALSE(Seen(*logic->AddCoinText)) << "the last level's coins are not shown visits later";
  EXPECT_EQ(TextOf(logic->CurPBCoinNumText), "100");
  EXPECT_EQ(TextOf(logic->CountTimeText), "02:00:00");
  Bank().ClosePiggyBank();
  // No step runs in between: the icon has to react to the bank's closing at once.
  EXPECT_FALSE(icon.activeSelf()) << "the icon goes with the bank";
}

// The home plays the icon's show or hide clip whenever its buttons come and go, on the player the shake
// runs on: a show at any moment of the shake still leaves no added coins over the pig once it is over.
TEST_F(OfferViewsTest, TheIconsShowClipDuringTheShakeLeavesNoAddedCoinsOverThePig) {
  const engine::GameObject* tpl = engine::Layout::Load("Prefab/Home/Icons/PiggyBankIconUIView");
  ASSERT_NE(tpl, nullptr);
  // Different moments are tried because the show clip interrupts the shake wherever it happens to
  // be, and the label's fade may not have begun, or may be half done.
  for (const int into : {1, 3, 6, 9}) {  // tenths of a second into the shake
    SCOPED_TRACE(std::to_string(into) + " tenths into the shake");
    Bank().userPiggyBankVO.CurPiggyBankCoin = 120;
    Bank().SettlementAddCoinNum = 10;
    engine::GameObject& icon = engine::Instantiate(*tpl, &canvas->transform(), false);
    auto* logic = icon.GetComponent<PiggyBankIconUIViewLogic>();
    ASSERT_NE(logic, nullptr);
    logic->init();
    // Twelve steps bring the icon into its shake, and the rest lead to the chosen moment within
    // it.
    Step(12 + into);
    ASSERT_TRUE(Seen(*logic->AddCoinText)) << "the added coins rise with the shake";
    logic->PlayAim(true);
    // Three seconds, long enough for both the clip and what is left of the shake, so the check
    // sees the state that stays.
    Step(30);
    EXPECT_EQ(TextOf(logic->CurPBCoinNumText), "120");
    EXPECT_FALSE(Seen(*logic->AddCoinText)) << "the added coins hang over the pig";
    // The icon is destroyed and given a step to go, so the next round's bank changes meet one icon
    // only.
    engine::Destroy(&icon);
    Step(1);
  }
}

// The three numbers come from the bank's row: 10 a level, 100 as the minimum and 300 as the
// capacity. They are filled into the sentence, so a changed row changes the help as well.
TEST_F(OfferViewsTest, TheHelpNamesTheBanksNumbers) {
  PiggyBankHelpViewLogic* help = Open<PiggyBankHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(TextOf(help->goldNumText), "x10");
  EXPECT_EQ(TextOf(help->contentText), "Every level you win adds 10 coins. The bank starts with 100 and holds up to 300.");
  EXPECT_EQ(TextOf(help->ClickText), "Tap to continue");
  EXPECT_TRUE(static_cast<bool>(help->CompleteImg->sprite)) << "the language's stamp";
}

}  // namespace
}  // namespace yelvo::test
