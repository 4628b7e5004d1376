#pragma once
// Fixture for the login reply and the rebuild: the player's tables and models loaded and the sync
// service set up as after a successful login, with the call trace cleared.
#include "core/CallTrace.h"
#include "player/PlayerTest.h"

namespace yelvo::test {

class LoggedInPlayerTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    LoadTables();
    Items().InitModel();
    Progress().InitModel();
    Progress().InitGameVO();
    Server().isLoginSuccess = true;
    Server().InitModelOver();
    Orv::CallTrace::Clear();
  }
  // Frames of the sync tick at 50 frames per second.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Server().Update(0.02f);
  }
};

}  // namespace yelvo::test
