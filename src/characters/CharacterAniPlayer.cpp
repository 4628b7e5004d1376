/*
 * Plays clips on the owner's animation component and tracks in _aniState which pose or action is
 * on. Poses go through StartPose and loop without a callback. Actions go through StartAction,
 * which loads the clip, and then carry a completion callback that counts plays and can hold the
 * last frame and return to the wait pose. Lists chain themselves: the completion of one clip runs
 * RunGroupStep for the next row. Poses, actions and cross-fades clear the owner's isPlayAniGroup,
 * which is what ends a running list.
 */
#include "characters/CharacterAniPlayer.h"

#include <memory>

#include "boot/res/ResLoader.h"
#include "characters/CharacterBase.h"
#include "characters/ICharacterActionItem.h"
#include "characters/ICharacterItem.h"
#include "characters/UserAnimationHelper.h"
#include "core/StoryDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "story/VxStoryManager.h"

namespace {
constexpr const char* kAniPlayerAlice = "cm_alice_";
// Rows with an id above this get the owner's resName in front of their clip name; 1000000 itself
// does not.
constexpr int32_t kAniPlayerSharedAction = 1000000;

}  // namespace

CharacterAniPlayer::CharacterAniPlayer(CharacterBase& owner, Kind kind) : owner_(owner), kind_(kind) {}

engine::Animation* CharacterAniPlayer::FindAnimation() {
  if (engine::Animation* a = ani_.Get()) return a;
  engine::Animation* a = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  ani_ = engine::Handle<engine::Animation>(a);
  return a;
}

// The check for "_Island" lets a name pass through twice unchanged. That matters because the poses
// store the converted name back into the owner and convert it again at the next play.
std::string CharacterAniPlayer::AddIsland(const std::string& aniName) {
  const size_t at = aniName.find(kAniPlayerAlice);
  if (at == std::string::npos || aniName.find("_Island") != std::string::npos) return aniName;
  std::string out = aniName;
  out.insert(at + std::char_traits<char>::length(kAniPlayerAlice), "Island_");
  return out;
}

CharacterAniPlayer::ActionList CharacterAniPlayer::RandomSrot(const ActionList& characterActionList) {
  ActionList left = characterActionList;
  ActionList out;
  out.reserve(left.size());
  while (!left.empty()) {
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(left.size())));
    out.push_back(left[i]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

// For a figure with resName "cm_alice", id 1000001 and aniName "wave" give "cm_alice_wave" and
// then "cm_alice_Island_wave"; id 1000000 leaves "wave". Without a character row the bare name is
// used.
std::string CharacterAniPlayer::ActionClipName(const ICharacterActionItem& item) const {
  std::string name = item.aniName;
  if (item.id > kAniPlayerSharedAction) {
    const ICharacterItem* row = owner_.ChaData();
    if (row) name = row->resName + "_" + item.aniName;
  }
  return ClipName(name);
}

void CharacterAniPlayer::LogMissing(const std::string& message, bool withStory) const {
  std::string line = message;
  if (withStory) line += ",sotryID：" + std::to_string(VxStoryManager::Instance().curStoryId);
  if (IsFigure()) {
    engine::Debug::LogWarning(line);
  } else {
    engine::Debug::LogError(line);
  }
}

void CharacterAniPlayer::StopEquip() const {
  if (stopEquip) stopEquip();
}

void CharacterAniPlayer::SetOffset(engine::Vector2 offset) const {
  if (setBubbleOffset) setBubbleOffset(offset);
}

// A clip is loaded synchronously and registered under its name, so later calls return at the
// GetState check. An empty name fails without a log line; a failed load is logged here, before any
// line the caller adds.
bool CharacterAniPlayer::AddCharacterAniItme(engine::Animation& ani, const std::string& AniName) {
  if (AniName.empty()) return false;
  if (ani.GetState(AniName)) return true;
  if (auto clip = owner_.GetResloader().LoadSyncShared<engine::AnimationClip>(AniName)) {
    ani.AddClip(clip, AniName);
    return true;
  }
  LogMissing((IsFigure() ? "kem:没有找到此动画资源-" : "kem:加载出错！没有找到此动画资源-") + AniName);
  return false;
}

bool CharacterAniPlayer::StartPose(engine::Animation& ani, const std::string& name, ChaAniState state) {
  // A missing clip returns before _aniState changes, so the player does not report a pose that
  // never started.
  if (!AddCharacterAniItme(ani, name)) return false;
  ani.set_defaultClip(name);
  _aniState = state;
  UserAnimationHelper::Play(&ani, name);
  if (engine::AnimationState* s = ani.GetState(name)) s->wrapMode = engine::WrapMode::Loop;
  return true;
}

// Returns early when already waiting, so repeated calls do not restart the loop; isChange true
// forces a restart, for instance after WaitAniName was changed. Clearing isPlayAniGroup also makes
// a list still under way end at its next step.
void CharacterAniPlayer::PlayWait(bool isChange) {
  engine::Animation* ani = FindAnimation();
  if (!ani) return;
  if (_aniState == ChaAniState::WAIT && !isChange) return;
  ani->Stop();
  ani->playAutomatically = false;
  owner_.isPlayAniGroup = false;
  StopEquip();
  owner_.WaitAniName = ClipName(owner_.WaitAniName);
  if (!StartPose(*ani, owner_.WaitAniName, ChaAniState::WAIT)) return;
  SetOffset({});
}

// A call during a walk returns at once, so neither the playing speed nor the recorded one changes.
// Otherwise the speed is recorded before the clip check and counts even if the clip is missing.
void CharacterAniPlayer::PlayWalk(float speed) {
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  if (!ani || _aniState == ChaAniState::WALK) return;
  if (ani->isPlaying()) ani->Stop();
  ani->playAutomatically = false;
  owner_.isPlayAniGroup = false;
  StopEquip();
  owner_.WalkAniName = ClipName(owner_.WalkAniName);
  const bool found = AddCharacterAniItme(*ani, owner_.WalkAniName);
  if (recordMoveSpeed) recordMoveSpeed(speed);
  if (!found) {
    LogMissing("找不到角色动画->PlayWalk:" + owner_.WalkAniName);
    return;
  }
  StartPose(*ani, owner_.WalkAniName, ChaAniState::WALK);
  const ICharacterItem* row = owner_.ChaData();
  // A speed of 2 with walkSpeedMulti 1.5 plays the clip at 3; without a character row the factor
  // is 1.
  if (engine::AnimationState* s = ani->GetState(owner_.WalkAniName)) s->speed = speed * (row ? row->walkSpeedMulti : 1);
  SetOffset({});
}

void CharacterAniPlayer::PlaySitWait() {
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  if (!ani || _aniState == ChaAniState::SIT_WAIT || owner_.SitWaitAniName.empty()) return;
  ani->Stop();
  ani->playAutomatically = false;
  owner_.isPlayAniGroup = false;
  StopEquip();
  owner_.SitWaitAniName = ClipName(owner_.SitWaitAniName);
  if (!StartPose(*ani, owner_.SitWaitAniName, ChaAniState::SIT_WAIT)) return;
  SetOffset(sitBubbleOffset ? sitBubbleOffset() : engine::Vector2{});
}

// Expects a clip that StartAction has already loaded. isWait decides who runs endCall: the
// completion callback, or this method right after the start. In the second case the callback gets
// an empty action and still brings back the wait pose.
void CharacterAniPlayer::PlayAction(engine::Animation& ani, const std::string& name, float time, float delayTime,
                                    const engine::Action& endCall, bool isWait, engine::WrapMode wrapMode) {
  ani.set_defaultClip(name);
  _aniState = ChaAniState::OTHER;
  ani.Stop();
  if (engine::AnimationState* s = ani.GetState(name)) s->wrapMode = wrapMode;
  // 2.9 becomes 2 plays; 0.5 becomes 0, which ends at the first completion without a hold, since a
  // count of 1 no longer equals 0.
  const int32_t times = static_cast<int32_t>(time);
  if (isWait) {
    UserAnimationHelper::Play(&ani, name, _createAniCaback(times, delayTime, endCall, true));
  } else {
    UserAnimationHelper::Play(&ani, name, _createAniCaback(times, delayTime, {}, true));
    if (endCall) endCall();
  }
}

// When this returns null the end call has been dealt with, so callers just return; calling it
// themselves could report the end twice. With both given, item wins over aniName. The resolved
// clip name goes back through name.
engine::Animation* CharacterAniPlayer::StartAction(const ICharacterActionItem* item, const std::string* aniName,
                                                   const char* propMessage, bool endOnMissing,
                                                   const engine::Action& endCall, std::string& name) {
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  if ((!item && !aniName) || !ani) {
    if (endCall) endCall();
    return nullptr;
  }
  ani->playAutomatically = false;
  owner_.isPlayAniGroup = false;
  name = item ? ActionClipName(*item) : ClipName(*aniName);
  if (AddCharacterAniItme(*ani, name)) return ani;
  if (IsFigure()) {
    LogMissing("TaskStory:[VxPlayAniEvent]找不到角色动画->：" + name, true);
  } else {
    LogMissing(propMessage + name);
  }
  if (endCall && (IsFigure() || endOnMissing)) endCall();
  return nullptr;
}

void CharacterAniPlayer::PlayAni(const ICharacterActionItem* item, float time, float delayTime,
                                 const engine::Action& endCall, bool isWait, engine::WrapMode wrapMode) {
  std::string name;
  if (!item) {
    if (endCall) endCall();
    return;
  }
  if (engine::Animation* ani = StartAction(item, nullptr, "找不到角色动画->PlayAni:", true, endCall, name))
    PlayAction(*ani, name, time, delayTime, endCall, isWait, wrapMode);
}

void CharacterAniPlayer::PlayAni(const std::string& aniName, float time, float delayTime,
                                 const engine::Action& endCall, bool isWait, engine::WrapMode wrapMode) {
  std::string name;
  if (engine::Animation* ani = StartAction(nullptr, &aniName, "找不到角色动画->PlayAni:", true, endCall, name)) {
    PlayAction(*ani, name, time, delayTime, endCall, isWait, wrapMode);
    StopEquip();
  }
}

// One play without a hold that, unlike PlayAni, does not go back to the wait pose. A figure blends
// in over fadeLen; a prop stops and starts hard, ignoring fadeLen. A prop whose clip is missing
// gets no end call.
void CharacterAniPlayer::PlayAniEvent(const ICharacterActionItem* item, float fadeLen, engine::WrapMode wrapMode,
                                      const engine::Action& endCall) {
  std::string name;
  if (!item) {
    if (endCall) endCall();
    return;
  }
  engine::Animation* ani = StartAction(item, nullptr, "找不到角色动画->PlayAniEvent:", false, endCall, name);
  if (!ani) return;
  ani->set_defaultClip(name);
  _aniState = ChaAniState::OTHER;
  if (engine::AnimationState* s = ani->GetState(name)) s->wrapMode = wrapMode;
  if (IsFigure()) {
    UserAnimationHelper::PlayCrossFade(ani, name, fadeLen, _createAniCaback(1, 0, endCall, false));
  } else {
    ani->Stop();
    UserAnimationHelper::Play(ani, name, _createAniCaback(1, 0, endCall, false));
  }
}

void CharacterAniPlayer::PlayAniGroup(const ActionList& items, float speed, int32_t PlayType,
                                      const engine::Action& endCall, bool isWait) {
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  if (!ani) {
    if (endCall) endCall();
    return;
  }
  // Set before the first step, because RunGroupStep takes a cleared flag as the order to stop.
  owner_.isPlayAniGroup = true;
  // The steps share this one list, so a reshuffle at the end of a pass holds for the steps after
  // it.
  auto list = std::make_shared<ActionList>(PlayType == 1 ? RandomSrot(items) : items);
  RunGroupStep(list, 0, endCall, speed, PlayType);
  if (!isWait && endCall) endCall();
}

CharacterAniPlayer::TextCallback CharacterAniPlayer::_createAniGroupCallback(std::shared_ptr<ActionList> items,
                                                                            size_t index, const engine::Action& endCall,
                                                                            float speed, int32_t PlayType) {
  return TextCallback::Owned(&owner_, "CharacterAniPlayer.Group",
                             [this, items, index, endCall, speed, PlayType](const std::string&) {
                               RunGroupStep(items, index, endCall, speed, PlayType);
                             });
}

// A row whose clip is missing (or an entry without a row) is passed over at once; a pass that finds
// no clip at all ends the list with its end call rather than leaving it waiting for an end that
// never comes.
void CharacterAniPlayer::RunGroupStep(std::shared_ptr<ActionList> items, size_t index, const engine::Action& endCall,
                                      float speed, int32_t PlayType) {
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  for (size_t tried = 0;; ++tried) {
    // After the last row the index is one past the end: with 3 rows, 3 becomes 0, and a shuffled
    // list gets a new order.
    if (index >= items->size()) {
      index = 0;
      if (PlayType == 1) *items = RandomSrot(*items);
    }
    if (!owner_.isPlayAniGroup) {
      if (ani) ani->Stop();
      if (endCall) endCall();
      return;
    }
    // tried counts the rows passed over in this call: with 3 rows and no clip found, the fourth
    // round ends the list.
    if (!ani || items->empty() || tried >= items->size()) {
      owner_.isPlayAniGroup = false;
      if (endCall) endCall();
      return;
    }
    const ICharacterActionItem* row = (*items)[index];
    const std::string name = row ? ClipName(row->aniName) : std::string();
    if (row && AddCharacterAniItme(*ani, name)) {
      _aniState = ChaAniState::OTHER;
      ani->Stop();
      if (engine::AnimationState* s = ani->GetState(name)) s->wrapMode = engine::WrapMode::Loop;
      UserAnimationHelper::Play(ani, name, _createAniGroupCallback(items, index + 1, endCall, speed, PlayType), {},
                                speed);
      StopEquip();
      return;
    }
    LogMissing("找不到角色动画->_createAniGroupCallback:" + name);
    ++index;
  }
}

// The counter is shared by all copies of the callback. With times 2 and delayTimes 1.5 the first
// completion just counts, the second starts the hold and the third, at the end of the hold,
// finishes; with delayTimes 0 the second one finishes. Nothing here restarts the clip between
// plays, so repeats rely on its wrap mode.
CharacterAniPlayer::TextCallback CharacterAniPlayer::_createAniCaback(int32_t times, float delayTimes,
                                                                     const engine::Action& endCall, bool isPlayWait) {
  auto count = std::make_shared<int32_t>(0);
  return TextCallback::Owned(&owner_, "CharacterAniPlayer.Count",
                             [this, count, times, delayTimes, endCall, isPlayWait](const std::string&) {
                               ++*count;
                               if (*count == times && delayTimes > 0) {
                                 _freezeAnimation(delayTimes);
                                 return;
                               }
                               if (*count < times) return;
                               // The wait pose comes before endCall, so that an action started by
                               // endCall is not replaced by the pose.
                               if (isPlayWait) owner_.PlayWait(false);
                               if (endCall) endCall();
                             });
}

// A clip that does not loop has stopped at its end by the time its completion arrives; it is started
// again on its last frame so that the hold ends with a completion like a looping clip's does.
void CharacterAniPlayer::_freezeAnimation(float time) {
  _aniState = ChaAniState::FREEZE;
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  if (!ani || !ani->defaultClip()) return;
  const std::string name = ani->clip;
  engine::AnimationState* s = ani->GetState(name);
  if (!s || !s->clip) return;
  if (!s->enabled) ani->Play(name);
  // One frame is stretched over the hold. For a clip of 2 seconds at 30 frames a second and a time
  // of 3, play resumes at about 1.967 with speed 0.0333 / 3 = 0.011. The caller passes only times
  // above 0, which the division needs.
  const float frame = 1.0f / (s->clip->frameRate > 0 ? s->clip->frameRate : 60.0f);
  s->time = s->length() - frame;
  s->speed = frame / time;
}

// Leaves _aniState and isPlayAniGroup as they are, so after a wait pose is stopped this way
// PlayWait needs isChange true to start it again.
void CharacterAniPlayer::StopAni() {
  if (engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>()) ani->Stop();
}

void CharacterAniPlayer::CrossFadeAnimation(int32_t actionId, float speed, float TargetWeight, int32_t playMode,
                                            engine::WrapMode wrapMode, float, const engine::Action& endCall) {
  engine::Animation* ani = owner_.gameObject().GetComponentInChildren<engine::Animation>();
  if (!ani) {
    if (endCall) endCall();
    return;
  }
  owner_.isPlayAniGroup = false;
  // Set before the row is looked up, so even an unknown actionId makes the next PlayWait(false)
  // act instead of returning early.
  _aniState = ChaAniState::OTHER;
  const ICharacterActionItem* row = StoryDataManager::Instance().GetCharacterActionById(actionId);
  if (!row) return;
  const std::string name = ClipName(row->aniName);
  if (!AddCharacterAniItme(*ani, name)) {
    LogMissing("找不到角色动画->CrossFadeAnimation:" + name);
    return;
  }
  if (engine::AnimationState* s = ani->GetState(name)) {
    s->speed = speed;
    s->wrapMode = wrapMode;
  }
  ani->CrossFade(name, TargetWeight, playMode == 4 ? engine::PlayMode::StopAll : engine::PlayMode::StopSameLayer);
}
