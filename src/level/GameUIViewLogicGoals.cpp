// The level screen's goals: the panel that lists the level's collectable goals once, right after the
// welcome, and flies their icons onto the board letters; the basket's have/need counter, the recipe
// mark and the exchange count; and each collected element's grant, flight, sounds and effects.
#include <algorithm>
#include <limits>

#include "core/CallTrace.h"
#include "core/IItemVO.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Log.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"
#include "level/CollectNumberMoveLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/LevelLine.h"
#include "platform/ABTestManager.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/ItemDataModel.h"
#include "player/ItemVO.h"
#include "boot/res/ResCacheManager.h"
#include "ui/FxEffectManager.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
namespace tw = engine::tween;

// Effects that stay until the effect pool is cleared.
constexpr float kUntilCleared = std::numeric_limits<float>::max();
// Item ids reach this code as plain ints, in ElementInfoVo::Type and in the itemId parameters, so
// the enum values are cast once here and compared as ints below.
constexpr int kCoin = static_cast<int>(EItemID::Coin);
constexpr int kStar = static_cast<int>(EItemID::Star);
constexpr int kChip = static_cast<int>(EItemID::ThemeChip);
constexpr int kComboExtraWord = static_cast<int>(EItemID::ComboExtraWord);
constexpr int kDish = static_cast<int>(EItemID::ChallengeDishes);

std::string Num(int v) { return engine::NumberFormat::ToString(v); }
EItemType TypeOf(int itemId) { return ItemVO::GetItemType(itemId); }
// Accepts null, so callers can pass the result of a handle's Get() or of Obj() without checking it
// first.
void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <class C>
engine::GameObject* Obj(const engine::Handle<C>& h) {
  // Reads the handle once and gives null when it yields no component, which lets Show(Obj(...),
  // ...) do nothing for a missing widget.
  C* c = h.Get();
  return c ? &c->gameObject() : nullptr;
}
float RectWidth(const engine::Transform* t) {
  // A null transform and one without a RectTransform both give 0. Callers that divide by the width
  // must therefore test it for being above 0 first.
  const engine::RectTransform* r = t ? t->gameObject().rectTransform() : nullptr;
  return r ? r->rect().width : 0;
}
void Grant(int itemId, int count, EItemChgReason reason) {
  ItemDataModel& items = *ObjectManager::GetInstance().itemDataModel;
  items.ChangeItemNum(itemId, count, reason, false);
  items.GetItem(itemId, count, reason, InfoReportSource::UIGame);
}
}  // namespace

void GameUIViewLogic::RegisterGoalListeners() {
  AddEventListener(Ev::ELEMENTCOLLECTION, engine::Bind(this, &GameUIViewLogic::AddElement));
  AddEventListener(Ev::UpdateUICollectItem, engine::Bind(this, &GameUIViewLogic::UpdateUICollectItem));
  AddEventListener(Ev::ShowCreamCollectLetterFx, engine::Bind(this, &GameUIViewLogic::ShowCreamCollectLetterFx));
}

// ---- the goals panel

std::vector<ElementInfoVo> GameUIViewLogic::GatherGoalElements() const {
  std::vector<ElementInfoVo> out;
  const auto main = m_stageData ? m_stageData->m_mainStage : nullptr;
  if (!main) return out;
  // The list holds pointers to the four config handles, so a stage that lacks one of them just
  // skips it. The goals come out in this order, which is also the order the panel receives them
  // in.
  for (const auto* row : {&main->collectItem2PassStageConfig, &main->challengeGamePlayConfig,
                          &main->challengeGamePlayCookbookConfig, &main->challengeJumpCookbookConfig})
    if (*row) out.insert(out.end(), (*row)->collectItems.begin(), (*row)->collectItems.end());
  // The combo goal is added only when the combo play really has a reward, and the break keeps it
  // to one entry even if several rows of the table carry the extra-word item.
  if (main->comboPlayData && main->comboPlayData->GetComboReward())
    for (const auto& [index, item] : main->comboPlayData->ComboStarTab)
      if (item.id == kComboExtraWord) {
        out.emplace_back("", index, kComboExtraWord, item.num);
        break;
      }
  return out;
}

// Every early exit raises SwitchGameState, so the level's flow goes on when there is nothing to
// show. Once the panel is up, that duty passes to the timed chain below, which ends in FlyGoals.
void GameUIViewLogic::ShowUISlider(int, const engine::EventData&) {
  Orv::GameDataVO* vo = level::PlayedRecord();
  auto moveOn = [] { level::Raise(Ev::SwitchGameState); };
  if (!vo || vo->HasShowCollectPanel) return moveOn();
  // The flag is set and saved before the goals are gathered, so a record shows its panel at most
  // once. A later call for the same record goes straight on, and so does one for a stage that
  // turned out to have no goals.
  vo->HasShowCollectPanel = true;
  level::Progress().SaveGameData(GameCSVType::None);
  const std::vector<ElementInfoVo> goals = GatherGoalElements();
  if (goals.empty()) return moveOn();
  level::Raise(Ev::LockUI);
  const auto main = m_stageData ? m_stageData->m_mainStage : nullptr;
  const char* layout = main && main->isHardLevel == 1 ? kGoalsPanelHard : kGoalsPanel;
  engine::GameObject* tpl = resLoader ? resLoader->LoadSync<engine::GameObject>(layout) : nullptr;
  if (!tpl) {
    engine::Debug::LogError(std::string("GameUIViewLogic: the goals panel '") + layout + "' is missing");
    return moveOn();
  }
  engine::GameObject& panel = engine::Instantiate(*tpl, &Root(), false);
  panel.transform().set_localPosition({0, 0, 0});
  panel.transform().set_localRotation(engine::Quaternion::identity());
  panel.transform().set_localScale(engine::Vector3::one());
  if (engine::RectTransform* r = panel.rectTransform()) {
    r->set_sizeDelta({static_cast<float>(engine::Screen::width()), 238});
    // The start position depends on the screen: at a height of 2000 the anchored y is -1200. The
    // tween below then brings the panel to a local y of 100.
    r->set_anchoredPosition({0, -0.6f * static_cast<float>(engine::Screen::height())});
  }
  UICollectItemsPanel* goalsPanel = panel.GetComponent<UICollectItemsPanel>();
  if (!goalsPanel) {
    engine::Debug::LogError(std::string("GameUIViewLogic: the goals panel '") + layout + "' has no UICollectItemsPanel");
    return moveOn();
  }
  CollectItemsPanel = goalsPanel;
  goalsPanel->Init(goals, resLoader.get());
  Play("sound_Level_prop_show");
  // The steps are chained: 0.3 s to slide in, 1.5 s to read, then the counts disappear and the
  // background starts its 1 s move upwards. FlyGoals follows 0.3 s into that move, about 2.1 s
  // after the slide began, so the icons leave while the background is still moving.
  tw::DOLocalMoveY(panel.transform(), 100, 0.3f)
      .SetEase(tw::Ease::InSine)
      .SetLink(&panel)
      .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.GoalsShown", [this] {
        Schedule(Orv::ScheduleAction::Owned(this, "GameUIViewLogic.GoalsLeave", [this](float) {
                   // The panel is fetched again from its handle, because it may be gone by the
                   // time the delay has run out. The chain then stops here.
                   UICollectItemsPanel* p = CollectItemsPanel.Get();
                   if (!p) return;
                   for (UICollectItem* c : p->GetItems()) Show(Obj(c->StepCount), false);
                   if (engine::RectTransform* back = p->BackImage.Get())
                     tw::DOLocalMoveY(*back, 800, 1.0f).SetEase(tw::Ease::InSine).SetLink(&back->gameObject());
                   Schedule(Orv::ScheduleAction::Owned(this, "GameUIViewLogic.GoalsFly",
                                                       [this](float) { FlyGoals(); }),
                            0.3f, 1, -1);
                 }),
                 1.5f, 1, -1);
      }));
}

// Sends each cell of the panel on its way. The extra-word cell is animated here, onto the combo
// box, while every other cell is handed to the listeners of FlyCollectItemToLetter.
void GameUIViewLogic::FlyGoals() {
  UICollectItemsPanel* p = CollectItemsPanel.Get();
  if (!p) return;
  Play("sound_Level_food_inlay");
  level::Progress().SaveGameData(GameCSVType::None);
  for (UICollectItem* cell : p->GetItems()) {
    // The emptiness test must come first, since front() on an empty list is undefined behaviour. A
    // cell without items takes the ordinary path below.
    if (!cell->ItemVoList.empty() && cell->ItemVoList.front().Type == kComboExtraWord) {
      engine::GameObject* box = ComboView() ? ComboView()->ComboBox.Get() : nullptr;
      const float iconWidth = RectWidth(Obj(cell->ItemSprite) ? &cell->ItemSprite->transform() : nullptr);
      // Makes the icon land at the width of the combo box: a box 120 wide and an icon 60 wide give
      // a scale of 2. Without a box, or with an icon width of 0, the scale stays 1 and nothing is
      // divided by zero.
      const float scale = box && iconWidth > 0 ? RectWidth(&box->transform()) / iconWidth : 1.0f;
      const engine::Vector3 at =
          (box ? box->transform().position() : engine::Vector3{}) + engine::Vector3{0.27f, 0.13f, 0};
      // The flight lasts a second, so the callback holds handles, not raw pointers, and checks
      // both objects again on landing. SwitchGameState is raised even if either of them is gone by
      // then.
      const engine::Handle<UICollectItem> cellH(cell);
      const engine::Handle<engine::GameObject> boxH(box);
      tw::DOScale(cell->transform(), scale, 1.0f).SetLink(&cell->gameObject());
      tw::DOMove(cell->transform(), at, 1.0f)
          .SetLink(&cell->gameObject())
          .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.ComboGoalLanded", [cellH, boxH] {
            if (UICollectItem* c = cellH.Get()) c->gameObject().SetActive(false);
            if (engine::GameObject* b = boxH.Get()) b->SetActive(true);
            level::Raise(Ev::SwitchGameState);
          }));
      continue;
    }
    // The cell is hidden before the event goes out. The event carries the cell itself, so its
    // listeners can still read the cell's data and position while it is inactive.
    cell->gameObject().SetActive(false);
    level::Raise(Ev::FlyCollectItemToLetter, engine::EventData(static_cast<const engine::Object*>(cell)));
  }
}

// ---- the basket

void GameUIViewLogic::UpdateUICollectItem(int, const engine::EventData&) {
  engine::GameObject* basket = goalsUi.Basket.Get();
  if (!basket) return;
  // Every total is the current board's own: adding to the last refresh counted a board twice when it
  // was refreshed again (on GAMEUIVIEW_UPDATE and after a tile transit).
  m_ChipCount = m_FoodCount = m_CookbookCount = 0;
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  const auto row = plane ? plane->m_stage : nullptr;
  // Adds up the counts over every play of the board's stage row. Two plays asking for 2 and 3 food
  // items give m_FoodCount = 5. Chips are matched by item id, food and recipes by item type, so
  // different food items share one total.
  if (row)
    for (const auto& play : row->GamePlayList)
      if (play)
        for (const ElementInfoVo& e : play->collectItems) {
          if (e.Type == kChip) m_ChipCount += e.Count;
          if (TypeOf(e.Type) == EItemType::CookFood) m_FoodCount += e.Count;
          if (TypeOf(e.Type) == EItemType::Cookbook) m_CookbookCount += e.Count;
        }
  const Orv::GameDataVO* vo = level::PlayedRecord();
  // The basket has one text for both kinds. On a board that has chips as well as food, the food
  // block runs second, so its numbers and icon are the ones that remain. With 1 food item recorded
  // and 5 needed the text reads "1/5".
  if (m_ChipCount < 1 && m_FoodCount < 1) {
    basket->SetActive(false);
  } else {
    basket->SetActive(true);
    engine::Text* text = goalsUi.BasketText.Get();
    if (m_ChipCount > 0) {
      if (text) text->text = Num(vo ? vo->ItemChip : 0) + "/" + Num(m_ChipCount);
      Show(goalsUi.ChipImg.Get(), true);
      Show(goalsUi.CookFood.Get(), false);
    }
    if (m_FoodCount > 0) {
      if (text) text->text = Num(vo ? vo->FoodCount : 0) + "/" + Num(m_FoodCount);
      Show(goalsUi.ChipImg.Get(), false);
      Show(goalsUi.CookFood.Get(), true);
    }
  }
  // The count is written only while the exchange panel is active. LandElement writes the same text
  // as each exchange item arrives.
  if (engine::GameObject* exchange = Obj(goalsUi.ExchangeItemPanelAnim); exchange && exchange->activeSelf())
    if (engine::Text* t = goalsUi.ExchangeCount.Get()) t->text = "x" + Num(plane ? plane->ExchangeCount : 0);
  if (m_CookbookCount > 0) {
    Show(goalsUi.CookBook.Get(), true);
    // The recipe counts as finished once the board's in-game rewards contain any item of the
    // Cookbook type, whichever recipe it is.
    bool finished = false;
    if (plane)
      for (const auto& kv : plane->GetRewardInGame())
        if (TypeOf(kv.first) == EItemType::Cookbook) finished = true;
    Show(goalsUi.CookbookFinshObj.Get(), finished);
  } else {
    Show(goalsUi.CookBook.Get(), false);
  }
}

// Books a collected item in two places: the current board's counters, which LandElement shows, and
// the played record, which is then saved. Items that are not chips, food or exchange items return
// before anything is changed or saved.
void GameUIViewLogic::UpdateBasket(int itemId, int count) {
  Orv::GameDataVO* vo = level::PlayedRecord();
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  // Pointers to members pick the matching pair of counters once, so the additions below are
  // written only once. A new counted item type needs a branch that sets both pointers, because
  // both are dereferenced without a further check.
  int32_t Orv::GameDataVO::*record = nullptr;
  int PlaneLogicData::*board = nullptr;
  if (itemId == kChip) {
    record = &Orv::GameDataVO::ItemChip;
    board = &PlaneLogicData::ItemChip;
  } else if (TypeOf(itemId) == EItemType::CookFood) {
    record = &Orv::GameDataVO::FoodCount;
    board = &PlaneLogicData::FoodCount;
  } else if (TypeOf(itemId) == EItemType::ExchangeItem) {
    record = &Orv::GameDataVO::ExchangeCount;
    board = &PlaneLogicData::ExchangeCount;
  } else {
    return;
  }
  if (plane) (*plane).*board += count;
  if (vo) (*vo).*record += count;
  level::Progress().SaveGameData(GameCSVType::None);
}

// ---- collected elements

int GameUIViewLogic::ChallengeBonus(int itemId) {
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(itemId);
  // An item without a row, or one that is not a challenge item, is worth 1.
  if (!row || row->type != static_cast<int>(EItemType::ChallengeItem)) return 1;
  // The test group decides which column holds the bonus: a row with relatedID 10 and lifetime 3
  // gives 10 in group 2 and 3 in any other. GetItemTargetPos checks the same tag to send the
  // number to the time or the step display, so the two choices must stay in step.
  return ABTestManager::ChallengeABTestTag() == 2 ? row->relatedID : row->lifetime;
}

// Handles one collected element from start to finish. Progress, the grant and the basket counters
// are booked at once, while the flights only decide when the counter text, the effects and the
// challenge follow-ups appear. The item is thus already granted if a flight never completes.
void GameUIViewLogic::AddElement(int, const engine::EventData& data) {
  GameLetterElement* element = data.As<GameLetterElement>();
  if (!element) return;
  const ElementInfoVo info = element->Data;  // the element goes back to its pool before some flights end
  const int itemId = info.Type;
  Orv::GameDataVO* vo = level::PlayedRecord();
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  const auto stageRow = plane ? plane->m_stage : nullptr;
  if (vo && info.GPT == GamePlayType::GPT_ELEMENT_LETTER) {
    // The finish time is recorded only by the collection that brings the count exactly to the
    // number of goals: with three configured items, the third one does it. An element word, in the
    // branch below, records its finish on each collection.
    ++vo->collectItemsCount;
    const auto& goal = stageRow ? stageRow->collectItem2PassStageConfig : nullptr;
    if (goal && vo->collectItemsCount == static_cast<int>(goal->collectItems.size()))
      vo->AddGamePlayFinishTime(stageRow->stage, static_cast<int>(GamePlayType::GPT_ELEMENT_LETTER));
  } else if (vo && stageRow && info.GPT == GamePlayType::GPT_ELEMENT_WORD) {
    vo->AddGamePlayFinishTime(stageRow->stage, static_cast<int>(GamePlayType::GPT_ELEMENT_WORD));
  }
  if (m_dogStateMachine) m_dogStateMachine->ChangeState(StateType::ShowOffState);

  engine::GameObject* fx = AddElementFx(element->gameObject(), itemId);
  const engine::Vector3 target = GetItemTargetPos(itemId);
  // AddElementFx decides what flies. If it returns an effect, the element is hidden and the effect
  // travels in its place; otherwise the element itself is moved under the root, keeping its world
  // position, so that it can leave its letter.
  engine::GameObject* flying = fx ? fx : &element->gameObject();
  if (fx) {
    element->gameObject().SetActive(false);
  } else {
    element->transform().SetParent(&Root(), true);
  }
  GetTargetScale(*flying, itemId);
  // Coins fly in the pop-up layer. The new parent keeps the world position, so the local z is then
  // set to 0 to put the coin on that layer's own plane.
  if (itemId == kCoin)
    if (engine::GameObject* pop = Orv::ViewManager::Instance().LayerHost(Orv::ViewManager::ViewLayer::POP)) {
      flying->transform().SetParent(&pop->transform(), true);
      engine::Vector3 p = flying->transform().localPosition();
      p.z = 0;
      flying->transform().set_localPosition(p);
    }

  // The play type's number is used directly as the change reason, so the values of GamePlayType
  // and EItemChgReason have to match for every type that gets here.
  if (info.GPT != GamePlayType::GPT_COMBO_WORD) {
    Grant(itemId, info.Count, static_cast<EItemChgReason>(static_cast<int>(info.GPT)));
  } else if (!addComboWord) {
    // Several elements can arrive for one combo word, but the reward is granted only with the
    // first. What is granted is the stage's combo reward, not the item and count in the element's
    // own data.
    addComboWord = true;
    const auto main = m_stageData ? m_stageData->m_mainStage : nullptr;
    if (const auto reward = main && main->comboPlayData ? main->comboPlayData->GetComboReward() : std::nullopt)
      Grant(reward->Type, reward->Count, EItemChgReason::GPT_COMBO_WORD);
  }

  const engine::Handle<GameLetterElement> elementH(element);
  const engine::Handle<engine::GameObject> flyingH(flying);
  if (info.GPT == GamePlayType::GPT_CHALLENGE_COLLECTION) {
    const int bonus = ChallengeBonus(itemId);
    // The position is copied now because the callback returns the element to its pool before the
    // number is shown, and the number has to start where the element was collected.
    const engine::Vector3 start = element->transform().position();
    tw::DOScale(flying->transform(), 0.0f, 0.1f)
        .SetLink(flying)
        .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.ChallengeItemTaken", [this, elementH, info, start,
                                                                                        target, bonus] {
          if (GameLetterElement* e = elementH.Get()) e->Recovery();
          auto number = std::make_shared<CollectNumberMoveData>();
          number->pos = start;
          number->moveTargetPos = target;
          number->Num = bonus;
          // The element's own data may already serve another cell from the pool: the follow-up books
          // the copy taken at the collection.
          number->CallBack = engine::Action::Owned(this, "GameUIViewLogic.ChallengeBonus", [this, info] {
            // The number's flight ends some time after the collection. The bonus is booked only if
            // the challenge line is still the one being played and the stage data still exists.
            if (level::PlayedLine() != GameCSVType::Challenge || !m_stageData) return;
            m_stageData->OnCollectChallengeItem(info);
            OnCollectItem();
          });
          Orv::ViewManager::Instance().ShowView<CollectNumberMoveLogic>(number, Orv::ViewManager::ViewLayer::POP,
                                                                        true);
        }));
  } else if (info.GPT == GamePlayType::GPT_CHALLENGE_COOKBOOK || info.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) {
    // The score is booked at the moment of collection, while the cookbook progress itself waits
    // for the dish to land.
    if (m_stageData) m_stageData->CollectCookbookScore();
    const bool jump = info.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK;
    tw::Sequence& s = tw::NewSequence();
    s.Append(tw::DOMove(flying->transform(), target, 1.0f)).Join(tw::DOScale(flying->transform(), 0.5f, 1.0f));
    s.SetLink(flying).OnComplete(engine::Action::Owned(this, "GameUIViewLogic.DishLanded", [this, elementH, jump] {
      if (GameLetterElement* e = elementH.Get()) e->Recovery();
      if (m_stageData) {
        if (jump) {
          m_stageData->OnCollectJumpCookbook();
        } else {
          m_stageData->OnCollectCookbook();
        }
      }
      PlaySpineAndCookAim(true);
    }));
  } else {
    const bool recipe = TypeOf(itemId) == EItemType::Cookbook;
    // An ordinary item takes 0.6 s, as long as the trail effect that AddElementFx hangs on food,
    // exchange and challenge items. A recipe takes 1 s, which leaves room for its 0.9 s scaling in
    // GetTargetScale.
    tw::DOMove(flying->transform(), target, recipe ? 1.0f : 0.6f)
        .SetLink(flying)
        .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.ElementLanded", [this, elementH, itemId, recipe] {
          LandElement(elementH, itemId, recipe);
        }));
  }

  if (TypeOf(itemId) == EItemType::CookFood)
    Schedule(Orv::ScheduleAction::Owned(this, "GameUIViewLogic.BasketClip",
                                        [this](float) {
                                          if (engine::GameObject* b = goalsUi.Basket.Get())
                                            if (auto* a = b->GetComponent<engine::Animation>()) a->Play();
                                        }),
             0.4f, 1, -1);
  // The counters rise now, but the text changes on landing. If two food items are collected in
  // quick succession on a board at "1/5", the first landing already shows "3/5".
  UpdateBasket(itemId, info.Count);
  if (TypeOf(itemId) == EItemType::ExchangeItem) CollectExchangeItem();

  // The decision is made before the flag is set, and that order matters: the first combo element
  // still plays its sound and the ones after it stay silent. Swapping the two lines would mute
  // them all.
  const bool sound = info.GPT != GamePlayType::GPT_COMBO_WORD || !playComboBoxCoinAudio;
  if (info.GPT == GamePlayType::GPT_COMBO_WORD) playComboBoxCoinAudio = true;
  if (sound) {
    const char* name = itemId == kCoin ? "sound_coins_get" : itemId == kStar ? "sound_close_star_fly2" : "sound_xiangqian";
    Schedule(Orv::ScheduleAction::Owned(this, std::string("GameUIViewLogic.ElementSound.") + name,
                                        [this, name](float) { Play(name); }),
             0.5f, 1, -1);
  }
}

// Ends an ordinary flight. The counter texts come first and do not need the element, so they are
// refreshed even if it is already gone. ITEM_UPDATE, the return to the pool and the recipe effects
// happen only while the element still exists.
void GameUIViewLogic::LandElement(const engine::Handle<GameLetterElement>& element, int itemId, bool recipe) {
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  engine::Text* text = goalsUi.BasketText.Get();
  if (text && plane && TypeOf(itemId) == EItemType::CookFood) text->text = Num(plane->FoodCount) + "/" + Num(m_FoodCount);
  if (text && plane && itemId == kChip) text->text = Num(plane->ItemChip) + "/" + Num(m_ChipCount);
  if (engine::Text* t = goalsUi.ExchangeCount.Get(); t && plane && TypeOf(itemId) == EItemType::ExchangeItem)
    t->text = "x" + Num(plane->ExchangeCount);
  GameLetterElement* e = element.Get();
  if (!e) return;
  level::Raise(UserEventType::ITEM_UPDATE, itemId);
  e->Recovery();
  if (!recipe) return;
  // Shared by both recipe effects. It does nothing when the effect could not be created or has no
  // RectTransform.
  auto placeAt = [](engine::GameObject* fx, engine::Vector2 at) {
    if (engine::RectTransform* r = fx ? fx->rectTransform() : nullptr) r->set_anchoredPosition(at);
  };
  Orv::FxEffectManager& fxs = Orv::FxEffectManager::Instance();
  placeAt(fxs.PlayFxAtTarget("effect_caipuwancheng_lizi", goalsUi.CookParent.Get(), 1, FxEffectType::InGame), {10, 30});
  // The second effect starts 0.8 s after landing, while the first, played for 1 s, is still
  // showing, so one runs into the other.
  Schedule(Orv::ScheduleAction::Owned(this, "GameUIViewLogic.RecipeTick",
                                      [this, placeAt](float) {
                                        placeAt(Orv::FxEffectManager::Instance().PlayFxAtTarget(
                                                    "dagou_anim", goalsUi.CookParent.Get(), kUntilCleared, FxEffectType::InGame),
                                                {5, 35});
                                      }),
           0.8f, 1, -1);
}

// Opens the exchange panel if it is closed and plays the collect clip in it. Counted from the
// collection, the clip starts at 0.3 s, the button works again at 1 s and the panel tries to close
// at 2.3 s.
void GameUIViewLogic::CollectExchangeItem() {
  if (engine::Button* b = goalsUi.ExchangeBtn.Get()) b->set_interactable(false);
  // Timers left from an earlier collection are cancelled, or the old ones could enable the button
  // or close the panel in the middle of this one. Both are scheduled through Bind on a method, so
  // that the same expression can name them again here.
  UnSchedule(engine::Bind(this, &GameUIViewLogic::SetExchangeActive));
  UnSchedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel));
  engine::Animation* panel = goalsUi.ExchangeItemPanelAnim.Get();
  if (!m_exchangeOpen) {
    m_exchangeOpen = true;
    if (panel) panel->Play("ui_LeavesCollect_show_ani");
  }
  Schedule(Orv::ScheduleAction::Owned(this, "GameUIViewLogic.ExchangeCollect",
                                      [this](float) {
                                        if (engine::Animation* a = goalsUi.ExchangeItemPanelAnim.Get())
                                          a->Play("ui_LeavesCollect_collect_ani");
                                        if (engine::Image* img = goalsUi.ExchangeItemImg.Get())
                                          Orv::FxEffectManager::Instance().PlayFxAtTarget(
                                              "ui_effect_LeavesCollect", &img->transform(), 0.5f, FxEffectType::InGame);
                                        Schedule(engine::Bind(this, &GameUIViewLogic::AutoHideExchangePanel), 2.0f, 1, -1);
                                      }),
           0.3f, 1, -1);
  Schedule(engine::Bind(this, &GameUIViewLogic::SetExchangeActive), 1.0f, 1, -1);
}

void GameUIViewLogic::SetExchangeActive(float) {
  if (engine::Button* b = goalsUi.ExchangeBtn.Get()) b->set_interactable(true);
}

// Closes the panel unless it is already closed or one of its clips is still playing. The button is
// disabled for the hide clip and enabled again after 0.5 s.
void GameUIViewLogic::AutoHideExchangePanel(float) {
  engine::Animation* panel = goalsUi.ExchangeItemPanelAnim.Get();
  if (!m_exchangeOpen || (panel && panel->isPlaying())) return;
  if (engine::Button* b = goalsUi.ExchangeBtn.Get()) b->set_interactable(false);
  m_exchangeOpen = false;
  if (panel) panel->Play("ui_LeavesCollect_hide_ani");
  Schedule(engine::Bind(this, &GameUIViewLogic::SetExchangeActive), 0.5f, 1, -1);
}

// The return value tells AddElement what to move: an effect that replaces the element, as for
// coins and recipes, or null when the element should fly itself. Food, exchange and challenge
// items return null although they do play an effect, because that trail is attached to the element
// and travels with it.
engine::GameObject* GameUIViewLogic::AddElementFx(engine::GameObject& obj, int itemId) {
  Orv::FxEffectManager& fxs = Orv::FxEffectManager::Instance();
  const EItemType type = TypeOf(itemId);
  if (itemId == kCoin)
    return fxs.PlayFxAtPosition("Effect_SettlementView_jinbi", &Root(), obj.transform().position(),
                                engine::Vector3::one(), 0.7f, FxEffectType::InGame, true);
  if (type == EItemType::CookFood || type == EItemType::ExchangeItem || type == EItemType::ChallengeItem) {
    Play("sound_level_shicaishouji");
    fxs.PlayFxAtTarget("effect_shucaishouji_tuowei", &obj.transform(), 0.6f, FxEffectType::InGame);
    return nullptr;
  }
  if (type != EItemType::Cookbook) return nullptr;
  Play("sound_level_caipushouji");
  const auto board = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  // The recipe effect takes the board's current scale, so that it starts at the size of the
  // board's own contents. Without a board it starts at scale 1.
  const engine::Vector3 scale = board ? board->LocalScale : engine::Vector3::one();
  engine::GameObject* fx = fxs.PlayFxAtPosition("caipu_ani", goalsUi.CookParent.Get(), obj.transform().position(),
                                                scale, kUntilCleared, FxEffectType::InGame, true);
  if (!fx) return nullptr;
  // The element is hidden only once the effect is known to exist. If creating it fails, the
  // element stays visible and makes the flight itself.
  obj.SetActive(false);
  if (auto* skeleton = fx->GetComponentInChildren<engine::skeletal::SkeletonAnimation>())
    skeleton->state().SetAnimation(0, "fly_1", false);
  return fx;
}

// Gives the world position an item flies to. Particular ids are tested before the item types, and
// a missing widget counts as the world origin, so the result is always usable. Without a chip
// logo, for example, a chip's target is (0, 0.08, 0).
engine::Vector3 GameUIViewLogic::GetItemTargetPos(int itemId) const {
  auto at = [](const engine::Transform* t) { return t ? t->position() : engine::Vector3{}; };
  const ChallengeUI* challenge = m_challengeUI.Get();
  auto atObject = [&at](const auto* c) { return at(c ? &c->gameObject().transform() : nullptr); };
  if (itemId == kDish) return atObject(challenge ? challenge->ChallengeCookImg.Get() : nullptr);
  if (itemId == kChip) return at(goalsUi.ChipLogo.Get()) + engine::Vector3{0, 0.08f, 0};
  if (itemId == kCoin) return at(comboUi.GoldIcon.Get());
  const EItemType type = TypeOf(itemId);
  if (type == EItemType::Cookbook) {
    engine::GameObject* book = goalsUi.CookBook.Get();
    return at(book ? &book->transform() : nullptr) + engine::Vector3{0.05f, 0.35f, 0};
  }
  if (type == EItemType::ExchangeItem) return at(goalsUi.ExchangeTarget.Get());
  if (type == EItemType::ChallengeItem) {
    if (!challenge) return {};
    engine::GameObject* limit = ABTestManager::ChallengeABTestTag() == 2 ? challenge->TimeLimitObj.Get() : challenge->StepLimitObj.Get();
    return at(limit ? &limit->transform() : nullptr);
  }
  // Everything not matched above heads for the food icon, so this is the target for food and also
  // for ids such as the star.
  engine::GameObject* food = goalsUi.CookFood.Get();
  return at(food ? &food->transform() : nullptr);
}

void GameUIViewLogic::GetTargetScale(engine::GameObject& obj, int itemId) {
  engine::Transform& t = obj.transform();
  if (itemId == kChip) {
    const float own = RectWidth(&t);
    tw::DOScale(t, own > 0 ? RectWidth(goalsUi.ChipLogo.Get()) / own : 1.0f, 0.3f).SetLink(&obj);
  } else if (itemId == kCoin) {
    tw::DOScale(t, 1.0f, 0.3f).SetLink(&obj);
  }
  const EItemType type = TypeOf(itemId);
  if (type == EItemType::CookFood) {
    tw::Sequence& s = tw::NewSequence();
    s.Append(tw::DOScale(t, 1.2f, 0.3f)).Append(tw::DOScale(t, 0.0f, 0.3f));
    // The two 0.3 s steps add up to the 0.6 s of the item's flight, so this feedback effect
    // appears on the food icon just as the item arrives.
    s.SetLink(&obj).OnComplete(engine::Action::Owned(this, "GameUIViewLogic.FoodLanded", [this] {
      if (engine::GameObject* food = goalsUi.CookFood.Get())
        Orv::FxEffectManager::Instance().PlayFxAtTarget("effect_shucaishouji_fankui", &food->transform(), 1.5f,
                                                        FxEffectType::InGame);
    }));
  }
  if (type == EItemType::Cookbook) {
    // The book's clip starts after 0.9 s, shortly before the recipe completes its 1 s flight, so
    // the book is already moving when the recipe reaches it.
    tw::DOScale(t, 1.0f, 0.9f).SetLink(&obj).OnComplete(engine::Action::Owned(this, "GameUIViewLogic.RecipeScaled", [this] {
      if (engine::GameObject* book = goalsUi.CookBook.Get())
        if (auto* a = book->GetComponent<engine::Animation>()) a->Play();
    }));
  } else {
    tw::DOScale(t, 1.0f, 0.3f).SetLink(&obj);
  }
}

void GameUIViewLogic::ShowCreamCollectLetterFx(int, const engine::EventData& data) {
  engine::GameObject* letter = data.As<engine::GameObject>();
  if (!letter) return;
  Play("sound_level_shicaishouji");
  engine::GameObject* fx = Orv::FxEffectManager::Instance().PlayFxAtTarget(
      "effect_cancheshouji_tuowei", &letter->transform(), 0.6f, FxEffectType::InGame);
  engine::Button* cream = goalsUi.CreamBtn.Get();
  // If the button is missing, the trail still plays on the letter but does not fly anywhere.
  if (!fx || !cream) return;
  const engine::Handle<engine::Button> creamH(cream);
  tw::DOMove(fx->transform(), cream->transform().position(), 0.6f)
      .SetLink(fx)
      .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.CreamLanded", [creamH] {
        engine::Button* c = creamH.Get();
        engine::Transform* holder = c ? c->transform().parent() : nullptr;
        if (!holder) return;
        // The glow lights up behind the truck: played on the button it covered the truck with a pale disc
        // for as long as vowels kept landing.
        engine::GameObject* glow = Orv::FxEffectManager::Instance().PlayFxAtPosition(
            "effect_ui_shoujifankui", holder, c->transform().position(), engine::Vector3::one(), 0.5f,
            FxEffectType::InGame, true);
        if (!glow) return;
        const int truck = c->transform().GetSiblingIndex();
        // Later siblings are drawn on top. With the truck at index 2 and the new glow at 5, the
        // glow moves to 2 and pushes the truck to 3, in front of it. A glow already below the
        // truck is left alone, since moving it up to the truck's index would put it in front.
        if (glow->transform().GetSiblingIndex() > truck) glow->transform().SetSiblingIndex(truck);
      }));
}

// Takes an element from the resource cache and places it on a letter. It returns null when the
// letter has no object or the cache has nothing to give, so callers must check. The letter is
// tested first so that no element is taken without a place to go.
UIElement* GameUIViewLogic::CreateElement(LetterObject& letterObj) {
  engine::GameObject* letter = letterObj.Obj();
  UIElement* e = letter ? ResCacheManager::GetInstance().GetRes<UIElement>() : nullptr;
  if (!e) return nullptr;
  e->transform().SetParent(&letter->transform(), false);
  // A reused element can still have the scale, position and active state of its last flight, so
  // all of them are set again here.
  e->transform().set_localScale(engine::Vector3::one());
  e->transform().set_localPosition({0, 0, 0});
  // As the first sibling, the element is drawn behind the letter's other children.
  e->transform().SetAsFirstSibling();
  e->gameObject().SetActive(true);
  return e;
}
