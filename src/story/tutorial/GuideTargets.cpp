// GuideManager's target lookup: a target record to the scene objects it stands for.
#include <cstdlib>

#include "core/StoryDataManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "level/ComboViewLogic.h"
#include "level/GameUIViewLogic.h"
#include "level/GameViewLogic.h"
#include "platform/ABTestManager.h"
#include "story/tutorial/GuideManager.h"
#include "story/tutorial/GuideOverlays.h"
#include "town/ITownSlotItem.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GeneralLetter.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace {

// Compared both with a row's gameplay_type and with the number in a GamePlayType target's name. 11
// to 13 is tested as a range, so 12 takes the collect-item path too.
constexpr int kElementLetter = 1, kElementWord = 2, kComboWord = 4, kMove = 6, kTile = 8, kRotate = 10;
constexpr int kChallengeCollection = 11, kChallengeJumpCookbook = 13;

// Only the first slash splits: "A/B/C" finds "A" globally, then "B/C" below it. A missing root or
// child gives null.
engine::GameObject* FindByNameOrPath(const std::string& name) {
  const size_t slash = name.find('/');
  if (slash == std::string::npos) return engine::GameObject::FindGlobal(name);
  engine::GameObject* root = engine::GameObject::FindGlobal(name.substr(0, slash));
  return root ? root->Find(name.substr(slash + 1)) : nullptr;
}

// The whole string must be a decimal number: "12" passes, "12a" and "" fail. On failure `out`
// keeps its old value.
bool ReadInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (!end || *end != '\0') return false;
  out = static_cast<int>(v);
  return true;
}

// The parts of a "word;{i:t:c};…|word;…" element text: each entry's word and its further parts.
struct ElementEntry {
  std::string word;
  std::vector<std::string> parts;
};
// "cat;{0:1:2};{2:1:1}" becomes the word "cat" with the parts "{0:1:2}" and "{2:1:1}"; the braces
// stay on for the caller to strip.
std::vector<ElementEntry> ElementEntries(const std::string& text) {
  std::vector<ElementEntry> out;
  for (const std::string& entry : engine::Strings::Split(text, '|')) {
    std::vector<std::string> parts = engine::Strings::Split(entry, ';');
    if (parts.empty()) continue;
    ElementEntry e{parts[0], {}};
    for (size_t i = 1; i < parts.size(); ++i) e.parts.push_back(parts[i]);
    out.push_back(std::move(e));
  }
  return out;
}

// Cell lookups may find nothing; dropping null here keeps null pointers out of the target list.
void AddCell(std::vector<engine::GameObject*>& out, GeneralLetter* cell) {
  if (cell) out.push_back(&cell->gameObject());
}

// A moving or rotating word's cells: on step 1 the word that sets it off, on step 2 its own letters.
template <class Letters>
void AddActionWord(std::vector<engine::GameObject*>& out, const Plane& plane, const GamePlayCsvData& row,
                   const engine::OrderedDict<std::string, Letters>& words, int step) {
  if (words.empty()) return;
  // Only the dictionary's first word is shown, however many the row holds.
  const auto& [word, letters] = *words.begin();
  if (step == 1) {
    if (const std::string* trigger = row.Words2Triggers.get(word))
      for (GeneralLetter* cell : plane.FindWordLetters(*trigger)) AddCell(out, cell);
  } else if (step == 2) {
    // The letter's index is looked up under this word, and a letter with no entry for it is
    // skipped.
    for (const auto& letter : letters)
      if (const int32_t* index = letter.WordIndexTab.get(word)) AddCell(out, plane.FindLetter(letter.Letter, *index, word));
  }
}

}  // namespace

// Fallback for a slot without an anchor: an object already lifted hangs under the highlight, so it
// is searched there by its table row's name. Only direct children are compared and the first match
// wins; an empty row name matches nothing.
engine::GameObject* GuideManager::LiftedSlotObject(int slotId) const {
  const std::string slot = std::to_string(slotId);
  const ITownSlotItem* row = StoryDataManager::Instance().GetSlotById(slotId);
  if (!row) {
    engine::Debug::Log("GuideManager: slot " + slot + " has no anchor in the loaded map and no table row");
    return nullptr;
  }
  engine::Debug::Log("GuideManager: slot " + slot + " has no anchor in the loaded map; looking for \"" + row->name +
                     "\" on the highlight");
  engine::GameObject* highlight = mHighlightView.Get();
  engine::GameObject* found = nullptr;
  if (highlight && !row->name.empty())
    for (const auto& child : highlight->children())
      if (child->name() == row->name) {
        found = child.get();
        break;
      }
  engine::Debug::Log("GuideManager: slot " + slot + (found ? " found on the highlight" : " is not on the highlight either"));
  return found;
}

// Resolves the target afresh on each call. The pointers are not owning, and a target that can't be
// resolved gives an empty list rather than null entries, so callers need to handle empty.
std::vector<engine::GameObject*> GuideManager::GetGuideGameObject(const GuideObjectData& target) {
  std::vector<engine::GameObject*> out;
  switch (static_cast<GuideObjectType>(target.Type)) {
    case GuideObjectType::UI: {
      if (target.Name == "TaskItem(Clone)") {
        // The remembered task item is preferred over a search by name; when it is gone or is no
        // game object, control falls through to the name lookup below.
        if (auto* go = dynamic_cast<engine::GameObject*>(mGuideTaskItem.GetObject())) {
          out.push_back(go);
          break;
        }
      }
      std::string name = target.Name;
      // "ChallengeSpotlight" is an alias, not an object name: test tag 1 points it at
      // "LimitStepCount", any other tag at "TimeLimit".
      if (name == "ChallengeSpotlight") name = ABTestManager::ChallengeABTestTag() == 1 ? "LimitStepCount" : "TimeLimit";
      if (engine::GameObject* go = FindByNameOrPath(name)) out.push_back(go);
      break;
    }
    case GuideObjectType::GameObject:
    case GuideObjectType::BuildedSlot: {
      // A BuildedSlot target uses GuideSlotId and ignores its name; a GameObject target overwrites
      // this with the number in its name.
      int slot = GuideSlotId;
      if (target.Type == static_cast<int>(GuideObjectType::GameObject) && !ReadInt(target.Name, slot)) {
        engine::Debug::LogWarning("GuideManager: the slot target \"" + target.Name + "\" is not a number");
        break;
      }
      // The anchor comes first; the highlight is searched only when the map has none for the slot.
      if (engine::GameObject* anchor = SlotAnchor(slot)) {
        out.push_back(anchor);
      } else if (engine::GameObject* lifted = LiftedSlotObject(slot)) {
        out.push_back(lifted);
      }
      break;
    }
    case GuideObjectType::Word: {
      auto* view = mGameViewLogic.Get() ? mGameViewLogic->GetComponent<GameViewLogic>() : nullptr;
      Plane* plane = view ? view->GetNowPlane() : nullptr;
      if (!plane) break;
      for (GeneralLetter* cell : plane->FindWordLetters(target.Name)) AddCell(out, cell);
      break;
    }
    case GuideObjectType::GamePlayType: {
      auto* view = mGameViewLogic.Get() ? mGameViewLogic->GetComponent<GameViewLogic>() : nullptr;
      Plane* plane = view ? view->GetNowPlane() : nullptr;
      int type = 0;
      if (!plane || !ReadInt(target.Name, type)) break;
      const auto& logic = plane->GetPlaneLogicData();
      if (!logic || !logic->m_stage) break;
      // Handled before the row search because these types are matched against the collect items'
      // own type, not against a row's gameplay_type.
      if (type >= kChallengeCollection && type <= kChallengeJumpCookbook) {
        // The first collect item of that type, a later row's replacing an earlier one's.
        const ElementInfoVo* item = nullptr;
        for (const auto& gp : logic->m_stage->GamePlayList) {
          if (!gp) continue;
          for (const ElementInfoVo& e : gp->collectItems)
            if (static_cast<int>(e.GPT) == type) {
              item = &e;
              break;
            }
        }
        // The index is checked before substr: in "cat", index 1 looks up the letter "a", while
        // index 3 adds nothing.
        if (item && item->Index >= 0 && item->Index < static_cast<int>(item->BelongWord.size()))
          AddCell(out, plane->FindLetter(item->BelongWord.substr(static_cast<size_t>(item->Index), 1), item->Index,
                                         item->BelongWord));
        break;
      }
      std::shared_ptr<GamePlayCsvData> row;
      for (const auto& gp : logic->m_stage->GamePlayList)
        if (gp && gp->gameplay_type == type) {
          row = gp;
          break;
        }
      // A combo target is found through the game UI and needs no row; the other branches below
      // dereference `row`, so they must not be reached without one.
      if (!row && type != kComboWord) break;
      if (type == kElementLetter) {
        // Each part found overwrites the one before, so a single cell is returned: the last one in
        // text order that exists on the plane.
        GeneralLetter* last = nullptr;
        for (const ElementEntry& e : ElementEntries(row->word_element))
          for (std::string part : e.parts) {
            std::erase(part, '{');
            std::erase(part, '}');
            const auto nums = engine::Strings::Split(part, ':');
            int index = 0;
            // "{2:1:0}" splits into "2", "1" and "0", and the first is the letter's index in the
            // word. A part without exactly three numbers' places, or with an index outside the
            // word, is skipped and the rest still count.
            if (nums.size() != 3 || !ReadInt(nums[0], index) || index < 0 ||
                index >= static_cast<int>(e.word.size()))
              continue;
            if (GeneralLetter* cell = plane->FindLetter(e.word.substr(static_cast<size_t>(index), 1), index, e.word))
              last = cell;
          }
        AddCell(out, last);
      } else if (type == kElementWord) {
        // Here an entry counts only with exactly two parts after its word: "cat;x;y" adds all
        // cells found for "cat", "cat;x" adds none.
        for (const ElementEntry& e : ElementEntries(row->word_element))
          if (e.parts.size() == 2 && !e.word.empty())
            for (GeneralLetter* cell : plane->FindWordLetters(e.word)) AddCell(out, cell);
      } else if (type == kMove) {
        // GuideStep picks the cells, so the same target resolves differently as the guide
        // advances; a step other than 1 or 2 gives none.
        AddActionWord(out, *plane, *row, row->MoveWords, GuideStep);
      } else if (type == kRotate) {
        AddActionWord(out, *plane, *row, row->RotateWords, GuideStep);
      } else if (type == kTile) {
        // Tile words are keyed by word and stage, so "cat" on stage 7 is looked up as "cat|7".
        const std::string stage = std::to_string(logic->m_stage->stage);
        for (const std::string& word : logic->m_stage->RightWordsList) {
          const std::string key = word + "|" + stage;
          // The key must be in TileWordsMap and have data in TileWordsData; a word lacking either
          // is passed over. Cells of all matching words are collected, in the order of
          // RightWordsList.
          const TileWord* tile = row->TileWordsMap.contains(key) ? row->TileWordsData.get(key) : nullptr;
          if (!tile) continue;
          for (const TileLetter& l : tile->Letters) AddCell(out, plane->FindLetter(l.Letter, l.LetterIndex, word));
        }
      } else if (type == kComboWord) {
        // The combo box belongs to the game UI rather than the plane, and any missing link on the
        // way to it leaves the list empty.
        auto* ui = mGameUIViewLogic.Get() ? mGameUIViewLogic->GetComponent<GameUIViewLogic>() : nullptr;
        ComboViewLogic* combo = ui ? ui->ComboView() : nullptr;
        if (combo && combo->ComboBox.Get()) out.push_back(combo->ComboBox.Get());
      }
      break;
    }
  }
  return out;
}
