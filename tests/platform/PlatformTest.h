#pragma once
// Fixture for the platform services: the core fixture, a 640 x 1136 screen, the desktop bridge with
// nothing recorded, and the receiver "SDKMessenger" under a scene object. Frames are stepped as the
// scene entry drives them (scheduler first), at 0.05 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "support/EventCounter.h"
#include "core/CoreTest.h"
#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/scene/GameObject.h"
#include "platform/NativeBridge.h"
#include "platform/SDKManager.h"

namespace yelvo::test {

class PlatformTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Restart();
  }
  // A fresh run within a test: a clean engine, the screen and the receiver.
  void Restart() {
    engine::ResetEngine();
    engine::Screen::SetSize(640, 1136);
    camera = &engine::GameObject::Create("GameCamera");
    SDKManager::CreateSDKMessenger(camera);
    Orv::CallTrace::Clear();
  }

  static void Step(int n = 1, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) {
      Orv::TimeManager::Instance().Update(dt);
      engine::Application::Get().Tick(dt);
    }
  }
  static SDKManager& Sdk() { return SDKManager::Instance(); }
  static Orv::NativeBridge& Bridge() { return Orv::NativeBridge::Instance(); }
  // A message as the native side posts it to the receiver.
  static void Post(const std::string& method, const std::string& text = "", float delay = 0) {
    Bridge().PostMessage("SDKMessenger", method, text, delay);
  }
  static std::vector<std::string> Calls(const std::string& prefix) { return Orv::CallTrace::CallsStartingWith(prefix); }

  engine::GameObject* camera = nullptr;
};

}  // namespace yelvo::test
