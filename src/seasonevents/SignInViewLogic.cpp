#include "seasonevents/SignInViewLogic.h"

bool SignInViewLogic::popSignIn = false;
