#pragma once
// The server-save handlers of the town's keys: "slots" and "rewards" (skin model values), "area"
// and "openarea". Until the town's models take server values they adopt and report nothing and
// note their calls.
#include "server/IRespond.h"

class UnlockSlotRespond : public NeutralRespond {
 public:
  UnlockSlotRespond() : NeutralRespond("UnlockSlotRespond") {}
};
class TownIDRespond : public NeutralRespond {
 public:
  TownIDRespond() : NeutralRespond("TownIDRespond") {}
};
class TownRewardRespond : public NeutralRespond {
 public:
  TownRewardRespond() : NeutralRespond("TownRewardRespond") {}
};
class OpenAreaRespond : public NeutralRespond {
 public:
  OpenAreaRespond() : NeutralRespond("OpenAreaRespond") {}
};
