#pragma once
// The server-save handlers of "photos" and "tasks". Until the album and the town tasks take server
// values they adopt and report nothing and note their calls.
#include "server/IRespond.h"

class PhotoRespond : public NeutralRespond {
 public:
  PhotoRespond() : NeutralRespond("PhotoRespond") {}
};
class TaskRespond : public NeutralRespond {
 public:
  TaskRespond() : NeutralRespond("TaskRespond") {}
};
