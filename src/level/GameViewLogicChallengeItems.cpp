/*
 * Places challenge collectables on the free cells of the current board and moves the jumping dish
 * along its word. First placement and later requests both end in PlaceChallengeItem, which picks a
 * cell, creates the element there and records the item in the main stage's config for its gameplay
 * type. The fly and jump handlers later read the front of such a collectItems list, so the record
 * must carry the word and index chosen at placement. When a dish can jump no further and the level
 * is not won, a new one is requested through m_requestedChallengeItem and an event.
 */
#include <cmath>

#include "core/CustomEvent.h"
#include "core/ObjectManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "wordpuzzle/GameLetterElement.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace {

using Ev = CustomEvent::EventTypeVal;

// Counts occurrences that do not overlap, so "AAA" holds "AA" once. The empty check is needed
// because find would keep matching an empty part at the same position and the loop would not end.
size_t CountOf(const std::string& text, const std::string& part) {
  if (part.empty()) return 0;
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// A cell that draws a collection item to a word where a wheel letter repeats and the cell is not the
// word's first occurrence of its own letter (so the revealed first letter helps with the rest).
bool IsPreferredCell(const LetterConfigData& cell, const std::string& wheel) {
  for (const std::string& letter : engine::Utf8::Chars(wheel)) {
    for (const auto& [word, index] : cell.WordIndexTab) {
      (void)index;
      // The repeated letter need not be the cell's own. With E on the wheel, LEVEL passes here
      // because it holds E twice, and its V cell then qualifies since V is first found at byte 2.
      // Both L cells fail, because the search finds L at byte 0 whichever of the two is asked
      // about.
      if (CountOf(word, letter) < 2) continue;
      // Byte 0 is the word's first letter, so a later byte is a later letter.
      const size_t first = word.find(cell.Letter);
      if (first != std::string::npos && first >= 1) return true;
    }
  }
  return false;
}

// Returns the address of the config's shared pointer inside main, so there are two nulls to check:
// the result for a type that has no slot, and the slot itself when the stage has no such config.
std::shared_ptr<GamePlayCsvData>* RowFor(GameCsvData& main, GamePlayType gpt) {
  switch (gpt) {
    case GamePlayType::GPT_CHALLENGE_COLLECTION: return &main.challengeGamePlayConfig;
    case GamePlayType::GPT_CHALLENGE_COOKBOOK: return &main.challengeGamePlayCookbookConfig;
    case GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK: return &main.challengeJumpCookbookConfig;
    default: return nullptr;
  }
}

// The word and index are placeholders; PlaceChallengeItem overwrites them once a cell is chosen.
ElementInfoVo Dish(GamePlayType gpt) {
  ElementInfoVo item("", 0, static_cast<int32_t>(EItemID::ChallengeDishes),
                     ObjectManager::GetInstance().itemDataModel->GetChallengeItemRandom());
  item.GPT = gpt;
  return item;
}

}  // namespace

void GameViewLogic::CreateChallengeCollection() {
  const auto& main = m_stageData ? m_stageData->GetMainStage() : nullptr;
  if (!main) return;
  for (const auto& row : main->GamePlayList) {
    if (!row) continue;
    const auto gpt = static_cast<GamePlayType>(row->gameplay_type);
    std::shared_ptr<GamePlayCsvData>* slot = RowFor(*main, gpt);
    if (!slot) continue;
    // Drops records of an earlier placement, since the jump handler works on the front entry and
    // would otherwise pick up a stale one.
    if (*slot) (*slot)->collectItems.clear();
    if (gpt == GamePlayType::GPT_CHALLENGE_COLLECTION) {
      ElementInfoVo item("", 0, engine::Strings::ToInt(row->word_element), 1);
      item.GPT = gpt;
      PlaceChallengeItem(std::move(item), false);
    } else {
      PlaceChallengeItem(Dish(gpt), false);
    }
  }
}

void GameViewLogic::CreateChallengeItem(int tag, const engine::EventData&) {
  if (!m_stageData || !m_stageData->m_requestedChallengeItem) return;
  // The request is copied and cleared before placing, so one request yields at most one item, even
  // when no cell is free.
  ElementInfoVo item = *m_stageData->m_requestedChallengeItem;
  m_stageData->m_requestedChallengeItem.reset();
  PlaceChallengeItem(std::move(item), tag != -1);
}

// Takes the item by value because the word, index and jump direction are filled in here before it
// is recorded.
void GameViewLogic::PlaceChallengeItem(ElementInfoVo item, bool viaEvent) {
  Plane* plane = nowPlane.Get();
  if (!plane || !m_stageData) return;
  const auto& main = m_stageData->GetMainStage();
  const std::string wheel = main ? main->word : std::string();
  std::vector<GeneralLetter*> candidates, preferred;
  for (const auto& h : plane->GridObject) {
    GeneralLetter* cell = h.Get();
    // Filled cells and cells already carrying an element are skipped, so items do not stack.
    if (!cell || cell->IsFill || !cell->Elements->empty()) continue;
    if (!cell->ConfigData.GetFirstWord()) continue;  // a cell without words cannot carry an item
    candidates.push_back(cell);
    if (item.GPT == GamePlayType::GPT_CHALLENGE_COLLECTION && IsPreferredCell(cell->ConfigData, wheel)) {
      preferred.push_back(cell);
      // One match is enough: preferred holds at most the first suitable cell in grid order, while
      // the random pick matters when there is none and candidates has been collected from the
      // whole grid.
      break;
    }
  }
  const auto& pool = preferred.empty() ? candidates : preferred;
  if (pool.empty()) {
    engine::Debug::LogError("All Letter is filled!!");
    return;
  }
  GeneralLetter* chosen = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pool.size())))];
  item.BelongWord = *chosen->ConfigData.GetFirstWord();
  // A cell can belong to several words; the item is tied to the first, and Index is the cell's
  // place in that word.
  item.Index = chosen->ConfigData.WordIndexTab.get(item.BelongWord) ? *chosen->ConfigData.WordIndexTab.get(item.BelongWord) : 0;
  if (item.GPT == GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK) {
    // Sends the dish towards the farther end of its word: 2 is forward, 1 is backward. For five
    // letters half is 3, so indexes 0 to 2 go forward and 3 and 4 go backward.
    const double half = std::ceil(static_cast<double>(engine::Utf8::Length(item.BelongWord)) * 0.5);
    item.expandParameters = item.Index + 1 <= half ? 2 : 1;
  }
  plane->createElementByInfoVo(item);
  if (main)
    if (std::shared_ptr<GamePlayCsvData>* slot = RowFor(*main, item.GPT); slot && *slot)
      (*slot)->collectItems.push_back(item);
  // At index 0 the item sits on the first letter itself, so there is nothing else to reveal.
  if (viaEvent && item.GPT == GamePlayType::GPT_CHALLENGE_COLLECTION && item.Index != 0)
    RevealFirstLetter(item.BelongWord);
}

void GameViewLogic::RevealFirstLetter(const std::string& word) {
  Plane* plane = nowPlane.Get();
  if (!plane || word.empty()) return;
  GeneralLetter* first = plane->FindLetter(std::string(engine::Utf8::At(word, 0)), 0, word);
  if (!first || first->IsFill || !first->Elements->empty()) return;
  first->PlayLightBtnFx();
  FillLetters({first}, false, false);
}

void GameViewLogic::OnChallengeItemFly2Letter(int, const engine::EventData&) {
  if (level::PlayedLine() != GameCSVType::Challenge || !m_stageData) return;
  const auto& main = m_stageData->GetMainStage();
  if (!main || main->getGameplayIdList().empty()) return;
  for (const auto& row : main->GamePlayList) {
    // The first collection row with a recorded item decides; later rows are not looked at.
    if (!row || !row->judgePlayType(GamePlayType::GPT_CHALLENGE_COLLECTION) || row->collectItems.empty()) continue;
    RevealFirstLetter(row->collectItems.front().BelongWord);
    return;
  }
}

GeneralLetter* GameViewLogic::GetNextJumpLetter(const ElementInfoVo& element) const {
  Plane* plane = nowPlane.Get();
  if (!plane || element.GPT != GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK || element.expandParameters < 1) return nullptr;
  const std::vector<std::string> letters = engine::Utf8::Chars(element.BelongWord);
  const int last = static_cast<int>(letters.size()) - 1;
  const int step = element.expandParameters == 1 ? -1 : 1;
  // Scans one way from the neighbouring cell without wrapping, passing over occupied cells. From
  // index 1 going forward in a five-letter word it tries 2, 3 and 4; null means the dish has
  // reached its end.
  for (int i = element.Index + step; i >= 0 && i <= last; i += step) {
    GeneralLetter* cell = plane->FindLetter(letters[static_cast<size_t>(i)], i, element.BelongWord);
    if (cell && !cell->IsFill && cell->Elements->empty()) return cell;
  }
  return nullptr;
}

void GameViewLogic::OnChallengeJump2Letter(int, const engine::EventData&) {
  Plane* plane = nowPlane.Get();
  const auto& main = m_stageData ? m_stageData->GetMainStage() : nullptr;
  if (!plane || !main || !main->challengeJumpCookbookConfig) return;
  auto& items = main->challengeJumpCookbookConfig->collectItems;
  if (items.empty()) return;
  // A reference into the list, so changes to Index below update the stored record. It must not be
  // used after items.clear().
  ElementInfoVo& item = items.front();
  const std::vector<std::string> letters = engine::Utf8::Chars(item.BelongWord);
  if (item.Index < 0 || item.Index >= static_cast<int>(letters.size())) return;
  GeneralLetter* cell = plane->FindLetter(letters[static_cast<size_t>(item.Index)], item.Index, item.BelongWord);
  if (!cell) return;
  const auto config = m_stageData->GetStageConfig(plane->Stage());
  const int width = config ? config->width : 0;
  // Cells are addressed row by row: with width 6, row 2 and column 3 give 15.
  GameLetterElement* element = plane->GetCollectElement(cell->ConfigData.RightRow * width + cell->ConfigData.RightColumn,
                                                        GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  if (!element) return;
  GeneralLetter* next = GetNextJumpLetter(item);
  // Taken before the element is removed, as the replacement starts its move animation from this
  // spot.
  const engine::Vector3 from = cell->Content.Get() ? cell->Content->position() : cell->transform().position();
  cell->RemoveElement(element, GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  element->Recovery();
  if (next) {
    // The index must change before the element is created, because creation uses this item to find
    // its cell. The direction is kept, so later jumps continue the same way.
    if (const auto* at = next->ConfigData.WordIndexTab.get(item.BelongWord)) item.Index = *at;
    if (GameLetterElement* moved = plane->createElementByInfoVo(item)) {
      moved->transform().set_position(from);
      moved->PlayMoveAnimation(next->Content.Get() ? next->Content->position() : next->transform().position());
    }
    return;
  }
  // The dish has no cell left to jump to, so its record goes first; a replacement then becomes the
  // front entry that the next jump reads.
  items.clear();
  const auto& data = plane->GetPlaneLogicData();
  if (data && data->m_isWin) return;
  // Must be set before the event is raised, since CreateChallengeItem returns at once when no
  // request is stored.
  m_stageData->m_requestedChallengeItem = Dish(GamePlayType::GPT_CHALLENGE_JUMP_COOKBOOK);
  level::Raise(Ev::CreateChallengeItem);
  level::Raise(Ev::OnRefreshCookbookBubble);
}
