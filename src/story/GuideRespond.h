#pragma once
// The server-save handler of "guides". Until the tutorial takes server values it adopts and reports
// nothing and notes its calls.
#include "server/IRespond.h"

class GuideRespond : public NeutralRespond {
 public:
  GuideRespond() : NeutralRespond("GuideRespond") {}
};
