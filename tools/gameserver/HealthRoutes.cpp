/*
 * Registers GET /health, which answers a fixed JSON body without consulting the server's state.
 */
#include "GameServer.h"

namespace gameserver {

void RegisterHealthRoutes(GameServer& server) {
  server.Http().Get("/health", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("{\"status\":\"ok\"}", "application/json");
  });
}

}  // namespace gameserver
