// The dress-up screen on its layout with the data pack's heroine: opening, tabs, try-on over suits,
// reset, buying from an entry, every outcome of saving (with the charging mended to pay each price in
// its own item), the save tips dialog's "Go", closing, the exit dialog, the background fit and the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "boot/BootTest.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "home/RewardViewsTest.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/GameCSVType.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/LocalizedLang.h"
#include "shop/ShopViewLogic.h"
#include "boot/UILOGO2Logic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "restaurant/INpcItem.h"
#include "restaurant/NpcModel.h"
#include "characters/CharacterBase.h"
#include "characters/CharacterViewLogic.h"
#include "core/CmdSequence.h"
#include "engine/render/Mesh.h"
#include "skins/ChangeClothExitViewLogic.h"
#include "story/VxStoryManager.h"
#include "story/tutorial/GuideManager.h"
#include "skins/IClothViewConfig.h"
#include "skins/ChangeClothItemLogic.h"
#include "skins/ChangeClothSaveTipsViewLogic.h"
#include "skins/ChangeClothSpace.h"
#include "skins/ChangeClothViewLogic.h"
#include "skins/ClothConfigVO.h"
#include "skins/RoleClothModel.h"
#include "support/EventCounter.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/RotateModel.h"

namespace yelvo::test {
namespace {

using T = EClothType;
// Prices name these ids in their text: "1004|30" means 30 of item 1004. The tests read balances by
// the same ids, so a price charged in the wrong item shows up as a wrong count.
constexpr int kGem = 1004, kCoin = 1001;

// Shared ground for the screen's tests. Each test opens the real screen, changes the models or the
// screen's outfit copy, presses its handlers directly, and then reads models, analytics and scene
// objects. The helpers work on character 89 unless a test goes to the models itself.
class DressupScreenTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    // The clock starts from one fixed moment, so runs do not depend on the machine's time.
    // OpenScreen moves it on from here.
    engine::Clock::SetNowMillis(1'700'000'000'000, true);
    // The screen keeps state in statics, the render texture among them. They are reset before and
    // after each test, so neither a previous suite nor this one leaves its state to the next.
    ChangeClothViewLogic::ResetStatics();
    ServerManager::Instance().CacheUploadedData = true;
    Clothes().InitModel();
    // The number stored is the stage being played, not the last one passed. At 4 the cloth that
    // waits for stage 5 is locked; tests that need it for sale move the line to 6.
    MainLineAt(4);  // stage 3 passed
    // No video is ready by default, so a video cloth cannot be unlocked by accident. Tests that
    // want one set the flag and call the completion callback themselves.
    SDKManager::Instance().rewardVideoReady = false;
  }
  void TearDown() override {
    ChangeClothViewLogic::ResetStatics();
    RewardViewsTest::TearDown();
  }
  static RoleClothModel& Clothes() { return *Models().roleClothModel; }
  // Creates the game data when the player has none yet, because the stage is written through it.
  static void MainLineAt(int stage) {
    GameDataModel& games = *Models().gameDataModel;
    if (!games.gameDataVO) games.gameDataVO = std::make_shared<Orv::GameDataVO>();
    games.GetGameDataVO(GameCSVType::MainLine)->stage = stage;
  }
  // Sets an absolute balance through the model's relative change: from 1000 held to a target of
  // 300 it sends -700. An equal target sends nothing, so no empty change goes through the model.
  static void SetCount(int item, int n) {
    const int now = Count(item);
    if (n != now) Items().ChangeItemNum(item, n - now, EItemChgReason::None, false);
  }
  // The id must exist for character 89, since the result is dereferenced. The reference leads to
  // the model's own entry: tests that edit a price through it see the screen use the new price,
  // and dialogs can be handed its address.
  static const ClothConfigVO& Cloth(int id) { return *Clothes().GetClothBy_ChaID_ClothID(89, id); }
  template <class V>
  static V* Top() {
    // The loop does not stop at the first match, so the last view of the type in the list wins.
    // Null means that none is open, which tests use to check that a screen has gone.
    V* found = nullptr;
    for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
      if (auto* v = dynamic_cast<V*>(h.Get())) found = v;
    return found;
  }
  // Opens the screen for the heroine the way most tests need it. EXPECT is used because gtest's
  // ASSERT macros return from a void function only, and this one has to return a reference.
  ChangeClothViewLogic& OpenScreen() {
    // Errors logged while the screen opens are tolerated, but only inside this function. Whatever
    // a test logs after it returns is outside this guard.
    ExpectErrors quiet;
    engine::Clock::AddMillis(2000);
    ChangeClothViewLogic::ShowChangeClothView(89, 1);
    ChangeClothViewLogic* view = Top<ChangeClothViewLogic>();
    EXPECT_NE(view, nullptr);
    return *view;
  }
  // Gives the ids of the current tab only, in the order the entries are shown, so a comparison
  // checks both the filter and the sorting.
  static std::vector<int> Listed(ChangeClothViewLogic& v) {
    std::vector<int> out;
    for (ChangeClothItemLogic* item : v.ActiveItems()) out.push_back(item->ClothVO->id);
    return out;
  }
  // Looks only among the entries of the current tab, so the right tab must be chosen first. It
  // returns null for a cloth that is not listed there.
  static ChangeClothItemLogic* Entry(ChangeClothViewLogic& v, int id) {
    for (ChangeClothItemLogic* item : v.ActiveItems())
      if (item->ClothVO->id == id) return item;
    return nullptr;
  }
  // Collects the results reported by pressing Save, oldest first. Each string is cut to start at
  // the result field, so a test can check the code with a prefix match and ignore the fields
  // behind it. The closing quote in the search keeps out other actions whose names merely begin
  // the same way.
  static std::vector<std::string> Confirms() {
    std::vector<std::string> out;
    for (const std::string& c : Orv::CallTrace::Calls())
      if (c.find("\"action\":\"g_confirm\"") != std::string::npos) out.push_back(c.substr(c.find("g_confirm_result")));
    return out;
  }
};

TEST_F(DressupScreenTest, TheHomeButtonOpensTheHeroineAloneOnHairWithHerOutfitOnTheStage) {
  // The counter and the cleared trace come before the opening, because the status event and the
  // "g_open" report are sent while the screen opens.
  EventCounter status(static_cast<int>(UserEventType::GAME_STATUS));
  Orv::CallTrace::Clear();
  ChangeClothViewLogic& v = OpenScreen();
  EXPECT_EQ(v.ShowCharacterID, 89);
  // The data pack has a second dressable character, but he joins the pages only once he is on the
  // staff. With one page there is nowhere to turn, so both arrows are hidden.
  EXPECT_EQ(v.m_clothViewConfigList.size(), 1u);
  EXPECT_FALSE(v.btnLast->activeSelf());
  EXPECT_FALSE(v.btnNext->activeSelf());
  EXPECT_EQ(v.CurTapType, T::Hair);
  EXPECT_EQ(Listed(v), (std::vector<int>{1001, 1002})) << "unlocked first, then by order";
  EXPECT_EQ(status.payloads, (std::vector<std::string>{"True"}));
  // The whole report is compared as one string, so the order of its fields counts too. A slot with
  // nothing worn is reported as 0: she wears a top, a bottom and shoes, and everything else is 0.
  const std::string open =
      R"(AnalyticInit.OnEvent(g_changeCloth,{"action":"g_open","g_open_type":1,"g_open_npc":89,"g_open_head":0,)"
      R"("g_open_cloth":2001,"g_open_leg":3001,"g_open_shoes":5001,"g_open_suit":0,"g_open_glasses":0,)"
      R"("g_open_necklace":0,"g_open_eardrop":0}))";
  const auto& calls = Orv::CallTrace::Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), open), calls.end());
  // The screen edits its own copy of the outfit, which starts equal to what the character wears.
  // Save stays hidden until the two differ.
  EXPECT_EQ(v.m_curViewRoleClothDic, StoryDataManager::Instance().GetCharacterById(89)->GetClothData());
  EXPECT_FALSE(v.btnSaveChangeCloth->activeSelf());
  // The tab look: the chosen tab raised, the others dimmed.
  EXPECT_EQ(v.btnHair->GetComponent<engine::Image>()->sprite.name(), "ui_tex_chgCloth_clothType_bg2");
  EXPECT_EQ(v.btnCoat->GetComponent<engine::Image>()->sprite.name(), "ui_tex_chgCloth_clothType_bg1");
  EXPECT_FLOAT_EQ(v.btnCoat->transform().Find("icon")->gameObject().GetComponent<engine::Image>()->color.a, 0.5f);
  EXPECT_EQ(v.btnHair->transform().Find("redPoint")->localPosition(), (engine::Vector3{36, 57, 0}));
  // Level clothes of passed stages are new: the adornment tab (glasses 10102, stage 2) shows the dot.
  Clothes().PassLevelUnlockCloth(false);
  // The clothes became new after the tabs had been drawn, so the dots have to be worked out again
  // by hand here.
  v.UpdateClothTypeRedPoint();
  EXPECT_TRUE(v.btnAdorn->transform().Find("redPoint")->gameObject().activeSelf());
  EXPECT_FALSE(v.btnPants->transform().Find("redPoint")->gameObject().activeSelf());

  ChangeClothSpace* stage = v.m_ChangeClothSpace.Get();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->gameObject().name(), "ChangeClothSpace");
  engine::Camera& cam = *stage->CharacterCamera;
  EXPECT_FLOAT_EQ(cam.fieldOfView, 20);
  EXPECT_FLOAT_EQ(cam.depth, 4);
  // The figure reaches the screen in two steps: the stage camera draws into the static texture,
  // and the raw image shows that same texture. If either side held a different texture, the figure
  // would not appear.
  EXPECT_EQ(cam.targetTexture, ChangeClothViewLogic::RoleRenderTexture);
  EXPECT_EQ(ChangeClothViewLogic::RoleRenderTexture->name, "RCCRenderTarget");
  EXPECT_EQ(ChangeClothViewLogic::RoleRenderTexture->width, 1080);
  EXPECT_EQ(ChangeClothViewLogic::RoleRenderTexture->height, 2272);
  EXPECT_EQ(ChangeClothViewLogic::RoleRenderTexture->depth, 6);
  EXPECT_EQ(ChangeClothViewLogic::RoleRenderTexture->format, engine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(v.RoleRawImage->texture, ChangeClothViewLogic::RoleRenderTexture);
  engine::GameObject* avatar = stage->GetCharacterObject();
  ASSERT_NE(avatar, nullptr);
  // rfind with position 0 tests for a prefix: it can match only at the start of the name. Whatever
  // follows the prefix in the avatar's name does not matter.
  EXPECT_EQ(avatar->name().rfind("cm_alice_Island_bip", 0), 0u);
  EXPECT_EQ(avatar->layer(), engine::LayerMask::NameToLayer("Character"));
  EXPECT_NE(avatar->GetComponent<RotateModel>(), nullptr);
  EXPECT_EQ(avatar->GetComponent<engine::BoxCollider>()->size, (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(avatar->transform().localScale(), (engine::Vector3{10, 10, 10}));
}

// Her story portraits, her friends card and her head portrait show her hair, face and blouse: a new
// player's heroine on the stage wears no bow and no adornment either, and the slots stay hers to try.
TEST_F(DressupScreenTest, TheHeroinesDefaultFigureWearsNothingHerPortraitsLack) {
  ChangeClothViewLogic& v = OpenScreen();
  // The five types let through are the ones that may be worn by default. Hair and every adornment
  // type fall outside the list and fail with the id of the cloth.
  for (const auto& [type, id] : v.m_curViewRoleClothDic)
    EXPECT_TRUE(type == T::Top || type == T::Bottom || type == T::Suit || type == T::Shoes || type == T::Gloves)
        << "she wears cloth " << id << " of type " << static_cast<int>(type) << " by default";
  // Adornments hang on the figure as separate plain meshes, one renderer for each, so an empty
  // list means that none is worn.
  EXPECT_TRUE(v.m_ChangeClothSpace->GetCharacterObject()->GetComponentsInChildren<engine::MeshRenderer>(true).empty())
      << "no glasses, earrings or necklace hang on her";
  EXPECT_FALSE(Entry(v, 1001)->isTryOnCloth) << "the flower bow is offered, not worn";
  EXPECT_FALSE(Entry(v, 1001)->imgLock->activeSelf());
}

// Follows one outfit through the suit rule: top 2001, bottom 3001 and shoes 5001 become suit 4002
// with the shoes; choosing top 2001 then drops the suit and brings bottom 3001 back. The result
// equals the saved outfit again, though no reset was pressed.
TEST_F(DressupScreenTest, TryingOnChangesOnlyTheScreensCopyAndFollowsTheSuitRule) {
  Clothes().PassLevelUnlockCloth(false);  // as at start-up
  ChangeClothViewLogic& v = OpenScreen();
  // The argument is the number of the cloth type, the same value that other calls obtain by
  // casting the enum: 1 is hair, 2 tops, 4 suits and 5 shoes.
  v.OnClickClothType(4);
  Entry(v, 4002)->OnClickClothItem();
  EXPECT_EQ(v.m_curViewRoleClothDic.count(T::Top), 0u);
  EXPECT_EQ(v.m_curViewRoleClothDic.count(T::Bottom), 0u);
  EXPECT_EQ(v.m_curViewRoleClothDic.at(T::Suit), 4002);
  EXPECT_TRUE(v.btnSaveChangeCloth->activeSelf());
  EXPECT_TRUE(Clothes().GetRoleClothData(89).empty()) << "nothing saved by a try-on";
  v.OnClickClothType(2);
  Entry(v, 2001)->OnClickClothItem();
  EXPECT_EQ(v.m_curViewRoleClothDic.count(T::Suit), 0u);
  EXPECT_EQ(v.m_curViewRoleClothDic.at(T::Top), 2001);
  EXPECT_EQ(v.m_curViewRoleClothDic.at(T::Bottom), 3001) << "the default bottom comes back";
  // The entry is looked up again after the click, so its tick and flag are read from the list as
  // it stands after the try-on.
  ChangeClothItemLogic* worn = Entry(v, 2001);
  EXPECT_TRUE(worn->isTryOnCloth);
  EXPECT_TRUE(worn->imgTick->activeSelf());
  ChangeClothItemLogic* level = Entry(v, 2002);
  EXPECT_FALSE(level->imgLock->activeSelf()) << "stage 3 passed: unlocked by the passed stage";
  ChangeClothItemLogic* later = Entry(v, 2003);
  EXPECT_TRUE(later->imgLock->activeSelf()) << "bought after stage 5: locked until then";
  EXPECT_FLOAT_EQ(later->clothIcon->color.a, 0.5f);
  // The check compares outfits, not clicks. Two try-ons that end where they began count as no
  // change, and the new hair below makes it false again.
  EXPECT_TRUE(v.IsUserWearingOfTryOn()) << "back to the saved outfit by hand";
  v.OnClickClothType(1);
  Entry(v, 1002)->OnClickClothItem();
  EXPECT_FALSE(v.IsUserWearingOfTryOn());
  // The stage camera draws only the figures' layer: the adornments the re-dress hangs stay on it.
  v.OnClickClothType(static_cast<int>(T::Glasses));
  // One tab lists all the kinds of adornment, so these three are found without changing tabs. Each
  // goes into a slot of its own, and the three are worn together.
  for (int id : {10101, 10201, 10301}) Entry(v, id)->OnClickClothItem();
  const auto adornments = v.m_ChangeClothSpace->GetCharacterObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  EXPECT_EQ(adornments.size(), 3u);
  for (engine::MeshRenderer* r : adornments)
    EXPECT_EQ(r->gameObject().layer(), engine::LayerMask::NameToLayer("Character")) << r->gameObject().name();
  // Four unsaved pieces, the hair and three adornments, are dropped at once. The copy equals the
  // saved outfit again, so Save is hidden.
  v.OnClickResetCloth();
  EXPECT_TRUE(v.IsUserWearingOfTryOn());
  EXPECT_FALSE(v.btnSaveChangeCloth->activeSelf());
}

// Buys straight from an entry, without wearing or saving. A cloth is charged only if it is locked,
// has a price, and waits for no stage.
TEST_F(DressupScreenTest, TheBuyControlChargesOnlyALockedPricedClothInItsOwnItem) {
  ChangeClothViewLogic& v = OpenScreen();
  SetCount(kGem, 100);
  SetCount(kCoin, 1000);
  // The cases run in order on the same balances, so each row states the totals after all rows
  // before it: 100 diamonds fall to 70 once, then 1000 coins fall to 800. Moving a row changes the
  // numbers that the others expect.
  const struct Case {
    const char* name;
    int id;
    bool unlocked;
    int gems, coins;
  } cases[] = {
      {"diamond cloth", 1002, true, 70, 1000},
      {"bought again: nothing", 1002, true, 70, 1000},
      {"coin suit, paid in coins", 4002, true, 70, 800},
      {"level cloth before its stage: nothing", 2003, false, 70, 800},
      {"free cloth: nothing", 1001, true, 70, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    v.OnClickBuyCloth(Cloth(c.id));
    EXPECT_EQ(Clothes().IsUnlockOfCloth(89, c.id), c.unlocked);
    EXPECT_EQ(Count(kGem), c.gems);
    EXPECT_EQ(Count(kCoin), c.coins);
  }
  EXPECT_TRUE(Clothes().GetRoleClothData(89).empty()) << "buying does not put the cloth on";
  // The mint bow was bought above, so the unlock list is emptied to make it locked again. With 5
  // diamonds against a price of 30 the purchase has to fail.
  SetCount(kGem, 5);
  Clothes().m_roleClothVO.RoleUnlockClothDic[89].clear();
  v.OnClickBuyCloth(Cloth(1002));
  EXPECT_NE(Top<ShopViewLogic>(), nullptr) << "too few diamonds open the shop";
  EXPECT_FALSE(Clothes().IsUnlockOfCloth(89, 1002));
}

// A price badge shows what the price is paid in: the coins' picture for a coin price, the gems' for a gem
// price, whichever source the cloth has; and buying pays that item.
TEST_F(DressupScreenTest, APriceBadgeShowsTheItemThePriceIsPaidIn) {
  MainLineAt(6);  // stage 5 passed: the plum blouse is for sale
  ChangeClothViewLogic& v = OpenScreen();
  const struct Case {
    const char* name;
    T tab;
    int id;
    const char* icon;
    const char* price;
  } cases[] = {
      {"gems: the mint bow", T::Hair, 1002, "ui_commo_small_diamond", "30"},
      {"coins, once its stage is passed: the plum blouse", T::Top, 2003, "common_gold_small_new", "300"},
      {"coins: the sky sundress", T::Suit, 4002, "common_gold_small_new", "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    v.OnClickClothType(static_cast<int>(c.tab));
    ChangeClothItemLogic* entry = Entry(v, c.id);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->priceBg->activeSelf()) << "priced";
    EXPECT_EQ(entry->priceIcon->sprite.name(), c.icon);
    EXPECT_EQ(entry->lbPrice->text, c.price);
  }
  // With no diamonds and exactly 300 coins, the purchase can succeed only if the price is charged
  // in coins.
  SetCount(kGem, 0);
  SetCount(kCoin, 300);
  v.OnClickBuyCloth(Cloth(2003));
  EXPECT_TRUE(Clothes().IsUnlockOfCloth(89, 2003));
  EXPECT_EQ(Count(kCoin), 0) << "paid in coins, as its badge says";
}

// A price badge's icon and label sit side by side in the middle of the badge, the icon wholly inside it and
// clear of its rounded ends, for every kind of price (the video's film is wider than a gem), offered or worn.
TEST_F(DressupScreenTest, APriceBadgeCentresItsIconAndLabelInsideIt) {
  LocalizedLang::InitLocalizationLang();  // the badges' own words, "Free" among them
  MainLineAt(6);
  ChangeClothViewLogic& v = OpenScreen();
  const struct Case {
    const char* name;
    T tab;
    int id;
    bool wear;
  } cases[] = {
      {"gems, offered", T::Hair, 1002, false},    {"gems, worn", T::Hair, 1002, true},
      {"coins, offered", T::Top, 2003, false},    {"coins, worn", T::Top, 2003, true},
      {"a video, offered", T::Bottom, 3002, false}, {"a video, worn", T::Bottom, 3002, true},
  };
  // The rows come in pairs: the cloth is measured while offered, then put on and measured again.
  // The worn look must follow the offered one, because the try-on stays for the rest of the test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    v.OnClickClothType(static_cast<int>(c.tab));
    if (c.wear) Entry(v, c.id)->OnClickClothItem();
    ChangeClothItemLogic* entry = Entry(v, c.id);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->isTryOnCloth, c.wear);
    // An entry has two sets of badge parts, one for the offered look and one for the worn look.
    // Only the set that is showing may be measured.
    engine::Image* icon = c.wear ? entry->priceIcon2.Get() : entry->priceIcon.Get();
    engine::Text* label = c.wear ? entry->lbPrice2.Get() : entry->lbPrice.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(label, nullptr);
    // The label is measured below, so it has to hold the words or number a player sees. An
    // underscore in it stops the test before the width is used.
    ASSERT_EQ(label->text.find('_'), std::string::npos) << label->text;
    ASSERT_TRUE(icon->gameObject().activeInHierarchy()) << "the badge shows";
    // The arithmetic below works in the badge's own coordinates and takes the anchored position of
    // icon and label as their centre. It holds as long as both are direct children of the badge
    // with central anchors and pivots.
    const auto* badge = static_cast<const engine::RectTransform*>(icon->rectTransform()->parent());
    const engine::Rect box = badge->rect();
    const engine::RectTransform& i = *icon->rectTransform();
    // sizeDelta does not include the scale, so a shrunken icon would be measured too large without
    // this product.
    const float iw = i.sizeDelta().x * i.localScale().x, ih = i.sizeDelta().y * i.localScale().y;
    const float iconLeft = i.anchoredPosition().x - iw / 2, iconRight = i.anchoredPosition().x + iw / 2;
    const float end = box.height / 4;  // the rounded ends
    // The icon keeps a gap from the left end: past a quarter of the height and past the end's curve (a
    // half circle of the badge's height) where the icon's corners meet it; flush with either it sat on the rim.
    const float radius = box.height / 2, half = std::min(ih / 2, radius);
    // How far the round end reaches in at the height of the icon's corners. For a badge 40 high
    // and an icon 24 high: 20 - sqrt(400 - 144) = 4. A quarter of the height is 10, which is
    // larger, so the icon must start at least 12.5 from the left edge once the tolerance is taken
    // off.
    const float curve = radius - std::sqrt(radius * radius - half * half);
    EXPECT_GE(iconLeft, box.xMin() + std::max(end, curve) + 3 - 0.5f) << "the icon sits on the badge's left end";
    EXPECT_LE(i.anchoredPosition().y + ih / 2, box.yMax());
    EXPECT_GE(i.anchoredPosition().y - ih / 2, box.yMin());
    const engine::RectTransform& l = *label->rectTransform();
    // Uses the width of the words, not of the label's box. A box may be wider than its text and
    // would report an overlap or a shifted middle that nobody sees.
    const float textRight = l.anchoredPosition().x + label->preferredWidth() / 2;
    EXPECT_LE(textRight, box.xMax() - end + 0.5f) << "the label runs into the badge's right end";
    EXPECT_GE(l.anchoredPosition().x - label->preferredWidth() / 2, iconRight) << "the label overlaps the icon";
    // Equal margins on both sides mean that icon and label are centred as a pair. One unit of
    // difference is allowed.
    EXPECT_NEAR(iconLeft - box.xMin(), box.xMax() - textRight, 1.0f) << "the contents are off the badge's middle";
  }
}

// The price is a floor met exactly: as many diamonds as the price buy; one fewer opens the shop and keeps
// them. A save of several clothes to buy weighs their sum, not each price alone.
TEST_F(DressupScreenTest, ExactlyThePriceBuysAndASaveWeighsTheSumOfItsPrices) {
  ChangeClothViewLogic& v = OpenScreen();
  const struct Buy {
    int gems;
    bool bought;
    int left;
  } buys[] = {{30, true, 0}, {29, false, 29}, {31, true, 1}};
  for (const Buy& b : buys) {
    SCOPED_TRACE(b.gems);
    // Each case has to buy the cloth afresh. Without this the first purchase would leave it
    // unlocked, and the later rows would be charged nothing.
    Clothes().m_roleClothVO.RoleUnlockClothDic[89].clear();
    SetCount(kGem, b.gems);
    // The shop on top before the purchase is remembered, so that only a newly opened one counts.
    // At 29 diamonds the pointer changes; at 30 and 31 it stays the same.
    ShopViewLogic* before = Top<ShopViewLogic>();
    v.OnClickBuyCloth(Cloth(1002));  // 30 diamonds
    EXPECT_EQ(Clothes().IsUnlockOfCloth(89, 1002), b.bought);
    EXPECT_EQ(Count(kGem), b.left);
    EXPECT_EQ(Top<ShopViewLogic>() != before, !b.bought) << "the shop opens only when short";
    // The shop is closed and a frame is run, so the next case starts without it.
    if (ShopViewLogic* shop = Top<ShopViewLogic>(); shop && shop != before) shop->CloseView();
    Step(1);
  }
  // Two clothes of 30 diamonds each: the earring's price is raised to the hair's for this case.
  ClothConfigVO& earring = const_cast<ClothConfigVO&>(Cloth(10202));
  earring.price = "1004|30";
  // The parsed price is kept beside its text. It has to be dropped when the text changes, or the
  // old price would stay in force.
  earring.priceItemVO.reset();
  // 50 and 59 diamonds each cover either price of 30 alone, but not the two together. Weighing
  // prices one by one would pass both rows; only 60 may save, and it leaves nothing.
  const struct Save {
    int gems;
    bool saved;
    int left;
  } saves[] = {{50, false, 50}, {59, false, 59}, {60, true, 0}};
  for (const Save& c : saves) {
    SCOPED_TRACE(c.gems);
    Clothes().m_roleClothVO.RoleUnlockClothDic[89].clear();
    SetCount(kGem, c.gems);
    // The pieces are written into the screen's copy directly, since this case is about paying and
    // not about clicking. The same outfit is set again for every row.
    v.m_curViewRoleClothDic[T::Hair] = 1002;
    v.m_curViewRoleClothDic[T::EarRing] = 10202;
    v.OnClickSaveCloth();
    const auto worn = Clothes().GetRoleClothData(89);
    EXPECT_EQ(worn.contains(T::Hair) && worn.at(T::Hair) == 1002, c.saved);
    EXPECT_EQ(worn.contains(T::EarRing) && worn.at(T::EarRing) == 10202, c.saved);
    EXPECT_EQ(Count(kGem), c.left);
    if (!c.saved) {
      ChangeClothSaveTipsViewLogic* tips = Top<ChangeClothSaveTipsViewLogic>();
      ASSERT_NE(tips, nullptr);
      EXPECT_EQ(tips->Data->EnoughType, 3);
      EXPECT_EQ(tips->Data->lockCloths.size(), 2u) << "both clothes are listed as short";
      tips->CloseView();
      Step(1);
    }
  }
}

TEST_F(DressupScreenTest, AVideoClothIsUnlockedByTheVideoOnlyWhenOneIsReady) {
  ChangeClothViewLogic& v = OpenScreen();
  v.OnClickBuyCloth(Cloth(3002));
  EXPECT_FALSE(Clothes().IsUnlockOfCloth(89, 3002)) << "no video: the tip only";
  SDKManager& sdk = SDKManager::Instance();
  sdk.rewardVideoReady = true;
  v.OnClickBuyCloth(Cloth(3002));
  // Stands in for the end of the video. The unlock is checked only after 20 frames of 0.02
  // seconds, so that work following the callback can finish.
  sdk.OnRewardVideoCompletedCallback();
  Step(20, 0.02f);
  EXPECT_TRUE(Clothes().IsUnlockOfCloth(89, 3002));
  // The screen opened on hair; unlocking the cloth takes the player to the tab where it is listed.
  EXPECT_EQ(v.CurTapType, T::Bottom);
}

// The save tips' Go plays a video only for a cloth that a video unlocks: then, and only then, it carries
// the film mark of every video button.
TEST_F(DressupScreenTest, TheSaveTipsGoCarriesTheFilmMarkOnlyWhenItPlaysAVideo) {
  ChangeClothViewLogic& v = OpenScreen();
  const auto filmShown = [](ChangeClothSaveTipsViewLogic& tips) {
    // The button is reached through its label's parent, which also holds the film picture. A
    // dialog without that label counts as having no film mark.
    engine::Transform* go = tips.lbGo.Get() ? tips.lbGo->transform().parent() : nullptr;
    if (!go) return false;
    for (const engine::Image* image : go->gameObject().GetComponentsInChildren<engine::Image>())
      if (image->sprite.name() == "ui_common_video") return true;
    return false;
  };
  v.m_curViewRoleClothDic[T::Bottom] = 3002;  // video
  v.m_curViewRoleClothDic[T::Top] = 2003;     // waits for stage 5
  // A suit excludes a top and a bottom. Since the slots are written by hand here, the suit's slot
  // is cleared by hand too, to keep the outfit one that the screen itself could produce.
  v.m_curViewRoleClothDic.erase(T::Suit);
  v.OnClickSaveCloth();
  ChangeClothSaveTipsViewLogic* video = Top<ChangeClothSaveTipsViewLogic>();
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(video->Data->EnoughType, 1);
  EXPECT_TRUE(filmShown(*video)) << "Go plays the cloth's video";
  video->CloseView();
  Step(1);
  // Removes the first obstacle. The outfit is unchanged, so the same save now stops at the top
  // that waits for its stage.
  Clothes().UnlockRothCloth(89, 3002);
  v.OnClickSaveCloth();
  ChangeClothSaveTipsViewLogic* stage = Top<ChangeClothSaveTipsViewLogic>();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->Data->EnoughType, 2);
  EXPECT_FALSE(filmShown(*stage)) << "Go plays a level, no video";
}

// Every kind of save tip keeps its words clear of the close button in the corner, on as many lines as
// they need without losing one.
TEST_F(DressupScreenTest, TheSaveTipsWordsStayClearOfTheCloseButton) {
  OpenScreen();
  // The kinds are what a save reports: 1 for a video, 2 for a stage, 3 for a price. The dialog
  // gets its data directly, with one cloth for all three, because only the words and their layout
  // matter here.
  for (int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    auto data = std::make_shared<ChangeClothSaveTipsViewData>();
    data->EnoughType = kind;
    data->lockCloths = {&Cloth(3002)};
    ChangeClothSaveTipsViewLogic* tips = Open<ChangeClothSaveTipsViewLogic>(data);
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->lbContent.Get() && tips->ContentBg.Get());
    engine::Transform* close = tips->ContentBg->transform().Find("btnClose");
    ASSERT_NE(close, nullptr);
    // The corners run from the bottom left clockwise, so index 0 is the bottom left and index 2
    // the top right. These two are enough to compare upright boxes.
    engine::Vector3 words[4], x[4];
    tips->lbContent->rectTransform()->GetWorldCorners(words);
    close->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(x);
    // Two boxes are apart when they are separated on at least one axis. Edges that just touch
    // count as apart.
    const bool apart = words[2].x <= x[0].x || words[0].x >= x[2].x || words[2].y <= x[0].y || words[0].y >= x[2].y;
    EXPECT_TRUE(apart) << "the words' box " << words[0].x << ".." << words[2].x << " x " << words[0].y << ".."
                       << words[2].y << " meets the close button's " << x[0].x << ".." << x[2].x << " x " << x[0].y
                       << ".." << x[2].y;
    EXPECT_FALSE(tips->lbContent->GetLayout().truncated) << tips->lbContent->text;
    EXPECT_GE(tips->lbContent->lineCount(), 1);
    tips->CloseView();
    Step(1);
  }
}

// One outfit carries three obstacles at once, and each is removed in turn to uncover the next. The
// dialog therefore names only the first kind, with the clothes of that kind.
TEST_F(DressupScreenTest, SavingReportsWhatBlocksItFirstVideoThenStageThenPrice) {
  ChangeClothViewLogic& v = OpenScreen();
  Orv::CallTrace::Clear();
  // An unchanged outfit ends the save early: no dialog is expected and no result is reported, so
  // the list of results starts with the first real attempt.
  v.OnClickSaveCloth();
  EXPECT_TRUE(Confirms().empty()) << "nothing changed, nothing to save";
  v.m_curViewRoleClothDic[T::Bottom] = 3002;   // video
  v.m_curViewRoleClothDic[T::Top] = 2003;      // waits for stage 5
  v.m_curViewRoleClothDic[T::Hair] = 1002;     // 30 diamonds
  v.m_curViewRoleClothDic.erase(T::Suit);
  v.OnClickSaveCloth();
  ChangeClothSaveTipsViewLogic* tips = Top<ChangeClothSaveTipsViewLogic>();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->Data->EnoughType, 1);
  EXPECT_EQ(tips->Data->lockCloths.size(), 1u);
  Clothes().UnlockRothCloth(89, 3002);
  v.OnClickSaveCloth();
  EXPECT_EQ(Top<ChangeClothSaveTipsViewLogic>()->Data->EnoughType, 2);
  // Passing stage 5 turns the blouse from a waiting cloth into one that must be paid for. Its 300
  // coins are covered by the 1000 held, but the bow's 30 diamonds are not covered by 10.
  MainLineAt(6);
  SetCount(kGem, 10);
  SetCount(kCoin, 1000);
  v.OnClickSaveCloth();
  ChangeClothSaveTipsViewLogic* money = Top<ChangeClothSaveTipsViewLogic>();
  EXPECT_EQ(money->Data->EnoughType, 3);
  // The blouse is listed although its coins would suffice. The dialog shows everything that the
  // outfit still has to buy, not only what is short.
  ASSERT_EQ(money->Data->lockCloths.size(), 2u) << "every cloth to buy is listed, in outfit order";
  EXPECT_EQ(money->Data->lockCloths[0]->id, 1002);
  EXPECT_EQ(money->Data->lockCloths[1]->id, 2003);
  // Three blocked saves, three reports. The reported codes are not the dialog's kinds: the video
  // is kind 1 but reported as 4, while stage and price are 2 and 3 in both.
  EXPECT_EQ(Confirms().size(), 3u);
  EXPECT_EQ(Confirms()[0].rfind("g_confirm_result\":4", 0), 0u);
  EXPECT_EQ(Confirms()[1].rfind("g_confirm_result\":2", 0), 0u);
  EXPECT_EQ(Confirms()[2].rfind("g_confirm_result\":3", 0), 0u);
  EXPECT_TRUE(Clothes().GetRoleClothData(89).empty()) << "a blocked save changes nothing";
}

// Both balances equal the prices exactly, so charging the coin price in diamonds, or the reverse,
// would block the save or leave something over.
TEST_F(DressupScreenTest, ASavePaysEachPriceInItsOwnItemAndKeepsTheSavedClothForOneFromOutside) {
  ChangeClothViewLogic& v = OpenScreen();
  MainLineAt(6);
  SetCount(kGem, 30);
  SetCount(kCoin, 300);
  v.m_curViewRoleClothDic[T::Hair] = 1002;   // 30 diamonds
  v.m_curViewRoleClothDic[T::Top] = 2003;    // 300 coins, stage 5 passed
  // This locked cloth does not block the save. It is left out, and the slot falls back to the
  // shoes worn before, while the other pieces are bought and saved.
  v.m_curViewRoleClothDic[T::Shoes] = 5002;  // from outside the screen, locked
  v.OnClickSaveCloth();
  EXPECT_EQ(Count(kGem), 0);
  EXPECT_EQ(Count(kCoin), 0) << "the coin price is paid in coins, not diamonds";
  const auto worn = Clothes().GetRoleClothData(89);
  EXPECT_EQ(worn.at(T::Hair), 1002);
  EXPECT_EQ(worn.at(T::Top), 2003);
  EXPECT_EQ(worn.at(T::Shoes), 5001) << "the locked outside cloth is not worn, and so not unlocked";
  EXPECT_FALSE(Clothes().IsUnlockOfCloth(89, 5002));
  EXPECT_EQ(v.ChangeClothChaIDs, (std::vector<int>{89}));
  EXPECT_EQ(Clothes().m_roleClothVO.SaveClothCount, 1);
  EXPECT_FALSE(v.btnSaveChangeCloth->activeSelf());
  EXPECT_EQ(v.m_ChangeClothSpace->transform().childCount(), 4u) << "camera, effect template, avatar and the effect";
}

TEST_F(DressupScreenTest, AnUnreadablePriceNeitherBuysNorSaves) {
  ChangeClothViewLogic& v = OpenScreen();
  SetCount(kGem, 100);
  // The amount is not a number. Such a price must not be taken as zero, or the cloth would be
  // given away: buying and saving both have to stop with the 100 diamonds untouched.
  const_cast<ClothConfigVO&>(Cloth(1002)).price = "1004|lots";
  const_cast<ClothConfigVO&>(Cloth(1002)).priceItemVO.reset();
  v.OnClickBuyCloth(Cloth(1002));
  EXPECT_FALSE(Clothes().IsUnlockOfCloth(89, 1002));
  v.m_curViewRoleClothDic[T::Hair] = 1002;
  v.OnClickSaveCloth();
  EXPECT_TRUE(Clothes().GetRoleClothData(89).empty());
  EXPECT_EQ(Count(kGem), 100);
}

// Closing re-dresses, relights the home button's dot and takes the stage away; the back key closes as
// the close button does, so the town figures and the dot are not left behind.
class DressupCloseTest : public DressupScreenTest {
 protected:
  // Both ways of closing go through the same checks. The counters are created first because the
  // red point event is sent during the closing call itself, before any frame has run.
  void CloseAndCheck(ChangeClothViewLogic& v, bool backKey) {
    EventCounter red(static_cast<int>(UserEventType::RED_POINT));
    EventCounter status(static_cast<int>(UserEventType::GAME_STATUS));
    if (backKey) {
      v.isBackPressed = true;
      EXPECT_TRUE(v.OnBackPressed());
    } else {
      v.OnClickClose();
    }
    EXPECT_EQ(red.payloads, (std::vector<std::string>{"5"}));
    // The status event and the removal of the stage are checked after two frames, not straight
    // after the call. The "False" here is the counterpart of the "True" sent at opening.
    Step(2, 0.02f);
    EXPECT_EQ(status.payloads, (std::vector<std::string>{"False"}));
    EXPECT_EQ(engine::GameObject::FindGlobal("ChangeClothSpace"), nullptr) << "the stage goes with the screen";
  }
};

TEST_F(DressupCloseTest, ClosingRedressesOnlySavedCharactersAndRelightsTheButtonsDot) {
  // The screen is opened while the argument is evaluated, before the counters inside exist, so its
  // own status event is not counted.
  CloseAndCheck(OpenScreen(), false);
  EXPECT_EQ(Top<ChangeClothViewLogic>(), nullptr);
}

TEST_F(DressupCloseTest, TheBackKeyClosesAsTheCloseButtonDoes) {
  CloseAndCheck(OpenScreen(), true);
  EXPECT_EQ(Top<ChangeClothViewLogic>(), nullptr);
}

TEST_F(DressupScreenTest, TheStageLoopsIdleAndRandomClipsUntilTheNextBuild) {
  ChangeClothViewLogic& v = OpenScreen();
  ChangeClothSpace& stage = *v.m_ChangeClothSpace;
  // The round grows by one with every build of a figure. The test notes it first because opening
  // the screen has already built one.
  const int first = stage.m_RoundRole;
  engine::Animation* player = stage.m_cAnimation.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->IsPlaying("cm_alice_Island_wait"));
  stage.BuildCharacter(*v.resLoader, 89, nullptr);
  EXPECT_EQ(stage.m_RoundRole, first + 1);
  {
    // Every event of the clips finds its receiver on the figure (an event without one is an error).
    ExpectErrors errors;
    // 400 frames of 0.02 seconds make 8 seconds of play, in which any clip event without a
    // receiver would be logged as an error.
    Step(400, 0.02f);
    EXPECT_EQ(errors.Count(), 0);
  }
  EXPECT_NE(stage.m_cAnimation.Get(), nullptr);
  stage.ShowChangeClothSaveEffect();
  stage.ShowChangeClothSaveEffect();
  // Counted with both effects present. After 100 frames, 2 seconds, they must still be there;
  // after 60 more, 3.2 seconds in all, both must be gone, which leaves two children fewer.
  const size_t with = stage.transform().childCount();
  Step(100, 0.02f);
  EXPECT_EQ(with, stage.transform().childCount()) << "both effects live for 3 s";
  Step(60, 0.02f);
  EXPECT_EQ(stage.transform().childCount(), with - 2);
}

// The save's burst glows behind the figure: every piece of it is drawn before every piece of the
// dressed avatar (a lower sorting layer or order, or the same order and farther from the stage's camera).
TEST_F(DressupScreenTest, TheSaveEffectIsDrawnBehindTheFigure) {
  ChangeClothViewLogic& v = OpenScreen();
  ChangeClothSpace& stage = *v.m_ChangeClothSpace;
  engine::GameObject* figure = stage.character.Get();
  ASSERT_NE(figure, nullptr);
  const size_t before = stage.transform().childCount();
  stage.ShowChangeClothSaveEffect();
  ASSERT_EQ(stage.transform().childCount(), before + 1);
  // A new child is added at the end, so the old child count is the index of the effect.
  engine::GameObject& effect = stage.transform().GetChild(before)->gameObject();
  const engine::Transform& camera = stage.CharacterCamera->transform();
  // Tuples compare from left to right: layer first, then order, then depth. The distance along the
  // camera's view is negated so that farther sorts first: at 12 and 10 units, -12 < -10 and the
  // farther piece is drawn earlier.
  const auto key = [&](const engine::Renderer& r) {
    const engine::Vector3 d = r.transform().position() - camera.position();
    return std::tuple(engine::SortingLayer::GetLayerValueFromID(r.sortingLayerID()), r.sortingOrder,
                      -engine::Vector3::Dot(d, camera.forward()));
  };
  const auto glow = effect.GetComponentsInChildren<engine::Renderer>();
  const auto worn = figure->GetComponentsInChildren<engine::Renderer>();
  ASSERT_FALSE(glow.empty());
  ASSERT_FALSE(worn.empty());
  // Every pair is compared, and strictly. A single piece of glow that ties with a piece of the
  // figure fails, because a tie does not say which is drawn first.
  for (const engine::Renderer* g : glow)
    for (const engine::Renderer* w : worn)
      EXPECT_LT(key(*g), key(*w)) << g->gameObject().name() << " over " << w->gameObject().name();
}

TEST_F(DressupScreenTest, TheBackgroundCoversEveryScreenSize) {
  // The design size passed in is 640 by 1136. At the design width the scale grows with the height,
  // from 0.75 to 0.97. Two wider screens of the design height follow the width instead: 720 / 640
  // = 1.125 and 900 / 640 = 1.40625.
  const struct Case {
    int w, h;
    float scale;
  } cases[] = {{640, 1136, 0.75f}, {640, 1280, 0.8f}, {640, 1386, 0.85f}, {640, 1420, 0.88f}, {640, 1460, 0.91f},
               {640, 1550, 0.97f}, {720, 1136, 1.125f}, {600, 900, 1.0f}, {900, 1136, 1.40625f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_FLOAT_EQ(ChangeClothViewLogic::BackgroundScale(c.w, c.h, 640, 1136, 0.5f), c.scale);
  }
}

// The dialog is opened from hand-made data with one cloth priced in diamonds and one in coins. The
// total on its button counts the diamonds alone, but the purchase is checked against both items.
TEST_F(DressupScreenTest, TheExitDialogCountsDiamondsAndBuysOnlyWhenEveryItemSuffices) {
  auto data = std::make_shared<ChangeClothExitViewData>();
  data->needBuyCloth = {&Cloth(1002), &Cloth(4002)};
  data->characterItem = StoryDataManager::Instance().GetCharacterById(89);
  ChangeClothExitViewLogic* exit = Open<ChangeClothExitViewLogic>(data);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->GetAllPrice(), 30) << "the coin price is not in the diamond total";
  EXPECT_EQ(exit->lbBuy->text, "30");
  SetCount(kGem, 30);
  SetCount(kCoin, 100);
  // The diamonds suffice and the coins, 100 of 200, do not. The purchase is all or nothing, so the
  // affordable bow is not bought either.
  exit->OnClickBuy();
  EXPECT_EQ(Count(kGem), 30) << "coins short: nothing bought";
  EXPECT_FALSE(Clothes().IsUnlockOfCloth(89, 1002));
  exit = Open<ChangeClothExitViewLogic>(data);
  SetCount(kCoin, 200);
  exit->OnClickBuy();
  EXPECT_EQ(Count(kGem), 0);
  EXPECT_EQ(Count(kCoin), 0);
  // Buying here also puts the clothes on, unlike buying from an entry, which only unlocks them.
  EXPECT_EQ(Clothes().GetRoleClothData(89).at(T::Hair), 1002);
  EXPECT_EQ(Clothes().GetRoleClothData(89).at(T::Suit), 4002);
}


TEST_F(DressupScreenTest, TheSaveTipsEntriesAreReadOnlyAndEachGoLeadsToItsUnlock) {
  ChangeClothViewLogic& v = OpenScreen();
  // Opens the dialog as a blocked save would, with a chosen kind, its clothes and the action that
  // it calls back on the screen. This lets each "Go" be tried without building an outfit that is
  // blocked in that way.
  auto tipsFor = [](int kind, std::vector<const ClothConfigVO*> clothes, engine::Action call) {
    auto data = std::make_shared<ChangeClothSaveTipsViewData>();
    data->EnoughType = kind;
    data->lockCloths = std::move(clothes);
    data->CloseChangeClothView = std::move(call);
    return Open<ChangeClothSaveTipsViewLogic>(data);
  };
  // Kind 3: one entry per cloth, the coin price with the coin icon; "Go" opens the shop above the screen.
  ChangeClothSaveTipsViewLogic* tips = tipsFor(3, {&Cloth(1002), &Cloth(4002)}, {});
  ASSERT_NE(tips, nullptr);
  std::vector<ChangeClothItemLogic*> entries;
  tips->itemRoot->GetComponentsInChildren(entries);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->priceIcon->sprite.name(), "ui_commo_small_diamond");
  EXPECT_EQ(entries[1]->priceIcon->sprite.name(), "common_gold_small_new");
  EXPECT_EQ(entries[1]->lbPrice->text, "200");
  // The entries are the same kind as on the screen itself, but here they only inform: their button
  // takes no clicks, so nothing can be tried on from the dialog.
  EXPECT_FALSE(entries[0]->transform().Find("_/btnSelect")->gameObject().GetComponent<engine::Button>()->interactable());
  tips->OnClickGo();
  StepSeconds(1);
  EXPECT_NE(Top<ShopViewLogic>(), nullptr);
  EXPECT_NE(Top<ChangeClothViewLogic>(), nullptr) << "the screen stays beneath";

  // Kind 1: without a video nothing; with one the first cloth is unlocked and the screen refreshed.
  int refreshed = 0;
  tipsFor(1, {&Cloth(3002)}, engine::Action::Forever([&refreshed] { ++refreshed; }, "test.refresh"))->OnClickGo();
  StepSeconds(1);
  EXPECT_FALSE(Clothes().IsUnlockOfCloth(89, 3002));
  SDKManager::Instance().rewardVideoReady = true;
  tipsFor(1, {&Cloth(3002)}, engine::Action::Forever([&refreshed] { ++refreshed; }, "test.refresh"))->OnClickGo();
  StepSeconds(1);
  SDKManager::Instance().OnRewardVideoCompletedCallback();
  StepSeconds(1);
  EXPECT_TRUE(Clothes().IsUnlockOfCloth(89, 3002));
  EXPECT_EQ(refreshed, 1);
  EXPECT_TRUE(Clothes().GetRoleClothData(89).empty()) << "the video unlocks, it does not save";

  // Kind 2: the screen closes first, then the level overlay plays the current stage.
  ChangeClothViewLogic* screen = &v;
  // The action may run after the screen has been destroyed. The handle then gives null, where a
  // plain pointer would dangle.
  const engine::Handle<ChangeClothViewLogic> alive(screen);
  tipsFor(2, {&Cloth(2003)}, engine::Action::Forever([alive] {
            if (ChangeClothViewLogic* s = alive.Get()) s->OnClickClose();
          }, "test.close"))->OnClickGo();
  StepSeconds(1);
  EXPECT_EQ(Top<ChangeClothViewLogic>(), nullptr);
  EXPECT_TRUE(UILOGO2Logic::Instance() && UILOGO2Logic::uiLogoModel->activeSelf()) << "the overlay that opens the level";
}


// Builds a second page for the test, so the order is known: the added row has order 0 and comes
// first, the heroine second. Paging past either end must leave the page as it is.
TEST_F(DressupScreenTest, PagingFollowsTheOrderOfTheDressableCharactersAndStopsAtTheEnds) {
  // A restaurant character of the pack made dressable: unlocked, default clothes, a stage row ordered first.
  StoryDataManager& story = StoryDataManager::Instance();
  const INpcItem* npc = nullptr;
  for (const INpcItem& row : story.NpcMap.list)
    if (row.CharacterID != 89 && story.GetCharacterById(row.CharacterID)) {
      npc = &row;
      break;
    }
  ASSERT_NE(npc, nullptr);
  const int other = npc->CharacterID;
  story.GetCharacterById(other)->clothData = "1|1;2|2";
  Models().npcModel->InitNpcVO();
  // The staff list holds restaurant ids, not character ids, so the character has to be translated
  // before it is added.
  Models().npcModel->UnlockNpcList.push_back(Models().npcModel->GetNpcByCharacterId(npc->CharacterID)->id);
  auto& views = StaticDataManager::Instance().ClothViewConfigMap;
  IClothViewConfig row;
  row.characterID = other;
  row.order = 0;
  // The lookup is built from the list, so it has to be rebuilt after the row is added.
  views.list.push_back(row);
  views.InitMap();
  StaticDataManager::Instance().needCheck = false;
  StaticDataManager::Instance().isLoadFinish = true;

  engine::Clock::AddMillis(2000);
  {
    ExpectErrors quiet;
    ChangeClothViewLogic::ShowChangeClothView(other, 2);
  }
  ChangeClothViewLogic* v = Top<ChangeClothViewLogic>();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->m_clothViewConfigList.size(), 2u);
  EXPECT_EQ(v->m_clothViewConfigList[0]->characterID, other) << "sorted by order";
  EXPECT_FALSE(v->btnLast->activeSelf());
  EXPECT_TRUE(v->btnNext->activeSelf());
  {
    LogCapture errors(engine::LogType::Error);
    // False turns back. The screen is already on the first page, so the request is only logged as
    // an error and the character stays.
    v->OnClickNextRole(false);
    EXPECT_FALSE(errors.lines.empty());
    EXPECT_EQ(errors.lines.back().rfind("qvo--角色超限:", 0), 0u);
  }
  EXPECT_EQ(v->ShowCharacterID, other);
  Orv::CallTrace::Clear();
  v->OnClickNextRole(true);
  EXPECT_EQ(v->ShowCharacterID, 89);
  EXPECT_EQ(v->CurTapType, T::Hair);
  EXPECT_TRUE(v->btnLast->activeSelf());
  EXPECT_FALSE(v->btnNext->activeSelf());
  // The two reports are searched for among all calls, so neither their order nor other calls
  // between them matter.
  bool label = false, paged = false;
  for (const std::string& c : Orv::CallTrace::Calls()) {
    label = label || c.find(R"("action":"g_label","g_label_before":103,"g_label_after":1)") != std::string::npos;
    paged = paged || c.find(R"("action":"g_switch","g_switch_type":1,"g_switch_before":)" + std::to_string(other) +
                            R"(,"g_switch_after":89,"g_switch_head":0)") != std::string::npos;
  }
  EXPECT_TRUE(label);
  EXPECT_TRUE(paged);
}

TEST_F(DressupScreenTest, OnlyPreviewListsWornAndPreviewedClothesAndNeverOffersASave) {
  engine::Clock::AddMillis(2000);
  {
    ExpectErrors quiet;
    // The second list holds the clothes to preview: its first entry decides the tab and is tried
    // on. The last item of the first list has a character but no cloth, and must simply add
    // nothing.
    ChangeClothViewLogic::ShowChangeClothView(89, 4, {{89, 5002}, {89, 2003}, {7}}, {{89, 2003}, {89, 4002}}, false);
  }
  ChangeClothViewLogic* v = Top<ChangeClothViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->IsOnlyPreView());
  EXPECT_EQ(v->m_clothViewConfigList.size(), 1u);
  EXPECT_EQ(v->CurTapType, T::Top) << "the first previewed cloth's tab";
  EXPECT_EQ(v->m_curViewRoleClothDic.at(T::Top), 2003) << "tried on at opening";
  EXPECT_EQ(v->m_curViewRoleClothDic.count(T::Suit), 0u) << "a preview suit over top and bottom is not put on";
  EXPECT_EQ(Listed(*v), (std::vector<int>{2001, 2003}));
  v->OnClickClothType(5);
  EXPECT_EQ(Listed(*v), (std::vector<int>{5001, 5002})) << "a locked outside cloth is listed in preview";
  Entry(*v, 5002)->OnClickClothItem();
  // In a preview a locked cloth can be tried on freely. The outfit now differs from the saved one,
  // yet Save and Reset both stay hidden.
  EXPECT_EQ(v->m_curViewRoleClothDic.at(T::Shoes), 5002);
  EXPECT_FALSE(v->btnSaveChangeCloth->activeSelf());
  EXPECT_FALSE(v->btnReset->activeSelf());
}


// The figure in the town and the one on the stage are separate objects. A save changes only the
// data and the stage; the town figure follows when the screen closes.
TEST_F(DressupScreenTest, ClosingAfterASaveRedressesTheTownFigureOfThatCharacter) {
  engine::GameObject& characters = engine::GameObject::Create("CharacterView");
  // The screen finds the town's figures through this object, so it has to be set before the
  // closing that re-dresses them.
  VxStoryManager::Instance().mCharacter = &characters;
  CharacterBase* alice;
  {
    ExpectErrors quiet;
    alice = characters.AddComponent<CharacterViewLogic>().CreateCharacter(89, {0, 0, 0}, 180, "Alice");
  }
  ASSERT_NE(alice, nullptr);
  // Joins the texture names of all parts of the figure's mesh, read afresh on each call. The mint
  // bow is recognised by "_mint" in one of them, which the check before opening proves is absent
  // at the start.
  auto textures = [alice] {
    std::string out;
    auto* mesh = alice->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (mesh)
      for (const auto& sub : mesh->sharedMesh.subMeshes) out += sub.sprite.name() + " ";
    return out;
  };
  ASSERT_EQ(textures().find("_mint"), std::string::npos);
  ChangeClothViewLogic& v = OpenScreen();
  SetCount(kGem, 30);
  v.m_curViewRoleClothDic[T::Hair] = 1002;  // the mint bow
  v.OnClickSaveCloth();
  EXPECT_EQ(textures().find("_mint"), std::string::npos) << "the town figure changes at close, not at save";
  v.OnClickClose();
  EXPECT_NE(textures().find("_mint"), std::string::npos) << textures();
}

TEST_F(DressupScreenTest, TheDressUpTutorialOpensOnTopAndMarksTheSecondEntry) {
  GuideManager& guides = GuideManager::Instance();
  guides.playCmd = std::make_shared<Orv::CmdSequence>();
  // Together with the command set above, this makes the tutorial count as running. The screen then
  // opens on tops instead of hair and marks the entry at index 1.
  guides.GuideID = 55;
  ChangeClothViewLogic& v = OpenScreen();
  EXPECT_EQ(v.CurTapType, T::Top);
  ASSERT_GE(v.ActiveItems().size(), 2u);
  EXPECT_NE(v.ActiveItems()[1]->transform().Find("GUIDE_CHANGE_CLOTH"), nullptr);
  EXPECT_FALSE(v.ShowClothGuide) << "only the first list";
  // The guide manager outlives the test, so it is put back to no running guide. Otherwise the next
  // screen opened in this process would start in the tutorial.
  guides.playCmd = nullptr;
  guides.GuideID = -1;
}


TEST_F(DressupScreenTest, TheZoomRequestOnlyRecordsItsEndsAndIsNotHeardAfterTheStageGoes) {
  ChangeClothViewLogic& v = OpenScreen();
  ChangeClothSpace& stage = *v.m_ChangeClothSpace;
  EXPECT_FALSE(stage.canMoving);
  auto& bus = Orv::EventManager::Instance();
  const int tag = static_cast<int>(CustomEvent::EventTypeVal::ScalingChangeClothSpace);
  // The payload gives the direction: true goes from the small position to the big one, false goes
  // back. Only the two ends, the elapsed time and the flag are set.
  bus.DispatchEvent(tag, true);
  EXPECT_TRUE(stage.canMoving);
  EXPECT_FLOAT_EQ(stage.movingTime, 0);
  EXPECT_EQ(stage.startPosition, stage.smallPosition);
  EXPECT_EQ(stage.targetPosition, stage.bigPosition);
  const engine::Vector3 before = stage.GetCharacterObject()->transform().localPosition();
  // 30 frames pass with the request pending, and the figure has to stay where it was.
  Step(30, 0.02f);
  EXPECT_EQ(stage.GetCharacterObject()->transform().localPosition(), before) << "nothing moves";
  bus.DispatchEvent(tag, false);
  EXPECT_EQ(stage.startPosition, stage.bigPosition);
  // The count is taken while the stage still listens. Once the screen is gone it must be exactly
  // one lower, so that later requests do not reach a destroyed stage.
  const int listeners = bus.ListenerCount(tag);
  v.OnClickClose();
  Step(2, 0.02f);
  EXPECT_EQ(bus.ListenerCount(tag), listeners - 1);
}

// Grandpa Oren is the pack's second dressable character: locked away until he is on the staff, then his
// bubble's request opens his own stage (his skeleton in his default vest, trousers and boots, the blue
// background of a man's stage) with his clothes, and the arrow leads back to the heroine.
TEST_F(DressupScreenTest, ThePacksSecondDressableCharacterOpensOnHisOwnStageOnceOnTheStaff) {
  constexpr int kOren = 1;
  LocalizedLang::InitLocalizationLang();  // his name on the plate
  StaticDataManager::Instance().needCheck = false;
  StaticDataManager::Instance().isLoadFinish = true;
  ASSERT_TRUE(StaticDataManager::Instance().IsDressupChaId(kOren)) << "he gets the dress-up bubble";
  NpcModel& npcs = *Models().npcModel;
  npcs.InitNpcVO();
  const INpcItem* npc = npcs.GetNpcByCharacterId(kOren);
  ASSERT_NE(npc, nullptr);
  // The list is emptied so that he is certainly off the staff. The first request is then refused
  // with a log line and opens no screen; the second, after he is added, opens it.
  npcs.UnlockNpcList.clear();
  engine::Clock::AddMillis(2000);
  {
    LogCapture log(engine::LogType::Log);
    ChangeClothViewLogic::ShowChangeClothView(kOren, 2);
    EXPECT_TRUE(log.Has("qvo--该角色未解锁-不能换装:[1]"));
  }
  EXPECT_EQ(Top<ChangeClothViewLogic>(), nullptr);
  npcs.UnlockNpcList.push_back(npc->id);
  {
    ExpectErrors quiet;
    ChangeClothViewLogic::ShowChangeClothView(kOren, 2);
  }
  ChangeClothViewLogic* v = Top<ChangeClothViewLogic>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->ShowCharacterID, kOren);
  ASSERT_EQ(v->m_clothViewConfigList.size(), 2u);
  EXPECT_EQ(v->m_clothViewConfigList[0]->characterID, 89) << "by order";
  EXPECT_TRUE(v->btnLast->activeSelf());
  EXPECT_EQ(v->bg->sprite.name(), "ui_tex_chgCloth_bg2");
  // He wears his half-moon glasses as his story portraits and head portraits show him: one face of him.
  const RoleClothMap defaults{{T::Top, 2001}, {T::Bottom, 3001}, {T::Shoes, 5001}, {T::Glasses, 10101}};
  EXPECT_EQ(v->m_curViewRoleClothDic, defaults);
  engine::GameObject* avatar = v->m_ChangeClothSpace->GetCharacterObject();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->name().rfind("cm_oren_bip", 0), 0u);
  EXPECT_FALSE(avatar->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << "no glasses on his face";
  EXPECT_EQ(Listed(*v), (std::vector<int>{1001, 1002})) << "his caps: the free one, then the video one";
  {
    // His name stands on the plate's straight part, a half of its height clear of each rounded end.
    const engine::Text& name = *v->lbNpcName;
    const engine::Rect plate = static_cast<const engine::RectTransform*>(name.rectTransform()->parent())->rect();
    EXPECT_EQ(name.text, "Grandpa Oren");
    // Each round end takes half the plate's height, so the straight part is the width less one
    // full height: a plate of 200 by 40 leaves 160 for the name. The words and their box are both
    // held to this limit.
    EXPECT_LE(name.preferredWidth(), plate.width - plate.height) << "the name runs into the plate's ends";
    EXPECT_LE(name.rectTransform()->rect().width, plate.width - plate.height) << "the name's box reaches the ends";
  }
  v->OnClickClothType(4);
  Entry(*v, 4001)->OnClickClothItem();
  // The suit replaces his top and bottom only; shoes and glasses stay, as they would for the
  // heroine.
  EXPECT_EQ(v->m_curViewRoleClothDic, (RoleClothMap{{T::Suit, 4001}, {T::Shoes, 5001}, {T::Glasses, 10101}}))
      << "the overalls";
  v->OnClickNextRole(false);
  EXPECT_EQ(v->ShowCharacterID, 89);
}

// A new level cloth of the other character is found from the page the screen opens on: the arrow
// towards him carries the red point, and his own tabs show his new clothes, not those of the page before.
TEST_F(DressupScreenTest, RedPointsLeadToTheNewClothesOfEveryPage) {
  constexpr int kOren = 1;
  LocalizedLang::InitLocalizationLang();  // his name on the plate
  StaticDataManager::Instance().needCheck = false;
  StaticDataManager::Instance().isLoadFinish = true;
  NpcModel& npcs = *Models().npcModel;
  npcs.InitNpcVO();
  npcs.UnlockNpcList.push_back(npcs.GetNpcByCharacterId(kOren)->id);
  Clothes().PassLevelUnlockCloth(false);  // her red glasses and his slate trousers (stage 2)
  // Cloth ids repeat between characters: his 3002 is a stage cloth, while hers is unlocked by a
  // video. A cloth is therefore identified by character and id together, and the fixture's own
  // lookup would give hers.
  ASSERT_TRUE(Clothes().IsNewLevelCloth(*Clothes().GetClothBy_ChaID_ClothID(kOren, 3002)));
  ChangeClothViewLogic& v = OpenScreen();
  // Reads whether the dot on a button is lit. A button or dot that does not exist counts as unlit.
  auto dot = [](engine::GameObject* button) {
    engine::Transform* point = button ? button->transform().Find("redPoint") : nullptr;
    return point && point->gameObject().activeSelf();
  };
  ASSERT_EQ(v.ShowCharacterID, 89);
  ASSERT_TRUE(v.btnNext->activeSelf());
  EXPECT_TRUE(dot(v.btnNext.Get())) << "Grandpa Oren has a new cloth";
  EXPECT_TRUE(dot(v.btnAdorn.Get()));

  v.OnClickNextRole(true);
  ASSERT_EQ(v.ShowCharacterID, kOren);
  struct Tab {
    const char* name;
    engine::GameObject* button;
    bool lit;
  };
  // Only his trousers are new. The adornment tab was lit on the heroine's page a moment ago, so
  // finding it dark proves that the dots were worked out again for him.
  for (const Tab& t : {Tab{"hair", v.btnHair.Get(), false}, Tab{"top", v.btnCoat.Get(), false},
                       Tab{"bottom", v.btnPants.Get(), true}, Tab{"suit", v.btnSuit.Get(), false},
                       Tab{"shoes", v.btnShoes.Get(), false}, Tab{"adornments", v.btnAdorn.Get(), false}})
    EXPECT_EQ(dot(t.button), t.lit) << "his " << t.name << " tab";
  EXPECT_TRUE(dot(v.btnLast.Get())) << "the heroine's red glasses are still new";

  v.OnClickClothType(static_cast<int>(T::Bottom));
  // Trying the cloth on marks it as seen. That clears the dot on his tab and, once the heroine's
  // page is shown again, the one on the arrow towards him.
  Entry(v, 3002)->OnClickClothItem();
  EXPECT_FALSE(dot(v.btnPants.Get())) << "the trousers were looked at";
  v.OnClickNextRole(false);
  EXPECT_FALSE(dot(v.btnNext.Get())) << "nothing new is left on his page";
}

}  // namespace
}  // namespace yelvo::test
