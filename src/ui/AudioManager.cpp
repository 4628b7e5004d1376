/*
 * Plays effects and music through audio sources, one per game object, kept in audioObjectList and
 * reused by path once idle. clipCache counts the uses of each clip, audioPlayLimitList holds the
 * sources competing for the few effect places, oldest first, and curMusicSource is the one that
 * the music switch, fades and volume act on. Handles read as none once their object is gone, so
 * they are checked before use. Fades move only while Update is called with the elapsed time.
 */
#include "ui/AudioManager.h"

#include <algorithm>

#include "core/Display.h"
#include "core/LogHelper.h"
#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/scene/Callback.h"
#include "boot/res/ResMgr.h"

namespace Orv {

engine::AudioSource* AudioManager::AudioSceneObject::source() const {
  engine::GameObject* go = obj.Get();
  return go ? go->GetComponent<engine::AudioSource>() : nullptr;
}

AudioManager::AudioManager() : resLoader(std::make_unique<ResLoader>()) {}

AudioManager::~AudioManager() {
  // The duck timer is owned by this instance's address, which the scheduler cannot see die.
  if (engine::Singleton<TimeManager>::Exists()) TimeManager::Instance().ClearSchedule(this);
}

AudioManager& AudioManager::Instance() { return engine::Singleton<AudioManager>::Instance(); }

void AudioManager::Reset() {
  // The game objects belong to the scene and would outlive the instance, so they go first.
  if (engine::Singleton<AudioManager>::Exists()) Instance().DestoryAllEffect();
  engine::Singleton<AudioManager>::Destroy();
  Instance();
}

void AudioManager::SetAudioContainer(engine::GameObject* obj) { audioContainer = obj; }

// Clips are matched by identity, and a new one starts at 1.
void AudioManager::RetainAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  for (auto& [c, n] : clipCache) {
    if (c == clip) {
      ++n;
      return;
    }
  }
  clipCache.emplace_back(clip, 1);
}

void AudioManager::ReleaseAudioClip(const engine::AudioClip* clip) {
  for (auto& [c, n] : clipCache) {
    if (c.get() == clip) {
      // An entry at 0 stays in the cache until ClearUnusedAudiClip, so the clip can be taken up
      // again before then.
      --n;
      return;
    }
  }
}

int AudioManager::ClipCount(const engine::AudioClip* clip) const {
  for (const auto& [c, n] : clipCache)
    if (c.get() == clip) return n;
  // Tells a clip that is not cached from one cached with 0 uses.
  return -1;
}

std::shared_ptr<engine::AudioClip> AudioManager::LoadAudioClip(const std::string& path) {
  if (path.empty() || !resLoader->LoadSync<engine::AudioClip>(path)) return nullptr;
  // The loader hands out the clip it holds; sources share it.
  std::shared_ptr<IRes> res = ResMgr::Instance().GetRes(path);
  std::shared_ptr<engine::AudioClip> clip = res ? res->Asset().Shared<engine::AudioClip>() : nullptr;
  if (clip && clip->isMissing()) clip = nullptr;
  RetainAudioClip(clip);
  return clip;
}

// The result points into audioObjectList and is good only until that list changes. A path that is
// still playing gets a second object, so a sound can overlap itself. A reused source keeps the
// flags of its creation, which is why callers set the loop again.
AudioManager::AudioSceneObject* AudioManager::CreateAudioObject(const std::string& audioPath, bool isLoop,
                                                                bool isMusic, bool ignoreOther, bool autoHide) {
  for (AudioSceneObject& o : audioObjectList) {
    engine::AudioSource* s = o.source();
    if (o.path == audioPath && s && !s->isPlaying()) {
      s->set_time(0);
      return &o;
    }
  }
  auto clip = LoadAudioClip(audioPath);
  if (!clip) {
    engine::Debug::LogError("load audio source clip null:" + audioPath);
    return nullptr;
  }
  engine::GameObject* parent = audioContainer.Get();
  engine::GameObject& go = engine::GameObject::Create(audioPath, parent ? &parent->transform() : nullptr);
  auto& src = go.AddComponent<engine::AudioSource>();
  src.set_playOnAwake(false);
  src.set_clip(clip);
  src.set_loop(isLoop);
  audioObjectList.push_back({audioPath, &go, isMusic, ignoreOther, autoHide, clip});
  return &audioObjectList.back();
}

void AudioManager::PruneLimitList() {
  std::erase_if(audioPlayLimitList, [](const engine::Handle<engine::AudioSource>& h) { return !h.Get(); });
}

void AudioManager::ApplyLimit() {
  PruneLimitList();
  // With music playing and A, B, C in the list, A is stopped and dropped; without music all three
  // stay. Finished sources count too and are dropped without a Stop.
  const size_t limit = MusicIsPlaying() ? 2 : 3;
  while (audioPlayLimitList.size() > limit) {
    if (engine::AudioSource* s = audioPlayLimitList.front().Get(); s && s->isPlaying()) s->Stop();
    audioPlayLimitList.erase(audioPlayLimitList.begin());
  }
}

void AudioManager::PlayEffect(const std::string& audioPath, float muteOtherAudioPercent, bool ignoreOther,
                              bool autoHide) {
  if (!isEffectOn || audioPath.empty()) return;
  AudioSceneObject* o = CreateAudioObject(audioPath, false, false, ignoreOther, autoHide);
  engine::AudioSource* src = o ? o->source() : nullptr;
  if (!src) return;
  if (autoHide) autoHideSource = src;
  src->set_loop(false);
  src->Play();
  // During a duck a new effect starts at the lowered level unless it ignores others. Otherwise 1
  // also restores a reused source that was lowered before.
  src->set_volume(otherAudioPercent > 0 && !ignoreOther ? otherAudioPercent : 1.0f);
  // An effect without autoHide cuts off the last one that had it.
  if (engine::AudioSource* hide = autoHideSource.Get(); hide && hide != src) hide->Stop();
  // Taken out and added at the back, so a replayed source counts as the newest and is listed once.
  std::erase_if(audioPlayLimitList, [src](const engine::Handle<engine::AudioSource>& h) { return h.Get() == src; });
  if (!ignoreOther) audioPlayLimitList.emplace_back(src);
  ApplyLimit();
  if (muteOtherAudioPercent > 0) Duck(muteOtherAudioPercent, src->clip() ? src->clip()->length() : 0.0f);
}

void AudioManager::Duck(float level, float clipLength) {
  otherAudioPercent = level;
  for (const AudioSceneObject& o : audioObjectList) {
    if (o.ignoreOther || o.isMusic) continue;
    if (engine::AudioSource* s = o.source(); s && s->isPlaying()) s->set_volume(level);
  }
  auto action = engine::Bind(this, &AudioManager::ResumeAudio);
  TimeManager& tm = TimeManager::Instance();
  // A newer duck replaces the timer, so the earlier one cannot end it too soon. The timer is half
  // the clip's length, 1 s for a 2 s clip.
  tm.UnSchedule(action, this);
  tm.Schedule(this, action, clipLength * 0.5f, 1, -1);
}

// Clears only the level for new plays; sources already lowered keep their volume until PlayEffect
// plays them again.
void AudioManager::ResumeAudio(float) { otherAudioPercent = 0; }

// Plays on the caller's own source, which enters neither list, so the limit, ducking and
// StopEffect do not reach it.
void AudioManager::PlayEffect(engine::GameObject* obj, const std::string& audioPath) {
  if (!isEffectOn || audioPath.empty() || !obj) return;
  auto* src = obj->GetComponent<engine::AudioSource>();
  if (!src) return;
  auto clip = LoadAudioClip(audioPath);
  if (!clip) {
    engine::Debug::LogError("load audio source clip null:" + audioPath);
    return;
  }
  src->set_clip(clip);
  src->set_loop(false);
  src->Play();
}

// The source stays out of the limit list, so later effects do not push it out. The caller stops
// it, or StopEffect does by path.
engine::AudioSource* AudioManager::PlayEffectRetrun(const std::string& audioPath, bool isLoop) {
  if (!isEffectOn || audioPath.empty()) return nullptr;
  AudioSceneObject* o = CreateAudioObject(audioPath, isLoop, false, false, false);
  engine::AudioSource* src = o ? o->source() : nullptr;
  if (!src) return nullptr;
  src->set_loop(isLoop);
  src->Play();
  return src;
}

// Goes through the whole list, since overlapping plays of one path have an object each. The
// objects stay for reuse.
void AudioManager::StopEffect(const std::string& audioName) {
  for (const AudioSceneObject& o : audioObjectList)
    if (o.path == audioName)
      if (engine::AudioSource* s = o.source()) s->Stop();
}

// Callers take the entry out of audioObjectList first and pass a copy, as a reference into the
// list would not survive the erase.
void AudioManager::DestroyAudioObject(const AudioSceneObject& o) {
  engine::AudioSource* s = o.source();
  if (s) {
    s->Stop();
    std::erase_if(audioPlayLimitList, [s](const engine::Handle<engine::AudioSource>& h) { return h.Get() == s; });
    if (autoHideSource.Get() == s) autoHideSource = nullptr;
    if (curMusicSource.Get() == s) curMusicSource = nullptr;
  }
  if (curMusicSceneObject == o.obj) curMusicSceneObject = nullptr;
  // Destroy lands at the end of the frame; the handles above already read as none.
  if (engine::GameObject* go = o.obj.Get()) engine::Destroy(go);
}

void AudioManager::DestoryAllEffect() {
  std::vector<AudioSceneObject> all;
  all.swap(audioObjectList);
  for (const AudioSceneObject& o : all) DestroyAudioObject(o);
}

// Returns the clip's length, or 0 when nothing could be set up. The running track is known by its
// object's name, which CreateAudioObject sets to the path, so asking for the same path again does
// not restart it. With music off the source is still prepared, ready for SetMusicSwitch.
float AudioManager::PlayMusic(const std::string& audioPath, bool isLoop, bool releaseLast) {
  if (audioPath.empty()) return 0;
  engine::AudioSource* src = curMusicSource.Get();
  if (!src || src->gameObject().name() != audioPath) {
    if (src) src->Stop();
    if (releaseLast && src) {
      auto it = std::find_if(audioObjectList.begin(), audioObjectList.end(),
                             [&](const AudioSceneObject& o) { return o.obj == curMusicSceneObject; });
      // Only music created here is released. The Get() test keeps an empty handle from matching an
      // entry whose object is already gone.
      if (it != audioObjectList.end() && curMusicSceneObject.Get() && it->path == src->gameObject().name()) {
        // Copied because the erase ends the entry while its clip and object are still needed.
        AudioSceneObject old = *it;
        ReleaseAudioClip(old.clip.get());
        audioObjectList.erase(it);
        if (old.clip) resLoader->ReleaseRes(old.clip->name());
        DestroyAudioObject(old);
      }
    }
    AudioSceneObject* o = CreateAudioObject(audioPath, true, true, false, false);
    src = o ? o->source() : nullptr;
    curMusicSceneObject = o ? o->obj : engine::Handle<engine::GameObject>();
  }
  if (!src) return 0;
  src->set_loop(isLoop);
  if (isMusicOn && !src->isPlaying()) src->Play();
  curMusicSource = src;
  return src->clip() ? src->clip()->length() : 0.0f;
}

void AudioManager::PlayMusic(engine::GameObject* obj) {
  if (!obj) return;
  auto* src = obj->GetComponent<engine::AudioSource>();
  if (!src) return;
  src->set_loop(true);
  if (isMusicOn) src->Play();
  curMusicSource = src;
  // Marks the source as the caller's, so a later releaseLast stops it but does not destroy it.
  curMusicSceneObject = nullptr;
}

void AudioManager::StopMusic() {
  if (engine::AudioSource* s = curMusicSource.Get()) s->Stop();
}

bool AudioManager::MusicIsPlaying() const {
  engine::AudioSource* s = curMusicSource.Get();
  return s && s->isPlaying();
}

void AudioManager::ResumeMusic() {
  if (engine::AudioSource* s = curMusicSource.Get()) s->Play();
}

void AudioManager::SetMusicSwitch(bool isOn) {
  // Stored before the source is looked at, so it also holds for the next PlayMusic.
  isMusicOn = isOn;
  if (!curMusicSource.Get()) {
    if (isOn) engine::Debug::LogWarning("curMusicSource null");
    return;
  }
  if (isOn) {
    ResumeMusic();
  } else {
    StopMusic();
  }
}

// Off keeps new effects from starting; those already playing go on.
void AudioManager::SeEffectSwitch(bool isOn) { isEffectOn = isOn; }

void AudioManager::FadeInOutGameMusic(float time, bool fadeIn) {
  fadeTime = time;
  isFadeIn = fadeIn;
  engine::AudioSource* s = curMusicSource.Get();
  if (!s || !s->clip()) return;
  curFadeTime = 0;
  canFadeMusic = true;
  // Set before curVolume is read, so a fade in starts from 0 and a fade out from the present
  // volume.
  if (fadeIn) s->set_volume(0);
  curVolume = s->volume();
}

void AudioManager::Update(float dt) {
  if (!canFadeMusic) return;
  engine::AudioSource* s = curMusicSource.Get();
  if (!s || !s->clip()) {
    canFadeMusic = false;
    return;
  }
  const float target = isFadeIn ? 1.0f : 0.0f;
  curFadeTime += dt;
  if (curFadeTime < fadeTime) {
    // Fading out from 0.8 over 2 s gives 0.8 - 0.8 * 0.5 / 2 = 0.6 after half a second. A fade
    // time of 0 does not reach this division.
    s->set_volume(curVolume + (target - curVolume) * curFadeTime / fadeTime);
  } else {
    // The frame that reaches the fade time only ends the fade: the volume keeps the last step's value.
    canFadeMusic = false;
  }
}

void AudioManager::SetMusicSourceVolume(float volume) {
  if (engine::AudioSource* s = curMusicSource.Get()) s->set_volume(volume);
}

float AudioManager::GetMusicSourceVolume() const {
  engine::AudioSource* s = curMusicSource.Get();
  return s ? s->volume() : 0.0f;
}

void AudioManager::Clear() {
  // Objects go first, because removing them brings down the counts that the clip pass tests.
  ClearUnusedAudioObject();
  ClearUnusedAudiClip();
}

void AudioManager::ClearUnusedAudioObject() {
  engine::AudioSource* music = curMusicSource.Get();
  // Runs backwards, so an erase does not shift entries still to be visited.
  for (size_t i = audioObjectList.size(); i-- > 0;) {
    const AudioSceneObject o = audioObjectList[i];
    engine::AudioSource* s = o.source();
    // Looping sources and the current music stay even when stopped, so music that was switched off
    // can resume.
    if (s && (s->isPlaying() || s->loop() || s == music)) continue;
    ReleaseAudioClip(o.clip.get());
    audioObjectList.erase(audioObjectList.begin() + static_cast<std::ptrdiff_t>(i));
    DestroyAudioObject(o);
  }
}

void AudioManager::ClearUnusedAudiClip() {
  std::erase_if(clipCache, [](const auto& e) { return e.second <= 0; });
}

void AudioManager::ShowAudioClipInfo() const {
  if (!Display::isDebug) return;
  auto clips = engine::AudioClip::LiveClips();
  const std::string n = engine::NumberFormat::ToString(clips.size());
  LogHelper::Log("------------------- AudioClip count " + n);
  for (const engine::AudioClip* c : clips) LogHelper::Log("------ AudioClip name " + c->name() + " ---------");
  LogHelper::Log("------------------- AudioClip end " + n);
}

}  // namespace Orv
