#pragma once
// A record of a test view's settings; nothing reads it.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

struct P_ShowTestView {
  int32_t a = 1;
  std::string hello = "hello";
  YELVO_RECORD(P_ShowTestView, a, hello)
};
