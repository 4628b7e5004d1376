/*
 * Carries a tile stage from one board to the next by flying filled letters from the old board into
 * the pits of the new one. SwitchToNextPlane has MoveLetters pair sources with targets, then moves
 * the boards. Each letter goes through Launch, OnSlotReached and OnMoveOver: first to a waiting
 * slot, then to its pit. pending_ counts letters still on the way, and TileDone raises the ending
 * at the last one; with no letters a timer does it. Delayed callbacks check alive_ before they
 * touch the state.
 */
#include "level/TileTransitVideoState.h"

#include "core/StateMachine.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "level/GameViewLogic.h"
#include "level/LevelLine.h"
#include "level/MultiBoardOrder.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"

namespace {
using Ev = CustomEvent::EventTypeVal;
}  // namespace

TileTransitVideoState::TileTransitVideoState(StateMachine* machine) : TransitVideoState(machine) {}

// The callbacks hold a weak pointer to this flag; writing false also covers the moment when one of
// them has a lock on it.
TileTransitVideoState::~TileTransitVideoState() { *alive_ = false; }

void TileTransitVideoState::SwitchToNextPlane() {
  ended_ = false;
  // MoveLetters takes the view's current plane as its source, so it runs before the stage refresh
  // and the board move.
  MoveLetters();
  Orv::GameDataVO* record = level::PlayedRecord();
  // gameIndex already counts the next board here: 3 boards and gameIndex 1 give p = 1, the board
  // after position 2. A missing record counts as gameIndex 0.
  const int p = level::BoardCount(m_gamePlayConfig) - 1 - (record ? record->gameIndex : 0);
  m_StageData->RefreshCurStage(level::StageAt(m_gamePlayConfig, p));
  auto& timers = Orv::TimeManager::Instance();
  timers.Schedule(this, engine::Bind(this, &TileTransitVideoState::SetUIAnimation), 0.1f, 1, -1);
  m_targetIndex = p;
  if (GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>()) view->PlanesTileToNext(m_TileAnimTime, false, 0);
  // With no flying letters TileDone is not called, so the ending is scheduled for the end of the
  // tile animation time.
  if (m_moveLetterCount == 0) timers.Schedule(this, engine::Bind(this, &TileTransitVideoState::OnAnimOver), m_TileAnimTime, 1, -1);
}

void TileTransitVideoState::MoveLetters() {
  m_moveLetters.clear();
  m_moveLetterCount = 0;
  pending_ = 0;
  GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>();
  Plane* source = view ? view->GetNowPlane() : nullptr;
  // Returning here leaves the count at 0, which sends SwitchToNextPlane to its timer for the
  // ending.
  if (!view || !source || !m_gamePlayConfig || !source->GetPlaneLogicData() || !source->GetPlaneLogicData()->m_stage)
    return;
  // Launch moves the flying cells under this object, off their own board, so they no longer follow
  // that board's transform.
  engine::GameObject& fly = engine::GameObject::Create("TileFlyParent", view->ViewTrans.Get(), true);
  fly.transform().set_localPosition({});
  fly.transform().set_localRotation(engine::Quaternion::identity());
  fly.transform().set_localScale({1, 1, 1});
  flyParent_ = engine::Handle<engine::GameObject>(&fly);
  const int32_t s = source->GetPlaneLogicData()->m_stage->stage;
  Orv::GameDataVO* record = level::PlayedRecord();
  const int32_t next = level::StageAt(m_gamePlayConfig, level::BoardCount(m_gamePlayConfig) - 1 - (record ? record->gameIndex : 0));
  const auto stageRow = m_StageData->GetStageConfig(s);
  const bool nextExists = m_StageData->GetStageConfig(next) != nullptr;
  for (const TileWord& w : m_gamePlayConfig->GetFillPitLetter(s)) {
    // The key joins word and stage id, as in "WORD|12", and leads to the key of the pit word that
    // this word fills.
    const std::string* pitKey = m_gamePlayConfig->TileWordsMap.get(w.Word + "|" + engine::NumberFormat::ToString(s));
    const TileWord* pit = pitKey ? m_gamePlayConfig->TileWordsData.get(*pitKey) : nullptr;
    const bool* across = stageRow ? stageRow->WordLayourTab.get(w.Word) : nullptr;
    if (!pit || !across) continue;
    // The stage row's layout flag picks the slot row: true for horizontal, false for vertical. A
    // word without a pit or a flag was skipped above.
    engine::Transform* slots = (*across ? view->HorizontalTileParent : view->VerticleTileParent).Get();
    if (!slots) continue;
    const size_t letters = w.Letters.size();
    // Slots past the word's length are hidden: 3 letters on 5 slots leave slots 3 and 4 inactive.
    // A word longer than the row gets no flight.
    for (size_t k = 0; k < slots->childCount(); ++k) slots->GetChild(k)->gameObject().SetActive(k < letters);
    if (letters > slots->childCount()) continue;
    std::vector<Tile> tiles;
    for (int k = static_cast<int>(letters) - 1; k >= 0; --k) {
      const TileLetter& fl = w.Letters[static_cast<size_t>(k)];
      GeneralLetter* from = source->FindLetter(fl.Letter, fl.LetterIndex, w.Word);
      if (!from) {
        engine::Debug::Log("pit letter null! fill word:" + w.Word + " letter:" + fl.Letter);
        continue;
      }
      // Fill and pit letters are matched by their position in the word; where the pit word is
      // shorter there is no target, and the letter is skipped.
      const TileLetter* pl = static_cast<size_t>(k) < pit->Letters.size() ? &pit->Letters[static_cast<size_t>(k)] : nullptr;
      GeneralLetter* to = pl && nextExists ? view->FindLetter(next, pl->Letter, pit->Word, pl->LetterIndex) : nullptr;
      if (!to) {
        engine::Debug::Log("pit letter null " + pit->Word + " letter:" +
                           (pl ? engine::NumberFormat::ToString(pl->LetterIndex) : std::string()) + " target:" + pit->Word +
                           "==index:");
        continue;
      }
      // Holds the target until its tile arrives. Launch and OnSlotReached clear the flag when they
      // drop a letter, OnMoveOver when it lands.
      to->WaitForTile = true;
      tiles.push_back({engine::Handle<GeneralLetter>(from), engine::Handle<GeneralLetter>(to),
                       engine::Handle<engine::Transform>(slots->GetChild(static_cast<size_t>(k))), k});
    }
    if (tiles.empty()) continue;
    m_moveLetterCount += static_cast<int>(tiles.size());
    // Counted when collected, not when launched, so the letters of one word cannot bring pending_
    // to 0 while another word still waits for its launch. m_moveLetterCount keeps the total.
    pending_ += static_cast<int>(tiles.size());
    const std::weak_ptr<bool> alive = alive_;
    // The lambda copies tiles, since the local vector is gone when the timer fires.
    Orv::TimeManager::Instance().Schedule(this,
                                          Orv::ScheduleAction::Forever(
                                              [this, alive, tiles, next](float) {
                                                if (!alive.expired() && *alive.lock()) Launch(tiles, next);
                                              },
                                              "TileTransitVideoState.Launch." + w.Word),
                                          kLaunchDelay, 1, -1);
  }
}

void TileTransitVideoState::Launch(const std::vector<Tile>& tiles, int32_t next) {
  engine::GameObject* fly = flyParent_.Get();
  const std::weak_ptr<bool> alive = alive_;
  for (const Tile& tile : tiles) {
    GeneralLetter* cell = tile.source.Get();
    engine::Transform* slot = tile.slot.Get();
    // A letter that cannot fly still counts as done; otherwise pending_ would never reach 0 and
    // the ending would not be raised.
    if (!cell || !slot || !tile.target.Get() || !fly) {
      if (GeneralLetter* held = tile.target.Get()) held->WaitForTile = false;
      TileDone();
      continue;
    }
    cell->transform().SetParent(&fly->transform(), true);
    MovingItem* mover = cell->gameObject().GetComponent<MovingItem>();
    if (!mover) mover = &cell->gameObject().AddComponent<MovingItem>();
    // Keyed by the mover's instance id, because OnMoveOver receives just the mover and must find
    // the target cell. The second leg uses the same component, so the key still fits.
    m_moveLetters[mover->GetInstanceID()] = tile.target;
    // Letter k waits k gaps, so the word takes off from its first letter although tiles was filled
    // backwards.
    const float delay = kLetterGap * static_cast<float>(tile.k);
    const float time = m_TileAnimTime * 0.3f;
    mover->Move2Target(slot->position(), false,
                       MovingItem::OnMoveOver::Owned(cell, "TileTransit.Slot",
                                                     [this, alive, tile, next](MovingItem*) {
                                                       if (!alive.expired() && *alive.lock()) OnSlotReached(tile, next);
                                                     }),
                       time, delay, false);
    LetterBase::RecycleFx(cell->TileFx);
    engine::tween::DOScale(cell->transform(), kTileScale, time).SetDelay(delay).SetLink(&cell->gameObject());
  }
}

// Keeps the letter in its slot for m_TileAnimTime before the second leg. Source and target are
// read from their handles again after the wait, as either may have gone meanwhile.
void TileTransitVideoState::OnSlotReached(const Tile& tile, int32_t next) {
  const std::weak_ptr<bool> alive = alive_;
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Forever(
          [this, alive, tile, next](float) {
            if (alive.expired() || !*alive.lock()) return;
            GeneralLetter* cell = tile.source.Get();
            GeneralLetter* target = tile.target.Get();
            if (!cell || !target) {
              if (target) target->WaitForTile = false;
              TileDone();
              return;
            }
            LetterBase::RecycleFx(target->TileFx);
            MovingItem* mover = cell->gameObject().GetComponent<MovingItem>();
            if (!mover) mover = &cell->gameObject().AddComponent<MovingItem>();
            mover->Move2Target(target->transform().position(), false,
                               MovingItem::OnMoveOver::Owned(cell, "TileTransit.Pit",
                                                             [this, alive](MovingItem* item) {
                                                               if (!alive.expired() && *alive.lock()) OnMoveOver(item);
                                                             }),
                               m_TileAnimTime * 0.3f, kLetterGap * static_cast<float>(tile.k), false);
            GameViewLogic* view = m_Machine->GetHolder<GameViewLogic>();
            // Set anew by each dropping letter and read in OnMoveOver; without a plane the landing
            // letter just releases its target.
            m_nextPlane = engine::Handle<Plane>(view ? view->FindPlane(next) : nullptr);
            if (Plane* p = m_nextPlane.Get())
              engine::tween::DOScale(cell->transform(), p->transform().localScale(), m_TileAnimTime * 0.3f)
                  .SetDelay(m_TileAnimTime * 0.2f)
                  .SetLink(&cell->gameObject());
          },
          "TileTransitVideoState.Drop." + engine::NumberFormat::ToString(tile.k) + "." +
              engine::NumberFormat::ToString(static_cast<int64_t>(tile.source.Get() ? tile.source.Get()->GetInstanceID() : 0))),
      m_TileAnimTime, 1, -1);
}

void TileTransitVideoState::OnMoveOver(MovingItem* item) {
  // Compared before this landing's entry is erased, so the first letter to land still sees the
  // full set.
  if (m_gamePlayConfig && static_cast<int>(m_moveLetters.size()) >= m_gamePlayConfig->GetActionLetters())
    if (Orv::GameDataVO* main = level::Progress().GetGameDataVO(GameCSVType::MainLine))
      if (const auto& mainStage = m_StageData->GetMainStage()) main->AddGamePlayFinishTime(mainStage->stage, kTilePlayMark);
  Orv::AudioManager::Instance().PlayEffect("sound_level_teshu1_inlay");
  if (!item) return TileDone();
  const auto it = m_moveLetters.find(item->GetInstanceID());
  if (it != m_moveLetters.end()) {
    Plane* next = m_nextPlane.Get();
    if (GeneralLetter* cell = it->second.Get(); cell && next) {
      Orv::FxEffectManager::Instance().PlayFxAtTarget("Effect_ui_qieyewanfa_liangbian2", &cell->transform(),
                                                       LetterBase::kHeldFx, FxEffectType::InGame);
      cell->WaitForTile = false;
      next->FillLetter(std::vector<GeneralLetter*>{cell}, false, false, false);
    } else if (GeneralLetter* held = it->second.Get()) {
      held->WaitForTile = false;
    }
    m_moveLetters.erase(it);
  }
  // The flown cell is hidden whether or not its target was found, and the letter then counts as
  // done.
  item->gameObject().SetActive(false);
  TileDone();
}

void TileTransitVideoState::TileDone() {
  if (pending_ > 0) --pending_;
  // ended_ lets the ending run once per switch, and the total must be above 0 because the case
  // without letters belongs to the timer.
  if (pending_ == 0 && !ended_ && m_moveLetterCount > 0) {
    ended_ = true;
    OnAnimOver(0);
  }
}

void TileTransitVideoState::SetUIAnimation(float) { level::Raise(Ev::SwitchPanel_UIAnimatin); }

void TileTransitVideoState::OnAnimOver(float) {
  level::Raise(Ev::ShowUISlider);
  level::Raise(Ev::UpdateUICollectItem);
}
