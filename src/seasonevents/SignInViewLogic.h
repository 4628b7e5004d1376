#pragma once
// The daily sign-in pop-up. Least form: whether it wants to appear today (settable until the sign-in
// comes); the home pop-up queue asks it before queueing the sign-in.
class SignInViewLogic {
 public:
  static bool popSignIn;
  static bool CheckPopSignIn() { return popSignIn; }
};
