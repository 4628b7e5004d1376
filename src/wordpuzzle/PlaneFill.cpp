// Filling swiped words on a board: the four outcomes, the completion pass, the combo and the stars.
#include <algorithm>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "minigames/wheel/WheelModel.h"
#include "player/EItemID.h"
#include "player/GameDataModel.h"
#include "player/ItemDataModel.h"
#include "shop/UserADDataModel.h"
#include "ui/AudioManager.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterFly2PlaneData.h"
#include "wordpuzzle/LetterGridRecordVO.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

using Ev = CustomEvent::EventTypeVal;

namespace {

void Raise(Ev tag, const engine::EventData& data = {}) { Orv::EventManager::Instance().DispatchEvent(tag, data); }

GameCSVType Line() { return GameViewLogicData::m_Instance().m_gameCsvType; }

void Sound(const char* name) { Orv::AudioManager::Instance().PlayEffect(name); }

bool Contains(const std::vector<std::string>& list, const std::string& w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

}  // namespace

void Plane::SaveProgress() { ObjectManager::GetInstance().gameDataModel->SaveGameData(GameCSVType::None); }

// Returns true only for something new: a board word not yet filled, or an extra word found for the
// first time. Repeats and wrong swipes return false but still count in flipWordTimes. Board words
// are tested first, so a word in both lists fills the board.
bool Plane::FillWord(const std::string& word) {
  if (!m_logicData || !Config()) return false;
  auto& om = ObjectManager::GetInstance();
  if (m_curGameVO) ++m_curGameVO->flipWordTimes;

  if (const auto* indices = m_logicData->WordList.get(word)) {
    // A board word ends the run of errors even if it was already filled. An extra word further
    // down clears only ContinueErrorTimes and leaves the other two running.
    om.wheelModel->ErrorTime = 0;
    ContinueErrorTimes = 0;
    PropContinueErrorTimes = 0;
    std::vector<GeneralLetter*> cells;
    for (int index : *indices) {
      GeneralLetter* cell = CellAt(index);
      if (!cell) continue;
      cells.push_back(cell);
      if (m_curGameVO) m_curGameVO->AddWordFlipTime(Stage(), word);
      om.gameDataModel->RecordLetter(LetterGridRecordVO(index, cell->ConfigData.Letter));
    }
    // The word can be listed without ever having been swiped, because crossing words or boosters
    // may have filled its last cell. Such a swipe only shakes the letters and leaves the combo
    // alone.
    if (!Contains(m_logicData->m_fillWordList, word)) {
      Sound("sound_slide_word_win");
      FilledLettersAnim(word, cells);
      return true;
    }
    ShakeLetters(cells);
    return false;
  }

  if (Contains(Config()->extraPools, word) && !word.empty()) {
    ContinueErrorTimes = 0;
    if (m_stageData && Contains(m_stageData->m_extraWordsPool, word)) {
      Raise(Ev::PlayExistWordAni);
      return false;
    }
    if (Line() == GameCSVType::Challenge && m_stageData) m_stageData->RefreshChallengeScore(true);
    AddExtraPoolLogic(word);
    auto fly = std::make_shared<LetterFly2PlaneData>();
    fly->Word = word;
    LetterFly2PlaneData::Last() = fly;
    Raise(Ev::UILetterFly2PlaneLetter, fly->ToEventData());
    m_logicData->GetExtraWordAward();
    return true;
  }

  ++om.wheelModel->ErrorTime;
  ++ContinueErrorTimes;
  ++PropContinueErrorTimes;
  if (m_curGameVO) ++m_curGameVO->wrongWordTimes;
  om.userADDataModel->JudgeADItem(ContinueErrorTimes);
  // Kept because setComboCount(0) overwrites the count, while the button test after it needs the
  // length of the run that just ended.
  const int c = m_logicData->m_comboCount;
  Raise(Ev::PlayErrorWordAni, PropContinueErrorTimes);
  // The bar is cleared only while the combo goal is still open. With m_maxCombo 5, a best of 5
  // gives 4 < 5 and raises the event; a best of 6 gives 5 and does not.
  if (c >= 2 && !m_logicData->m_comboFinsh && m_logicData->BiggestCombo - 1 < m_logicData->m_maxCombo)
    Raise(Ev::ClearComboBar);
  setComboCount(0);
  if (c >= 2 && Line() == GameCSVType::Challenge) Raise(Ev::UPDATE_COMBOBTN, true);
  return false;
}

// The logical fill is finished here, before the letters fly: cells are marked, completed words
// listed and the combo counted. LandLetter does the visible part later, letter by letter, so a
// second swipe during the flight already finds the word filled.
void Plane::FilledLettersAnim(const std::string& word, const std::vector<GeneralLetter*>& cells) {
  bool jump = false;
  auto fly = std::make_shared<LetterFly2PlaneData>();
  fly->Word = word;
  for (GeneralLetter* cell : cells) {
    if (!cell) continue;
    if (!jump)
      for (const auto& h : *cell->Elements)
        if (GameLetterElement* e = h.Get(); e && e->Data.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) jump = true;
    // Must be set before fillFinishLogic, whose scan reads IsFill. A crossing word that lacked
    // only this cell completes in the same pass.
    cell->IsFill = true;
    fly->LetterPosList.push_back(cell->transform().position());
  }
  fillFinishLogic(false);
  // The callback can run after this method has returned, when the board may be gone, so it goes
  // through the handle and does nothing if that yields null.
  engine::Handle<Plane> self(this);
  fly->EveryLetterFlyOver = [self, word, jump](int letterIndex) {
    if (Plane* p = self.Get()) p->LandLetter(word, jump, letterIndex);
  };
  LetterFly2PlaneData::Last() = fly;
  Raise(Ev::UILetterFly2PlaneLetter, fly->ToEventData());
}

void Plane::LandLetter(const std::string& word, bool jump, int letterIndex) {
  if (!m_logicData || GridObject.empty()) return;
  const auto* indices = m_logicData->WordList.get(word);
  if (!indices || letterIndex < 0 || letterIndex >= static_cast<int>(indices->size())) return;
  GeneralLetter* cell = CellAt((*indices)[static_cast<size_t>(letterIndex)]);
  if (!cell) return;
  cell->SetLetter(false, true, true);
  cell->PlayFillFx();
  // The cell key is row times board width plus column: with width 6, row 2 and column 3 give 15.
  CheckIsElement(cell->ConfigData.RightRow * Width() + cell->ConfigData.RightColumn, true, false);
  SetLetterAlpha(*cell);
  // ComboLogic queued the tip at fill time; it is released only when the last letter lands. The
  // cookbook refresh is held back when a cell of the word carries the jump element.
  if (letterIndex == static_cast<int>(indices->size()) - 1) {
    m_logicData->PlayComboTips();
    if (!jump) Raise(Ev::OnChallengeJumpCookbookRefresh);
  }
  Sound("sound_word_hint");
}

// The order matters: the scan lists the words this fill completed, the play mode logic turns them
// into combo, stars and score, and the win is judged last so that LevelWin goes out with those
// already counted. Swipes pass false because LandLetter decides on the refresh event.
void Plane::fillFinishLogic(bool isMoveItem) {
  UpdateFillWordList(false);
  CheckLastWord();
  if (!m_logicData) return;
  if (isMoveItem && !m_logicData->AddFillWordList.empty()) Raise(Ev::OnChallengeJumpCookbookRefresh);
  const std::vector<std::string> added = m_logicData->AddFillWordList;
  conditionPlayModeLogic(added);
  m_logicData->JudgeWinLogic();
}

// Scans the whole board, not just the swiped word. Afterwards AddFillWordList holds only the words
// completed by this pass, or nothing. isAlreadyRecord suppresses the event but not the listing.
void Plane::UpdateFillWordList(bool isAlreadyRecord) {
  if (!m_logicData) return;
  m_logicData->AddFillWordList.clear();
  for (const auto& [word, indices] : m_logicData->WordList) {
    // A word some of whose letters have no cell (a broken row) never counts as complete.
    bool complete = !indices.empty();
    for (int i : indices) {
      const GeneralLetter* c = CellAt(i);
      if (!c || !c->IsFill) {
        complete = false;
        break;
      }
    }
    if (!complete || Contains(m_logicData->m_fillWordList, word)) continue;
    m_logicData->AddFillWord(word);
    if (lastRandomLightWord == word) lastRandomLightWord.reset();
  }
  if (isAlreadyRecord || m_logicData->AddFillWordList.empty()) return;
  engine::EventData::List words;
  for (const auto& w : m_logicData->AddFillWordList) words.emplace_back(w);
  Raise(Ev::OnAddWordToPlane, words);
}

// lastFillWord has to be set before ComboLogic, because setComboCount uses it to find where the
// score starts from. When a fill completes several words, the last one is taken.
void Plane::conditionPlayModeLogic(const std::vector<std::string>& added) {
  if (added.empty())
    lastFillWord.reset();
  else
    lastFillWord = added.back();
  AppendGoldLogic(added, m_logicData ? static_cast<int>(m_logicData->m_fillWordList.size()) : 0);
  ComboLogic(added);
  ComboRewardWordLogic(added);
}

// The combo grows by the number of words completed, so a fill that finishes two at once takes a
// count of 3 to 5. A fill that completes none leaves it unchanged.
void Plane::ComboLogic(const std::vector<std::string>& added) {
  if (added.empty() || !m_logicData) return;
  const int n = static_cast<int>(added.size());
  m_logicData->AddComboTips(m_logicData->m_comboCount + n);
  setComboCount(m_logicData->m_comboCount + n);
  RecordCollectStar(m_logicData->m_comboCount);
  const auto& main = m_stageData ? m_stageData->m_mainStage : nullptr;
  // The goal is met one past m_maxCombo: with 5, at a count of 6. The flag keeps the event from
  // being raised again, and it is saved before the event goes out.
  if (!m_logicData->m_comboFinsh && main && main->comboPlayData &&
      m_logicData->m_comboCount >= m_logicData->m_maxCombo + 1) {
    m_logicData->m_comboFinsh = true;
    if (m_curGameVO) m_curGameVO->comboFinsh = true;
    SaveProgress();
    Raise(Ev::COMBO_FINISH, main->comboPlayData->gameplay_Id);
  }
}

void Plane::setComboCount(int count) {
  if (!m_logicData) return;
  m_logicData->m_comboCount = count;
  if (count >= 2) Raise(Ev::UPDATE_COMBOBTN, false);
  if (m_curGameVO) {
    if (m_curGameVO->biggestCombo < count) {
      m_curGameVO->biggestCombo = count;
      m_logicData->BiggestCombo = count;
      // The event carries count - 1 below the goal and 0 on reaching it: with m_maxCombo 5, a
      // count of 3 sends 2 and a count of 6 sends 0. Once comboFinsh is set, new bests send count
      // - 1 again.
      if (!m_curGameVO->comboFinsh && m_curGameVO->biggestCombo != 1)
        Raise(Ev::BiggestCombo, m_logicData->m_comboCount < m_logicData->m_maxCombo + 1 ? count - 1 : 0);
      else if (m_curGameVO->comboFinsh)
        Raise(Ev::BiggestCombo, count - 1);
    }
    m_curGameVO->commboCount = count;
  }
  if (Line() == GameCSVType::Challenge && m_stageData && !m_stageData->IsResumeCombo) {
    const int s = m_stageData->m_challengeScore;
    m_stageData->RefreshChallengeScore(false);
    const int gained = m_stageData->m_challengeScore - s;
    if (gained > 0) {
      CollectNumberInfo info;
      info.num = gained;
      // The score starts from the cell of the word's last letter: for CAT, the T at position 2.
      if (lastFillWord) {
        const std::string& w = *lastFillWord;
        const size_t len = engine::Utf8::Length(w);
        if (len > 0)
          if (GeneralLetter* c = FindLetter(std::string(engine::Utf8::At(w, len - 1)), static_cast<int>(len) - 1, w)) {
            info.starPos = c->transform().position();
            for (const auto& h : *c->Elements)
              if (GameLetterElement* e = h.Get(); e && e->Data.GPT == GamePlayType::GPT_CHALLENGE_COLLECTION)
                info.delay = 0.5f;
          }
      }
      m_CollectScoreQueue.push_back(info);
    }
  }
  // Counts of 0 and 1 are not cached, so the value survives the reset after a wrong swipe: a run
  // of 4 leaves 4 here for ContinueCombo to restore.
  if (m_curGameVO && m_logicData->m_comboCount >= 2) m_curGameVO->comboCountCache = m_logicData->m_comboCount;
  SaveProgress();
}

// A star at step k is compared with comboCount - 1, so k = 3 needs a count of 4. Steps already in
// everyStarFinishTime are skipped, and since that table belongs to the record, a resumed level
// does not pay the same star twice. Needs m_logicData, which ComboLogic has checked.
void Plane::RecordCollectStar(int comboCount) {
  const auto& combo = Config() ? Config()->comboPlayData : nullptr;
  if (!combo || !m_curGameVO) return;
  bool added = false;
  for (const auto& [k, item] : combo->ComboStarTab) {
    if (comboCount - 1 < k || item.id != static_cast<int>(EItemID::ComboStar) ||
        m_curGameVO->everyStarFinishTime.contains(k))
      continue;
    // Time since beginTime plus the time played before it: begun at 100, now 130, with passTime 45
    // gives 75.
    const float t = Orv::GameDataVO::Now() - m_curGameVO->beginTime + m_curGameVO->passTime;
    m_logicData->EveryStarFinishTime[k] = t;
    m_curGameVO->everyStarFinishTime[k] = t;
    ObjectManager::GetInstance().itemDataModel->ChangeItemNum(static_cast<int>(EItemID::ComboStar), 1,
                                                              EItemChgReason::None, true);
    added = true;
  }
  ObjectManager::GetInstance().gameDataModel->curStageRewardComostarCount =
      static_cast<int32_t>(m_curGameVO->everyStarFinishTime.size());
  if (added) SaveProgress();
}

void Plane::ContinueCombo() {
  const int cache = m_curGameVO ? m_curGameVO->comboCountCache : 0;
  engine::Debug::Log("==ContinueCombo :" + engine::NumberFormat::ToString(cache));
  // lastScoreCombo has to be in place before setComboCount, which refreshes the challenge score.
  if (Line() == GameCSVType::Challenge && m_stageData) m_stageData->lastScoreCombo = cache;
  setComboCount(cache);
}

bool Plane::ShakeLetters(const std::vector<GeneralLetter*>& cells) {
  if (cells.empty()) return false;
  for (size_t i = 0; i < cells.size(); ++i) {
    engine::tween::DOShakeScale(cells[i]->transform(), 1.0f, engine::Vector3{0.3f, 0.3f, 0.3f}, 10, 90, true);
    cells[i]->PlayExistAnim(static_cast<float>(i) * 0.1f);
  }
  Sound("sound_slide_word_repeat");
  return true;
}

void Plane::AddExtraPoolLogic(const std::string& word) {
  if (m_stageData) {
    m_stageData->m_wordDictionary.insert(word);
    m_stageData->m_extraWordsPool.push_back(word);
  }
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  // Extra words are counted on the main line's record whichever line is played, because
  // GetExtraWordAward reads that record. The word itself goes into the record of the current line
  // below.
  if (Line() == GameCSVType::MainLine) {
    if (m_curGameVO) {
      ++m_curGameVO->extraWordCount;
      ++m_curGameVO->CurGetWords;
    }
  } else if (Orv::GameDataVO* main = progress.GetGameDataVO(GameCSVType::MainLine)) {
    ++main->extraWordCount;
    ++main->CurGetWords;
    progress.SaveGameData(GameCSVType::MainLine);
  }
  if (m_curGameVO) {
    m_curGameVO->addExtraWord(word);
    m_curGameVO->AddDictionaryWord(word);
  }
  SaveProgress();
  Raise(Ev::SHOWWordDictionary);
}
