/*
 * Drives a character over a point graph as a state machine fed by callbacks. Update acts only in
 * the Await state: when the rest is over it calls Move, which picks a target, searches a path and
 * walks it one MoveEnd at a time. At a target PlayAction turns the character and plays a clip,
 * whose completion leads through ActionEnd back to Await. Init has to run before Move, since it
 * fills the tour and the search records. PointID values double as indexes into vo.Points and
 * mPointInfos, so the asset has to number its points 0, 1, 2 in order.
 */
#include "characters/CharacterAi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/CharacterBase.h"
#include "characters/ICharacterAiActionItem.h"
#include "core/EventTriggerListener.h"
#include "core/StoryDataManager.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Strings.h"
#include "restaurant/NpcManager.h"
#include "restaurant/TownWayPointManager.h"

namespace {

float PatrolDistance(const CharacterPoint& a, const CharacterPoint& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

engine::Vector3 PatrolPlace(const CharacterPoint& p) { return {p.x, p.y, p.z}; }

}  // namespace

CharacterBase* CharacterAi::Character() const { return GetComponent<CharacterBase>(); }

void CharacterAi::Start() {
  Orv::EventTriggerListener* relay = Orv::EventTriggerListener::Add(gameObject());
  eventTriggerListener = relay;
  engine::Action tap = engine::Bind(this, &CharacterAi::OnClick);
  // A handler already on the relay is wrapped and runs before the tap; plain assignment would
  // silence it.
  if (relay->onClick) {
    engine::Action earlier = relay->onClick;
    relay->onClick = engine::Action::Owned(this, "CharacterAi.OnClick", [earlier, tap] {
      earlier.TryInvoke();
      tap.TryInvoke();
    });
  } else {
    relay->onClick = tap;
  }
  relay->set_enabled(true);
}

void CharacterAi::OnBeforeDestroy() {
  if (Orv::EventTriggerListener* relay = eventTriggerListener.Get()) relay->set_enabled(false);
}

// The asset is copied first because InitPointInfo and PlayWelcome read vo. Walking does not start
// here: that takes a call of Move, or a welcome action, whose end leads to Await and so to Move.
void CharacterAi::Init(const CharacterActionVo& actions, bool isPlayWelcome) {
  vo = actions;
  if (CharacterBase* cha = Character()) cha->SetAngle(vo.initAngle);
  InitPointInfo();
  if (isPlayWelcome) PlayWelcome();
}

void CharacterAi::InitPointInfo() {
  mMovePoints.clear();
  mPointInfos.clear();
  for (const CharacterPoint& p : vo.Points) {
    if (!vo.isLoop || !p.ActionID.empty()) mMovePoints.push_back(p.PointID);
    mPointInfos.push_back(PointInfo{p.PointID});
  }
}

// Refills the open targets when they run out, then removes one and returns it. With mMovePoints
// {0, 1, 2} and mTargetID 0 the refill gives {1, 2}: a plain tour yields 1, then 2, while a
// looping one draws them in random order.
int32_t CharacterAi::GetNextMoveID() {
  if (mUnknownPoints.empty()) {
    mUnknownPoints = mMovePoints;
    auto previous = std::find(mUnknownPoints.begin(), mUnknownPoints.end(), mTargetID);
    // A sole target is kept even if it was the previous one; erasing it would leave nothing to
    // walk to.
    if (previous != mUnknownPoints.end() && mMovePoints.size() > 1) mUnknownPoints.erase(previous);
  }
  if (mUnknownPoints.empty()) return 0;
  const int32_t at = vo.isLoop ? engine::Random::Range(0, static_cast<int32_t>(mUnknownPoints.size())) : 0;
  const int32_t id = mUnknownPoints[static_cast<size_t>(at)];
  mUnknownPoints.erase(mUnknownPoints.begin() + at);
  return id;
}

int32_t CharacterAi::GetBorderPointID() const {
  const CharacterBase* cha = Character();
  if (!cha || vo.Points.empty()) return 0;
  // The local position is compared with the asset's coordinates, so both have to be in the same
  // parent space.
  const engine::Vector3 at = cha->transform().localPosition();
  CharacterPoint here;
  here.x = at.x;
  here.y = at.y;
  here.z = at.z;
  int32_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < vo.Points.size(); ++i) {
    const float d = PatrolDistance(here, vo.Points[i]);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int32_t>(i);
    }
  }
  return best;
}

void CharacterAi::ClearPointInfo() {
  // Predecessors go too: a stale one from an earlier search would fake a path to an unreachable point.
  for (PointInfo& info : mPointInfos) {
    info.Length = std::numeric_limits<float>::max();
    info.Vis = true;
    info.LastID = -1;
  }
}

// Settles one point per round and offers its neighbours a path through it, following ToPoint in
// that direction only. The caller must have checked begin and run ClearPointInfo, or old lengths
// and Vis flags would spoil the search. With edges 0 to 1 of length 2, 1 to 2 of length 2 and 0 to
// 2 of length 5, point 2 first gets 5 from 0, then 4 with LastID 1.
void CharacterAi::Dijkstra(int32_t begin) {
  const auto count = static_cast<int32_t>(mPointInfos.size());
  mPointInfos[static_cast<size_t>(begin)].Length = 0;
  // The start is its own predecessor, which is the mark that ends the walk back in GetPath.
  mPointInfos[static_cast<size_t>(begin)].LastID = begin;
  int32_t current = begin;
  while (current >= 0) {
    PointInfo& settled = mPointInfos[static_cast<size_t>(current)];
    settled.Vis = false;
    const CharacterPoint& from = vo.Points[static_cast<size_t>(current)];
    for (int32_t p : from.ToPoint) {
      if (p < 0 || p >= count) continue;
      PointInfo& next = mPointInfos[static_cast<size_t>(p)];
      // For a never-reached point this sum is not below the largest float, so it passes nothing on
      // and its unreached neighbours keep LastID -1.
      const float d = settled.Length + PatrolDistance(from, vo.Points[static_cast<size_t>(p)]);
      if (next.Vis && next.Length > d) {
        next.Length = d;
        next.LastID = current;
      }
    }
    current = -1;
    float smallest = std::numeric_limits<float>::max();
    for (int32_t i = 0; i < count; ++i) {
      const PointInfo& info = mPointInfos[static_cast<size_t>(i)];
      // <=: among equal lengths the later point wins; a never-reached point (largest float) is settled too.
      if (info.Vis && info.Length <= smallest) {
        smallest = info.Length;
        current = i;
      }
    }
  }
}

bool CharacterAi::GetPath(int32_t begin, int32_t end) {
  // Set before the checks, so a dropped target still counts as the previous one at the next
  // refill.
  mTargetID = end;
  mPath.clear();
  const auto count = static_cast<int32_t>(mPointInfos.size());
  if (begin < 0 || begin >= count || end < 0 || end >= count) return false;
  ClearPointInfo();
  Dijkstra(begin);
  if (mPointInfos[static_cast<size_t>(end)].LastID < 0) return false;
  // The path is stored backwards and includes the start. From 0 to 2 by way of 1 it becomes {2, 1,
  // 0}, so the character walks to 0 first; with start and target both 2 it is {2, 2}.
  mPath.push_back(end);
  // Predecessors form a tree rooted at begin, so the walk back ends within the point count.
  int32_t at = end;
  for (int32_t steps = 0; steps <= count; ++steps) {
    at = mPointInfos[static_cast<size_t>(at)].LastID;
    mPath.push_back(at);
    if (mPointInfos[static_cast<size_t>(at)].LastID == at) return true;
  }
  mPath.clear();
  return false;
}

void CharacterAi::Move() {
  // A path that was interrupted is resumed without a search; a finished one is empty, because
  // MoveEnd pops each point reached.
  if (mPath.empty()) {
    // An unreachable target is a fault of the asset: skip it and take the next one of the tour.
    const size_t tries = std::max<size_t>(mMovePoints.size(), 1);
    bool found = false;
    for (size_t i = 0; i < tries && !found; ++i) {
      // Without the loop, an empty list after a failed try means the tour is used up; another
      // GetNextMoveID would refill it and start over.
      if (!vo.isLoop && i > 0 && mUnknownPoints.empty()) break;
      const int32_t target = GetNextMoveID();
      const int32_t start = GetBorderPointID();
      found = GetPath(start, target);
      if (!found)
        engine::Debug::LogWarning("CharacterAi " + std::to_string(vo.ChaID) + ": point " + std::to_string(target) +
                                  " cannot be reached from point " + std::to_string(start) + "; target dropped");
    }
    if (!found) {
      if (!vo.isLoop && mUnknownPoints.empty() && !mMovePoints.empty()) {
        EndPatrol();
      } else {
        mState = ChaAiState::Stop;
      }
      return;
    }
  }
  mState = ChaAiState::Move;
  WalkToPathEnd();
}

void CharacterAi::WalkToPathEnd() {
  CharacterBase* cha = Character();
  if (!cha || mPath.empty()) return;
  cha->MoveTo(PatrolPlace(vo.Points[static_cast<size_t>(mPath.back())]), WalkSpeed(),
              engine::Bind(this, &CharacterAi::MoveEnd));
}

// Runs when one leg is done. A point on the way just starts the next leg; the target leads to the
// arrival action, except at the last target of a tour without loop, which goes straight to
// EndPatrol.
void CharacterAi::MoveEnd() {
  if (mPath.empty()) return;
  const int32_t reached = mPath.back();
  m_CurrentPointId = reached;
  mLastActionVo = vo.Points[static_cast<size_t>(reached)];
  mPath.pop_back();
  if (!mPath.empty()) {
    WalkToPathEnd();
    return;
  }
  if (!mUnknownPoints.empty() || vo.isLoop) {
    if (CharacterBase* cha = Character()) cha->PlayWait(false);
    PlayAction(ChaAiActType::Arrive, vo.isRandom, vo.SayBubbleDir, vo.AfterAniSay);
    return;
  }
  EndPatrol();
}

void CharacterAi::EndPatrol() {
  if (CharacterBase* cha = Character()) cha->PlayWait(false);
  // With Stop set, Update does nothing and a late ActionEnd cannot start another rest.
  mState = ChaAiState::Stop;
  engine::Debug::Log("停止ai");
  NpcManager::Instance().ChangeCharacterToNpc(vo.ChaID, static_cast<int>(RestaurantID::Entertainment2));
}

void CharacterAi::PlayWelcome() { PlayAction(ChaAiActType::Welcome, vo.isRandom, vo.SayBubbleDir, vo.AfterAniSay); }

void CharacterAi::OnClick() {
  // A tap in mid-walk leaves mPath alone, so after the action and the rest Move carries on along
  // the same path.
  if (mState == ChaAiState::Action) return;
  PlayAction(ChaAiActType::Click, vo.isRandom, 0, false);
}

std::vector<int32_t> CharacterAi::GetActionIds(ChaAiActType type) const {
  switch (type) {
    case ChaAiActType::Welcome:
      return vo.WelcomeAction;
    case ChaAiActType::Click:
      return vo.ClickAction;
    case ChaAiActType::Arrive:
      if (mTargetID >= 0 && static_cast<size_t>(mTargetID) < vo.Points.size())
        return vo.Points[static_cast<size_t>(mTargetID)].ActionID;
      return {};
    default: {
      std::vector<int32_t> ids;
      for (const ICharacterAiActionItem* row :
           StoryDataManager::Instance().GetChaAiActionByChaId(vo.ChaID, static_cast<int>(type)))
        ids.push_back(row->id);
      return ids;
    }
  }
}

const ICharacterAiActionItem* CharacterAi::GetRandomActionItem(ChaAiActType type, bool isRandom) const {
  const std::vector<int32_t> ids = GetActionIds(type);
  if (ids.empty()) return nullptr;
  const int32_t at = isRandom ? engine::Random::Range(0, static_cast<int32_t>(ids.size())) : 0;
  return StoryDataManager::Instance().GetChaAiActionByID(ids[static_cast<size_t>(at)]);
}

// The common route of welcome, tap and arrival. Without a row or a character it goes straight to
// ActionEnd, so an arrival point that has no action still gets its rest and the patrol moves on.
void CharacterAi::PlayAction(ChaAiActType type, bool isRandom, int32_t sayBubbleDir, bool afterActionBubble) {
  mLastChaiActType = type;
  afterAction_Bubble = afterActionBubble;
  const ICharacterAiActionItem* item = GetRandomActionItem(type, isRandom);
  CharacterBase* cha = Character();
  if (!item || !cha) {
    ActionEnd();
    return;
  }
  // Leaving Stop here is what lets the later ActionEnd reach Await; this is how a welcome gets the
  // patrol going.
  mState = ChaAiState::Action;
  const int32_t rowId = item->id;
  cha->AngleTo(180, engine::Action::Owned(this, "CharacterAi.ActionTurned", [this, rowId, sayBubbleDir] {
                 const ICharacterAiActionItem* row = StoryDataManager::Instance().GetChaAiActionByID(rowId);
                 CharacterBase* figure = Character();
                 if (!row || !figure) return;
                 if (!afterAction_Bubble) SayBubbleText(*row, sayBubbleDir);
                 const ICharacterActionItem* clip = StoryDataManager::Instance().GetCharacterActionById(row->AniID);
                 if (!clip) {
                   engine::Debug::LogError("找不到ai动画：id->" + std::to_string(row->AniID) + "[ICharacterActionItem]");
                   // Going on keeps the patrol alive; waiting for a clip that cannot play would freeze it.
                   ActionEnd();
                   return;
                 }
                 figure->PlayAni(clip, 1, 0, engine::Bind(this, &CharacterAi::ActionEndCallBack), true,
                                 engine::WrapMode::Loop);
               }));
}

void CharacterAi::ActionEndCallBack() {
  if (!afterAction_Bubble) {
    ActionEnd();
    return;
  }
  const ICharacterAiActionItem* item = GetRandomActionItem(mLastChaiActType, vo.isRandom);
  if (!item) return;
  const int32_t dir = mLastActionVo ? mLastActionVo->bubbleDir : vo.SayBubbleDir;
  // The late bubble gets its own kRestSeconds, and ActionEnd then starts the normal rest: 3 + 3 =
  // 6 seconds until the next walk.
  Orv::TimeManager::Instance().Schedule(this, engine::Bind(this, &CharacterAi::DelayedActionEnd), kRestSeconds, 1,
                                        -1);
  SayBubbleText(*item, dir);
}

void CharacterAi::DelayedActionEnd(float) { ActionEnd(); }

void CharacterAi::SayBubbleText(const ICharacterAiActionItem& item, int32_t dir) {
  if (item.TextKey.empty()) return;
  std::string key = item.TextKey;
  if (key.find('|') != std::string::npos) {
    const std::vector<std::string> keys = engine::Strings::Split(key, '|');
    key = keys[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(keys.size())))];
  }
  if (CharacterBase* cha = Character()) cha->SayBubble(key, dir != 1, 3, true);
}

void CharacterAi::ActionEnd() {
  // Callbacks of an action can arrive after the patrol was stopped; they must not bring it back to
  // Await.
  if (mState == ChaAiState::Stop) return;
  mTime = 0;
  mEndTime = kRestSeconds;
  mState = ChaAiState::Await;
}

void CharacterAi::Update() {
  if (mState != ChaAiState::Await) return;
  mTime += engine::Time::deltaTime();
  if (mTime >= mEndTime) Move();
}
