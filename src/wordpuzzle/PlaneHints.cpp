// Booster fills outside a swipe and the last-word hint: after five seconds without selecting or filling,
// the letters of the one word that is nearly the last bounce, and again every five seconds.
#include <algorithm>

#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/text/Utf8.h"
#include "player/GameDataModel.h"
#include "ui/AudioManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/LetterGridRecordVO.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace {

constexpr float kLastWordPeriod = 5.0f;
// Serves both as the repeat count of the timer and as the limit for GetEmptyLetters, where it
// means no practical limit.
constexpr int kForEver = 2147483647;
constexpr float kLastWordLetterStep = 0.15f;

bool Filled(const PlaneLogicData& d, const std::string& word) {
  return std::find(d.m_fillWordList.begin(), d.m_fillWordList.end(), word) != d.m_fillWordList.end();
}

}  // namespace

std::vector<std::string> Plane::GetUnDoneWordList() const {
  std::vector<std::string> out;
  if (!m_logicData) return out;
  for (const auto& [word, indices] : m_logicData->WordList)
    if (!Filled(*m_logicData, word)) out.push_back(word);
  return out;
}

// Reveals all the given cells first and runs one completion pass after the loop, so a booster that
// finishes two words raises the combo by 2 in a single step. The words completed then get their
// closing effects, unless needFly is set.
void Plane::FillLetter(const std::vector<GeneralLetter*>& cells, bool hide, bool needFly, bool needTileFill) {
  if (!m_logicData) return;
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  bool jump = false;
  for (GeneralLetter* cell : cells) {
    if (!cell) continue;
    cell->SetLetter(hide, needTileFill, true);
    cell->SetHalfAlpha(true);
    const int key = cell->ConfigData.RightColumn + cell->ConfigData.RightRow * Width();
    if (!jump)
      if (const auto* list = m_Elements.get(key))
        for (const auto& h : **list)
          if (GameLetterElement* e = h.Get(); e && e->Data.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) jump = true;
    CheckIsElement(key, true, false);
    const GeneralLetter* slot = CellAt(cell->Index);
    progress.RecordLetter(LetterGridRecordVO(cell->Index, slot ? slot->ConfigData.Letter : std::string()));
  }
  // Passing true lets the completion pass raise the cookbook refresh. A revealed jump element
  // turns that off, as it does for a swipe.
  fillFinishLogic(!jump);
  // Copied: a fill below may start another completion pass.
  const std::vector<std::string> completed = m_logicData->AddFillWordList;
  for (const std::string& word : completed) {
    const size_t n = engine::Utf8::Length(word);
    for (size_t i = 0; i < n; ++i) {
      GeneralLetter* cell = FindLetter(std::string(engine::Utf8::At(word, i)), static_cast<int>(i), word);
      if (!cell || needFly) continue;
      FillLetter(word, static_cast<int>(i), false, hide);
      if (!hide) SetLetterAlpha(*cell);
    }
  }
}

// Does not change the cell's fill state. It plays the landing effect if asked, and on the word's
// last letter releases the queued combo tip unless the fill is hidden.
void Plane::FillLetter(const std::string& word, int letterIndex, bool needFly, bool hide) {
  if (!m_logicData) return;
  const auto* indices = m_logicData->WordList.get(word);
  if (!indices || letterIndex < 0 || letterIndex >= static_cast<int>(indices->size())) return;
  GeneralLetter* cell = CellAt((*indices)[static_cast<size_t>(letterIndex)]);
  if (cell && needFly) cell->PlayFillFx();
  if (!hide && letterIndex == static_cast<int>(indices->size()) - 1) m_logicData->PlayComboTips();
}

// Scheduling and unscheduling both build their action here, so owner and name agree and the
// running timer can be found again.
Orv::ScheduleAction Plane::LastWordTimer() {
  return Orv::ScheduleAction::Owned(this, "Plane.PlayLastWordAnim", [this](float elapsed) { PlayLastWordAnim(elapsed); });
}

// Runs in each completion pass. Removing the old timer first restarts the five-second wait and
// keeps a second one from running beside it.
void Plane::CheckLastWord() {
  auto& timers = Orv::TimeManager::Instance();
  timers.UnSchedule(LastWordTimer(), this);
  timers.Schedule(this, LastWordTimer(), kLastWordPeriod, kForEver, -1);
}

// Stops the timer on boards of one or two words, or with three or more words left; the next
// completion pass arms it again. With 10 words and 9 filled, the one unfilled word is the hint.
void Plane::PlayLastWordAnim(float) {
  auto stop = [this] { Orv::TimeManager::Instance().UnSchedule(LastWordTimer(), this); };
  if (!m_logicData) return stop();
  if (m_logicData->m_isWin) return;
  const int words = static_cast<int>(m_logicData->WordList.size());
  const int left = words - static_cast<int>(m_logicData->m_fillWordList.size());
  if (words <= 2 || left >= 3) return stop();
  std::optional<std::string> hint;
  if (left != 2) {
    const auto undone = GetUnDoneWordList();
    if (!undone.empty()) hint = undone.front();
  } else {
    // With two words left, the hint must be a word that covers all the empty cells. If CAT lacks C
    // and T, and TAR lacks only the shared T, the C cell picks CAT and the T cell also belongs to
    // it, so filling CAT ends both. The early return below keeps the timer running for another
    // try.
    const auto empty = GetEmptyLetters(kForEver, false);
    for (GeneralLetter* c : empty)
      if (c->ConfigData.WordIndexTab.size() == 1) {
        hint = c->ConfigData.WordIndexTab.begin()->first;
        break;
      }
    // Both words still have a letter of their own: neither is the last one yet.
    if (hint)
      for (GeneralLetter* c : empty)
        if (!c->ConfigData.WordIndexTab.contains(*hint)) return;
  }
  if (!hint) return stop();
  Orv::AudioManager::Instance().PlayEffect("sound_word_hint");
  const size_t n = engine::Utf8::Length(*hint);
  for (size_t i = 0; i < n; ++i)
    if (GeneralLetter* c = FindLetter(std::string(engine::Utf8::At(*hint, i)), static_cast<int>(i), *hint))
      c->PlayLastWordAnim(static_cast<float>(i) * kLastWordLetterStep);
}
