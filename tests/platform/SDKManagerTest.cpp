/*
 * Drives the SDK manager through a scripted native bridge and checks traffic both ways: the calls
 * it makes to the platform, and the platform's answers, which come back as posted messages. A test
 * usually initialises the manager, scripts or posts an answer, advances frames with Step, then
 * reads the call trace, the recorded bridge calls, the event counters or the product model. Step
 * must come before such checks because a message is not handled inside Post. One step is a frame
 * of 0.05 s, so the frame counts stand for the delays under test. Tables of cases call Restart for
 * each row, so no row inherits the state of the one before.
 */
#include "platform/SDKManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/app/Settings.h"
#include "engine/store/Files.h"
#include "engine/ui/ImmediateGui.h"
#include "platform/PlatformTest.h"
#include "platform/TestAdvertPanel.h"
#include "shop/ProductModel.h"
#include "shop/ShopDataMode.h"

namespace yelvo::test {
namespace {

using Orv::NativeBridge;

class SDKManagerTest : public PlatformTest {
 protected:
  // The platform is set before InitSDK, which chooses its managers by it. The trace is cleared
  // last, so Calls() in a test does not count what start-up itself traced.
  static void InitAndroid() {
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    Sdk().InitSDK();
    Orv::CallTrace::Clear();
  }
};

// The bridge calls are compared as ordered lists, so a debug Android build must switch the server
// before it starts the adverts. On iOS and Linux the same debug flag leads to no advert or payment
// call at all.
TEST_F(SDKManagerTest, InitBuildsThePlatformsManagersAndStartsItsBridges) {
  struct Case {
    engine::RuntimePlatform platform;
    bool debug;
    const char* text;
    const char* native;  // the class of the native bridge
    std::vector<std::string> adCalls;
    std::vector<std::string> payCalls;
  };
  // Linux reports the text "android" yet gets the base NativeManager, so the platform text alone
  // does not tell which manager classes are in use.
  const Case cases[] = {
      {engine::RuntimePlatform::Android, false, "android", typeid(NativeManager_Android).name(), {"start()"}, {"InitPay(false)"}},
      {engine::RuntimePlatform::Android, true, "android", typeid(NativeManager_Android).name(), {"useCNServer()", "start()"}, {"InitPay(true)"}},
      {engine::RuntimePlatform::IPhonePlayer, true, "ios", typeid(NativeManager_iOS).name(), {}, {}},
      {engine::RuntimePlatform::LinuxPlayer, true, "android", typeid(NativeManager).name(), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(c.debug ? " debug" : ""));
    Restart();
    engine::Device::SetPlatform(c.platform);
    SDKManager& sdk = Sdk();
    // The flag has to be in place before InitSDK, because that call passes it on: true gives
    // InitPay(true) and the extra useCNServer().
    sdk.isDebug = c.debug;
    sdk.InitSDK();
    EXPECT_EQ(sdk.platform, c.text);
    // Binding the object to a reference first lets typeid report its dynamic class, here for
    // instance NativeManager_Android behind a base pointer.
    const auto& native = *sdk.nativeManager;
    EXPECT_STREQ(typeid(native).name(), c.native);
    std::vector<std::string> ads;
    for (const auto& call : Bridge().calls)
      if (call.cls == NativeBridge::kAdsBridge) ads.push_back(call.Text());
    EXPECT_EQ(ads, c.adCalls);
    EXPECT_EQ(Bridge().CallsOf(NativeBridge::kGooglePayBridge, "InitPay"), c.payCalls);
    const bool android = c.platform == engine::RuntimePlatform::Android;
    // A dynamic_cast to the Android class gives null for every other class, so comparing "not
    // null" with the platform flag checks both directions in one line: Android must have the
    // class, the others must not.
    EXPECT_EQ(dynamic_cast<Orv::ADManager_Android*>(sdk.adManager.get()) != nullptr, android);
    EXPECT_EQ(dynamic_cast<PayManager_Android*>(sdk.payManager.get()) != nullptr, android);
    EXPECT_EQ(dynamic_cast<ThirdAccountManager_Android*>(sdk.thridAccountManager.get()) != nullptr, android);
    EXPECT_EQ(dynamic_cast<VigiloManager_Android*>(sdk.vigiloManager.get()) != nullptr, android);
    EXPECT_EQ(dynamic_cast<Orv::UserManager_Android*>(sdk.userManager) != nullptr, android);
    // Elsewhere the neutral defaults: no advert is ever ready.
    if (!android) {
      EXPECT_FALSE(sdk.IsRewardVideoReady());
    }
  }
}

// Three answers are posted in the same frame but settle at different times. The cancel is handled
// on frame 1, while the failure and the completion wait 0.2 s, which is four more frames.
TEST_F(SDKManagerTest, MessagesArriveOnALaterFrameAndThePurchaseAnswersWaitTwoTenths) {
  InitAndroid();
  Post("OnPurchaseCancel");
  Post("OnPurchaseFail", "the store's failure text");
  Post("OnPurchaseComplete", R"({"orderId":"GPA.1","productId":"coins_1","purchaseToken":"t1"})");
  EXPECT_TRUE(Calls("PayManager.PurchaseCallback").empty()) << "never inside the call that posts";
  Step(1);
  EXPECT_EQ(Calls("PayManager.PurchaseCallback"), std::vector<std::string>{"PayManager.PurchaseCallback(failed)"})
      << "a cancel is handled at once";
  Step(2);
  EXPECT_EQ(Calls("PayManager.PurchaseCallback").size(), 1u) << "0.1 s later the delayed answers still wait";
  // Frames 2 and 3 brought the wait to 0.1 s; four more bring it to 0.3 s, past the 0.2 s limit.
  // Both delayed answers have then run, in the order they were posted.
  Step(4);
  EXPECT_EQ(Calls("PayManager.PurchaseCallback"),
            (std::vector<std::string>{"PayManager.PurchaseCallback(failed)", "PayManager.PurchaseCallback(failed)",
                                      "PayManager.PurchaseCallback(GPA.1)"}));
}

// The three completions overlap inside the 0.2 s wait, so each needs its own pending answer. With
// one shared slot, C would overwrite A and B and two paid orders would be lost.
TEST_F(SDKManagerTest, AnswersInQuickSuccessionAreEachHandledOnceInOrder) {
  InitAndroid();
  EventCounter purchases(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE);
  for (const char* id : {"A", "B", "C"}) Post("OnPurchaseComplete", std::string(R"({"orderId":")") + id + "\"}");
  Step(10);
  EXPECT_EQ(Calls("PayManager.PurchaseCallback"),
            (std::vector<std::string>{"PayManager.PurchaseCallback(A)", "PayManager.PurchaseCallback(B)",
                                      "PayManager.PurchaseCallback(C)"}));
  ASSERT_EQ(purchases.count, 3);
  // The event carries JSON text with the order's id and its raw store answer under
  // paySuccessReturnData, so listeners can work from the payload alone.
  EXPECT_NE(purchases.payloads[0].find("\"orderId\":\"A\""), std::string::npos);
  EXPECT_NE(purchases.payloads[0].find("paySuccessReturnData"), std::string::npos);
}

TEST_F(SDKManagerTest, TheRemoteConfigurationIsAdoptedOnceAndTheLocalOneMergesUnderIt) {
  SDKManager& sdk = Sdk();
  sdk.SetLocalConfig({{"a", "local"}, {"b", "local"}});
  EXPECT_EQ(sdk.gameConfig.at("a"), "local") << "before a remote configuration the local one is taken whole";
  // None of these texts may count as the first configuration. If "{}" did, the adoption flag would
  // be set and the real configuration that follows would be refused.
  for (const char* ignored : {"", "{}", "[1,2]", "not json"}) sdk.SetServerConfig(ignored);
  EXPECT_FALSE(sdk.isServerConfigInit);
  sdk.SetServerConfig(R"({"a":"remote","n":2,"f":1.5})");
  EXPECT_TRUE(sdk.isServerConfigInit);
  EXPECT_EQ(sdk.gameConfig.at("a"), "remote");
  EXPECT_EQ(sdk.gameConfig.at("b"), "local") << "keys the remote lacks keep theirs";
  EXPECT_EQ(sdk.gameConfig.at("n"), "2") << "numbers as their JSON text";
  EXPECT_EQ(sdk.gameConfig.at("f"), "1.5");
  sdk.SetServerConfig(R"({"a":"second"})");
  EXPECT_EQ(sdk.gameConfig.at("a"), "remote") << "only the first non-empty one is adopted";
  // Merging works the same in either order: a local value fills a gap, as "c" does, and never
  // replaces a remote one, as "a" shows.
  sdk.SetLocalConfig({{"a", "late"}, {"c", "late"}});
  EXPECT_EQ(sdk.gameConfig.at("a"), "remote") << "the remote value wins";
  EXPECT_EQ(sdk.gameConfig.at("c"), "late");
}

TEST_F(SDKManagerTest, TheRemoteConfigurationFileArrivesAsAMessage) {
  const std::string path = home_ + "/remote.json";
  std::filesystem::create_directories(home_);
  ASSERT_TRUE(engine::Files::WriteAllText(path, R"({"Speed":"7"})"));
  // The path must be set before InitSDK, since nothing after it asks for the file. The content
  // then travels as a message, which is why the configuration is still absent right after
  // InitAndroid.
  engine::Settings::Set("remote_config_file", path);
  InitAndroid();
  EXPECT_FALSE(Sdk().isServerConfigInit);
  Step(2);
  EXPECT_EQ(Sdk().gameConfig.at("Speed"), "7");
  // The setting is put back to empty so that a later start does not load this file again.
  engine::Settings::Set("remote_config_file", "");
}

TEST_F(SDKManagerTest, TheCheckShopIsLoadedForTheRunningVersionWithANetwork) {
  struct Case {
    const char* config;
    bool offline;
    bool reloads;
  };
  // The version has to match as a string: the number 101 and a missing key are both treated as no
  // match. The second row differs from the first just in being offline, which isolates the network
  // condition.
  const Case cases[] = {
      {R"({"checkShopVersion":"1.0.1"})", false, true},
      {R"({"checkShopVersion":"1.0.1"})", true, false},
      {R"({"checkShopVersion":"1.0.2"})", false, false},
      {R"({"checkShopVersion":101})", false, false},
      {R"({"other":"1.0.1"})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config + std::string(c.offline ? " offline" : ""));
    // A manager adopts one server configuration and ignores later ones, so without a fresh start
    // the second row's text would never be looked at.
    Restart();
    InitAndroid();
    Bridge().offline = c.offline;
    Post("SetServerConfig", c.config);
    Step(1);
    EXPECT_EQ(Calls("ShopDataMode.ReloadCheckShopList").size(), c.reloads ? 1u : 0u);
  }
}

TEST_F(SDKManagerTest, ARewardedVideoPaysOnceWhateverAnswersFollow) {
  InitAndroid();
  Bridge().ads.rewardReady = true;
  // The scripted answers come 1.0, 1.2 and 1.3 s after the show. The first success uses up the
  // stored callbacks, so the second success and the failure find nothing to run.
  Bridge().ads.rewardAnswers = {{"OnRewardVideoCompletedCallback", 1.0f}, {"OnRewardVideoCompletedCallback", 1.2f},
                                {"OnRewardVideoFailedCallback", 1.3f}};
  EventCounter videos(Orv::EventManager::EVENT_VIDEO_SUCCESS);
  int paid = 0, failed = 0;
  ASSERT_TRUE(Sdk().ShowRewardVdeo("5", engine::Action::Forever([&] { ++paid; }),
                                   engine::Action::Forever([&] { ++failed; })));
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kAdsBridge, "showRewardVideo"), std::vector<std::string>{"showRewardVideo(5)"});
  // 15 frames are 0.75 s, before the first answer. The next 30 reach 2.25 s, after the last answer
  // at 1.3 s and its 0.2 s wait.
  Step(15);
  EXPECT_EQ(paid, 0) << "the answer is late";
  Step(30);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(failed, 0) << "a stray failure after the success runs nothing";
  EXPECT_EQ(videos.count, 1);
}

// There is one slot for the success callback. An accepted show overwrites it, a refused show must
// not touch it, and a success empties it.
TEST_F(SDKManagerTest, RewardedVideoShowsKeepTheCallbacksOfTheLastShowOnly) {
  InitAndroid();
  int first = 0, second = 0;
  EXPECT_FALSE(Sdk().ShowRewardVdeo("1", engine::Action::Forever([&] { ++first; })));
  EXPECT_FALSE(static_cast<bool>(Sdk().rewardVideoSuccessCallback)) << "nothing stored while no video is ready";
  Bridge().ads.rewardReady = true;
  // With no scripted answers the accepted show stays pending, so its callback is still in the slot
  // when the next shows are tried. The success is posted by hand below.
  Bridge().ads.rewardAnswers = {};
  ASSERT_TRUE(Sdk().ShowRewardVdeo("1", engine::Action::Forever([&] { ++first; })));
  Bridge().ads.rewardReady = false;
  EXPECT_FALSE(Sdk().ShowRewardVdeo("2", engine::Action::Forever([&] { ++second; })));
  EXPECT_TRUE(static_cast<bool>(Sdk().rewardVideoSuccessCallback)) << "a refused show leaves the earlier one";
  Bridge().ads.rewardReady = true;
  ASSERT_TRUE(Sdk().ShowRewardVdeo("2", engine::Action::Forever([&] { ++second; })));
  Post("OnRewardVideoCompletedCallback");
  Step(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // This counter is created after the first success was settled, so it can count only the stray
  // one posted next.
  EventCounter videos(Orv::EventManager::EVENT_VIDEO_SUCCESS);
  Post("OnRewardVideoCompletedCallback");
  Step(10);
  EXPECT_EQ(videos.count, 0) << "a success with no stored callback raises nothing";
}

// What the immediate-mode pass of the last frame wrote, joined.
std::string DrawnTexts() {
  std::string out;
  // The separator keeps the end of one label from running into the start of the next when the
  // joined text is searched.
  for (const engine::GuiLabel& l : engine::ImmediateGui::Labels()) out += l.text + "|";
  return out;
}

// The times run from the show. The advert lasts 2.5 s, then the scripted delay passes, then the
// 0.2 s wait. A zero delay settles at about 2.7 s and the late case at about 3.7 s.
TEST_F(SDKManagerTest, TheDesktopNetworkShowsTheStandInAdvertAndPaysAfterIt) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, float>> answers;
    int paid, failed;
  };
  const Case cases[] = {
      {"watched", {{"OnRewardVideoCompletedCallback", 0.0f}}, 1, 0},
      {"failed", {{"OnRewardVideoFailedCallback", 0.0f}}, 0, 1},
      {"late", {{"OnRewardVideoCompletedCallback", 1.0f}}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    InitAndroid();
    Bridge().UseDesktopAdverts();
    Bridge().ads.rewardAnswers = c.answers;
    ASSERT_TRUE(Sdk().IsRewardVideoReady()) << "a phone with a network has a video";
    int paid = 0, failed = 0;
    ASSERT_TRUE(Sdk().ShowRewardVdeo("15", engine::Action::Forever([&] { ++paid; }),
                                     engine::Action::Forever([&] { ++failed; })));
    // After two frames about 2.4 s of the advert are left, and the label reads 3 because the
    // countdown rounds up.
    Step(2);
    EXPECT_NE(DrawnTexts().find(Orv::TestAdvertPanel::kTitle), std::string::npos) << DrawnTexts();
    EXPECT_NE(DrawnTexts().find("Reward in 3 s"), std::string::npos) << DrawnTexts();
    EXPECT_TRUE(engine::ImmediateGui::Covers({320, 568})) << "touches under the advert are held";
    EXPECT_TRUE(engine::ImmediateGui::Covers({5, 1130}));
    Step(40);  // 2.1 s in: the advert still runs
    EXPECT_TRUE(Orv::TestAdvertPanel::Showing());
    EXPECT_EQ(paid + failed, 0) << "nothing is settled while the advert runs";
    // The total is now 62 frames, or 3.1 s: past 2.7 s for the immediate answers but short of 3.7
    // s for the late one. The 20 extra frames of the late case bring it to 4.1 s.
    Step(20);  // past 2.5 s and the 0.2 s settle
    EXPECT_FALSE(Orv::TestAdvertPanel::Showing());
    if (c.answers.front().second > 0) {
      EXPECT_EQ(paid, 0) << "a late answer counts from the advert's end";
      Step(20);
    }
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(DrawnTexts().find(Orv::TestAdvertPanel::kTitle), std::string::npos) << "the panel is gone";
    EXPECT_FALSE(engine::ImmediateGui::Covers({320, 568}));
  }
}

TEST_F(SDKManagerTest, TheDesktopNetworkCanBeSwitchedOffAndScriptedNotReady) {
  InitAndroid();
  engine::Settings::Set("test_adverts", "false");
  // The switch takes effect when the desktop network is set up, so the setting is written before
  // each of the two calls.
  Bridge().UseDesktopAdverts();
  EXPECT_FALSE(Sdk().IsRewardVideoReady()) << "test_adverts off: no videos";
  engine::Settings::Set("test_adverts", "true");
  Bridge().UseDesktopAdverts();
  // This comes after UseDesktopAdverts with adverts switched on, so the refusal below is due to
  // the scripted state and not to the setting.
  Bridge().ads.rewardReady = false;
  EXPECT_FALSE(Sdk().ShowRewardVdeo("15", engine::Action::Forever([] {})));
  Step(2);
  EXPECT_FALSE(Orv::TestAdvertPanel::Showing()) << "a refused show draws nothing";
}

// A refused show returns false and makes no bridge call. The in-game advert has no ready check
// here; instead, text that is empty or just spaces is dropped before the bridge.
TEST_F(SDKManagerTest, BannerAndInterstitialShowOnlyWhenReady) {
  InitAndroid();
  EXPECT_FALSE(Sdk().ShowBanner());
  EXPECT_FALSE(Sdk().ShowInterstitialAd());
  EXPECT_TRUE(Bridge().CallsOf(NativeBridge::kAdsBridge, "showBottomADBannar").empty());
  Bridge().ads.bannerReady = true;
  Bridge().ads.interstitialReady = true;
  EXPECT_TRUE(Sdk().ShowBanner());
  EXPECT_TRUE(Sdk().ShowInterstitialAd());
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kAdsBridge, "showBottomADBannar"), std::vector<std::string>{"showBottomADBannar(bottom)"});
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kAdsBridge, "showInterstitialAD").size(), 1u);
  for (const char* blank : {"", "   "}) Sdk().showInGameAD(blank);
  EXPECT_TRUE(Bridge().CallsOf(NativeBridge::kAdsBridge, "showInGameAD").empty());
  Sdk().showInGameAD("{\"x\":1}");
  EXPECT_EQ(Bridge().CallsOf(NativeBridge::kAdsBridge, "showInGameAD").size(), 1u);
}

TEST_F(SDKManagerTest, BasicModeIsAnAndroidReleaseFromOneToSeven) {
  struct Case {
    engine::RuntimePlatform platform;
    const char* version;
    bool basic;
  };
  // The part before the first dot is read as a whole number and must lie from 1 to 7. So "7.1.2"
  // gives 7 and counts, "10" gives 10 and not a leading 1, and an empty or non-numeric part gives
  // false.
  const Case cases[] = {
      {engine::RuntimePlatform::Android, "7.1.2", true},  {engine::RuntimePlatform::Android, "1", true},
      {engine::RuntimePlatform::Android, "8.0", false},   {engine::RuntimePlatform::Android, "10", false},
      {engine::RuntimePlatform::Android, "", false},      {engine::RuntimePlatform::Android, "x.1", false},
      {engine::RuntimePlatform::Android, "0.9", false},   {engine::RuntimePlatform::IPhonePlayer, "7.1", false},
      {engine::RuntimePlatform::LinuxPlayer, "7.1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Restart();
    engine::Device::SetPlatform(c.platform);
    Bridge().ScriptAnswer(NativeBridge::kNativeManager, "getOSVersion", std::string(c.version));
    EXPECT_EQ(Sdk().isBasicMode(), c.basic);
  }
}

// Every reported order joins the cache, a repeat too (its second verification is answered 685 and only
// consumes it), and each report replays through the login event.
TEST_F(SDKManagerTest, EveryReportedOrderIsCachedAndReplayedThroughTheLoginEvent) {
  InitAndroid();
  ObjectManager::GetInstance();  // the models, the shop's login listener among them, as in the game
  EventCounter logins(static_cast<int>(UserEventType::LOGIN_GAME_SERVER_SUCCEED));
  EventCounter replays(Orv::EventManager::EVENT_NATIVE_PURCHASE_COMPLETE);
  // The three messages are handled in one frame, and just the first raises the login event: "[]"
  // is a valid list with no orders, whereas blank or broken text stops before the replay.
  Post("OnReplenishOrderLogic", "[]");
  Post("OnReplenishOrderLogic", "   ");
  Post("OnReplenishOrderLogic", "{not json");
  Step(1);
  EXPECT_TRUE(ProductModel::Instance().noConsumeCacheData.empty());
  EXPECT_EQ(logins.count, 1) << "an empty list still replays; blank and broken texts do nothing";
  const std::string two = R"([{"orderId":"O1","purchaseToken":"T1","productId":"p"},{"orderId":"O2","purchaseToken":"T2"}])";
  Post("OnReplenishOrderLogic", two);
  Step(1);
  Post("OnReplenishOrderLogic", two);
  Post("OnReplenishOrderLogic", R"([{"orderId":"O1","purchaseToken":"T3"}])");
  Step(1);
  const auto& cache = ProductModel::Instance().noConsumeCacheData;
  // The list of two is reported twice and a single order once, 2 + 2 + 1 = 5. Orders are not
  // matched by id, so entries 0, 2 and 4 all carry O1.
  ASSERT_EQ(cache.size(), 5u) << "the repeat is added again";
  // The cached text is the order's own object cut out of the list, with its keys in the order they
  // came.
  EXPECT_EQ(cache[0].paySuccessReturnData, R"({"orderId":"O1","purchaseToken":"T1","productId":"p"})");
  EXPECT_EQ(cache[2].paySuccessReturnData, cache[0].paySuccessReturnData);
  EXPECT_TRUE(cache[0].consumeCache);
  EXPECT_EQ(logins.count, 4) << "each report raises the login event";
  // Every report replays the whole cache: an order whose replay found no login is tried again.
  EXPECT_EQ(replays.count, 2 + 4 + 5);
  EXPECT_EQ(Calls("ShopDataMode.dealNoConsumeOrder").size(), 11u);
}

// On every platform's store bridge (Android's, and the base one of iOS and the desktop).
TEST_F(SDKManagerTest, AFailedShopConfigurationIsHandedOnAsFailed) {
  for (engine::RuntimePlatform platform :
       {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxPlayer}) {
    SCOPED_TRACE(static_cast<int>(platform));
    Restart();
    engine::Device::SetPlatform(platform);
    Sdk().InitSDK();
    Orv::CallTrace::Clear();
    // Catalogue rows carry a device name that has to fit the platform. The desktop run uses the
    // "android" rows, in line with the platform text it reports.
    const std::string device = platform == engine::RuntimePlatform::IPhonePlayer ? "ios" : "android";
    EventCounter updates(Orv::EventManager::EVENT_UPDATE_SERVER_SHOP_PRO_LIST);
    Post("OnPurchaseConfigDataFailed", R"({"inAppProductInfo":[{"id":1,"device":")" + device + R"("}],"groupIndex":"a"})");
    // The empty text is dropped: it adds no second parse call and no update event.
    Post("OnPurchaseConfigDataFailed", "");
    Step(1);
    EXPECT_EQ(Calls("ProductModel.ParseDataFromServer"), std::vector<std::string>{"ProductModel.ParseDataFromServer(False)"});
    EXPECT_FALSE(ProductModel::Instance().isInitServerShop);
    EXPECT_TRUE(ProductModel::Instance().isSeverConfigDataFailedStatus);
    // A failed configuration does not block a later good one. The new list replaces the old,
    // leaving only id 2, and the two updates counted are one from the failure and one from this
    // success.
    Post("OnPurchaseConfigDataSucess", R"({"inAppProductInfo":[{"id":2,"device":")" + device + R"("}],"groupIndex":"b"})");
    Step(1);
    EXPECT_TRUE(ProductModel::Instance().isInitServerShop);
    ASSERT_EQ(ProductModel::Instance().shopList.size(), 1u);
    EXPECT_EQ(ProductModel::Instance().shopList[0].id, 2);
    EXPECT_EQ(updates.count, 2);
  }
}

TEST_F(SDKManagerTest, StorePricesPrivacyAnswersAndLogLines) {
  InitAndroid();
  EventCounter privacy(static_cast<int>(UserEventType::PRIVACY_SET_UPDATE_EVENT));
  EventCounter closed(static_cast<int>(UserEventType::MAIN_POP_CLOSE_SHOW));
  // The catalogue has to be loaded before the prices arrive, because a price row finds its product
  // by comparing productId with payId.
  ProductModel::Instance().ParseDataFromServer(R"({"inAppProductInfo":[{"id":1,"device":"android","payId":"coins_1"}]})", true);
  Post("OnRequestProductsComplete",
       R"([{"productId":"coins_1","price":"$0.99","currencyCode":"USD","price_amount_micros":"990000"},{"productId":"coins_1","price":"x"}])");
  Post("OnRequestPrivacyTrackCallback", "3");
  Step(1);
  // The prices apply to the catalogue's products of that store id.
  ASSERT_EQ(ProductModel::Instance().shopList.size(), 1u);
  EXPECT_EQ(ProductModel::Instance().shopList[0].localPrice, "$0.99") << "the first row of a product wins";
  // The store sends millionths of the currency unit as text, and the model keeps whole units:
  // "990000" becomes 0.99.
  EXPECT_FLOAT_EQ(ProductModel::Instance().shopList[0].price_amount_micros, 0.99f);
  EXPECT_TRUE(ProductModel::Instance().isInitLocalPrice);
  // The player's choice is passed on unchanged as the event's payload, and the same message also
  // raises the close event once.
  EXPECT_EQ(privacy.payloads, std::vector<std::string>{"3"});
  EXPECT_EQ(closed.count, 1);
}

}  // namespace
}  // namespace yelvo::test
