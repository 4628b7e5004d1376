// A tour of every screen and pop-up of the whole game, headless, driven as a player drives it: taps
// through the input queue where a player taps and the back key. At each stop the frame is drawn
// offscreen, kept as a picture ($YELVO_TOUR_DIR, else the test's own home; $YELVO_TOUR_SMALL_DIR gets a
// copy at a third of the size, which scripts/screens puts in docs/screens) and checked by ScreenChecks:
// no drawn text empty, no text past its rectangle or cut by a mask, no bare text key, no sprite the
// renderer drew without its picture, no reachable button off the screen or under or across another,
// nothing a least form draws as a stand-in. The game's server address is a closed port
// of the loopback: the tour reaches no server.
//
// A finding fails the tour unless kKnownFindings names it with its reason; an entry that no longer
// matches anything is reported, to be taken out. A new screen joins the tour as a Visit in one of the
// runs below (docs/screens.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "boot/HotViewData.h"
#include "boot/HotViewLogic.h"
#include "boot/LoginVideoLogic.h"
#include "boot/LowVersionUpgradeViewData.h"
#include "boot/LowVersionUpgradeViewLogic.h"
#include "boot/VersionUpdateViewData.h"
#include "boot/VersionUpdateViewLogic.h"
#include "boot/res/ResMgr.h"
#include "characters/CharacterBase.h"
#include "e2e/ScreenChecks.h"
#include "engine/app/Screen.h"
#include "engine/ui/Selectable.h"
#include "e2e/TourPictures.h"
#include "e2e/TownRunTestFixture.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "skins/BubbleDressupItemLogic.h"
#include "characters/CharacterViewLogic.h"
#include "characters/CharacterBubble.h"
#include "characters/Character.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "engine/app/Settings.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/input/Input.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Utf8.h"
#include "core/StoryDataManager.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"
#include "engine/store/PlayerPrefs.h"
#include "server/ServerManager.h"
#include "player/ItemDataModel.h"
#include "core/ObjectManager.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/album/PhotoItem.h"
#include "engine/render/SpriteCatalog.h"
#include "home/ChangeCharacterInfoViewLogic.h"
#include "home/FiveStarViewLogic.h"
#include "home/GameHelpViewLogic.h"
#include "home/GameSettingNewHelpViewLogic.h"
#include "home/GameSettingNewViewLogic.h"
#include "home/MainMenuCatalogViewLogic.h"
#include "home/MainUIButtonType.h"
#include "home/MainUIViewLogic.h"
#include "home/QuitGameAlertViewLogic.h"
#include "core/StaticDataManager.h"
#include "minigames/weekend/WeekendGoLeveHelpViewLogic.h"
#include "minigames/weekend/WeekendGoLevelIconLogic.h"
#include "minigames/weekend/WeekendGoLevelModel.h"
#include "minigames/weekend/WeekendGoLevelPreViewLogic.h"
#include "minigames/weekend/WeekendGoLevelViewLogic.h"
#include "level/FingerHintViewLogic.h"
#include "characters/BubbleViewLogic.h"
#include "player/ItemDataModel.h"
#include "engine/base/Random.h"
#include "restaurant/BubbleHireItemLogic.h"
#include "restaurant/CharacterHireManager.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/INPCEmploySlotVO.h"
#include "restaurant/NPCEmployModel.h"
#include "restaurant/NpcModel.h"
#include "restaurant/employ/CharacterHireViewLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotInfoLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotTableLogic.h"
#include "restaurant/employ/NpcEmployNpcSlotViewLogic.h"
#include "restaurant/employ/NpcEmployRestaurantItemLogic.h"
#include "restaurant/employ/NpcEmployBooksViewLogic.h"
#include "restaurant/employ/NpcEmployNewShopItemLogic.h"
#include "restaurant/employ/NpcEmployNewShopViewLogic.h"
#include "ui/TipViewLogic.h"
#include "shop/ShopViewLogic.h"
#include "restaurant/NpcAiBase.h"
#include "restaurant/NpcManager.h"
#include "restaurant/ai/NpcFSMManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurant/cookbook/CookBookCompleteViewLogic.h"
#include "restaurant/cookbook/CookBookDetailsViewLogic.h"
#include "restaurant/cookbook/CookBookFoodItemLogic.h"
#include "restaurant/cookbook/CookBookItemLogic.h"
#include "restaurant/cookbook/CookBookPageItemLogic.h"
#include "restaurant/cookbook/CookBookViewLogic.h"
#include "level/GameStageSettingViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "sceneevents/BigEventIconUIViewLogic.h"
#include "town/ITownMapPathPoint.h"
#include "town/AreaCompleteLogic.h"
#include "town/QuickBuildViewLogic.h"
#include "town/TownCamera.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "sceneevents/SceneEventManager.h"
#include "sceneevents/SceneEventStartViewLogic.h"
#include "sceneevents/SceneEventViewLogic.h"
#include "sceneevents/SceneSubEventView2Logic.h"
#include "seasonevents/ExchangeFixture.h"
#include "seasonevents/ExchangeDoubleViewLogic.h"
#include "seasonevents/ExchangeFurnitureViewLogic.h"
#include "seasonevents/ExchangeHelpViewLogic.h"
#include "seasonevents/ExchangeLeafGiftViewLogic.h"
#include "seasonevents/ExchangeSettlementViewLogic.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CommonTableViewLogic.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/ChangeClothSpace.h"
#include "engine/render/RenderBackend.h"
#include "skins/RoleClothModel.h"
#include "skins/CosplayChoseViewLogic.h"
#include "skins/CosplayPressViewLogic.h"
#include "skins/ExchangeCosplayRoadViewLogic.h"
#include "skins/ExchangeCosplayViewLogic.h"
#include "town/ITownCosplayItem.h"
#include "town/TownModel.h"
#include "home/TopUIViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "debug/editor/EditLevelViewLogic.h"
#include "level/GameViewLogic.h"
#include "wordpuzzle/LetterObject.h"
#include "results/SuccessViewLogic.h"
#include "results/WordDictionaryViewLogic.h"
#include "results/WordSearchViewLogic.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "seasonevents/DayItemLogic.h"
#include "home/MainPopManager.h"
#include "seasonevents/PuzzlePassBuyLevelViewLogic.h"
#include "ui/IBaseViewCounter.h"
#include "seasonevents/PuzzlePassBuyPermitViewLogic.h"
#include "seasonevents/PuzzlePassHelpViewLogic.h"
#include "seasonevents/PuzzlePassIconLogic.h"
#include "seasonevents/PuzzlePassItemLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "shop/ProductModel.h"
#include "seasonevents/SignInModel.h"
#include "seasonevents/SignInViewLogic.h"
#include "shop/MonthCardReceiveRewardsViewLogic.h"
#include "shop/MonthCardModel.h"
#include "shop/MonthCardShopItemLogic.h"
#include "shop/MonthCardViewItemLogic.h"
#include "ui/NestPageListView.h"
#include "engine/scene/Layout.h"
#include "shop/PiggyBankHelpViewLogic.h"
#include "shop/PiggyBankModel.h"
#include "challenge/ChallengeGoHomeAlert.h"
#include "challenge/ChallengeHelpViewLogic.h"
#include "challenge/ChallengeIconUIViewLogic.h"
#include "challenge/ChallengeLevelModel.h"
#include "support/PiggyBankSetup.h"
#include "challenge/ChallengeLevelNewItemViewLogic.h"
#include "challenge/ChallengeIconViewLogic.h"
#include "challenge/ChallengeLevelItemViewLogic.h"
#include "challenge/ChallengeLevelNewViewLogic.h"
#include "challenge/ChallengeLevelViewLogic.h"
#include "challenge/ChallengeLockViewLogic.h"
#include "challenge/ChallengeMapSideIcons.h"
#include "challenge/ChallengePreviewViewLogic.h"
#include "challenge/ChallengeSlotLockViewLogic.h"
#include "challenge/ChallengeTicketBuyViewLogic.h"
#include "challenge/ChallengeUnlockStageViewLogic.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "wordpuzzle/GameCsvData.h"
#include "platform/ABTestManager.h"
#include "player/LanguageModel.h"
#include "player/LangTypeKey.h"
#include "player/LocalizedLang.h"
#include "engine/text/Strings.h"
#include "shop/PiggyBankSettlementViewLogic.h"
#include "shop/PiggyBankShowViewLogic.h"
#include "shop/RemoveADsGiftViewLogic.h"
#include "shop/RemoveADsViewLogic.h"
#include "activities/IceBreakerGiftModel.h"
#include "shop/ShopItemLogic.h"
#include "shop/ShopDataMode.h"
#include "shop/ShopViewLogic.h"
#include "shop/UserADDataModel.h"
#include "ui/AlertViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideModel.h"
#include "story/tutorial/GuideOverlays.h"
#include "story/views/DialogViewLogic.h"
#include "story/views/GuideChaDialog.h"
#include "tasks/msgstory/MsgStoryViewLogic.h"
#include "tasks/MsgStoryVO.h"
#include "town/TownCamera.h"
#include "town/TownMapCtrl.h"
#include "town/UICloudFlipEffectViewLogic.h"
#include "ui/ChooseLanguageViewLogic.h"
#include "server/views/AccountViews.h"
#include "skins/CosplayViewLogic.h"
#include "support/SealedMachine.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/TaskViewLogic.h"
#include "support/IceGiftSetup.h"
#include "activities/CommonGiftViewLogic.h"
#include "activities/CommonGoldGiftModel.h"
#include "activities/CommonMixtureGiftModel.h"
#include "activities/CommonStrategyGiftDiamondModel.h"
#include "activities/CommonStrategyGiftGoldModel.h"
#include "activities/CommonStrategyGiftViewLogic.h"
#include "activities/IceGiftViewLogic.h"
#include "debug/options/DebugConsole.h"
#include "debug/overlays/DebugLanguageLetterViewLogic.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "activities/FurnitureGiftViewLogic.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/NPCStoryViewLogic.h"
#include "skins/CosplayChooseDiamondModel.h"
#include "skins/CosplayDataModel.h"
#include "skins/CosplayChoseDiamondViewLogic.h"
#include "skins/MoneyForSkinHelpViewLogic.h"
#include "skins/MoneyForSkinItemLogic.h"
#include "skins/MoneyForSkinModel.h"
#include "skins/MoneyForSkinViewLogic.h"
#include "tasks/taskline/TownTaskModel.h"
#include "town/TownSlotVO.h"
#include "activities/FurnitureModel.h"
#include "home/CosplayRewardViewLogic.h"
#include "player/GameDataModel.h"
#include "results/ExtraWordAwardViewLogic.h"
#include "restaurantevents/diningcar/DiningCarIconViewLogic.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarPeopleItemLogic.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/diningcar/DiningHelpViewLogic.h"
#include "restaurantevents/diningcar/UICreamWordsPanelLogic.h"
#include "restaurantevents/pizza/TakeawayAwardItemLogic.h"
#include "restaurantevents/pizza/TakeawayHelpViewLogic.h"
#include "restaurantevents/pizza/TakeawayIconUIViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "restaurantevents/pizza/TakeawayShopViewLogic.h"
#include "restaurantevents/pizza/TakeawayViewLogic.h"
#include "activities/MailIconLogic.h"
#include "activities/MailViewLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "activities/ActivityVO.h"
#include "minigames/diceboard/RichManGiftModel.h"
#include "minigames/diceboard/RichmanDiceViewLogic.h"
#include "minigames/diceboard/RichmanGiftViewLogic.h"
#include "minigames/diceboard/RichmanHelpViewLogic.h"
#include "minigames/diceboard/RichmanIconUIViewLogic.h"
#include "minigames/diceboard/RichmanItemLogic.h"
#include "minigames/diceboard/RichmanMapCellLogic.h"
#include "minigames/diceboard/RichmanModel.h"
#include "minigames/diceboard/RichmanPlayerCellLogic.h"
#include "minigames/diceboard/RichmanViewLogic.h"
#include "minigames/slotmachine/SlotMachineHelpViewLogic.h"
#include "minigames/slotmachine/SlotMachineIconLogic.h"
#include "minigames/slotmachine/SlotMachineModel.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "home/RedPoint.h"
#include "minigames/wheel/UIGameWheelViewLogic.h"
#include "minigames/wheel/WheelADAlertViewLogic.h"
#include "minigames/wheel/WheelItemLogic.h"
#include "minigames/wheel/WheelModel.h"
#include "minigames/wheel/WheelViewLogic.h"

namespace yelvo::test {
namespace {

// Findings the tour knows of and lets pass, each with why what it sees is as designed (TourPictures.h).
constexpr KnownFinding kKnownFindings[] = {
    // The challenge map's reward slider is the stars' way from the last star reward to the next (28 of
    // 30 stars: 87%); the "2/3" beside it is the page count, `ChapterText` = "{0}/{1}" with `currentPage`
    // and `maxPage`, not the slider's value.
    {"bar mismatch", "ChallengeLevelNewView/RewardNodeGo/RewardSliderAnim", "challenge-map*: the reward slider at 87% beside 2/3"},
    // The app-update's reward form clears the invitation's details line; its reward and claim stand below.
    {"empty text", "VersionUpdateView/ContentBg/ContentInfo", "app-update-reward: the details line is cleared by design"},
    // A recipe not owned that comes from an offer names no task or level: its description keeps the
    // layout's (empty) text.
    {"empty text", "CookBookDetailsView/viewBg/describeParent/describeText",
     "recipe-details-for-sale: an offer's recipe has no unlock hint by design"},
    // A scene event's marker stands on its spot of the town wherever the camera puts that; at this stop
    // the spot lies by the top bar, whose counters are drawn over the marker's top.
    {"buttons overlap", "EmojiParent/SceneEventBubble/Bubble_bg | with Main/Canvas/PopLayer/TopUIView/Bar/",
     "town-event-spots: a marker stands on its spot by the top bar"},
};

class ScreenTourTest : public TownRunTestFixture {
 protected:
  void SetUp() override {
    TownRunTestFixture::SetUp();
    ::setenv("YELVO_AUDIO", "off", 1);
    CloseServerAddresses();
  }
  void TearDown() override {
    CompareWithKnown();
    ++ToursRun();
    TownRunTestFixture::TearDown();
  }
  // Every address the game may reach points at a loopback port nothing listens on; the wall clock is
  // fixed (a Monday noon) and steps with the frames, so every run draws the same pictures.
  static void CloseServerAddresses() {
    engine::Clock::SetNowMillis(1767614400000, true);
    const std::string closed = testsupport::ClosedServerUrl();
    for (const char* key : {"server_url", "manifest_url", "dictionary_url"}) engine::Settings::Set(key, closed + "/");
    engine::Settings::Set("error_report_url", "http://tour@127.0.0.1:" + closed.substr(closed.rfind(':') + 1) + "/errors/1");
  }
  // Mounts a package configuration (the languages a package holds) over the data pack's.
  void MountPackageConfig(const std::string& json) {
    bundleFile_ = (std::filesystem::path(home_) / "package.zip").string();
    std::filesystem::create_directories(home_);
    ASSERT_TRUE(engine::Bundle::Write(bundleFile_, {{"PackageConfig.json", json}}));
    bundle_ = engine::Bundle::Open(bundleFile_);
    ASSERT_TRUE(bundle_);
    engine::Assets::Mount(bundle_);
  }
  void Restart() {
    RestartEngine();
    CloseServerAddresses();
  }

  static engine::Camera* UICamera() {
    engine::GameObject* cam = engine::GameObject::FindGlobal("UICamera");
    return cam ? cam->GetComponent<engine::Camera>() : nullptr;
  }
  // The frame as drawn now, offscreen at the design size; null without a renderer.
  static std::shared_ptr<engine::Texture2D> DrawnFrame() {
    auto renderer = engine::SdlRenderer::Offscreen(640, 1136);
    if (!renderer) return nullptr;
    engine::Canvas::ForceUpdateCanvases();
    renderer->RenderFrame();
    renderer->RenderFrame();  // as DrawStop: render textures show their picture
    return renderer->CaptureFrame();
  }
  // The drawn pixel at a point of a UI component's own space.
  static engine::Color32 PixelOf(const engine::Texture2D& frame, const engine::Component& c, float dx, float dy) {
    const engine::Vector3 world = c.transform().TransformPoint({dx, dy, 0});
    const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), world);
    return frame.GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // The brightness (0 to 1) of the drawn pixels over a UI object's rectangle, on a grid of 2 units;
  // `inset` units are left out at each edge.
  static std::vector<float> BrightnessOver(const engine::Texture2D& frame, const engine::GameObject& obj, float inset = 0) {
    std::vector<float> out;
    const engine::RectTransform* rt = obj.rectTransform();
    if (!rt) return out;
    const engine::Rect r = rt->rect();
    for (float y = r.y + inset; y <= r.y + r.height - inset; y += 2)
      for (float x = r.x + inset; x <= r.x + r.width - inset; x += 2) {
        const engine::Color32 c = PixelOf(frame, obj.transform(), x, y);
        out.push_back((0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255);
      }
    return out;
  }
  static engine::Vector2 ScreenOf(const engine::GameObject& obj) {
    return engine::RectTransformUtility::WorldToScreenPoint(UICamera(), obj.transform().position());
  }
  // A finger's tap on a UI object, then `after` frames.
  static void Tap(const engine::GameObject& obj, int after = 30) {
    const engine::Vector2 p = ScreenOf(obj);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(after);
  }
  static void TapAt(engine::Vector2 p, int after = 30) {
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, p, engine::TouchPhase::Ended);
    Frames(after);
  }
  // A tap on the descendant of that name of the view's object; false when it is not there or hidden.
  static bool TapNamed(const engine::GameObject& root, const char* name, int after = 60) {
    engine::GameObject* obj = root.FindDeep(name);
    if (!obj || !obj->activeInHierarchy()) return false;
    Tap(*obj, after);
    return true;
  }
  static void Back(int after = 60) {
    engine::Input::QueueBackKey();
    Frames(after);
  }
  template <class T>
  static T* Showing() {
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<T*>(h.Get()); v && !v->IsClosed() && v->gameObject().activeInHierarchy()) return v;
    return nullptr;
  }
  template <class T>
  static T* WaitFor(int frames = 60 * 5) {
    FramesUntil([] { return Showing<T>() != nullptr; }, frames);
    return Showing<T>();
  }

  // A UI rectangle's box on the screen (pixels, y up).
  struct ScreenBox {
    float left, bottom, right, top;
    float centreX() const { return (left + right) / 2; }
  };
  static bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.left < b.right - 1 && b.left < a.right - 1 && a.bottom < b.top - 1 && b.bottom < a.top - 1;
  }
  // The box of what an object draws: its shown pictures together.
  static ScreenBox DrawnBoxOf(const engine::GameObject& obj) {
    ScreenBox face{1e9f, 1e9f, -1e9f, -1e9f};
    for (engine::Image* img : obj.GetComponentsInChildren<engine::Image>()) {
      if (!img->gameObject().activeInHierarchy() || !img->gameObject().rectTransform()) continue;
      const ScreenBox part = ScreenBoxOf(*img->gameObject().rectTransform());
      face = {std::min(face.left, part.left), std::min(face.bottom, part.bottom), std::max(face.right, part.right),
              std::max(face.top, part.top)};
    }
    return face;
  }
  // Staff mode: every spot in sight whole on the screen and clear of the top bar's counters (a spot whose
  // slot is past an edge goes wholly past it). Returns how many spots are in sight.
  static int ExpectSpotsWholeAndClearOfTheBar() {
    engine::Canvas::ForceUpdateCanvases();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    std::vector<std::pair<std::string, ScreenBox>> buttons;
    if (TopUIViewLogic* bar = Showing<TopUIViewLogic>())
      for (engine::Selectable* s : bar->gameObject().GetComponentsInChildren<engine::Selectable>())
        if (s->IsActive() && s->gameObject().rectTransform())
          buttons.emplace_back(s->gameObject().name(), ScreenBoxOf(*s->gameObject().rectTransform()));
    EXPECT_FALSE(buttons.empty()) << "the top bar shows its counters";
    int spots = 0;
    for (const auto& handle : CharacterHireManager::Instance().bubbleList) {
      BubbleHireItemLogic* b = handle.Get();
      // A spot with no room over its slot waits out of sight (until the town is dragged to bring it in).
      if (!b || !b->gameObject().activeInHierarchy() || BubbleViewLogic::Waits(b->transform())) continue;
      const ScreenBox face = DrawnBoxOf(b->gameObject());
      if (face.right < face.left || face.right <= 0 || face.left >= w || face.top <= 0 || face.bottom >= h) continue;
      ++spots;
      SCOPED_TRACE(b->gameObject().name());
      EXPECT_TRUE(face.left >= 0 && face.right <= w && face.bottom >= 0 && face.top <= h)
          << "a spot cut by the screen's edge: (" << face.left << "," << face.bottom << ")-(" << face.right << "," << face.top << ")";
      for (const auto& [name, box] : buttons) EXPECT_FALSE(Overlap(face, box)) << "a spot under the top bar's " << name;
    }
    return spots;
  }
  // The staff guide's box clear of the close button that ends the staff mode.
  static void ExpectTheGuideClearOfTheClose(CharacterHireViewLogic& view) {
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* close = view.gameObject().FindDeep("CloseBtn");
    GuideViewLogic* guide = GuideManager::Instance().GuideView();
    ASSERT_TRUE(close && guide && guide->Dialogue.Get());
    const ScreenBox cross = ScreenBoxOf(*close->rectTransform());
    int boxes = 0;
    for (engine::Image* img : guide->Dialogue->GetComponentsInChildren<engine::Image>()) {
      if (!img->gameObject().activeInHierarchy() || !img->gameObject().rectTransform()) continue;
      ++boxes;
      EXPECT_FALSE(Overlap(ScreenBoxOf(*img->gameObject().rectTransform()), cross)) << img->gameObject().name() << " over the close button";
    }
    EXPECT_GT(boxes, 0) << "the guide says what the spots are";
  }
  static ScreenBox ScreenBoxOf(const engine::RectTransform& r) {
    engine::Vector3 corners[4];
    r.GetWorldCorners(corners);
    ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& c : corners) {
      const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(UICamera(), c);
      b.left = std::min(b.left, p.x);
      b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y);
      b.top = std::max(b.top, p.y);
    }
    return b;
  }
  // Pixels of a box that differ clearly from the colour at a point outside it (drawn things in it).
  static int DrawnPixels(const engine::Texture2D& frame, const ScreenBox& b, engine::Color32 ground) {
    int n = 0;
    for (int y = static_cast<int>(b.bottom) + 1; y < static_cast<int>(b.top); ++y)
      for (int x = static_cast<int>(b.left) + 1; x < static_cast<int>(b.right); ++x) {
        const engine::Color32 c = frame.GetPixel32(x, y);
        if (std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > 60) ++n;
      }
    return n;
  }
  // The chooser's carousel as drawn: the cards' looks in a row from left to right, apart, from the
  // carousel's left edge, each showing its skin picture and its price (text drawn on its badge) or advert badge, the
  // selected card drawn larger than the others.
  static void CheckFourCards(const engine::Texture2D& frame, CosplayChoseViewLogic& chooser) {
    struct Card {
      const CommonTableCellLogic* cell;
      const ITownCosplayItem* row;
      ScreenBox look;
    };
    std::vector<Card> cards;
    for (const auto& [index, h] : chooser.m_table->m_cells) {
      const CommonTableCellLogic* cell = h.Get();
      if (!cell || !cell->gameObject().activeInHierarchy()) continue;
      const auto* look = dynamic_cast<const engine::RectTransform*>(cell->CanScaleNode.Get());
      ASSERT_NE(look, nullptr);
      cards.push_back({cell, chooser.m_table->getDataByIndex(index), ScreenBoxOf(*look)});
    }
    ASSERT_EQ(cards.size(), 4u);
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.look.centreX() < b.look.centreX(); });
    const int selected = chooser.m_table->m_selectIndex;
    const ITownCosplayItem* selectedRow = chooser.m_table->getDataByIndex(selected);
    ASSERT_NE(selectedRow, nullptr);
    for (size_t i = 0; i < cards.size(); ++i) {
      const Card& c = cards[i];
      ASSERT_NE(c.row, nullptr);
      SCOPED_TRACE("card of skin " + std::to_string(c.row->id));
      EXPECT_GE(c.look.left, 0);
      EXPECT_LE(c.look.right, static_cast<float>(frame.width));
      // The raised card may reach over its neighbours' edges; the others stand apart.
      if (i > 0 && c.row != selectedRow && cards[i - 1].row != selectedRow) {
        EXPECT_LE(cards[i - 1].look.right, c.look.left + 0.5f) << "the card overlaps its left neighbour";
      }
      // The card's picture: the building drawn in its middle, not the panel.
      const engine::Color32 panel = PixelOf(frame, *chooser.Target.Get(), -305, 40);
      ScreenBox middle{c.look.centreX() - 30, (c.look.bottom + c.look.top) / 2 - 20, c.look.centreX() + 30,
                       (c.look.bottom + c.look.top) / 2 + 40};
      EXPECT_GT(DrawnPixels(frame, middle, panel), 600) << "the skin's picture is drawn";
      const bool advert = c.row->consumeType == CosplayConsumeType::CCT_ADVIDEO;
      if (advert) {
        ASSERT_NE(c.cell->ADNode.Get(), nullptr);
        EXPECT_TRUE(c.cell->ADNode->gameObject().activeInHierarchy()) << "the advert badge";
        EXPECT_GT(DrawnPixels(frame, ScreenBoxOf(*c.cell->ADNode.Get()), panel), 300);
      } else {
        ASSERT_NE(c.cell->PriceLb.Get(), nullptr);
        EXPECT_TRUE(c.cell->PriceLb->gameObject().activeInHierarchy()) << "the price badge";
        EXPECT_EQ(c.cell->PriceLb->text, std::to_string(c.row->consumeNum));
        // The white digits on the badge.
        const ScreenBox label = ScreenBoxOf(*c.cell->PriceLb->rectTransform());
        int white = 0;
        for (int y = static_cast<int>(label.bottom) + 1; y < static_cast<int>(label.top); ++y)
          for (int x = static_cast<int>(label.left) + 1; x < static_cast<int>(label.right); ++x) {
            const engine::Color32 p = frame.GetPixel32(x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
          }
        EXPECT_GT(white, 15) << "the price is drawn";
      }
    }
    const float width = cards.back().look.right - cards.front().look.left;
    // The row starts at the carousel's left edge, as a row shorter than the carousel does too.
    const ScreenBox view = ScreenBoxOf(*chooser.m_table->gameObject().rectTransform());
    EXPECT_GE(cards.front().look.left, view.left - 1.0f) << "the row starts inside the carousel";
    EXPECT_LE(cards.front().look.left - view.left, 40.0f) << "the row starts at the carousel's left edge";
    EXPECT_LE(cards.back().look.right, view.right + 1.0f) << "the row ends inside the carousel";
    EXPECT_LE(width, 560.0f) << "the row fits the carousel";
    for (const Card& c : cards) {
      SCOPED_TRACE("card of skin " + std::to_string(c.row->id));
      const float h = c.look.top - c.look.bottom;
      if (c.row != selectedRow) continue;
      for (const Card& other : cards) {
        if (other.row != selectedRow) {
          EXPECT_GT(h, other.look.top - other.look.bottom + 10) << "the selected card is raised";
        }
      }
    }
  }

  // A stop of the tour: the picture and the checks (with what the renderer met in drawing it).
  void Visit(const std::string& screen) {
    SCOPED_TRACE(screen);
    engine::Canvas::ForceUpdateCanvases();
    visited_.push_back(screen);
    std::unique_ptr<engine::SdlRenderer> renderer = DrawStop();
    for (const ScreenFinding& f : ScreenChecks::Run(renderer.get())) found_.push_back({screen, f});
    if (renderer) SavePicture(*renderer, screen);
  }
  static std::unique_ptr<engine::SdlRenderer> DrawStop() { return DrawTourStop(); }
  void SavePicture(engine::SdlRenderer& renderer, const std::string& screen) { SaveTourPicture(renderer, screen, home_); }

  // Every finding is known; a known one that the whole tour met nowhere is named, to be taken out.
  void CompareWithKnown() {
    for (const std::string& line : UnknownFindings(found_, kKnownFindings, KnownMet())) ADD_FAILURE() << line;
  }
  static std::set<const KnownFinding*>& KnownMet() {
    static std::set<const KnownFinding*> met;
    return met;
  }
  static int& ToursRun() {
    static int n = 0;
    return n;
  }
  // Only a whole tour can tell that a known finding is gone.
  static void TearDownTestSuite() {
    const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    if (!suite || ToursRun() < suite->total_test_count()) return;
    ReportKnownNotMet(kKnownFindings, KnownMet(), "screen tour");
  }

  // ---- the ways through the game

  LoadingMainViewLogic* ToTitle() {
    Start();
    FramesUntil([] { return TitleScreen() && TitleScreen()->loginBtn->activeSelf(); }, 60 * 20);
    Frames(30);
    return TitleScreen();
  }
  MainUIViewLogic* ToHome() {
    LoadingMainViewLogic* title = ToTitle();
    if (!title) return nullptr;
    Tap(*title->loginBtn, 1);
    FramesUntil([] { return Showing<MainUIViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 30);
    Frames(60);
    return Showing<MainUIViewLogic>();
  }
  // The hiring home (tests/e2e/hire_home.json over the task line's) at stage six.
  MainUIViewLogic* ToHiringHome() {
    nlohmann::json home = ReadHome("task_line_home.json");
    home.update(ReadHome("hire_home.json"));
    WriteHome(home);
    MainUIViewLogic* main = ToHome();
    if (main) ReachStageSix();
    return main;
  }
  // The home queue's pop-ups of this visit, each visited (as "home-queue-<name>") and closed by its
  // close button; the home screen then.
  void TakeHomeQueue() {
    for (int i = 0; i < 6; ++i) {
      if (auto* login = Showing<FacebookLoginViewLogic>()) {
        if (!queueSeen_.count("facebook-login")) Visit("home-queue-facebook-login");
        queueSeen_.insert("facebook-login");
        ASSERT_TRUE(TapNamed(login->gameObject(), "btnClose", 60));
        continue;
      }
      // The rating pop-up comes for a player past its stage (condition 9).
      if (auto* rating = Showing<FiveStarViewLogic>()) {
        if (!queueSeen_.count("rating")) Visit("home-queue-rating");
        queueSeen_.insert("rating");
        ASSERT_TRUE(TapNamed(rating->gameObject(), "CloseBtn", 60));
        continue;
      }
      // A player past the ice-breaker's opening level is offered its first offer.
      if (auto* ice = Showing<IceGiftViewLogic>()) {
        if (!queueSeen_.count("ice-gift")) Visit("home-queue-ice-gift");
        queueSeen_.insert("ice-gift");
        ASSERT_TRUE(TapNamed(ice->gameObject(), "CloseBtn", 60));
        continue;
      }
      // A player past stage 15 who never opened the season pass is shown it, with its help on top (both
      // visited by the season pass's stop).
      if (auto* help = Showing<PuzzlePassHelpViewLogic>()) {
        ASSERT_TRUE(TapNamed(help->gameObject(), "CloseBtn", 60));
        continue;
      }
      if (auto* pass = Showing<PuzzlePassViewLogic>()) {
        ASSERT_TRUE(TapNamed(pass->gameObject(), "CloseBtn", 90));
        continue;
      }
      // A player short of gems or coins is offered a strategy gift (the gift groups switch it on).
      if (auto* strategy = Showing<CommonStrategyGiftViewLogic>()) {
        if (!queueSeen_.count("strategy-gift")) Visit("home-queue-strategy-gift");
        queueSeen_.insert("strategy-gift");
        ASSERT_TRUE(TapNamed(strategy->gameObject(), "CloseBtn", 90));
        continue;
      }
      break;
    }
  }
  static void SwipeWord(GameUIViewLogic& ui, const std::string& word) {
    std::vector<int> used;
    std::vector<engine::Vector2> points;
    for (const std::string& ch : engine::Utf8::Chars(word))
      for (size_t i = 0; i < ui.LetterObjects.size(); ++i) {
        LetterObject* l = ui.LetterObjects[i];
        if (!l || l->Name() != ch || std::find(used.begin(), used.end(), static_cast<int>(i)) != used.end()) continue;
        used.push_back(static_cast<int>(i));
        points.push_back(ScreenOf(*l->Obj()));
        break;
      }
    ASSERT_EQ(points.size(), engine::Utf8::Length(word)) << word;
    engine::Input::QueueTouch(0, points[0], engine::TouchPhase::Began);
    Frames(1);
    for (size_t k = 1; k < points.size(); ++k) {
      const float side = k % 2 ? 1.0f : -1.0f;
      engine::Input::QueueTouch(0, points[k] + engine::Vector2{2 * side, -3 * side}, engine::TouchPhase::Moved);
      Frames(1);
    }
    engine::Input::QueueTouch(0, points.back(), engine::TouchPhase::Ended);
    Frames(1);
  }
  // Swipes the open level's words until the results show and their button is up.
  void PlayToResults() {
    GameViewLogic* level = Showing<GameViewLogic>();
    if (!level) return;
    const std::vector<std::string> words = level->csvData->RightWordsList;
    for (const std::string& w : words) {
      if (GameUIViewLogic* ui = Showing<GameUIViewLogic>()) SwipeWord(*ui, w);
      Frames(90);
    }
    SuccessViewLogic* results = WaitFor<SuccessViewLogic>(60 * 10);
    if (!results) return;
    FramesUntil([&] { return results->CommonButton->gameObject().activeInHierarchy(); }, 60 * 10);
    Frames(60);
  }
  // Plays the running story to its end, a tap on each line once it waits.
  static void TapThroughStory() {
    for (int frame = 0; frame < 60 * 120 && VxStoryManager::Instance().isStorying; ++frame) {
      Frames(1);
      DialogViewLogic* dialog = VxStoryManager::Instance().Dialog();
      if (!dialog || dialog->GetProgress() != DialogProgress::WAIT) continue;
      engine::GameObject* area = dialog->gameObject().FindDeep("ClickArea");
      if (!area || !area->activeInHierarchy()) continue;
      Tap(*area, 1);
      FramesUntil([dialog] { return dialog->GetProgress() != DialogProgress::WAIT || !VxStoryManager::Instance().isStorying; }, 120);
    }
  }
  // The task line's prepared player with the boosters' unlock guides behind: a level as a player who has
  // seen them sees it.
  static nlohmann::json HomePastTheBoosterGuides() {
    nlohmann::json home = ReadHome("task_line_home.json");
    home["GUIDE_VO"] = R"({"list":["Guide_1_001","Guide_2_001","Guide_2_002","Guide_2_003","Guide_3_001","Guide_5_001","Guide_5_002","Guide_5_004"]})";
    return home;
  }
  static bool Drawing() {
    GameViewLogic* v = Showing<GameViewLogic>();
    return v && v->m_stateMachine && v->m_stateMachine->GetCurStateType() == StateType::DrawingWords && Showing<GameUIViewLogic>();
  }

  // A sample object for the checks' own tests: centred in its parent at (x, y), w × h.
  static engine::GameObject& PlaceSample(const std::string& name, engine::Transform& parent, float x, float y, float w, float h) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent, true);
    engine::RectTransform& rt = *go.rectTransform();
    rt.set_anchorMin({0.5f, 0.5f});
    rt.set_anchorMax({0.5f, 0.5f});
    rt.set_anchoredPosition({x, y});
    rt.set_sizeDelta({w, h});
    return go;
  }

  std::set<std::string> queueSeen_;
  std::vector<std::string> visited_;
  std::vector<std::pair<std::string, ScreenFinding>> found_;
};

// A first start: the title, the intro film, the first level under its guide, its results.
TEST_F(ScreenTourTest, AFirstStartFromTheTitleToTheFirstResults) {
  LoadingMainViewLogic* title = ToTitle();
  ASSERT_NE(title, nullptr);
  Visit("title");
  Tap(*title->loginBtn, 30);
  if (LoginVideoLogic* film = Showing<LoginVideoLogic>()) {
    Frames(60 * 2);
    Visit("intro-film");
    if (film->skipBtn.Get()) Tap(film->skipBtn->gameObject(), 1);
  }
  FramesUntil(Drawing, 60 * 30);
  ASSERT_TRUE(Drawing()) << "the first level opens";
  Frames(60);
  Visit("level-first");
  PlayToResults();
  ASSERT_NE(Showing<SuccessViewLogic>(), nullptr) << "the results follow the win";
  Visit("results");
  // The words the level found, as the dictionary lists them (its button shows from the second level on).
  Orv::ViewManager::Instance().ShowView<WordDictionaryViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, false);
  auto* dictionary = WaitFor<WordDictionaryViewLogic>();
  ASSERT_NE(dictionary, nullptr);
  Frames(60);
  EXPECT_FALSE(dictionary->ItemList.empty()) << "a chip per word";
  Visit("dictionary");
  // A word's page, from definitions kept earlier in the run (this tour reaches no dictionary service).
  const std::string word = dictionary->WordList.front();
  std::vector<WordJsonData> senses;
  for (const auto& [kind, text] : {std::pair{"noun", "something that people do or cause to happen"},
                                   std::pair{"noun", "a subdivision of a play or an opera, such as \"the second act\""},
                                   std::pair{"noun", "a short performance that is part of a longer programme of songs and turns"},
                                   std::pair{"noun", "a law passed by the people who make the laws of a country"},
                                   std::pair{"verb", "perform an action, or work out or perform (an act); \"think before you act\""}})
    senses.push_back({kind, "", "", text});
  GameViewLogicData::m_Instance().m_stageData->m_wordDictionaryResultTab.insert_or_assign(word, senses);
  dictionary->OnClickWord(word);
  Frames(30);
  Visit("dictionary-word");
  dictionary->OnClickCloseBtn();
  dictionary->OnClickCloseBtn();
  Frames(30);
}

// The home screen on a prepared home (a new player back from the first level with its star), the top
// bar, and every pop-up its buttons and the back key open; the task panel's tabs and the first task's
// story.
TEST_F(ScreenTourTest, TheHomeScreenAndItsPopUps) {
  // A package of two languages, so that settings offer the language chooser.
  MountPackageConfig(R"({"en": {"language": ["en", "fr"]}})");
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  Visit("home");
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_NE(bar, nullptr) << "the top bar over the home screen";

  ASSERT_TRUE(bar->nodes.SetNode.Get());
  Tap(bar->nodes.SetNode->gameObject(), 60);
  auto* settings = Showing<GameSettingNewViewLogic>();
  ASSERT_NE(settings, nullptr) << "the top bar's settings button";
  Visit("settings");
  ASSERT_TRUE(TapNamed(settings->gameObject(), "AboutBtn"));
  auto* about = Showing<GameSettingNewHelpViewLogic>();
  ASSERT_NE(about, nullptr) << "settings' about button";
  Visit("settings-about");
  ASSERT_TRUE(TapNamed(about->gameObject(), "CloseBtn"));
  if (settings->languageBtn.Get() && settings->languageBtn->gameObject().activeInHierarchy()) {
    Tap(settings->languageBtn->gameObject(), 60);
    auto* languages = Showing<Orv::ChooseLanguageViewLogic>();
    EXPECT_NE(languages, nullptr) << "settings' language button";
    if (languages) {
      Visit("language-chooser");
      Back();
    }
  }
  if ((settings = Showing<GameSettingNewViewLogic>())) {
    ASSERT_TRUE(TapNamed(settings->gameObject(), "CloseBtn"));
  }
  FramesUntil([] { return Showing<GameSettingNewViewLogic>() == nullptr; }, 60 * 2);

  ASSERT_TRUE(bar->nodes.MenuNode.Get());
  Tap(bar->nodes.MenuNode->gameObject(), 60);
  EXPECT_EQ(Showing<ShopViewLogic>(), nullptr) << "the tap meant for the menu opened the shop";
  auto* menu = Showing<MainMenuCatalogViewLogic>();
  ASSERT_NE(menu, nullptr) << "the top bar's menu button";
  Visit("menu");
  ASSERT_TRUE(TapNamed(menu->gameObject(), "Portrait"));
  auto* profile = Showing<ChangeCharacterInfoViewLogic>();
  ASSERT_NE(profile, nullptr) << "the menu's portrait";
  Visit("profile");
  {
    // A quick click on the dice (pressed and let go within one frame) draws a name.
    engine::GameObject* dice = profile->gameObject().FindDeep("RandomBtn");
    ASSERT_NE(dice, nullptr);
    const engine::Vector2 at = ScreenOf(*dice);
    engine::Input::QueueMouseButton(0, true, at);
    engine::Input::QueueMouseButton(0, false, at);
    Frames(2);
    EXPECT_EQ(profile->m_UseRandomNum, 1) << "the dice's quick click counted";
  }
  {
    // The player names themselves: a tap on the name field, then Backspace and letters.
    const std::string drawn = profile->fieldText;
    ASSERT_FALSE(drawn.empty());
    ASSERT_TRUE(TapNamed(profile->gameObject(), "NameField"));
    engine::Input::QueueKey(engine::KeyCode::Backspace);
    Frames(1);
    engine::Input::QueueText("Zed");
    Frames(2);
    EXPECT_EQ(profile->fieldText, engine::Utf8::Substring(drawn, 0, engine::Utf8::Length(drawn) - 1) + "Zed") << "typed into the name field";
  }
  ASSERT_TRUE(TapNamed(profile->gameObject(), "CloseBtn"));
  FramesUntil([] { return Showing<ChangeCharacterInfoViewLogic>() == nullptr; }, 60 * 2);
  TapAt({60, 568});  // the backdrop beside the menu's panel
  FramesUntil([] { return Showing<MainMenuCatalogViewLogic>() == nullptr; }, 60 * 2);

  Back();
  if (Showing<QuitGameAlertViewLogic>()) {
    Visit("quit-alert");
    Back();
  } else {
    ADD_FAILURE() << "the back key on the home screen asks to leave";
  }

  // The shop from the top bar's coin counter: the main page, then the full page from its "more" button.
  ASSERT_TRUE(bar->nodes.GoldNode.Get());
  Tap(bar->nodes.GoldNode->gameObject(), 90);
  auto* shop = WaitFor<ShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "the top bar's coin counter opens the shop";
  Frames(60);
  Visit("shop");
  // The "more" button ends the list: scrolled down to it, as a player's swipe does.
  ASSERT_TRUE(shop->scrollView.Get() && shop->scrollView->GetScrollRect());
  shop->scrollView->GetScrollRect()->set_verticalNormalizedPosition(0);
  Frames(30);
  Visit("shop-bottom");
  engine::GameObject* moreBtn = nullptr;
  for (ShopItemLogic* cell : shop->Cells())
    if (cell->data().staticString == "more" && cell->curBgNode.Get()) moreBtn = cell->curBgNode->FindDeep("moreBtn");
  ASSERT_TRUE(moreBtn && moreBtn->activeInHierarchy()) << "the main page ends with its more button";
  Tap(*moreBtn, 90);
  Frames(60);
  Visit("shop-full");
  Back(90);
  FramesUntil([] { return Showing<ShopViewLogic>() == nullptr; }, 60 * 3);
  // With the ice-breaker gift open (its offer opens it as the gift's own feature does) the shop leads
  // with the limited-time cell and its count-down.
  {
    const ShopVO* gift = ObjectManager::GetInstance().shopDataModel->GetShopVOById(14);
    ASSERT_NE(gift, nullptr);
    testsupport::SetIceGift(true, *gift, engine::Clock::UnixSeconds() - 600);
    Tap(bar->nodes.GoldNode->gameObject(), 90);
    ASSERT_NE(WaitFor<ShopViewLogic>(), nullptr);
    Frames(60);
    Visit("shop-ice-gift");
    Back(90);
    FramesUntil([] { return Showing<ShopViewLogic>() == nullptr; }, 60 * 3);
    testsupport::SetIceGift(false);
  }
  if (auto* offer = Showing<Orv::AlertViewLogic>()) {
    Visit("shop-leave-offer");
    offer->OnClickClose();
    Frames(60);
  }

  ASSERT_TRUE(home->TaskBtn.Get());
  Tap(home->TaskBtn->gameObject(), 90);
  TaskViewLogic* panel = Showing<TaskViewLogic>();
  ASSERT_NE(panel, nullptr) << "the home screen's task button";
  Visit("task-panel");
  auto* row = panel->scrollView->GetItem(0)->GetComponent<EventTaskItemLogic>();
  ASSERT_NE(row, nullptr);
  auto* task = row->taskItem.Get() ? row->taskItem->GetComponent<TaskItemLogic>() : nullptr;
  ASSERT_TRUE(task && task->startNode_starBtn.Get());
  Tap(*task->startNode_starBtn, 1);
  FramesUntil([] { return VxStoryManager::Instance().isStorying; }, 60 * 5);
  ASSERT_TRUE(VxStoryManager::Instance().isStorying) << "the first task's story follows its start";
  // The first line, typed out in its box.
  FramesUntil([] {
    DialogViewLogic* d = VxStoryManager::Instance().Dialog();
    engine::GameObject* desc = d ? d->gameObject().FindDeep("dialog_desc") : nullptr;
    auto* text = desc && desc->activeInHierarchy() ? desc->GetComponent<engine::Text>() : nullptr;
    return text && !text->text.empty();
  }, 60 * 10);
  Frames(120);
  Visit("story-dialog");
  TapThroughStory();
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  Frames(60);
  // The guide that follows the first building pops its box in part by part (the head, then its words,
  // then its button): the picture waits for the whole box, its words shown.
  const auto guideBoxStands = [] {
    engine::GameObject* box = engine::GameObject::FindGlobal(GuideChaDialog::kName);
    if (!box || !box->activeInHierarchy()) return false;
    for (GuideDialog* variant : box->GetComponentsInChildren<GuideDialog>()) {
      if (!variant->gameObject().activeInHierarchy()) continue;
      for (const auto* part : {&variant->HeadTransform, &variant->TextTransform, &variant->BtnTransform})
        if (engine::GameObject* g = part->Get(); g && g->activeInHierarchy() && g->transform().localScale().x < 0.999f)
          return false;
      return !variant->text().empty();
    }
    return false;
  };
  FramesUntil(guideBoxStands, 60 * 5);
  EXPECT_TRUE(guideBoxStands()) << "the guide's box after the first building, its words shown";
  Visit("home-after-story");
  // The guide that follows the first building, to its got-it button.
  for (int i = 0; i < 5 && GuideManager::Instance().IsPlayGuide(); ++i) {
    engine::GameObject* guide = engine::GameObject::FindGlobal("GuideChaDialog");
    engine::GameObject* gotIt = nullptr;
    if (guide)
      for (engine::Button* b : guide->GetComponentsInChildren<engine::Button>())
        if (b->gameObject().activeInHierarchy()) gotIt = &b->gameObject();
    if (!gotIt) break;
    Tap(*gotIt, 90);
  }

  // The panel again, its guide done: its tabs. (The home screen keeps its buttons hidden after a task's
  // story: the task button's handler.)
  // A photo collected as a task's building collects it: the album shows it and, seen, its dot goes.
  Orv::EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::ALBUM_UPDATE_REDPOINT),
                                              engine::EventData::List{static_cast<int>(PhotoType::Album), 1});
  home->showTaskView();
  Frames(90);
  panel = Showing<TaskViewLogic>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->photoRed->activeSelf()) << "the new photo's dot";
  for (const auto& [tab, screen] : {std::pair{"characterBtn", "task-panel-characters"}, std::pair{"photoBtn", "album"},
                                    std::pair{"storyBtn", "task-panel-stories"}}) {
    EXPECT_TRUE(TapNamed(panel->gameObject(), tab, 60)) << tab;
    if (std::string(tab) == "photoBtn") {
      Frames(60);
      PhotoItem* first = panel->albumNode->Cell(0);
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->data().ID, 1);
      EXPECT_TRUE(first->albumImg->gameObject().activeInHierarchy()) << "the photo on its card";
      EXPECT_NE(engine::SpriteCatalog::Find(first->albumImg->sprite.name()), nullptr) << "a drawn photo";
      EXPECT_GT(panel->albumNode->albumBigPicNode->transform().childCount(), 0u) << "revealed in the big frame";
      EXPECT_FALSE(panel->photoRed->activeSelf()) << "seen: no dot";
      EXPECT_FALSE(panel->downBar->transform().Find("photoBtn/select/red")->gameObject().activeSelf()) << "seen: no dot";
    }
    Visit(screen);
  }
  ASSERT_TRUE(TapNamed(panel->gameObject(), "CloseBtn", 60));

  // A chat story opens from its task's story, which the first tasks do not reach: it opens as its
  // story event opens it.
  const auto& chats = StoryDataManager::Instance().MsgStoryDataList.list;
  ASSERT_FALSE(chats.empty()) << "the pack's chat stories";
  auto chat = std::make_shared<MsgStoryViewData>();
  chat->TaskID = chats.front().TaskID;
  Orv::ViewManager::Instance().ShowView<MsgStoryViewLogic>(chat, Orv::ViewManager::ViewLayer::POP, true);
  Frames(60 * 3);
  ASSERT_NE(Showing<MsgStoryViewLogic>(), nullptr);
  Visit("chat");
}

// The recipe book from a prepared home with recipe 1 collected and its two breads held: entering the town
// completes it (the completion screen, the claim flying the picture to the recipe button, the closing
// story); the recipe button opens the book with its pages, a cell its details; a special recipe is
// bought and completes in turn. The book page and the details are checked at known pixels.
TEST_F(ScreenTourTest, TheRecipeBookFromACompletionToAPurchase) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("recipe_home.json"));
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  CookBookCompleteViewLogic* complete = Showing<CookBookCompleteViewLogic>();
  ASSERT_NE(complete, nullptr) << "entering the town completes the collected recipe";
  FramesUntil([complete] { return !complete->mIsPlayAni; }, 60 * 3);
  Visit("recipe-complete");
  CookBookModel& book = *ObjectManager::GetInstance().cookBookModel;
  ASSERT_NE(book.GetCookBookVOById(1), nullptr);
  EXPECT_EQ(book.GetCookBookVOById(1)->Status, CookBookStatus::NEW_LEARN) << "made while the opening played";
  ASSERT_TRUE(complete->ClaimBtn.Get());
  Tap(complete->ClaimBtn->gameObject(), 1);
  FramesUntil([] { return Showing<CookBookCompleteViewLogic>() == nullptr; }, 60 * 5);
  ASSERT_EQ(Showing<CookBookCompleteViewLogic>(), nullptr) << "the picture flew to the recipe button and the screen closed";
  EXPECT_TRUE(VxStoryManager::Instance().isStorying) << "the closing story";
  EXPECT_EQ(VxStoryManager::Instance().curStoryId, 39) << "the first recipe before the menu board exists";
  TapThroughStory();
  FramesUntil([] { return !CookBookManager::Instance().MakeCookbookOngoing; }, 60 * 10);
  EXPECT_FALSE(CookBookManager::Instance().MakeCookbookOngoing) << "the story's end releases the lock";
  const nlohmann::json saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("COOK_BOOK_DATA"));
  EXPECT_EQ(saved["keys"][0], 1);
  EXPECT_EQ(saved["values"][0]["Status"], 4);
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  Frames(60);

  // The recipe button opens the book.
  engine::GameObject* button = main->gameObject().FindDeep("RecipeBtn");
  ASSERT_TRUE(button && button->FindDeep("Icon"));
  Tap(*button->FindDeep("Icon"), 1);
  if (!Showing<CookBookViewLogic>()) {
    // The home screen keeps its buttons hidden after a story (as after a task's): the button's handler.
    main->showCookBookView();
  }
  FramesUntil([] { return Showing<CookBookViewLogic>() && !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  CookBookViewLogic* bookView = Showing<CookBookViewLogic>();
  ASSERT_NE(bookView, nullptr) << "the home screen's recipe button";
  Frames(60);
  Visit("recipe-book");
  // Known pixels: the frame of a cell, the made badge of the new recipe, a sketch that lets the frame show
  // through its middle, and the plain picture of the made recipe.
  std::vector<CookBookItemLogic*> cells;
  for (auto* page : bookView->gameObject().GetComponentsInChildren<CookBookPageItemLogic>())
    for (const auto& h : page->m_ItemLogic)
      if (h.Get() && h->gameObject().activeInHierarchy()) cells.push_back(h.Get());
  ASSERT_GE(cells.size(), 2u);
  EXPECT_EQ(cells[0]->data().CookBookId, 1) << "the new recipe first";
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    auto at = [&](engine::Component* c, float dx, float dy) { return PixelOf(*frame, *c, dx, dy); };
    const engine::Color32 fill = at(cells[1]->qualityBg.Get(), -62, -60);
    EXPECT_GT(fill.r, 235);
    EXPECT_GT(fill.g, 225);
    EXPECT_GT(fill.b, 200) << "the cream frame of a normal recipe";
    const engine::Color32 badge = at(cells[0]->learnIcon.Get(), -14, 0);
    EXPECT_GT(badge.g, badge.r + 40) << "the green made badge";
    const engine::Color32 sketch = at(cells[1]->cookBookIcon.Get(), 0, 0);
    EXPECT_EQ(cells[1]->shownPicture.rfind("_sketch"), cells[1]->shownPicture.size() - 7);
    EXPECT_NEAR(sketch.r, fill.r, 12);
    EXPECT_NEAR(sketch.b, fill.b, 12) << "the sketch's middle is open";
    const engine::Color32 dish = at(cells[0]->cookBookIcon.Get(), 0, 0);
    EXPECT_TRUE(std::abs(dish.r - fill.r) > 12 || std::abs(dish.g - fill.g) > 12 || std::abs(dish.b - fill.b) > 12)
        << "the made recipe's dish fills its middle";
  }
  ASSERT_TRUE(bookView->BtnSpecial.Get() && bookView->BtnSpecial->gameObject().activeInHierarchy());
  Tap(bookView->BtnSpecial->gameObject(), 60);
  Visit("recipe-book-for-sale");
  Tap(bookView->BtnNormal->gameObject(), 60);

  // A cell opens its details: the made recipe with its complete ingredient.
  Tap(cells[0]->clickNode->gameObject(), 1);
  FramesUntil([] { return Showing<CookBookDetailsViewLogic>() && !Showing<CookBookDetailsViewLogic>()->isPlayAnimation; }, 60 * 3);
  CookBookDetailsViewLogic* details = Showing<CookBookDetailsViewLogic>();
  ASSERT_NE(details, nullptr) << "a tap on a cell";
  EXPECT_EQ(book.GetCookBookVOById(1)->Status, CookBookStatus::OWN_LEARN) << "seen";
  Frames(30);
  Visit("recipe-details");
  ASSERT_EQ(details->foodItemLogicList.size(), 1u);
  EXPECT_TRUE(details->foodItemLogicList[0]->progressFullIcon->gameObject().activeInHierarchy());
  {
    // Known pixels of the details: the green complete mark and the full green line of the ingredient.
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    auto at = [&](engine::Component* c, float dx, float dy) { return PixelOf(*frame, *c, dx, dy); };
    const engine::Color32 mark = at(details->foodItemLogicList[0]->progressFullIcon.Get(), -12, 0);
    EXPECT_GT(mark.g, mark.r + 40) << "the complete mark";
    const engine::Color32 line = at(details->foodItemLogicList[0]->lineImage.Get(), 0, 0);
    EXPECT_GT(line.g, line.r + 40) << "the full line";
  }
  ASSERT_TRUE(TapNamed(details->gameObject(), "closeBtn", 60));
  FramesUntil([] { return Showing<CookBookDetailsViewLogic>() == nullptr; }, 60 * 3);

  // A special recipe bought with diamonds completes a second after both screens have closed.
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1004, 200, EItemChgReason::None, false);
  Tap(bookView->BtnSpecial->gameObject(), 60);
  CookBookItemLogic* sundae = nullptr;
  for (auto* page : bookView->gameObject().GetComponentsInChildren<CookBookPageItemLogic>())
    for (const auto& h : page->m_ItemLogic)
      if (h.Get() && h->gameObject().activeInHierarchy() && h->data().CookBookId == 12) sundae = h.Get();
  ASSERT_NE(sundae, nullptr);
  Tap(sundae->clickNode->gameObject(), 1);
  FramesUntil([] { return Showing<CookBookDetailsViewLogic>() && !Showing<CookBookDetailsViewLogic>()->isPlayAnimation; }, 60 * 3);
  details = Showing<CookBookDetailsViewLogic>();
  ASSERT_NE(details, nullptr);
  Frames(30);
  Visit("recipe-details-for-sale");
  ASSERT_TRUE(details->buyButton.Get() && details->buyButton->gameObject().activeInHierarchy());
  Tap(details->buyButton->gameObject(), 1);
  FramesUntil([] { return Showing<CookBookCompleteViewLogic>() != nullptr; }, 60 * 6);
  EXPECT_EQ(Showing<CookBookViewLogic>(), nullptr) << "the purchase closed the book";
  ASSERT_NE(Showing<CookBookCompleteViewLogic>(), nullptr) << "and the completion followed";
  FramesUntil([] { return !Showing<CookBookCompleteViewLogic>()->mIsPlayAni; }, 60 * 3);
  EXPECT_EQ(book.GetCookBookVOById(12)->Status, CookBookStatus::NEW_LEARN);
}

// A level of each play type from the home screen's play button: a combo bar, a gold word, moving and
// rotating words, the cube, the fan and the tiles; the boosters in use and the level's settings.
TEST_F(ScreenTourTest, ALevelOfEachPlayType) {
  struct Stop {
    int stage, levelId;
    const char* screen;
  };
  for (const Stop& stop : {Stop{3, 3, "level-combo"}, Stop{5, 5, "level-gold-word"}, Stop{8, 8, "level-moving-and-rotating"},
                           Stop{42, 42, "level-cube"}, Stop{45, 43, "level-fan"}, Stop{48, 44, "level-tiles"},
                           Stop{20, 20, "level-boosters"}}) {
    SCOPED_TRACE(stop.screen);
    Restart();
    nlohmann::json home = HomePastTheBoosterGuides();
    auto progress = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
    progress["stage"] = stop.stage;
    progress["level_id"] = stop.levelId;
    home["GAME_STAGE_DATA"] = progress.dump();
    WriteHome(home);
    MainUIViewLogic* main = ToHome();
    ASSERT_NE(main, nullptr);
    TakeHomeQueue();
    ASSERT_TRUE(main->PlayGameBtn.Get());
    Tap(main->PlayGameBtn->gameObject(), 1);
    FramesUntil(Drawing, 60 * 30);
    Frames(90);
    Visit(stop.screen);
    ASSERT_TRUE(Drawing()) << "the play button opens stage " << stop.stage;
    GameUIViewLogic* ui = Showing<GameUIViewLogic>();
    if (std::string(stop.screen) == "level-combo") {
      const auto& words = Showing<GameViewLogic>()->csvData->RightWordsList;
      for (size_t i = 0; i < 2 && i < words.size(); ++i) {
        SwipeWord(*ui, words[i]);
        Frames(20);
      }
      Visit("level-combo-running");
      // The bonus words' box at its target: the box lands, the reward grows in, the buttons fade in.
      Orv::GameDataVO& main = *ObjectManager::GetInstance().gameDataModel->gameDataVO;
      main.extraWordTargetNum = std::max(main.extraWordTargetNum, 1);
      main.extraWordCount = main.extraWordTargetNum;
      if (ExtraWordAwardViewLogic::TryOpen(main)) {
        Frames(150);
        Visit("level-bonus-reward");
        if (auto* award = Showing<ExtraWordAwardViewLogic>()) award->OnClickClaim();
        Frames(150);
      }
    }
    if (std::string(stop.screen) == "level-boosters") {
      ASSERT_TRUE(ui->Shouzhi.Get() && ui->Shouzhi->activeInHierarchy()) << "the finger booster";
      Tap(*ui->Shouzhi, 30);
      if (Showing<FingerHintViewLogic>()) Visit("booster-finger");
      Back();
      ASSERT_TRUE(TapNamed(ui->gameObject(), "Set", 60));
      if (auto* settings = Showing<GameStageSettingViewLogic>()) {
        Visit("level-settings");
        // The pause's help: the first of its four pages of how to play, its picture and its page dots.
        ASSERT_TRUE(settings->HelpBtn.Get());
        Tap(settings->HelpBtn->gameObject(), 60);
        auto* help = Showing<GameHelpViewLogic>();
        ASSERT_NE(help, nullptr) << "the pause's help button";
        Visit("level-help");
      }
    }
  }
}

// Both towns and the map switch between them from the home screen, on a prepared home with built
// slots and a scaffold (the player of the task line's home), then past the stage that opens town 1.
TEST_F(ScreenTourTest, BothTownsAndTheMapSwitch) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  Visit("town-2-home");
  // A speech bubble over the heroine in town: a short right-hand line that hugs its text, then a long
  // left-hand one (its background mirrored) that wraps at the bubble's full width.
  {
    CharacterBase* heroine = VxStoryManager::Instance().GetCharacter(89, "", CharacterUseType::NONE);
    ASSERT_NE(heroine, nullptr) << "the heroine stands in town";
    heroine->SayBubble("Morning!", false, 6, false);
    Frames(30);
    Visit("town-bubble");
    heroine->SayBubble("The tide comes in early tonight, so we bring the boats up before supper.", true, 6, false);
    Frames(30);
    Visit("town-bubble-left");
    heroine->HideBubble();
    // Grandpa Oren beside her: both say a line and her hanger shows; no bubble in sight covers another (one
    // with no room over its speaker waits out of sight).
    CharacterViewLogic* figures = VxStoryManager::Instance().Character();
    ASSERT_NE(figures, nullptr);
    CharacterBase* oren = figures->CreateCharacter(1, heroine->transform().position() + engine::Vector3{0.5f, 0, 0}, 180,
                                                   "Grandpa Oren");
    ASSERT_NE(oren, nullptr);
    heroine->ShowDressIcon_ClothesIcon();
    heroine->ShowDressIcon();
    heroine->SayBubble("Morning!", false, 6, false);
    oren->SayBubble("Good morning! The boats are in.", false, 6, false);
    Frames(30);
    std::vector<engine::Rect> faces;
    for (engine::GameObject* b : {heroine->GetSayBubble(), oren->GetSayBubble()}) {
      ASSERT_NE(b, nullptr);
      if (BubbleViewLogic::Waits(b->transform())) continue;
      faces.push_back(BubbleViewLogic::FaceExtent(b->transform()));
      faces.back().x += b->transform().localPosition().x;
      faces.back().y += b->transform().localPosition().y;
    }
    EXPECT_FALSE(faces.empty()) << "the first line in sight";
    if (auto* hanger = static_cast<Character*>(heroine)->CharacterBubbleLogic()->DressupBubbleItem.Get();
        hanger && !BubbleViewLogic::Waits(hanger->transform())) {
      faces.push_back(BubbleViewLogic::FaceExtent(hanger->transform()));
      faces.back().x += hanger->transform().localPosition().x;
      faces.back().y += hanger->transform().localPosition().y;
    }
    for (size_t i = 0; i < faces.size(); ++i)
      for (size_t j = i + 1; j < faces.size(); ++j) {
        const engine::Rect& a = faces[i];
        const engine::Rect& b = faces[j];
        EXPECT_TRUE(a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin())
            << "bubbles " << i << " and " << j << " overlap";
      }
    Visit("town-bubbles-apart");
    heroine->HideBubble();
    heroine->HideDressIcon();
    oren->CloseSelf();
    Frames(2);
  }
  // The town's life a few seconds on: the heroine on her patrol, birds on the ground and in the air, the
  // airship over the built kiosk (the crabs and turtles live on the beach south of the town, out of this view).
  Frames(60 * 8);
  TownCamera::Instance().SetCameraPos({18.5f, 5.6f});  // the first area, where the heroine walks
  Frames(2);
  Visit("town-2-life");
  ASSERT_NE(main, nullptr);
  // Before the stage that lets town 1 open, past the one that unlocks it: the button shows with its lock
  // (its unlock animation plays first, holding the touch mask), and a tap as a player taps gets the notice
  // of when the town opens.
  {
    auto& progress = *ObjectManager::GetInstance().gameDataModel;
    if (!progress.gameDataVO) progress.gameDataVO = std::make_shared<Orv::GameDataVO>();
    for (int stage = 3; stage <= 5 && !(ConditionCtrl::GetConditionById(16) && !ConditionCtrl::GetConditionById(17));
         ++stage)
      progress.gameDataVO->stage = progress.gameDataVO->level_id = stage;
    ASSERT_TRUE(ConditionCtrl::GetConditionById(16) && !ConditionCtrl::GetConditionById(17))
        << "a stage where town 1 shows but may not open yet";
    Town().IsCanOpenTownMapFunByCondition();
  }
  main->UpdateMainUIButton(MainUIButtonType::UIMainMapBtn_Fixed);
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  engine::GameObject* mapButton = main->GetMainUIButtonParent(MainUIButtonType::UIMainMapBtn_Fixed);
  ASSERT_TRUE(mapButton && mapButton->activeInHierarchy()) << "the home screen's map button once town 1 shows";
  ASSERT_FALSE(Town().IsCanOpenMapByTownID(1));
  // The button's way to town 1 shows as the home's buttons come back, as after a window that hid them.
  MainUIViewLogic::PushSub(MainUIViewSubCell(mapButton, MainUIInfoType::EMPTY));
  Frames(60);
  MainUIViewLogic::PopSub(mapButton);
  Frames(60);
  ASSERT_TRUE(TapNamed(*mapButton, "MapIcon_open_r1", 1)) << "the button to town 1";
  Orv::TipViewLogic* notice = nullptr;
  FramesUntil([&notice] { return (notice = Showing<Orv::TipViewLogic>()) != nullptr; }, 60);
  ASSERT_NE(notice, nullptr) << "a tap on the locked town gets a notice";
  EXPECT_EQ(Showing<UICloudFlipEffectViewLogic>(), nullptr) << "a locked town does not switch";
  EXPECT_NE(notice->TipLb->text.find(LocalizedLang::GetUIValueByKey(LangTypeKey::Map_Lock)), std::string::npos);
  Frames(20);
  Visit("map-locked-tip");
  FramesUntil([] { return Showing<Orv::TipViewLogic>() == nullptr; }, 60 * 5);
  // Past the stage that opens town 1: the button switches towns.
  ReachStageSix();
  main->UpdateMainUIButton(MainUIButtonType::UIMainMapBtn_Fixed);
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 5);
  Frames(60);
  ASSERT_TRUE(Town().IsCanOpenMapByTownID(1));
  ASSERT_TRUE(TapNamed(*mapButton, "MapIcon_open_r1", 20)) << "the button to town 1";
  FramesUntil([] { return Showing<UICloudFlipEffectViewLogic>() != nullptr; }, 60);
  ASSERT_NE(Showing<UICloudFlipEffectViewLogic>(), nullptr) << "the switch to town 1";
  Visit("map-switch");
  FramesUntil([] { return Showing<LoginVideoLogic>() != nullptr; }, 60 * 10);
  if (LoginVideoLogic* film = Showing<LoginVideoLogic>()) {
    Frames(60);
    Visit("town-1-film");
    if (film->skipBtn.Get()) Tap(film->skipBtn->gameObject(), 1);
  }
  FramesUntil([] { return !Showing<UICloudFlipEffectViewLogic>() && !Showing<LoginVideoLogic>(); }, 60 * 10);
  Frames(60);
  EXPECT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  Visit("town-1-home");
}

// The pop-up after the story that completes a town area: its ribbon, its picture and figure, Continue
// and the round cross inside the panel.
TEST_F(ScreenTourTest, TheAreaCompletionPopUp) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHome(), nullptr);
  const IAreaComplete* row = StaticDataManager::GetInstance().areaCompleteMap.GetItem(1004);
  ASSERT_NE(row, nullptr) << "the row of the task that completes town 2's first area";
  auto data = std::make_shared<AreaCompleteData>();
  data->curIAreaComplete = *row;
  Orv::ViewManager::Instance().ShowView<AreaCompleteLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, false);
  Frames(60);
  Visit("area-complete");
}

// The quick-build pop-up over the garden's running build, as a tap on its count-down opens it: the engineer,
// the words, the time left, the coin price with its coin and the video's time cut with its film mark, the
// round cross inside the panel and the town dimmed behind.
TEST_F(ScreenTourTest, TheQuickBuildPopUp) {
  nlohmann::json home = ReadHome("task_line_home.json");
  auto slot = nlohmann::json::parse(ReadHome("town_build_home.json")["town_slot_key_1_2003"].get<std::string>());
  slot["CompleteTimestamp"] = Orv::TimeManager::GetTimeStamp(true) + 1200;
  home["town_slot_key_1_2003"] = slot.dump();
  WriteHome(home);
  ASSERT_NE(ToHome(), nullptr);
  TakeHomeQueue();
  auto data = std::make_shared<QuickBuildViewData>();
  data->slotID = 2003;
  Orv::ViewManager::Instance().ShowView<QuickBuildViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  Frames(60);
  QuickBuildViewLogic* quick = Showing<QuickBuildViewLogic>();
  ASSERT_NE(quick, nullptr);
  ASSERT_TRUE(quick->describeText.Get() && quick->quickCoinText.Get() && quick->GrayBg.Get());
  EXPECT_EQ(quick->describeText->text.find("{#"), std::string::npos) << quick->describeText->text;
  EXPECT_EQ(quick->quickCoinText->text, "100");
  EXPECT_GE(quick->GrayBg->color.a, 0.5f) << "the town is dimmed behind the pop-up";
  // What each way costs is drawn beside it, and the panel is the pop-ups' own (a stretched round button
  // bulged at its sides and cut the cross).
  const engine::Transform& panel = quick->ContentBg->transform();
  for (auto [name, sprite] : {std::pair{"CoinIcon", "icon_coin"}, std::pair{"VideoIcon", "ui_common_video"}}) {
    const engine::Transform* icon = panel.Find(name);
    ASSERT_NE(icon, nullptr) << name;
    const auto* image = icon->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->sprite.name(), sprite);
    EXPECT_TRUE(icon->gameObject().activeInHierarchy()) << name;
  }
  EXPECT_EQ(quick->ContentBg->sprite.name(), "ui_pop_panel");
  Visit("quick-build");
}

// A scene event in town 2's beach cafe, on a prepared home whose first area's tasks are done: the town with
// the cafe's event bubble, the event list from it, the start announcement, the town with the spot bubbles
// and the home event icon, and the sub-event screen from the icon.
TEST_F(ScreenTourTest, ASceneEventFromItsBubbleToTheSubEvents) {
  nlohmann::json home = ReadHome("town_home.json");
  home.update(ReadHome("scene_event_home.json"));
  WriteHome(home);
  ASSERT_NE(ToHome(), nullptr);
  TakeHomeQueue();
  SceneEventBubbleLogic* bubble = nullptr;
  for (const auto& h : SceneEventManager::Instance().sceneEventList)
    if (h.Get() && h->Data.AreaId == 201) bubble = h.Get();
  ASSERT_NE(bubble, nullptr) << "the cafe's event bubble";
  // The cafe in the middle of the screen, clear of the home screen's icon columns.
  TownCamera::Instance().SetCameraPos({bubble->Data.TownPoint->Point.x + 0.2f, bubble->Data.TownPoint->Point.y - 1.3f});
  Frames(30);
  Visit("town-event-bubble");
  // The spots' places are drawn at the start; a fixed draw keeps the picture the same from run to run.
  engine::Random::Inject([] {
    static uint32_t state = 20261229u;
    state = state * 1664525u + 1013904223u;
    return state;
  });
  // The bubble stands on its point: its middle is above its pivot.
  TapAt(ScreenOf(bubble->Bubble_bg->gameObject()) + engine::Vector2{0, 45}, 60);
  SceneEventViewLogic* list = WaitFor<SceneEventViewLogic>();
  ASSERT_NE(list, nullptr);
  Frames(30);
  Visit("scene-event-list");
  auto* entry = list->EventItem[0]->GetComponent<SceneEventItemLogic>();
  ASSERT_NE(entry, nullptr);
  Tap(entry->btnStart->gameObject(), 30);
  SceneEventStartViewLogic* start = WaitFor<SceneEventStartViewLogic>();
  ASSERT_NE(start, nullptr);
  Frames(60);
  Visit("scene-event-start");
  Tap(start->GrayBg->gameObject(), 90);
  // The spots spread around the cafe; the camera a little to the right keeps them clear of the home
  // screen's event icon (the town's animals draw from the same random source, so the spots vary).
  TownCamera::Instance().SetCameraPos({bubble->Data.TownPoint->Point.x + 0.6f, bubble->Data.TownPoint->Point.y - 1.6f});
  Frames(30);
  Visit("town-event-spots");
  engine::GameObject* icon = engine::GameObject::FindGlobal("BigEventIconUIView");
  ASSERT_NE(icon, nullptr);
  Tap(icon->GetComponent<BigEventIconUIViewLogic>()->EventBtn->gameObject(), 60);
  ASSERT_NE(WaitFor<SceneSubEventView2Logic>(), nullptr);
  Frames(60);
  Visit("scene-sub-events");
}

// The area decoration view from the home screen's skin button, on a prepared home with three decorated
// slots: box 1 is claimed by itself and pays through the chest; then the view with box 1 open.
TEST_F(ScreenTourTest, TheDecorationViewFromTheSkinButton) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("decorated_home.json"));
  // Past stage 3, where the skin button shows.
  nlohmann::json stage = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
  stage["stage"] = 6;
  stage["level_id"] = 6;
  home["GAME_STAGE_DATA"] = stage.dump();
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  const int coins = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
  ASSERT_TRUE(TapNamed(main->gameObject(), "CosplayBtn", 30)) << "the home screen's skin button";
  CosplayViewLogic* opened = nullptr;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (auto* v = dynamic_cast<CosplayViewLogic*>(h.Get()); v && !v->IsClosed()) opened = v;
  ASSERT_NE(opened, nullptr);
  FramesUntil([] { return Showing<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 2);
  TaskView_openbox_nodeLogic* chest = Showing<TaskView_openbox_nodeLogic>();
  ASSERT_NE(chest, nullptr) << "box 1 is claimed when the view opens";
  EXPECT_FALSE(opened->gameObject().activeInHierarchy()) << "the bar steps aside from under the chest's buttons";
  EXPECT_EQ(engine::PlayerPrefs::GetString("COSPLAY_REWARD_DATA"), R"({"cAreaID":1,"rewardPro":"1"})");
  EXPECT_GT(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), coins) << "the chest paid box 1's coins";
  const auto queued = [](const char* key) {
    const auto entries = ServerManager::Instance().EntriesOf(key);
    return entries.empty() ? std::string() : entries.back().data;
  };
  EXPECT_EQ(queued("area"), "1");
  EXPECT_EQ(queued("rewards"), "[1]") << "the claim goes to the server";
  Frames(90);
  Visit("decoration-chest");
  chest->ClickClose();
  FramesUntil([] { return Showing<TaskView_openbox_nodeLogic>() == nullptr; }, 60 * 5);
  FramesUntil([] { return !Orv::ViewManager::Instance().GetTouchMaskVisible(); }, 60 * 10);  // the coins land
  Frames(30);
  Visit("decoration");
  CosplayViewLogic* view = Showing<CosplayViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the claim's touch mask is gone with the chest";
  ASSERT_TRUE(TapNamed(view->gameObject(), "BackBtn", 30));
  EXPECT_EQ(Showing<CosplayViewLogic>(), nullptr) << "the back button leaves skin mode";

  // After a restart box 1 stays open; box 2, reached as well, is claimed by this opening.
  const int afterFirst = ObjectManager::GetInstance().itemDataModel->GetItemNum(1001);
  engine::PlayerPrefs::Save();
  Restart();
  main = ToHome();
  ASSERT_NE(main, nullptr);
  EXPECT_GE(ObjectManager::GetInstance().itemDataModel->GetItemNum(1001), afterFirst) << "the coins were kept";
  ASSERT_TRUE(TapNamed(main->gameObject(), "CosplayBtn", 2));
  view = Showing<CosplayViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->rewardIcon1->sprite.name(), "common_normalBXDK") << "box 1 open";
  FramesUntil([] { return Showing<TaskView_openbox_nodeLogic>() != nullptr; }, 60 * 2);
  EXPECT_EQ(engine::PlayerPrefs::GetString("COSPLAY_REWARD_DATA"), R"({"cAreaID":2,"rewardPro":""})")
      << "box 2 moved the line on";
  engine::PlayerPrefs::UseMemory(true);
}

// The dress-up screen from the home screen's button on a prepared home with diamonds, one stage before a
// level cloth: the heroine on the stage, the tabs, a locked and a priced entry; a priced hair bow tried
// on and saved, paid in diamonds and kept in the record and the server prefs item.
TEST_F(ScreenTourTest, TheDressUpScreenFromTheHomeButton) {
#if defined(__SANITIZE_ADDRESS__)
  // The stage camera draws into a render texture through the offscreen renderer, which the sanitizer
  // builds do not run (as the other offscreen frames).
  GTEST_SKIP() << "offscreen stage rendering is left to the plain build";
#endif
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("dressup_home.json"));
  nlohmann::json stage = nlohmann::json::parse(home["GAME_STAGE_DATA"].get<std::string>());
  stage["stage"] = 3;
  stage["level_id"] = 3;
  home["GAME_STAGE_DATA"] = stage.dump();
  engine::PlayerPrefs::UseMemory(false);
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(TapNamed(main->gameObject(), "ChangeClothBtn", 30)) << "the home screen's dress-up button";
  ChangeClothViewLogic* view = Showing<ChangeClothViewLogic>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->btnCoat.Get(), nullptr);
  Tap(view->btnCoat->transform().Find("icon")->gameObject(), 20);  // the tab stands on its bottom edge
  EXPECT_EQ(view->CurTapType, EClothType::Top);
  Frames(30);
  Visit("dress-up");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    // The heroine on the stage texture, against the plain background beside her.
    const engine::Color32 blouse = PixelOf(*frame, *view->RoleRawImage, 0, 230);
    const engine::Color32 beside = PixelOf(*frame, *view->RoleRawImage, -200, 230);
    EXPECT_GT(blouse.r, 200);
    EXPECT_LT(blouse.g + 30, beside.g) << "the figure is drawn through the render texture: " << int(blouse.r) << ","
                                       << int(blouse.g) << "," << int(blouse.b);
    EXPECT_GT(beside.g, 180) << "the background beside her";
    // The panel's paper runs down to the screen's lower edge: no band of background or sky under it.
    for (int y : {0, 4, 12, 24, 40})
      for (int x : {20, frame->width / 2, frame->width - 20}) {
        const engine::Color32 edge = frame->GetPixel32(x, y);
        EXPECT_TRUE(edge.r > 245 && edge.g > 240 && edge.b > 225)
            << "paper at the lower edge (" << x << "," << y << "): " << int(edge.r) << "," << int(edge.g) << "," << int(edge.b);
      }
    // Where the panel sits on the strip its paper runs on whole to the screen's sides: no notch of the
    // background at its lower corners.
    bool notched = false;
    for (int y = 0; y < 300 && !notched; ++y)
      for (int x : {0, 1, frame->width - 2, frame->width - 1}) {
        const engine::Color32 side = frame->GetPixel32(x, y);
        notched = !(side.r > 245 && side.g > 240 && side.b > 225);
        EXPECT_FALSE(notched) << "background beside the panel's foot (" << x << "," << y << "): " << int(side.r) << ","
                              << int(side.g) << "," << int(side.b);
        if (notched) break;
      }
    // The chosen tab is orange, the others beige.
    const engine::Color32 chosen = PixelOf(*frame, *view->btnCoat->GetComponent<engine::Image>(), -40, 0);
    const engine::Color32 other = PixelOf(*frame, *view->btnPants->GetComponent<engine::Image>(), -40, 0);
    EXPECT_GT(chosen.r, 240);
    EXPECT_LT(chosen.b, 150);
    EXPECT_GT(other.b, 180);
    // The top of the next stage is locked: its lock drawn grey over the dimmed icon.
    ChangeClothItemLogic* locked = nullptr;
    for (ChangeClothItemLogic* item : view->ActiveItems())
      if (item->ClothVO->id == 2002) locked = item;
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->imgLock->activeSelf());
    const engine::Color32 lock = PixelOf(*frame, *locked->imgLock->GetComponent<engine::Image>(), 0, -8);
    EXPECT_LT(std::abs(lock.r - 150), 20);
    EXPECT_LT(std::abs(lock.g - 140), 20);
  }
  Tap(view->btnHair->transform().Find("icon")->gameObject(), 20);
  ChangeClothItemLogic* bow = nullptr;
  for (ChangeClothItemLogic* item : view->ActiveItems())
    if (item->ClothVO->id == 1002) bow = item;
  ASSERT_NE(bow, nullptr);
  EXPECT_TRUE(bow->priceBg->activeSelf()) << "a priced entry shows its price";
  EXPECT_EQ(bow->lbPrice->text, "30");
  ASSERT_TRUE(TapNamed(bow->gameObject(), "btnSelect", 20));
  const int gems = ObjectManager::GetInstance().itemDataModel->GetItemNum(1004);
  ASSERT_TRUE(TapNamed(view->gameObject(), "btnSaveChangeCloth", 30));
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1004), gems - 30);
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_ROLE_CLOTH_DATA_KEY").find(R"("Hair":1002)"), std::string::npos);
  EXPECT_NE(ServerManager::Instance().GetServerItem("m_CurrentRoleClothDicKey").value_or("").find(R"("Hair":1002)"),
            std::string::npos);
  Frames(30);
  Visit("dress-up-saved");
  // Past stage 5 the plum blouse is for sale, priced in coins and shown so.
  ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = 6;
  ObjectManager::GetInstance().roleClothModel->PassLevelUnlockCloth(false);  // as a start-up there unlocks stage 3's
  Tap(view->btnCoat->transform().Find("icon")->gameObject(), 20);
  ChangeClothItemLogic* plum = nullptr;
  for (ChangeClothItemLogic* item : view->ActiveItems())
    if (item->ClothVO->id == 2003) plum = item;
  ASSERT_NE(plum, nullptr);
  ASSERT_TRUE(plum->priceBg->activeSelf()) << "for sale once its stage is passed";
  EXPECT_EQ(plum->lbPrice->text, "300");
  EXPECT_EQ(plum->priceIcon->sprite.name(), "common_gold_small_new") << "its price is in coins";
  Frames(30);
  Visit("dress-up-for-sale");
  // Grandpa Oren, on the staff, is the second dressable character: the arrow pages to him.
  ASSERT_TRUE(view->btnNext->activeSelf());
  ASSERT_TRUE(TapNamed(view->gameObject(), "btnNext", 30));
  EXPECT_EQ(view->ShowCharacterID, 1);
  ASSERT_TRUE(TapNamed(view->gameObject(), "btnClose", 30));
  EXPECT_EQ(Showing<ChangeClothViewLogic>(), nullptr);
  // His own screen, as his bubble opens it.
  Frames(90);
  ChangeClothViewLogic::ShowChangeClothView(1, 2);
  view = Showing<ChangeClothViewLogic>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShowCharacterID, 1);
  Frames(30);
  Visit("dress-up-oren");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 vest = PixelOf(*frame, *view->RoleRawImage, -70, 230);
    EXPECT_GT(vest.g, vest.r + 40) << "his green vest on the stage: " << int(vest.r) << "," << int(vest.g) << ","
                                   << int(vest.b);
    const engine::Color32 beside = PixelOf(*frame, *view->RoleRawImage, -200, 230);
    EXPECT_GT(beside.b, beside.r + 15) << "a man's stage has the blue background";
  }
  ASSERT_TRUE(TapNamed(view->gameObject(), "btnClose", 30));
  EXPECT_EQ(Showing<ChangeClothViewLogic>(), nullptr);
  engine::PlayerPrefs::Save();
  Restart();
  ASSERT_NE(ToHome(), nullptr);
  EXPECT_EQ(ObjectManager::GetInstance().roleClothModel->GetRoleClothData(89).at(EClothType::Hair), 1002)
      << "the outfit survives a restart";
  engine::PlayerPrefs::UseMemory(true);
}

// The advert offers and the piggy bank on a prepared home past stage 6 (condition 6): the bank's icon and
// the limited gift's icon at home, the bank's offer and help, the results wrapper, and both remove-ads
// pop-ups as their openers open them.
TEST_F(ScreenTourTest, TheAdvertOffersAndThePiggyBank) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  ReachStageSix();
  ObjectManager& models = ObjectManager::GetInstance();
  PiggyBankModel& bank = *models.piggyBankModel;
  bank.CheckPiggyBankOpen();
  ASSERT_TRUE(bank.judgePiggyBankOpen()) << "a bank opens once condition 6 holds";
  UserADDataModel& ads = *models.userADDataModel;
  ads.userADDataVO.noAdsLimitedGiftCloseTime = Orv::TimeManager::GetTimeStamp(true) + 36 * 3600;
  ASSERT_TRUE(ads.CanShowLimitedNoAdsIcon());
  home->CheckRightTopPopShow(true);
  Frames(60);
  Visit("home-offer-icons");

  auto show = [](auto* dummy, std::shared_ptr<Orv::ViewData> data, Orv::ViewManager::ViewLayer layer) {
    using View = std::remove_pointer_t<decltype(dummy)>;
    Orv::ViewManager::Instance().ShowView<View>(std::move(data), layer, true);
    Frames(60);
    return Showing<View>();
  };
  auto offerData = std::make_shared<PiggyBankShowViewData>();
  offerData->state = 2;
  PiggyBankShowViewLogic* offer = show(static_cast<PiggyBankShowViewLogic*>(nullptr), offerData, Orv::ViewManager::ViewLayer::NORMAL);
  ASSERT_NE(offer, nullptr);
  Visit("piggy-bank-offer");
  offer->OnClickHelpBtn();
  Frames(60);
  ASSERT_NE(Showing<PiggyBankHelpViewLogic>(), nullptr);
  Visit("piggy-bank-help");
  Showing<PiggyBankHelpViewLogic>()->OnClickCloseBtn();
  Frames(60);
  offer->OnClickCloseBtn();
  Frames(60);

  RemoveADsViewLogic* plain = show(static_cast<RemoveADsViewLogic*>(nullptr), nullptr, Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(plain, nullptr);
  Visit("remove-ads-offer");
  plain->OnClickCloseBtn();
  Frames(60);
  RemoveADsGiftViewLogic* gift = show(static_cast<RemoveADsGiftViewLogic*>(nullptr), nullptr, Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(gift, nullptr);
  Visit("remove-ads-gift");
  gift->OnClickClose();
  Frames(60);

  auto wrapper = std::make_shared<PiggyBankSettlementViewData>();
  wrapper->successViewData->rewardList = {ItemVO(1001, 20)};
  Orv::ViewManager::Instance().ShowView<PiggyBankSettlementViewLogic>(wrapper, Orv::ViewManager::ViewLayer::NORMAL, false);
  Frames(60);
  ASSERT_NE(Showing<PiggyBankSettlementViewLogic>(), nullptr);
  Visit("piggy-bank-wrapper");
  FramesUntil([] { return Showing<SuccessViewLogic>() != nullptr; }, 60 * 5);
  ASSERT_NE(Showing<SuccessViewLogic>(), nullptr) << "the results follow the wrapper";
  Frames(60);
  Visit("results-piggy-bank");
}

// The gift offers: the pack, strategy and ice-breaker icons on the home screen with their count-downs,
// then each offer view as its icon opens it (the coin and mega packs, the gold and gem strategy offers,
// the ice-breaker's first and second offers).
TEST_F(ScreenTourTest, TheGiftOffers) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  ObjectManager& models = ObjectManager::GetInstance();
  ShopDataMode& shop = *models.shopDataModel;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  auto onSale = [&](CommonActivityGiftBaseModel& model, int productId) {
    const ShopVO* product = shop.GetShopVOById(productId);
    ASSERT_NE(product, nullptr) << productId;
    model.curComGiftProduct = *product;
    model.activityDataVo.activitySoleId = model.isLocalData ? "-" + std::to_string(productId) : "tour-" + std::to_string(productId);
    model.activityDataVo.beginTime = now;
    model.activityDataVo.endTime = now + product->timer;
    model.activityDataVo.countdown = model.activityDataVo.showCountDown = 1;
    model.activityStatus = ActivityStatus::DEFAULE_PARAM;
  };
  auto offSale = [](CommonActivityGiftBaseModel& model) {
    model.activityDataVo = ActivityDataVO();
    model.activityStatus = ActivityStatus::NONE;
    model.curComGiftProduct.reset();
  };
  onSale(*models.commonGoldGiftModel, 21);
  onSale(*models.commonStrategyGiftGoldModel, 100);
  onSale(*models.commonStrategyGiftDiamondModel, 200);
  testsupport::SetIceGift(true, *shop.GetShopVOById(61), now - 600);
  home->CheckRightTopPopShow(true);
  Frames(60);
  Visit("home-gift-icons");

  auto openPack = [&](CommonActivityGiftBaseModel& model, const char* stop) {
    auto data = std::make_shared<CommonGiftViewData>();
    data->dataModel = &model;
    data->state = 2;
    Orv::ViewManager::Instance().ShowView<CommonGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Frames(60);
    CommonGiftViewLogic* view = Showing<CommonGiftViewLogic>();
    ASSERT_NE(view, nullptr) << stop;
    Visit(stop);
    view->OnClickCloseBtn();
    Frames(60);
  };
  openPack(*models.commonGoldGiftModel, "gift-pack-coin");
  offSale(*models.commonGoldGiftModel);
  onSale(*models.commonMixtureGiftModel, 24);
  openPack(*models.commonMixtureGiftModel, "gift-pack-mega");
  offSale(*models.commonMixtureGiftModel);

  for (auto [model, stop] : {std::pair<CommonActivityGiftBaseModel*, const char*>{models.commonStrategyGiftGoldModel.get(), "gift-strategy-gold"},
                             std::pair<CommonActivityGiftBaseModel*, const char*>{models.commonStrategyGiftDiamondModel.get(), "gift-strategy-gem"}}) {
    auto data = std::make_shared<CommonStrategyGiftViewData>();
    data->dataModel = model;
    data->state = 2;
    Orv::ViewManager::Instance().ShowView<CommonStrategyGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Frames(90);
    CommonStrategyGiftViewLogic* view = Showing<CommonStrategyGiftViewLogic>();
    ASSERT_NE(view, nullptr) << stop;
    Visit(stop);
    view->OnClickCloseBtn();
    Frames(60);
  }

  for (auto [product, stop] : {std::pair{61, "gift-ice"}, std::pair{62, "gift-ice-second"}}) {
    testsupport::SetIceGift(true, *shop.GetShopVOById(product), now - 600);
    auto data = std::make_shared<IceGiftViewData>();
    data->state = 2;
    Orv::ViewManager::Instance().ShowView<IceGiftViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Frames(90);
    IceGiftViewLogic* view = Showing<IceGiftViewLogic>();
    ASSERT_NE(view, nullptr) << stop;
    Visit(stop);
    view->OnCloseClick();
    Frames(60);
  }
  testsupport::SetIceGift(false);
  offSale(*models.commonStrategyGiftGoldModel);
  offSale(*models.commonStrategyGiftDiamondModel);
}

// The mail box: the home screen's mail icon with its count (the table's welcome and stage mails reach a
// player of the task line), the mail view its tap opens, and the reward screen its claim button opens.
TEST_F(ScreenTourTest, TheMailBox) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  home->CheckRightTopPopShow(true);
  Frames(60);
  MailIconLogic* icon = home->gameObject().GetComponentInChildren<MailIconLogic>();
  ASSERT_NE(icon, nullptr) << "the mail icon";
  Visit("home-mail-icon");
  Tap(icon->gameObject(), 1);
  MailViewLogic* view = WaitFor<MailViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(90);
  Visit("mail-view");
  ASSERT_TRUE(TapNamed(view->gameObject(), "btnCliam", 90));
  auto* rewards = WaitFor<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(rewards, nullptr) << "the claim opens the reward screen";
  Frames(60);
  Visit("mail-claimed-rewards");
  ASSERT_TRUE(TapNamed(rewards->gameObject(), "btnClam", 90));
  // The next mail, for a player past level 3 whose kiosk stands (the garden's task, after the kiosk's, is
  // done): a kiosk look and a booster, both on the claim panel.
  ObjectManager::GetInstance().gameDataModel->gameDataVO->stage = 4;
  TownTaskModel& tasks = *ObjectManager::GetInstance().townTaskModel;
  ASSERT_TRUE(tasks.AddTask(1004));
  tasks.GetTownTaskVO(1004)->TaskStatus = TownTaskState::COMPLETE;
  home->CheckRightTopPopShow(true);
  Frames(60);
  icon = home->gameObject().GetComponentInChildren<MailIconLogic>();
  ASSERT_NE(icon, nullptr) << "the mail icon, for the next mail";
  Tap(icon->gameObject(), 1);
  MailViewLogic* second = WaitFor<MailViewLogic>();
  ASSERT_NE(second, nullptr) << "the icon opens the next mail";
  ASSERT_EQ(second->mailVO.MailID, 1002);
  Frames(90);
  Visit("mail-look-and-booster");
  ASSERT_TRUE(TapNamed(second->gameObject(), "btnCliam", 90));
  auto* both = WaitFor<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(both, nullptr);
  Frames(60);
  Visit("mail-look-and-booster-rewards");
}

// The pizza delivery on a prepared home with a running period: the home icon with its count-down and red
// point, the screen with customers in all three frame styles (waiting, selected, on the way with its car),
// boxes on the progress bar and a doubled reward badge, then its shop and its help.
TEST_F(ScreenTourTest, ThePizzaDelivery) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  TakeawayModel& pizza = StartPizzaPeriod();
  home->CheckRightTopPopShow(true);
  Frames(60);
  auto* icon = home->gameObject().GetComponentInChildren<TakeawayIconUIViewLogic>();
  ASSERT_NE(icon, nullptr) << "the pizza icon";
  ASSERT_TRUE(icon->RedImg->activeSelf()) << "enough pizzas for a waiting order";
  Visit("pizza-icon");
  Tap(icon->gameObject(), 1);
  TakeawayViewLogic* view = WaitFor<TakeawayViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(120);
  ASSERT_EQ(view->SelectedSpot(), 0) << "the cheapest waiting order (of a tie the first)";
  Visit("pizza-screen");
  {
    // The selected order's first reward count: white or gold over a pale box, so it has a dark edge.
    auto* cell = view->Reward1ItemNode1->GetComponentInChildren<TakeawayAwardItemLogic>();
    ASSERT_NE(cell, nullptr);
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    int dark = 0;
    for (float dx = -24; dx <= 24; dx += 1)
      for (float dy = -10; dy <= 10; dy += 1) {
        const engine::Color32 c = PixelOf(*frame, *cell->LabNum.Get(), dx, dy);
        if (c.r + c.g + c.b < 330) ++dark;
      }
    EXPECT_GT(dark, 20) << "the count \"" << cell->LabNum->text << "\" reads against its box";
  }
  // Box 2 (8 deliveries) reached: its reward screen lists its one reward once.
  pizza.SetProgressNum(8);
  Orv::EventManager::Instance().DispatchEvent(UserEventType::TAKEAWAY_UPDATE_PROGRESS);
  auto* boxReward = WaitFor<CommonReceiveRewardsViewLogic>();
  ASSERT_NE(boxReward, nullptr);
  EXPECT_EQ(boxReward->Data->rewardList.size() + boxReward->Data->itemRewardList.size(), 1u);
  Frames(90);
  Visit("pizza-box-reward");
  boxReward->CloseView();
  Frames(60);
  view->OnClickShop();
  auto* shop = WaitFor<TakeawayShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  Frames(60);
  Visit("pizza-shop");
  shop->OnClickClose();
  Frames(60);
  view->OnClickHelp();
  auto* help = WaitFor<TakeawayHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  Frames(60);
  Visit("pizza-help");
  help->OnClickClose();
  Frames(60);
}

// The dining car on a prepared home past stage 3 (condition 15): the home icon with its count-down, the
// screen in its running mode with three customers (one, two and three wants, one want done), owned
// letters in green and short ones in red and the box row with its first box opened; its help; then, the
// period over, the end mode offering the letters left as coins.
TEST_F(ScreenTourTest, TheDiningCar) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.gameDataVO->stage = 6;
  progress.gameDataVO->level_id = 6;
  DiningCarModel& car = *ObjectManager::GetInstance().diningCarModel;
  ASSERT_TRUE(car.CheckOpen()) << "condition 15 met: the local period starts";
  const std::vector<std::vector<std::array<int, 3>>> seats = {{{0, 2, 0}}, {{1, 1, 1}, {3, 2, 0}}, {{4, 3, 1}, {2, 1, 0}, {0, 2, 0}}};
  for (int seat = 1; seat <= 3; ++seat) {
    DiningCarNpcData npc;
    npc.nameId = seat + 1;
    for (const auto& w : seats[seat - 1]) {
      npc.needList.push_back(w[0]);
      npc.needNumList.push_back(w[1]);
      npc.haveNumList.push_back(w[2]);
    }
    car.modelDataVO.mNpcDic.insert_or_assign(seat, npc);
  }
  car.SaveUserPBData();
  for (auto [slot, n] : {std::pair{0, 9}, {1, 3}, {3, 1}, {4, 12}}) car.AddOwnDataByIdx(slot, n);
  car.SetDiningCarProgressNum(5);
  car.SetDiningCarBoxState(1, 1);
  home->CheckRightTopPopShow(true);
  Frames(60);
  auto* icon = home->gameObject().GetComponentInChildren<DiningCarIconViewLogic>();
  ASSERT_NE(icon, nullptr) << "the dining car's icon";
  Visit("dining-car-icon");
  Tap(icon->gameObject(), 1);
  DiningCarViewLogic* view = WaitFor<DiningCarViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(240);  // the customers' entrances and box 3's two-second preview
  ASSERT_EQ(view->m_PeopleItem3->mItemList.size(), 3u);
  ASSERT_FALSE(view->BoxNode1->activeSelf()) << "box 1 opened";
  ASSERT_EQ(Showing<CosplayRewardViewLogic>(), nullptr) << "the preview has closed";
  Visit("dining-car-screen");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    auto at = [&](engine::Component* c, float dx, float dy) { return PixelOf(*frame, *c, dx, dy); };
    // Slot U (12 owned) on its warm owned card, slot I (none) on the plain one.
    const engine::Color32 owned = at(view->m_OwnNumU.Get(), -48, -10);
    const engine::Color32 plain = at(view->m_OwnNumI.Get(), -48, -10);
    EXPECT_LT(owned.b + 25, plain.b) << int(owned.r) << "," << int(owned.g) << "," << int(owned.b);
    // The screen's body reaches the top corners beside the top bar: no band of another colour there.
    const engine::Color32 corner = frame->GetPixel32(frame->width - 4, frame->height - 12);
    const engine::Color32 body = at(view->m_PeopleItem3->BubbleImg.Get(), 0, -160);
    EXPECT_LT(std::abs(corner.r - body.r) + std::abs(corner.g - body.g) + std::abs(corner.b - body.b), 30)
        << int(corner.r) << "," << int(corner.g) << "," << int(corner.b) << " in the top corner";
    // Customer 3's bubble is white around its rows; box 3's gift is red.
    const engine::Color32 bubble = at(view->m_PeopleItem3->BubbleImg.Get(), -70, 30);
    EXPECT_GT(bubble.r + bubble.g + bubble.b, 740);
    const engine::Color32 gift = at(view->BoxLab3.Get(), -18, 36);  // beside the ribbon
    EXPECT_GT(gift.r, 180);
    EXPECT_LT(gift.g, 150) << int(gift.r) << "," << int(gift.g) << "," << int(gift.b);
  }
  // Make: the ice creams fly to the customers; a served customer gives way to the next one.
  ASSERT_TRUE(car.IsCheckCompose()) << "letters enough for at least one piece";
  view->OnClickCompose();
  Frames(150);  // 2.5 s: the first pieces land in the bubbles
  Visit("dining-car-make");
  FramesUntil([&] { return view->mComposeAniIdx == 0; }, 60 * 15);
  Frames(120);
  for (int seat = 1; seat <= 3; ++seat) {
    SCOPED_TRACE(seat);
    const DiningCarNpcData* npc = car.GetData().mNpcDic.get(seat);
    ASSERT_NE(npc, nullptr);
    EXPECT_FALSE(npc->AllMet()) << "a served customer is replaced";
    DiningCarPeopleItemLogic* cell = view->PeopleItem(seat);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->mNpcData.nameId, npc->nameId) << "the cell shows the seat's customer";
    EXPECT_EQ(cell->mItemList.size(), npc->needList.size());
  }
  Visit("dining-car-served");
  view->OnClickHelp();
  auto* help = WaitFor<DiningHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  Frames(60);
  Visit("dining-car-help");
  help->OnClickClose();
  Frames(60);
  view->CloseView();
  Frames(60);
  // Past the end, while the period shows: the screen offers the letters left as coins.
  engine::Clock::SetNowMillis((car.activityDataVo.endTime + 60) * 1000, false);
  home->CheckRightTopPopShow(true);
  Frames(30);
  auto data = std::make_shared<DiningCarViewData>();
  data->state = 3;
  Orv::ViewManager::Instance().ShowView<DiningCarViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
  view = WaitFor<DiningCarViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(120);
  ASSERT_EQ(view->mInitDoing, 2);
  int left = 0;
  for (int slot = 0; slot < 5; ++slot) left += car.GetOwnDataByIdx(slot);
  ASSERT_EQ(view->EndAwardLab->text, std::to_string((left + 4) / 5)) << left << " letters left: the ceiling of a fifth";
  Visit("dining-car-end");
  view->CloseView();
  Frames(60);
}

// The dining car outside its own screen, for a player far enough on the main line that its first period
// runs: the truck in town 2 beside the first area, then a level's dining-car button and the letter panel
// it opens, each found vowel's count under its own letter.
TEST_F(ScreenTourTest, TheDiningCarInTownAndInALevel) {
  WriteHome(HomePastTheBoosterGuides());
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  GameDataModel& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.GotoStageLogic(300, progress.GetStageId(GameCSVType::MainLine, 300), false, GameCSVType::MainLine);
  DiningCarModel& car = *ObjectManager::GetInstance().diningCarModel;
  ASSERT_TRUE(car.CheckOpen()) << "condition 15 holds at stage 300";
  home->CheckRightTopPopShow(true);  // the icon shows, and with it the truck
  Frames(60);
  engine::GameObject* truck = OpenView<TownViewLogic>()->gameObject().FindDeep("DiningCar");
  ASSERT_TRUE(truck && truck->activeInHierarchy()) << "the truck in town 2";
  const engine::Vector3 at = truck->transform().position();
  TownCamera::Instance().SetCameraPos({at.x - 0.5f, at.y - 1.4f});
  Frames(2);
  Visit("town-2-dining-car");
  if (auto frame = DrawnFrame()) {
    // Between its two windows.
    const engine::Vector3 s = VxStoryManager::Instance().mCamera->WorldToScreenPoint(at + engine::Vector3{0.18f, -0.05f, 0});
    const engine::Color32 c = frame->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    EXPECT_GT(c.r, 200) << "the truck's pink body";
    EXPECT_LT(c.g, 160);
  }

  // Vowels found so far: A 4, I 1, U 7.
  car.AddOwnDataByIdx(0, 4);
  car.AddOwnDataByIdx(2, 1);
  car.AddOwnDataByIdx(4, 7);
  ASSERT_TRUE(home->PlayGameBtn.Get());
  Tap(home->PlayGameBtn->gameObject(), 1);
  FramesUntil(Drawing, 60 * 30);
  Frames(90);
  GameUIViewLogic* ui = Showing<GameUIViewLogic>();
  ASSERT_TRUE(Drawing() && ui) << "stage 300 opens";
  engine::Button* button = ui->goalsUi.CreamBtn.Get();
  ASSERT_TRUE(button && button->gameObject().activeInHierarchy()) << "the level's dining-car button";
  Visit("level-dining-car-button");
  Tap(button->gameObject(), 1);
  UICreamWordsPanelLogic* panel = WaitFor<UICreamWordsPanelLogic>();
  ASSERT_NE(panel, nullptr) << "the button opens the letter panel";
  Frames(60);
  Visit("dining-car-letter-panel");
  std::vector<std::string> counts;
  for (const auto& label : panel->TextList) counts.push_back(label.Get() ? label->text : "");
  EXPECT_EQ(counts, (std::vector<std::string>{"4", "0", "1", "0", "7"}));
  if (auto frame = DrawnFrame()) {
    // Beside each letter's stroke: the A tile's pink and the U tile's purple.
    const engine::Color32 a = PixelOf(*frame, *panel->ImageList[0].Get(), -32, -10);
    EXPECT_GT(a.r, a.g + 40) << "the A tile";
    const engine::Color32 u = PixelOf(*frame, *panel->ImageList[4].Get(), 32, -10);
    EXPECT_GT(u.b, u.g + 30) << "the U tile";
  }
  ASSERT_TRUE(TapNamed(panel->gameObject(), "CloseBtn", 60));
  EXPECT_EQ(Showing<UICreamWordsPanelLogic>(), nullptr);
  EXPECT_FALSE(ui->DisableDraw) << "the level takes input again";
}

// Both lucky wheels over the home screen: the daily wheel with a held period of the stand-in server's kind
// (idle, then stopped on its won slot), and the in-level wheel stopped on its product slot.
TEST_F(ScreenTourTest, TheLuckyWheels) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  WheelModel& wheel = *ObjectManager::GetInstance().wheelModel;
  wheel.activityDataVo.activitySoleId = "5001";
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  wheel.activityDataVo.beginTime = now - 3600;
  wheel.activityDataVo.endTime = now + 86400;
  wheel.activityDataVo.showTime = now + 90000;
  wheel.activityDataVo.countdown = 86400;
  wheel.activityDataVo.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{
      {"RewardObtain1", "1;1001;100|1;2002;1|1;1004;5|1;2001;1|1;1001;300|1;2003;1|1;1004;20|1;2000;2"},
      {"Price", "1001;0|1001;100|1004;10"},
      {"Rate", "20;20;10;15;10;10;5;10|25;15;10;10;10;10;10;10|30;10;10;10;10;10;10;10"}});
  wheel.InitNewActivityData();
  wheel.showWheelView();
  auto* daily = WaitFor<WheelViewLogic>();
  ASSERT_NE(daily, nullptr);
  Frames(30);
  Visit("lucky-wheel");
  daily->onClickSpin();
  for (int i = 0; i < 600 && daily->Spining; ++i) Frames(1);
  Frames(90);  // the double claim's button comes a second after the stop
  Visit("lucky-wheel-won");
  {
    // The won slot's light stands behind the won cell in the middle: the wheel's counts keep their ink.
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(daily->itemList.size(), 8u);
    for (size_t i = 0; i < daily->itemList.size(); ++i) {
      const WheelItemLogic* cell = daily->itemList[i].Get();
      ASSERT_TRUE(cell && cell->lbNum.Get());
      const std::vector<float> shades = BrightnessOver(*frame, cell->lbNum->gameObject(), 4);
      const auto ink = std::count_if(shades.begin(), shades.end(), [](float b) { return b < 0.4f; });
      EXPECT_GT(static_cast<size_t>(ink), shades.size() / 25) << "slot " << i << "'s " << cell->lbNum->text
                                                               << " washed out by the won slot's light";
    }
  }
  daily->onClickClaim();
  Frames(120);
  if (Showing<WheelViewLogic>()) daily->CloseAin(false);
  Frames(30);

  Orv::ViewManager::Instance().ShowView<UIGameWheelViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, false);
  auto* inLevel = WaitFor<UIGameWheelViewLogic>();
  ASSERT_NE(inLevel, nullptr);
  Frames(30);
  Visit("game-wheel");
  WheelModel::DebugWheelIndex = 6;  // the product slot of the pack's slots
  inLevel->onClickSpin();
  for (int i = 0; i < 600 && (inLevel->Spining || inLevel->btnState == BtnState::Stop); ++i) Frames(1);
  WheelModel::DebugWheelIndex = -1;
  Frames(40);
  Visit("game-wheel-product");
  inLevel->onClickClose();
  Frames(90);

  Orv::ViewManager::Instance().ShowView<WheelADAlertViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  auto* prompt = WaitFor<WheelADAlertViewLogic>();
  ASSERT_NE(prompt, nullptr);
  Frames(40);
  Visit("wheel-ad-prompt");
  prompt->OnClickClose();
  Frames(40);

  // A player past level 3 sees the wheel's icon while spins are left today.
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  progress.gameDataVO->stage = 3;
  progress.gameDataVO->level_id = 3;
  wheel.wheelDataVo.intradayWheelCount = 0;
  home->CheckRightTopPopShow(true);
  Frames(60);
  Visit("home-wheel-icon");
}

// The furniture offer on its prepared home (the first pack bought), its end moment two days and an hour
// after the tour's clock: the pop-up the home queue shows with the second pack's skins, its count-down in
// days and its price.
TEST_F(ScreenTourTest, TheFurnitureOffer) {
  WriteHome(ReadHome("furniture_home.json"));
  engine::PlayerPrefs::SetString("Furniture_Data_Key", "{\"furnitureGiftStartTime\":" +
                                                           std::to_string(engine::Clock::UnixSeconds() + 2 * 86400 + 3600) + "}");
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(ObjectManager::GetInstance().furnitureModel->JudgeFurnitureSysIsOpen()) << "the saved offer runs";
  FurnitureGiftViewLogic* view = nullptr;
  for (int i = 0; i < 40 && !view; ++i) {
    if (auto* ice = Showing<IceGiftViewLogic>()) ice->OnCloseClick();
    Frames(30);
    view = Showing<FurnitureGiftViewLogic>();
  }
  ASSERT_NE(view, nullptr) << "the home queue shows the furniture pop-up";
  Frames(60);
  ASSERT_TRUE(view->countDownTimeText.Get());
  EXPECT_EQ(view->countDownTimeText->text, "2 days");
  Visit("furniture-gift");
  view->OnClickCloseBtn();
  Frames(60);
}

// The challenge's ways in on a prepared home at main-line level 30 (condition 43) in a challenge group:
// version 2 opens, the home screen shows its icon with the step and the red point, and its preview,
// step-unlock and ticket pop-ups open as their openers open them (the ticket pop-up from the top bar's
// ticket counter, once past the day's videos).
TEST_F(ScreenTourTest, TheChallengeIconAndPopUps) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  ObjectManager& models = ObjectManager::GetInstance();
  auto& progress = *models.gameDataModel;
  progress.gameDataVO->stage = 30;
  progress.gameDataVO->level_id = 30;
  ABTestManager::SetChallengeABTestTag(1);
  ChallengeLevelModel& challenge = *models.challengeLevelModel;
  challenge.CheckNewChallengeOpen();
  ASSERT_TRUE(challenge.ChallengeLevelIsOpen()) << "version 2 opens for an eligible player";
  challenge.ChallengeIsNewOpen = false;  // the stops below open the preview themselves
  home->UpdateMainUIButton(MainUIButtonType::ChallengeIconUIView_Fixed);
  Frames(60);
  auto* icon = Showing<MainUIViewLogic>()->systemButtonMap[MainUIButtonType::ChallengeIconUIView_Fixed].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy());
  EXPECT_EQ(icon->GetComponent<ChallengeIconUIViewLogic>()->TimeText->text, "1/3");
  Visit("home-challenge-icon");

  auto show = [](auto* dummy, Orv::ViewManager::ViewLayer layer) {
    using View = std::remove_pointer_t<decltype(dummy)>;
    Orv::ViewManager::Instance().ShowView<View>(nullptr, layer, true);
    Frames(60);
    return Showing<View>();
  };
  ChallengePreviewViewLogic* preview = show(static_cast<ChallengePreviewViewLogic*>(nullptr), Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(preview, nullptr);
  Visit("challenge-preview");
  preview->OnClickClose();
  Frames(60);
  challenge.IsUnlockStep(true);
  ChallengeUnlockStageViewLogic* unlock = show(static_cast<ChallengeUnlockStageViewLogic*>(nullptr), Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(unlock, nullptr);
  Visit("challenge-unlock");
  unlock->OnClickClose();
  Frames(60);
  challenge.challengeLevelVo.adGettimes = challenge.ad_times;
  Showing<TopUIViewLogic>()->OnClickAddChallengeTicket();
  Frames(60);
  ChallengeTicketBuyViewLogic* tickets = Showing<ChallengeTicketBuyViewLogic>();
  ASSERT_NE(tickets, nullptr) << "the top bar's ticket counter opens the ticket pop-up";
  Visit("challenge-tickets");
  tickets->OnClickClose();
  Frames(60);
  ChallengeHelpViewLogic* help = show(static_cast<ChallengeHelpViewLogic*>(nullptr), Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(help, nullptr);
  Visit("challenge-help");
  help->OnClickBackdrop();
  Frames(60);
  // The question of the in-level settings' home button, shown here over the home screen.
  ChallengeGoHomeAlert* goHome = show(static_cast<ChallengeGoHomeAlert*>(nullptr), Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(goHome, nullptr);
  Visit("challenge-go-home");
  goHome->OnClickStay();
  Frames(60);
  auto lockData = std::make_shared<ChallengeSlotLockViewData>();
  lockData->itemRewardList = {ItemRewardVO(1001, 50)};
  lockData->Text = engine::Strings::Replace(LocalizedLang::GetUIValueByKey("challenge_reward_tips"), "{0}", "2");
  Orv::ViewManager::Instance().ShowView<ChallengeSlotLockViewLogic>(lockData, Orv::ViewManager::ViewLayer::POP, false);
  Frames(60);
  ChallengeSlotLockViewLogic* lock = Showing<ChallengeSlotLockViewLogic>();
  ASSERT_NE(lock, nullptr);
  Visit("challenge-slot-lock");
  lock->OnClickClaim();
  Frames(60);

  // The entry of level 1 with its six rivals and the player far down: the own row pinned at the foot.
  challenge.SetChallengeScore(1, 1);
  challenge.LoadDefaultStage();
  auto row = std::make_shared<GameCsvData>(*challenge.GetChallengeRow(1));
  Orv::ViewManager::Instance().ShowView<EnterChallengeAlertViewLogic>(EnterChallengeAlertViewLogic::DataForLevel(row, {}),
                                                                      Orv::ViewManager::ViewLayer::POP, true);
  Frames(60);
  EnterChallengeAlertViewLogic* entry = Showing<EnterChallengeAlertViewLogic>();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shownList.size(), 7u);
  EXPECT_TRUE(entry->SelfRankItem->gameObject().activeSelf());
  Visit("challenge-entry");
  entry->OnClickClose();
  Frames(60);

  // A version-1 period with two days left: its icon with the count-down.
  challenge.challengeLevelVo.isOpen = true;
  challenge.challengeLevelVo.openTime = Orv::TimeManager::GetTimeStamp(true) - (challenge.challenge_time - 2) * 86400;
  home->UpdateMainUIButton(MainUIButtonType::ChallengeLevelIconView_Left);
  Frames(60);
  Visit("home-challenge-icon-v1");
}

// The version-2 challenge map on its second page for a player at main-line level 60 who finished
// levels 1 to 13 (one to three medals, level 13 hard with four): medals, the level to play next, locked
// icons, both boxes (the wood one open), the star bar and the piggy bank in the right column; then the
// lock pop-up of a step not unlocked yet.
TEST_F(ScreenTourTest, TheChallengeMaps) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHome(), nullptr);
  ObjectManager& models = ObjectManager::GetInstance();
  models.gameDataModel->gameDataVO->stage = 60;
  models.gameDataModel->gameDataVO->level_id = 60;
  ABTestManager::SetChallengeABTestTag(1);
  ChallengeLevelModel& challenge = *models.challengeLevelModel;
  challenge.CheckNewChallengeOpen();
  challenge.ChallengeIsNewOpen = false;
  challenge.challengeLevelVo.challengeStage = 2;
  for (int id = 1; id <= 13; ++id) challenge.SetChallengeStar(id, id == 13 ? 4 : 1 + id % 3);
  for (auto& [id, state] : challenge.rewardStateDic) state = id == 13 ? 2 : state == 1 ? 2 : state;
  challenge.StarChangeStageId = challenge.OldStarValue = challenge.UnlockStageId = -1;
  challenge.currentChallengeStage = 2;
  testsupport::SetPiggyBank(true, Orv::TimeManager::GetTimeStamp(true));
  GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
  challenge.OpenChallengeView(false);
  Frames(90);
  auto* map = Showing<ChallengeLevelNewViewLogic>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->currentPage, 2);
  EXPECT_EQ(map->ChapterText->text, "2/3");
  EXPECT_FALSE(map->sideIcons->systemButtonMap.empty()) << "the piggy bank in the right column";
  Visit("challenge-map");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    ChallengeLevelNewItemViewLogic& page = *map->levelItemLogic.Get();
    auto at = [&](engine::Component& c, float dx, float dy) { return PixelOf(*frame, c, dx, dy); };
    const engine::Color32 done = at(*page.IconViewLogics[0]->LevelItemBg.Get(), 0, -30);
    EXPECT_GT(done.g, done.r + 40) << "level 11 complete: green";
    const engine::Color32 next = at(*page.IconViewLogics[3]->LevelItemBg.Get(), 0, -30);
    EXPECT_GT(next.b, next.r + 60) << "level 14 to play: blue";
    const engine::Color32 locked = at(*page.IconViewLogics[5]->LevelItemBg.Get(), -40, 0);
    EXPECT_LT(std::abs(locked.r - locked.b), 20) << "level 16 locked: grey";
    const engine::Color32 medal = at(*page.IconViewLogics[2]->StarIcon4.Get(), 0, -4);
    EXPECT_GT(medal.r, medal.b + 80) << "the hard level's fourth medal: gold";
    const engine::Color32 red = at(*page.redBox.Get(), -40, -25);
    EXPECT_GT(red.r, red.g + 80) << "the red box";
  }

  auto lock = std::make_shared<ChallengeLockViewData>();
  lock->tipText = LocalizedLang::GetUIValueByKey("challenge_step_unlock", {std::to_string(challenge.GetStepOpenLv(3))});
  Orv::ViewManager::Instance().ShowView<ChallengeLockViewLogic>(lock, Orv::ViewManager::ViewLayer::POP, true);
  Frames(60);
  auto* pop = Showing<ChallengeLockViewLogic>();
  ASSERT_NE(pop, nullptr);
  Visit("challenge-map-lock");
  pop->OnClickClose();
  Frames(60);

  // A version-1 period with two days left, entered the same way: the list of pages scrolled to the
  // level to play next, stars (the special fourth on hard level 13), locked levels, the reward track
  // with its rewards claimed (28 stars), the count-down and the counts.
  Orv::ViewManager::Instance().CloseView(&map->gameObject(), false);
  Frames(10);
  challenge.challengeLevelVo.isOpen = true;
  challenge.challengeLevelVo.challengeVersion = 1;
  challenge.challengeLevelVo.openTime = Orv::TimeManager::GetTimeStamp(true) - (challenge.challenge_time - 2) * 86400;
  for (int id : {101, 102, 103}) challenge.rewardStateDic.try_emplace(id, 2).first->second = 2;
  challenge.StarChangeStageId = challenge.OldStarValue = challenge.UnlockStageId = -1;
  challenge.OpenChallengeView(false);
  Frames(90);
  auto* v1 = Showing<ChallengeLevelViewLogic>();
  ASSERT_NE(v1, nullptr);
  EXPECT_FALSE(v1->CountDownTime->text.empty());
  ASSERT_EQ(v1->rewardItemLogicList.size(), 3u);
  Visit("challenge-map-v1");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    ChallengeIconViewLogic* next = nullptr;
    ChallengeIconViewLogic* locked = nullptr;
    ChallengeIconViewLogic* hard = nullptr;
    for (const auto& h : v1->LevelList->GetItemList())
      if (auto* cell = h.Get() ? h->GetComponent<ChallengeLevelItemViewLogic>() : nullptr; cell && h->activeSelf())
        for (const auto& icon : cell->IconViewLogics) {
          if (!icon.Get() || !icon->gameObject().activeSelf() || !icon->data) continue;
          const int id = icon->data->level_id;
          if (id == 13) hard = icon.Get();
          if (id == 14) next = icon.Get();
          if (id == 16) locked = icon.Get();
        }
    ASSERT_TRUE(next && hard && locked) << "levels 13 to 16 in view";
    const engine::Color32 gold = PixelOf(*frame, *hard->LevelItemBg.Get(), 0, -30);
    EXPECT_GT(gold.r, gold.b + 80) << "hard level 13 complete: gold";
    const engine::Color32 blue = PixelOf(*frame, *next->LevelItemBg.Get(), 0, -30);
    EXPECT_GT(blue.b, blue.r + 60) << "level 14 to play: blue";
    const engine::Color32 grey = PixelOf(*frame, *locked->LevelItemBg.Get(), -40, 0);
    EXPECT_LT(std::abs(grey.r - grey.b), 20) << "level 16 locked: grey";
    const engine::Color32 red = PixelOf(*frame, *hard->StarIcon4.Get(), 0, -4);
    EXPECT_GT(red.r, red.g + 80) << "the hard level's special fourth star: red";
    const engine::Color32 fill = PixelOf(*frame, *v1->RewardSliderAnim.Get(), 0, -250);
    EXPECT_GT(fill.r, fill.b + 80) << "the track's fill: gold";
  }
  Orv::ViewManager::Instance().CloseView(&v1->gameObject(), false);
  Frames(10);
  challenge.challengeLevelVo.isOpen = false;
  challenge.challengeLevelVo.challengeVersion = 2;
  GameConst::GAME_SCENE = GameSceneType::MainScene;
}

// The daily sign-in as the home queue opens it for a player on a later visit: today's cell revealed (day
// 1), then, on the day after six claims, the seventh day's wide cell with six checked days; the check
// marks, the claim button and the video button are checked at known pixels. Then the month card's receive
// view as a live purchase opens it.
TEST_F(ScreenTourTest, TheDailySignIn) {
  signInClaimedToday = false;
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("signin_home.json"));
  WriteHome(home);
  ASSERT_NE(ToHome(), nullptr);
  SignInViewLogic* view = WaitFor<SignInViewLogic>();
  ASSERT_NE(view, nullptr) << "the queue opens the sign-in";
  Frames(120);  // the reveal and its glow
  ASSERT_NE(view->todayLogic.Get(), nullptr);
  Visit("sign-in");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 claim = PixelOf(*frame, *view->receive.Get(), 0, -30);
    EXPECT_GT(claim.g, claim.r + 40) << "the green claim button";
    const engine::Color32 video = PixelOf(*frame, *view->receive_video.Get(), 100, -28);
    EXPECT_GT(video.b, video.r + 40) << "the teal video button";
  }

  // Six days claimed, the last one yesterday: the seventh day is today.
  view->CloseView();
  Frames(30);
  SignInModel& model = *ObjectManager::GetInstance().signInModel;
  for (int day = 0; day < 6; ++day)
    model.SaveSignInMap(day, ISignInRewardVO{day % 2 ? 2002 : 1001, SignInRewardType::ItemProp, 20 + 10 * day});
  model.SaveItem(SignInModel::SignInLastKey, "5|" + std::to_string(engine::Clock::UnixMillis() - 86400000));
  model.SaveTodayReward("1,1004,30");
  SignInViewLogic::today = -1;
  Orv::ViewManager::Instance().ShowView<SignInViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  Frames(120);
  view = Showing<SignInViewLogic>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->todayLogic.Get(), view->DayItemLogics[6].Get());
  Visit("sign-in-day-7");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    for (int day = 0; day < 6; ++day) {
      SCOPED_TRACE(day + 1);
      const engine::Color32 mark = PixelOf(*frame, view->DayItemLogics[day]->gou->transform(), 0, 14);
      EXPECT_GT(mark.g, mark.r + 40) << "the green check mark of a claimed day";
    }
  }

  // The month card's receive view as a live purchase opens it: what the card gave and its first day.
  view->CloseView();
  Frames(30);
  ShopVO card;
  card.id = 90;
  card.type = 17;
  card.obtain = "1004|300";
  card.dailyObtain = "1001|200;2002|1";
  card.ad = 30 * 86400;
  Orv::ViewManager::Instance().ShowView<MonthCardReceiveRewardsViewLogic>(
      std::make_shared<MonthCardReceiveRewardsViewData>(card, true, true, engine::Handle<Orv::BaseViewLogic>{}),
      Orv::ViewManager::ViewLayer::POP, false);
  Frames(30);
  auto* receive = Showing<MonthCardReceiveRewardsViewLogic>();
  ASSERT_NE(receive, nullptr);
  Visit("month-card-receive");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    engine::GameObject* close = receive->gameObject().FindDeep("CloseBtn");
    ASSERT_NE(close, nullptr);
    const engine::Color32 button = PixelOf(*frame, close->transform(), 0, -30);
    EXPECT_GT(button.g, button.r + 40) << "the green close button";
  }
  ASSERT_TRUE(TapNamed(receive->gameObject(), "CloseBtn", 30));
  EXPECT_EQ(Showing<MonthCardReceiveRewardsViewLogic>(), nullptr);
}

// The month cards of a player past their condition: the shop banner's page of each grade in each claim
// state (not owned, claimable today, claimed today), then the sign-in with its card banner. The buttons
// and the grade's card colour are checked at known pixels.
TEST_F(ScreenTourTest, TheMonthCards) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  ObjectManager& models = ObjectManager::GetInstance();
  models.gameDataModel->gameDataVO->stage = 25;  // past the cards' condition 42
  models.gameDataModel->gameDataVO->level_id = 25;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  ServerManager::Instance().SetServerTime(now);
  MonthCardModel& cards = *models.monthCardModel;
  cards.ResetMonthCardShopVoList();
  const std::vector<ShopVO> products = cards.GetMonthCardShopList();
  ASSERT_EQ(products.size(), 3u);
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  ASSERT_TRUE(bar && bar->nodes.GoldNode.Get());
  Tap(bar->nodes.GoldNode->gameObject(), 90);
  auto* shop = WaitFor<ShopViewLogic>();
  ASSERT_NE(shop, nullptr);
  Frames(60);
  ShopItemLogic* banner = nullptr;
  for (ShopItemLogic* cell : shop->Cells())
    if (cell->data().staticString == "topBannerList") banner = cell;
  ASSERT_TRUE(banner && banner->pageListView.Get()) << "the shop's banner";
  const char* grades[] = {"low", "middle", "high"};
  // The card's colour on the page's left, by grade: blue, purple, orange.
  auto gradeColour = [](int grade, engine::Color32 c) {
    if (grade == 0) return c.b > c.r + 20;
    if (grade == 1) return c.r > c.g + 20 && c.b > c.g + 20;
    return c.r > c.b + 40;
  };
  const char* states[] = {"", "", "-claim", "-claimed"};
  for (int state : {1, 2, 3}) {
    for (int grade = 0; grade < 3; ++grade) {
      SCOPED_TRACE(std::string(grades[grade]) + states[state]);
      MonthCardItemData& card = *cards.GetMonthCardItemDataByShopVO(products[static_cast<size_t>(grade)]);
      // Bought three days ago (claimable today), or claimed at noon today.
      card.finishTime = state == 1 ? 0 : now + 20 * 86400 + grade * 86400;
      card.lastClaimRewardTime = state == 3 ? now : (state == 2 ? now - 3 * 86400 : 0);
      ASSERT_EQ(cards.JudgeIntradayIsGetReward(card), state);
      Orv::EventManager::Instance().DispatchEvent(UserEventType::MONTH_CARD_UPDATE_ITEM_SHOW);
      ShopItemLogic::_autoFilpPage = false;  // the banner holds the card's page for the picture
      ShopItemLogic::_autoFilpPageTime = 0;
      for (size_t i = 0; i < banner->topBannerList.size(); ++i)
        if (banner->topBannerList[i].id == products[static_cast<size_t>(grade)].id)
          banner->pageListView->FlipPageLeftRight(false, static_cast<int>(i) + 1);
      Frames(60);
      MonthCardShopItemLogic* page = nullptr;
      for (MonthCardShopItemLogic* p : banner->curBgNode->GetComponentsInChildren<MonthCardShopItemLogic>())
        if (p->gameObject().activeInHierarchy() && p->data().id == products[static_cast<size_t>(grade)].id) page = p;
      ASSERT_NE(page, nullptr);
      ASSERT_EQ(page->cardState, state);
      Visit(std::string("month-card-") + grades[grade] + states[state]);
      std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
      ASSERT_NE(frame, nullptr);
      const engine::Color32 face = PixelOf(*frame, *page->monthCardBg.Get(), -270, 0);
      EXPECT_TRUE(gradeColour(grade, face)) << int(face.r) << "," << int(face.g) << "," << int(face.b);
      engine::GameObject* button = state == 1 ? page->buyBtn.Get() : state == 2 ? page->receiveBtn.Get() : page->receivedBtn.Get();
      const engine::Color32 b = PixelOf(*frame, button->transform(), 0, -24);
      if (state == 3)
        EXPECT_LT(std::abs(int(b.r) - int(b.g)), 20) << "the grey claimed button";
      else
        EXPECT_GT(b.g, b.b + 20) << "the green buy or claim button";
    }
  }
  shop->CloseView();
  Frames(60);

  // The sign-in with the card banner: the claimable card first (today's day not claimed yet).
  cards.GetMonthCardItemDataByShopVO(products[2])->lastClaimRewardTime = now - 86400;
  models.signInModel->RemoveItem(SignInModel::SignInLastKey);
  SignInViewLogic::today = -1;
  Orv::ViewManager::Instance().ShowView<SignInViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  Frames(120);
  auto* signIn = Showing<SignInViewLogic>();
  ASSERT_NE(signIn, nullptr);
  ASSERT_TRUE(signIn->monthCardNode->activeInHierarchy());
  EXPECT_EQ(signIn->monthCardProList.front().id, products[2].id);
  Visit("sign-in-month-card");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    MonthCardViewItemLogic* page = nullptr;
    for (MonthCardViewItemLogic* p : signIn->pageListView->gameObject().GetComponentsInChildren<MonthCardViewItemLogic>())
      if (p->gameObject().activeInHierarchy() && p->data().id == products[2].id) page = p;
    ASSERT_NE(page, nullptr);
    const engine::Color32 claim = PixelOf(*frame, page->receiveBtn->transform(), 0, -24);
    EXPECT_GT(claim.g, claim.b + 20) << "the page's claim button";
    const engine::Color32 plain = PixelOf(*frame, *signIn->receive.Get(), 0, -30);
    EXPECT_GT(plain.g, plain.r + 40) << "the sign-in's own claim button above the banner";
  }
}

// The season pass of a player past stage 15 in season 1 at level 3 (level 1's free coins claimed): the
// home icon, the pass view of each season's layout, both buy pop-ups, the golden pass after its purchase and
// the help; the claim, the golden button and the buy buttons are checked at known pixels.
TEST_F(ScreenTourTest, TheSeasonPass) {
  WriteHome(ReadHome("pass_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  // The arrival's other pop-ups (visited by the other stops) close at once until the queue reaches the
  // pass; a player past stage 15 who never saw it gets it with the help on top for the first visit.
  for (int round = 0; round < 12 && !Showing<PuzzlePassViewLogic>(); ++round) {
    Frames(60);
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
      Orv::BaseViewLogic* v = h.Get();
      if (!v || v->IsClosed() || !v->isView || v == Showing<MainUIViewLogic>() || !dynamic_cast<Orv::IBaseViewCounter*>(v) ||
          dynamic_cast<PuzzlePassViewLogic*>(v) || dynamic_cast<PuzzlePassHelpViewLogic*>(v))
        continue;
      v->CloseView();
      break;
    }
  }
  ASSERT_NE(Showing<PuzzlePassViewLogic>(), nullptr) << "the queue opens the pass";
  auto* help = WaitFor<PuzzlePassHelpViewLogic>(60 * 5);
  ASSERT_NE(help, nullptr) << "with its help, the first time";
  Frames(30);
  Visit("home-queue-puzzle-pass-help");
  help->CloseViewAin();
  Frames(30);
  // The rest of the stop opens its screens itself.
  MainPopManager::Instance().CanPop = false;
  Showing<PuzzlePassViewLogic>()->CloseView();
  Frames(30);
  PuzzlePassModel& pass = *ObjectManager::GetInstance().puzzlePassModel;
  pass.userPuzzlePassDataVO.isHadJudgePuzlePassView = true;
  pass.InitNewActivityData();
  ASSERT_EQ(pass.GetStatus(), ActivityStatus::PLAYING);
  pass.ChangePuzzlePassLevel(3);
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1013, 20, EItemChgReason::None, false);
  pass.SetSurplusCollectItemNum();
  pass.GetPuzzlePassVOList()[0]->freeRewardClaimStatus = 1;
  pass.SetRewardGetStatus(0, false);
  home->UpdateMainUIButton(MainUIButtonType::PuzzlePassIcon_Left);
  Frames(60);
  engine::GameObject* icon = Showing<MainUIViewLogic>()->systemButtonMap[MainUIButtonType::PuzzlePassIcon_Left].Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy()) << "the icon shows while the season runs";
  Visit("home-puzzle-pass-icon");

  pass.ShowPuzzlePassView();
  Frames(90);
  PuzzlePassViewLogic* view = Showing<PuzzlePassViewLogic>();
  ASSERT_NE(view, nullptr);
  view->TableView->scrollToCellByIndex(0, {0, 0});
  Frames(10);
  Visit("puzzle-pass");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    PuzzlePassItemLogic* two = nullptr;
    for (PuzzlePassItemLogic* c : view->ListCells())
      if (c->itemShowLevel == 2) two = c;
    ASSERT_NE(two, nullptr);
    const engine::Color32 claim = PixelOf(*frame, two->freeClaimBtnNode->transform(), 0, -10);
    EXPECT_GT(claim.g, claim.r + 40) << "level 2's green claim button";
    const engine::Color32 golden = PixelOf(*frame, *view->GetPassBtn.Get(), 60, -14);
    EXPECT_GT(golden.r, golden.b + 60) << "the golden pass button";
    const engine::Color32 buy = PixelOf(*frame, view->BuyOneLevelText->transform(), 0, -24);
    EXPECT_GT(buy.g, buy.r + 40) << "the green buy-level button";
  }

  view->OnClickBuyLevelBtn(1);
  Frames(60);
  ASSERT_NE(Showing<PuzzlePassBuyLevelViewLogic>(), nullptr);
  Visit("puzzle-pass-buy-level");
  Showing<PuzzlePassBuyLevelViewLogic>()->CloseViewAin();
  Frames(30);
  view->OnClickBuyLevelBtn(2);
  Frames(60);
  ASSERT_NE(Showing<PuzzlePassBuyLevelViewLogic>(), nullptr);
  Visit("puzzle-pass-buy-all-levels");
  Showing<PuzzlePassBuyLevelViewLogic>()->CloseViewAin();
  Frames(30);

  view->OnClickBuyPermitBtn();
  Frames(60);
  PuzzlePassBuyPermitViewLogic* permit = Showing<PuzzlePassBuyPermitViewLogic>();
  ASSERT_NE(permit, nullptr);
  Visit("puzzle-pass-golden");
  pass.userPuzzlePassDataVO.getPermit = 1;
  permit->OnPurchaseComplete();
  Frames(60);
  Visit("puzzle-pass-golden-bought");
  permit->CloseViewAin();
  Frames(30);
  view->TableView->scrollToCellByIndex(0, {0, 0});
  Frames(10);
  Visit("puzzle-pass-with-golden-pass");

  view->OnClickHelpBtn();
  Frames(60);
  ASSERT_NE(Showing<PuzzlePassHelpViewLogic>(), nullptr);
  Visit("puzzle-pass-help");
  Showing<PuzzlePassHelpViewLogic>()->CloseViewAin();
  Frames(30);
  view->CloseView();
  Frames(30);

  for (int season : {2, 3}) {
    pass.userPuzzlePassDataVO.puzzlePassID = season;
    pass.updateRewardStatus = false;
    pass.ShowPuzzlePassView();
    Frames(90);
    PuzzlePassViewLogic* other = Showing<PuzzlePassViewLogic>();
    ASSERT_NE(other, nullptr);
    Visit("puzzle-pass-" + std::to_string(season));
    other->CloseView();
    Frames(30);
  }
}

// The skin chooser of a built garden slot in town 2 (a gem skin, an advert skin, a coin skin and a star
// skin), opened as its skin button opens it, checked on the drawn frame: four cards side by side without
// overlapping, centred on the screen, each with its price or advert badge drawn, the selected one raised;
// the close button puts the built look back.
TEST_F(ScreenTourTest, TheSkinChooserOfABuiltSlot) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("chooser_home.json"));
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  auto data = std::make_shared<CosplayChoseViewData>();
  data->slotId = 2003;
  data->openType = 3;
  CosplayChoseViewLogic::Open(data);
  Frames(90);
  CosplayChoseViewLogic* chooser = Showing<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(chooser->m_table, nullptr);
  ASSERT_EQ(chooser->m_table->m_dataList.size(), 4u);
  Visit("skin-chooser");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    CheckFourCards(*frame, *chooser);
  }
  ASSERT_TRUE(TapNamed(chooser->gameObject(), "CloseBtn", 60));
  EXPECT_EQ(Showing<CosplayChoseViewLogic>(), nullptr);
  EXPECT_EQ(ObjectManager::GetInstance().townModel->GetCurCosplayIdBySlotId(2003), 1);
}

// The long-press ring on town 1's fountain (built and skinned), held through the input queue until the
// ring is half full: drawn at the finger, its right half golden (it fills clockwise from the top) and its
// left half still the track; letting go closes it.
TEST_F(ScreenTourTest, ThePressRingOnASkinnedSlot) {
  constexpr int kFountain = 1004;
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("chooser_town1_home.json"));
  WriteHome(home);
  ASSERT_NE(ToHome(), nullptr);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, false);
  Town().SaveMapPartsByTownID(1, "TownMap_1", 0, true);
  Town().OpenTownMapByTownID(1, {}, SwitchMapSource::OnClick);
  FramesUntil([] { return !Showing<UICloudFlipEffectViewLogic>(); }, 60 * 10);
  ASSERT_EQ(TownMapCtrl::GetCurTownMapID(), 1);
  Frames(180);
  TownCamera::Instance().SetCameraPos({AnchorPos(kFountain).x, AnchorPos(kFountain).y});
  Frames(2);
  const engine::Vector2 at = TownRunTestFixture::ScreenOf(AnchorPos(kFountain) + engine::Vector3{0, 0.25f, 0});
  engine::Input::QueueMouseButton(0, true, at);
  CosplayPressViewLogic* ring = nullptr;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    ring = Showing<CosplayPressViewLogic>();
    if (ring && ring->PressIcon && ring->PressIcon->fillAmount() >= 0.5f) break;
  }
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->PressIcon.Get(), nullptr);
  ASSERT_GE(ring->PressIcon->fillAmount(), 0.5f);
  ASSERT_LT(ring->PressIcon->fillAmount(), 0.6f);
  Visit("skin-press-ring");
  const engine::Vector2 drawn = ScreenOf(ring->PressIcon->gameObject());
  EXPECT_NEAR(drawn.x, at.x, 1.0f) << "at the finger";
  EXPECT_NEAR(drawn.y, at.y, 1.0f);
  if (std::shared_ptr<engine::Texture2D> frame = DrawnFrame()) {
    // The ring's gold under its track's light shade, against the town's greens and blues.
    const auto golden = [](engine::Color32 c) { return c.r > 180 && c.g > 140 && c.r > c.b + 60; };
    // The band's middle (51 from the centre) is filled on the right and lower right, not on the left.
    EXPECT_TRUE(golden(PixelOf(*frame, *ring->PressIcon, 51, 0)));
    EXPECT_TRUE(golden(PixelOf(*frame, *ring->PressIcon, 36, -36)));
    EXPECT_FALSE(golden(PixelOf(*frame, *ring->PressIcon, -51, 0)));
    EXPECT_FALSE(golden(PixelOf(*frame, *ring->PressIcon, 0, 0))) << "the town shows through its middle";
  }
  engine::Input::QueueMouseButton(0, false, at);
  Frames(2);
  EXPECT_EQ(Showing<CosplayPressViewLogic>(), nullptr);
  EXPECT_EQ(Showing<CosplayChoseViewLogic>(), nullptr);
}

// The decoration shop with its first theme expanded (main line past condition 37, the task day past the
// garden theme, its flower bed built), the chooser's diamond gift with its count-down, and an NPC's story
// pop-up with its quiz.
TEST_F(ScreenTourTest, TheDecorationShopTheDiamondGiftAndAnNpcStory) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("chooser_home.json"));
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  ObjectManager& models = ObjectManager::GetInstance();
  models.gameDataModel->gameDataVO->stage = 10;
  TownTaskVO area2;
  area2.TaskID = 1101;
  models.townTaskModel->ReceiveTaskDic->insert_or_assign(area2.TaskID, area2);
  for (int slot : {1003, 1004}) {  // built with their first look
    TownSlotVO built;
    built.curCosplayId = 1;
    models.townModel->SaveSlot(slot, built);
    models.cosplayDataModel->SaveCosplaySlot(slot, 1, true);
  }
  ASSERT_TRUE(models.moneyForSkinModel->CheckOpen());
  MoneyForSkinViewLogic::Show(1);
  MoneyForSkinViewLogic* shop = WaitFor<MoneyForSkinViewLogic>();
  ASSERT_NE(shop, nullptr);
  Frames(60);
  ASSERT_NE(shop->Item(0), nullptr);
  shop->Item(0)->OnClickUI_Display();
  Frames(120);
  ASSERT_FALSE(shop->Item(0)->mSecondItemList.empty());
  Visit("decoration-shop");
  shop->OnClickUIHelp();
  MoneyForSkinHelpViewLogic* rules = WaitFor<MoneyForSkinHelpViewLogic>();
  ASSERT_NE(rules, nullptr);
  Frames(60);
  Visit("decoration-shop-help");
  rules->OnClickClose();
  Frames(60);
  shop->OnClickUIClose(1);
  Frames(60);

  CosplayChooseDiamondModel& gift = *models.cosplayChooseDiamondModel;
  ASSERT_NE(gift.GetCurDinmondProduct(), nullptr) << "the catalogue's type-23 pack";
  gift.OpenNewDiamondActivity();
  Orv::ViewManager::Instance().ShowView<CosplayChoseDiamondViewLogic>(std::make_shared<CosplayChoseDiamondViewData>(),
                                                                     Orv::ViewManager::ViewLayer::NORMAL, true);
  CosplayChoseDiamondViewLogic* offer = WaitFor<CosplayChoseDiamondViewLogic>();
  ASSERT_NE(offer, nullptr);
  Frames(60);
  Visit("diamond-gift");
  offer->OnClickCloseBtn();
  Frames(60);
  gift.ClearOldActivityData();

  models.npcStoryModel->ShowNPCStoryView(false);
  NPCStoryViewLogic* story = WaitFor<NPCStoryViewLogic>();
  ASSERT_NE(story, nullptr);
  Frames(60);
  Visit("npc-story");
  story->OnClickAnswer();
  Frames(10);
  Visit("npc-story-quiz");
  story->OnClickClose();
  Frames(60);
}

// The exchange skin road over town 2: an owned skin done, the next with its price, a later one for a look
// and the final reward; its confirm opens the chooser priced in the exchange item.
TEST_F(ScreenTourTest, TheExchangeSkinRoad) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("town_home.json"));
  home.update(ReadHome("chooser_home.json"));
  // The kiosk with its built look; its second skin is priced in the exchange item in the table.
  home["town_slot_key_1_2002"] =
      R"({"id":2002,"cmdData":[{"key":"r2_kiosk_1","value":"","actionCmd":10000}],"CompleteTimestamp":0,"timerTaskId":0,"buildTaskId":2,"slotAtionCmd":0,"BuildStatus":3,"curCosplayId":1})";
  home["COSPLAY_MAP_DATA"] = R"({"keys":[2002,2003],"values":["1","1"]})";
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  RunExchange(0, ExchangeRowWithItem(1009));  // the row only: the event itself has not started
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  views.ShowView<ExchangeCosplayRoadViewLogic>(std::make_shared<ExchangeCosplayRoadViewData>(),
                                               Orv::ViewManager::ViewLayer::NORMAL, false);
  Frames(10);
  ExchangeCosplayRoadViewLogic* road = Showing<ExchangeCosplayRoadViewLogic>();
  ASSERT_NE(road, nullptr);
  engine::GameObject* station = road->Load<engine::GameObject>("ExchangeCosplayItemNewView");
  ASSERT_NE(station, nullptr);
  road->InitRoadData({{2002, 1, 0, 0}, {2002, 2, 5, 0}, {2003, 2, 12, 1}, {2016, 2, 30, 0}}, station, false);
  Frames(30);
  ASSERT_EQ(road->mRewardLogic.size(), 4u);
  EXPECT_EQ(road->mRewardLogic[1]->mState, ExchangeCosplayViewLogic::Next);
  Visit("exchange-skin-road");
  road->mRewardLogic[1]->OnClickBuy();
  Frames(90);
  CosplayChoseViewLogic* chooser = Showing<CosplayChoseViewLogic>();
  ASSERT_NE(chooser, nullptr);
  ASSERT_NE(chooser->m_table, nullptr);
  const ITownCosplayItem* selected = chooser->m_table->getDataByIndex(chooser->m_table->m_selectIndex);
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->consumeType, CosplayConsumeType::CCT_EXCHANGE);
  Visit("exchange-skin-chooser");
  ASSERT_TRUE(TapNamed(chooser->gameObject(), "CloseBtn", 60));
  EXPECT_EQ(Showing<CosplayChoseViewLogic>(), nullptr);
  road->CloseView(false);
  Frames(10);
}

// The exchange event on a prepared town home, its run started on the data pack's row 1 with one skin
// traded and twelve pieces: the home icon, the exchange view's trading part, its help, the three offers,
// the results counter and, after the end, the view's conversion part.
TEST_F(ScreenTourTest, TheExchangeEvent) {
  nlohmann::json prepared = ReadHome("task_line_home.json");
  prepared.update(ReadHome("town_home.json"));
  WriteHome(prepared);
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  MainPopManager::Instance().CanPop = false;
  Orv::ViewManager& views = Orv::ViewManager::Instance();
  ExchangeModel& exchange = RunPackExchange(Orv::TimeManager::GetTimeStamp(true));
  ASSERT_NE(exchange.GetExchangeConfig(), nullptr) << "row 1 of the data pack";
  ObjectManager::GetInstance().itemDataModel->ChangeItemNum(1009, 12, EItemChgReason::None, false);
  home->UpdateMainUIButton(MainUIButtonType::ExchangeIconView_Left);
  Frames(60);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::ExchangeIconView_Left].Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy());
  Visit("home-exchange-icon");

  auto open = [&](int state) {
    auto data = std::make_shared<NoviceExchangeViewData>();
    data->state = state;
    views.ShowView<NoviceExchangeViewLogic>(data, Orv::ViewManager::ViewLayer::NORMAL, true);
    Frames(60);
    return Showing<NoviceExchangeViewLogic>();
  };
  NoviceExchangeViewLogic* view = open(1);
  ASSERT_NE(view, nullptr);
  Visit("exchange-trading");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 go = PixelOf(*frame, *view->GoBtn.Get(), -90, 0);
    EXPECT_GT(go.r, go.b + 80) << "the orange play button";
    const engine::Color32 fill = PixelOf(*frame, *view->ProgressSlider.Get(), -200, 0);
    EXPECT_GT(fill.g, fill.r + 40) << "the bar's green fill at a quarter of five";
  }
  view->OnClickHelp();
  Frames(60);
  ASSERT_NE(Showing<ExchangeHelpViewLogic>(), nullptr);
  Visit("exchange-help");
  Showing<ExchangeHelpViewLogic>()->OnClickClose();
  Frames(60);
  view->CloseView();
  Frames(30);

  struct Offer {
    const char* screen;
    std::function<void()> show;
  } offers[] = {
      {"exchange-furniture-offer", [&] { views.ShowView<ExchangeFurnitureViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true); }},
      {"exchange-double-offer", [&] { views.ShowView<ExchangeDoubleViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true); }},
      {"exchange-leaf-gift", [&] { views.ShowView<ExchangeLeafGiftViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true); }},
  };
  for (const Offer& o : offers) {
    o.show();
    Frames(60);
    auto* offerView = Showing<ExchangeOfferViewBase>();
    ASSERT_NE(offerView, nullptr) << o.screen;
    Visit(o.screen);
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 buy = PixelOf(*frame, offerView->BuyBtnText->transform(), -90, 0);
    EXPECT_GT(buy.g, buy.r + 40) << o.screen << ": the green buy button";
    offerView->OnClickCloseBtn();
    Frames(60);
  }

  engine::GameObject* counter = engine::Layout::Instantiate("Prefab/Results/ExchangeEffect", &views.normal->transform());
  ASSERT_NE(counter, nullptr);
  counter->GetComponent<ExchangeSettlementViewLogic>()->UpdateContent(6);
  counter->GetComponent<ExchangeSettlementViewLogic>()->DoubleGo->SetActive(true);
  Frames(10);
  Visit("exchange-counter");
  engine::DestroyImmediate(counter);

  exchange.exchangeVo.activityState = 3;
  view = open(2);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->FinishGo->activeSelf());
  EXPECT_EQ(view->ExchangeGoldText->text, "240") << "twelve pieces at twenty coins";
  Visit("exchange-end");
  view->GoBtn->onClick.Invoke();
  Frames(60);
  EXPECT_TRUE(exchange.GetExchangeGoldStatus());
  MainPopManager::Instance().CanPop = true;
}

// The restaurant at work over the home screen, on a prepared home (a waiter hired in area 203): a guest
// spawned by the population's tick sits and eats its dish, the camera on it.
TEST_F(ScreenTourTest, TheRestaurantAtWork) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("restaurant_home.json"));
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  ReachStageSix();  // condition 11: the simulation opens
  NpcManager& npcs = NpcManager::Instance();
  npcs.InitNpc();
  engine::Random::Inject([]() -> uint32_t { return 0; });
  auto eating = [&npcs] {
    const auto it = npcs.m_CurShowNcpDic.find(21);
    NpcAiBase* ai = it == npcs.m_CurShowNcpDic.end() || !it->second ? nullptr : it->second->GetNpcAi();
    return ai && ai->FSM() && ai->FSM()->StateType == NpcStateType::Eat;
  };
  ASSERT_LT(FramesUntil(eating, 60 * 150), 60 * 150) << "a guest comes, orders and eats";
  npcs.FocusToNpc(21, 0.1f, 0, 0, {});
  Frames(40);
  Visit("restaurant-guest-eating");
  engine::Random::Reset();
}

// Hiring in the town (tests/e2e/hire_home.json: town 2 with areas 201 and 203 open, the restaurant's waiter
// slot 3 staffed, the purifier's slot 6 unlocked and not yet seen, the others locked; 500 coins and 17 gems):
// the staff button opens the hire view with a bubble per slot, the unseen slot plays its unlock, its bubble
// opens its book, an affordable card hires the purifier, an unaffordable one opens the shop, and closing the
// view gives the staff their work back.
TEST_F(ScreenTourTest, StaffHiringFromTheStaffButton) {
  engine::PlayerPrefs::UseMemory(false);  // the store file, kept over the restart at the end
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("hire_home.json"));
  WriteHome(home);
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  ReachStageSix();
  engine::Random::Inject([]() -> uint32_t { return 0; });  // the staff walk the same way on every run
  NpcManager& npcs = NpcManager::Instance();
  npcs.InitNpc();
  Frames(60);
  auto ai = [&npcs](int id) -> NpcAiBase* {
    const auto it = npcs.m_CurShowNcpDic.find(id);
    return it == npcs.m_CurShowNcpDic.end() || !it->second ? nullptr : it->second->GetNpcAi();
  };
  ASSERT_NE(ai(3), nullptr) << "the waiter works";
  npcs.FocusToNpc(3, 0.1f, 0, 0, {});  // the restaurant of area 203 in view, as a player would look at it
  Frames(40);
  main->OnClickNpcEmploy();
  CharacterHireViewLogic* view = WaitFor<CharacterHireViewLogic>();
  ASSERT_NE(view, nullptr) << "the staff button opens the hire view";
  auto bubble = [](int slot) -> BubbleHireItemLogic* {
    for (const auto& h : CharacterHireManager::Instance().bubbleList)
      if (h.Get() && h->Data.NpcEmploySlotVO && h->Data.NpcEmploySlotVO->Id == slot) return h.Get();
    return nullptr;
  };
  ASSERT_TRUE(bubble(3) && bubble(6) && bubble(5));
  EXPECT_EQ(bubble(3)->hireState, HireBubbleState::NORMAL);
  EXPECT_EQ(bubble(5)->hireState, HireBubbleState::LOCK);
  EXPECT_TRUE(bubble(6)->isUnLockAni) << "the unseen slot plays its unlock";
  EXPECT_EQ(ai(3), nullptr) << "the waiter stands still under its bubble";
  Frames(100);
  EXPECT_EQ(bubble(6)->hireState, HireBubbleState::UNLOCK);
  // The first opening brings the hiring guide; a tap anywhere ends it.
  ASSERT_FALSE(GuideManager::Instance().mGuideModel.IsFinish("Guide_5_013"));
  Visit("hire-guide");
  ExpectSpotsWholeAndClearOfTheBar();
  ExpectTheGuideClearOfTheClose(*view);
  TapAt({320, 900}, 60);
  EXPECT_TRUE(GuideManager::Instance().mGuideModel.IsFinish("Guide_5_013"));
  // The guide ends on the staff hiring screen; closing it hands back to the hire view.
  NpcEmployNpcSlotViewLogic* slots = WaitFor<NpcEmployNpcSlotViewLogic>();
  ASSERT_NE(slots, nullptr) << "the staff guide opens the hiring screen";
  Frames(20);
  // In the first restaurant's track a locked slot answers a tap on its picture and on the words of its
  // requirement alike; its occupation's name stands clear of the occupation's icon.
  for (auto* row : slots->gameObject().GetComponentsInChildren<NpcEmployRestaurantItemLogic>())
    if (row->MapId() == 1) row->OnClickRestaurant();
  Frames(40);
  NpcEmployNpcSlotInfoLogic* locked = nullptr;
  for (auto* cell : slots->gameObject().GetComponentsInChildren<NpcEmployNpcSlotInfoLogic>())
    if (!locked && cell->state == NpcSlotViewState::Lock) locked = cell;
  ASSERT_NE(locked, nullptr) << "the first restaurant has a locked slot";
  for (engine::GameObject* spot : {locked->lockNode.Get(), &locked->occ_lbUnlockTips2->gameObject(),
                                   &locked->occ_lbUnlockTips->gameObject()}) {
    SCOPED_TRACE(spot->name());
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get() && h->gameObject().GetComponent<Orv::TipViewLogic>()) h->CloseView();
    Frames(2);
    Tap(*spot, 3);
    bool toast = false;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (h.Get() && h->gameObject().GetComponent<Orv::TipViewLogic>()) toast = true;
    EXPECT_TRUE(toast) << "a tap on the locked slot gives no answer";
  }
  {
    engine::Vector3 icon[4], name[4];
    locked->occ_icon->gameObject().rectTransform()->GetWorldCorners(icon);
    locked->occ_lbName->gameObject().rectTransform()->GetWorldCorners(name);
    const float unit = (icon[2].x - icon[0].x) / 40;  // the icon is 40 units wide
    EXPECT_GE(name[0].x - icon[2].x, 6 * unit) << "the name starts under the icon's edge";
  }
  slots->OnClickClose();
  Frames(30);
  Visit("hire-view");
  if (std::shared_ptr<engine::Texture2D> frame = DrawnFrame()) {
    // The middle of each bubble's upper ribbon: gold staffed, green open, grey locked.
    auto ribbon = [&](int slot) { return PixelOf(*frame, *bubble(slot)->ui_hire_lock_up.Get(), 0, 0); };
    const engine::Color32 gold = ribbon(3), green = ribbon(6), grey = ribbon(5);
    EXPECT_GT(gold.r, gold.b + 100) << "gold";
    EXPECT_GT(green.g, green.r + 40) << "green";
    EXPECT_LT(std::abs(grey.r - grey.b), 20) << "grey";
  }
  auto card = [](NpcEmployBooksViewLogic& b, int npc) -> NpcEmployNewShopItemLogic* {
    for (auto* c : b.gameObject().GetComponentsInChildren<NpcEmployNewShopItemLogic>())
      if (c->gameObject().activeInHierarchy() && c->data().npcShopVO.NpcID == npc) return c;
    return nullptr;
  };

  Tap(*bubble(3)->gameObject().FindDeep("bubbleIconNode"), 60);
  ASSERT_NE(view->NpcEmployBook.Get(), nullptr);
  Frames(30);
  NpcEmployNewShopItemLogic* dear = card(*view->NpcEmployBook.Get(), 8);
  ASSERT_NE(dear, nullptr);
  Tap(dear->btn_shop->gameObject(), 60);
  ShopViewLogic* shop = Showing<ShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "too few gems: the shop";
  EXPECT_EQ(shop->GetViewData<ShopViewData>()->enterWay, EnterShopViewWay::MoneyNotEnough);
  EXPECT_EQ(ObjectManager::GetInstance().itemDataModel->GetItemNum(1004), 17);
  Orv::ViewManager::Instance().CloseView(&shop->gameObject(), false);
  Frames(30);
  Tap(*bubble(6)->gameObject().FindDeep("bubbleIconNode"), 60);
  NpcEmployBooksViewLogic* book = view->NpcEmployBook.Get();
  ASSERT_NE(book, nullptr) << "the unlocked bubble opens its book";
  Frames(30);
  Visit("hire-book");
  NpcEmployNewShopItemLogic* purifier = card(*book, 6);
  ASSERT_NE(purifier, nullptr);
  Tap(purifier->btn_shop->gameObject(), 90);
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  EXPECT_EQ(items.GetItemNum(1004), 2) << "it paid 15 gems";
  EXPECT_EQ(items.GetItemNum(1001), 500) << "and no coins";
  EXPECT_EQ(view->NpcEmployBook.Get(), nullptr) << "the hire closed the book";
  EXPECT_EQ(std::count(npcs.m_CurServerShowList.begin(), npcs.m_CurServerShowList.end(), 6), 1) << "the purifier is placed";
  EXPECT_NE(engine::PlayerPrefs::GetString("USER_NPC_EMPLOY_KEY").find("\"6\":{\"unlock\":true,\"see\":true,\"npcID\":6}"),
            std::string::npos);
  // The hire moved the camera onto the purifier; the bubbles the view put back after it stand over their
  // spots in the town as it is now shown (a locked spot's bubble on its way point).
  {
    const ITownMapPathPoint* point = StoryDataManager::GetInstance().GetTownMapPathPointByID(5);
    ASSERT_NE(point, nullptr);
    engine::RectTransform* rect = bubble(5)->gameObject().rectTransform();
    ASSERT_NE(rect, nullptr);
    const engine::Vector2 at = SceneEventManager::Instance().ConvertUIPosition(point->Point);
    EXPECT_NEAR(rect->anchoredPosition().x, at.x, 2) << "the locked spot's bubble across the screen";
    EXPECT_NEAR(rect->anchoredPosition().y, at.y, 2) << "and up it";
  }

  Frames(10);
  if (CharacterHireViewLogic* still = Showing<CharacterHireViewLogic>()) still->onClose();
  Frames(60);
  EXPECT_EQ(Showing<CharacterHireViewLogic>(), nullptr);
  EXPECT_NE(ai(3), nullptr) << "the waiter works again";
  engine::Random::Reset();

  // The hire is kept over a restart.
  Restart();
  ASSERT_NE(ToHome(), nullptr);
  EXPECT_EQ(ObjectManager::GetInstance().npcEmployModel->GetOneNpcSlotStateVO(6).npcID, 6);
  EXPECT_TRUE(ObjectManager::GetInstance().npcModel->IsUnlock(6));
  engine::PlayerPrefs::UseMemory(true);
}

// Staff mode from the view of the first area a new player comes home to (its upper slots just under the
// top bar) and from the foot of the camera's range: the spots in sight are whole on the screen and clear
// of the top bar's counters.
TEST_F(ScreenTourTest, StaffSpotsStayWholeOnTheScreenAndClearOfTheTopBar) {
  MainUIViewLogic* main = ToHiringHome();
  ASSERT_NE(main, nullptr);
  GuideManager::Instance().mGuideModel.AddFinish("Guide_5_013");  // the staff guide was seen before
  TownCamera& camera = TownCamera::Instance();
  const engine::Rect range = camera.GetMoveRect();
  struct Stand {
    const char* name;
    engine::Vector2 at;
  };
  for (const Stand stand : {Stand{"the first area", {17.58f, 6.57f}}, Stand{"the foot", {range.center().x, range.yMin()}}}) {
    SCOPED_TRACE(stand.name);
    camera.SetCameraPos(stand.at);
    Frames(10);
    main->OnClickNpcEmploy();
    CharacterHireViewLogic* view = WaitFor<CharacterHireViewLogic>();
    ASSERT_NE(view, nullptr);
    Frames(100);  // an unseen slot's unlock
    EXPECT_GE(ExpectSpotsWholeAndClearOfTheBar(), 1) << "spots in sight";
    view->onClose();
    FramesUntil([] { return !Showing<CharacterHireViewLogic>(); }, 60 * 3);
    ASSERT_EQ(Showing<CharacterHireViewLogic>(), nullptr);
  }
}

// The staff guide's tip stands over the town with the close button in sight under it: a tap on that button
// closes the staff view at once, as the player asked, and goes nowhere deeper (no hiring screen over the
// home). The guide ends unsaved, so the next opening says what the spots are again.
TEST_F(ScreenTourTest, TheCloseButtonUnderTheStaffGuideClosesTheStaffView) {
  MainUIViewLogic* main = ToHiringHome();
  ASSERT_NE(main, nullptr);
  GuideManager& guides = GuideManager::Instance();
  ASSERT_FALSE(guides.mGuideModel.IsFinish("Guide_5_013"));
  main->OnClickNpcEmploy();
  CharacterHireViewLogic* view = WaitFor<CharacterHireViewLogic>();
  ASSERT_NE(view, nullptr);
  Frames(100);
  ASSERT_TRUE(guides.IsPlayGuide()) << "the staff guide says what the spots are";
  ExpectTheGuideClearOfTheClose(*view);
  ASSERT_TRUE(TapNamed(view->gameObject(), "CloseBtn", 60));
  EXPECT_EQ(Showing<CharacterHireViewLogic>(), nullptr) << "one tap on the close button closes the staff view";
  EXPECT_EQ(Showing<NpcEmployNpcSlotViewLogic>(), nullptr) << "the close button opened the staff hiring screen";
  EXPECT_FALSE(guides.IsPlayGuide());
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the home answers taps again";
  EXPECT_FALSE(guides.mGuideModel.IsFinish("Guide_5_013")) << "the guide comes again at the next opening";
  Frames(30);
  EXPECT_EQ(Showing<NpcEmployNpcSlotViewLogic>(), nullptr);
}

// The staff hiring screen opened by its layout name, as the staff guide's command opens it, over the hiring
// home: both towns' rows and the coming-soon row; town 2's row opens on the unseen purifier's slot, which
// plays its unlock; a tap on it hides the screen for the staff shop, the purchase closes both and the
// purifier walks in; a tap on a locked cell shakes its padlock and tells its requirement.
TEST_F(ScreenTourTest, TheStaffHiringScreenByItsLayoutName) {
  nlohmann::json home = ReadHome("task_line_home.json");
  home.update(ReadHome("hire_home.json"));
  WriteHome(home);
  ASSERT_NE(ToHome(), nullptr);
  ReachStageSix();
  engine::Random::Inject([]() -> uint32_t { return 0; });
  NpcManager& npcs = NpcManager::Instance();
  npcs.InitNpc();
  Frames(30);
  TakeHomeQueue();
  Orv::ViewManager::Instance().ShowView("NpcEmployNpcSlotView", nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  NpcEmployNpcSlotViewLogic* screen = WaitFor<NpcEmployNpcSlotViewLogic>();
  ASSERT_NE(screen, nullptr);
  // All through the pop-in (to 1.1 and back) the header stays under the top bar and its buttons on screen.
  TopUIViewLogic* bar = Showing<TopUIViewLogic>();
  engine::GameObject* barBg = bar ? bar->gameObject().FindDeep("Bar") : nullptr;
  ASSERT_TRUE(barBg && screen->lbTitle.Get() && screen->BtnTips.Get());
  for (int i = 0; i < 40; ++i) {
    engine::Canvas::ForceUpdateCanvases();
    const ScreenBox title = ScreenBoxOf(*screen->lbTitle->gameObject().rectTransform());
    const ScreenBox tips = ScreenBoxOf(*screen->BtnTips->rectTransform());
    EXPECT_LE(title.top, ScreenBoxOf(*barBg->rectTransform()).bottom) << "frame " << i << ": the title under the top bar";
    EXPECT_GE(tips.left, 0) << "frame " << i << ": the help button cut";
    Frames(1);
  }
  ASSERT_EQ(screen->scrollView->ItemCount(), 3) << "town 1, town 2 and the coming-soon row";
  EXPECT_EQ(screen->GetOpenRestaurant(), 2);
  EXPECT_EQ(screen->GetNewNpcSlotID(), 6);
  NpcEmployRestaurantItemLogic* town2 = nullptr;
  for (int i = 0; i < screen->scrollView->ItemCount(); ++i)
    if (auto* r = screen->scrollView->GetItem(i)->GetComponent<NpcEmployRestaurantItemLogic>(); r && r->MapId() == 2) town2 = r;
  ASSERT_NE(town2, nullptr);
  NpcEmployNpcSlotTableLogic* track = town2->RestaurantNpcSlotTableLogic.Get();
  ASSERT_NE(track, nullptr) << "the row of the unseen slot opens itself";
  Visit("hire-screen");
  Frames(90);
  NpcEmployNpcSlotInfoLogic* purifier = track->FindCell(6);
  ASSERT_NE(purifier, nullptr);
  EXPECT_EQ(purifier->state, NpcSlotViewState::Unlock_NoNpc) << "its unlock played";
  Visit("hire-screen-track");
  if (std::shared_ptr<engine::Texture2D> frame = DrawnFrame()) {
    // The fill's orange at the purifier's lit point, a grey point of a locked slot above it, and the
    // staffed waiter's portrait (its blue shirt) in its cell.
    auto layerChild = [](const engine::Handle<engine::GameObject>& layer, size_t i) -> const engine::Component& {
      return *layer->transform().GetChild(i)->gameObject().GetComponent<engine::Image>();
    };
    ASSERT_GT(track->Parent_point->transform().childCount(), 0u);
    const engine::Color32 lit = PixelOf(*frame, layerChild(track->Parent_point, 0), 0, 0);
    EXPECT_GT(lit.r, lit.b + 120) << "a lit point is orange";
    const engine::Color32 unlit = PixelOf(*frame, layerChild(track->Parent_pointBg, 0), 0, 0);
    EXPECT_LT(std::abs(unlit.r - unlit.g), 40) << "a locked slot's point stays pale";
  }
  screen->scrollView->GetScrollRect()->set_verticalNormalizedPosition(0);
  Frames(10);
  if (std::shared_ptr<engine::Texture2D> frame = DrawnFrame()) {
    NpcEmployNpcSlotInfoLogic* waiter = track->FindCell(3);
    ASSERT_NE(waiter, nullptr);
    EXPECT_EQ(waiter->state, NpcSlotViewState::Unlock_HasNpc);
    const engine::Color32 shirt = PixelOf(*frame, *waiter->slot_head.Get(), 0, -40);
    EXPECT_GT(shirt.b, shirt.r + 40) << "the portrait is drawn";
  }
  Visit("hire-screen-staffed");

  NpcEmployNpcSlotInfoLogic* locked = track->FindCell(4);
  ASSERT_NE(locked, nullptr);
  locked->OnClickLock();
  Frames(2);
  Visit("hire-screen-locked-tip");
  Frames(150);  // the toast's 2 s

  purifier->OnClickPutNewNpc();
  Frames(120);
  NpcEmployNewShopViewLogic* shop = Showing<NpcEmployNewShopViewLogic>();
  ASSERT_NE(shop, nullptr) << "the empty cell opens the staff shop";
  EXPECT_FALSE(screen->ContentBg->gameObject().activeSelf()) << "the screen hides behind it";
  Visit("hire-screen-shop");
  NpcEmployNewShopItemLogic* offer = nullptr;
  for (auto* c : shop->gameObject().GetComponentsInChildren<NpcEmployNewShopItemLogic>())
    if (c->gameObject().activeInHierarchy() && c->data().npcShopVO.NpcID == 6) offer = c;
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE(Orv::ViewManager::Instance().GetTouchMaskVisible()) << "the shop has finished its entrance";
  Tap(offer->btn_shop->gameObject(), 90);
  Frames(30);
  EXPECT_EQ(Showing<NpcEmployNewShopViewLogic>(), nullptr);
  EXPECT_EQ(Showing<NpcEmployNpcSlotViewLogic>(), nullptr) << "a hire into an empty slot closes the screen";
  EXPECT_EQ(std::count(npcs.m_CurServerShowList.begin(), npcs.m_CurServerShowList.end(), 6), 1) << "the purifier is placed";
  engine::Random::Reset();
}

// The debug build's tools: the console over the home screen with its basic group open, and the letter
// glyph check filled for blue English letters.
TEST_F(ScreenTourTest, TheDebugConsoleAndTheGlyphCheck) {
  UsePackConfig(R"({"PackType": "main", "PackMode": "debug", "ResMode": "full", "Language": "en"})");
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHome(), nullptr);
  TakeHomeQueue();
  const auto tapGui = [](engine::Rect r) {
    const engine::Vector2 c{r.center().x, 1136.0f - 1 - r.center().y};
    engine::Input::QueueTouch(0, c, engine::TouchPhase::Began);
    Frames(1);
    engine::Input::QueueTouch(0, c, engine::TouchPhase::Ended);
    Frames(2);
  };
  tapGui(DebugConsole::OpenerRect());
  ASSERT_TRUE(DebugConsole::IsPanelShown());
  for (const auto& it : engine::ImmediateGui::DrawList())
    if (it.kind == engine::GuiDrawItem::Kind::Text && it.text == "+ 基础数据修改") {
      tapGui(it.rect);
      break;
    }
  const engine::Rect coins = DebugConsole::ControlRect("SetCoin");
  ASSERT_GT(coins.width, 0) << "the basic group is open";
  Visit("debug-console");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Rect panel = DebugConsole::PanelRect();
    const engine::Color32 title = frame->GetPixel32(static_cast<int>(panel.x + 6), 1135 - static_cast<int>(panel.y + 6));
    EXPECT_GT(title.b, title.r) << "the blue-grey title bar";
    int light = 0;  // the label's glyphs beside the coin field
    for (int x = static_cast<int>(panel.x + 16); x < static_cast<int>(coins.x); ++x)
      for (int y = static_cast<int>(coins.y + 4); y < static_cast<int>(coins.yMax() - 4); ++y)
        if (frame->GetPixel32(x, 1135 - y).r > 180) ++light;
    EXPECT_GT(light, 30) << "the Chinese label is drawn";
  }
  DebugConsole::HidePanel();
  Frames(2);

  engine::GameObject* go = Orv::ViewManager::Instance().ShowView<DebugLanguageLetterViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(go, nullptr);
  Frames(10);
  DebugLanguageLetterViewLogic& glyphs = *go->GetComponent<DebugLanguageLetterViewLogic>();
  glyphs.OnClickShowLetter();
  Frames(4);
  ASSERT_EQ(glyphs.LettersContent->childCount(), 26u);
  Visit("debug-glyph-check");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    engine::GameObject& first = glyphs.LettersContent->GetChild(0)->gameObject();
    const engine::Image& picture = *first.Find("imgLetter")->GetComponent<engine::Image>();
    int white = 0;  // the glyph's white face over the cell's blue-grey
    for (float dx = -30; dx <= 30; dx += 4)
      for (float dy = -30; dy <= 30; dy += 4) {
        const engine::Color32 p = PixelOf(*frame, picture, dx, dy);
        white += p.r > 230 && p.g > 230 && p.b > 230;
      }
    EXPECT_GT(white, 20) << "blue_en_1 shows in the first cell";
    const engine::Color32 cell = PixelOf(*frame, *first.GetComponent<engine::Image>(), -38, -48);
    EXPECT_GT(cell.b, cell.r + 20) << "on the cell's blue-grey";
  }
  ASSERT_TRUE(TapNamed(glyphs.gameObject(), "CloseBtn", 20));
  EXPECT_EQ(Showing<DebugLanguageLetterViewLogic>(), nullptr);
}

// The dice board on the task-line home with a period of the board held: the home icon with its
// count-down and red point, the board opened from it near the top (the token three cells before the
// destination, the gold road bought so every cell shows its gold icon), the gift pop-up, the gold-die
// chooser, the help and, once the play time is over, the end screen with its conversion.
// An event period that began a minute ago, plays for three hours and shows for one more.
ActivityVO ThreeHourPeriod(const std::string& id, const std::string& activityId, const nlohmann::ordered_json& params) {
  ActivityVO period;
  period.id = id;
  period.activityId = activityId;
  period.type = 1;
  period.countdown = 1;
  period.show = 1;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  period.beginTime = now - 60;
  period.endTime = now + 3 * 3600;
  period.showTime = now + 4 * 3600;
  period.parameters = std::make_shared<const nlohmann::ordered_json>(params);
  return period;
}

TEST_F(ScreenTourTest, TheDiceBoard) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  MainPopManager::Instance().CanPop = false;
  RichmanModel& board = *ObjectManager::GetInstance().richmanModel;
  board.SetNewActivityData(ThreeHourPeriod("7001", "1023", nlohmann::ordered_json{
      {"StartDice", "4"}, {"RichManC", "1,30"}, {"LevelLimit", "3"}, {"Conversion", "2|1001"}}));
  ASSERT_TRUE(board.CheckOpen());
  GuideManager::Instance().mGuideModel.AddFinish("Guide_5_021");
  board.modelDataVO.currentIdx = 296;
  board.modelDataVO.recordList = {290, 293, 296};
  board.SetDiceGoldCount(2);
  ObjectManager::GetInstance().richManGiftModel->BuyGoldRoad();
  home->UpdateMainUIButton(MainUIButtonType::RichmanIconUIView_Left);
  Frames(60);
  engine::GameObject* icon = Showing<MainUIViewLogic>()->systemButtonMap[MainUIButtonType::RichmanIconUIView_Left].Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy()) << "the icon shows while the board runs";
  EXPECT_TRUE(icon->GetComponent<RichmanIconUIViewLogic>()->RedImg->activeSelf()) << "dice wait";
  Visit("home-dice-board-icon");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 red = PixelOf(*frame, icon->GetComponent<RichmanIconUIViewLogic>()->RedImg->transform(), 0, 0);
    EXPECT_GT(red.r, red.g + 100) << "the red point";
  }

  Tap(*icon, 1);
  RichmanViewLogic* view = WaitFor<RichmanViewLogic>();
  ASSERT_NE(view, nullptr) << "the icon opens the board";
  Frames(90);
  Visit("dice-board");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    RichmanMapCellLogic* gold = nullptr;
    RichmanMapCellLogic* end = nullptr;
    for (auto* item : view->MapTableView->GetAllTableItemList())
      if (auto* page = dynamic_cast<RichmanItemLogic*>(item)) {
        if (auto it = page->mGridDic.find(297); it != page->mGridDic.end()) gold = it->second.Get();
        if (auto it = page->mGridDic.find(299); it != page->mGridDic.end()) end = it->second.Get();
      }
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(gold->ImgIcon->gameObject().activeSelf()) << "the cell ahead shows its gold-road icon";
    const engine::Color32 coin = PixelOf(*frame, *gold->ImgIcon.Get(), 0, 0);
    EXPECT_GT(coin.r, coin.b + 80) << "a gold icon";
    const engine::Color32 plate = PixelOf(*frame, *end->ImgMapOver.Get(), -40, -20);
    EXPECT_GT(plate.r, plate.b + 80) << "the destination's golden plate";
    ASSERT_NE(view->mPlayer.Get(), nullptr);
    const engine::Color32 token = PixelOf(*frame, *view->mPlayer->ImgPlayer.Get(), 0, -20);
    EXPECT_GT(token.r, token.g + 60) << "the red token";
  }

  view->OnClickShop();
  Frames(60);
  ASSERT_NE(Showing<RichmanGiftViewLogic>(), nullptr);
  Visit("dice-board-gifts");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    RichmanGiftViewLogic& gifts = *Showing<RichmanGiftViewLogic>();
    ASSERT_EQ(gifts.rows.size(), 3u);
    const engine::Color32 watch = PixelOf(*frame, gifts.rows[0]->btnVideo->transform(), -50, -20);
    EXPECT_GT(watch.g, watch.r + 40) << "the green video button";
    const engine::Color32 road = PixelOf(*frame, gifts.rows[1]->bg_goldRoad->transform(), -200, 0);
    EXPECT_GT(road.r, road.b + 80) << "the golden gold-road row";
  }
  Showing<RichmanGiftViewLogic>()->OnClickClose();
  Frames(40);
  view->OnClickDiceGold();
  Frames(60);
  RichmanDiceViewLogic* chooser = Showing<RichmanDiceViewLogic>();
  ASSERT_NE(chooser, nullptr);
  chooser->OnClickDiceIdx(3);
  Frames(5);
  Visit("dice-board-gold-die");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 chosen = PixelOf(*frame, chooser->SelectDiceArr[2]->transform(), -40, 0);
    EXPECT_GT(chosen.r, chosen.b + 60) << "the chosen die is golden";
    const engine::Color32 other = PixelOf(*frame, chooser->NormalDiceArr[0]->transform(), -40, 0);
    EXPECT_LT(std::abs(int(other.r) - int(other.b)), 30) << "the others grey";
  }
  chooser->OnClickDiceClose();
  Frames(40);
  view->OnClickHelp();
  Frames(60);
  ASSERT_NE(Showing<RichmanHelpViewLogic>(), nullptr);
  Visit("dice-board-help");
  Showing<RichmanHelpViewLogic>()->OnClickClose();
  Frames(40);

  engine::Clock::SetNowMillis(engine::Clock::UnixMillis() + int64_t{3} * 3600 * 1000 + 60000, false);
  Frames(90);
  ASSERT_TRUE(view->ShowNodeEnd->activeSelf()) << "the show time brings the end screen";
  Visit("dice-board-end");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 claim = PixelOf(*frame, view->EndBtnClam->transform(), 0, -30);
    EXPECT_GT(claim.g, claim.r + 40) << "the green claim button";
  }
  view->OnClickEndClamReward();
  Frames(60);
  EXPECT_FALSE(board.CheckOpen()) << "the claim ends the event";
}

// The slot machine's home icon while a period plays (count-down and red point: coins for a spin), and its
// help pop-up.
TEST_F(ScreenTourTest, TheSlotMachineIconAndHelp) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  MainPopManager::Instance().CanPop = false;
  SlotMachineModel& slot = *ObjectManager::GetInstance().slotMachineModel;
  ActivityVO period;
  period.id = "8001";
  period.activityId = "1024";
  period.type = 1;
  period.countdown = 1;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  period.beginTime = now - 60;
  period.endTime = now + 3 * 86400 + 5 * 3600;
  period.showTime = period.endTime;
  period.parameters = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::object());
  slot.SetNewActivityData(period);
  ASSERT_TRUE(slot.CheckOpen());
  ASSERT_TRUE(slot.JudgeRedPoint()) << "the home's coins pay a spin";
  home->UpdateMainUIButton(MainUIButtonType::SlotMachineIcon_Left);
  Frames(60);
  engine::GameObject* icon = Showing<MainUIViewLogic>()->systemButtonMap[MainUIButtonType::SlotMachineIcon_Left].Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy()) << "the icon shows while the machine plays";
  auto* logic = icon->GetComponent<SlotMachineIconLogic>();
  EXPECT_EQ(logic->text->text, slot.GetCountDownShow());
  RedPoint* dot = icon->GetComponent<RedPoint>();
  ASSERT_TRUE(dot && dot->_RedPoint.Get() && dot->_RedPoint->activeSelf()) << "coins for a spin";
  Visit("home-slot-machine-icon");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 red = PixelOf(*frame, dot->_RedPoint->transform(), 0, 0);
    EXPECT_GT(red.r, red.g + 100) << "the red point";
    const engine::Color32 cabinet = PixelOf(*frame, *icon->transform().Find("icon"), -25, -14);
    EXPECT_GT(cabinet.r, cabinet.b + 80) << "the red cabinet";
  }

  Orv::ViewManager::Instance().ShowView<SlotMachineHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
  SlotMachineHelpViewLogic* help = WaitFor<SlotMachineHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  Frames(60);
  Visit("slot-machine-help");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 strip = PixelOf(*frame, *help->ContentBg->Find("row1/reels"), 0, 46);
    EXPECT_GT(strip.r, strip.g + 60) << "the red reel strip";
  }
  help->OnClickClose();
  Frames(40);
  EXPECT_EQ(Showing<SlotMachineHelpViewLogic>(), nullptr);
}

// The level editor's panel, which nothing in the game opens: a test opens it over the level screen
// with the level's words in its lists, a trace, a typed angle and the rotate button's message.
TEST_F(ScreenTourTest, TheLevelEditorOverTheLevelScreen) {
  UsePackConfig(R"({"PackType": "main", "PackMode": "debug", "ResMode": "full", "Language": "en"})");
  WriteHome(HomePastTheBoosterGuides());
  MainUIViewLogic* main = ToHome();
  ASSERT_NE(main, nullptr);
  TakeHomeQueue();
  ASSERT_TRUE(main->PlayGameBtn.Get());
  Tap(main->PlayGameBtn->gameObject(), 1);
  FramesUntil(Drawing, 60 * 30);
  ASSERT_TRUE(Drawing());
  Frames(30);
  GameUIViewLogic::ClickEditLevel(static_cast<int>(EditLevelType::Rotate));
  Frames(4);
  EditLevelViewLogic* editor = Showing<EditLevelViewLogic>();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(&editor->gameObject(), GameUIViewLogic::EditView.Get());
  const auto& words = Showing<GameViewLogic>()->csvData->RightWordsList;
  ASSERT_FALSE(words.empty());
  editor->WordList.assign(words.begin(), words.end());
  editor->TriggerWordList = editor->WordList;
  editor->WordsDropDown->AddOptions(editor->WordList);
  editor->TriggerWordDropDown->AddOptions(editor->TriggerWordList);
  editor->AngleInput->set_text("90");
  editor->OnClickRotateBtn();
  editor->MoveTranceText->set_text(EditLevelViewLogic::GetTrace({EditMoveDir::Up, EditMoveDir::Right, EditMoveDir::Right}));
  editor->DropdownTraceText->set_text(EditLevelViewLogic::GetTrace({EditMoveDir::Down, EditMoveDir::Left}));
  Frames(4);
  Visit("debug-level-editor");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 button = PixelOf(*frame, *editor->RotateBtn.Get(), -50, 18);
    EXPECT_GT(button.b, button.r + 40) << "the blue rotate button";
    const engine::Color32 save = PixelOf(*frame, *editor->SaveBtn.Get(), -40, 20);
    EXPECT_GT(save.g, save.r + 30) << "the green save button";
    const engine::Color32 panel = PixelOf(*frame, editor->NormalEditView->transform(), -290, -230);
    EXPECT_GT(panel.b, panel.r) << "the dark blue panel";
    EXPECT_LT(panel.r, 80);
    int bright = 0;  // the caption of the words drop-down: the first word in dark letters on white
    const engine::Dropdown& list = *editor->WordsDropDown.Get();
    for (float dx = -110; dx <= 60; dx += 2) {
      const engine::Color32 p = PixelOf(*frame, list, dx, 0);
      bright += p.r > 230 && p.g > 230 && p.b > 230;
    }
    EXPECT_GT(bright, 40) << "the white field";
    EXPECT_EQ(list.captionText->text, words.front());
  }
  GameUIViewLogic::ClickEditLevel(0);
  Frames(2);
  EXPECT_EQ(Showing<EditLevelViewLogic>(), nullptr);
  EXPECT_NE(Showing<GameUIViewLogic>(), nullptr) << "the level screen stays";
}

// The weekend event in its first counting section: its home icon, the main view with six levels won and
// the first goal claimed (the ruler part filled, a ticked gift, the flower at its first stage), the warm-up
// view as it shows after the warm-up, and the help page.
TEST_F(ScreenTourTest, TheWeekendEvent) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  StaticDataManager::GetInstance().needCheck = false;
  StaticDataManager::GetInstance().isLoadFinish = true;
  WeekendGoLevelModel& weekend = *ObjectManager::GetInstance().weekendGoLevelModel;
  WeekendGoLevelVO& r = weekend.userWeekendGoLevelVO;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  r.activityTime_start_S1 = now - 90000;
  r.activityTime_start_S2 = now - 3600;
  r.activityTime_start_S3 = now + 3 * 3600 + 25 * 60;
  r.activityTime_end = r.activityTime_start_S3 + 86400;
  r.preHotRewardList = WeekendGoLevelModel::GetItemVOList("1001;100|1004;5");
  r.FristSectionConfigList = {WeekendGoLevelModel::GetASetionData("2,1001;50|1004;2"),
                              WeekendGoLevelModel::GetASetionData("5,1001;80|2000;1"),
                              WeekendGoLevelModel::GetASetionData("8,1001;120|2001;1")};
  r.FristSectionPassStage = 6;
  r.FristSectionSeeStage = 6;
  r.FristSectionClaimList = {0, 1};
  r.AutoPopSection_1 = r.AutoPopSection_1_Claim = r.AutoPopSection_2 = true;
  home->UpdateMainUIButton(MainUIButtonType::WeekendGoLevelIcon_Left);
  Frames(60);
  engine::GameObject* icon = home->systemButtonMap[MainUIButtonType::WeekendGoLevelIcon_Left].Get();
  ASSERT_TRUE(icon && icon->activeInHierarchy());
  auto* iconLogic = icon->GetComponent<WeekendGoLevelIconLogic>();
  EXPECT_EQ(iconLogic->CurSection, 2);
  EXPECT_TRUE(iconLogic->iconSection_2->gameObject().activeSelf());
  Visit("home-weekend-icon");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 petal = PixelOf(*frame, *iconLogic->iconSection_2.Get(), 0, 24);
    EXPECT_GT(petal.r, petal.g + 60) << "the pink petal of section 2";
  }

  Tap(*icon, 1);
  Frames(90);
  WeekendGoLevelViewLogic* view = Showing<WeekendGoLevelViewLogic>();
  ASSERT_NE(view, nullptr) << "the icon opens the main view";
  EXPECT_EQ(view->CanClaimIndex, -1);
  EXPECT_EQ(view->dialList.size(), 8u);
  Visit("weekend-main");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 filled = PixelOf(*frame, *view->RulerProgress.Get(), 0, -84);
    EXPECT_GT(filled.g, filled.r + 40) << "the green fill low on the ruler";
    const engine::Color32 empty = PixelOf(*frame, *view->RulerProgress.Get(), 0, 110);
    EXPECT_GT(empty.r, empty.g) << "the unfilled top of the ruler";
    const engine::Color32 tick = PixelOf(*frame, *view->giftList[0].Get(), -20, 0);
    EXPECT_GT(tick.g, tick.r + 40) << "the ticked gift of the first goal";
    // The help button's "?" stands out from its badge: light mark, dark rim and fill around it.
    const engine::GameObject* help = view->gameObject().FindDeep("HelpBtn");
    ASSERT_NE(help, nullptr);
    const std::vector<float> shades = BrightnessOver(*frame, *help, 12);
    ASSERT_FALSE(shades.empty());
    const auto [dark, light] = std::minmax_element(shades.begin(), shades.end());
    EXPECT_GT(*light - *dark, 0.6f) << "the \"?\" reads on the help button: " << *dark << " to " << *light;
  }
  // The next gift's bubble: its rim is drawn as thick on all four sides, thick enough to stay a line on a
  // smaller phone (a rim of one pixel vanished there along the top).
  view->OnClickGift(2);
  Frames(40);
  Visit("weekend-next-gift");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const CosplayRewardViewLogic* bubble = nullptr;
    for (const auto& h : view->subViewLogicList)
      if (auto* b = dynamic_cast<CosplayRewardViewLogic*>(h.Get())) bubble = b;
    ASSERT_NE(bubble, nullptr) << "the next gift's bubble";
    const engine::Image& panel = *bubble->Content.Get();
    const engine::Rect r = panel.rectTransform()->rect();
    const auto shade = [&](float x, float y) {
      const engine::Color32 c = PixelOf(*frame, panel, x, y);
      return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255;
    };
    const float fill = shade(r.x + r.width / 2, r.y + r.height / 2 - 2);
    // Rows (or columns) of rim met walking in from an edge's middle, over the edge's first 12 units.
    const auto rim = [&](float x, float y, float dx, float dy) {
      int n = 0;
      for (int i = 0; i < 12; ++i)
        if (shade(x + dx * i, y + dy * i) < fill - 0.15f) ++n;
      return n;
    };
    const float cx = r.x + r.width / 2, cy = r.y + r.height * 0.7f;
    const int sides[] = {rim(cx, r.y + r.height - 0.5f, 0, -1), rim(cx, r.y + 0.5f, 0, 1), rim(r.x + 0.5f, cy, 1, 0),
                         rim(r.x + r.width - 0.5f, cy, -1, 0)};
    for (int side = 0; side < 4; ++side) {
      SCOPED_TRACE(side);  // top, bottom, left, right
      EXPECT_GE(sides[side], 2) << "a thin rim";
      EXPECT_LE(sides[side], 2 * *std::min_element(std::begin(sides), std::end(sides)) + 1) << "an uneven rim";
    }
  }
  view->OnClickClose();
  Frames(60);

  Orv::ViewManager::Instance().ShowView<WeekendGoLevelPreViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  Frames(60);
  WeekendGoLevelPreViewLogic* pre = Showing<WeekendGoLevelPreViewLogic>();
  ASSERT_NE(pre, nullptr);
  Visit("weekend-warm-up");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    // the gift's place is its top edge: a point on the box below its lid
    const engine::Color32 box = PixelOf(*frame, *pre->gift.Get(), -30, -110);
    EXPECT_GT(box.b, box.g + 40) << "the violet gift box";
    // The reward bubble's counts are written in ink strokes wide enough to read on the pale bubble.
    const CosplayRewardViewLogic* bubble = nullptr;
    for (const auto& h : pre->subViewLogicList)
      if (auto* b = dynamic_cast<CosplayRewardViewLogic*>(h.Get())) bubble = b;
    ASSERT_NE(bubble, nullptr) << "the warm-up reward's bubble";
    int counts = 0;
    for (const engine::Text* count : bubble->gameObject().GetComponentsInChildren<engine::Text>()) {
      if (count->gameObject().name() != "NumLb") continue;
      ++counts;
      const std::vector<float> shades = BrightnessOver(*frame, count->gameObject());
      const auto ink = std::count_if(shades.begin(), shades.end(), [](float b) { return b < 0.45f; });
      EXPECT_GT(static_cast<float>(ink), 0.1f * static_cast<float>(shades.size()))
          << count->text << ": thin strokes look pale on the bubble";
    }
    EXPECT_EQ(counts, 2) << "coins and gems";
  }
  pre->isPreHotSection = false;
  Orv::ViewManager::Instance().CloseView(&pre->gameObject(), false);
  Frames(30);

  Orv::ViewManager::Instance().ShowView<WeekendGoLeveHelpViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  Frames(60);
  WeekendGoLeveHelpViewLogic* help = Showing<WeekendGoLeveHelpViewLogic>();
  ASSERT_NE(help, nullptr);
  Visit("weekend-help");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 page = PixelOf(*frame, *help->CompleteImg.Get(), 0, -120);
    EXPECT_GT(page.r, 200) << "the cream page behind the rules";
  }
  help->OnClickClose();
  Frames(60);
  EXPECT_EQ(Showing<WeekendGoLeveHelpViewLogic>(), nullptr);
}

// The slot machine on a period of its own: at rest with the free spin offered and the prizes' chips, and
// with a spin's result on its reward panel (shown from half a second after the third reel stops).
TEST_F(ScreenTourTest, TheSlotMachineScreen) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  TakeHomeQueue();
  MainPopManager::Instance().CanPop = false;
  SlotMachineModel& machine = *ObjectManager::GetInstance().slotMachineModel;
  machine.SetNewActivityData(ThreeHourPeriod("7024", "1024", nlohmann::ordered_json::object()));
  ASSERT_TRUE(machine.CheckOpen());
  Orv::ViewManager::Instance().ShowView<SlotMachineViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  Frames(90);
  SlotMachineViewLogic* view = Showing<SlotMachineViewLogic>();
  ASSERT_NE(view, nullptr);
  Visit("slot-machine");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 free = PixelOf(*frame, view->spinfreeBtn->transform(), -60, -20);
    EXPECT_GT(free.g, free.r + 40) << "the green free-spin button";
    const engine::Color32 ten = PixelOf(*frame, view->tenText->transform(), -90, -10);
    EXPECT_GT(ten.b, ten.g + 40) << "the purple ten-spin button";
  }
  view->OnClickSpinFree();
  ASSERT_TRUE(view->isPlayAnimation);
  for (int n = 0; n < 60 * 10 && !(view->reawrdEntity->time > 0.9f); ++n) Frames(1);
  ASSERT_GT(view->reawrdEntity->time, 0.9f) << "the result is on the panel";
  Visit("slot-machine-result");
  {
    std::shared_ptr<engine::Texture2D> frame = DrawnFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Color32 panel = PixelOf(*frame, view->reawrdEntity->transform(), 0, 100);
    EXPECT_GT(panel.g, 200) << "the cream panel over the red machine";
  }
  for (int n = 0; n < 60 * 5 && view->isPlayAnimation; ++n) Frames(1);
  EXPECT_FALSE(view->isPlayAnimation) << "the panel flies and hides";
  view->OnClickClose();
  Frames(60);
}

// The update pop-ups over the home screen, as their openers open them: the asset update while it runs
// and once it has finished with its reward, the invitation to a newer app version and its reward form
// after the player updated, and the mandatory upgrade (last: it cannot be left).
TEST_F(ScreenTourTest, TheUpdatePopUps) {
  WriteHome(ReadHome("task_line_home.json"));
  ASSERT_NE(ToHome(), nullptr);
  // The asset update's pop-up shows what its version manifest's "hot" record names (its description and
  // its reward): the one downloading and, once installed, the one in the game's folder, as a published
  // update carries them.
  HotData hot;
  hot.Version = "2";
  hot.Content = "Update_VersionContent";
  hot.Reward = "1001;100";
  VersionManifest manifest;
  manifest.NameVersion = 5;
  manifest.Versions = hot.Version;
  manifest.hot = engine::json::ToJson(hot);
  for (const std::string& dir : {ResMgr::GetDownloadPath(), engine::Paths::PersistentDataPath()}) {
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/version.manifest", engine::json::ToJson(manifest)));
  }
  const auto open = [&](auto* type, std::shared_ptr<Orv::ViewData> data,
                        Orv::ViewManager::ViewLayer layer = Orv::ViewManager::ViewLayer::NORMAL) {
    using View = std::remove_pointer_t<decltype(type)>;
    Orv::ViewManager::Instance().ShowView<View>(std::move(data), layer, true);
    View* view = WaitFor<View>();
    Frames(60);
    return view;
  };
  const auto close = [](Orv::BaseViewLogic* view) {
    view->CloseViewAin();
    Frames(60);
  };
  HotViewLogic* download = open(static_cast<HotViewLogic*>(nullptr), std::make_shared<HotViewData>(engine::Action(), false, false, nullptr));
  ASSERT_NE(download, nullptr);
  Visit("update-download");
  close(download);
  HotViewLogic* done = open(static_cast<HotViewLogic*>(nullptr), std::make_shared<HotViewData>(engine::Action(), true, true, nullptr));
  ASSERT_NE(done, nullptr);
  Visit("update-reward");
  close(done);
  // The invitation comes on the pop-up layer, as the title screen opens it.
  VersionUpdateViewLogic* invite = open(static_cast<VersionUpdateViewLogic*>(nullptr), std::make_shared<VersionUpdateViewData>(false),
                                        Orv::ViewManager::ViewLayer::POP);
  ASSERT_NE(invite, nullptr);
  Visit("app-update");
  close(invite);
  VersionUpdateViewLogic* reward = open(static_cast<VersionUpdateViewLogic*>(nullptr), std::make_shared<VersionUpdateViewData>(true));
  ASSERT_NE(reward, nullptr);
  Visit("app-update-reward");
  close(reward);
  ASSERT_NE(open(static_cast<LowVersionUpgradeViewLogic*>(nullptr), std::make_shared<LowVersionUpgradeViewData>()), nullptr);
  Visit("app-upgrade-required");
}

// The checks themselves, on samples put over the home screen: a label showing a text key, a made-up key,
// a sprite with no picture, a label a mask cuts and one a scroll list's window cuts (by design), and a
// properly looked-up label. Each fault is found (with the renderer that drew the frame and without), the
// sound samples are not.
TEST_F(ScreenTourTest, TheChecksFindBareKeysMissingPicturesAndCutLabels) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  const LanguageModel* lang = LanguageModel::Current();
  ASSERT_NE(lang, nullptr);
  std::string key, value;
  for (const auto& [k, v] : lang->uiLangDic)
    if (!v.empty() && v.size() <= 12 && k.size() <= 16 && v != k && v.find(' ') == std::string::npos) {
      key = k;
      value = v;
      break;
    }
  ASSERT_FALSE(key.empty());
  engine::GameObject& samples = engine::GameObject::Create("CheckSamples", &home->transform(), true);
  samples.rectTransform()->set_sizeDelta({600, 600});
  const auto place = PlaceSample;
  const auto label = [&](const std::string& name, engine::Transform& parent, float x, float y, float w, const std::string& text) {
    auto& t = place(name, parent, x, y, w, 40).AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = 24;
    t.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    t.color = {0, 0, 0, 1};
    return &t;
  };
  label("KeyShown", samples.transform(), -150, 200, 280, key);
  label("MadeUpKey", samples.transform(), 150, 200, 280, "Reward_Tip_42");
  label("LookedUp", samples.transform(), -150, 140, 280, value);
  place("NoPicture", samples.transform(), 150, 140, 60, 60).AddComponent<engine::Image>().sprite =
      engine::Sprite("ui_sample_sprite_the_pack_lacks");
  engine::GameObject& window = place("Window", samples.transform(), -150, 60, 60, 40);
  window.AddComponent<engine::RectMask2D>();
  label("CutLabel", window.transform(), 0, 0, 60, "A label far too long for it");
  engine::GameObject& list = place("List", samples.transform(), 150, 60, 60, 40);
  list.AddComponent<engine::RectMask2D>();
  engine::GameObject& content = place("Content", list.transform(), 0, 0, 60, 40);
  list.AddComponent<engine::ScrollRect>().content = content.rectTransform();
  label("ScrolledRow", content.transform(), 50, 0, 120, "A row");  // scrolled half past the window
  label("EmptyLabel", samples.transform(), -150, -20, 280, "");
  // An empty input field: its text shows nothing, its placeholder stands in (no finding).
  engine::GameObject& fieldObj = place("Field", samples.transform(), 150, -20, 280, 40);
  auto& field = fieldObj.AddComponent<engine::InputField>();
  field.textComponent = engine::Handle<engine::Text>(label("FieldText", fieldObj.transform(), 0, 0, 280, ""));
  field.placeholder = engine::Handle<engine::Graphic>(label("FieldHint", fieldObj.transform(), 0, 0, 280, "Name"));
  engine::Canvas::ForceUpdateCanvases();

  struct Expected {
    const char* object;
    const char* kind;  // "" for no finding of the sample
  };
  constexpr Expected kExpected[] = {
      {"KeyShown", "bare key"}, {"MadeUpKey", "bare key"},   {"LookedUp", ""},
      {"NoPicture", "missing picture"}, {"CutLabel", "text cut"}, {"ScrolledRow", ""},
      {"EmptyLabel", "empty text"}, {"FieldText", ""},
  };
  std::unique_ptr<engine::SdlRenderer> renderer = DrawStop();
  const engine::SdlRenderer* const passes[] = {renderer.get(), nullptr};
  for (const engine::SdlRenderer* drawn : passes) {
    SCOPED_TRACE(drawn ? "with the drawn frame" : "without a drawn frame");
    std::map<std::string, std::set<std::string>> kinds;
    for (const ScreenFinding& f : ScreenChecks::Run(drawn)) {
      const auto at = f.path.find("CheckSamples/");
      if (at == std::string::npos) continue;
      kinds[f.path.substr(f.path.rfind('/') + 1)].insert(f.kind);
    }
    for (const Expected& e : kExpected) {
      SCOPED_TRACE(e.object);
      if (*e.kind) EXPECT_TRUE(kinds[e.object].count(e.kind));
      else EXPECT_TRUE(kinds[e.object].empty()) << *kinds[e.object].begin();
    }
    if (!renderer) break;  // the sanitizer builds draw nothing
  }
  engine::DestroyImmediate(&samples);
}

// The checks added for what a first run showed, on samples put over the home screen, each beside its
// sound twin: a coin counter whose box keeps "112" of "1123"; bars drawn full beside "1/10" (its fill
// given to an image that does not draw fills, or a flat-colour fill given all of it) and one full at
// "0/2", beside a flat-colour fill drawn to its share; a carousel with no rows and one whose
// rows draw no card; a town bubble drawn over a full-screen view; a count-down of 849746 hours and one of
// 400 days; a plain block where its layout names a picture. Each fault is found, the twins are not.
TEST_F(ScreenTourTest, TheChecksFindCutCountersFalseBarsEmptyListsTownOverViewsLongCountsAndBlocks) {
  WriteHome(ReadHome("task_line_home.json"));
  MainUIViewLogic* home = ToHome();
  ASSERT_NE(home, nullptr);
  engine::GameObject& samples = engine::GameObject::Create("CheckSamples", &home->transform(), true);
  samples.rectTransform()->set_sizeDelta({600, 900});
  const auto place = PlaceSample;
  const auto label = [&](const std::string& name, engine::Transform& parent, float x, float y, float w, const std::string& text) {
    auto& t = place(name, parent, x, y, w, 40).AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = 28;
    t.fontStyle = engine::FontStyle::Bold;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.color = {0, 0, 0, 1};
    return &t;
  };
  const auto image = [&](const std::string& name, engine::Transform& parent, float x, float y, float w, float h) -> engine::Image& {
    auto& i = place(name, parent, x, y, w, h).AddComponent<engine::Image>();
    i.color = {0.2f, 0.6f, 0.2f, 1};
    return i;
  };
  // The top bar's coin counter: 70 px at 28 points holds three digits.
  label("CoinsCut", samples.transform(), -200, 380, 70, "1123");
  label("CoinsWhole", samples.transform(), -100, 380, 70, "112");
  label("TwoWordsTruncated", samples.transform(), 100, 380, 120, "Tap here now");  // whole words: an overflow, not a cut
  // Bars beside their "a/b".
  const auto bar = [&](const std::string& name, float y, engine::Image::Type type, float fill, const std::string& shown,
                       bool picture = true, float x = 0) {
    engine::GameObject& node = place(name, samples.transform(), x, y, 300, 40);
    engine::Image& fillImage = image("Fill", node.transform(), -40, 0, 200, 30);
    if (picture) fillImage.sprite = engine::Sprite("task_gift_icon");
    fillImage.type = type;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.set_fillAmount(fill);
    label("Value", node.transform(), 110, 0, 80, shown);
  };
  bar("BarNotFilledType", 320, engine::Image::Type::Simple, 0.1f, "1/10");
  bar("BarFullAtNone", 270, engine::Image::Type::Filled, 1.0f, "0/2");
  bar("BarTrue", 220, engine::Image::Type::Filled, 0.3f, "3/10");
  // A flat-colour fill is drawn to its share, as one with a picture.
  bar("BarWithoutPicture", 180, engine::Image::Type::Filled, 0.1f, "1/10", false, -160);
  bar("BarWithoutPictureFull", 180, engine::Image::Type::Filled, 1.0f, "1/10", false, 160);
  // Carousels.
  const auto carousel = [&](const std::string& name, float y, bool row, bool card) {
    engine::GameObject& node = place(name, samples.transform(), 0, y, 400, 60);
    engine::GameObject& content = place("Content", node.transform(), 0, 0, 400, 60);
    auto& table = node.AddComponent<CommonTableViewLogic>();
    table.m_contentRectTransform = content.rectTransform();
    static ITownCosplayItem skin;
    if (row) table.m_dataList.push_back(&skin);
    if (card) image("Card", content.transform(), 0, 0, 50, 50).sprite = engine::Sprite();
  };
  carousel("CarouselWithoutRows", 150, false, false);
  carousel("CarouselWithoutCards", 80, true, false);
  carousel("CarouselWithCard", 10, true, true);
  // Count-downs and day counts.
  label("CountDownTooLong", samples.transform(), -150, -60, 260, "849746:39:22");
  label("CountDownDay", samples.transform(), 150, -60, 260, "23:59:59");
  label("DaysTooMany", samples.transform(), -150, -110, 260, "400 days");
  label("DayOfTheEvent", samples.transform(), 150, -110, 260, "Day 3");
  // A block where the layout names a picture; the same layout's picture kept.
  for (const char* name : {"LockCleared", "LockKept"}) {
    const bool cleared = std::string(name) == "LockCleared";
    engine::GameObject& holder = place(name, samples.transform(), cleared ? -150.0f : 150.0f, -250, 120, 120);
    engine::GameObject* lock = engine::Layout::Instantiate("Prefab/Challenge/Effect/Effect_UI_lock3", &holder.transform());
    ASSERT_NE(lock, nullptr);
    engine::GameObject* picture = lock->FindDeep("Lock");
    ASSERT_TRUE(picture && picture->GetComponent<engine::Image>());
    if (cleared) {
      picture->GetComponent<engine::Image>()->sprite = engine::Sprite();
      picture->GetComponent<engine::Image>()->color = {1, 1, 1, 1};
    }
  }
  // A bubble over the town, and a full-screen view's cover drawn under it, then over it.
  BubbleViewLogic* bubbles = VxStoryManager::Instance().Bubble();
  ASSERT_TRUE(bubbles && bubbles->TextParent.Get());
  const engine::Canvas* bubbleRoot = engine::Canvas::Of(bubbles->gameObject());
  ASSERT_NE(bubbleRoot, nullptr);
  bubbleRoot = bubbleRoot->sortingRoot();
  engine::Image& planted = image("PlantedBubble", bubbles->TextParent->transform(), 0, 0, 120, 60);
  planted.gameObject().rectTransform()->set_anchoredPosition({0, 0});
  engine::GameObject& cover = engine::GameObject::Create("FullScreenCover", &home->transform(), true);
  cover.rectTransform()->set_anchorMin({0, 0});
  cover.rectTransform()->set_anchorMax({1, 1});
  cover.rectTransform()->set_sizeDelta({0, 0});
  auto& coverCanvas = cover.AddComponent<engine::Canvas>();
  coverCanvas.overrideSorting = true;
  coverCanvas.sortingLayerName = bubbleRoot->sortingLayerName;
  cover.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.3f, 1};
  engine::Canvas::ForceUpdateCanvases();

  struct Expected {
    const char* object;
    const char* kind;  // "" for no finding of this kind
    const char* of;    // the kind a twin must not show
  };
  constexpr Expected kExpected[] = {
      {"CoinsCut", "word cut by its box", ""},       {"CoinsWhole", "", "word cut by its box"},
      {"TwoWordsTruncated", "", "word cut by its box"},
      {"BarNotFilledType/Fill", "bar mismatch", ""}, {"BarFullAtNone/Fill", "bar mismatch", ""},
      {"BarTrue/Fill", "", "bar mismatch"},          {"BarWithoutPicture/Fill", "", "bar mismatch"},
      {"BarWithoutPictureFull/Fill", "bar mismatch", ""},
      {"CarouselWithoutRows", "empty list", ""},      {"CarouselWithoutCards", "empty list", ""},
      {"CarouselWithCard", "", "empty list"},
      {"CountDownTooLong", "count beyond a year", ""}, {"CountDownDay", "", "count beyond a year"},
      {"DaysTooMany", "count beyond a year", ""},     {"DayOfTheEvent", "", "count beyond a year"},
      {"LockCleared/Effect_UI_lock3/Lock", "colour for picture", ""},
      {"LockKept/Effect_UI_lock3/Lock", "", "colour for picture"},
  };
  const auto findings = [] {
    std::map<std::string, std::set<std::string>> kinds;
    for (const ScreenFinding& f : ScreenChecks::Run()) {
      const auto at = f.path.find("CheckSamples/");
      if (at != std::string::npos) kinds[f.path.substr(at + 13)].insert(f.kind);
      if (f.path.find("PlantedBubble") != std::string::npos) kinds["PlantedBubble"].insert(f.kind);
    }
    return kinds;
  };
  // The cover under the bubbles first: the samples of the home screen are under the cover too, so they are
  // checked with the cover over the bubbles, where it leaves them (it sorts after the home screen).
  coverCanvas.sortingOrder = bubbleRoot->sortingOrder - 1;
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(findings()["PlantedBubble"].count("town over view")) << "the bubble over the full-screen view";
  cover.SetActive(false);
  engine::Canvas::ForceUpdateCanvases();
  std::map<std::string, std::set<std::string>> kinds = findings();
  EXPECT_FALSE(kinds["PlantedBubble"].count("town over view")) << "no full-screen view, nothing to be over";
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.object);
    if (*e.kind) {
      EXPECT_TRUE(kinds[e.object].count(e.kind));
    }
    if (*e.of) {
      EXPECT_FALSE(kinds[e.object].count(e.of));
    }
  }
  engine::DestroyImmediate(&cover);
  engine::DestroyImmediate(&planted.gameObject());
  engine::DestroyImmediate(&samples);
}

}  // namespace
}  // namespace yelvo::test
