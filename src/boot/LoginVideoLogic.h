#pragma once
// The full-screen story video: the intro video of the first run and the town's first-entry video. It
// prepares the clip, plays it with its music, types the subtitles out at their times and calls the end
// callback exactly once, when the clip ends, is skipped, reports itself not prepared, or has not started
// playing 2 seconds after the view opened; then it closes itself.
#include <deque>
#include <memory>

#include "boot/LoginVideoData.h"
#include "boot/SubtitleVO.h"
#include "boot/VideoState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "ui/AniButton.h"
#include "ui/BaseViewLogic.h"

class LoginVideoLogic : public Orv::BaseViewLogic {
  YELVO_PREFAB_PATH("Prefab/Loading/LoginVideoView")

 public:
  static constexpr float kStartWatchdogSeconds = 2.0f;
  static constexpr float kFadeSeconds = 0.94f;

  // ---- set in the layout
  engine::Handle<engine::RawImage> RawImage;
  engine::Handle<Orv::AniButton> skipBtn;
  engine::Handle<engine::Text> subtitlesText;
  engine::Handle<engine::Text> skipText;

  // ---- state
  std::shared_ptr<LoginVideoData> Data;
  VideoState m_videoState = VideoState::None;
  engine::Handle<engine::VideoPlayer> videoPlayer;
  std::shared_ptr<engine::VideoClip> mVideoClip;
  float subtitlesOffY = 0;
  float timeIdx = 0;
  float m_timeInterval = 0;
  engine::tween::TweenHandle subtitlesPrintTweener;
  engine::tween::TweenHandle subtitlesFadeoutTweener;

  void OnEnter() override;
  void SetLocalization(int tag, const engine::EventData& data) override;

  void OnClickSkipBtn();
  // 0: played to its end; 1: skipped or not playable.
  void CloseCG(int from);

  // The subtitle tables, in the current UI language.
  static std::deque<SubtitleVO> CreateSubtitleCG1();
  static std::deque<SubtitleVO> CreateSubtitleCG2();

  YELVO_FIELDS(LoginVideoLogic, Orv::BaseViewLogic, RawImage, skipBtn, subtitlesText, skipText)

 protected:
  void Update() override;

 private:
  void OnPrepared(engine::VideoPlayer& player);
  void OnClipEnd(engine::VideoPlayer& player);
  void SubtitleStep();
  void PlaySubtitlesAnim(const SubtitleVO& subtitle);
  void SendCGEvent(const char* event, int from = -1) const;
};
