// The level screen's combo operations: the combo bar driven by the board's combo events, the combo box
// of combo-word rows, the normal-combo reward pile, the gold wheel letter of combo-letter rows, the
// combo-lost sequence and the combo-recover button.
#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/Utf8.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "level/GameUIViewLogic.h"
#include "platform/InfoReportSource.h"
#include "player/EItemChgReason.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "shop/UserADDataModel.h"
#include "story/tutorial/GuideManager.h"
#include "ui/FxEffectManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/MovingItem.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
// Sends a tagged event over the shared event bus. The payload defaults to an empty one, so signals
// without data need just the tag.
void Raise(Ev tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }
ItemDataModel& Items() { return *ObjectManager::GetInstance().itemDataModel; }
// Looks up the saved record for the game type that is current at the moment of the call. Delayed
// callbacks below call it again instead of keeping a pointer, and the callers test the result for
// null.
Orv::GameDataVO* LineRecord() {
  return ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameViewLogicData::Instance().m_gameCsvType);
}
constexpr int kGuideComboRecover = 6;  // GuideNewFunctionType.ComboRecover
constexpr const char* kTrailFx = "effect_YelvoRestaurant_combo_chuxian_tuowei";
constexpr const char* kBoxFx = "effect_ui_jinbici_baoxiang";
constexpr float kGoldLetterFlight = 1.0f;
constexpr const char* kCoinFx = "Effect_SettlementView_jinbi_flip";

// A handle that no longer resolves to an object is skipped, so callers can pass unset or expired
// handles without a test of their own.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

// Ties the board's combo events to this screen's handlers. ResumeCombo goes through a lambda
// because its target takes no event arguments; the lambda drops them and is owned by this view.
void GameUIViewLogic::RegisterComboListeners() {
  AddEventListener(Ev::RIGHTWORD, engine::Bind(this, &GameUIViewLogic::OnRightWord));
  AddEventListener(Ev::UPDATE_COMBOBTN, engine::Bind(this, &GameUIViewLogic::OnUpdateComboBtn));
  AddEventListener(Ev::INIT_COMBO_VIEW, engine::Bind(this, &GameUIViewLogic::InitComboView));
  AddEventListener(Ev::UPDATE_COMBO_VIEW, engine::Bind(this, &GameUIViewLogic::UpdateCombo));
  AddEventListener(Ev::ResumeCombo, engine::Callback<void(int, const engine::EventData&)>::Owned(
                                        this, "GameUIViewLogic.ResumeCombo",
                                        [this](int, const engine::EventData&) { ComboTipSMoveEffect(); }));
  AddEventListener(Ev::UPDATE_COMBO_TIPS, engine::Bind(this, &GameUIViewLogic::UpdateComboTips));
  AddEventListener(Ev::COMBO_FINISH, engine::Bind(this, &GameUIViewLogic::ComboFinish));
  AddEventListener(Ev::COMBO_ADD_REWARD, engine::Bind(this, &GameUIViewLogic::ComboRward));
  AddEventListener(Ev::ComboBox_Open, engine::Bind(this, &GameUIViewLogic::OpenComboBox));
  AddEventListener(Ev::ComboBox_AddItem, engine::Bind(this, &GameUIViewLogic::ComboBoxAddItem));
  AddEventListener(Ev::ClearComboBar, engine::Bind(this, &GameUIViewLogic::ClearComboBar));
  AddEventListener(Ev::DogComboFinish, engine::Bind(this, &GameUIViewLogic::DogComboFinish));
  AddEventListener(Ev::FinishNormalCombo, engine::Bind(this, &GameUIViewLogic::FinishNormalCombo));
}

// Caches the main stage's combo row for later updates. With no stage data or no main stage the
// cache becomes null, which makes UpdateCombo return early. The bar gets its row before
// InitByRecord applies the saved state.
void GameUIViewLogic::InitComboView(int, const engine::EventData&) {
  const auto main = m_stageData ? m_stageData->GetMainStage() : nullptr;
  m_comboPlayData = main ? main->comboPlayData : nullptr;
  if (ComboViewLogic* bar = ComboView()) bar->initData(m_comboPlayData);
  InitByRecord(m_comboPlayData);
}

void GameUIViewLogic::UpdateCombo(int, const engine::EventData&) {
  ComboViewLogic* bar = ComboView();
  const Orv::GameDataVO* r = LineRecord();
  if (!m_comboPlayData || !bar || !r) return;
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  // A finished combo is drawn one step past the maximum: with m_maxCombo 5 the bar is given 6,
  // while an unfinished one at count 3 is given 3. With no plane data a finished combo falls back
  // to 1.
  bar->UpdateView(r->comboFinsh ? (plane ? plane->m_maxCombo : 0) + 1 : r->commboCount, true, false);
}

// Sets the price on the recover button. Until the guide step is finished the price is 0 and
// comboFreeRecovery is armed, which onClickCombo uses up on the next accepted click.
void GameUIViewLogic::UpdateComboBtnView() {
  GameButtonLogic* w = BoosterWidget(EItemID::Combo);
  if (GuideManager::Instance().mGuideModel.IsFinish("Guide_5_006")) {
    if (w) w->SetPrice(StaticDataManager::GetInstance().GetPriceByGameItem(static_cast<int>(EItemID::Combo)));
  } else {
    if (w) w->SetPrice(0);
    comboFreeRecovery = true;
  }
}

void GameUIViewLogic::OnUpdateComboBtn(int, const engine::EventData& data) {
  // The payload is a boolean for the button's visibility. When hiding, neither the price nor the
  // new-function guide is touched.
  const bool on = data.AsBool();
  Show(comboUi.ComboBtn, on);
  if (!on) return;
  UpdateComboBtnView();
  Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION, kGuideComboRecover);
}

// Settles how a recovery is paid for, then hands over to DoClickCombo. The sources are tried in
// order: the free recovery, a combo item in stock, then coins. Exactly one of them is used per
// click.
void GameUIViewLogic::onClickCombo() {
  // Clicks are ignored while a letter is being drawn and once the plane is won, before anything is
  // charged or any event is raised.
  if (isDrawingLetter || (m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->m_isWin)) return;
  Raise(Ev::AwakeDog);
  Raise(Ev::UnScheduleLastWord);
  const int combo = static_cast<int>(EItemID::Combo);
  // The free flag is cleared first, so a second click has to pay unless UpdateComboBtnView arms it
  // again. This branch takes nothing from stock through ChangeItemNum.
  if (comboFreeRecovery) {
    comboFreeRecovery = false;
    Items().UseItem(combo, 1, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
    engine::PlayerPrefs::SetString("ClickCombo", "Click");
  } else if (Items().ChangeItemNum(combo, -1, EItemChgReason::None, true) >= 0) {
    Items().UseItem(combo, 1, EItemChgReason::CutStock, InfoReportSource::UIGame, 0);
  } else {
    const int price = StaticDataManager::GetInstance().GetPriceByGameItem(combo);
    // If the coins can't be paid, the method leaves before DoClickCombo, so the combo stays lost
    // and the button stays up. The two events raised at the top have gone out by then.
    if (!PayCoins(price)) {
      onCoinNotEnoughLogic();
      return;
    }
    Items().UseItem(static_cast<int>(EItemID::Coin), price, EItemChgReason::CutCoin, InfoReportSource::UIGame, 0);
  }
  DoClickCombo();
}

// Carries out a recovery that is already paid for. A challenge just signals the board; other game
// types also fly a trail from the button to the bar's combo text and play the tip effect when it
// arrives.
void GameUIViewLogic::DoClickCombo() {
  Play("sound_power_button_click_3");
  if (m_dogStateMachine && m_dogStateMachine->GetCurStateType() == StateType::SadState)
    m_dogStateMachine->ChangeState(StateType::SadOverState);
  if (GameViewLogicData::Instance().m_gameCsvType == GameCSVType::Challenge) {
    // The flag is up just for the length of the dispatch, so a handler running inside it can tell
    // a resumed combo from an ordinary one. It has to be lowered again straight afterwards.
    if (m_stageData) m_stageData->IsResumeCombo = true;
    Raise(Ev::CLICK_COMBOBTN);
    if (m_stageData) m_stageData->IsResumeCombo = false;
  } else {
    const Orv::GameDataVO* r = LineRecord();
    engine::GameObject* btn = comboUi.ComboBtn.Get();
    ComboViewLogic* bar = ComboView();
    // The trail starts half a unit to the right of the button's position, which is read here while
    // the button is still shown. With no button there is no trail, and the fallback further down
    // takes over.
    engine::GameObject* trail =
        btn ? Orv::FxEffectManager::Instance().PlayFxAtPosition(kTrailFx, &transform(),
                                                                btn->transform().position() + engine::Vector3{0.5f, 0, 0},
                                                                {1, 1, 1}, 1, FxEffectType::InGame, true)
            : nullptr;
    // The bubble gets the cached count less one: a combo that had reached 4 before it was lost
    // passes 3. This happens before CLICK_COMBOBTN, whose handlers may change the record.
    if (bar && r) bar->UpdateComboBubble(r->comboCountCache - 1, false);
    Raise(Ev::CLICK_COMBOBTN);
    engine::GameObject* text = bar ? bar->ComboTextImage.Get() : nullptr;
    auto* mover = trail ? &trail->AddComponent<MovingItem>() : nullptr;
    // Both the moving trail and its target are needed. The tip effect runs on arrival, or at once
    // in the other branch, so it is played either way.
    if (mover && text) {
      mover->Move2Target(text->transform().position(), false,
                         MovingItem::OnMoveOver::Owned(this, "GameUIViewLogic.RecoverArrived",
                                                       [this](MovingItem*) { ComboTipSMoveEffect(); }),
                         0.5f, 0.0f, false);
    } else {
      ComboTipSMoveEffect();  // the bar still shows the restored count without its trail
    }
  }
  Show(comboUi.ComboBtn, false);
}

// Plays the loss of a combo as a timed sequence: the clear effect and an input ban at once, the
// emptied bar after 0.5 s, and after 1.1 s a trail to the recover button. The ban is lifted when
// the trail arrives.
void GameUIViewLogic::ClearComboBar(int, const engine::EventData&) {
  if (m_dogStateMachine) m_dogStateMachine->ChangeState(StateType::SadState);
  if (ComboViewLogic* bar = ComboView()) Show(bar->ComboBarClearEffect, true);
  // This ban must be matched by the release in arrive below, otherwise the player stays locked
  // out. That is why each path of the second timer ends in arrive.
  Raise(Ev::BAN_OPERTION, true);
  auto& timers = Orv::TimeManager::Instance();
  // Bar, record and plane are fetched anew when the timer fires, since half a second has passed
  // and a board switch may have replaced them.
  timers.Schedule(this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.ComboLost", [this](float) {
                    ComboViewLogic* bar = ComboView();
                    const Orv::GameDataVO* r = LineRecord();
                    const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
                    if (bar) Show(bar->ComboBarClearEffect, false);
                    Show(comboUi.ClearComboEffect, true);
                    // Flips the effect's visibility every 0.15 s. It was just shown, so an odd
                    // number of flips is needed to leave it hidden: five give off, on, off, on,
                    // off.
                    Orv::TimeManager::Instance().Schedule(
                        this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.ComboLostBlink", [this](float) {
                          if (engine::GameObject* o = comboUi.ClearComboEffect.Get()) o->SetActive(!o->activeSelf());
                        }),
                        0.15f, 5, 0);
                    if (bar && r && plane) {
                      // The gray bar marks how far the lost combo had come. It is revealed when
                      // the current count is 1 or less, and its fill is computed from the cached
                      // count less one: a cache of 4 with a maximum of 5 passes 3 and 5 to Share.
                      if (r->commboCount <= 1) Show(engine::Handle<engine::GameObject>(bar->ComboBarGray.Get() ? &bar->ComboBarGray->gameObject() : nullptr), true);
                      if (engine::Image* gray = bar->ComboBarGray.Get())
                        gray->set_fillAmount(ComboViewLogic::Share(r->comboCountCache - 1, plane->m_maxCombo));
                    }
                    // Redraws the bar from the record first; the bubble reset and the hidden count
                    // come after it so that the redraw can't overwrite them.
                    UpdateCombo();
                    if (bar) {
                      bar->UpdateComboBubble(0, true);
                      bar->HideComboCount();
                    }
                  }),
                  0.5f, 1, 0);
  timers.Schedule(this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.ComboLostTrail", [this](float) {
                    // Without the trail the button still comes back and the ban still lifts.
                    auto arrive = [this] {
                      // The record is read on arrival, not when the trail starts, so the test
                      // below uses the count as it stands then.
                      const Orv::GameDataVO* r = LineRecord();
                      UpdateComboBtnView();
                      // The button comes back while the count is below 2. At 2 or more a new combo
                      // is under way, and there is no recovery to offer.
                      Show(comboUi.ComboBtn, r && r->commboCount < 2);
                      Raise(Ev::BAN_OPERTION, false);
                      Orv::EventManager::Instance().DispatchEvent(UserEventType::GUIDE_OPEN_NEW_FUNCTION,
                                                                  kGuideComboRecover);
                    };
                    ComboViewLogic* bar = ComboView();
                    engine::GameObject* from = bar ? bar->ComboTextImage.Get() : nullptr;
                    GameButtonLogic* w = BoosterWidget(EItemID::Combo);
                    engine::Image* icon = w ? w->BtnIcon.Get() : nullptr;
                    // The trail needs both ends, the bar's combo text and the button's icon. If
                    // either is missing it stays null and arrive runs directly.
                    engine::GameObject* trail =
                        from && icon ? Orv::FxEffectManager::Instance().PlayFxAtPosition(
                                           kTrailFx, &transform(), from->transform().position(), {1, 1, 1}, 1,
                                           FxEffectType::InGame, true)
                                     : nullptr;
                    if (!trail) {
                      arrive();
                      return;
                    }
                    // arrive is captured by copy because this timer's body has long returned when
                    // the trail lands. The trail object is hidden first, then the button and input
                    // come back.
                    trail->AddComponent<MovingItem>().Move2Target(
                        icon->transform().position(), false,
                        MovingItem::OnMoveOver::Owned(this, "GameUIViewLogic.LostArrived", [arrive](MovingItem* m) {
                          if (m) m->gameObject().SetActive(false);
                          arrive();
                        }),
                        0.5f, 0.0f, false);
                  }),
                  1.1f, 1, 0);
}

// Pays what the combo box holds, at most once per opening. OpenComboBox may pay before the
// animation starts and LandComboBoxCoins calls again at its end; the flag turns the second call
// into a no-op. It is set before the payment, so a nested call stops too.
void GameUIViewLogic::PayComboBoxReward(const ComboRewardVo& reward, const ComboRewardVo& config) {
  if (comboBoxPaid) return;
  comboBoxPaid = true;
  // Among the level's own rewards, as the normal combo's are, so the results list what the box paid.
  if (const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr) plane->AddNormalComboReward(reward.Type, reward.Count);
  // The two arguments play different parts: reward, which belongs to the gold word, changes the
  // stock, while config, the combo row's own reward, is passed on as the amount received.
  Items().ChangeItemNum(reward.Type, reward.Count, EItemChgReason::GPT_COMBO_WORD, false);
  Items().GetItem(config.Type, config.Count, EItemChgReason::GPT_COMBO_WORD, InfoReportSource::UIGame);
  // A box that pays once the level is won (its coins land after the last word) pays into the results'
  // coin cell: the top bar counts it with the rest of the cell when the results fly it in at Collect.
  // Only what the box adds is held; the row's own reward is a count of what was got, not a payment.
  if (m_stageData && m_stageData->WinRewardGranted()) m_stageData->HoldForResults(reward.Type, reward.Count);
}

// Opens the combo box and decides where its content goes. If the gold word is empty or already
// filled, the reward is paid to the player; if it is still open, the coins are handed to the
// board. The visual part runs through nested delays and ends in LandComboBoxCoins.
void GameUIViewLogic::OpenComboBox(int, const engine::EventData&) {
  // Raised before the stage data is read, so that whatever the handlers do about the combo word is
  // already visible to the lookups below.
  Raise(Ev::CheckCreateComboWord);
  const auto main = m_stageData ? m_stageData->GetMainStage() : nullptr;
  const auto row = main ? main->comboPlayData : nullptr;
  const std::optional<ComboRewardVo> config = row ? row->GetComboReward() : std::nullopt;
  const std::optional<ComboRewardWordVo> gold = m_stageData ? m_stageData->GetComboRewardVo() : std::nullopt;
  // Passing this test also proves the pointers used later: gold can't be set without m_stageData,
  // nor config without main.
  if (!gold || !config) {
    engine::Debug::LogError("GameUIViewLogic: the combo box opened without a gold word");
    return;
  }
  if (m_dogStateMachine) m_dogStateMachine->ChangeState(StateType::ShowOffState);
  Play("sound_level_award", 50);
  const auto plane = m_stageData->m_NowPlaneData;
  // Kept as a function and not a value because the answer can change: the player may fill the word
  // while the box is still flying. It is asked once now and again when the coins land.
  const auto isNullWord = [plane, word = gold->Word] {
    return word.empty() ||
           (plane && std::find(plane->m_fillWordList.begin(), plane->m_fillWordList.end(), word) != plane->m_fillWordList.end());
  };
  // Opens a new payment round; without this reset a second box on the same screen would pay
  // nothing.
  comboBoxPaid = false;
  const bool nullWord = isNullWord();
  ComboViewLogic* bar = ComboView();
  engine::GameObject* box = bar ? bar->ComboBox.Get() : nullptr;
  engine::GameObject* flyBox =
      box ? Orv::FxEffectManager::Instance().PlayFxAtPosition(kBoxFx, &transform(), box->transform().position(),
                                                              {0.25f, 0.25f, 0.25f}, 2.3f, FxEffectType::InGame, true)
          : nullptr;
  // The reward does not depend on the box's art: without it a filled (or empty) gold word still pays
  // and a pending one is still handed to the board, which pays when the word is filled.
  if (!flyBox) {
    engine::Debug::LogError(box ? "GameUIViewLogic: no combo box effect" : "GameUIViewLogic: no combo box marker");
    if (nullWord) {
      PayComboBoxReward(gold->RewardVo, *config);
      if (Orv::GameDataVO* r = LineRecord()) r->AddGamePlayFinishTime(main->stage, 4);
      Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, config->Type);
    } else {
      // The board gets the same event as after the animation, but with an empty coin list, so it
      // has no flying coins to work with.
      Raise(Ev::BoxFlyItem2Letter, engine::EventData::List{});
    }
    return;
  }
  // The flying box is the bar's chest, shut while it flies in and open once it opens; the pool hands
  // back a box that opened in an earlier level, so it is shut here again.
  const IItemVO* boxItem = StaticDataManager::GetInstance().GetIItemVOByItemId(ComboViewLogic::kBoxItem);
  // Dresses an object in the chest's sprite, the icon name plus a suffix. If the image, the item
  // or the sprite can't be found, the current picture stays.
  const auto wearBox = [this, boxItem](engine::GameObject* o, const char* suffix) {
    auto* img = o ? o->GetComponent<engine::Image>() : nullptr;
    if (const engine::Sprite* s = img && boxItem ? resLoader->LoadSync<engine::Sprite>(boxItem->icon + suffix) : nullptr)
      img->sprite = *s;
  };
  wearBox(flyBox, "");
  engine::tween::DOMove(flyBox->transform(), transform().position(), 0.5f).SetEase(engine::tween::Ease::InSine).SetLink(flyBox);
  // Paying here makes the reward independent of the animation's later steps. A word that is still
  // open is not paid now; if it gets filled during the flight, LandComboBoxCoins pays it.
  if (nullWord) PayComboBoxReward(gold->RewardVo, *config);
  // A payout shows one coin per unit up to 8, so a count of 20 gives 8 coins and a count of 3
  // gives 3. An open word gets one coin per letter, counted in UTF-8 characters, since bytes would
  // give too many for accented letters.
  const int coins = nullWord ? std::min(8, config->Count) : static_cast<int>(engine::Utf8::Length(gold->Word));
  // The delayed steps run after this method has returned, when the local optionals are gone, so
  // they work on copies. The effect is held through a handle for the same reason: it may no longer
  // exist by then.
  const ComboRewardWordVo goldCopy = *gold;
  const ComboRewardVo configCopy = *config;
  const engine::Handle<engine::GameObject> boxFx(flyBox);
  Later(
      [this, coins, goldCopy, configCopy, isNullWord, main, boxFx, wearBox] {
        if (ComboViewLogic* b = ComboView()) wearBox(b->ComboBox.Get(), "_open");
        wearBox(boxFx.Get(), "_open");
        if (engine::GameObject* fx = boxFx.Get()) {
          if (auto* anim = fx->GetComponent<engine::Animation>()) anim->Play();
          for (engine::ParticleSystem* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
        }
        // The coins first show on the box's coin anchor ...
        std::vector<engine::Handle<engine::GameObject>> thrown;
        // Without the anchor the coins appear on the view itself. Coins that can't be created are
        // left out, so thrown may be shorter than the planned number.
        engine::GameObject* parent = comboUi.ComboboxCoinParent.Get();
        for (int i = 0; i < coins; ++i)
          if (engine::GameObject* c = Orv::FxEffectManager::Instance().PlayFxAtTarget(
                  kCoinFx, parent ? &parent->transform() : &transform(), 20, FxEffectType::InGame))
            thrown.emplace_back(c);
        // ... then each is replaced by a flying coin that swells in turn, 0.1 s apart.
        Later(
            [this, thrown, goldCopy, configCopy, isNullWord, main] {
              // The list is shared because land is built before the loop fills it. A plain copy
              // would be captured empty, and no coin would reach the landing step.
              auto flying = std::make_shared<std::vector<engine::Handle<engine::GameObject>>>();
              // The single exit of the throwing phase. After a further 0.3 s it hides the anchor
              // coins and asks isNullWord again, so a word filled in the meantime leads to a
              // payout and not to a flight to the board.
              const auto land = [this, thrown, flying, goldCopy, configCopy, isNullWord, main] {
                Later(
                    [this, thrown, flying, goldCopy, configCopy, isNullWord, main] {
                      for (const auto& h : thrown)
                        if (engine::GameObject* c = h.Get()) c->SetActive(false);
                      LandComboBoxCoins(*flying, goldCopy, configCopy, isNullWord(), main ? main->stage : 0);
                    },
                    0.3f, "GameUIViewLogic.BoxCoinsReady");
              };
              for (size_t i = 0; i < thrown.size(); ++i) {
                engine::GameObject* first = thrown[i].Get();
                const engine::Vector3 at = first ? first->transform().position() : transform().position();
                engine::GameObject* c = Orv::FxEffectManager::Instance().PlayFxAtPosition(kCoinFx, &transform(), at, {1, 1, 1}, 3,
                                                                                          FxEffectType::InGame, true);
                const bool last = i + 1 == thrown.size();
                // If the last coin can't be created, there is no tween to report completion, so
                // the landing is started directly; otherwise the sequence would stop here and an
                // open word would never receive its coins.
                if (!c) {
                  if (last) land();
                  continue;
                }
                flying->emplace_back(c);
                if (c->transform().childCount() > 0) c->transform().GetChild(0)->gameObject().SetActive(true);
                // The delay follows the coin's index: the first of eight starts at once, the
                // eighth after 0.7 s, and its 0.3 s swell ends at 1.0 s.
                const float delay = 0.1f * static_cast<float>(i);
                engine::tween::DOScale(c->transform(), {1.2f, 1.2f, 1.2f}, 0.3f)
                    .SetDelay(delay)
                    .SetEase(engine::tween::Ease::InSine)
                    .SetLink(c);
                // The target is the spot where the coin was just placed, so the move keeps it
                // there while it swells. On the last coin its completion serves as the signal that
                // all have been thrown.
                auto& move =
                    engine::tween::DOMove(c->transform(), at, 0.3f).SetDelay(delay).SetEase(engine::tween::Ease::InSine).SetLink(c);
                if (last) move.OnComplete(engine::Action::Owned(this, "GameUIViewLogic.BoxCoinsThrown", land));
              }
              // With no coins the loop body never ran and no tween exists, so the landing is
              // called here to keep the reward moving.
              if (thrown.empty()) land();
            },
            0.03f, "GameUIViewLogic.BoxCoins");
      },
      0.3f, "GameUIViewLogic.BoxOpened");
}

// Ends the box sequence in one of two ways: an open word's coins go to the board with
// BoxFlyItem2Letter, while a filled or empty word is paid, logged as finished and its coins fly to
// the coin display.
void GameUIViewLogic::LandComboBoxCoins(const std::vector<engine::Handle<engine::GameObject>>& flying,
                                        const ComboRewardWordVo& gold, const ComboRewardVo& config, bool nullWord,
                                        int32_t mainStage) {
  if (!nullWord) {
    engine::EventData::List coins;
    // Coins destroyed in the meantime are dropped, so the list the board receives can be shorter
    // than the word.
    for (const auto& h : flying)
      if (engine::GameObject* c = h.Get()) coins.emplace_back(c);
    Raise(Ev::BoxFlyItem2Letter, engine::EventData(std::move(coins)));
    return;
  }
  // Does nothing if the box was paid when it opened. It matters for a word that was open then and
  // has been filled since.
  PayComboBoxReward(gold.RewardVo, config);
  if (Orv::GameDataVO* r = LineRecord()) r->AddGamePlayFinishTime(mainStage, 4);
  engine::Transform* target = comboUi.GoldIcon.Get();
  // Tracks whether the last coin will announce the item change when it lands. If it is gone, or
  // there are no coins or no target, the flag stays false and the update is sent right after the
  // loop.
  bool announced = false;
  for (size_t i = 0; i < flying.size() && target; ++i) {
    engine::GameObject* coin = flying[i].Get();
    if (!coin) continue;
    const bool last = i + 1 == flying.size();
    announced = announced || last;
    const int type = config.Type;
    engine::tween::DOMove(coin->transform(), target->position(), 0.5f)
        .SetDelay(0.1f * static_cast<float>(flying.size()))
        .SetEase(engine::tween::Ease::InSine)
        .SetLink(coin)
        .OnComplete(engine::Action::Owned(this, "GameUIViewLogic.CoinLanded", [h = flying[i], last, type] {
          if (engine::GameObject* o = h.Get()) o->SetActive(false);
          if (last) Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, type);
        }));
  }
  if (!announced) Orv::EventManager::Instance().DispatchEvent(UserEventType::ITEM_UPDATE, config.Type);
}

// Builds the reward pile of a finished normal combo: a burst effect and a pile under the coin
// host, then the animated heap one second later. This is display work; the reward itself is booked
// in ComboFinish.
void GameUIViewLogic::FinishNormalCombo(int, const engine::EventData&) {
  if (engine::Image* img = comboUi.ComboFullRewardImg.Get()) img->gameObject().SetActive(false);
  engine::GameObject* host = comboUi.ComboFullCoin.Get();
  if (auto* anim = host ? host->GetComponent<engine::Animation>() : nullptr) {
    const auto main = m_stageData ? m_stageData->GetMainStage() : nullptr;
    const auto row = main ? main->comboPlayData : nullptr;
    const auto reward = row ? row->GetComboReward() : std::nullopt;
    // The gold look needs a row of gameplay type 3 that pays coins. Other cases, including a
    // missing row or reward, use the diamond assets.
    const bool gold = row && row->gameplay_type == 3 && reward && reward->Type == static_cast<int>(EItemID::Coin);
    const std::string fx = gold ? "effect_Masonry_par" : "effect_Masonry_par_diamond";
    const std::string pile = gold ? "gold_Masonry" : "Masonry";
    if (engine::GameObject* tpl = Load<engine::GameObject>(fx)) {
      engine::GameObject& copy = engine::Instantiate(*tpl, &host->transform(), false);
      copy.set_name(fx);
      copy.transform().set_localRotation(engine::Quaternion::Euler(-90, -43, 42));
      if (auto* r = copy.rectTransform()) r->set_anchoredPosition3D({5.5f, 20.6f, -50.2f});
    }
    if (engine::GameObject* tpl = Load<engine::GameObject>(pile)) engine::Instantiate(*tpl, &host->transform(), false).set_name(pile);
    anim->Play(gold ? "ui_ComboRewardLayer2" : "ui_ComboRewardLayer");
    // The pieces added above became later siblings and would be drawn over the label, so it is
    // moved to the end again.
    if (engine::Text* lab = comboUi.ComboFullRewardLab.Get()) lab->transform().SetAsLastSibling();
  }
  Orv::TimeManager::Instance().Schedule(this, Orv::ScheduleAction::Owned(this, "GameUIViewLogic.Heap", [this](float) {
                                          engine::GameObject* h = comboUi.ComboFullCoin.Get();
                                          engine::GameObject* tpl = Load<engine::GameObject>("Heap");
                                          // The host is looked up again after the delay, as it may
                                          // have disappeared; in that case, or without the
                                          // template, no heap is made.
                                          if (!h || !tpl) return;
                                          engine::GameObject& heap = engine::Instantiate(*tpl, &h->transform(), false);
                                          if (auto* r = heap.rectTransform()) r->set_anchoredPosition({5, 30});
                                          if (auto* skeleton = heap.GetComponent<engine::skeletal::SkeletonAnimation>();
                                              skeleton && skeleton->valid())
                                            skeleton->state().SetAnimation(0, "show", false);
                                        }),
                                        1, 1, 0);
}

// Books the reward of a completed combo row according to its gameplay type. Type 3 is entered in
// the plane's rewards and the record, type 5 goes onto a wheel letter, and other types do nothing
// here.
void GameUIViewLogic::ComboFinish(int, const engine::EventData&) {
  // The bus carries the combo row's id; the row itself is the main stage's.
  const auto main = m_stageData ? m_stageData->GetMainStage() : nullptr;
  const auto row = main ? main->comboPlayData : nullptr;
  const auto reward = row ? row->GetComboReward() : std::nullopt;
  // A missing reward or item type 0 means there is nothing to give. Past this point main, row and
  // m_stageData are known to exist, because the reward was reached through them.
  if (!reward || reward->Type == 0) return;
  if (row->gameplay_type == 3) {
    Orv::GameDataVO* r = LineRecord();
    const auto plane = m_stageData->m_NowPlaneData;
    if (r) r->AddGamePlayFinishTime(main->stage, 3);
    if (plane) {
      plane->AddNormalComboReward(reward->Type, reward->Count);
      plane->NormalComboComplete = true;
    }
    if (r) r->completeNormalCombo = true;
    // Saved after the finish time and the completion flag are set, so both are part of what is
    // stored. The item stock is not changed in this branch.
    ObjectManager::GetInstance().gameDataModel->SaveGameData(GameCSVType::None);
  } else if (row->gameplay_type == 5) {
    CreateGlodLetter(*reward);
  }
}

// Puts the reward on a randomly chosen wheel letter that has none yet; if all are taken, nothing
// happens. OnRightWord pays it when a word uses that letter.
void GameUIViewLogic::CreateGlodLetter(const ComboRewardVo& reward) {
  std::vector<LetterObject*> free;
  for (LetterObject* l : LetterObjects)
    if (l && !l->m_RewarVo) free.push_back(l);
  if (free.empty()) return;
  // Passing the list's size relies on Range excluding its upper bound: three free letters give an
  // index from 0 to 2.
  LetterObject* pick = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(free.size())))];
  // The reward and the letter's index are stored before the icon flies, so they don't depend on
  // the animation. The flight just brings the visible mark.
  pick->m_RewarVo = reward;
  if (Orv::GameDataVO* r = LineRecord()) {
    r->comboRewardLetterIndex = pick->m_index;
    ObjectManager::GetInstance().gameDataModel->SaveGameData(GameCSVType::None);
  }
  engine::GameObject* node = pick->Obj();
  if (!node) return;
  // The mark lands with the icon; a letter that left the wheel in the meantime (a board switch) gets none.
  ComboRewarAni(node->transform().position(), engine::Action::Owned(this, "GameUIViewLogic.GoldLetterLanded", [this, pick] {
                  // The pointer is first looked for among the current letters and used after that;
                  // the order matters, since a letter removed during the flight must not be
                  // dereferenced.
                  if (std::find(LetterObjects.begin(), LetterObjects.end(), pick) != LetterObjects.end() &&
                      pick->m_RewarVo)
                    CreateElement(*pick);
                }));
}

// Flies a copy of the bar's reward icon to a world position and calls done when it gets there. The
// copy is destroyed after done has run.
void GameUIViewLogic::ComboRewarAni(engine::Vector3 world, engine::Action done) {
  ComboViewLogic* bar = ComboView();
  engine::Image* source = bar ? bar->ComboRewardIcon.Get() : nullptr;
  engine::GameObject* icon = source ? createReward(source->sprite.name(), *source, transform()) : nullptr;
  // Without the bar's icon there is nothing to fly: the mark is placed at once.
  if (!icon) {
    done();
    return;
  }
  const engine::Handle<engine::GameObject> h(icon);
  // The icon is a child of this view and is moved in local space, so the world target is converted
  // into the view's coordinates first.
  engine::tween::DOLocalMove(icon->transform(), transform().InverseTransformPoint(world), kGoldLetterFlight)
      .SetEase(engine::tween::Ease::InOutCirc)
      .SetLink(icon)
      .OnComplete(engine::Action::Forever(
          [h, done] {
            done();
            if (engine::GameObject* o = h.Get()) engine::Destroy(o);
          },
          "GameUIViewLogic.GoldLetterFlight"));
}

// Creates a free-standing copy of a reward icon at the source's position, under the given parent.
// The caller has to destroy it.
engine::GameObject* GameUIViewLogic::createReward(const std::string& spriteName, const engine::Image& source,
                                                   engine::Transform& parent) {
  engine::GameObject& icon = engine::GameObject::Create("rewardIcon", &parent, true);
  engine::Image& img = icon.AddComponent<engine::Image>();
  // The icon is decoration, so it must not catch touches meant for the letters beneath it.
  img.raycastTarget = false;
  if (const engine::Sprite* s = resLoader ? resLoader->LoadSync<engine::Sprite>(spriteName) : nullptr) img.sprite = *s;
  // The native size comes from the sprite, so this has to follow its assignment.
  img.SetNativeSize();
  icon.transform().set_position(source.transform().position());
  return &icon;
}

// Pays the rewards carried by the letters of a correct word. The payload lists wheel indices, and
// each entry is handled by itself, so an index that occurs twice is paid twice.
void GameUIViewLogic::OnRightWord(int, const engine::EventData& data) {
  ObjectManager::GetInstance().userADDataModel->useItemID = EItemID::None;
  for (const engine::EventData& e : data.AsList()) {
    const int idx = e.AsInt(-1);
    // An entry that is not a number reads as -1 and is skipped here, as are indices beyond the
    // wheel and empty slots.
    if (idx < 0 || static_cast<size_t>(idx) >= LetterObjects.size() || !LetterObjects[static_cast<size_t>(idx)]) continue;
    const auto& reward = LetterObjects[static_cast<size_t>(idx)]->m_RewarVo;
    if (!reward) continue;
    // The stock is changed first, then the receipt is passed on with the combo-letter reason. The
    // reward stays on the letter here, so clearing it is not part of this loop.
    Items().ChangeItemNum(reward->Type, reward->Count, EItemChgReason::None, true);
    Items().GetItem(reward->Type, reward->Count, EItemChgReason::GPT_COMBO_LETTER, InfoReportSource::UIGame);
  }
}

// Expects a list of item type and count, in that order. Shorter lists are ignored, and further
// entries have no effect.
void GameUIViewLogic::ComboRward(int, const engine::EventData& data) {
  const engine::EventData::List& pair = data.AsList();
  if (pair.size() >= 2) Items().ChangeItemNum(pair[0].AsInt(), pair[1].AsInt(), EItemChgReason::None, true);
}

void GameUIViewLogic::DogComboFinish(int, const engine::EventData&) {
  if (m_dogStateMachine) m_dogStateMachine->ChangeState(StateType::CheerState);
}

// Restores the recover button when the screen is entered. A current count below the cached one on
// an unfinished combo means the combo was lost: with a cache of 4, a count of 1 shows the button
// and a count of 4 hides it.
void GameUIViewLogic::OnComboScreenEntered() {
  const Orv::GameDataVO* r = LineRecord();
  ComboViewLogic* bar = ComboView();
  if (!r) return;
  if (r->commboCount >= r->comboCountCache || r->comboFinsh) {
    Show(comboUi.ComboBtn, false);
  } else {
    Show(comboUi.ComboBtn, true);
    if (bar) {
      // The gray bar gets the cached count, to show what can be recovered, while the bubble is
      // reset to zero.
      bar->UpdateGrayBar(r->comboCountCache);
      bar->UpdateComboBubble(0, true);
    }
  }
}

// Draws the bar from the record on entry, with the same one-past-the-maximum rule for a finished
// combo as UpdateCombo. Unlike that method it does not need the cached combo row, and it sets up
// the stars after the count.
void GameUIViewLogic::OnComboBarEntered() {
  const Orv::GameDataVO* r = LineRecord();
  ComboViewLogic* bar = ComboView();
  if (!r || !bar) return;
  const auto plane = m_stageData ? m_stageData->m_NowPlaneData : nullptr;
  bar->UpdateView(r->comboFinsh ? (plane ? plane->m_maxCombo : 0) + 1 : r->commboCount, true, false);
  bar->InitComboStar();
}
