#pragma once
// The daily sign-in pop-up. Least form: whether it wants to appear today (settable until the sign-in
// comes); the home pop-up queue asks it before queueing the sign-in.
#include "core/ComponentUtil.h"

class SignInViewLogic {
 public:
  // The bounce of a button that receives a sign-in prop (scale steps, each with its seconds).
  static inline const Orv::ComponentUtil::StepList kvpPropBtn{{{1.2f, 1.2f, 1.2f}, 0.1f}, {{0.9f, 0.9f, 0.9f}, 0.1f},
                                                              {{1, 1, 1}, 0.1f}};
  static bool popSignIn;
  static bool CheckPopSignIn() { return popSignIn; }
};
