#pragma once
#include "core/BaseModel.h"
#include "core/CallTrace.h"

// The model of the seven-day sign-in. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("SignInModel.InitModel"); it grows with its feature. The registry makes it but never starts it: the
// sign-in view starts it each time it opens.
class SignInModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // The time a level was entered; noted ("SignInModel.SaveEnterLevel") until the sign-in uses it.
  void SaveEnterLevel() { Orv::CallTrace::Record("SignInModel.SaveEnterLevel"); }
  // Forgets the stored level entry ("ENTER_LEVEL_KEY"); noted ("SignInModel.RemoveEnterLevel").
  void RemoveEnterLevel() {
    RemoveItem("ENTER_LEVEL_KEY");
    Orv::CallTrace::Record("SignInModel.RemoveEnterLevel");
  }
};
