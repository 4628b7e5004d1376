/*
 * Drives the results screen of a finished level, from opening to leaving. OnEnter builds the view
 * for the current line, strips and grants the rewards in its data, and lays them out as cells. On
 * the main line the star-box bar then fills on a timer and, when it is full, the box opens; both
 * routes end in ShowPanel, which brings up the buttons. A button tap goes through Collect,
 * PlayCollectAnimFinish and FlyCells to Finish, which counts the landed flights and hands over to
 * Leave. The flags collecting_, answered_, finished_ and boxClaimed_ let each of those stages run
 * once, and the delays are queued through After so that OnExit can drop them together.
 */
#include "results/SuccessViewLogic.h"

#include <algorithm>
#include <cmath>

#include "boot/UILOGO2Logic.h"
#include "boot/res/SpriteSearch.h"
#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeUISuccess.h"
#include "characters/ICharacterItem.h"
#include "core/CallTrace.h"
#include "core/ConditionCtrl.h"
#include "core/EventManager.h"
#include "core/GameConst.h"
#include "engine/scene/RectTransform.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "debug/robot/RobotPassLevelController.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "home/MainPopCheckData.h"
#include "home/MainPopId.h"
#include "home/MainPopManager.h"
#include "home/MainUIViewLogic.h"
#include "home/MainUIViewSubCell.h"
#include "home/RewardType.h"
#include "home/TopUIViewLogic.h"
#include "home/TopViewSubCell.h"
#include "platform/ABTestManager.h"
#include "platform/AnalyticInit.h"
#include "platform/SDKManager.h"
#include "player/EItemChgReason.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "platform/InfoReportSource.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "engine/text/NumberFormat.h"
#include "player/UserDataModel.h"
#include "minigames/diceboard/RichmanModel.h"
#include "restaurant/CookBookManager.h"
#include "restaurant/CookBookModel.h"
#include "restaurantevents/diningcar/DiningCarModel.h"
#include "restaurantevents/diningcar/DiningCarViewLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "results/SuccessOpenBoxViewLogic.h"
#include "results/WordDictionaryViewLogic.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/ExchangeSettlementViewLogic.h"
#include "seasonevents/PuzzlePassModel.h"
#include "shop/PiggyBankModel.h"
#include "shop/UserADDataModel.h"
#include "home/MainUIButtonLogic.h"
#include "skins/RoleClothModel.h"
#include "story/tutorial/GuideManager.h"
#include "tasks/taskline/TownTaskModel.h"
#include "ui/AudioManager.h"
#include "ui/TipViewData.h"
#include "ui/TipViewLogic.h"
#include "ui/CurveMoveList.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CrossTools.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace {
using Orv::EventManager;
// Layout nodes are reached through handles that may be empty, so a node the layout lacks is
// skipped. A component handle switches its whole game object, not the component alone.
template <class T>
void Show(const engine::Handle<T>& h, bool on) {
  if (T* c = h.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      c->SetActive(on);
    else
      c->gameObject().SetActive(on);
  }
}
// A missing node counts as hidden, so OnBackPressed does nothing when the layout has no main
// button. This reads the object's own active flag and says nothing about its parents.
template <class T>
bool Shown(const engine::Handle<T>& h) {
  if (T* c = h.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return c->activeSelf();
    else
      return c->gameObject().activeSelf();
  }
  return false;
}
void Dispatch(UserEventType tag, const engine::EventData& data = {}) { EventManager::Instance().DispatchEvent(tag, data); }
GameDataModel& Progress() { return *ObjectManager::GetInstance().gameDataModel; }
ItemDataModel& Items() { return *ObjectManager::GetInstance().itemDataModel; }
// The line is read afresh on each call from the shared game data. Leave changes that value, so
// code that needs the line of the level just played must copy it first.
GameCSVType Line() { return GameViewLogicData::m_Instance().m_gameCsvType; }
constexpr int kCoin = static_cast<int>(EItemID::Coin);
}  // namespace

// ---------------------------------------------------------------- layout rules

SuccessViewLogic::Grid SuccessViewLogic::LayoutGrid(const std::vector<ItemVO>& rewards, bool outfit) {
  // Pure layout arithmetic with no scene access: it returns one slot per tile in display order,
  // and UpdateView fills the slots. An outfit adds a slot in front of the rewards, so the caller
  // must skip one reward-less slot when it walks the list.
  Grid g;
  const bool cookbook = std::any_of(rewards.begin(), rewards.end(),
                                    [](const ItemVO& i) { return ItemVO::GetItemType(i.id) == EItemType::Cookbook; });
  const size_t entries = rewards.size() + (outfit ? 1 : 0);
  // Any cookbook among the rewards switches the whole list to one item per row; otherwise two
  // share a row, rounded up. Five entries give (5 + 1) / 2 = 3 rows, and four give 5 / 2 = 2.
  g.totalRows = cookbook ? static_cast<int>(rewards.size()) : static_cast<int>((entries + 1) / 2);
  // The content starts higher the more rows it has: 37 for one row, 64 for two, 105 for three or
  // more, and also 105 for none, where no slot is made.
  g.contentY = g.totalRows == 1 ? 37.0f : g.totalRows == 2 ? 64.0f : 105.0f;
  g.moveButton = g.totalRows > 3;
  if (rewards.empty()) return g;
  // A lone reward sits in the centre instead of the left column. This branch makes no outfit slot,
  // which is why UpdateView asks for one only when there are at least two rewards.
  if (rewards.size() == 1) {
    g.slots.push_back({{0, 0, 0}, 1, false});
    return g;
  }
  for (size_t i = 0; i < entries; ++i) {
    const int idx = static_cast<int>(i);
    float x = 0, y = 0;
    int row = 0;
    if (cookbook) {
      y = -80.0f * idx;
      row = idx + 1;
    } else {
      // Even indexes go left and odd ones right, and each pair moves down by 80. Index 3 lands at
      // x = 100, y = -80 * (3 / 2) = -80, in row 2; the division is on integers, so both items of
      // a pair share a y.
      x = idx % 2 == 0 ? -100.0f : 100.0f;
      y = -80.0f * (idx / 2);
      row = idx / 2 + 1;
    }
    // The outfit takes the first slot and is moved 16 further left, so in the two-column layout it
    // stands at x = -116.
    const bool isOutfit = outfit && i == 0;
    g.slots.push_back({{isOutfit ? x - 16 : x, y, 0}, row, isOutfit});
  }
  return g;
}

// Returns a copy of the row, so the caller's box stays the same after the saved box id moves on.
// With rows 1 to 5, a saved 7 yields row 5 and a saved 0 yields row 1; nothing comes back only
// when the table is empty.
std::optional<IStarBoxVO> SuccessViewLogic::BoxRow(int boxId) {
  auto& boxes = StaticDataManager::GetInstance().StarBoxMap;
  if (IStarBoxVO* row = boxes.GetItem(boxId)) return *row;
  // A saved id past the table (a player who claimed its last box, or a table that shrank) keeps the
  // nearest row below it, so every results screen still has a box and a way on.
  const IStarBoxVO* best = nullptr;
  for (const IStarBoxVO& row : boxes.list)
    if (row.id <= boxId && (!best || row.id > best->id)) best = &row;
  // Reached when every row lies above the requested id; the lowest row is then the nearest one.
  if (!best)
    for (const IStarBoxVO& row : boxes.list)
      if (!best || row.id < best->id) best = &row;
  if (best) return *best;
  return std::nullopt;
}

// The one source of the box's coin amount for the grant, the labels and the claims, so they agree.
// It reads the first reward of the row and ignores the rest; a row without rewards is worth 0.
int SuccessViewLogic::BoxCoins(const IStarBoxVO& row) {
  const auto list = row.GetRewardList();
  return list.empty() ? 0 : list.front().num;
}

// ---------------------------------------------------------------- opening

void SuccessViewLogic::Awake() {
  // The listeners are added here, apart from OnEnter, so entering the screen does not add them a
  // second time.
  if (engine::Button* b = WordBtn.Get()) b->onClick.AddListener(engine::Bind(this, &SuccessViewLogic::OnClickWordBtn));
  if (engine::Button* b = HomeBtn.Get()) b->onClick.AddListener(engine::Bind(this, &SuccessViewLogic::OnClickHome));
  if (engine::Button* b = CommonButton.Get())
    b->onClick.AddListener(engine::Bind(this, &SuccessViewLogic::OnClickCollect));
  Show(WordBtn, false);
  Show(HomeBtn, false);
  int nextOpen = 0;
  // If the constant is absent, nextOpen keeps its 0 and the button stays a plain Collect.
  if (auto v = StaticDataManager::GetInstance().getConfigConstant("NextOpen")) engine::Strings::TryParse(*v, nextOpen);
  btnType = BTNType::Collect;
  // A next button needs both the configured switch and the test group. Next_Hide marks the case
  // where the main button leads home although next buttons are enabled.
  if (nextOpen == 1 && ABTestManager::GetNextState())
    btnType = ConditionCtrl::IsHideNext(Progress().GetStageId(GameCSVType::MainLine)) ? BTNType::Next_Hide
                                                                                      : BTNType::Next_Normal;
  // Set after the configured choice so that automatic play overrides it, and before the last-level
  // check below, which can still turn it into Next_Hide.
  if (RobotPassLevelController::IsAutoPassLevel) btnType = BTNType::Next_Normal;
  // Past the line's last level there is nothing to go on to: the main button leads home, where the
  // next button would only close the screen onto an empty scene.
  GameDataModel& progress = Progress();
  if (btnType == BTNType::Next_Normal && Line() == GameCSVType::MainLine && progress.gameDataVO &&
      !progress.IsExistStage(progress.gameDataVO->stage))
    btnType = BTNType::Next_Hide;
}

void SuccessViewLogic::OnEnter() {
  isSuccessView = true;
  // These guards belong to one visit. If collecting_ stayed set, both buttons would ignore taps;
  // if answered_ or finished_ stayed set, the collect sequence would stop before leaving.
  clickHome = collecting_ = answered_ = finished_ = false;
  Show(WordBtn, false);
  Show(Infos, false);
  Show(CommonButton, false);
  Show(HomeBtn, false);
  Show(EnergyBg, false);
  Show(OpenBoxNode, false);
  Show(RewardBubble, false);
  Show(BoxComplete, false);
  const GameCSVType line = Line();
  if (line == GameCSVType::Challenge) {
    TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::CHALLENGETICKE}), false);
    // A challenge has no star-box bar and so never waits for ShowPanel here; its buttons appear
    // after a fixed 0.9 seconds instead.
    After(0.9f, "SuccessView.ChallengeButtons", [this] {
      Show(CommonButton, true);
      if (ShowWordBtn()) Show(WordBtn, true);
    });
    Show(BoxProgressNode, false);
    Show(StarEffectParent, false);
    UpdateChallengeView();
    PlaceChallengeCharacter();
  } else {
    Show(WordBtn, false);
    PlaceTitle();
  }
  if (line == GameCSVType::MainLine) {
    PlaceCharacter();
    TopUIViewLogic::PushSub(TopViewSubCell(&gameObject(), {TopUIInfoType::COIN, TopUIInfoType::MONEY, TopUIInfoType::STAR}),
                            false);
    // Starts the timed chain that ends in ShowPanel. Without this call a main-line result would
    // have no buttons, because OnEnter has hidden them all above.
    CheckBoxProgress();
  }
  hasWatchAd = false;
  Orv::AudioManager& audio = Orv::AudioManager::Instance();
  audio.StopMusic();
  audio.PlayMusic("sound_game_win", false, true);
  audio.ResetFaceMusic();
  Data = GetViewData<SuccessViewData>();
  // An empty data object stands in when the screen was opened without any, so SpecialHandle,
  // dataLogic and UpdateView can use Data without a null check.
  if (!Data) Data = std::make_shared<SuccessViewData>();
  if (engine::Image* bg = ContentBg.Get()) {
    const std::string name = "ui_main_scene_theme_" + CrossTools::GetColor();
    // The sprite is replaced only if the theme's picture is found; otherwise the background keeps
    // what the layout gave it.
    if (const auto holder = SpriteSearch::GetSpriteDepend(name)) SetImageSprite(bg, name, *holder);
  }
  // Both lists must be emptied before UpdateView, which fills collectDic and hands this view to
  // the new cells. Old entries would otherwise take part in the count-up and the flights.
  collectDic.clear();
  takeAwayAction.clear();
  // The order matters: SpecialHandle first removes the entries that get no tile, dataLogic then
  // grants what is still owed, and UpdateView sizes the grid from the list that is left.
  SpecialHandle();
  dataLogic();
  UpdateView();
  PlacePiggyBankIcon();
  AddEventListener(UserEventType::CHANGE_SUCCESS_VIEW_STAR,
                   Orv::EventListener::Owned(this, "SuccessView.Star", [this](int, const engine::EventData& d) {
                     Show(StarEffectParent, d.AsBool());
                   }));
  MainUIViewLogic::PushSub(MainUIViewSubCell(&gameObject(), MainUIInfoType::EMPTY));
  Dispatch(UserEventType::HOTPATCH_CHECK);
}

// While the piggy bank is open a won main-line level shows its icon, which opens the offer from here.
void SuccessViewLogic::PlacePiggyBankIcon() {
  engine::GameObject* parent = PigContent.Get();
  // The child count keeps a second icon from being added when the container already holds one.
  if (!parent || parent->transform().childCount() > 0 || Line() != GameCSVType::MainLine) return;
  if (!ObjectManager::GetInstance().piggyBankModel->judgePiggyBankOpen()) return;
  engine::GameObject* tpl = Load<engine::GameObject>("PiggyBankIconUIView");
  if (!tpl) {
    engine::Debug::LogError("SuccessViewLogic: the layout PiggyBankIconUIView is missing");
    return;
  }
  engine::GameObject& icon = engine::Instantiate(*tpl, &parent->transform(), false);
  icon.transform().set_localPosition({0, 0, 0});
  icon.transform().set_localScale(engine::Vector3::one());
  icon.set_name("PiggyBankIconUIView");
  icon.transform().set_localRotation(engine::Quaternion::identity());
  if (auto* logic = icon.GetComponent<MainUIButtonLogic>()) {
    // The loader is created on first use and stays with this view. The icon gets a bare pointer to
    // it, so the loader has to live at least as long as the icon.
    if (!resLoader) resLoader = std::make_unique<ResLoader>();
    logic->loader = resLoader.get();
    logic->parameter = 1;
    logic->init();
    logic->PlayAim(true);
    PiggyBankIcon = engine::Handle<MainUIButtonLogic>(logic);
  }
}

// Builds the challenge panel from its layout, then sets the score and the medals. Each missing
// piece ends or skips its own part, so a layout without medals still shows the score.
void SuccessViewLogic::UpdateChallengeView() {
  const engine::GameObject* tpl = Load<engine::GameObject>("ChallengeUI_Success");
  if (!tpl) return;
  // The panel goes under the object named ChallengeUI when the scene has one, and under this view
  // otherwise.
  engine::GameObject* panel = engine::GameObject::FindGlobal("ChallengeUI");
  engine::GameObject& copy = engine::Instantiate(*tpl, &(panel ? *panel : gameObject()).transform(), false);
  copy.transform().set_localPosition({0, 0, 0});
  copy.transform().set_localScale(engine::Vector3::one());
  ChallengeUISuccess* ui = copy.GetComponent<ChallengeUISuccess>();
  if (!ui) return;
  m_ChallengeUISuccess = engine::Handle<ChallengeUISuccess>(ui);
  const std::shared_ptr<StageLogicData>& stage = GameViewLogicData::Instance().m_stageData;
  if (engine::Text* t = ui->ScoreLabel.Get()) t->text = LocalizedLang::GetUIValueByKey("challenge_score");
  if (engine::Text* t = ui->ChallengeScoreText.Get()) t->text = engine::NumberFormat::ToString(stage ? stage->m_challengeScore : 0);
  Show(StarEffectParent, false);
  const ChallengeLevelModel* model = ObjectManager::GetInstance().challengeLevelModel.get();
  const bool v2 = model && model->challengeLevelVo.challengeVersion == 2;
  const int won = stage ? stage->m_medalCount : 0;
  // The number of score bands decides between the three-medal and the four-medal row. Without
  // stage data the three-medal row is used, with a score of 0 and no medal won.
  const size_t bands = stage && stage->m_mainStage ? stage->m_mainStage->GetMedalScoreConfig().size() : 3;
  const bool four = bands > 3;
  engine::Transform* shown = four ? ui->MedalParent_red.Get() : ui->MedalParent.Get();
  engine::Transform* hidden = four ? ui->MedalParent.Get() : ui->MedalParent_red.Get();
  // The two rows trade names so that the visible one is called MedalParent whichever it is. The
  // hidden row is renamed first, so the two do not bear that name at the same time.
  if (hidden) {
    hidden->gameObject().set_name(four ? "MedalParent_1" : "MedalParent_red");
    hidden->gameObject().SetActive(false);
  }
  if (!shown) return;
  shown->gameObject().set_name("MedalParent");
  shown->gameObject().SetActive(true);
  // Does nothing for a null object, one without an image, or an unknown sprite, so the loop below
  // can pass the optional fill and red children unchecked.
  auto sprite = [this](engine::GameObject* obj, const std::string& name) {
    if (auto* img = obj ? obj->GetComponent<engine::Image>() : nullptr)
      if (const auto atlas = SpriteSearch::GetSpriteDepend(name)) {
        SetImageSprite(img, name, *atlas);
        img->SetNativeSize();
      }
  };
  for (size_t k = 0; k < shown->childCount(); ++k) {
    engine::GameObject& slot = shown->GetChild(k)->gameObject();
    // Within a slot the fill is the first child and the red medal the second, found by position;
    // reordering the children in the layout would swap their roles.
    engine::GameObject* fill = slot.transform().childCount() > 0 ? &slot.transform().GetChild(0)->gameObject() : nullptr;
    engine::GameObject* red = slot.transform().childCount() > 1 ? &slot.transform().GetChild(1)->gameObject() : nullptr;
    const int slotIndex = static_cast<int>(k);
    sprite(&slot, v2 ? "ui_challenge_new_badge_slot" : "challenge_unstar");
    sprite(fill, v2 ? "ui_challenge_new_badge" : (four && slotIndex >= 3 ? "challenge_fillstar_red" : "challenge_fillstar"));
    sprite(red, v2 ? "ui_challenge_new_badge" : "challenge_fillstar_red");
    if (four) {
      if (won > 3 && slotIndex == 3) continue;  // the red medal keeps the layout's look
      // In the four-medal row the fill shows for indexes below the count: with two won, slots 0
      // and 1 are filled and slots 2 and 3 are not.
      if (fill) fill->SetActive(slotIndex < won);
      if (red) red->SetActive(false);
    } else if (slotIndex >= won) {
      if (fill) fill->SetActive(false);
      if (red) red->SetActive(false);
    } else {
      slot.SetActive(true);
      // Three slots have to express four medals. With three won, slot 2 shows the normal fill;
      // with four won, it shows the red medal and hides the fill.
      const bool redInstead = won >= 4 && slotIndex == 2;  // the red medal in place of the third
      if (fill) fill->SetActive(!redInstead);
      if (red) red->SetActive(redInstead);
    }
  }
}

void SuccessViewLogic::PlaceCharacter() {
  engine::GameObject* parent = Main_p.Get();
  // The character is built once per container. A child already there, from an earlier entry or the
  // layout, is kept, and DressBust does not run for it.
  if (!parent || parent->transform().childCount() > 0) return;
  engine::GameObject* tpl = Load<engine::GameObject>(kMainCharacter);
  if (!tpl) {
    engine::Debug::LogError("主线关 结算加载角色失败");
    return;
  }
  engine::GameObject& copy = engine::Instantiate(*tpl, &parent->transform(), false);
  copy.transform().set_localPosition({0, 0, 0});
  copy.transform().set_localRotation(engine::Quaternion::identity());
  copy.transform().set_localScale(engine::Vector3::one());
  copy.SetActive(true);
  DressBust(copy);
}

// Puts pictures of the clothes the heroine wears now onto the named layers of the bust. If the
// wardrobe or the heroine is missing, the bust stays as its layout made it.
void SuccessViewLogic::DressBust(engine::GameObject& bust) {
  RoleClothModel* clothes = ObjectManager::GetInstance().roleClothModel.get();
  const ICharacterItem* heroine = StoryDataManager::Instance().GetCharacterById(kHeroineId);
  if (!clothes || !heroine) return;
  const RoleClothMap worn = clothes->GetRoleCurWearCloth(heroine);
  const struct {
    const char* layer;
    // The types are tried in order and the first one worn wins, so a suit takes the Top layer even
    // if a top is recorded as worn as well.
    std::initializer_list<EClothType> types;
  } layers[] = {{"Top", {EClothType::Suit, EClothType::Top}}, {"Necklace", {EClothType::Necklace}},
                {"EarRing", {EClothType::EarRing}},        {"Glasses", {EClothType::Glasses}},
                {"Hair", {EClothType::Hair}}};
  for (const auto& l : layers) {
    engine::Transform* t = bust.transform().Find(l.layer);
    engine::Image* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    std::string picture;
    for (EClothType type : l.types)
      if (auto it = worn.find(type); it != worn.end()) {
        picture = "results_bust_" + std::to_string(kHeroineId) + "_" + std::to_string(it->second);
        break;
      }
    // With nothing worn for a layer the name stays empty and no lookup is made; the layer then
    // ends up hidden, as it does when the picture cannot be found.
    const auto holder = picture.empty() ? std::nullopt : SpriteSearch::GetSpriteDepend(picture);
    if (holder) {
      // Every layer covers the bust's rectangle as the layout lays it, whatever the picture's own size:
      // the sprite setter sizes the image to its picture, which would pull a stretched layer apart.
      engine::RectTransform* rect = t->gameObject().rectTransform();
      const engine::Vector2 anchorMin = rect ? rect->anchorMin() : engine::Vector2{}, anchorMax = rect ? rect->anchorMax() : engine::Vector2{};
      const engine::Vector2 at = rect ? rect->anchoredPosition() : engine::Vector2{}, size = rect ? rect->sizeDelta() : engine::Vector2{};
      SetImageSprite(image, picture, *holder);
      if (rect) {
        rect->set_anchorMin(anchorMin);
        rect->set_anchorMax(anchorMax);
        rect->set_anchoredPosition(at);
        rect->set_sizeDelta(size);
      }
    }
    // Set in both directions, so a layer that was inactive in the layout is switched on when its
    // picture exists.
    t->gameObject().SetActive(holder.has_value());
  }
}

void SuccessViewLogic::PlaceTitle() {
  engine::GameObject* area = CharacterArea.Get();
  // The copy is renamed to MainLb below, whatever the language of its layout, so this search finds
  // it on the next entry and no second title is stacked on top.
  if (!area || area->transform().Find("MainLb")) return;
  const std::string name = std::string("MainLb_") + GameConst::LanguageName(GameConst::GetLanguage());
  engine::GameObject* tpl = Load<engine::GameObject>(name);
  if (!tpl) return;
  engine::GameObject& title = engine::Instantiate(*tpl, &area->transform(), false);
  title.set_name("MainLb");
  title.transform().set_localPosition({0, 0, 0});
  title.transform().set_localRotation(engine::Quaternion::identity());
  title.transform().set_localScale(engine::Vector3::one());
  // Moves the title to its place inside the character area; it must come after the local position
  // is zeroed above, which would otherwise undo it.
  if (engine::RectTransform* r = title.rectTransform()) r->set_anchoredPosition({-5, 387});
  title.SetActive(true);
  engine::Animation* anim = title.GetComponent<engine::Animation>();
  const auto begin = anim ? anim->defaultClip() : nullptr;
  const engine::Handle<engine::GameObject> h(&title);
  // The idle clip starts when the default clip has run its length, or with no delay if there is
  // none. The callback holds a handle, not a pointer, because the title may be gone by then.
  After(begin ? begin->length : 0, "SuccessView.TitleIdle", [h, idle = name + "_idle_ani"] {
    if (engine::GameObject* t = h.Get())
      if (auto* a = t->GetComponent<engine::Animation>()) a->Play(idle);
  });
}

void SuccessViewLogic::PlaceChallengeCharacter() {
  engine::GameObject* parent = Main_p.Get();
  if (!parent || parent->transform().childCount() > 0) return;
  const auto& stage = GameViewLogicData::Instance().m_stageData;
  // One medal is enough for the winning character; no medal, or no stage data, gives the losing
  // one. The two sit at different heights, -149 and -57.
  const bool medal = stage && stage->m_medalCount > 0;
  engine::GameObject* tpl = Load<engine::GameObject>(medal ? kChallengeWinCharacter : kChallengeLoseCharacter);
  if (!tpl) {
    engine::Debug::LogError("挑战关 结算加载角色失败");
    return;
  }
  engine::GameObject& copy = engine::Instantiate(*tpl, &parent->transform(), false);
  if (auto* rect = copy.rectTransform()) rect->set_anchoredPosition({0, medal ? -149.0f : -57.0f});
  copy.SetActive(true);
}

// Writes the captions in the current language. The main button's caption depends on btnType, so
// Awake must have settled that before this runs; neither argument is used.
void SuccessViewLogic::SetLocalization(int, const engine::EventData&) {
  LocalizedLang::SetUITextLocalization(titleText.Get(), "GoodJob");
  LocalizedLang::SetUITextLocalization(homeTxt.Get(), "Home_SuccessView");
  if (engine::Text* t = levelText.Get()) {
    // Only a main-line result names its level; the challenge panel shows its own score.
    const StageLogicData* level = GameViewLogicData::m_Instance().m_stageData.get();
    const bool named = Line() == GameCSVType::MainLine && level && level->GetMainStage();
    t->gameObject().SetActive(named);
    if (named)
      t->text = LocalizedLang::GetUIValueByKey("Level") + " " + std::to_string(level->GetMainStage()->stage);  // as the level's own caption
  }
  if (engine::Text* t = collectTxt.Get()) {
    // Next_Hide reuses the home caption because that button leads home. Each value other than
    // Collect and Next_Hide gets the next caption.
    const LangTypeKey key = btnType == BTNType::Collect     ? LangTypeKey::Collect
                            : btnType == BTNType::Next_Hide ? LangTypeKey::Home_SuccessView
                                                            : LangTypeKey::Next_SuccessView;
    t->text = LocalizedLang::GetUIValueByKey(key);
  }
}

// Takes out the first combo star and the first exchange item, which must not become reward tiles.
// From coins, a combo star and an exchange item, only the coins remain for the grid.
void SuccessViewLogic::SpecialHandle() {
  auto& list = Data->rewardList;
  auto star = std::find_if(list.begin(), list.end(), [](const ItemVO& i) { return i.id == static_cast<int>(EItemID::ComboStar); });
  if (star != list.end()) list.erase(star);
  auto ex = std::find_if(list.begin(), list.end(),
                         [](const ItemVO& i) { return ItemVO::GetItemType(i.id) == EItemType::ExchangeItem; });
  if (ex != list.end()) {
    // The exchange item is copied before the erase, which destroys the list's own entry;
    // UpdateView later passes its count to the exchange counter.
    if (ex->num > 0) exchangeItem = *ex;
    list.erase(ex);
  }
}

void SuccessViewLogic::dataLogic() {
  // The board's end animation grants the stage's win reward (StageLogicData::GrantWinReward), coins
  // included, and the boards paid their own coins as the level was played; here only what neither has
  // granted is added, so a win pays its coins once.
  StageLogicData* level = GameViewLogicData::m_Instance().m_stageData.get();
  engine::OrderedDict<int, ItemVO> granted;
  // Collects what has been paid already: the win reward if the stage granted it, plus the coins
  // paid during play. With neither, the map is empty and the listed amount is owed in full.
  if (level && level->WinRewardGranted()) granted = level->GetWinReward();
  if (const int paid = level ? level->InLevelCoins() : 0; paid > 0) PlaneLogicData::TryAddReward(granted, kCoin, paid);
  for (const ItemVO& item : Data->rewardList) {
    if (ItemVO::GetItemType(item.id) == EItemType::Cookbook) {
      ObjectManager::GetInstance().cookBookModel->AddCookBook(item.num, true);
    } else if (item.id == static_cast<int>(EItemID::EasterEgg) || item.id == kCoin) {
      const ItemVO* done = granted.get(item.id);
      // Only the difference is added. A listed 50 coins with 40 already in granted adds 10; with
      // 50 or more granted, rest is 0 or less and nothing happens.
      const int rest = item.num - (done ? done->num : 0);
      // The hold is placed only when the change succeeded and a stage exists to carry it.
      // ReleaseForResults in Finish or OnExit is its counterpart.
      if (rest > 0 && Items().ChangeItemNum(item.id, rest, EItemChgReason::None, false) >= 0 && level)
        level->HoldForResults(item.id, rest);
    }
  }
}

// The dictionary button needs all of these at once: a saved stage other than 2, a level with a
// non-empty dictionary, no lock, and English as the language. Without save data the stage test is
// passed over.
bool SuccessViewLogic::ShowWordBtn() const {
  const Orv::GameDataVO* vo = Progress().GetGameDataVO(Line());
  if (vo && vo->stage == 2) return false;
  const auto& level = GameViewLogicData::m_Instance().m_stageData;
  if (!level || level->GetWordDictionary().empty()) return false;
  return !GameViewLogicData::m_Instance().LockWordDictionary && GameConst::GetLanguage() == LANGUAGE_ENUM::en;
}

void SuccessViewLogic::UpdateView() {
  Show(EnergyBg, false);
  engine::GameObject* content = Content.Get();
  const auto& rewards = Data->rewardList;
  if (rewards.empty() || !content) return;
  RoleClothModel& clothes = *ObjectManager::GetInstance().roleClothModel;
  const ClothConfigVO* reached = clothes.PassLevelPickCloth(true);
  // The tile stands among what was won, so it shows only a cloth the win made the player's: one the win
  // only put on sale waits in the dress-up screen with its "new" mark and the button's red point.
  const std::string cloth =
      reached && clothes.IsUnlockOfCloth(reached->characterID, reached->id) ? reached->iconName : std::string();
  // The outfit flag needs at least two rewards, because LayoutGrid gives a lone reward the single
  // centred slot.
  const Grid grid = LayoutGrid(rewards, !cloth.empty() && rewards.size() > 1);
  content->transform().set_localPosition({0, grid.contentY, 0});
  // Only a grid of more than three rows moves the main button, to make room for the content; with
  // fewer rows it stays where the layout put it.
  if (grid.moveButton)
    if (engine::Button* b = CommonButton.Get())
      if (auto* rt = b->rectTransform()) rt->set_anchoredPosition({0, 37});
  // Counts rewards, not slots. With an outfit and two rewards there are three slots: the first
  // takes the cloth tile, and the next two take rewards 0 and 1.
  size_t next = 0;
  for (const GridSlot& slot : grid.slots) {
    if (slot.outfit) {
      CreateClothTile(cloth, grid.totalRows, slot.pos);
      continue;
    }
    // The index moves on even if no cell could be made, so a failed cell leaves a gap and the
    // later rewards keep their own places.
    SettlementElementLogic* cell = CreateRewardItem(content->transform(), rewards[next++]);
    if (!cell) continue;
    cell->transform().set_localPosition(slot.pos);
    // Cells are remembered by handle, since they are used again much later: FlyCells animates them
    // and Finish reads their items.
    collectDic.emplace_back(engine::Handle<SettlementElementLogic>(cell), 0.0f);
    cell->ChangeTextScal(grid.totalRows, slot.row);
  }
  if (exchangeItem && exchangeItem->num > 0) CreateExchangeCounter(exchangeItem->num);
}

// Shows the collected exchange items on their own counter, which runs from 0 to n. An existing
// counter is kept and the rest skipped, so the doubled share below is not granted twice.
void SuccessViewLogic::CreateExchangeCounter(int n) {
  engine::GameObject* anchor = ExchangeEffectNode.Get();
  if (exchangeCounter.Get() || !anchor) return;
  const engine::GameObject* tpl = Load<engine::GameObject>("ExchangeEffect");
  if (!tpl) {
    engine::Debug::LogError("SuccessViewLogic: the exchange counter layout ExchangeEffect is missing");
    return;
  }
  engine::GameObject& made = engine::Instantiate(*tpl, &anchor->transform(), false);
  made.SetActive(true);
  ExchangeSettlementViewLogic* counter = made.GetComponent<ExchangeSettlementViewLogic>();
  if (!counter) return;
  exchangeCounter = engine::Handle<ExchangeSettlementViewLogic>(counter);
  counter->UpdateContent(0);
  counter->PlayAnimation(0, n);
  ExchangeModel& exchange = *ObjectManager::GetInstance().exchangeModel;
  int shown = n;
  // With the doubling bought, n more items are granted and the counter ends at twice the amount:
  // for n = 7 it first counts to 7 and the callback later sets 14.
  if (exchange.DoubleLeafIsBuy()) {
    if (const INoviceExchangeVO* row = exchange.GetExchangeConfig())
      Items().ChangeItemNum(row->exchangeItem, n, EItemChgReason::None, true);
    shown = 2 * n;
    engine::Handle<ExchangeSettlementViewLogic> h = exchangeCounter;
    counter->ShowDoubleTag(engine::Action::Owned(counter, "SuccessView.ExchangeDouble", [h, shown] {
                             if (ExchangeSettlementViewLogic* c = h.Get()) c->UpdateContent(shown);
                           }),
                           1.2f);
  }
  // Stores the amount on display, so the model gets the doubled figure when doubling applies.
  exchange.SetExchangeCollectNum(shown, false);
}

// Clones the view's cell template under the parent and fills it. The scene owns the copy and the
// returned pointer is only borrowed; it is null when the template or its logic component is
// missing, so callers must check it.
SettlementElementLogic* SuccessViewLogic::CreateRewardItem(engine::Transform& parent, const ItemVO& item) {
  SettlementElementLogic* tpl = SettlementElement.Get();
  if (!tpl) return nullptr;
  engine::GameObject& copy = engine::Instantiate(tpl->gameObject(), &parent, false);
  copy.SetActive(true);
  copy.transform().set_localScale(engine::Vector3::one());
  copy.transform().set_localPosition({0, 0, 0});
  auto* cell = copy.GetComponent<SettlementElementLogic>();
  if (cell) cell->UpdateView(item, this);
  return cell;
}

void SuccessViewLogic::CreateClothTile(const std::string& icon, int totalRows, engine::Vector3 pos) {
  engine::GameObject* content = Content.Get();
  if (!content) return;
  // The scale table is indexed by rows minus one, so only 1 to 3 rows may look it up; other counts
  // use 1.0. The tile is then drawn at 0.6 of that scale.
  const float f = totalRows <= 3 && totalRows >= 1 ? SettlementElementLogic::propScals[totalRows - 1].firstRow : 1.0f;
  auto image = [this](engine::GameObject& go, const std::string& sprite) {
    auto& img = go.AddComponent<engine::Image>();
    if (const auto holder = SpriteSearch::GetSpriteDepend(sprite)) SetImageSprite(&img, sprite, *holder);
    // A freshly added image has no size of its own from a layout, so it is sized to its sprite
    // after the sprite is set.
    img.SetNativeSize();
    return &img;
  };
  engine::GameObject& bg = engine::GameObject::Create("clothBg", &content->transform(), true);
  image(bg, "ui_tex_chgCloth_itemBg1");
  bg.transform().set_localPosition(pos);
  bg.transform().set_localScale(engine::Vector3::one() * (0.6f * f));
  engine::GameObject& ic = engine::GameObject::Create("clothIcon", &bg.transform(), true);
  image(ic, icon);
  engine::GameObject& tag = engine::GameObject::Create("tagBg", &bg.transform(), true);
  image(tag, "ui_CC_cloth_newBg");
  tag.transform().set_localPosition({50, 63, 0});
  // The negative x scale mirrors the tag's picture. The label is its child and would be mirrored
  // too, so it gets -1 below: -1.8 * -1 = 1.8, and the word reads the right way round.
  tag.transform().set_localScale({-1.8f, 1.8f, 1});
  engine::GameObject& lb = engine::GameObject::Create("lbnew", &tag.transform(), true);
  auto& text = lb.AddComponent<engine::Text>();
  lb.transform().set_localScale({-1, 1, 1});
  lb.transform().set_localPosition({0, 9, 0});
  text.alignment = engine::TextAnchor::MiddleCenter;
  text.fontSize = 20;
  text.color = engine::Color::white();
  text.text = "new";
  // The label is built in code with no font assigned, so it borrows the one on the main button's
  // caption.
  if (engine::Text* font = collectTxt.Get()) text.font = font->font;
}

// Registers a cell whose number counts up once the panel appears; ShowPanel plays these and
// empties the list.
void SuccessViewLogic::AddTakeAwayAction(SettlementElementLogic* cell) {
  takeAwayAction.emplace_back(cell);
}

// ---------------------------------------------------------------- star box

void SuccessViewLogic::SetBar(float fill) {
  if (engine::Image* bar = BoxProgress.Get()) bar->set_fillAmount(fill);
}

// Advances the star box by one step for this visit. The result is saved at once, and the bar
// afterwards only replays the step, so leaving during the animation loses no progress.
void SuccessViewLogic::CheckBoxProgress() {
  Show(BoxProgressNode, true);
  GameDataModel& progress = Progress();
  coinRewardBoxConfig = BoxRow(progress.CurSuccessViewBoxId);
  if (!coinRewardBoxConfig || coinRewardBoxConfig->Count <= 0) {
    // No usable box: the screen still leads on.
    coinRewardBoxConfig.reset();
    After(kBoxBarDelay, "SuccessView.NoBox", [this] { ShowPanel(); });
    return;
  }
  const IStarBoxVO& row = *coinRewardBoxConfig;
  // Keeps the start below a full box even if the saved value is out of range. A saved 7 in a box
  // of 5 becomes 4, so this win fills the box instead of overshooting it.
  int p = std::clamp(progress.CurSuccessViewBoxProgress, 0, row.Count - 1);
  starProgress = static_cast<float>(p) / static_cast<float>(row.Count);
  if (engine::Text* t = BoxProgressText.Get()) t->text = std::to_string(p) + "/" + std::to_string(row.Count);
  SetBar(starProgress);
  ++p;
  // Start and end of the bar's movement. For a box of 5 at 2 stars the bar runs from 0.4 to 0.6
  // and 3 is saved; at 4 stars it runs from 0.8 to 1.0 and the box opens.
  endProgress = static_cast<float>(p) / static_cast<float>(row.Count);
  int boxId = row.id;
  // Only the saved id and count move on to the next box. coinRewardBoxConfig keeps the box just
  // filled, so the opening and the claims still use its coins.
  if (p >= row.Count) {
    p = 0;
    // The last row repeats once the table ends.
    if (StaticDataManager::GetInstance().StarBoxMap.GetItem(row.id + 1)) boxId = row.id + 1;
    // The box's coins are granted before its progress is reset, so a run cut short between the two
    // never loses them; the doubled claim later adds the second share.
    if (const int n = BoxCoins(row); n > 0) Items().ChangeItemNum(kCoin, n, EItemChgReason::SuccessBox, false);
  }
  progress.SaveSuccessViewBox(boxId, p);
  if (endProgress >= 1) {
    // The box view is made before the bar starts to move, so it is in place when OpenBox needs it.
    // If its layout is missing, the handle stays empty and OpenBox claims without it.
    engine::GameObject* node = OpenBoxNode.Get();
    engine::GameObject* tpl = node ? Load<engine::GameObject>("SuccessOpenBoxView") : nullptr;
    if (tpl) {
      engine::GameObject& box = engine::Instantiate(*tpl, &node->transform(), false);
      box.set_name("SuccessOpenBoxView");
      box.transform().set_localPosition({0, 0, 0});
      box.transform().set_localScale(engine::Vector3::one());
      if (auto* logic = box.GetComponent<SuccessOpenBoxViewLogic>()) {
        m_OpenBoxViewLogic = engine::Handle<SuccessOpenBoxViewLogic>(logic);
        auto data = std::make_shared<SuccessOpenBoxViewData>();
        data->doubleCallBack = engine::Bind(this, &SuccessViewLogic::OnClickDoubleBtn);
        data->confirmCallBack = engine::Bind(this, &SuccessViewLogic::OnClickConfirmReward);
        logic->InitDataView(data);
      }
    }
  }
  curProgressTime = 0;
  // Update stands idle until this flag is set, which leaves the bar at its starting value for the
  // delay.
  After(kBoxBarDelay, "SuccessView.BoxBar", [this] { canProgress = true; });
}

// Moves the bar in a straight line from start to end over progressTime. Halfway through, a run
// from 0.4 to 0.6 stands at 0.5.
void SuccessViewLogic::Update() {
  if (!canProgress || !coinRewardBoxConfig) return;
  curProgressTime += engine::Time::deltaTime();
  if (curProgressTime <= progressTime) {
    SetBar(starProgress + (endProgress - starProgress) * (curProgressTime / progressTime));
    return;
  }
  // Cleared before the follow-up, so ShowPanel or OpenBox is called for one frame only. The exact
  // end value is set as well, since the last frame rarely lands on it.
  canProgress = false;
  SetBar(endProgress);
  if (endProgress < 1) {
    ShowPanel();
    if (engine::Text* t = BoxProgressText.Get())
      t->text = std::to_string(Progress().CurSuccessViewBoxProgress) + "/" + std::to_string(coinRewardBoxConfig->Count);
    return;
  }
  OpenBox();
}

// Reached from Update, which has checked that a box row exists. It switches the box node on,
// starts the opening and then waits for one of the two claim callbacks.
void SuccessViewLogic::OpenBox() {
  const IStarBoxVO& row = *coinRewardBoxConfig;
  SuccessOpenBoxViewLogic* box = m_OpenBoxViewLogic.Get();
  if (box && !SDKManager::Instance().IsRewardVideoReady()) box->VideoNotReadyGood();
  if (box)
    if (engine::Image* bg = ContentBg.Get())
      if (bg->sprite) box->SetContentBg(bg->sprite);
  AnalyticInit::OnEvent("g_successview_box_open",
                        "{\"g_level_id\":" + std::to_string(Progress().GetStageId(GameCSVType::MainLine)) +
                            ",\"g_task_id\":" + std::to_string(ObjectManager::GetInstance().townTaskModel->curTaskID) + "}");
  // The count comes from the filled row on both sides, because the saved progress has already gone
  // back to 0 for the next box.
  if (engine::Text* t = BoxProgressText.Get()) t->text = std::to_string(row.Count) + "/" + std::to_string(row.Count);
  Show(BoxComplete, true);
  Show(OpenBoxNode, true);
  if (!box) {
    // Without the box view the coins (granted when the box filled) are simply claimed.
    OnClickConfirmReward();
    return;
  }
  box->PlayOpenBoxAnim(0);
  box->SetBoxRewardCount(std::nullopt, BoxCoins(row));
  box->SetBoxMoveAnim(transform().position());
  if (RobotPassLevelController::IsAutoPassLevel) OnClickConfirmReward();
}

// The common end of the box stage, whether there was no box, the bar stopped short or the box was
// claimed. The count-up list is emptied after playing, so another call would not replay it.
void SuccessViewLogic::ShowPanel() {
  for (auto& cell : takeAwayAction)
    if (SettlementElementLogic* c = cell.Get()) c->PlayCountUp();
  takeAwayAction.clear();
  Show(Infos, true);
  Show(CommonButton, true);
  if (ShowWordBtn()) Show(WordBtn, true);
  // A separate home button is needed only when the main button goes on to the next level.
  if (btnType == BTNType::Next_Normal) {
    Show(HomeBtn, true);
    JudgeHomeGuide();
  }
  if (RobotPassLevelController::IsAutoPassLevel) OnClickCollect();
}

void SuccessViewLogic::JudgeHomeGuide() {
  // The guide is offered from stage id 6 on: 6 - 1 = 5 passes, while 5 - 1 = 4 does not.
  if (Progress().GetStageId(GameCSVType::MainLine) - 1 >= 5)
    Dispatch(UserEventType::GUIDE_OPEN_NEW_FUNCTION, 18);  // SelectViewHome
}

void SuccessViewLogic::OnClickConfirmReward() {
  // Shared with OnClickDoubleBtn, so one box is claimed once, by whichever button comes first. The
  // automatic claims in OpenBox pass through the same check.
  if (!coinRewardBoxConfig || boxClaimed_) return;
  boxClaimed_ = true;
  const int n = BoxCoins(*coinRewardBoxConfig);
  AnalyticInit::OnEvent("g_successview_box_close", "{\"g_claim_type\":\"1\"}");
  Items().GetItem(kCoin, n, EItemChgReason::SuccessBox, InfoReportSource::UIGame);
  const engine::Vector3 from = transform().position();
  // The reward view opens after half a second, as the box node is hidden; the panel follows at 0.8
  // seconds. The amount and position are captured by value, so this step does not read the box row
  // again.
  After(0.5f, "SuccessView.BoxFly", [n, from] {
    Items().OpenRewardView(ItemVO(kCoin, n), from, {}, nullptr, RewardType::SingleCoin, nullptr, {1});
  });
  PlayBoxEnd(0.5f, 0.8f);
}

void SuccessViewLogic::OnClickDoubleBtn() {
  if (!coinRewardBoxConfig || boxClaimed_) return;
  // Set before the video starts, so further taps on either claim button are ignored while it runs.
  boxClaimed_ = true;
  const int n = BoxCoins(*coinRewardBoxConfig);
  SDKManager& sdk = SDKManager::Instance();
  const engine::Vector3 from = transform().position();
  // With no video ready the player gets the single amount and a tip instead. No second share is
  // added on this path.
  if (!sdk.IsRewardVideoReady()) {
    AnalyticInit::OnEvent("g_successview_box_close", "{\"g_claim_type\":\"1\"}");
    Items().GetItem(kCoin, n, EItemChgReason::SuccessBox, InfoReportSource::UIGame);
    Items().OpenRewardView(ItemVO(kCoin, n), from, {}, nullptr, RewardType::SingleCoin, nullptr, {2});
    Orv::TipViewLogic::ShowNoAdFill();
    PlayBoxEnd(-1, 0.5f);
    return;
  }
  sdk.ShowRewardVdeo(
      "12", engine::Action::Owned(this, "SuccessView.BoxVideoDone", [this, n, from] {
        AnalyticInit::OnEvent("g_successview_box_close", "{\"g_claim_type\":\"2\"}");
        // The first share was granted when the box filled; the video adds the second.
        Items().ChangeItemNum(kCoin, n, EItemChgReason::WatchAD, false);
        // For a box of 20 coins, 20 were added when it filled and 20 just above, so 40 is the
        // total shown on the box and in the reward view.
        Items().GetItem(kCoin, 2 * n, EItemChgReason::WatchAD, InfoReportSource::UIGame);
        if (SuccessOpenBoxViewLogic* box = m_OpenBoxViewLogic.Get())
          box->SetBoxRewardCount(engine::Color{252 / 255.0f, 244 / 255.0f, 23 / 255.0f, 1}, 2 * n);
        // Remembered for ShowCollectInterstitial, which then skips its own advertisement on this
        // visit.
        hasWatchAd = true;
        After(0.3f, "SuccessView.BoxFly", [n, from] {
          Items().OpenRewardView(ItemVO(kCoin, 2 * n), from, {}, nullptr, RewardType::SingleCoin, nullptr, {2});
        });
        PlayBoxEnd(0.6f, 0.6f);
      }),
      engine::Action::Owned(this, "SuccessView.BoxVideoFailed", [this, n, from] {
        AnalyticInit::OnEvent("g_successview_box_close", "{\"g_claim_type\":\"1\"}");
        Items().GetItem(kCoin, n, EItemChgReason::SuccessBox, InfoReportSource::UIGame);
        Items().OpenRewardView(ItemVO(kCoin, n), from, {}, nullptr, RewardType::SingleCoin, nullptr, {1});
        PlayBoxEnd(0.5f, 0.5f);
      }));
}

void SuccessViewLogic::PlayBoxEnd(float hideAt, float panelAt) {
  // Plays the closing of the box and schedules what follows; a negative hideAt leaves the box node
  // alone. The panel is scheduled in every case, as it is the only way on from the box.
  if (SuccessOpenBoxViewLogic* box = m_OpenBoxViewLogic.Get()) box->PlayOpenBoxAnim(1);
  if (hideAt >= 0) After(hideAt, "SuccessView.BoxHide", [this] { Show(OpenBoxNode, false); });
  After(panelAt, "SuccessView.BoxPanel", [this] { ShowPanel(); });
}

void SuccessViewLogic::OnClickBoxIcon() {
  engine::GameObject* bubble = RewardBubble.Get();
  // Taps are ignored while the bubble is up, so the text is not rebuilt and no second hiding delay
  // is queued.
  if (!bubble || bubble->activeSelf() || !coinRewardBoxConfig) return;
  bubble->SetActive(true);
  const std::string text = "x" + std::to_string(BoxCoins(*coinRewardBoxConfig));
  if (auto* t = bubble->GetComponentInChildren<engine::Text>(true)) t->text = text;
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&bubble->transform()))
    rt->set_sizeDelta({15.0f * static_cast<float>(engine::Utf8::Length(text)) + 60, 68});
  After(2.0f, "SuccessView.Bubble", [this] { Show(RewardBubble, false); });
}

// ---------------------------------------------------------------- collecting

bool SuccessViewLogic::OnBackPressed() {
  // The back key acts as the main button, but only once that button is visible, so the box stage
  // cannot be cut short with it. The method returns true either way.
  if (Shown(CommonButton)) OnClickCollect();
  return true;
}

void SuccessViewLogic::OnClickCollect() {
  if (collecting_) return;
  if (btnType == BTNType::Next_Normal && !clickHome) {
    // Counts the taps on next across levels in the stored preferences; OnClickHome reports the
    // total and sets it back to 0.
    engine::PlayerPrefs::SetInt(kTapNextKey, engine::PlayerPrefs::GetInt(kTapNextKey, 0) + 1);
    AnalyticInit::OnEvent("FunctionNext", "{\"TapNext\":1}");
  }
  Collect();
}

void SuccessViewLogic::OnClickHome() {
  if (collecting_) return;
  // Must be set before Collect, because Leave reads it to choose home over the next level.
  clickHome = true;
  Collect();
  AnalyticInit::OnEvent("FunctionNext",
                        "{\"TapHome\":1,\"NextTime\":" + std::to_string(engine::PlayerPrefs::GetInt(kTapNextKey, 0)) + "}");
  engine::PlayerPrefs::SetInt(kTapNextKey, 0);
}

// The game's one interstitial: after a won main-line level, unless this screen's own video was watched,
// within the cool-down and only when the network had one ready. On the desktop the test network draws
// nothing; its recorded show is the interstitial, and the bookkeeping follows it as on the phone.
void SuccessViewLogic::ShowCollectInterstitial() {
  if (hasWatchAd || RobotPassLevelController::IsAutoPassLevel || Line() != GameCSVType::MainLine) return;
  UserADDataModel& ads = *ObjectManager::GetInstance().userADDataModel;
  // The cool-down is tested first, so no advertisement is requested when it forbids one. The count
  // and time are recorded only after a successful show.
  if (!ads.IsInterstitialCD() || !SDKManager::Instance().ShowInterstitialAd()) return;
  ads.SetCurDayInterstitialCount();
  ads.SetInterstitialTimestamp(Orv::TimeManager::GetTimeStamp(true));
  if (ads.CanPopLimitedNoAdsView(true)) ads.OpenNoAdsLimitedGiftView();
}

void SuccessViewLogic::Collect() {
  // Locks out further taps and also opens the way for PlayCollectAnimFinish, which returns at once
  // while this is false. The touch mask set below stays until OnExit removes it.
  collecting_ = true;
  ShowCollectInterstitial();
  Orv::ViewManager::Instance().SetTouchMaskVisible(true);
  // The top bar may never answer (not shown, or another screen over it): the finishing steps then run
  // without the flight, so the screen never waits for ever behind its touch mask.
  After(kCollectAnswerSeconds, "SuccessView.CollectFallback", [this] {
    if (!answered_) PlayCollectAnimFinish({});
  });
  // The bus carries a plain action; the bar's nodes are readable while it runs.
  Dispatch(UserEventType::PLAY_COLLECT_ANIM,
           engine::EventData(engine::Action::Owned(this, "SuccessView.CollectTargets",
                                                   [this] { PlayCollectAnimFinish(TopUIViewLogic::CollectTargets()); })));
}

void SuccessViewLogic::PlayCollectAnimFinish(const std::vector<engine::GameObject*>& nodes) {
  // The top bar's answer and the fallback timer both lead here. The first to arrive sets
  // answered_, and the later one finds it set and leaves.
  if (answered_ || !collecting_) return;
  answered_ = true;
  if (ExchangeSettlementViewLogic* counter = exchangeCounter.Get()) counter->PlayAnimation(1, 0);
  // The bar's nodes come in the order star, gold, money. The icon inside a node is the preferred
  // target, and the node itself serves when it has no such child.
  auto child = [&](size_t i, const char* name) -> engine::GameObject* {
    if (i >= nodes.size() || !nodes[i]) return nullptr;
    engine::Transform* t = nodes[i]->transform().Find(name);
    return t ? &t->gameObject() : nodes[i];
  };
  engine::GameObject* star = child(0, "StarIcon");
  engine::GameObject* gold = child(1, "GoldIcon");
  engine::GameObject* money = child(2, "MoneyIcon");
  // The flights need all three targets, so a short list, including the empty one from the fallback
  // timer, skips them and finishes directly.
  if (!star || !gold || !money) {
    Finish(0, 0);
    return;
  }
  std::vector<SettlementElementLogic*> cells;
  // Only coins, money and stars fly to the top bar; the other cells just play their closing
  // animation.
  for (auto& [h, f] : collectDic)
    if (SettlementElementLogic* c = h.Get())
      if (c->ItemVo.id == kCoin || c->ItemVo.id == static_cast<int>(EItemID::Money) ||
          c->ItemVo.id == static_cast<int>(EItemID::Star))
        cells.push_back(c);
  FlyCells(std::move(cells), star, gold, money);
}

void SuccessViewLogic::FlyCells(std::vector<SettlementElementLogic*> cells, engine::GameObject* star,
                                engine::GameObject* gold, engine::GameObject* money) {
  for (auto& [h, f] : collectDic)
    if (SettlementElementLogic* c = h.Get())
      if (engine::Animation* a = c->anim.Get()) a->Play("SettlementElement_over2_ani");
  if (engine::Animation* a = Animation.Get()) a->Play("SuccessView_over_ani");
  // Groups the flights by item id, and the stable sort keeps equal ids in the order in which they
  // were shown.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const SettlementElementLogic* a, const SettlementElementLogic* b) { return a->ItemVo.id < b->ItemVo.id; });
  // The flights start later, when a cell, target or model may have been destroyed, so each is kept
  // as a handle and checked again at take-off.
  struct Flight {
    engine::Handle<engine::GameObject> cell, target, model;
    int id;
  };
  auto flights = std::make_shared<std::vector<Flight>>();
  for (SettlementElementLogic* c : cells) {
    const int id = c->ItemVo.id;
    engine::GameObject* target = id == kCoin ? gold : id == static_cast<int>(EItemID::Star) ? star : money;
    const auto& model = id == kCoin ? CoinEffectModel : id == static_cast<int>(EItemID::Star) ? StarEffectModel : MoneyEffectModel;
    flights->push_back({engine::Handle<engine::GameObject>(&c->gameObject()), engine::Handle<engine::GameObject>(target), model, id});
  }
  After(0.4f, "SuccessView.FlyStart", [this, flights] {
    if (MainUIButtonLogic* pig = PiggyBankIcon.Get()) pig->PlayAim(false);
    // With nothing to fly there is no landing to call Finish, so it is called from here.
    if (flights->empty()) {
      Finish(0, 0);
      return;
    }
    // One counter shared by all flights. With three of them the landings report 2, 1 and 0 left,
    // and the 0 lets Finish go on, whichever flight lands last.
    auto left = std::make_shared<int>(static_cast<int>(flights->size()));
    for (size_t i = 0; i < flights->size(); ++i) {
      const Flight fl = (*flights)[i];
      // Flights leave 0.2 seconds apart; the tiny addition keeps the first delay above zero.
      After(0.2f * static_cast<float>(i) + 0.0001f, "SuccessView.FlyOne", [this, fl, left] {
        engine::GameObject* cell = fl.cell.Get();
        engine::GameObject* model = fl.model.Get();
        engine::GameObject* target = fl.target.Get();
        const auto land = [this, fl, left](engine::Transform* landed) {
          if (landed) engine::Destroy(&landed->gameObject());
          if (fl.id == kCoin) Orv::AudioManager::Instance().PlayEffect("sound_coins_get");
          Finish(fl.id, --*left);
        };
        if (!cell || !model || !target) {
          // A flight that cannot start still counts as landed. Without this the counter would
          // never reach 0 and the screen would stay behind its touch mask.
          land(nullptr);
          return;
        }
        // The flying object is a fresh copy that starts at the cell's position and is destroyed on
        // landing, so the model itself can serve several flights.
        engine::GameObject& c = engine::Instantiate(*model, &transform(), false);
        c.SetActive(true);
        c.transform().set_localScale(engine::Vector3::one() * 1.2f);
        c.transform().set_position(cell->transform().position());
        const engine::Vector3 from = c.transform().position();
        Orv::CurveMoveList::GetEntity().StartMove(
            kCoinFlightTime, 0, {from.x + 2, from.y + 2, 0}, target->transform().position(), {&c.transform()},
            Orv::CurveMove::TransformAction::Owned(this, "SuccessView.FlyLand", land),
            Orv::CurveMove::TransformAction::Owned(this, "SuccessView.FlyStart", [id = fl.id](engine::Transform*) {
              if (id == kCoin) Orv::AudioManager::Instance().PlayEffect("sound_coins_fly");
            }),
            true);
      });
    }
  });
}

namespace {
// The top bar counts what the win paid from the moment its flight lands (or the screen closes).
void ReleaseForResults(int itemId) {
  if (auto& level = GameViewLogicData::m_Instance().m_stageData) level->ReleaseForResults(itemId);
}
}  // namespace

// Called once per landing with the item's id, or with id 0 when there are no flights. Landings
// before the last one update the bar and return; the last one, or id 0, closes the sequence.
void SuccessViewLogic::Finish(int itemId, int left) {
  if (itemId != 0) {
    // The hold is lifted before the update event goes out, so listeners that read the count then
    // see the released amount.
    ReleaseForResults(itemId);
    Dispatch(UserEventType::ITEM_UPDATE, itemId);
    if (left > 0) return;
  }
  if (finished_) return;
  finished_ = true;
  // Releases what is still held, since some rewards, or all of them when the flights are skipped,
  // had no landing of their own.
  ReleaseForResults(0);
  engine::EventData::List books;
  for (auto& [h, f] : collectDic)
    if (SettlementElementLogic* c = h.Get())
      if (static_cast<int>(ItemVO::GetItemType(c->ItemVo.id)) > static_cast<int>(EItemType::SkillItem))
        books.push_back(engine::EventData::List{c->ItemVo.id, c->ItemVo.id == 3000 ? 1 : c->ItemVo.num});
  if (!books.empty()) Dispatch(UserEventType::COOK_BOOK_PROP_ANIM, books);
  After(0.2f, "SuccessView.Transition", [this] {
    UILOGO2Logic::Show(std::make_unique<ResLoader>(), engine::Action::Owned(this, "SuccessView.Leave", [this] { Leave(); }),
                       {});
  });
}

void SuccessViewLogic::Leave() {
  // The choice, the line and the progress are fetched before the view is closed, so the steps
  // after CloseView work from these local copies.
  const bool next = btnType == BTNType::Next_Normal && !clickHome;
  const GameCSVType line = Line();
  GameDataModel& progress = Progress();
  CloseView(false);
  if (next) {
    // After a challenge, next reopens the challenge view instead of starting a level. Automatic
    // play skips this and goes on to DoPlayStageLogic below.
    if (line == GameCSVType::Challenge && !RobotPassLevelController::IsAutoPassLevel) {
      GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
      CheckMainPoPPanel();
      ObjectManager::GetInstance().challengeLevelModel->OpenChallengeView(false);
      return;
    }
    if (line == GameCSVType::MainLine) {
      GameConst::GAME_SCENE = GameSceneType::MainScene;
      GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
    }
    if (line == GameCSVType::MainLine || line == GameCSVType::Challenge) progress.DoPlayStageLogic();
    return;
  }
  // The first arrival in the town after the opening level builds the home screen; so does any return
  // while the home has never been entered (a player who went on past the first level), or the town and
  // the home would stay hidden for good.
  const UserDataModel* profile = ObjectManager::GetInstance().userDataModel.get();
  const bool neverHome = profile && profile->userDataVo.isFirstEnterMain;
  if ((progress.gameDataVO && progress.gameDataVO->stage == 2) || neverHome) Dispatch(UserEventType::ENTER_TOWN);
  if (line == GameCSVType::Challenge) {
    // The scene must be set before CheckMainPoPPanel, which reads it to decide whether the dining
    // car may pop up.
    GameConst::GAME_SCENE = GameSceneType::ChallengeScene;
    CheckMainPoPPanel();
    ObjectManager::GetInstance().challengeLevelModel->OpenChallengeView(false);
  } else if (line == GameCSVType::MainLine) {
    GameConst::GAME_SCENE = GameSceneType::MainScene;
    CookBookManager::Instance().CookBookFunctionOpen();
    CheckMainPoPPanel();
  }
  const engine::EventData pop = engine::EventData::List{false, true, true};  // isDelay, isUpdata, isFromSuccessView
  // The pair of events is sent twice, but the pop-up request only in the first round. It comes
  // after CheckMainPoPPanel has filled the queue.
  for (int i = 0; i < 2; ++i) {
    Dispatch(UserEventType::POLYGONTOUCH_IGNORE_CLICK, false);
    Dispatch(UserEventType::STAGE_TO_HOMESCENE_END, 2);
    if (i == 0) Dispatch(UserEventType::MAIN_AUTO_POP_SHOW, pop);
  }
  if (GameConst::GAME_TYPE == GameConstType::SUB) progress.DoPlayStageLogic();
  // Reset last, once the returning steps are done; from here on Line() reports the main line.
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::MainLine;
}

// Queues the pop-ups due after a level; showing them is left to the pop-up manager. Each block
// tests its own feature, so several requests can be queued in one call.
void SuccessViewLogic::CheckMainPoPPanel() {
  ObjectManager& models = ObjectManager::GetInstance();
  MainPopManager& queue = MainPopManager::Instance();
  auto forced = [](MainPopId id, int32_t replaceIdx) {
    MainPopCheckData request(id);
    request.isForcePop = true;
    request.replaceIdx = replaceIdx;
    return request;
  };
  if (!GuideManager::Instance().IsPlayGuide() && ConditionCtrl::GetConditionById(5))
    queue.AddMainPop(MainPopCheckData(MainPopId::TASK), 0);
  ExchangeModel& exchange = *models.exchangeModel;
  if (exchange.GetStatus() == 1 || exchange.GetStatus() == 2) {
    // The red point is read before SetPassStageNum, so it reflects the state before this level is
    // recorded, while CheckPassStage below is asked afterwards.
    const bool redPoint = exchange.CheckRedPoint();
    exchange.SetPassStageNum(false);
    if (redPoint && (exchange.CheckPassStage() || exchange.reachCondition == 1)) {
      MainPopCheckData request = forced(MainPopId::EXCHANGE, 1);
      request.state = 1;
      request.other = 1;
      queue.AddMainPop(request, 0);
    }
  }
  DiningCarModel& diningCar = *models.diningCarModel;
  if (diningCar.CheckOpen() && GameConst::GAME_SCENE != GameSceneType::ChallengeScene) {
    if (diningCar.GetStatus(true) == ActivityStatus::PLAYING) {
      // The index is advanced before it is checked, so the level just finished counts towards the
      // next automatic pop-up. When the event is open but not playing, it is reset instead.
      diningCar.AddAutoPopIdx(1);
      if (diningCar.CheckAutoPopIdx() && diningCar.IsCheckCompose()) {
        MainPopCheckData request = forced(MainPopId::DINING_CAR, 0);
        request.other = static_cast<int32_t>(DiningCarViewShowType::SETTLEMENT);
        queue.AddMainPop(request, 0);
      }
    } else {
      diningCar.ResetAutoPopIdx();
    }
  }
  if (models.puzzlePassModel->JedgeCanUpgrade()) queue.AddMainPop(forced(MainPopId::PUZZLE_VIEW, 1), 0);
  models.takeawayModel->CheckSettlementAutoPop();
  models.richmanModel->CheckSettlementAutoPop();
}

void SuccessViewLogic::OnClickWordBtn() {
  Show(CharacterArea, false);
  // The callback has to be registered before the dictionary opens, since it is what brings the
  // character back, 0.15 seconds after the dictionary closes.
  WordDictionaryViewLogic::closeStarEffect.push_back(engine::Action::Owned(this, "SuccessView.DictClosed", [this] {
    After(0.15f, "SuccessView.ShowCharacter", [this] { Show(CharacterArea, true); });
  }));
  Orv::ViewManager::Instance().ShowView<WordDictionaryViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP, true);
}

void SuccessViewLogic::OnExit() {
  BaseViewLogic::OnExit();
  isSuccessView = false;
  // Clears the word list kept for the dictionary button and lifts any remaining hold, so a screen
  // closed before its flights landed leaves no reward held back.
  if (auto& level = GameViewLogicData::m_Instance().m_stageData) {
    level->m_wordDictionary.clear();
    level->ReleaseForResults();
  }
  Orv::ViewManager::Instance().SetTouchMaskVisible(false);
  TopUIViewLogic::PopSub(&gameObject());
  MainUIViewLogic::PopSub(&gameObject());
  RemoveEventListener(UserEventType::CHANGE_SUCCESS_VIEW_STAR);
  // The handle is empty when no box was opened on this visit or its view is already gone, and the
  // step is then skipped.
  if (SuccessOpenBoxViewLogic* box = m_OpenBoxViewLogic.Get()) box->Clear();
  if (MainUIButtonLogic* pig = PiggyBankIcon.Get()) engine::Destroy(pig);
  PiggyBankIcon = {};
  // Drops the delays queued by After. Their callbacks use this view, so none of them may run once
  // it has left.
  Orv::TimeManager::Instance().ClearSchedule(this);
}

// Wraps a plain function in the timer's callback form, ignoring the float it receives, and
// registers it under this view. New delays should go through here, or ClearSchedule in OnExit
// would not cover them.
void SuccessViewLogic::After(float seconds, const char* key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, key, [fn = std::move(fn)](float) { fn(); }),
                                        seconds, 1, -1);
}
