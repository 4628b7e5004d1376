#pragma once
// The sign-in tests' home: the data pack's tables, the player's segment and items, no stored claim.
#include <string>

#include "core/StaticDataManager.h"
#include "home/HomeTest.h"
#include "platform/UserTagModel.h"
#include "player/ItemDataModel.h"
#include "seasonevents/SignInModel.h"
#include "support/EngineTest.h"

namespace yelvo::test {

class SignInFixture : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Model().RemoveItem(SignInModel::SignInLastKey);
    {
      ExpectErrors quiet;
      StaticDataManager::GetInstance().LoadAllStaticData();
    }
    Models().userTagModel->InitModel();
    Models().itemDataModel->InitModel();
  }
  static SignInModel& Model() { return *Models().signInModel; }
  static std::string Stored(const char* key) { return Model().GetItem(key).value_or(""); }
};

}  // namespace yelvo::test
