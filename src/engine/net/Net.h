#pragma once
// The network driver: every running WebRequest advances here, on the main thread.
//
// The frame loop calls Step() once per frame; it moves the transfers on without blocking and runs
// the completions of the requests that ended. Its state is a lazy singleton, so
// Singletons::ResetAll() drops every request in flight (they read as aborted, their completions
// are not run) and clears the reachability override.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::net {

class WebRequest;

// The answers of the platform's reachability query.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Net {
 public:
  // Installs Step as the frame loop's "net" service hook (before the scene entry and the
  // routines, so a routine waiting on a request resumes in the frame it finished). Idempotent;
  // RegisterEngine calls it.
  static void Register();
  static void Step();
  // Blocks for at most `milliseconds` until a running transfer has something to do (at once when
  // none runs). For tests and headless loops that would otherwise spin; the game never calls it.
  static void WaitForActivity(int milliseconds);
  // Requests sent and not yet completed (a finished one counts until its completion ran).
  static int PendingCount();

  // The device's network state. On the desktop: the environment variable YELVO_NETWORK ("none",
  // "carrier", "lan") when set, otherwise "local area network" when any interface besides
  // loopback is up. Tests set an override.
  static NetworkReachability InternetReachability();
  static void SetReachabilityOverride(std::optional<NetworkReachability> value);

  // Addresses no request may reach: $YELVO_REFUSED_HOSTS, "host:port" or URLs separated by commas
  // ("localhost" counts as 127.0.0.1, a missing port as the scheme's). The test programs set it to the
  // shipped default server, so that a game under test never talks to a server a developer left
  // running. A refused request fails at once as a connection error, an error line names it, and the
  // refusal hook (kept across resets) is told its URL.
  static bool IsRefused(const std::string& url);
  // Addresses that answer as a closed port: $YELVO_CLOSED_HOSTS, in the same form. A request to one
  // fails as a connection refused does ("Cannot connect to destination host"), without a socket, and
  // its completion runs at the next Step. The test programs name the closed port their addresses point
  // at, so that when a refusal arrives never depends on the machine's load.
  static bool IsClosed(const std::string& url);
  // Gives back the hook it replaces.
  static std::function<void(const std::string& url)> SetRefusalHook(std::function<void(const std::string& url)> hook);
  // "host:port" of a URL, normalised as above; empty when it names no host.
  static std::string Authority(const std::string& url);

 private:
  friend class WebRequest;
  static bool Start(const std::shared_ptr<WebRequest>& request);
  // Takes a running request off the driver; false while the transfers are being advanced, when
  // it cannot be taken off at once.
  static bool Cancel(WebRequest& request);
};

}  // namespace engine::net
