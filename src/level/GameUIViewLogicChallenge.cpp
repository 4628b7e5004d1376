// The level screen's challenge panel: score counter and medal bar, the step or time limit, the item
// icons, the cook bubble with its waiters, and the score flight at the end of a won challenge level.
#include <algorithm>
#include <cmath>

#include "challenge/ChallengeLevelModel.h"
#include "challenge/ChallengeUI.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/skeletal/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "level/GameUIViewLogic.h"
#include "level/LevelLine.h"
#include "platform/ABTestManager.h"
#include "player/LocalizedLang.h"
#include "story/tutorial/GuideManager.h"
#include "ui/FxEffectManager.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
std::string Num(int64_t v) { return engine::NumberFormat::ToString(v); }

void Show(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The counters' own clip: played (as their default clip) when the steps or the time run out.
constexpr const char* kLimitOverClip = "GameUIView_LimitStepCount_over_ani";

// An empty name plays the component's default clip. An object without an Animation is left as it
// is.
void PlayClip(engine::GameObject* o, const std::string& clip = {}) {
  if (!o) return;
  if (auto* anim = o->GetComponent<engine::Animation>()) clip.empty() ? anim->Play() : anim->Play(clip);
}

// Puts the clip's first pose back on the object and leaves it stopped: a counter that went out with the
// clip shows again.
void ResetClip(engine::GameObject* o, const std::string& clip) {
  auto* anim = o ? o->GetComponent<engine::Animation>() : nullptr;
  engine::AnimationState* state = anim ? anim->GetState(clip) : nullptr;
  if (!state) return;
  anim->Stop(clip);
  // Sample applies only enabled states with weight, so the state is switched on for this one
  // sample at time 0. The Stop after it keeps the clip from running on from there.
  state->enabled = true;
  state->weight = 1;
  state->time = 0;
  anim->Sample();
  anim->Stop(clip);
}

// A waiter's animation on track 0 of its skeleton; a waiter drawn without one plays its clip of that name.
void PlayWaiter(engine::GameObject* waiter, const std::string& name, bool loop) {
  if (!waiter) return;
  if (auto* skeleton = waiter->GetComponent<engine::skeletal::SkeletonAnimation>(); skeleton && skeleton->valid()) {
    skeleton->state().SetAnimation(0, name, loop);
    return;
  }
  PlayClip(waiter, name);
}

// The challenge gameplay rows of the stage row, read from the challenge gameplay file.
std::vector<std::shared_ptr<GamePlayCsvData>> ChallengeRows(const GameCsvData& row) {
  // The gameplay file's name is the stage file's with "stage" replaced: a name such as "x_stage_1"
  // becomes "x_gameplay_1". The two files must keep matching names.
  const std::string file = engine::Strings::Replace(level::Progress().ChallengeFileName(), "stage", "gameplay");
  // Caches the file before the loop looks up its lines.
  CsvDataCached::CachedCsvFile<GamePlayCsvData>(file);
  std::vector<std::shared_ptr<GamePlayCsvData>> out;
  for (int32_t id : row.getGameplayIdList())
    if (auto g = CsvDataCached::GetCsvLineData<GamePlayCsvData>(file, id)) out.push_back(g);
  return out;
}
}  // namespace

// Runs fn once after the delay. The action is owned by the screen, so fn may use `this`; other
// objects it needs should come in as handles, since they can be destroyed during the wait.
void GameUIViewLogic::Later(std::function<void()> fn, float seconds, const std::string& key) {
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Owned(this, key, [fn = std::move(fn)](float) { fn(); }), seconds, 1, -1);
}

bool GameUIViewLogic::IsChallengeLevel() const { return level::PlayedLine() == GameCSVType::Challenge; }

// Places a medal along the slightly curved bar. x runs from 15 at score 0 to 485 at the biggest
// score; y is lowest, -50, at x = 240 and rises towards both ends. Half the biggest score gives
// (250, about -49.7), the full score (485, about -42.9). A biggest score of 0 puts the medal at
// the start.
engine::Vector2 GameUIViewLogic::MedalPosition(int32_t score, int32_t biggest) {
  const float x = 15.0f + (biggest != 0 ? static_cast<float>(score) / static_cast<float>(biggest) : 0.0f) * 470.0f;
  return {x, std::fabs(x - 240.0f) / 240.0f * 7.0f - 50.0f};
}

// Minutes are not split into hours, and negative input counts as zero: 125 gives "2:05", 3600
// gives "60:00" and -3 gives "0:00".
std::string GameUIViewLogic::ChallengeTimeText(int seconds) {
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return Num(seconds / 60) + ":" + (s < 10 ? "0" : "") + Num(s);
}

float GameUIViewLogic::ChallengeBarTarget(int32_t score, int32_t biggest) {
  // Without medal scores there is nothing to divide by: the first score fills the bar.
  if (biggest <= 0) return score > 0 ? 1.0f : 0.0f;
  // Scores beyond the last medal are capped: 150 of 200 gives 0.75, 260 of 200 gives 1.
  return std::min(1.0f, static_cast<float>(score) / static_cast<float>(biggest));
}

// The listeners are added on every level, but the panel is built only for a challenge. The step,
// score and cookbook handlers therefore start by testing for the panel and do nothing without it.
void GameUIViewLogic::AddChallengeEvent() {
  AddEventListener(Ev::UpdateChallengeStep, engine::Bind(this, &GameUIViewLogic::UpdateChallengeStep));
  AddEventListener(Ev::UpdateChallengeScore, engine::Bind(this, &GameUIViewLogic::UpdateChallengeScore));
  AddEventListener(Ev::PlayChallengeScoreAnim, engine::Bind(this, &GameUIViewLogic::PlayChallengeScoreAnim));
  AddEventListener(Ev::OnRefreshCookbookBubble, engine::Bind(this, &GameUIViewLogic::OnRefreshCookbook));
  AddEventListener(UserEventType::ENTER_STAGE, engine::Bind(this, &GameUIViewLogic::EnterStage));
  if (IsChallengeLevel()) SwitchChallengeState();
}

void GameUIViewLogic::RemoveChallengeEvent() {
  for (Ev e : {Ev::UpdateChallengeStep, Ev::UpdateChallengeScore, Ev::PlayChallengeScoreAnim, Ev::OnRefreshCookbookBubble})
    RemoveEventListener(e);
  // Apart from the loop because it belongs to another enum. An event added in AddChallengeEvent
  // needs its removal here too.
  RemoveEventListener(static_cast<int>(UserEventType::ENTER_STAGE));
}

// Builds the challenge panel from its template and fills it from the stage row: score, collect
// icons, time or step limit, medals and bar. It is meant to run once per opened screen, as it adds
// to challengItems and medalList without clearing them.
void GameUIViewLogic::SwitchChallengeState() {
  engine::GameObject* tpl = Load<engine::GameObject>("ChallengeUI");
  if (!tpl) {
    engine::Debug::LogError("ChallengeUI null!!");
    return;
  }
  // Without its own place at the top, the panel hangs under the screen's root.
  engine::Transform* top = challengeUi.TopUI.Get() ? challengeUi.TopUI.Get() : &Root();
  engine::GameObject& copy = engine::Instantiate(*tpl, top, false);
  copy.set_name("ChallengeUI");
  copy.transform().set_localPosition({});
  copy.transform().set_localRotation(engine::Quaternion::identity());
  copy.transform().set_localScale({1, 1, 1});
  ChallengeUI* ui = copy.GetComponent<ChallengeUI>();
  // Stored before the waiter is loaded, because LoadNextWaiterSpine looks the panel up through
  // this handle.
  m_challengeUI = engine::Handle<ChallengeUI>(ui);
  if (!ui) {
    engine::Debug::LogError("ChallengeUI null!!");
    return;
  }
  // Fills the waiter table and the list of free waiters; with that list empty the next call would
  // return without a waiter.
  InitChallengeSpineData();
  LoadNextWaiterSpine();
  Show(challengeUi.NormalDesk.Get(), false);
  if (engine::Text* label = ui->ScoreTextLabel.Get()) label->text = LocalizedLang::getString("challenge_score");
  // The bar's first child is its end effect, so the order of the children in the template matters.
  if (engine::Image* bar = ui->MedalBar.Get(); bar && bar->transform().childCount() > 0)
    MedalBarEffect = engine::Handle<engine::GameObject>(&bar->transform().GetChild(0)->gameObject());
  if (engine::Text* score = ui->ScoreText.Get()) {
    m_autoScrollNumber = engine::Handle<Orv::UIAutoScrollNumber>(score->gameObject().GetComponent<Orv::UIAutoScrollNumber>());
    if (auto* scroll = m_autoScrollNumber.Get()) scroll->InitUI(0.5f);
  }
  copy.SetActive(true);
  Show(challengeUi.CookBook.Get(), false);
  Show(challengeUi.Basket.Get(), false);
  Show(comboUi.ComboFullCoin.Get(), false);
  if (ComboViewLogic* combo = ComboView()) combo->gameObject().SetActive(false);

  // The panel is built while the level screen opens, before the board view sets the level up: the
  // running level's main row is still the last level's (or none), so the row read on entry counts.
  const auto& row = gameConfig ? gameConfig : m_stageData ? m_stageData->m_mainStage : nullptr;
  int n = 0;
  // The first collection row decides the number of icons and later ones are not looked at. Without
  // such a row n stays 0 and the icon holder is hidden.
  if (row)
    for (const auto& g : ChallengeRows(*row))
      if (g->judgePlayType(GamePlayType::GPT_CHALLENGE_COLLECTION)) {
        engine::Strings::TryParse(g->condition, n);
        break;
      }
  // The panel holds two sets of objects, one for the time limit and one for the step limit; this
  // flag picks the set used below.
  const bool timed = StageLogicData::IsTimeLimitChallenge();
  engine::GameObject* collectObj = (timed ? ui->ChallengeCollectObj_time : ui->ChallengeCollectObj).Get();
  engine::Transform* collectParent = (timed ? ui->ChallengeCollectParent_time : ui->ChallengeCollectParent).Get();
  Show(collectObj, n >= 1);
  if (n >= 1 && collectParent)
    if (engine::GameObject* item = ui->ChallengeCollectItem.Get())
      for (int i = 0; i < n; ++i) {
        engine::GameObject& icon = engine::Instantiate(*item, collectParent, false);
        icon.SetActive(true);
        // Kept in creation order; OnCollectItem takes the icons away from the back.
        challengItems.emplace_back(&icon);
      }
  Show(ui->TimeLimitObj.Get(), timed);
  Show(ui->StepLimitObj.Get(), !timed);
  // Without a row the limit is 0, and the counter starts from that.
  const int limit = row ? (timed ? row->time : row->step) : 0;
  if (timed) {
    if (auto* scroll = ui->TimeScroller.Get()) {
      // The start number is set before InitUI, so that the counter is set up with the limit and
      // not with an older value.
      scroll->StartNumber = limit;
      scroll->InitUI(1);
    }
    if (engine::Text* t = ui->TimeLimitText.Get()) t->text = ChallengeTimeText(limit);
    if (m_stageData) m_stageData->ChallengeRestTime = static_cast<float>(limit);
  } else {
    if (auto* scroll = ui->StepScroller.Get()) {
      scroll->StartNumber = limit;
      scroll->InitUI(1);
    }
    if (engine::Text* t = ui->StepLimitText.Get()) t->text = Num(limit);
    if (m_stageData) m_stageData->SetChallengeRestStep(limit);
  }
  // After a second the layout has placed the icons and is switched off. If it stayed on, the
  // remaining icons would be laid out anew whenever OnCollectItem removes one.
  if (n > 0)
    Later(
        [this] {
          ChallengeUI* panel = m_challengeUI.Get();
          if (!panel) return;
          for (engine::Transform* parent : {panel->ChallengeCollectParent_time.Get(), panel->ChallengeCollectParent.Get()}) {
            if (!parent) continue;
            if (auto* layout = parent->gameObject().GetComponent<engine::HorizontalLayoutGroup>()) layout->set_enabled(false);
            if (auto* fitter = parent->gameObject().GetComponent<engine::ContentSizeFitter>()) fitter->set_enabled(false);
          }
        },
        1.0f, "GameUIViewLogic.FreezeCollectIcons");

  medalScoreList = row ? row->GetMedalScoreConfig() : std::vector<int32_t>{};
  if (medalScoreList.empty()) {
    engine::Debug::LogError("biggest score: Error ");
    biggestScore = 0;
  } else {
    // The last entry is taken as the biggest, so the configured scores must rise. With 100, 200
    // and 400 the bar is full at 400.
    biggestScore = medalScoreList.back();
    engine::Debug::Log("biggest score:" + Num(biggestScore));
  }
  // With no biggest score there is no scale to place medals on, so none are made.
  if (biggestScore != 0)
    if (engine::GameObject* medalTpl = ui->MedalItem.Get(); medalTpl && ui->MedalParent.Get()) {
      const bool v2 = ObjectManager::GetInstance().challengeLevelModel->challengeLevelVo.challengeVersion == 2;
      for (int32_t score : medalScoreList) {
        engine::GameObject& medal = engine::Instantiate(*medalTpl, ui->MedalParent.Get(), false);
        medal.SetActive(true);
        const auto setSprite = [this](engine::GameObject* o, const std::string& name) {
          if (!o) return;
          if (auto* img = o->GetComponent<engine::Image>())
            if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(name)) {
              img->sprite = *s;
              // After the sprite is assigned, because the native size is taken from it.
              img->SetNativeSize();
            }
        };
        setSprite(&medal, v2 ? "challenge_badge_slot" : "challenge_star");
        // The first two children are the lit looks of a medal. They start hidden, and SetMedalStar
        // shows them by index, so their order counts.
        for (size_t c = 0; c < 2 && c < medal.transform().childCount(); ++c) {
          engine::GameObject* child = &medal.transform().GetChild(c)->gameObject();
          setSprite(child, v2 ? "ui_challenge_new_badge_nomal" : (c == 0 ? "challenge_fillstar" : "challenge_fillstar_red"));
          child->SetActive(false);
        }
        if (auto* r = medal.rectTransform()) r->set_anchoredPosition(MedalPosition(score, biggestScore));
        // One entry per score, in the same order, so that medalScoreIndex can index both lists.
        medalList.emplace_back(&medal);
      }
    }
  starBarPercent = 0;
  curPercent = 0;
  if (engine::Image* bar = ui->MedalBar.Get()) bar->set_fillAmount(0);
  if (engine::Image* star = ui->BarStarEffect.Get()) star->set_fillAmount(0);
}

// An entry holds the prefab name, the anchored position, the scale and the length in seconds of
// the compliment animation. validWaiterList holds indexes into this table, so adding a waiter
// means extending both; -1 means no waiter has been drawn.
void GameUIViewLogic::InitChallengeSpineData() {
  m_challengeSpineList = {{"challenge_alice", {0, -123}, {0.55f, 0.55f, 0}, 1.5f},
                          {"challenge_luna", {0, -122.4f}, {0.22f, 0.22f, 0}, 1.5f},
                          {"challenge_grace", {0, -81}, {0.09f, 0.09f, 0}, 1.5f},
                          {"challenge_luke", {0, -96}, {0.22f, 0.22f, 0}, 1.5f},
                          {"challenge_daniel", {0, -136}, {0.22f, 0.22f, 0}, 1.5f}};
  validWaiterList = {0, 1, 2, 3, 4};
  curWaiterIndex = -1;
}

// Draws a waiter from the free list and puts it on stage. The drawn index leaves the list until
// PlaySpineAndCookAim gives it back. With five waiters the first draw leaves four, and at a change
// the next is drawn from those four before the leaving one returns, so the list does not run dry.
void GameUIViewLogic::LoadNextWaiterSpine() {
  ChallengeUI* ui = m_challengeUI.Get();
  if (!ui || validWaiterList.empty()) return;
  // The upper bound is exclusive for whole numbers, so pick is a valid index, 0 to 4 for five
  // entries.
  const int pick = engine::Random::Range(0, static_cast<int32_t>(validWaiterList.size()));
  curWaiterIndex = validWaiterList[static_cast<size_t>(pick)];
  validWaiterList.erase(validWaiterList.begin() + pick);
  const ChallengeSpineData& data = m_challengeSpineList[static_cast<size_t>(curWaiterIndex)];
  // The template is kept by waiter index, so a waiter who comes back is not loaded again while the
  // handle still resolves.
  engine::GameObject* tpl = spineCacheTab[curWaiterIndex].Get();
  if (!tpl) {
    tpl = Load<engine::GameObject>(data.SpineName);
    spineCacheTab[curWaiterIndex] = engine::Handle<engine::GameObject>(tpl);
  }
  // Emptied first, so that a failed load leaves no current waiter and not the one that is leaving.
  curWaiterSpine = {};
  if (tpl && ui->ChallengeWaiterParent.Get()) {
    engine::GameObject& waiter = engine::Instantiate(*tpl, ui->ChallengeWaiterParent.Get(), false);
    waiter.transform().set_localPosition({});
    waiter.transform().set_localRotation(engine::Quaternion::identity());
    if (auto* r = waiter.rectTransform()) r->set_anchoredPosition(data.AnchorPosition);
    waiter.transform().set_localScale(data.Scale);
    waiter.SetActive(true);
    curWaiterSpine = engine::Handle<engine::GameObject>(&waiter);
  }
  // The idle call gets this waiter's handle and not the member, which may point at another waiter
  // by the time it runs.
  const engine::Handle<engine::GameObject> waiter = curWaiterSpine;
  Later([waiter] { PlayWaiter(waiter.Get(), "idle", true); }, kWaiterIdleDelay, "GameUIViewLogic.WaiterIdle");
  Later([this] { ShowCookBookAnim(); }, kCookBubbleDelay, "GameUIViewLogic.CookBubble");
}

// Opens the bubble with the dish to collect. The cookbook configuration is used if it lists items,
// otherwise the jump cookbook; with neither, the bubble is not opened.
void GameUIViewLogic::ShowCookBookAnim(float) {
  ChallengeUI* ui = m_challengeUI.Get();
  const auto& row = m_stageData ? m_stageData->m_mainStage : nullptr;
  if (!ui || !row) return;
  const GamePlayCsvData* dish = nullptr;
  if (row->challengeGamePlayCookbookConfig && !row->challengeGamePlayCookbookConfig->collectItems.empty())
    dish = row->challengeGamePlayCookbookConfig.get();
  else if (row->challengeJumpCookbookConfig && !row->challengeJumpCookbookConfig->collectItems.empty())
    dish = row->challengeJumpCookbookConfig.get();
  if (!dish) return;
  Show(ui->ChallengeCookBubble.Get(), true);
  PlayClip(ui->ChallengeCookBubble.Get(), "GameUIView_CookBubble_begin_ani");
  // The entry's Count field is what serves as the item id here.
  const IItemVO* item = StaticDataManager::GetInstance().GetIItemVOByItemId(dish->collectItems.front().Count);
  if (!item) {
    engine::Debug::LogError("未找到挑战关收集的菜品");
    return;
  }
  if (engine::Image* img = ui->ChallengeCookImg.Get())
    if (const engine::Sprite* s = resLoader->LoadSync<engine::Sprite>(item->icon)) img->sprite = *s;
}

void GameUIViewLogic::OnRefreshCookbook(int, const engine::EventData&) { PlaySpineAndCookAim(false); }

// Sends the current waiter off and brings the next. With a score the waiter first plays the
// compliment, and the change waits for its length; without one the wait is 0, but the change still
// goes through the scheduler.
void GameUIViewLogic::PlaySpineAndCookAim(bool withScore) {
  ChallengeUI* ui = m_challengeUI.Get();
  // isThumbsUp blocks a second call while a change is pending; otherwise the same waiter would be
  // sent off, and put back on the free list, twice.
  if (!ui || isThumbsUp || curWaiterIndex < 0) return;
  isThumbsUp = true;
  // Both values are copied now, because LoadNextWaiterSpine overwrites the members before the
  // leaving waiter is dealt with.
  const engine::Handle<engine::GameObject> leaving = curWaiterSpine;
  const int leavingIndex = curWaiterIndex;
  PlayClip(ui->ChallengeCookBubble.Get(), "GameUIView_CookBubble_over_ani");
  if (engine::Text* t = ui->BubbleScoreText.Get())
    t->text = withScore && m_stageData ? "+" + Num(m_stageData->CookbookScoreConfig) : "";
  float wait = 0;
  if (withScore) {
    PlayWaiter(leaving.Get(), "compliment", false);
    wait = m_challengeSpineList[static_cast<size_t>(leavingIndex)].ComplimentLength;
  }
  Later(
      [this, leaving, leavingIndex] {
        isThumbsUp = false;
        const bool won = m_stageData && m_stageData->m_NowPlaneData && m_stageData->m_NowPlaneData->IsWin();
        if (!won) {
          // The next waiter is drawn before the leaving one is offered again, so none comes twice in a row.
          LoadNextWaiterSpine();
          validWaiterList.push_back(leavingIndex);
        }
        // Done on a won board too: the waiter leaves, only nobody follows. The destruction is
        // delayed so that the leaving clip can be seen.
        if (engine::GameObject* w = leaving.Get()) {
          PlayClip(w, "ani_over");
          engine::Destroy(w, kWaiterLeaveTime);
        }
      },
      wait, "GameUIViewLogic.WaiterLeave");
}

// Sends the score to the rolling counter and starts the bar towards its new share;
// UpdateChallengeTime moves it.
void GameUIViewLogic::UpdateChallengeScore(int, const engine::EventData&) {
  ChallengeUI* ui = m_challengeUI.Get();
  if (!ui || !m_stageData) return;
  if (auto* scroll = m_autoScrollNumber.Get()) scroll->set_TargetNumber(m_stageData->ChallengeScore());
  const float target = ChallengeBarTarget(m_stageData->ChallengeScore(), biggestScore);
  // The bar only grows. A new score during a run starts from where the bar stands: on its way from
  // 0.2 to 0.5 and now at 0.35, a target of 0.6 makes it run from 0.35 to 0.6 over a full
  // barAnimTime.
  if (curPercent < 1 && ui->MedalBar.Get() && target > curPercent) {
    starBarPercent = curPercent;
    targetPercent = target;
    curBarAnimTime = 0;
    canBarAnim = true;
  }
}

// Advances the two things that run with time, first the bar and then the count-down. The bar part
// runs on step-limit levels too; the count-down only on timed ones.
void GameUIViewLogic::UpdateChallengeTime(float dt) {
  ChallengeUI* ui = m_challengeUI.Get();
  if (!ui || !IsChallengeLevel()) return;
  if (canBarAnim && ui->MedalBar.Get()) {
    curBarAnimTime += dt;
    const float t = std::clamp(curBarAnimTime / barAnimTime, 0.0f, 1.0f);
    // The share is linear in time and clamped, so a long last step lands exactly on targetPercent.
    curPercent = starBarPercent + (targetPercent - starBarPercent) * t;
    ui->MedalBar->set_fillAmount(curPercent);
    if (engine::Image* star = ui->BarStarEffect.Get()) star->set_fillAmount(curPercent);
    // The share is turned back into a score to compare it with the next medal. With 100, 200 and
    // 400, a share of 0.5 is 200 and reaches the second. One medal at most is lit per call.
    if (medalScoreIndex < static_cast<int>(medalScoreList.size()) &&
        curPercent * static_cast<float>(biggestScore) >= static_cast<float>(medalScoreList[static_cast<size_t>(medalScoreIndex)]))
      SetMedalStar();
    if (curBarAnimTime >= barAnimTime) {
      if (engine::GameObject* fx = MedalBarEffect.Get()) {
        fx->SetActive(true);
        // Stop before Play restarts systems that are still running. The loop visits the nested
        // systems itself, so neither call is told to include children.
        for (engine::ParticleSystem* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true)) {
          ps->Stop(false);
          ps->Play(false);
        }
        const engine::Handle<engine::GameObject> h(fx);
        Later([h] { Show(h.Get(), false); }, 0.5f, "GameUIViewLogic.MedalBarEffect");
      }
      curBarAnimTime = 0;
      canBarAnim = false;
    }
  }
  if (!StageLogicData::IsTimeLimitChallenge() || !m_stageData) return;
  // A reference, so the subtraction below changes the stage's own clock.
  float& rest = m_stageData->ChallengeRestTime;
  if (!canShowTime && canUpdateChallengeTime && rest >= 1) {
    // Time was added while the counter was over: it runs and shows again.
    canShowTime = true;
    ResetClip(ui->TimeLimitObj.Get(), kLimitOverClip);
  }
  // Only a guide script that is playing holds the clock: an unfinished guide elsewhere in the game
  // leaves the tutorial "open" for the whole session.
  if (!canShowTime || !canUpdateChallengeTime || rest <= 0 || GuideManager::Instance().IsPlayGuide()) return;
  rest = std::max(0.0f, rest - dt);
  const int s = static_cast<int>(rest);
  // The test is on whole seconds: at 0.9 s left the text reads "0:00", the clip plays and the flag
  // stops further counting. The show-again test above asks for at least 1 so that it does not undo
  // this at once.
  if (s < 1 && ui->TimeLimitObj.Get()) {
    canShowTime = false;
    PlayClip(ui->TimeLimitObj.Get());
  }
  if (engine::Text* t = ui->TimeLimitText.Get()) {
    const std::string text = ChallengeTimeText(s);
    // The text is assigned only when it changes, about once a second and not on every call.
    if (t->text != text) t->text = text;
  }
}

// Lights the medal at medalScoreIndex and moves on to the next. The first three show their first
// child; from index 3 on, the fourth medal swaps its first child for its second.
void GameUIViewLogic::SetMedalStar() {
  const int k = medalScoreIndex;
  if (k < 3) {
    if (static_cast<size_t>(k) < medalList.size())
      if (engine::GameObject* m = medalList[static_cast<size_t>(k)].Get(); m && m->transform().childCount() > 0)
        m->transform().GetChild(0)->gameObject().SetActive(true);
  } else if (medalList.size() >= 4) {
    if (engine::GameObject* m = medalList[3].Get(); m && m->transform().childCount() > 1) {
      m->transform().GetChild(0)->gameObject().SetActive(false);
      m->transform().GetChild(1)->gameObject().SetActive(true);
    }
  }
  // Advanced even when the medal object is missing, so one absent medal does not hold up those
  // after it.
  ++medalScoreIndex;
}

void GameUIViewLogic::UpdateChallengeStep(int, const engine::EventData&) {
  ChallengeUI* ui = m_challengeUI.Get();
  if (!ui || !m_stageData) return;
  const int rest = m_stageData->ChallengeRestStep();
  if (engine::Text* t = ui->StepLimitText.Get()) t->text = Num(rest);
  // The flag lets the clip play once, though the event may come again at 0 steps. Steps added
  // later clear it and put the counter back.
  if (rest < 1 && ui->StepLimitObj.Get() && !isHideStep) {
    isHideStep = true;
    PlayClip(ui->StepLimitObj.Get());
  } else if (rest > 0 && isHideStep) {
    isHideStep = false;
    ResetClip(ui->StepLimitObj.Get(), kLimitOverClip);
  }
}

void GameUIViewLogic::OnCollectItem() {
  if (!challengItems.empty()) {
    // Destroyed at once and not at the end of the frame, so the icon no longer counts as a child
    // in the check below.
    if (engine::GameObject* icon = challengItems.back().Get()) engine::DestroyImmediate(icon);
    challengItems.pop_back();
  }
  Later(
      [this] {
        ChallengeUI* ui = m_challengeUI.Get();
        if (!ui) return;
        // Both sets are checked, so the timed and the step variants need no separate code. A
        // holder goes only when its last icon has left.
        for (auto [obj, parent] : {std::pair{ui->ChallengeCollectObj_time.Get(), ui->ChallengeCollectParent_time.Get()},
                                   std::pair{ui->ChallengeCollectObj.Get(), ui->ChallengeCollectParent.Get()}})
          if (obj && parent && parent->childCount() == 0) obj->SetActive(false);
      },
      0.3f, "GameUIViewLogic.CollectIcons");
}

// Turns the remaining time or steps into a show at the end: five particles fly from the counter to
// the medals, the score goes up, and the counter rolls to zero and goes out. Without a bonus of at
// least 1 only the score is updated.
void GameUIViewLogic::PlayChallengeScoreAnim(int, const engine::EventData&) {
  ChallengeUI* ui = m_challengeUI.Get();
  const int* bonus = m_stageData ? m_stageData->ScoreAddMap.get(4) : nullptr;
  if (!ui || !bonus || *bonus < 1) {
    UpdateChallengeScore();
    return;
  }
  const bool timed = StageLogicData::IsTimeLimitChallenge();
  engine::GameObject* from = (timed ? ui->TimeLimitObj : ui->StepLimitObj).Get();
  if (!from) return;
  engine::Transform* medals = ui->MedalParent.Get();
  // The flight ends a little below the last medal or, with no medals, a little below the counter
  // itself.
  engine::Vector3 end = medals && medals->childCount() > 0 ? medals->GetChild(medals->childCount() - 1)->position()
                                                            : from->transform().position();
  end = end + engine::Vector3{0, -0.4f, 0};
  const engine::Vector3 start = from->transform().position();
  const engine::Vector3 mid = (start + end) * 0.5f;
  // Two middle points are pushed off the centre by 0.3 of the given vectors: for path_1, (0.5,
  // 1.6) moves the first by (0.15, 0.48) and (2.5, 1.4) the second by (0.75, 0.42).
  const auto path = [&](engine::Vector3 p, engine::Vector3 q) {
    return std::vector<engine::Vector3>{start, mid + p * 0.3f, mid + q * 0.3f, end};
  };
  // The paths are members because the scheduled calls below read them after this method has
  // returned.
  path_1 = path({0.5f, 1.6f, 0}, {2.5f, 1.4f, 0});
  path_2 = path({0.5f, 1, 0}, {2.5f, 0.8f, 0});
  path_3 = path({0.5f, 0, 0}, {2.5f, -0.5f, 0});
  // Particles start at 0, 0.2, 0.4, 0.6 and 0.8 s on paths 1, 2, 3, 1 and 2, and each flies for
  // 0.5 s, so the last lands at 1.3 s. The number in the key keeps the five tasks apart.
  for (int i = 0; i < 5; ++i)
    Later(
        [this, i, start] {
          engine::GameObject* fx = Orv::FxEffectManager::Instance().PlayFxAtPosition(
              "Effect_LimitStepCount_lizituowei_1", &Root(), start, {1, 1, 1}, 0.5f, FxEffectType::InGame, true);
          if (!fx) return;
          const std::vector<engine::Vector3>& p = i % 3 == 0 ? path_1 : i % 3 == 1 ? path_2 : path_3;
          engine::tween::DOPath(fx->transform(), p, 0.5f).SetLink(fx);
        },
        0.2f * static_cast<float>(i), "GameUIViewLogic.ScoreParticle" + Num(i));
  // At 1.0 s the first particles have landed and the last is still flying, so the score starts to
  // rise during the flight.
  Later([this] { UpdateChallengeScore(); }, 1.0f, "GameUIViewLogic.ScoreCount");
  if (timed) {
    // Clearing canShowTime alone would not do: with a second or more left, UpdateChallengeTime
    // would switch it on again and go on counting.
    canShowTime = false;
    canUpdateChallengeTime = false;  // the count-down and its show-again test stop for good
  }
  // The two scrollers are handles of different types, so one arm is cast to the common type.
  if (auto* scroll = (timed ? static_cast<Orv::UIAutoScrollNumber*>(ui->TimeScroller.Get()) : ui->StepScroller.Get())) {
    scroll->ScrollTime = 1;
    scroll->set_TargetNumber(0);
  }
  const engine::Handle<engine::GameObject> host(from);
  // Comes at 1.2 s, after the one-second roll to zero, so the counter does not go out while still
  // rolling.
  Later([host] { PlayClip(host.Get()); }, 1.2f, "GameUIViewLogic.LimitOver");
}

// On a level without the panel both handles are empty, and the call does nothing.
void GameUIViewLogic::HideChallengeUI() {
  Show(MedalBarEffect.Get(), false);
  if (ChallengeUI* ui = m_challengeUI.Get()) Show(ui->BarStarEffect.Get() ? &ui->BarStarEffect->gameObject() : nullptr, false);
}
