#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using yelvo::test::EngineTest;
using yelvo::test::ExpectErrors;

// dt and clip lengths are exact binary fractions, so frame counts are exact.
constexpr float kDt = 0.125f;

class AudioTest : public EngineTest {
 protected:
  AudioSource& NewSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
    auto& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
    s.set_clip(std::move(clip));
    s.set_loop(loop);
    return s;
  }
};

TEST_F(AudioTest, RunsSilentWithoutADevice) { EXPECT_FALSE(engine::AudioDevice::IsOpen()); }

TEST_F(AudioTest, BuiltInClipLengthComesFromTheFile) {
  auto clip = AudioClip::Load("Audio/test_tone");
  EXPECT_FALSE(clip->isMissing());
  EXPECT_EQ(clip->name(), "test_tone");
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->samples(), 2000);
  EXPECT_FLOAT_EQ(clip->length(), 0.25f);
  EXPECT_EQ(AudioClip::Load("Audio/test_tone"), clip) << "one clip per path while it is held";
  EXPECT_TRUE(AudioClip::Exists("Audio/test_tone"));
  EXPECT_FALSE(AudioClip::Exists("Audio/nothing_here"));
}

TEST_F(AudioTest, PlaysThroughTheBuiltInClipAndStopsAtItsLength) {
  auto& s = NewSource(AudioClip::Load("Audio/test_tone"));
  s.Play();
  Step(1, kDt);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.125f);
  Step(1, kDt);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
}

struct TimingCase {
  const char* name;
  float length;
  bool loop;
  int frames;
  bool playing;
  float time;
};

TEST_F(AudioTest, TimeAdvancesWithFrames) {
  const TimingCase cases[] = {
      {"part way", 1.0f, false, 3, true, 0.375f},
      {"just short of the end", 1.0f, false, 7, true, 0.875f},
      {"reaching the length stops and rewinds", 1.0f, false, 8, false, 0.0f},
      {"well past the end stays stopped", 1.0f, false, 20, false, 0.0f},
      {"a loop wraps at the length", 1.0f, true, 8, true, 0.0f},
      {"a loop keeps the remainder", 1.0f, true, 11, true, 0.375f},
      {"a loop shorter than a frame", 0.25f, true, 3, true, 0.125f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ResetEngine();
    auto& s = NewSource(AudioClip::Silent("tone", c.length), c.loop);
    s.Play();
    Step(c.frames, kDt);
    EXPECT_EQ(s.isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(s.time(), c.time);
  }
}

TEST_F(AudioTest, PlayRestartsStopRewindsPauseHolds) {
  auto& s = NewSource(AudioClip::Silent("tone", 1.0f));
  s.Play();
  Step(3, kDt);
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
  Step(2, kDt);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  Step(4, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.25f) << "a paused source's clock stands still";
  s.UnPause();
  Step(1, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.375f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
  Step(1, kDt);
  EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioTest, AudioTimeIgnoresTheTimeScale) {
  auto& s = NewSource(AudioClip::Silent("tone", 1.0f));
  engine::Time::set_timeScale(0.0f);
  s.Play();
  Step(2, kDt);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
}

TEST_F(AudioTest, MissingClipLogsOnceAndActsAsSilentLengthZero) {
  ExpectErrors quiet;
  int warningsBefore = engine::Debug::WarningCount();
  auto a = AudioClip::Load("Audio/no_such_sound");
  auto b = AudioClip::Load("Audio/no_such_sound");
  EXPECT_EQ(engine::Debug::WarningCount() - warningsBefore, 1);
  EXPECT_EQ(quiet.Count(), 0) << "a sound the pack lacks is not an error";
  EXPECT_TRUE(a->isMissing());
  EXPECT_EQ(a->length(), 0.0f);
  EXPECT_EQ(a->name(), "no_such_sound");

  auto& s = NewSource(a);
  s.Play();
  EXPECT_TRUE(s.isPlaying()) << "the frame it starts, as a real clip would";
  Step(1, kDt);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);

  auto& looping = NewSource(b, true);
  looping.Play();
  Step(3, kDt);
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_EQ(looping.time(), 0.0f);
}

TEST_F(AudioTest, NoClipNeverPlays) {
  auto& s = NewSource(nullptr);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

// A minimal Ogg stream: the first page carries the Vorbis identification header, the last page's
// granule position is the length in samples.
std::string OggPage(uint64_t granule, const std::string& body) {
  std::string p = "OggS";
  p.push_back('\0');  // version
  p.push_back('\0');  // header type
  for (int i = 0; i < 8; ++i) p.push_back(static_cast<char>((granule >> (8 * i)) & 0xff));
  p.append(12, '\0');  // serial, sequence, checksum
  p.push_back('\1');
  p.push_back(static_cast<char>(body.size()));
  return p + body;
}

std::string VorbisId(int channels, uint32_t rate) {
  std::string h = "\x01vorbis";
  h.append(4, '\0');
  h.push_back(static_cast<char>(channels));
  for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((rate >> (8 * i)) & 0xff));
  h.append(16, '\0');
  return h;
}

TEST_F(AudioTest, OggLengthFromTheLastGranule) {
  std::string ogg = OggPage(0, VorbisId(2, 22050)) + OggPage(~uint64_t{0}, std::string(20, 'x')) +
                    OggPage(33075, std::string(30, 'y'));
  auto clip = AudioClip::FromBytes("ogg_music", ogg);
  EXPECT_FALSE(clip->isMissing());
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

TEST_F(AudioTest, UnreadableBytesAreAnErrorAndSilent) {
  ExpectErrors errors;
  auto clip = AudioClip::FromBytes("broken", "RIFF\x10\0\0\0WAVEjunkjunk");
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(clip->isMissing());
  EXPECT_EQ(clip->length(), 0.0f);
}

TEST_F(AudioTest, VolumeIsClamped) {
  auto& s = NewSource(AudioClip::Silent("tone", 1.0f));
  s.set_volume(1.5f);
  EXPECT_EQ(s.volume(), 1.0f);
  s.set_volume(-0.5f);
  EXPECT_EQ(s.volume(), 0.0f);
  s.set_volume(0.25f);
  EXPECT_EQ(s.volume(), 0.25f);
}

TEST_F(AudioTest, DeactivatingStopsAndInactivePlayWarns) {
  auto& s = NewSource(AudioClip::Silent("tone", 1.0f), true);
  s.Play();
  Step(2, kDt);
  s.gameObject().SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
  ExpectErrors quiet;
  int warningsBefore = engine::Debug::WarningCount();
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(engine::Debug::WarningCount() - warningsBefore, 1);
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabled) {
  auto& go = GameObject::Create("Music");
  go.SetActive(false);
  auto& s = go.AddComponent<AudioSource>();
  s.set_clip(AudioClip::Silent("music", 2.0f));
  EXPECT_FALSE(s.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.set_playOnAwake(false);
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, DestroyedSourcesLeaveTheDriver) {
  auto& a = NewSource(AudioClip::Silent("a", 1.0f), true);
  auto& b = NewSource(AudioClip::Silent("b", 1.0f), true);
  a.Play();
  b.Play();
  EXPECT_EQ(engine::AudioSystem::PlayingCount(), 2);
  engine::Destroy(&a.gameObject());
  Step(2, kDt);
  EXPECT_EQ(engine::AudioSystem::PlayingCount(), 1);
  EXPECT_FLOAT_EQ(b.time(), 0.25f);
}

TEST_F(AudioTest, InstantiateCopiesTheSettingsNotThePlayback) {
  auto clip = AudioClip::Silent("tone", 1.0f);
  auto& s = NewSource(clip, true);
  s.set_volume(0.5f);
  s.set_playOnAwake(false);
  s.Play();
  Step(1, kDt);
  auto& copy = *engine::Instantiate(s.gameObject()).GetComponent<AudioSource>();
  EXPECT_EQ(copy.clip(), clip);
  EXPECT_TRUE(copy.loop());
  EXPECT_EQ(copy.volume(), 0.5f);
  EXPECT_FALSE(copy.isPlaying());
  EXPECT_EQ(copy.time(), 0.0f);
}

TEST_F(AudioTest, LiveClipsCountsHeldClips) {
  size_t before = AudioClip::LiveClips().size();
  {
    auto a = AudioClip::Silent("a", 1.0f);
    auto b = AudioClip::Silent("b", 1.0f);
    EXPECT_EQ(AudioClip::LiveClips().size(), before + 2);
  }
  EXPECT_EQ(AudioClip::LiveClips().size(), before);
}

}  // namespace

namespace {
// SDL's "disk" driver stands in for a sound card: the mixer runs for real and writes to a file.
class AudioDeviceTest : public yelvo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    raw_ = ::testing::TempDir() + "yelvo_audio_disk.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw_.c_str(), 1);
    if (!engine::AudioDevice::Open()) GTEST_SKIP() << "SDL has no disk audio driver here";
  }
  void TearDown() override {
    engine::AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // as the test main leaves it
    unsetenv("SDL_DISKAUDIOFILE");
    std::remove(raw_.c_str());
    EngineTest::TearDown();
  }
  std::string raw_;
};

TEST_F(AudioDeviceTest, ChannelsFollowTheSourcesClock) {
  auto clip = engine::AudioClip::Load("Audio/test_tone");
  auto& a = engine::GameObject::Create("A").AddComponent<engine::AudioSource>();
  auto& b = engine::GameObject::Create("B").AddComponent<engine::AudioSource>();
  a.set_clip(clip);
  b.set_clip(clip);
  a.set_loop(true);
  a.Play();
  b.Play();
  EXPECT_NE(clip->MixerChunk(), nullptr);
  EXPECT_TRUE(engine::AudioDevice::IsSounding(a.GetInstanceID()));
  EXPECT_TRUE(engine::AudioDevice::IsSounding(b.GetInstanceID()));
  a.Pause();
  EXPECT_FALSE(engine::AudioDevice::IsSounding(a.GetInstanceID()));
  a.UnPause();
  EXPECT_TRUE(engine::AudioDevice::IsSounding(a.GetInstanceID()));
  // The frames' clock, not the device, ends a one-shot sound.
  Step(2, kDt);
  EXPECT_FALSE(b.isPlaying());
  EXPECT_FALSE(engine::AudioDevice::IsSounding(b.GetInstanceID()));
  EXPECT_TRUE(a.isPlaying());
  a.Stop();
  EXPECT_FALSE(engine::AudioDevice::IsSounding(a.GetInstanceID()));
}
}  // namespace
