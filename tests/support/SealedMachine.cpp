#include "support/SealedMachine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>

#include <string>

#include "engine/app/Settings.h"
#include "engine/net/Net.h"

namespace testsupport {
namespace {

// The same URL on the closed port: scheme, user part and path stay.
std::string OnClosedPort(const std::string& url) {
  const size_t schemeEnd = url.find("://");
  const size_t hostStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
  const size_t hostEnd = std::min(url.size(), url.find_first_of("/?#", hostStart));
  std::string authority = url.substr(hostStart, hostEnd - hostStart);
  const size_t at = authority.rfind('@');
  const std::string user = at == std::string::npos ? "" : authority.substr(0, at + 1);
  return "http://" + user + "127.0.0.1:9" + url.substr(hostEnd);
}

}  // namespace

const char* ClosedServerUrl() { return "http://127.0.0.1:9"; }
const char* RefusalLogMark() { return "Net: refused "; }

void SealFromMachine(const std::string& home) {
  engine::Settings::Reset();
  // A program a test starts is sealed already: it keeps the list it was given.
  const char* inherited = std::getenv("YELVO_REFUSED_HOSTS");
  std::string refused = inherited ? inherited : "";
  const std::string closed = engine::net::Net::Authority(ClosedServerUrl());
  for (const std::string& key : engine::Settings::Keys()) {
    if (key.size() < 4 || key.compare(key.size() - 4, 4, "_url") != 0) continue;
    const std::string value = engine::Settings::GetString(key);
    if (value.empty()) continue;
    const std::string authority = engine::net::Net::Authority(value);
    if (!authority.empty() && authority != closed && refused.find(authority) == std::string::npos) {
      refused += (refused.empty() ? "" : ",") + authority;
    }
    ::setenv(engine::Settings::EnvName(key).c_str(), OnClosedPort(value).c_str(), 1);
  }
  // The package's own manifests name the shipped asset server; the override sends the check elsewhere.
  if (engine::Settings::Has("manifest_url_override")) {
    ::setenv(engine::Settings::EnvName("manifest_url_override").c_str(),
             OnClosedPort(engine::Settings::GetString("manifest_url", ClosedServerUrl())).c_str(), 1);
  }
  engine::Settings::Reset();
  ::setenv("YELVO_REFUSED_HOSTS", refused.c_str(), 1);
  // The closed port answers at once, without a socket: a run's refusals land on the same frames every time.
  ::setenv("YELVO_CLOSED_HOSTS", closed.c_str(), 1);
  engine::net::Net::SetRefusalHook([](const std::string& url) {
    ADD_FAILURE() << "the game under test sent a request to " << url
                  << ", an address it may not reach (start a server of the test's own and name it)";
  });
  if (!home.empty()) {
    ::setenv("YELVO_HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  }
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace testsupport
