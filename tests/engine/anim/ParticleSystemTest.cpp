// Particle systems at a fixed 0.1 s frame: play into children, stop, clear, and "all stopped".
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {
using namespace engine;

// Steps particle systems frame by frame and checks particle counts and play states against values
// worked out by hand. Systems mostly come from System(), which makes a short one-shot emitter and
// empties it; a test then changes what it needs and calls Play. A rate of 10 gives one particle
// per 0.1 s frame, and a 0.3 s life keeps three alive at once. Stopping ends emission and lets
// living particles run out, while clearing removes them on the spot.
class ParticleSystemTest : public yelvo::test::EngineTest {
 protected:
  ParticleSystem& System(GameObject& go) {
    // On an active object the component wakes inside this call, before playOnAwake can be turned
    // off, so the Stop at the end is what leaves the system idle. The duration of 0.45 s lies
    // between two frames, which keeps the end of emission clear of rounding.
    ParticleSystem& p = go.AddComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.loop = false;
    p.duration = 0.45f;
    p.startLifetime = 0.3f;
    p.emissionRate = 10;
    p.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // it played on waking
    return p;
  }
};

TEST_F(ParticleSystemTest, AOneShotSystemStopsWhenItsLastParticleDies) {
  GameObject& root = GameObject::Create("Fx");
  ParticleSystem& p = System(root);
  p.Play();
  // On frame 4 the first particle dies as the fourth is born, so the count stays at 3. Emission is
  // over by frame 5, and the system counts as stopped only once the last particle is gone on frame
  // 7.
  struct Frame {
    int count;
    bool emitting, stopped;
  };
  // One particle a frame for 0.45 s; each lives 0.3 s.
  const Frame frames[] = {{1, true, false}, {2, true, false}, {3, true, false}, {3, true, false},
                          {2, false, false}, {1, false, false}, {0, false, true}};
  for (size_t i = 0; i < std::size(frames); ++i) {
    Step(1);
    EXPECT_EQ(p.particleCount(), frames[i].count) << "frame " << i + 1;
    EXPECT_EQ(p.isEmitting(), frames[i].emitting) << "frame " << i + 1;
    EXPECT_EQ(p.isStopped(), frames[i].stopped) << "frame " << i + 1;
    EXPECT_EQ(ParticleSystem::AllStopped(root), frames[i].stopped) << "frame " << i + 1;
    EXPECT_EQ(p.IsAlive(), !frames[i].stopped) << "frame " << i + 1;
  }
}

TEST_F(ParticleSystemTest, PlayGoesIntoChildrenAndAllStoppedWaitsForEveryActiveSystem) {
  GameObject& root = GameObject::Create("Fx");
  GameObject& child = GameObject::Create("Sparks", &root.transform());
  GameObject& off = GameObject::Create("Off", &root.transform());
  ParticleSystem& a = System(root);
  ParticleSystem& b = System(child);
  b.loop = true;
  ParticleSystem& c = System(off);
  c.loop = true;
  off.SetActive(false);
  // False keeps the call to this one system; the plain Play below also starts the children.
  a.Play(false);
  EXPECT_TRUE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  a.Play();
  EXPECT_TRUE(b.isPlaying());
  EXPECT_TRUE(c.isPlaying()) << "play reaches inactive children too";
  // Ten frames outlast the seven a one-shot system needs, so only the looping ones are left.
  Step(10);
  EXPECT_TRUE(a.isStopped());
  EXPECT_FALSE(ParticleSystem::AllStopped(root)) << "the looping child goes on";
  EXPECT_TRUE(a.IsAlive()) << "alive with its children";
  EXPECT_FALSE(a.IsAlive(false));
  // The plain Stop only ends emission. Particles already out live up to 0.3 s more, which the
  // three frames below cover.
  b.Stop();
  EXPECT_FALSE(b.isEmitting());
  Step(3);
  EXPECT_TRUE(b.isStopped());
  EXPECT_TRUE(ParticleSystem::AllStopped(root)) << "the inactive child does not count";
}

TEST_F(ParticleSystemTest, StopClearAndLooping) {
  GameObject& go = GameObject::Create("Fx");
  ParticleSystem& p = System(go);
  p.loop = true;
  p.Play();
  // 2 s is more than four times the duration, so emission has gone round several times, with
  // births and deaths balanced at three particles.
  Step(20);
  EXPECT_TRUE(p.isEmitting()) << "a looping system emits on";
  EXPECT_EQ(p.particleCount(), 3);
  p.Clear();
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_TRUE(p.isPlaying());
  p.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(p.isStopped());
  p.Play();
  // Paused before its first frame, the system emits nothing in three frames, yet it does not count
  // as stopped.
  p.Pause();
  Step(3);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isStopped());
  p.Play();  // resumes
  Step(1);
  EXPECT_EQ(p.particleCount(), 1);
}

TEST_F(ParticleSystemTest, SettingsShapeTheParticlesAndRunsRepeat) {
  auto run = [this] {
    ResetEngine();
    GameObject& go = GameObject::Create("Fx");
    ParticleSystem& p = System(go);
    p.startSize = 110;
    p.startSizeY = 20;
    p.startSize3D = true;
    // The shape is centred on the object: a width of 103 allows x up to 51.5 either way, and a
    // height of 1 allows y up to 0.5. Zero speed keeps particles where they were born, so the
    // limits hold on later frames too.
    p.shapeScale = {103, 1, 1};
    p.startSpeed = 0;
    p.Play();
    Step(3);
    std::vector<Vector3> at;
    for (const Particle& x : p.particles()) {
      EXPECT_EQ(x.size, Vector2(110, 20));
      EXPECT_LE(std::fabs(x.position.x), 51.5f);
      EXPECT_LE(std::fabs(x.position.y), 0.5f);
      at.push_back(x.position);
    }
    return at;
  };
  std::vector<Vector3> first = run();
  // Without this check two empty runs would also compare equal.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first, run()) << "every play of a system emits the same particles";
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheObjectActivates) {
  GameObject& go = GameObject::Create("Fx");
  go.SetActive(false);
  ParticleSystem& p = go.AddComponent<ParticleSystem>();
  EXPECT_FALSE(p.isPlaying());
  go.SetActive(true);
  EXPECT_TRUE(p.isPlaying());
}

}  // namespace
