/*
 * Checks the shared AudioManager and the two playlist controllers that play music through it, on a
 * device that makes no sound. The tests call the manager directly and advance time with Step,
 * whose frames default to 0.1 s, or with Update when a fade needs exact steps. They then read the
 * manager's state: the object pool, the list that limits simultaneous effects, the clip cache and
 * the current music source. Source and Playing look pooled objects up by path, and
 * ExpectNextTrackAfter times a playlist's gap. The manager is a singleton, so sounds started by
 * one call count in the next until they end or the manager is reset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player/UserDataModel.h"
#include "core/ObjectManager.h"
#include "core/Display.h"
#include "core/LogHelper.h"
#include "engine/audio/AudioDevice.h"
#include "ui/AudioManager.h"
#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "town/TownMapCtrl.h"
#include "ui/GameMusicController.h"
#include "ui/MainMusicController.h"
#include "ui/UiTest.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace yelvo::test {
namespace {
using Orv::AudioManager;

// The test bundle's sounds: sfx_a..d and duck last 1 s, music_a 4 s, music_b 2 s; the device is silent.
class AudioManagerTest : public UiTest {
 protected:
  // Fetched anew on each call, so a test can call Reset without holding a reference taken before
  // it.
  AudioManager& audio() { return AudioManager::Instance(); }
  // Finds the nth pooled object of a path, counting from 0. The path is compared first, so nth
  // only goes down on a match: with the pool {a, b, a}, Source("a", 1) returns the third object.
  // Null means the pool holds too few of them.
  engine::AudioSource* Source(const std::string& path, size_t nth = 0) {
    for (auto& o : audio().audioObjectList)
      if (o.path == path && nth-- == 0) return o.source();
    return nullptr;
  }
  // Looks at the first pooled object of the path only. A second copy that still sounds after the
  // first has ended is not seen here.
  bool Playing(const std::string& path) {
    engine::AudioSource* s = Source(path);
    return s && s->isPlaying();
  }
  // The playlist's next track starts `gap` seconds after the current track's length has passed
  // (checked to half a second either side).
  void ExpectNextTrackAfter(const Orv::GameMusicController& c, float gap) {
    // A track whose sound is missing counts as 0 s long, so the wait is then the gap alone. With a
    // gap of 4 s that is 35 frames to 3.5 s, then 10 more to 4.5 s.
    engine::AudioSource* music = audio().curMusicSource.Get();
    const float length = music && music->clip() ? music->clip()->length() : 0.0f;
    // Starting a track takes it off musicList, so a list shorter by one shows that the next track
    // began. The list must not be empty here, or before - 1 would wrap around.
    const size_t before = c.musicList.size();
    // Rounded rather than truncated: a float product just under a whole number would otherwise
    // lose a frame.
    Step(static_cast<int>(std::lround((length + gap - 0.5f) * 10)));
    EXPECT_EQ(c.musicList.size(), before) << "still within the track and its gap of " << gap << " s";
    Step(10);
    EXPECT_EQ(c.musicList.size(), before - 1) << "the next track after the gap of " << gap << " s";
  }
};

// Without a sound device the manager still plays: sources sound for their clip's length in frame time.
TEST_F(AudioManagerTest, KeepsTimeOnTheSilentDevice) {
  ASSERT_FALSE(engine::AudioDevice::IsOpen()) << "the tests run without a sound device";
  // PlayMusic returns the clip's length in seconds; the second argument turns looping off, which
  // is why this track can end by itself.
  EXPECT_FLOAT_EQ(audio().PlayMusic("music_b", false), 2.0f);
  EXPECT_TRUE(audio().MusicIsPlaying());
  audio().PlayEffect("sfx_a");
  EXPECT_TRUE(Playing("sfx_a"));
  Step(9, 0.1f);
  EXPECT_TRUE(Playing("sfx_a")) << "0.9 s of a 1 s effect";
  // The frames add up to 1.1 s, so the check stays clear of the exact 1 s boundary, where float
  // rounding could decide either way.
  Step(2, 0.1f);
  EXPECT_FALSE(Playing("sfx_a")) << "over after its second";
  EXPECT_TRUE(audio().MusicIsPlaying());
  // 21 frames in all, 2.1 s, just past the end of the 2 s track.
  Step(10, 0.1f);
  EXPECT_FALSE(audio().MusicIsPlaying()) << "the 2 s track, not looping, has ended";
}

// The expected flags run in the order the effects were requested, so the false entries come first:
// the oldest effect is the one that gives way.
TEST_F(AudioManagerTest, NewestEffectsSoundWithinTheLimit) {
  struct Case {
    const char* name;
    bool music;
    std::vector<std::string> effects;
    std::vector<bool> stillPlaying;
  } cases[] = {
      {"two at once while music plays", true, {"sfx_a", "sfx_b", "sfx_c"}, {false, true, true}},
      {"three at once otherwise", false, {"sfx_a", "sfx_b", "sfx_c"}, {true, true, true}},
      {"the fourth cuts the oldest", false, {"sfx_a", "sfx_b", "sfx_c", "sfx_d"}, {false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case must begin with nothing sounding, since effects left over from the previous case
    // would take up places in the limit.
    AudioManager::Reset();
    if (c.music) audio().PlayMusic("music_a", true, false);
    for (const auto& e : c.effects) audio().PlayEffect(e);
    for (size_t i = 0; i < c.effects.size(); ++i) EXPECT_EQ(Playing(c.effects[i]), c.stillPlaying[i]) << c.effects[i];
    // An effect that was cut must leave the tracking list too; otherwise it would keep a place
    // that a new effect needs.
    EXPECT_LE(audio().audioPlayLimitList.size(), c.music ? 2u : 3u);
  }
}

TEST_F(AudioManagerTest, IgnoreOtherEffectsAreNeverTrimmedNorDucked) {
  // The third argument keeps sfx_a out of the tracking list. The tracked effects are then sfx_b,
  // sfx_c, sfx_d and duck, one more than the limit of three without music, so only sfx_b has to
  // go.
  audio().PlayEffect("sfx_a", 0, true, false);
  for (const char* e : {"sfx_b", "sfx_c", "sfx_d"}) audio().PlayEffect(e);
  audio().PlayEffect("duck", 0.5f);
  EXPECT_TRUE(Playing("sfx_a"));
  EXPECT_FLOAT_EQ(Source("sfx_a")->volume(), 1.0f);
  EXPECT_FALSE(Playing("sfx_b")) << "the oldest tracked effect made room";
}

TEST_F(AudioManagerTest, DuckingLowersTheOthersForHalfTheDuckingClip) {
  // With music on, two effects may sound at once. sfx_a and duck fill both places, and the later
  // sfx_b and sfx_c push those two out, so sfx_b is still sounding at its lowered volume when it
  // is checked last.
  audio().PlayMusic("music_a", true, false);
  audio().PlayEffect("sfx_a");
  audio().PlayEffect("duck", 0.5f);
  EXPECT_FLOAT_EQ(Source("sfx_a")->volume(), 0.5f);
  // The ducking effect is played at the level it sets for the others, not at full volume.
  EXPECT_FLOAT_EQ(Source("duck")->volume(), 0.5f);
  EXPECT_FLOAT_EQ(audio().GetMusicSourceVolume(), 1.0f) << "music keeps its volume";
  Step(9, 0.05f);  // 0.45 s: still within half of the 1 s ducking clip
  audio().PlayEffect("sfx_b");
  EXPECT_FLOAT_EQ(Source("sfx_b")->volume(), 0.5f) << "requested during the duck";
  Step(2, 0.05f);  // 0.55 s: past half of it
  audio().PlayEffect("sfx_c");
  EXPECT_FLOAT_EQ(Source("sfx_c")->volume(), 1.0f);
  EXPECT_FLOAT_EQ(Source("sfx_b")->volume(), 0.5f) << "lowered ones finish lowered";
}

TEST_F(AudioManagerTest, ADuckLevelAboveOneLowersNothing) {
  audio().PlayEffect("sfx_a");
  // The second argument is the level the others drop to. A value above 1 must not raise them
  // either, so sfx_a stays at exactly 1.
  audio().PlayEffect("duck", 2.0f);
  EXPECT_FLOAT_EQ(Source("sfx_a")->volume(), 1.0f);
}

TEST_F(AudioManagerTest, AutoHideEffectIsCutByTheNextOneUnlessThatHidesToo) {
  // The fourth argument marks an effect as auto-hide. No music plays and only three effects are
  // requested, which is within the limit, so sfx_b can only have been stopped by the auto-hide
  // rule.
  audio().PlayEffect("sfx_a", 0, false, true);
  audio().PlayEffect("sfx_b", 0, false, true);
  EXPECT_TRUE(Playing("sfx_a")) << "a new auto-hide effect never stops an earlier one";
  audio().PlayEffect("sfx_c");
  EXPECT_FALSE(Playing("sfx_b"));
  EXPECT_TRUE(Playing("sfx_c"));
}

TEST_F(AudioManagerTest, PoolReusesTheFirstIdleObjectOfThePath) {
  audio().PlayEffect("sfx_a");
  audio().PlayEffect("sfx_a");
  EXPECT_EQ(audio().audioObjectList.size(), 2u) << "the first still sounds";
  Step(11);  // both ended
  audio().PlayEffect("sfx_a");
  EXPECT_EQ(audio().audioObjectList.size(), 2u);
  // The pool is searched from the front, so the third request restarts object 0 and leaves object
  // 1 idle.
  EXPECT_TRUE(Source("sfx_a", 0)->isPlaying());
  EXPECT_FALSE(Source("sfx_a", 1)->isPlaying());
  // The count follows the pooled objects that hold the clip, not the number of plays: three plays
  // on two objects give 2.
  EXPECT_EQ(audio().ClipCount(Source("sfx_a")->clip().get()), 2);
}

TEST_F(AudioManagerTest, SwitchedOffEffectsChangeNothing) {
  audio().SeEffectSwitch(false);
  // A duck level is passed along to show that a refused request leaves no level behind that would
  // lower later effects.
  audio().PlayEffect("sfx_a", 0.5f);
  EXPECT_TRUE(audio().audioObjectList.empty());
  EXPECT_FLOAT_EQ(audio().otherAudioPercent, 0.0f);
  // Null is the result while effects are off, so callers have to check it before touching the
  // source.
  EXPECT_EQ(audio().PlayEffectRetrun("sfx_a", true), nullptr);
  audio().SeEffectSwitch(true);
  engine::AudioSource* loop = audio().PlayEffectRetrun("sfx_a", true);
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop());
  // An untracked loop takes no place in the limit and is not cut when newer effects arrive.
  EXPECT_TRUE(audio().audioPlayLimitList.empty()) << "not tracked";
}

TEST_F(AudioManagerTest, MissingSoundLogsAndPoolsNothing) {
  ExpectErrors quiet;
  audio().PlayEffect("no_such_sound");
  EXPECT_TRUE(audio().audioObjectList.empty());
  EXPECT_EQ(engine::Debug::LastError(), "load audio source clip null:no_such_sound");
  EXPECT_FLOAT_EQ(audio().PlayMusic("no_such_music"), 0.0f);
}

TEST_F(AudioManagerTest, MusicByPathKeepsTheSameTrackAndReleasesTheLastOnRequest) {
  // The third argument asks for the previous track to be released; the length is returned whether
  // or not the track was already loaded.
  EXPECT_FLOAT_EQ(audio().PlayMusic("music_a", true, false), 4.0f);
  engine::AudioSource* first = audio().curMusicSource.Get();
  audio().StopMusic();
  EXPECT_FLOAT_EQ(audio().PlayMusic("music_a", true, false), 4.0f);
  EXPECT_EQ(audio().curMusicSource.Get(), first);
  EXPECT_TRUE(first->isPlaying()) << "stopped and music on: started again";
  // Taken before the switch, because the source behind `first` is destroyed when music_b releases
  // music_a.
  const engine::AudioClip* clipA = first->clip().get();
  EXPECT_FLOAT_EQ(audio().PlayMusic("music_b", false, true), 2.0f);
  EXPECT_EQ(Source("music_a"), nullptr) << "released and destroyed";
  EXPECT_EQ(audio().ClipCount(clipA), 0);
  EXPECT_FALSE(audio().curMusicSource->loop());
  EXPECT_TRUE(audio().MusicIsPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchStopsAndResumesTheCurrentSource) {
  ExpectErrors quiet;
  audio().SetMusicSwitch(true);  // no music yet: logged, nothing else
  audio().PlayMusic("music_a");
  audio().SetMusicSwitch(false);
  EXPECT_FALSE(audio().MusicIsPlaying());
  audio().PlayMusic("music_b");
  EXPECT_FALSE(audio().MusicIsPlaying()) << "music off: a new track does not start";
  // A request made while music is off is not lost: turning the switch on is enough to start
  // playback, with no further PlayMusic call.
  audio().SetMusicSwitch(true);
  EXPECT_TRUE(audio().MusicIsPlaying());
}

TEST_F(AudioManagerTest, FadesAreLinearAndEndWithoutAStepOfTheirOwn) {
  audio().PlayMusic("music_a");
  audio().FadeInOutGameMusic(1.0f, true);
  EXPECT_FLOAT_EQ(audio().GetMusicSourceVolume(), 0.0f);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    // Update is called directly so that the steps are exact. Quarters have exact float values,
    // which lets the volumes be compared with plain equality.
    audio().Update(0.25f);
    seen.push_back(audio().GetMusicSourceVolume());
  }
  // The frame that reaches the fade time ends the fade and writes nothing: the volume stays short of 1.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.75f, 0.75f}));
  EXPECT_FALSE(audio().canFadeMusic);
  audio().SetMusicSourceVolume(0.8f);
  // Fading out starts from the current volume, not from 1: halfway through the 0.5 s fade, 0.8 has
  // become 0.4.
  audio().FadeInOutGameMusic(0.5f, false);
  audio().Update(0.25f);
  EXPECT_FLOAT_EQ(audio().GetMusicSourceVolume(), 0.4f);
  audio().ResetFaceMusic();
  audio().Update(0.25f);
  EXPECT_FLOAT_EQ(audio().GetMusicSourceVolume(), 0.4f) << "stopped where it was";
}

TEST_F(AudioManagerTest, WithoutMusicTheVolumeCallsDoNothing) {
  audio().SetMusicSourceVolume(0.3f);
  EXPECT_FLOAT_EQ(audio().GetMusicSourceVolume(), 0.0f);
  audio().FadeInOutGameMusic(1, true);
  // The fade is not even armed without a source, so later updates have no volume to write.
  EXPECT_FALSE(audio().canFadeMusic);
}

TEST_F(AudioManagerTest, ClearDropsIdleObjectsButKeepsMusicAndLoops) {
  audio().PlayMusic("music_a");
  audio().PlayEffect("sfx_a");
  audio().PlayEffectRetrun("sfx_b", true);
  // After 1.1 s sfx_a has ended, while the 4 s music and the looping sfx_b still sound. Clear may
  // therefore drop just one object.
  Step(11);
  audio().Clear();
  EXPECT_EQ(audio().audioObjectList.size(), 2u);
  EXPECT_NE(Source("music_a"), nullptr);
  EXPECT_NE(Source("sfx_b"), nullptr);
  // A cached clip goes when no pooled object uses it any more, so the cache shrinks along with the
  // pool.
  EXPECT_EQ(audio().clipCache.size(), 2u);
  audio().DestoryAllEffect();
  EXPECT_TRUE(audio().audioObjectList.empty());
  // The music object is destroyed together with the effects; the handle then reads as null instead
  // of dangling.
  EXPECT_EQ(audio().curMusicSource.Get(), nullptr);
}

TEST_F(AudioManagerTest, ShowAudioClipInfoSpeaksOnlyInDebug) {
  const size_t before = Orv::LogHelper::logCache().size();
  audio().ShowAudioClipInfo();
  Orv::Display::isDebug = true;
  int lines = 0;
  auto id = engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType) {
    if (m.rfind("------", 0) == 0) ++lines;
  });
  audio().PlayEffect("sfx_a");
  audio().ShowAudioClipInfo();
  // The listener captures the local counter by reference, so it has to be removed before this
  // function returns.
  engine::Debug::RemoveListener(id);
  EXPECT_GE(lines, 3);
  // The report reaches the debug listeners without adding to the log cache.
  EXPECT_EQ(Orv::LogHelper::logCache().size(), before);
}

TEST_F(AudioManagerTest, LevelPlaylistPlaysEachTrackOncePerCycleWithGaps) {
  ExpectErrors quiet;  // the data pack has no level music yet
  Orv::GameMusicController c;
  EXPECT_EQ(c.musicList.size(), 4u);
  c.PlayMusic();
  EXPECT_EQ(c.musicList.size(), 3u);
  // Timers are looked up by the controller's address. StopMusic must remove this one, or it would
  // remain registered for a controller that is gone at the end of the scope.
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&c), 1);
  ExpectNextTrackAfter(c, 4.0f);
  c.StopMusic();
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&c), 0);
  // The list is already filled when the controller is constructed, so the game type has to be set
  // before `holiday` is created.
  GameViewLogicData::m_Instance().m_gameCsvType = GameCSVType::Halloween;
  Orv::GameMusicController holiday;
  EXPECT_EQ(holiday.musicList, (std::vector<std::string>{"music_Level _scene_wanshengjie_1"}));
}

TEST_F(AudioManagerTest, TownPlaylistFollowsTheMapAndTheSkinContext) {
  ExpectErrors quiet;  // the data pack has no town music yet
  Orv::MainMusicController c;
  EXPECT_TRUE(c.musicList.empty());
  // Unlike the level playlist, this one picks its set in PlayMusic, from the current town map.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
  c.PlayMusic();  // no town map: no set, nothing plays
  EXPECT_TRUE(c.musicArray.empty());
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&c), 0);
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = 1;
  c.PlayMusic();
  // musicArray keeps the whole set, while musicList holds what is left of the current cycle: 4
  // tracks, 3 after the first has started.
  EXPECT_EQ(c.musicArray.size(), 4u);
  EXPECT_EQ(c.musicList.size(), 3u);
  EXPECT_EQ(Orv::TimeManager::Instance().TimerCount(&c), 1);
  EXPECT_FLOAT_EQ(audio().fadeTime, 3.5f) << "each town track fades in over 3.5 s";
  EXPECT_TRUE(audio().isFadeIn);
  ExpectNextTrackAfter(c, 7.0f);
  auto& bus = Orv::EventManager::Instance();
  // The event carries the skin type as an int. A new type swaps the set and starts it at once,
  // without another PlayMusic call.
  bus.DispatchEvent(UserEventType::TOWNMAP_ACTIVE_HANDLE, static_cast<int>(CosplayChooseType::Christmas));
  EXPECT_EQ(c.musicArray, (std::vector<std::string>{"music_main_scene_shengdanjie_1"}));
  EXPECT_TRUE(c.musicList.empty()) << "the one track is playing";
  bus.DispatchEvent(UserEventType::TOWNMAP_ACTIVE_HANDLE, static_cast<int>(CosplayChooseType::Christmas));
  EXPECT_TRUE(c.musicList.empty()) << "the same context changes nothing";
  // OnExit ends the subscription, so the next event, which carries a different type, must leave
  // activeType as it was.
  c.OnExit();
  bus.DispatchEvent(UserEventType::TOWNMAP_ACTIVE_HANDLE, 0);
  EXPECT_EQ(c.activeType, CosplayChooseType::Christmas);
  // The user data model is shared, so the map id is put back for whatever runs next.
  ObjectManager::GetInstance().userDataModel->userDataVo.curTownMapID = -1;
}

}  // namespace
}  // namespace yelvo::test
