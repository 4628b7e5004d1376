// What the board carries besides letters: the hidden cells and their reveal, the gold word with the
// combo reward box and its coin shimmer, and the challenge score fly-outs.
#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "level/CollectNumberMoveLogic.h"
#include "player/GameDataModel.h"
#include "ui/FxEffectManager.h"
#include "ui/ScaleItem.h"
#include "ui/SwitchImageTools.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/CoinImageTool.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

namespace tw = engine::tween;

namespace {

// Reveal timing in seconds: the hidden cells wait kRevealWait together, then spread their effects
// by kRevealStep per cell index.
constexpr float kRevealWait = 1.0f;
constexpr float kRevealStep = 0.2f;
constexpr float kCoinStep = 0.1f;
constexpr float kCoinScaleTime = 0.3f;
constexpr float kCoinMoveTime = 0.5f;
// Shimmer timing in seconds: neighbouring letters start kShimmerStep apart, a letter's movement
// takes two halves of kShimmerHalf, and kShimmerPause separates one cycle from the next.
constexpr float kShimmerStep = 0.2f;
constexpr float kShimmerHalf = 0.3f;
constexpr float kShimmerPause = 2.0f;
constexpr float kGoldCollectStep = 0.1f;
constexpr float kScoreFlyWait = 0.1f;

const char* Bool(bool b) { return b ? "True" : "False"; }

bool Contains(const std::vector<std::string>& list, const std::string& w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

// Reuses the scaler already on the object and adds one only when it is missing, so repeated
// shimmer cycles do not stack several scalers on one coin or glyph.
Orv::ScaleItem& ScalerOf(engine::GameObject& obj) {
  if (auto* s = obj.GetComponent<Orv::ScaleItem>()) return *s;
  return obj.AddComponent<Orv::ScaleItem>();
}

// Restarts the flip-book from its first sprite, staying on its last.
void Restart(Orv::SwitchImageTools& flip) {
  flip.lastStay = true;
  flip.set_enabled(true);
  flip.EnableAnim();
}

}  // namespace

// Drops the elapsed time the scheduler passes in. Callers queue several timers under the same
// owner and key, one per letter or cell, so a key does not identify a single timer here.
void Plane::After(engine::Object* owner, float seconds, const std::string& key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(
      Orv::ScheduleTarget(owner), Orv::ScheduleAction::Owned(owner, key, [fn = std::move(fn)](float) { fn(); }),
      seconds, 1, -1);
}

// Slot i of the result belongs to letter i, counted in UTF-8 characters rather than bytes. A
// letter without a cell keeps its slot as null, so callers must test the entries. An empty word
// gives an empty list.
std::vector<GeneralLetter*> Plane::WordCells(const std::string& word) const {
  std::vector<GeneralLetter*> out;
  const size_t n = engine::Utf8::Length(word);
  for (size_t i = 0; i < n; ++i)
    out.push_back(FindLetter(std::string(engine::Utf8::At(word, i)), static_cast<int>(i), word));
  return out;
}

// Returns the first element of the wanted kind that is still alive. Null covers a key with no list
// as well as a list without that kind.
GameLetterElement* Plane::GetCollectElement(int key, GamePlayType gpt) const {
  const auto* list = m_Elements.get(key);
  if (!list) return nullptr;
  for (const auto& h : **list)
    if (GameLetterElement* e = h.Get(); e && e->Data.GPT == gpt) return e;
  return nullptr;
}

// ---------------------------------------------------------------- hidden cells

void Plane::AppendGoldLogic(const std::vector<std::string>&, int filledCount) {
  // The reveal runs off the config row's condition, a count written as text. A missing row or text
  // that is not a number leaves the hidden cells untouched.
  const auto& row = Config() ? Config()->collectItemHideInLetterConfig : nullptr;
  if (!row || !m_logicData) return;
  int32_t need = 0;
  if (!engine::Strings::TryParse(engine::Strings::Trim(row->condition), need)) return;
  // Condition 0 sets the flag up front, so the next test returns and this pass reveals nothing.
  // With condition 3, a call with filledCount 2 returns and leaves the flag clear, and a call with
  // 3 goes on.
  if (need == 0) triggerHideWord = true;
  if (filledCount < need || triggerHideWord || m_logicData->m_fillWordList.empty()) return;
  // Set before the work starts, so later fills return at the test above and the outlines and
  // reveal timers are not started twice.
  triggerHideWord = true;

  // The frames of the filled words join into word outlines.
  std::vector<GeneralLetter*> all;
  // A cell where two filled words cross is visited once per word, so it gets two frames and
  // appears twice in the list of star sources.
  for (const std::string& word : m_logicData->m_fillWordList) {
    std::vector<GeneralLetter*> cells;
    for (GeneralLetter* c : WordCells(word))
      if (c) cells.push_back(c);
    // The direction comes from the first two cells found: the same row means the word runs across.
    // A word with fewer than two cells counts as across.
    const bool across = cells.size() < 2 || cells[0]->ConfigData.RightRow == cells[1]->ConfigData.RightRow;
    for (size_t j = 0; j < cells.size(); ++j) {
      GeneralLetter* c = cells[j];
      all.push_back(c);
      engine::GameObject* fx = Orv::FxEffectManager::Instance().PlayFxAtPosition(
          "effect_jinbici_ewaici_bk_1", &transform(), c->transform().position(), engine::Vector3::one(), 2.0f,
          FxEffectType::InGame, true);
      auto* frame = fx ? fx->GetComponent<Orv::ParticlePlayHelper>() : nullptr;
      if (!frame) continue;
      // The frame learns whether its letter opens or closes the word, so that the single squares
      // can join into one outline.
      frame->HideEdge(across, j == 0, j + 1 == cells.size(), false);
      // A crossing cell also needs its frame adjusted for the other word, but only if that word is
      // filled too. In a five-letter other word otherLast is 4, so a crossing at index 4 is passed
      // as its last letter.
      const auto other = c->ConfigData.GetOtherWord(word);
      if (!other || !Contains(m_logicData->m_fillWordList, *other)) continue;
      const int32_t* at = c->ConfigData.WordIndexTab.get(*other);
      const bool* otherAcross = Config()->WordLayourTab.get(*other);
      const int otherLast = static_cast<int>(engine::Utf8::Length(*other)) - 1;
      if (at && otherAcross) frame->HideEdge(*otherAcross, *at == 0, *at == otherLast, true);
    }
  }

  // Indices into the full list are kept instead of a compacted list, because j also picks the
  // star's source cell and sets the delay. Cells already shown or filled are skipped but still
  // take up their time slot.
  const std::vector<GeneralLetter*> hidden = getElementGridList();
  std::vector<size_t> toReveal;
  for (size_t j = 0; j < hidden.size(); ++j)
    if (!hidden[j]->gameObject().activeSelf() && !hidden[j]->IsFill) toReveal.push_back(j);
  const int gameplayId = row->gameplay_Id;
  for (size_t j : toReveal) {
    // The timers outlive this call, so they hold a handle and resolve it again when they fire; a
    // cell that is gone by then is skipped.
    engine::Handle<GeneralLetter> cell(hidden[j]);
    // Star j starts from the j-th outlined letter. When there are more hidden cells than outlined
    // letters, the surplus cells appear without a star.
    if (j < all.size()) all[j]->PlayTriggerCoinWordStarFx(hidden[j]->transform().position());
    // The guide follows the last cell that appears (the list's last may have been shown by a crossing word).
    const bool lastShown = j == toReveal.back();
    // The two delays passed below add up to the same total for every revealed cell. With four
    // hidden cells and j = 1, step is 0.2, the background gets 0.6 - 0.2 = 0.4 and the items get
    // 0.2. The effect then plays 1.2 s after the call.
    const float n = static_cast<float>(hidden.size());
    const float step = static_cast<float>(j) * kRevealStep;
    After(this, kRevealWait, "Plane.RevealHidden", [cell, n, step, lastShown, gameplayId] {
      GeneralLetter* c = cell.Get();
      if (!c) return;
      c->gameObject().SetActive(true);
      c->PlayLetterBgScaleAnim((n - 1) * kRevealStep - step);
      c->PlayItemsScaleAnim(step);
      After(c, step, "Plane.RevealHiddenFx", [cell, lastShown, gameplayId] {
        GeneralLetter* c = cell.Get();
        if (!c) return;
        Orv::FxEffectManager::Instance().PlayFxAtTarget("Effect_ui_ewaijinbici_b", &c->transform(), 0.6f,
                                                        FxEffectType::InGame);
        if (lastShown)
          Orv::EventManager::Instance().DispatchEvent(static_cast<int>(UserEventType::GUIDE_STAGE_GAMEPLAY_TYPE),
                                                      gameplayId);
      });
    });
  }
}

// ---------------------------------------------------------------- gold word

void Plane::CreatComboRewardWord() {
  // Picks the word that will carry the combo reward, while the word box is still unopened, and
  // stores the choice for OpenComboRewardBox and ComboRewardWordLogic to use later.
  engine::Debug::Log(std::string("====CreatComboRewardWord：") + Bool(m_curGameVO && m_curGameVO->openWordBox) +
                     " win:" + Bool(m_logicData && m_logicData->m_isWin));
  if (!m_curGameVO || !m_logicData || m_curGameVO->openWordBox) return;
  std::vector<std::string> candidates;
  // A word qualifies if none of its cells holds an element and no gameplay on the board objects to
  // it. Letters without a cell do not disqualify it.
  for (const std::string& word : GetUnDoneWordList()) {
    bool free = true;
    for (GeneralLetter* c : WordCells(word))
      if (c && !c->Elements->empty()) free = false;
    for (const auto& play : m_GamePlayList)
      if (!play->CanOpenBox(word)) free = false;
    if (free) candidates.push_back(word);
  }
  const auto& main = m_stageData ? m_stageData->m_mainStage : nullptr;
  const auto reward = main && main->comboPlayData ? main->comboPlayData->GetComboReward() : std::nullopt;
  // Leaves before anything is stored, so without a usable reward the earlier gold word state stays
  // as it was.
  if (!reward || reward->Type == 0) return;
  // With no candidate the reward is stored with an empty word. Opening the box then places no
  // elements, and ComboRewardWordLogic returns at its empty-word test.
  std::string word;
  if (!candidates.empty()) word = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
  // The word is held twice, in the board's logic data together with the reward and in the game
  // record. Both must change together, as ComboRewardWordLogic does when it clears them.
  m_logicData->m_comboRewardWord = ComboRewardWordVo(*reward, word);
  m_curGameVO->comboRewardWord = word;
  SaveProgress();
}

// Puts one gold element on each letter of the stored word, then starts the shimmer. With
// fly2Letter the elements stay hidden until the box's coins reach them; otherwise they are set on
// their cells at once. The three coordinates are not used.
void Plane::OpenComboRewardBox(float, float, float, bool fly2Letter,
                               const std::vector<engine::Handle<engine::GameObject>>& coins) {
  const std::string word = m_curGameVO ? m_curGameVO->comboRewardWord : std::string();
  engine::Debug::Log("===select word:" + word);
  if (!m_logicData || !m_logicData->m_comboRewardWord) {
    engine::Debug::LogError("Plane: the combo box opened without a gold word reward; no gold elements");
    return;
  }
  const ComboRewardVo reward = m_logicData->m_comboRewardWord->RewardVo;
  std::vector<GameLetterElement*> placed;
  std::vector<GeneralLetter*> cells;
  const size_t n = engine::Utf8::Length(word);
  for (size_t i = 0; i < n; ++i) {
    GeneralLetter* cell = FindLetter(std::string(engine::Utf8::At(word, i)), static_cast<int>(i), word);
    // Each letter's element is given the full reward type and count; the count is not divided
    // among the letters.
    ElementInfoVo info(word, static_cast<int32_t>(i), reward.Type, reward.Count);
    info.GPT = GamePlayType::GPT_COMBO_WORD;
    GameLetterElement* e = createElementByInfoVo(info);
    if (fly2Letter && cell) {
      if (e) {
        e->transform().set_position(cell->transform().position());
        e->gameObject().SetActive(false);
      }
      cells.push_back(cell);
      engine::GameObject* coin = i < coins.size() ? coins[i].Get() : nullptr;
      // Letters follow one another by 0.1 s. For the third letter (i = 2) the delay is 0.2 s, the
      // coin reaches its final size at 0.5 s and lands at 0.7 s, when it is destroyed and the
      // element takes its place.
      const float delay = static_cast<float>(i) * kCoinStep;
      if (coin && e) {
        engine::Handle<GameLetterElement> he(e);
        engine::Handle<engine::GameObject> hc(coin);
        tw::DOScale(coin->transform(), e->transform().lossyScale(), kCoinScaleTime).SetEase(tw::Ease::InSine).SetDelay(delay);
        tw::DOMove(coin->transform(), cell->transform().position(), kCoinMoveTime)
            .SetEase(tw::Ease::InSine)
            .SetDelay(delay)
            .OnComplete(engine::Action::Owned(this, "Plane.CoinLanded", [he, hc] {
              if (GameLetterElement* el = he.Get()) el->gameObject().SetActive(true);
              if (engine::GameObject* c = hc.Get()) engine::Destroy(c);
            }));
      } else if (e) {
        // No coin to bring it: the element would otherwise stay hidden for good.
        e->gameObject().SetActive(true);
      }
      engine::Handle<GeneralLetter> hcell(cell);
      // Fires when the coin has finished scaling, 0.2 s before its move ends, so the burst
      // slightly precedes the landing.
      After(this, delay + kCoinScaleTime, "Plane.BoxCoinArrived", [this, hcell, word] {
        GeneralLetter* c = hcell.Get();
        if (!c) return;
        Orv::FxEffectManager::Instance().PlayFxAtTarget("effect_ui_jinbici_baoxiang_1", &c->transform(), 2.0f,
                                                        FxEffectType::InGame);
        // The player may have completed the word while the box was still closed, in which case
        // ComboRewardWordLogic declined to settle. The last letter's timer makes up for that, so
        // the settlement is requested once and not per letter.
        const auto all = WordCells(word);
        bool filled = !all.empty();
        for (GeneralLetter* x : all) filled = filled && x && x->IsFill;
        if (!all.empty() && all.back() == c && filled) ComboRewardWordLogic({word});
      });
    } else if (!fly2Letter && cell && e) {
      e->transform().set_position(cell->transform().position());
    }
    // Null entries may be added here; AlphaComboWord skips them.
    placed.push_back(e);
  }
  AlphaComboWord(placed);
}

// Rebuilds the element and cell pairs from the elements' own word and index, then starts the first
// shimmer cycle. Elements whose index lies outside their word, or whose letter has no cell, take
// no part.
void Plane::AlphaComboWord(const std::vector<GameLetterElement*>& elements) {
  seqRewardSeqList.clear();
  for (GameLetterElement* e : elements) {
    if (!e) continue;
    const std::string& w = e->Data.BelongWord;
    if (e->Data.Index < 0 || static_cast<size_t>(e->Data.Index) >= engine::Utf8::Length(w)) continue;
    if (GeneralLetter* c = FindLetter(std::string(engine::Utf8::At(w, static_cast<size_t>(e->Data.Index))), e->Data.Index, w))
      seqRewardSeqList.emplace_back(engine::Handle<GameLetterElement>(e), engine::Handle<GeneralLetter>(c));
  }
  PlayComboWordAnim(0);
}

// Built afresh both to schedule and to unschedule the next cycle. The lambda cannot be compared,
// so the owner and the key have to stay the same in both uses.
Orv::ScheduleAction Plane::ComboWordCycleTimer() {
  return Orv::ScheduleAction::Owned(this, "Plane.PlayComboWordAnim", [this](float elapsed) { PlayComboWordAnim(elapsed); });
}

// Tells a delayed shimmer callback whether its pair still takes part. Clearing the list is what
// stops callbacks already under way.
bool Plane::HasGoldPair(const GoldPair& pair) const {
  return std::find(seqRewardSeqList.begin(), seqRewardSeqList.end(), pair) != seqRewardSeqList.end();
}

void Plane::PlayComboWordAnim(float) {
  // One counter per cycle, shared by that cycle's callbacks, so a late callback from an earlier
  // cycle cannot advance the current count.
  auto completed = std::make_shared<int>(0);
  const int pairs = static_cast<int>(seqRewardSeqList.size());
  for (size_t k = 0; k < seqRewardSeqList.size(); ++k) {
    // Copied, since the list may be cleared or rebuilt before the delayed step runs.
    const GoldPair pair = seqRewardSeqList[k];
    GameLetterElement* e = pair.first.Get();
    GeneralLetter* c = pair.second.Get();
    engine::Image* glyph = c ? c->letterImg.Get() : nullptr;
    auto* flip = e ? e->gameObject().GetComponent<Orv::SwitchImageTools>() : nullptr;
    auto* coin = e ? e->gameObject().GetComponent<CoinImageTool>() : nullptr;
    if (!glyph || !flip || !coin) continue;
    ScalerOf(e->gameObject());
    ScalerOf(glyph->gameObject());
    // On an unfilled cell the coin just pulses; on a filled one coin and glyph take turns. This is
    // decided at the start of the cycle, so a cell filled during it changes style in the next one.
    const bool circle = !c->IsFill;
    flip->Interval = 0.05f;
    flip->ImageList = circle ? coin->FlipCircleList : (m_isCoinUp ? coin->FlipDownList : coin->FlipUpList);
    After(this, static_cast<float>(k) * kShimmerStep, "Plane.ComboWordPair",
          [this, pair, circle, completed, pairs] { ComboWordPairStep(pair, circle, completed, pairs); });
  }
}

void Plane::ComboWordPairStep(const GoldPair& pair, bool circle, const std::shared_ptr<int>& completed, int pairs) {
  if (!HasGoldPair(pair)) return;
  GameLetterElement* e = pair.first.Get();
  GeneralLetter* c = pair.second.Get();
  engine::Image* glyph = c ? c->letterImg.Get() : nullptr;
  auto* flip = e ? e->gameObject().GetComponent<Orv::SwitchImageTools>() : nullptr;
  if (!glyph || !flip) return;
  // Read once and captured, because another pair may flip m_isCoinUp while this one is still
  // moving.
  const bool up = m_isCoinUp;
  // The sprite flip starts now when the coin moves first. If the glyph goes first, the flip waits
  // until the glyph has shrunk and the coin is about to grow.
  if (up || circle) Restart(*flip);
  auto pairDone = [this, completed, pairs] {
    // With five pairs the fourth to finish, at 0.6 + 0.6 = 1.2 s, swaps the direction and
    // schedules the next cycle for 3.2 s. The fifth ends at 1.4 s, well inside the pause, and
    // changes nothing.
    if (++*completed != pairs - 1) return;
    m_isCoinUp = !m_isCoinUp;
    Orv::TimeManager::Instance().Schedule(this, ComboWordCycleTimer(), kShimmerPause, 1, -1);
  };
  if (circle) {
    Orv::ScaleItem& s = ScalerOf(e->gameObject());
    // Shrinks the coin to 0.7 and back to full size. The pair is checked again at both ends, so a
    // collected gold word neither starts the second half nor counts as done.
    s.BeginScale(0.7f, kShimmerHalf, 0, engine::Action::Owned(this, "Plane.CoinPulse", [this, pair, pairDone] {
      if (!HasGoldPair(pair)) return;
      if (GameLetterElement* el = pair.first.Get())
        ScalerOf(el->gameObject()).BeginScale(1.0f, kShimmerHalf, 0, engine::Action::Owned(this, "Plane.CoinPulseBack", [this, pair, pairDone] {
          if (HasGoldPair(pair)) pairDone();
        }));
    }));
    return;
  }
  // Coin up means the coin shrinks away and the glyph grows in; otherwise the roles are reversed.
  // The second scale starts from the first one's completion, so the two are not seen together at
  // full size.
  Orv::ScaleItem& first = ScalerOf(up ? e->gameObject() : glyph->gameObject());
  Orv::ScaleItem& second = ScalerOf(up ? glyph->gameObject() : e->gameObject());
  engine::Debug::Log(std::string("m_isCoinUp:") + Bool(up) + "  first:" + first.gameObject().name() + "  second:" +
                     second.gameObject().name() + " letter:" + c->gameObject().name());
  engine::Handle<Orv::ScaleItem> hf(&first), hs(&second);
  first.BeginScale(0, kShimmerHalf, 0, engine::Action::Owned(this, "Plane.CoinFlipOut", [this, pair, up, hf, hs, pairDone] {
    if (!HasGoldPair(pair)) return;
    if (!up)
      if (GameLetterElement* el = pair.first.Get())
        if (auto* f = el->gameObject().GetComponent<Orv::SwitchImageTools>()) Restart(*f);
    if (Orv::ScaleItem* f = hf.Get()) f->transform().set_localScale(engine::Vector3::zero());
    if (Orv::ScaleItem* s = hs.Get())
      s->BeginScale(1.0f, kShimmerHalf, 0, engine::Action::Owned(this, "Plane.CoinFlipIn", [this, pair, hs, pairDone] {
        if (!HasGoldPair(pair)) return;
        if (Orv::ScaleItem* s2 = hs.Get()) s2->transform().set_localScale(engine::Vector3::one());
        pairDone();
      }));
  }));
}

// Settles the gold word once it is among the newly filled words: stops the shimmer, collects the
// coins letter by letter and clears the reward. Since the reward is cleared, a second call returns
// at the first test.
void Plane::ComboRewardWordLogic(const std::vector<std::string>& added) {
  if (added.empty() || !m_logicData || !m_logicData->m_comboRewardWord) return;
  const std::string gold = m_logicData->m_comboRewardWord->Word;
  if (gold.empty() || !Contains(added, gold)) return;
  const auto* indices = m_logicData->WordList.get(gold);
  if (!indices) return;
  // Filled before the box put its coins down: the gold word stays, so the box's landing can still
  // hand out the reward (settling now would drop it for good).
  bool opened = false;
  for (int key : *indices) opened = opened || GetCollectElement(key, GamePlayType::GPT_COMBO_WORD);
  if (!opened) return;
  // Removes the next cycle if one is waiting. Pair steps already scheduled are not removed; they
  // end by themselves once the pair list is cleared below.
  Orv::TimeManager::Instance().UnSchedule(ComboWordCycleTimer(), this);
  for (const GoldPair& pair : seqRewardSeqList) {
    GameLetterElement* e = pair.first.Get();
    GeneralLetter* c = pair.second.Get();
    if (e) {
      if (auto* flip = e->gameObject().GetComponent<Orv::SwitchImageTools>()) flip->set_enabled(false);
      // A shimmer half-way must not scale the coin away after the reset.
      if (auto* s = e->gameObject().GetComponent<Orv::ScaleItem>()) s->m_canScale = false;
      e->transform().set_localScale(engine::Vector3::one());
    }
    // The shimmer may have left a glyph shrunk to nothing, so its scale is restored as well, or
    // the letter could stay invisible.
    if (engine::Image* glyph = c ? c->letterImg.Get() : nullptr) {
      if (auto* s = glyph->gameObject().GetComponent<Orv::ScaleItem>()) s->m_canScale = false;
      glyph->transform().set_localScale(engine::Vector3::one());
    }
  }
  seqRewardSeqList.clear();
  for (size_t j = 0; j < indices->size(); ++j) {
    const int key = (*indices)[j];
    // Collects the coins one after another in the word's cell order: the first at 0 s, the third
    // at 0.2 s. The key is captured by value because the loop is over by then.
    After(this, static_cast<float>(j) * kGoldCollectStep, "Plane.CollectGold", [this, key] { CheckIsElement(key, true, true); });
  }
  if (m_curGameVO) m_curGameVO->AddGamePlayFinishTime(Stage(), static_cast<int32_t>(GamePlayType::GPT_COMBO_WORD));
  m_logicData->m_comboRewardWord.reset();
  if (m_curGameVO) m_curGameVO->comboRewardWord.clear();
  SaveProgress();
}

// ---------------------------------------------------------------- challenge scores

void Plane::PlayChallengeScoreFly() {
  // Outside challenge levels the queue is left as it is.
  if (GameViewLogicData::m_Instance().m_gameCsvType != GameCSVType::Challenge) return;
  After(this, kScoreFlyWait, "Plane.PlayChallengeScoreFly", [this] {
    // Drains the queue when the timer fires, so scores added during the wait go out too and a
    // second timer finds nothing left. The entry is copied before the pop, which would invalidate
    // a reference to it.
    while (!m_CollectScoreQueue.empty()) {
      const CollectNumberInfo info = m_CollectScoreQueue.front();
      m_CollectScoreQueue.pop_front();
      auto data = std::make_shared<CollectNumberMoveData>();
      data->IsMove = false;
      data->pos = info.starPos;
      data->Num = info.num;
      data->delay = info.delay;
      Orv::ViewManager::Instance().ShowView<CollectNumberMoveLogic>(data, Orv::ViewManager::ViewLayer::POP, true);
    }
  });
}
