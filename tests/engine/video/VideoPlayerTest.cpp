/*
 * Checks video clips and the player that shows them by running frames of a fixed quarter second
 * and looking at the state after each batch. Most tests build a clip from a short JSON text,
 * attach logging listeners and compare the log, in which every event carries its frame number. The
 * timeline they share is: preparation completes in the first frame after it is asked for, the next
 * frame of playback shows the picture at time 0, and only later frames advance the clock. Two
 * tests load the built-in films instead, and the last ones cover bad or absent clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::VideoClip;
using engine::VideoPlayer;
using yelvo::test::EngineTest;
using yelvo::test::ExpectErrors;

// A quarter has an exact binary form, so sums of frames hit 0.5, 0.75 and 1.0 without rounding and
// the end falls in a predictable frame.
constexpr float kDt = 0.25f;

// Records the player's events with the frame they ran in.
class VideoPlayerTest : public EngineTest {
 protected:
  // Automatic playing is turned off so that nothing starts until the test asks. The logging
  // listeners go in first, so a listener added by a test runs after the event is logged.
  VideoPlayer& NewPlayer(const std::string& json, bool loop = false) {
    auto& p = GameObject::Create("Video").AddComponent<VideoPlayer>();
    p.set_playOnAwake(false);
    p.set_clip(VideoClip::FromJson("clip", json, "test"));
    p.set_isLooping(loop);
    p.prepareCompleted.Add(VideoPlayer::Callback::Forever([this](VideoPlayer&) { Log("prepared"); }));
    p.started.Add(VideoPlayer::Callback::Forever([this](VideoPlayer&) { Log("started"); }));
    p.loopPointReached.Add(VideoPlayer::Callback::Forever([this](VideoPlayer&) { Log("end"); }));
    return p;
  }
  void Log(const std::string& what) { events.push_back(what + "@" + std::to_string(engine::Time::frameCount())); }
  std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, BuiltInIntroDefinitionsLoad) {
  for (const char* path : {"Video/video1", "Video/video2"}) {
    SCOPED_TRACE(path);
    auto clip = VideoClip::Load(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 10.0);
    EXPECT_EQ(clip->width(), 640);
    EXPECT_EQ(clip->height(), 1136);
  }
}

// The data pack's films are picture sequences: every frame names a picture of the film's size, and a
// play-through shows pictures, changing scene as it goes, rather than made frames.
TEST_F(VideoPlayerTest, BuiltInFilmsShowTheirPictures) {
  for (const char* path : {"Video/video1", "Video/video2"}) {
    SCOPED_TRACE(path);
    auto clip = VideoClip::Load(path);
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->frames().empty());
    for (const std::string& frame : clip->frames()) {
      ASSERT_TRUE(engine::Texture2D::Exists(frame)) << frame;
      auto picture = engine::Texture2D::Load(frame);
      ASSERT_NE(picture, nullptr) << frame;
      EXPECT_EQ(picture->width, clip->width()) << frame;
      EXPECT_EQ(picture->height, clip->height()) << frame;
    }
    auto& p = GameObject::Create("Film").AddComponent<VideoPlayer>();
    p.set_playOnAwake(false);
    p.set_clip(clip);
    p.Play();
    // A picture told apart by its pixels (the player loads each frame afresh, so not by its address).
    std::vector<std::vector<uint8_t>> shown;
    // Waits for at most 200 frames. If the film never becomes ready the loop still ends, and the
    // count of pictures below fails instead of the test hanging.
    for (int i = 0; i < 200 && !p.isPrepared(); ++i) Step(1, kDt);
    // Two frames of 0.25 s match the 0.5 s added to `t`, so the film is sampled twice a second
    // over its whole length.
    for (double t = 0; t < clip->length(); t += 0.5) {
      Step(2, kDt);
      std::shared_ptr<engine::Texture> picture = p.texture();
      if (picture && std::find(shown.begin(), shown.end(), picture->pixels) == shown.end())
        shown.push_back(picture->pixels);
    }
    EXPECT_GE(shown.size(), 4u) << "the film moves through its scenes";
  }
}

TEST_F(VideoPlayerTest, PrepareThenPlayRunsTheEventsInOrder) {
  auto& p = NewPlayer(R"({"duration": 1.0, "frameRate": 4, "width": 8, "height": 16})");
  p.Prepare();
  EXPECT_FALSE(p.isPrepared()) << "preparation completes in a later frame, never inside the call";
  Step(1, kDt);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_EQ(p.texture(), nullptr);
  p.Play();
  EXPECT_TRUE(p.isPlaying());
  Step(1, kDt);
  ASSERT_NE(p.texture(), nullptr) << "the first frame after playback starts brings the picture";
  EXPECT_EQ(p.texture()->width, 8);
  EXPECT_EQ(p.texture()->height, 16);
  // The frame that starts playback shows frame 0 without advancing the clock; time begins to count
  // with the next one.
  EXPECT_EQ(p.time(), 0.0);
  EXPECT_EQ(p.frame(), 0);
  Step(3, kDt);
  EXPECT_DOUBLE_EQ(p.time(), 0.75);
  // 0.75 s at 4 frames a second is frame 3, the last of this clip.
  EXPECT_EQ(p.frame(), 3);
  EXPECT_TRUE(p.isPlaying());
  Step(1, kDt);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_DOUBLE_EQ(p.time(), 1.0);
  EXPECT_NE(p.texture(), nullptr) << "a finished video keeps its last picture";
  // Extra frames after the end show that it is reported once only.
  Step(3, kDt);
  // Frame 1 prepares and frame 2 starts at time 0; frames 3 to 6 add 0.25 s each and reach 1.0 in
  // frame 6.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1", "started@2", "end@6"}));
}

TEST_F(VideoPlayerTest, PlayWithoutPrepareGoesThroughPreparation) {
  auto& p = NewPlayer(R"({"duration": 0.5})");
  // The way the intro view drives it: play from the prepare-completed listener.
  p.prepareCompleted.Add(VideoPlayer::Callback::Forever([](VideoPlayer& v) { v.Play(); }));
  p.Play();
  // The player is not ready yet, so this call only sets preparation going.
  EXPECT_FALSE(p.isPlaying());
  Step(1, kDt);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(p.texture(), nullptr);
  Step(4, kDt);
  // Play was called twice, here and from the listener, yet playback starts once. The 0.5 s run out
  // in frame 4, and frame 5 adds nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1", "started@2", "end@4"}));
}

TEST_F(VideoPlayerTest, LoopingWrapsAndReportsEachLoopPoint) {
  auto& p = NewPlayer(R"({"duration": 0.5})", true);
  p.Play();
  Step(2 + 5, kDt);  // prepare, first frame, then 1.25 s of playing
  EXPECT_TRUE(p.isPlaying());
  // Time 0 in frame 2, the end in frames 4 and 6, each wrapping to 0, then one more quarter second
  // in frame 7.
  EXPECT_DOUBLE_EQ(p.time(), 0.25);
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1", "started@2", "end@4", "end@6"}));
}

TEST_F(VideoPlayerTest, StopDropsThePictureAndThePreparation) {
  auto& p = NewPlayer(R"({"duration": 2})");
  p.Play();
  Step(4, kDt);
  p.Stop();
  EXPECT_FALSE(p.isPlaying());
  // Preparation is lost as well, so a stopped player has to prepare again before it can play.
  EXPECT_FALSE(p.isPrepared());
  EXPECT_EQ(p.texture(), nullptr);
  EXPECT_EQ(p.time(), 0.0);
  Step(3, kDt);
  // Stopping half a second into the clip does not count as reaching its end, so no "end" appears.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1", "started@2"}));
}

TEST_F(VideoPlayerTest, MadeFramesShowProgressAlongTheBottom) {
  auto& p = NewPlayer(R"({"duration": 1.0, "frameRate": 4, "width": 40, "height": 20, "color": "#102030"})");
  p.Play();
  Step(2, kDt);
  auto* pic = dynamic_cast<engine::Texture2D*>(p.texture().get());
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->GetPixel32(20, 10), (engine::Color32{0x10, 0x20, 0x30, 255}));
  // The lit part is (frame + 1) / 4 of the 40 pixels: 10 for frame 0, so x 5 is lit and x 15 is
  // not; 30 for frame 2, so x 25 is lit.
  EXPECT_EQ(pic->GetPixel32(5, 0).r, 235) << "frame 0 of 4 lights the first quarter";
  EXPECT_EQ(pic->GetPixel32(15, 0).r, 40);
  // The same texture object is read again after the next frames: the player redraws it in place,
  // and the raised version marks the change.
  uint64_t version = pic->version;
  Step(2, kDt);
  EXPECT_EQ(pic->GetPixel32(25, 0).r, 235) << "frame 2 lights three quarters";
  EXPECT_GT(pic->version, version) << "the renderer is told to upload again";
}

TEST_F(VideoPlayerTest, ListenerOwnedByAGoneObjectIsSkipped) {
  auto& p = NewPlayer(R"({"duration": 1})");
  auto& owner = GameObject::Create("Owner");
  int calls = 0;
  p.prepareCompleted.Add(VideoPlayer::Callback::Owned(&owner, "count", [&](VideoPlayer&) { ++calls; }));
  engine::DestroyImmediate(&owner);
  p.Prepare();
  Step(1, kDt);
  EXPECT_EQ(calls, 0);
  // The logging listener still ran; only the one whose owner is gone was passed over.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(VideoPlayerTest, ListenerDestroyingThePlayerEndsTheStep) {
  auto& p = NewPlayer(R"({"duration": 0.25})");
  p.loopPointReached.Add(VideoPlayer::Callback::Forever([](VideoPlayer& v) { engine::DestroyImmediate(&v.gameObject()); }));
  p.Play();
  // The 0.25 s clip ends in frame 3, where the log entry is written before the added listener
  // destroys the player. Two more frames then run without it. `p` refers to a destroyed object
  // from there on, so only the log is checked.
  Step(5, kDt);
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@1", "started@2", "end@3"}));
}

TEST_F(VideoPlayerTest, BrokenOrMissingDefinitionsAreErrors) {
  const char* broken[] = {
      "not json", R"([1, 2])", R"({"frameRate": 10})", R"({"duration": 0})", R"({"duration": "long"})",
      R"({"duration": 1, "frames": "a"})", R"({"duration": 1, "color": "red"})", R"({"duration": 1, "width": 0})",
  };
  for (const char* json : broken) {
    SCOPED_TRACE(json);
    // A fresh collector for each text, so the count of 1 applies to that definition alone: one
    // error each, however it is broken.
    ExpectErrors errors;
    EXPECT_EQ(VideoClip::FromJson("x", json, "test"), nullptr);
    EXPECT_EQ(errors.Count(), 1);
  }
  ExpectErrors errors;
  EXPECT_EQ(VideoClip::Load("Video/not_there"), nullptr);
  EXPECT_EQ(errors.Count(), 1);
}

TEST_F(VideoPlayerTest, WithoutAClipNothingPrepares) {
  // Collects errors without a count, since this test is only about the player's state.
  ExpectErrors quiet;
  auto& p = GameObject::Create("Video").AddComponent<VideoPlayer>();
  p.Prepare();
  p.Play();
  Step(3, kDt);
  EXPECT_FALSE(p.isPrepared());
  EXPECT_EQ(p.texture(), nullptr);
}

TEST_F(VideoPlayerTest, SequenceFramesSetTheRate) {
  auto clip = VideoClip::FromJson("seq", R"({"duration": 2, "frames": ["a", "b", "c", "d"]})", "test");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frameCount(), 4u);
  // No rate is given, so it follows from the pictures: 4 frames over 2 seconds.
  EXPECT_DOUBLE_EQ(clip->frameRate(), 2.0);
}

}  // namespace
