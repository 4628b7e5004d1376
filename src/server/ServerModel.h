#pragma once
// The state of server sync that the start-up reads: whether the first synchronisation with the server
// save has finished. Held by ServerManager.
class ServerModel {
 public:
  bool SyncServerFinish = false;
};
