/*
 * Runs the video as states that go from Load through Ready and Play to Finish. OnEnter loads the
 * clip and asks the player to prepare it, OnPrepared starts the picture and the music, Update
 * copies frames to the image and releases subtitles, and CloseCG is the one way out. Until Play is
 * reached, Update runs a watchdog instead, so a clip that failed to load or an absent player still
 * ends the view. The subtitle clock is summed from frame times, not read from the player.
 */
#include "boot/LoginVideoLogic.h"

#include <nlohmann/json.hpp>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"
#include "engine/tween/TweenPlugins.h"
#include "engine/tween/Tweens.h"
#include "platform/AnalyticInit.h"
#include "player/LocalizedLang.h"
#include "ui/AudioManager.h"

namespace {
// The text is looked up here, so a table built before a language change keeps the earlier
// language.
SubtitleVO Subtitle(const char* key, float begin, float end, float delay, float offY) {
  SubtitleVO s;
  s.txt = LocalizedLang::GetUIValueByKey(key);
  s.begin = begin;
  s.end = end;
  s.delay = delay;
  s.offY = offY;
  return s;
}
}  // namespace

// Only the last line fades by itself: typed from 8.26 to 10.12 s, it waits 1 s and fades from
// about 11.12 to 12.06 s.
std::deque<SubtitleVO> LoginVideoLogic::CreateSubtitleCG1() {
  return {Subtitle("CG_1_1", 0.0f, 3.11f, -1, 0), Subtitle("CG_1_2", 4.11f, 7.26f, -1, 0),
          Subtitle("CG_1_3", 8.26f, 10.12f, 1, 0)};
}

std::deque<SubtitleVO> LoginVideoLogic::CreateSubtitleCG2() {
  return {Subtitle("CG_2_1", 0.733f, 2.73f, -1, -180), Subtitle("CG_2_2", 4.0f, 5.0f, -1, -200),
          Subtitle("CG_2_3", 6.5f, 7.5f, -1, -200), Subtitle("CG_2_4", 11.0f, 13.0f, -1, -200),
          Subtitle("CG_2_6", 15.0f, 17.5f, -1, -200)};
}

void LoginVideoLogic::SendCGEvent(const char* event, int from) const {
  engine::json::Value params = engine::json::Value::object();
  params["g_CG_Name"] = "VIDEO_" + (Data ? Data->videoFilePath : std::string());
  // The default of -1 leaves the type out; only CloseCG passes a reason (0 or 1).
  if (from >= 0) params["g_CG_type"] = from;
  AnalyticInit::OnEvent(event, engine::json::Dump(params));
}

void LoginVideoLogic::OnEnter() {
  Data = GetViewData<LoginVideoData>();
  if (!Data) Data = std::make_shared<LoginVideoData>();
  // Without a clip the start watchdog ends the view as skipped, so the game goes on without the video.
  if (Data->videoFilePath.empty())
    engine::Debug::LogWarning("LoginVideoLogic: opened without a video");
  else if (!(mVideoClip = engine::VideoClip::Load(Data->videoFilePath)))
    engine::Debug::LogError("LoginVideoLogic: no video clip '" + Data->videoFilePath + "'");
  if (engine::RawImage* image = RawImage.Get()) {
    videoPlayer = image->gameObject().GetComponent<engine::VideoPlayer>();
    // The picture stays hidden until frames arrive; the object stays active, its player plays on it.
    image->set_enabled(false);
  }
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    player->set_clip(mVideoClip);
    // Both listeners are in place before Prepare is called below, so neither event can be missed.
    player->loopPointReached.Add(engine::Bind(this, &LoginVideoLogic::OnClipEnd));
    player->prepareCompleted.Add(engine::Bind(this, &LoginVideoLogic::OnPrepared));
  }
  // The layout height is kept once, as the base for every later subtitle offset.
  if (engine::Text* line = subtitlesText.Get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&line->transform())) subtitlesOffY = rt->anchoredPosition().y;
  SendCGEvent("g_CG_init");
  m_videoState = VideoState::Load;
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    // With no clip nothing is prepared; the state stays Load and the watchdog closes the view.
    if (mVideoClip) player->Prepare();
  }
}

void LoginVideoLogic::SetLocalization(int, const engine::EventData&) {
  if (engine::Text* label = skipText.Get()) label->set_text(LocalizedLang::GetUIValueByKey("Skip"));
}

void LoginVideoLogic::OnPrepared(engine::VideoPlayer& player) {
  // Ignores a completion that comes after the view was closed, or a second one, which would
  // otherwise restart the clip and its music.
  if (m_videoState != VideoState::Load) return;
  SendCGEvent("g_CG_prepared");
  m_videoState = VideoState::Ready;
  if (!player.isPrepared()) {
    CloseCG(1);
    return;
  }
  m_videoState = VideoState::Play;
  SendCGEvent("g_CG_start");
  player.Play();
  if (!Data->audioFilePath.empty()) Orv::AudioManager::Instance().PlayMusic(Data->audioFilePath, false, true);
}

void LoginVideoLogic::OnClipEnd(engine::VideoPlayer&) { CloseCG(0); }

void LoginVideoLogic::OnClickSkipBtn() { CloseCG(1); }

void LoginVideoLogic::Update() {
  const float dt = engine::Time::deltaTime();
  if (m_videoState == VideoState::Finish) return;
  if (m_videoState != VideoState::Play) {
    m_timeInterval += dt;
    // The limit must be exceeded, not just met: with frames of 0.5 s the fourth gives 2.0 and
    // waits, the fifth gives 2.5 and closes.
    if (m_timeInterval > kStartWatchdogSeconds) CloseCG(1);
    return;
  }
  engine::VideoPlayer* player = videoPlayer.Get();
  if (!player || !player->isPrepared()) return;
  std::shared_ptr<engine::Texture> frame = player->texture();
  // Frames without a texture return before the clock advances, so subtitle times count from the
  // first visible picture, not from Play.
  if (!frame) return;
  if (engine::RawImage* image = RawImage.Get()) {
    image->set_enabled(true);
    image->texture = frame;
  }
  timeIdx += dt;
  SubtitleStep();
}

void LoginVideoLogic::SubtitleStep() {
  if (!Data || Data->subtitlesList.empty()) return;
  // A copy, because pop_front below destroys the queue's element while the animation still needs
  // it. At most one subtitle starts per frame; a second one already due waits for the next frame.
  const SubtitleVO subtitle = Data->subtitlesList.front();
  if (timeIdx < subtitle.begin) return;
  if (subtitle.offY != 0) {
    if (engine::Text* line = subtitlesText.Get()) {
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&line->transform())) {
        engine::Vector2 p = rt->anchoredPosition();
        // Offsets count from the layout height and do not add up: with a base of 100, offsets of
        // -180 and then -200 give -80 and then -100.
        rt->set_anchoredPosition({p.x, subtitlesOffY + subtitle.offY});
      }
    }
  }
  Data->subtitlesList.pop_front();
  PlaySubtitlesAnim(subtitle);
}

void LoginVideoLogic::PlaySubtitlesAnim(const SubtitleVO& subtitle) {
  if (subtitlesPrintTweener) subtitlesPrintTweener.Kill(true);
  subtitlesPrintTweener.Reset();
  if (subtitlesFadeoutTweener) subtitlesFadeoutTweener.Kill(true);
  subtitlesFadeoutTweener.Reset();
  engine::Text* line = subtitlesText.Get();
  if (!line) return;
  // Drops a fade still waiting for the previous line, which would otherwise fade out the new text.
  // It follows the kills so that a fade queued while a tween ends is dropped too.
  Orv::TimeManager::Instance().ClearSchedule(line);
  // The whole subtitle is laid out from the start and only its typed letters are shown, so a line being
  // typed sits where it will sit when whole (a word at a line's end never runs on and then jumps down).
  line->set_text(subtitle.txt);
  line->visibleCharacters = 0;
  engine::Color c = line->color;
  // An earlier fade may have left the line transparent; its colour is otherwise kept.
  c.a = 1;
  line->color = c;
  engine::Handle<engine::Text> typed(line);
  const bool rich = line->supportRichText;
  // The tween builds the text from empty over end minus begin (4.0 to 5.0 gives 1 s), and the
  // setter uses only its visible length as the count of letters to show. The handle is looked up
  // on each step because the line may be gone by then.
  engine::tween::Tweener& typing = engine::tween::DOText(
      [] { return std::string(); },
      [typed, rich](const std::string& shown) {
        if (engine::Text* t = typed.Get())
          t->visibleCharacters = static_cast<int>(engine::tween::TextPlugin::VisibleLength(shown, rich));
      },
      subtitle.txt, subtitle.end - subtitle.begin, true);
  typing.SetTarget(line);
  subtitlesPrintTweener = typing;
  if (subtitle.delay < 0) return;
  // Copied for the callback, which runs long after the subtitle reference has ended.
  const float delay = subtitle.delay;
  engine::Handle<engine::Text> lineHandle(line);
  typing.OnComplete(engine::Action::Owned(line, "LoginVideoLogic.Typed", [this, lineHandle, delay] {
    engine::Text* l = lineHandle.Get();
    if (!l) return;
    Orv::TimeManager::Instance().Schedule(
        l,
        Orv::ScheduleAction::Owned(l, "LoginVideoLogic.FadeOut",
                                   [this, lineHandle](float) {
                                     if (engine::Text* t = lineHandle.Get())
                                       subtitlesFadeoutTweener = engine::tween::DOFade(*t, 0, kFadeSeconds);
                                   }),
        delay, 1, -1);
  }));
}

void LoginVideoLogic::CloseCG(int from) {
  if (m_videoState == VideoState::Finish) return;
  // Set before the callback, so that a skip or clip end arriving from inside it returns at the
  // check above and the callback runs only once.
  m_videoState = VideoState::Finish;
  if (Data && Data->endCallback) Data->endCallback();
  Orv::AudioManager::Instance().StopMusic();
  if (Orv::AniButton* skip = skipBtn.Get()) skip->gameObject().SetActive(false);
  Orv::TimeManager::Instance().ClearSchedule(this);
  // The fade is scheduled under the line, not under this view, so it needs its own clearing.
  if (engine::Text* line = subtitlesText.Get()) Orv::TimeManager::Instance().ClearSchedule(line);
  SendCGEvent("g_CG_finish", from);
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    player->Stop();
    // The player lets go of the clip before the view drops its own reference.
    player->set_clip(nullptr);
  }
  mVideoClip.reset();
  CloseView(false);
}
