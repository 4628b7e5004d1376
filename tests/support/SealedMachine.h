#pragma once
// Keeps the test programs off the machine they run on: a developer's own server, home, display and
// sound device. Called once by the test main before any test; the environment it sets is inherited
// by every program a test starts.
#include <string>

namespace testsupport {

// Every "*_url" setting points at a closed loopback port (the path and any key kept), the addresses
// those settings had are refused by the engine ($YELVO_REFUSED_HOSTS) and a request to one fails the
// running test; the closed port is the engine's closed address ($YELVO_CLOSED_HOSTS: refused at once,
// never by a socket, so that no run depends on when the refusal arrives); the home is `home`, there is no display and sound goes to SDL's dummy driver. A test
// that wants a server starts its own and names it (Settings::Set, or the environment of the run).
void SealFromMachine(const std::string& home);

// The closed address the settings point at ("http://127.0.0.1:9").
const char* ClosedServerUrl();

// The line the engine logs when it refuses a request; a program run whose output has it failed.
const char* RefusalLogMark();

}  // namespace testsupport
