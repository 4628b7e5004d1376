#pragma once
// The game's one sound service. Effects are one-shot sounds from a pool of audio objects keyed by
// asset path (an idle object of the same path is rewound and reused); at most two tracked effects
// sound at once while music plays and three otherwise, the newest always playing and stopping the
// oldest; an effect may lower the other effects for half its length (ducking). One current music
// source, with its switch and linear fades stepped by Update. Clips the manager loads are counted and
// forgotten by Clear once nothing uses them.
//
// Main thread only. Start-up sets the container, applies the stored switches and then calls Update
// every frame. Reached through Instance()/GetInstance(); Reset() replaces the instance.
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace Orv {

class AudioManager {
 public:
  // One pooled audio object: its scene object (named after the path) carries exactly one source.
  struct AudioSceneObject {
    std::string path;
    engine::Handle<engine::GameObject> obj;
    bool isMusic = false;
    bool ignoreOther = false;  // neither tracked by the limit nor lowered by ducks
    bool autoHide = false;
    std::shared_ptr<engine::AudioClip> clip;  // what the pool holds a count of
    engine::AudioSource* source() const;
  };

  AudioManager();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  static AudioManager& Instance();
  static AudioManager& GetInstance() { return Instance(); }
  // Destroys every pooled object of the current instance and starts a fresh one.
  static void Reset();

  void SetAudioContainer(engine::GameObject* obj);

  // A pooled one-shot effect; muteOtherAudioPercent > 0 ducks the other effects to that level.
  void PlayEffect(const std::string& audioPath, float muteOtherAudioPercent = 0, bool ignoreOther = false,
                  bool autoHide = false);
  // The clip on the object's own source; not pooled, not tracked, no duck.
  void PlayEffect(engine::GameObject* obj, const std::string& audioPath);
  // A pooled source playing the path, for callers that stop it themselves (looping story sounds).
  engine::AudioSource* PlayEffectRetrun(const std::string& audioPath, bool isLoop);
  void StopEffect(const std::string& audioName);
  void DestoryAllEffect();

  // Music by path; returns the clip length in seconds (0 when nothing plays).
  float PlayMusic(const std::string& audioPath, bool isLoop = true, bool releaseLast = false);
  // Music on a given object's source; the previous music source is left sounding.
  void PlayMusic(engine::GameObject* obj);
  void StopMusic();
  bool MusicIsPlaying() const;
  void SetMusicSwitch(bool isOn);
  void SeEffectSwitch(bool isOn);
  bool IsMusicAvailable() const { return isMusicOn; }
  bool IsEffectAvailable() const { return isEffectOn; }

  void FadeInOutGameMusic(float fadeTime, bool isFadeIn);
  void ResetFaceMusic() { canFadeMusic = false; }
  // One fade step; the scene entry calls it every frame.
  void Update(float dt);
  // Without a current music source: nothing, and 0.
  void SetMusicSourceVolume(float volume);
  float GetMusicSourceVolume() const;

  // Loads and retains (count + 1); null when there is no such sound.
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
  void Clear();
  void ClearUnusedAudioObject();
  void ClearUnusedAudiClip();
  void ShowAudioClipInfo() const;

  // Count held for a clip (-1 when the manager does not hold it).
  int ClipCount(const engine::AudioClip* clip) const;

  bool isMusicOn = true;
  bool isEffectOn = true;
  engine::Handle<engine::GameObject> audioContainer;
  std::vector<AudioSceneObject> audioObjectList;
  std::vector<std::pair<std::shared_ptr<engine::AudioClip>, int>> clipCache;  // in first-load order
  engine::Handle<engine::AudioSource> curMusicSource;
  engine::Handle<engine::GameObject> curMusicSceneObject;  // the pooled object of music started by path
  bool canFadeMusic = false;
  float curFadeTime = 0;
  float fadeTime = 2;
  float curVolume = 0;
  bool isFadeIn = false;
  float otherAudioPercent = 0;
  engine::Handle<engine::AudioSource> autoHideSource;
  std::vector<engine::Handle<engine::AudioSource>> audioPlayLimitList;  // oldest start first
  std::unique_ptr<ResLoader> resLoader;  // the manager's own, for the whole run

 private:
  AudioSceneObject* CreateAudioObject(const std::string& audioPath, bool isLoop, bool isMusic, bool ignoreOther,
                                      bool autoHide);
  void RetainAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
  void ReleaseAudioClip(const engine::AudioClip* clip);
  void ResumeMusic();
  void ResumeAudio(float dt);
  void ApplyLimit();
  void Duck(float level, float clipLength);
  // Takes the object out of the pool's bookkeeping (limit list, auto-hide) and destroys it.
  void DestroyAudioObject(const AudioSceneObject& o);
  void PruneLimitList();
};

}  // namespace Orv
