/*
 * Hangs locks and keys on a board, then carries locked words to their squares once their trigger
 * words are filled. SwitchPlane fills lockFxList and lockFrameList by trigger, and
 * CheckWordAnimation releases nothing for a trigger missing from them, so the locks must be in
 * place before a fill is announced. Control then runs through Release, a timer, CheckRotateAndMove
 * and StartMove or StartRotate to an arrival callback per letter. MoveCellTo changes the board's
 * data when the travel starts, while Arrive settles the picture when it ends. Counters raised at
 * the start are lowered on arrival.
 */
#include "wordpuzzle/RotateAndMoveGamePlay.h"

#include <algorithm>
#include <set>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "ui/AudioManager.h"
#include "ui/FxEffectManager.h"
#include "ui/ParticlePlayHelper.h"
#include "wordpuzzle/GameCsvData.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/LetterGridRecordVO.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/Plane.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/StageLogicData.h"

using Ev = CustomEvent::EventTypeVal;
using NF = engine::NumberFormat;

namespace {

constexpr float kHeld = LetterBase::kHeldFx;

engine::GameObject* FxOn(const std::string& name, engine::Transform* target, float life) {
  return Orv::FxEffectManager::Instance().PlayFxAtTarget(name, target, life, FxEffectType::InGame);
}

// Does nothing when the effect is gone or has no child of that name, so callers pass handles
// unchecked.
void ShowChild(const engine::Handle<engine::GameObject>& fx, const char* child, bool show = true) {
  if (engine::GameObject* g = fx.Get())
    if (engine::Transform* t = g->transform().Find(child)) t->gameObject().SetActive(show);
}

// A pooled effect goes back only while it is still where this cell put it: one whose lifetime ran out
// is back in the pool already and may play on another cell by now.
void RecycleOwned(engine::Handle<engine::GameObject>& fx, const engine::Transform& owner) {
  engine::GameObject* g = fx.Get();
  if (g && g->activeSelf() && g->transform().IsChildOf(owner)) LetterBase::RecycleFx(fx);
  // The handle is dropped even when nothing was recycled, so a second call for the same cell has
  // no effect.
  fx = {};
}

// Works on copies of the handles and leaves the list as it was; RecycleLocks erases the entry
// afterwards.
void RecycleList(const RotateAndMoveGamePlay::FxList& list) {
  for (auto h : list) LetterBase::RecycleFx(h);
}

// Clears the rotation and scale a travel may have left, then uses cell.Index, which MoveCellTo has
// already set to the destination.
void PlaceOnSquare(GeneralLetter& cell, Plane& board) {
  engine::Transform& t = cell.transform();
  t.set_localPosition({});
  t.set_localRotation(engine::Quaternion::identity());
  t.set_localScale(engine::Vector3::one());
  t.set_localPosition(board.GetGridPosition(cell.Index));
}

// The result may be null, and Arrive tests it before saving the finish time.
Orv::GameDataVO* LineRecord() {
  return ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameViewLogicData::m_Instance().m_gameCsvType);
}

}  // namespace

RotateAndMoveGamePlay::RotateAndMoveGamePlay(std::shared_ptr<GamePlayCsvData> gamePlayConfig,
                                             std::shared_ptr<GameCsvData> stageConfig, Plane& board)
    : BaseGamePlay(std::move(gamePlayConfig), std::move(stageConfig)), plane(&board) {
  // Words2Triggers maps a locked word to its trigger, so its keys are the locked words. Several
  // locked words may share one trigger.
  if (m_gamePlayConfig) fillWordList = m_gamePlayConfig->Words2Triggers.Keys();
}

// Timers and listeners hold this object's address, so they have to go before its members do.
RotateAndMoveGamePlay::~RotateAndMoveGamePlay() { RemoveListeners(); }

bool RotateAndMoveGamePlay::IsMoving(const std::string& word) const {
  return m_gamePlayConfig && m_gamePlayConfig->MoveWords.contains(word);
}

bool RotateAndMoveGamePlay::IsRotating(const std::string& word) const {
  return m_gamePlayConfig && m_gamePlayConfig->RotateWords.contains(word);
}

const std::string* RotateAndMoveGamePlay::TriggerOf(const std::string& word) const {
  return m_gamePlayConfig ? m_gamePlayConfig->Words2Triggers.get(word) : nullptr;
}

int RotateAndMoveGamePlay::TravellingLetters(const std::string& word) const {
  // Uses find, not the index operator, so asking about a word that is not travelling adds no zero
  // entry.
  auto it = travelling_.find(word);
  return it == travelling_.end() ? 0 : it->second;
}

// ---- listeners and timers

void RotateAndMoveGamePlay::AddListeners() {
  auto& bus = Orv::EventManager::Instance();
  bus.AddEventListener(Ev::GAMEUIVIEW_UPDATE, engine::Bind(this, &RotateAndMoveGamePlay::SwitchPlane));
  bus.AddEventListener(Ev::OnAddWordToPlane, engine::Bind(this, &RotateAndMoveGamePlay::OnAddWordToPlane));
}

void RotateAndMoveGamePlay::RemoveListeners() {
  // Clearing the schedule also drops the GlareOver timers that would have lowered glaring_, so the
  // count is set to zero by hand. Otherwise Settling could stay true for good.
  Orv::TimeManager::Instance().ClearSchedule(this);
  glaring_ = 0;
  auto& bus = Orv::EventManager::Instance();
  // The removals name the same object and method pairs as AddListeners; an event added there needs
  // its counterpart here.
  bus.RemoveEventListener(Ev::GAMEUIVIEW_UPDATE, engine::Bind(this, &RotateAndMoveGamePlay::SwitchPlane));
  bus.RemoveEventListener(Ev::OnAddWordToPlane, engine::Bind(this, &RotateAndMoveGamePlay::OnAddWordToPlane));
}

// The running number gives every timer its own key, for example "RotateAndMoveGamePlay.Glare#7".
// The glares of one word share a base key and would otherwise be indistinguishable by owner and
// key.
void RotateAndMoveGamePlay::After(float seconds, const std::string& key, std::function<void()> fn) {
  Orv::TimeManager::Instance().Schedule(
      this,
      Orv::ScheduleAction::Owned(this, key + "#" + NF::ToString(++timerSeq_), [fn = std::move(fn)](float) { fn(); }),
      seconds, 1, -1);
}

// ---- the rules the board asks for

bool RotateAndMoveGamePlay::CanOpenBox(const std::string& word) { return TriggerOf(word) == nullptr; }

// Dims a letter when one of its words is filled but still waits for its trigger. A cell shared by
// two words is dimmed if either is in that state. This method never restores full opacity;
// GlareAndAlphasLetter does so once the word has arrived.
bool RotateAndMoveGamePlay::ResetWordAlpha(GeneralLetter& letter) {
  const auto& logic = plane ? plane->GetPlaneLogicData() : nullptr;
  if (!logic) return false;
  const auto& filled = logic->m_fillWordList;
  auto isFilled = [&](const std::string& w) { return std::find(filled.begin(), filled.end(), w) != filled.end(); };
  for (const auto& [word, index] : letter.ConfigData.WordIndexTab) {
    const std::string* trigger = TriggerOf(word);
    if (trigger && isFilled(word) && !isFilled(*trigger)) {
      letter.SetHalfAlpha(true);
      return true;
    }
  }
  return false;
}

// Builds the name from every word through the cell: an A shared by CAT and ART, in that table
// order, gives "GridLetter_CAT_A_ART_A". MoveCellTo compares it with the object's name, so both
// must keep the same format.
std::string RotateAndMoveGamePlay::GetLetterName(const LetterConfigData& data) const {
  std::string name = "GridLetter";
  for (const auto& [word, index] : data.WordIndexTab) name += "_" + word + "_" + data.Letter;
  return name;
}

// ---- locks and keys

void RotateAndMoveGamePlay::SwitchPlane(int, const engine::EventData&) {
  // The flag makes this run once per object however often the update event comes. It is set only
  // after the board and config are known to exist, so an earlier event does not use up the one
  // run.
  if (m_initFx || !plane || !m_gamePlayConfig) return;
  m_initFx = true;
  lockFxList.clear();
  lockFrameList.clear();
  const auto& logic = plane->GetPlaneLogicData();
  const int w = std::max(m_stageConfig ? m_stageConfig->width : 1, 1);
  auto& fx = Orv::FxEffectManager::Instance();
  // A trigger of several locked words carries one key per letter: a second key would replace the
  // first as the letter's key, and the first, never flown, would stay on the letter for good.
  std::set<std::string> keyed;
  for (const auto& entry : m_gamePlayConfig->Words2Triggers) {
    const auto& word = entry.first;
    const auto& trigger = entry.second;  // a plain name: the lambda below captures it
    // A trigger that is already filled gets no locks and no keys, and therefore no entry in the
    // lock lists.
    if (logic && std::find(logic->m_fillWordList.begin(), logic->m_fillWordList.end(), trigger) !=
                     logic->m_fillWordList.end())
      continue;
    // Gathers pointers to the entries inside the config, so that moving and rotating letters, kept
    // in different types, share the loop below. A word found in both tables is treated as moving.
    std::vector<const LetterConfigData*> configured;
    if (const auto* cells = m_gamePlayConfig->MoveWords.get(word)) {
      for (const auto& c : *cells) configured.push_back(&c);
    } else if (const auto* rotating = m_gamePlayConfig->RotateWords.get(word)) {
      for (const auto& c : *rotating) configured.push_back(&c);
    } else {
      continue;
    }
    const bool moving = IsMoving(word);
    for (const LetterConfigData* c : configured) {
      const int32_t* at = c->WordIndexTab.get(word);
      GeneralLetter* cell = at ? plane->FindLetter(c->Letter, *at, word) : nullptr;
      if (!cell) {
        engine::Debug::LogError("RotateAndMoveGamePlay: no cell for letter " + c->Letter + " of " + word);
        continue;
      }
      // A trace stores its destination first. With a board 10 wide and a front point at row 2,
      // column 4, dest is 2 * 10 + 4 = 24. Rotating letters, and moving ones without a trace, use
      // the cell's RightRow and RightColumn instead.
      int dest = 0;
      if (moving && !c->MoveTrace.empty())
        dest = c->MoveTrace.front().Row * w + c->MoveTrace.front().Column;
      else
        dest = cell->ConfigData.RightRow * w + cell->ConfigData.RightColumn;
      // The lock sits on the square the letter travels to, wherever the cell stands in its entry
      // animation: the step from the cell's own square to that square.
      const engine::Vector3 offset = plane->GetGridPosition(dest) - plane->GetGridPosition(cell->Index);
      engine::Transform* content = cell->Content.Get() ? cell->Content.Get() : &cell->transform();
      // A dark frame from the pool may come from a lock opened in an earlier level, its lock light still
      // lit: every frame starts dark, and lights only when its letters are released.
      if (engine::GameObject* dark = FxOn("lock_frame_dark", content, kHeld)) {
        // On a locked letter LitterKey holds this dark frame, on a trigger letter the small key.
        // CheckRotateAndMove lights the frame, and the arrival handlers give it back.
        cell->LitterKey = engine::Handle<engine::GameObject>(dark);
        ShowChild(cell->LitterKey, "lock_frame", false);
      }
      auto place = [&](const char* name, engine::OrderedDict<std::string, FxList>& into) {
        engine::GameObject* g = fx.PlayFxAtPosition(name, &cell->transform(), cell->transform().position(),
                                                    engine::Vector3::one(), kHeld, FxEffectType::InGame, true);
        if (!g) return;
        ShowChild(engine::Handle<engine::GameObject>(g), "lock_frame", false);
        // The effect is created at the cell's position and then shifted within the cell's own
        // space, so it keeps its distance from the cell while the entry animation moves both.
        g->transform().set_localPosition(offset);
        if (!into.contains(trigger)) into.insert_or_assign(trigger, FxList{});
        into.get(trigger)->emplace_back(g);
      };
      place("Effect_ui_lock", lockFxList);
      place("lock_frame_dark", lockFrameList);
    }
    // This check stands after the locks are placed: a second locked word with the same trigger
    // still adds its locks to that trigger's lists and skips only the keys.
    if (!keyed.insert(trigger).second) continue;
    for (GeneralLetter* key : plane->FindWordLetters(trigger)) {
      // The key hangs on the tile's corner under the letter: a letter that lands before its word is
      // complete (a booster opens it) is drawn whole over its key.
      engine::Transform* tile = key->Content.Get();
      engine::GameObject* g = FxOn("Effect_ui_key_min", tile ? tile : &key->transform(), kHeld);
      if (!g) continue;
      if (tile) key->HangUnderLetter(g->transform());
      if (engine::GameObject* first = g->GetChild(0)) first->SetActive(false);
      // The corner offset applies only to a key with a RectTransform; another kind of transform
      // keeps the position the effect was given.
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&g->transform())) rt->set_anchoredPosition({30, -25});
      key->LitterKey = engine::Handle<engine::GameObject>(g);
    }
  }
}

// ---- the release

std::vector<std::string> RotateAndMoveGamePlay::WaitingTriggers() const {
  const auto& logic = plane ? plane->GetPlaneLogicData() : nullptr;
  std::vector<std::string> out;
  const auto add = [&](const std::string& trigger) {
    if (logic && std::find(logic->m_fillWordList.begin(), logic->m_fillWordList.end(), trigger) != logic->m_fillWordList.end())
      return;
    if (std::find(out.begin(), out.end(), trigger) == out.end()) out.push_back(trigger);
  };
  for (const auto& [trigger, locks] : lockFxList) add(trigger);
  for (const auto& [trigger, frames] : lockFrameList) add(trigger);
  return out;
}

void RotateAndMoveGamePlay::OnAddWordToPlane(int, const engine::EventData& data) {
  if (!plane) return;
  // A fill happens on the current board; other boards' play types have nothing to release.
  const auto& stage = GameViewLogicData::m_Instance().m_stageData;
  // The event goes out on a shared bus, so each board's play object hears it. The comparison is
  // made only when a current board is known.
  if (stage && stage->m_NowPlaneData && stage->m_NowPlaneData != plane->GetPlaneLogicData()) return;
  for (const auto& w : data.AsList()) {
    const std::string& trigger = w.AsString();
    CheckWordAnimation(trigger, plane->FindWordLetters(trigger));
  }
}

void RotateAndMoveGamePlay::CheckWordAnimation(const std::string& triggerWord,
                                               const std::vector<GeneralLetter*>& letters) {
  if (!m_gamePlayConfig) return;
  // One trigger may release several words. The list tested differs by kind: lock effects for a
  // moving word, lock frames for a rotating one. A trigger with no entry there releases nothing.
  for (const std::string& word : m_gamePlayConfig->GetMoveWord(triggerWord)) {
    if (IsMoving(word) && lockFxList.contains(triggerWord))
      Release(word, triggerWord, letters, false);
    else if (IsRotating(word) && lockFrameList.contains(triggerWord))
      Release(word, triggerWord, letters, true);
  }
}

void RotateAndMoveGamePlay::Release(const std::string& word, const std::string& trigger,
                                    const std::vector<GeneralLetter*>& letters, bool isRotate) {
  (isRotate ? m_rotateWord : m_moveWord) = word;
  // Holds copies of the handle lists, shared with the timer below, so the start does not depend on
  // the entries of lockFxList and lockFrameList still being there 1.9 s later.
  auto data = std::make_shared<PlayKeyFxData>();
  if (const FxList* locks = lockFxList.get(trigger)) data->lockFxList = *locks;
  if (const FxList* frames = lockFrameList.get(trigger)) data->lockFrameList = *frames;
  for (GeneralLetter* c : letters) data->letters.emplace_back(c);
  Orv::EventManager::Instance().DispatchEvent(Ev::PlayKeyFx, data->ToEventData());
  // The start keeps the word of this release: a later release of the same kind within the delay
  // starts its own word, not this one's.
  ++pendingStarts_;
  // Raised just before the timer is set and lowered first thing when it fires, pendingStarts_
  // keeps Busy true through the delay. The word's cells are looked up again at that moment, not
  // carried over from the release.
  After(kStartDelay, "RotateAndMoveGamePlay.Start", [this, word, isRotate, data] {
    --pendingStarts_;
    if (!plane) return;
    CheckRotateAndMove(word, plane->FindWordLetters(word), *plane, isRotate);
    for (const auto& frame : data->lockFrameList) ShowChild(frame, "lock_frame");
  });
}

// ---- the travel

bool RotateAndMoveGamePlay::CheckRotateAndMove(const std::string& word, const std::vector<GeneralLetter*>& letters,
                                               Plane& board, bool isRotate) {
  // The frames were placed under cells that are about to turn. Lifting them one level up the
  // hierarchy first keeps them from orbiting with the letters.
  if (isRotate) {
    if (!m_gamePlayConfig || lockFrameList.empty()) return false;
    if (const std::string* trigger = TriggerOf(word))
      if (const FxList* frames = lockFrameList.get(*trigger))
        for (const auto& h : *frames)
          if (engine::GameObject* g = h.Get())
            if (engine::Transform* p = g->transform().parent()) g->transform().SetParent(p->parent(), true);
  }
  if (!m_gamePlayConfig) return false;
  const int w = std::max(m_stageConfig ? m_stageConfig->width : 1, 1);
  bool result = false;
  for (size_t i = 0; i < letters.size(); ++i) {
    GeneralLetter* cell = letters[i];
    // A null entry ends the whole call, though letters before it in the list are already on their
    // way. The cases below skip just one letter.
    if (!cell) {
      engine::Debug::LogError("letter null!!! Error!!!!!!");
      return false;
    }
    const int32_t* at = cell->ConfigData.WordIndexTab.get(word);
    const LetterConfigData* a = at ? m_gamePlayConfig->FindFilledAnimationData(word, *at) : nullptr;
    if (!a) {
      // A letter the row does not move (one shared with a crossing word) stays where it is.
      engine::Debug::Log("Letter filled animation null word: " + cell->ConfigData.Letter + " in " + word);
      continue;
    }
    // Squares are numbered row by row: with a width of 8, row 2 and column 3 give 19. The range
    // check matters because StartMove and StartRotate index GridObject with n directly.
    const int n = a->Row * w + a->Column;
    if (n < 0 || n >= static_cast<int>(board.GridObject.size())) {
      engine::Debug::LogError("Animation Error!! Index:" + NF::ToString(n));
      continue;
    }
    ShowChild(cell->LitterKey, "lock_frame");
    // The type of the letter's config entry, not isRotate, chooses the travel. Only a rotation can
    // refuse to start, when its centre cell is missing.
    if (const auto* r = dynamic_cast<const RotateLetterConfigData*>(a)) {
      if (StartRotate(*cell, *r, word, n, static_cast<int>(i))) result = true;
    } else {
      StartMove(*cell, *a, word, n, static_cast<int>(i));
      result = true;
    }
  }
  return result;
}

// Moves the letter in the board's data before anything moves on screen. The old square and the
// saved cell are handled first because both need the old cell.Index. The caller then enters the
// cell at GridObject[n]; plane must not be null.
void RotateAndMoveGamePlay::MoveCellTo(GeneralLetter& cell, const LetterConfigData& a, const std::string& word,
                                       int n) {
  Plane& board = *plane;
  // Letters start one after another, so an earlier one may already have taken this square. The
  // name check keeps that newcomer from being wiped.
  if (GeneralLetter* old = board.CellAt(cell.Index);
      old && old->gameObject().name() == GetLetterName(cell.ConfigData))
    board.GridObject[static_cast<size_t>(cell.Index)] = {};
  auto& progress = *ObjectManager::GetInstance().gameDataModel;
  // Only a letter already saved as solved at its old square is saved again at the new one; an
  // unsolved letter gains no record by travelling.
  if (progress.IsLetterSuccess(cell.Index)) {
    LetterGridRecordVO record;
    record.index = n;
    record.letterValue = cell.ConfigData.Letter;
    progress.RecordLetter(record);
  }
  cell.Index = cell.ID = n;
  cell.ConfigData.Row = a.Row;
  cell.ConfigData.Column = a.Column;
  // Redirects the word's entry for this letter to the new square. The position comes from the
  // config entry and is checked against the table's size before the write.
  if (const auto& logic = board.GetPlaneLogicData())
    if (auto* indices = logic->WordList.get(word))
      if (const int32_t* at = a.WordIndexTab.get(word); at && *at >= 0 && *at < static_cast<int>(indices->size()))
        (*indices)[static_cast<size_t>(*at)] = n;
  // Counted here for both kinds of travel; Arrive takes one off per letter and treats zero as the
  // word's completion.
  ++travelling_[word];
}

void RotateAndMoveGamePlay::StartMove(GeneralLetter& cell, const LetterConfigData& a, const std::string& word, int n,
                                      int i) {
  // The sound belongs to the word, so only the first letter in the list plays it.
  if (i == 0) Orv::AudioManager::Instance().PlayEffect("sound_level_teshu1_weiyi");
  ++m_moveCount;
  MoveCellTo(cell, a, word, n);
  plane->GridObject[static_cast<size_t>(n)] = engine::Handle<GeneralLetter>(&cell);
  const std::vector<LetterPoint> trace = cell.ConfigData.MoveTrace;
  const int k = static_cast<int>(trace.size());
  const int w = std::max(m_stageConfig ? m_stageConfig->width : 1, 1);
  if (k < 2) {
    // A trace the level check lets through always has two points; without one the letter just lands.
    OnMoveOver(word, cell);
    return;
  }
  // The trace is read from the back because its destination comes first. With 5 points t is 0.7 /
  // 4 = 0.175, and the movers receive the offsets 0, 0.175, 0.35, 0.525 and 0.7. The check for two
  // points above also keeps this division from having a zero divisor.
  const float t = kWalkTime / static_cast<float>(k - 1);
  for (int j = 0; j < k; ++j) {
    const LetterPoint& p = trace[static_cast<size_t>(k - 1 - j)];
    MovingItem& mover = cell.gameObject().AddComponent<MovingItem>();
    if (engine::GameObject* frame = FxOn("lock_frame", &cell.transform(), static_cast<float>(j) * t))
      cell.LockFx = engine::Handle<engine::GameObject>(frame);
    MovingItem::OnMoveOver done;
    // Only the last mover reports back, so a letter arrives once and the counters fall once. The
    // callback holds a weak pointer to life_ and does not touch this object after it has been
    // destroyed.
    if (j == k - 1) {
      engine::Handle<GeneralLetter> h(&cell);
      done = MovingItem::OnMoveOver::Owned(&cell, "RotateAndMoveGamePlay.OnMoveOver",
                                           [this, life = std::weak_ptr<int>(life_), word, h](MovingItem*) {
                                             GeneralLetter* c = h.Get();
                                             if (c && !life.expired()) OnMoveOver(word, *c);
                                           });
    }
    mover.Move2Target(plane->GetGridPosition(p.Row * w + p.Column), true, done, t, static_cast<float>(j) * t, true);
  }
}

bool RotateAndMoveGamePlay::StartRotate(GeneralLetter& cell, const RotateLetterConfigData& a, const std::string& word,
                                        int n, int i) {
  Plane& board = *plane;
  const int w = std::max(m_stageConfig ? m_stageConfig->width : 1, 1);
  if (i == 0) Orv::AudioManager::Instance().PlayEffect("sound_level_teshu1_xuanzhuan");
  // The centre is looked up before any state changes, so a missing one returns false with the
  // counters, grid and saved cells untouched.
  const int m = a.CenterColumn + a.CenterRow * w;
  GeneralLetter* centre = board.CellAt(m);
  if (!centre) {
    // Off the board, or a square without a cell to turn about: the letter stays where it is.
    engine::Debug::Log("RotateAndMoveGamePlay: no centre cell at row " + NF::ToString(a.CenterRow) + " column " +
                       NF::ToString(a.CenterColumn) + " for " + word);
    return false;
  }
  ++m_rotateCount;
  MoveCellTo(cell, a, word, n);
  engine::Handle<GeneralLetter> h(&cell);
  cell.FilledRotateAnimation(a, centre->transform(), [this, life = std::weak_ptr<int>(life_), word, h] {
    GeneralLetter* c = h.Get();
    if (c && !life.expired()) OnRotateOver(word, *c);
  });
  board.GridObject[static_cast<size_t>(n)] = engine::Handle<GeneralLetter>(&cell);
  return true;
}

// ---- arrivals

void RotateAndMoveGamePlay::RecycleLocks(const std::string& trigger, bool withLockFx) {
  if (const FxList* frames = lockFrameList.get(trigger)) {
    RecycleList(*frames);
    lockFrameList.erase(trigger);
  }
  if (!withLockFx) return;
  if (const FxList* locks = lockFxList.get(trigger)) {
    RecycleList(*locks);
    lockFxList.erase(trigger);
  }
}

void RotateAndMoveGamePlay::OnMoveOver(const std::string& word, GeneralLetter& cell) {
  // The first letter to land clears the locks and frames of the whole trigger; later ones fail the
  // contains test.
  if (const std::string* trigger = TriggerOf(word); trigger && lockFrameList.contains(*trigger))
    RecycleLocks(*trigger, true);
  RecycleOwned(cell.LitterKey, cell.transform());
  RecycleOwned(cell.LockFx, cell.transform());
  // Each step had its own mover; none is needed once the letter stands on its square.
  for (MovingItem* mover : cell.gameObject().GetComponents<MovingItem>()) engine::Destroy(mover);
  // Lowered before Arrive, so Busy may already be false inside it. Settling has no gap after a
  // word's last letter, because Arrive raises glaring_ before it returns.
  --m_moveCount;
  Arrive(word, cell, static_cast<int>(GamePlayType::GPT_MOVE));
}

void RotateAndMoveGamePlay::OnRotateOver(const std::string& word, GeneralLetter& cell) {
  engine::Debug::Log("=======OnRotateOver===");
  --m_rotateCount;
  Arrive(word, cell, static_cast<int>(GamePlayType::GPT_ROTATE));
  // Passing false returns only the frames; the lock effects of a rotating word stay listed in
  // lockFxList.
  if (const std::string* trigger = TriggerOf(word)) RecycleLocks(*trigger, false);
  RecycleOwned(cell.LitterKey, cell.transform());
}

void RotateAndMoveGamePlay::Arrive(const std::string& word, GeneralLetter& cell, int playType) {
  if (plane) PlaceOnSquare(cell, *plane);
  // A word of three letters counts 3, 2, 1, 0, and the glare and save follow the last. The
  // reference points into the map, so it must not be used after the erase.
  int& left = travelling_[word];
  if (--left <= 0) {
    travelling_.erase(word);
    GlareAndAlphasLetter(word);
    const auto& stage = GameViewLogicData::m_Instance().m_stageData;
    const auto& now = stage ? stage->m_NowPlaneData : nullptr;
    // Prefers the stage of the board now shown, then the configured stage, then 0.
    const int stageId = now && now->m_stage ? now->m_stage->stage : (m_stageConfig ? m_stageConfig->stage : 0);
    if (Orv::GameDataVO* record = LineRecord()) record->AddGamePlayFinishTime(stageId, playType);
  }
  Orv::AudioManager::Instance().PlayEffect("sound_word_hint");
  FxOn("Effect_ui_huancifangkuan_lizi", &cell.transform(), 0.5f);
}

void RotateAndMoveGamePlay::GlareAndAlphasLetter(const std::string& word) {
  if (!plane) return;
  // Positions are counted in UTF-8 characters rather than bytes, so a letter stored in several
  // bytes still takes one index.
  const size_t n = engine::Utf8::Length(word);
  for (size_t i = 0; i < n; ++i) {
    const std::string letter(engine::Utf8::At(word, i));
    GeneralLetter* cell = plane->FindLetter(letter, static_cast<int>(i), word);
    if (!cell) {
      engine::Debug::LogWarning("GlareAndAlphasLetter not find: letter:" + letter + " word:" + word);
      continue;
    }
    // The timer keeps a handle instead of the pointer, because the cell may be gone when its turn
    // comes. Full opacity returns at once and does not wait for the glare.
    engine::Handle<GeneralLetter> h(cell);
    After(static_cast<float>(i) * kGlareStep, "RotateAndMoveGamePlay.Glare", [h] {
      if (GeneralLetter* c = h.Get()) FxOn("Effect_ui_huancifangkuan_hao", &c->transform(), 0.3f);
    });
    cell->SetHalfAlpha(false);
  }
  // An empty word must leave here: n is unsigned, and n - 1 below would wrap to a huge delay.
  if (n == 0) return;
  ++glaring_;
  // For five letters the glares start at 0, 0.15, 0.3, 0.45 and 0.6 s, so the count falls after 4
  // * 0.15 + 0.3 = 0.9 s, when the last has shown for its full time.
  After(static_cast<float>(n - 1) * kGlareStep + kGlareTime, "RotateAndMoveGamePlay.GlareOver", [this] { --glaring_; });
}
