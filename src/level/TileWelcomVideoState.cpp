/*
 * Frames the pit and fill cells of a tile stage and moves its row of boards to the target
 * position. SetTargetLevel jumps there without animation, while DoLevelAnim makes one visible step
 * and goes on through Loop2TargetLevel until m_gameIndex equals m_targetIndex, then schedules
 * OnWelcomOver. Both decorate boards through SetTileLetterAnim. A cell's TileFx handle is the
 * shared record that it already has a frame, read by the marking code and by the trails when they
 * land.
 */
#include "level/TileWelcomVideoState.h"

#include <algorithm>

#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultiBoardOrder.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"
#include "wordpuzzle/MovingItem.h"

namespace {
using Ev = CustomEvent::EventTypeVal;

engine::GameObject* Frame(GeneralLetter& cell, const std::string& name) {
  return Orv::FxEffectManager::Instance().PlayFxAtTarget(name, &cell.transform(), LetterBase::kHeldFx,
                                                         FxEffectType::InGame);
}

// A cell without its frame gets the lit edge when it shows its letter, else the empty frame.
void MarkTileCell(GeneralLetter& cell) {
  // A live handle means the cell is framed. Boards can be marked more than once, by the jump and
  // again by a tour step, and a second effect would replace the handle to the first.
  if (cell.TileFx.Get()) return;
  if (engine::GameObject* fx =
          Frame(cell, cell.IsFill ? "Effect_ui_qieyewanfa_liangbian" : "Effect_ui_qieyewanfa_biankuang"))
    cell.TileFx = engine::Handle<engine::GameObject>(fx);
}

// TileWordsMap goes from fill key to pit key, so a pit key is found only by scanning the values,
// while a fill key can be looked up directly.
bool IsPitKey(const GamePlayCsvData& row, const std::string& key) {
  for (const auto& [fill, pit] : row.TileWordsMap)
    if (pit == key) return true;
  return false;
}
}  // namespace

// Walks the words of the plane's stage and looks each up under the key "word|stage", for example
// "CAT|12" for CAT on stage 12. A word may be pit, fill or neither, and each role is tested
// separately.
void TileWelcomVideoState::SetTileLetterAnim(Plane& plane, GameViewLogic& logic, bool showPit, bool showFillPit,
                                             bool needFly) {
  const std::shared_ptr<GamePlayCsvData>& row = m_gamePlayConfig;
  const auto& logicData = plane.GetPlaneLogicData();
  if (!row || !logicData || !logicData->m_stage) return;
  const int32_t s = logicData->m_stage->stage;
  const std::string sText = engine::NumberFormat::ToString(s);
  if (needFly) {
    Orv::AudioManager::Instance().PlayEffect("sound_level_teshu1_zhuanchang");
    Orv::AudioManager::Instance().PlayEffect("sound_level_teshu1_zimuqifei");
  }
  for (const std::string& w : logicData->m_stage->RightWordsList) {
    const std::string key = w + "|" + sText;
    if (showPit && IsPitKey(*row, key)) {
      const TileWord* pit = row->TileWordsData.get(key);
      // Counts the pit cells found so far and selects the fill letter at the same index; a letter
      // without a cell does not advance it.
      int i = 0;
      // A key without tile data gives an empty vector, so the loop simply runs zero times.
      for (const TileLetter& l : pit ? pit->Letters : std::vector<TileLetter>{}) {
        GeneralLetter* c = plane.FindLetter(l.Letter, l.LetterIndex, w);
        if (!c) continue;
        MarkTileCell(*c);
        if (needFly && !row->TileWordsMap.empty()) {
          std::string fillKey;
          // Reverse lookup: the first fill key mapped to this pit key is the word the trail flies
          // to.
          for (const auto& [fill, p] : row->TileWordsMap)
            if (p == key) {
              fillKey = fill;
              break;
            }
          const auto at = std::find(row->LevelList.begin(), row->LevelList.end(), s);
          // The list position after this stage. With LevelList {12, 15, 18} and stage 15, the
          // index is 1 and j is 2, which selects stage 18; a stage not in the list gives 0.
          const int j = at == row->LevelList.end() ? 0 : static_cast<int>(at - row->LevelList.begin()) + 1;
          const int32_t fillStage = level::StageAt(row, j);
          // Recovers the bare word from the key by removing the bar and the stage number: "DOG|18"
          // becomes "DOG18", then "DOG". This relies on the key belonging to fillStage.
          const std::string fillWord = engine::Strings::Replace(engine::Strings::Replace(fillKey, "|", ""),
                                                                engine::NumberFormat::ToString(fillStage), "");
          const TileWord* fill = row->TileWordsData.get(fillKey);
          // Leaves the whole method, not just this word, so words later in the list get neither
          // frames nor trails from this call.
          if (fill && fill->IsPit) return;
          // The pit word may have more cells than the fill word has letters; the surplus cells get
          // no target and so no trail.
          const TileLetter* l2 = fill && static_cast<size_t>(i) < fill->Letters.size() ? &fill->Letters[i] : nullptr;
          GeneralLetter* target = l2 ? logic.FindLetter(fillStage, l2->Letter, fillWord, l2->LetterIndex) : nullptr;
          if (target)
            if (engine::GameObject* trail = Frame(*c, "Effect_ui_qieyewanfa_tuowei")) {
              MovingItem* mover = trail->GetComponent<MovingItem>();
              // A MovingItem already on the effect object is used again instead of adding a second
              // one.
              if (!mover) mover = &trail->AddComponent<MovingItem>();
              // The landing callback runs later, when the trail or the target cell may be gone, so
              // it holds handles and not raw pointers.
              const engine::Handle<engine::GameObject> trailH(trail);
              const engine::Handle<GeneralLetter> targetH(target);
              // On landing the trail is recycled and the target cell gets the empty frame, unless
              // something has framed it in the meantime.
              mover->Move2Target(&target->transform(), false,
                                 MovingItem::OnMoveOver::Owned(trail, "TileWelcome.Trail",
                                                               [trailH, targetH](MovingItem*) {
                                                                 engine::Handle<engine::GameObject> t = trailH;
                                                                 LetterBase::RecycleFx(t);
                                                                 if (GeneralLetter* cell = targetH.Get())
                                                                   if (!cell->TileFx.Get())
                                                                     if (engine::GameObject* fx = Frame(
                                                                             *cell, "Effect_ui_qieyewanfa_biankuang"))
                                                                       cell->TileFx = engine::Handle<engine::GameObject>(fx);
                                                               }),
                                 kTrailTime, kTrailDelay);
            }
        }
        ++i;
      }
    }
    // Fill cells are only framed here; trails start from pit cells alone.
    if (showFillPit && row->TileWordsMap.contains(key)) {
      const TileWord* fill = row->TileWordsData.get(key);
      for (const TileLetter& l : fill ? fill->Letters : std::vector<TileLetter>{}) {
        engine::Debug::Log("=====fill pit:" + w + " stage:" + sText);
        if (GeneralLetter* c = plane.FindLetter(l.Letter, l.LetterIndex, w))
          MarkTileCell(*c);
        else
          engine::Debug::Log("=====fill pit: null");
      }
    }
  }
}

// Makes targetIndex steps with zero time and delay, so index 2 shifts the row twice at once. The
// stage is refreshed to match before any cell is framed.
void TileWelcomVideoState::SetTargetLevel(int targetIndex) {
  GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>();
  if (view)
    for (int i = 0; i < targetIndex; ++i) view->PlanesTileToNext(0, true, 0);
  m_stageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, targetIndex));
  if (view) {
    // With the welcome already finished, every listed board that has a plane is framed now.
    // Otherwise only the current board is, and the tour steps frame the pit cells of the others as
    // they leave them.
    const Orv::GameDataVO* record = level::PlayedRecord();
    if (record && record->welcomeFinish) {
      for (int32_t id : m_gamePlayConfig ? m_gamePlayConfig->LevelList : std::vector<int32_t>{})
        if (Plane* p = view->FindPlane(id)) SetTileLetterAnim(*p, *view, true, true, false);
    } else if (Plane* p = view->GetNowPlane()) {
      SetTileLetterAnim(*p, *view, true, true, false);
    }
  }
  level::Raise(Ev::ShowLevelText);
}

void TileWelcomVideoState::DoLevelAnim(float) {
  GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>();
  // Must come before the index, stage and row move on, because the trails start from the board
  // being left.
  if (view)
    if (Plane* p = view->GetNowPlane()) SetTileLetterAnim(*p, *view, true, false, true);
  m_gameIndex = level::NextPosition(m_gameIndex, level::BoardCount(m_gamePlayConfig));
  m_stageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, m_gameIndex));
  level::Raise(Ev::SwitchPanel_UIAnimatin);
  if (view) view->PlanesTileToNext(kSlideTime, true, kSlideDelay);
  // The step is made before this test, so a call always moves the row, even when it began at the
  // target.
  if (m_gameIndex != m_targetIndex) {
    Loop2TargetLevel();
    return;
  }
  // The last step gets its full time too: the slide takes 0.3 + 0.8 = 1.1 s and the trails 0.3 +
  // 1.5 = 1.8 s, both within the 2 s of a step.
  Orv::TimeManager::Instance().Schedule(
      this, Orv::ScheduleAction::Forever([this](float) { OnWelcomOver(); }, "TileWelcomVideoState.Over"), kTourStep, 1,
      -1);
}
