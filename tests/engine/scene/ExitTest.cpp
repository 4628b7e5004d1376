#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

// Says so if it is destroyed while the program's statics are torn down.
class ExitWitness : public Component {
 public:
  ~ExitWitness() override {
    if (exiting) std::fputs("witness destroyed during exit\n", stderr);
  }
  static inline bool exiting = false;
};

// A program may end with scene objects alive: held by the scene, or by a static made before the
// engine's object table. Found by fuzzing: the exit crashed in Object's destructor once the table
// was gone. Each case runs in a fresh process, so the statics are made in the order a program makes them.
TEST(ExitTest, AProgramEndsCleanlyWithSceneObjectsAlive) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ResetEngine();
        GameObject& root = GameObject::Create("Alive");
        root.AddComponent<ExitWitness>();
        GameObject::Create("Child").SetParent(&root);
        Application::Get().Tick(0.1f);
        std::atexit([] { ExitWitness::exiting = true; });
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("witness destroyed")));
  EXPECT_EXIT(
      {
        struct Holder {
          Holder() {}  // not constant-initialised: made here, before the first object
          std::unique_ptr<Object> object;
        };
        static Holder early;  // so it is destroyed after the table
        early.object = std::make_unique<Object>();
        ResetEngine();
        GameObject::Create("Alive");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
