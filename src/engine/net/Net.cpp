/*
 * Runs HTTP requests through one libcurl multi handle, driven by a per-frame step. Starting a
 * request puts it either in the active list, which libcurl drives, or straight in the finished
 * list when it cannot be sent. The step moves ended transfers from the first list to the second,
 * then runs the completions, so starting or cancelling does not run one itself. The remaining code
 * answers what network there is and matches URLs against address lists taken from the environment.
 */
#include "engine/net/Net.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/net/WebRequest.h"

namespace engine::net {
namespace detail {

// The multi handle and the requests it drives. Destroying it (Singletons::ResetAll) ends every
// request in flight as aborted without running completions: the objects that would receive
// them are being reset too.
struct NetState {
  NetState() {
    // The flag is static, so a state built again after a reset does not repeat libcurl's
    // process-wide set-up.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
  }
  ~NetState() {
    for (auto& r : active) {
      // libcurl wants each easy handle taken out before the multi handle is cleaned up. The
      // completion is cleared before FinishAborted so that ending the request cannot reach it.
      curl_multi_remove_handle(multi, static_cast<CURL*>(r->easy_));
      r->completion_ = nullptr;
      r->FinishAborted();
    }
    for (auto& r : finished) r->completion_ = nullptr;
    if (multi) curl_multi_cleanup(multi);
  }
  NetState(const NetState&) = delete;
  NetState& operator=(const NetState&) = delete;

  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<WebRequest>> active;    // in the multi handle
  std::vector<std::shared_ptr<WebRequest>> finished;  // done, completion not yet run
  // True only while curl_multi_perform runs. libcurl calls back into the program from there and
  // does not allow handles to be removed meanwhile, so Cancel checks this first.
  bool inPerform = false;
  std::optional<NetworkReachability> reachabilityOverride;
};

}  // namespace detail

namespace {
using detail::NetState;

// Looks the state up without creating it, so stepping, cancelling or counting before the first
// request stays free of side effects.
NetState* ExistingState() { return Singleton<NetState>::Exists() ? &Singleton<NetState>::Instance() : nullptr; }

std::optional<NetworkReachability> FromEnvironment() {
  const char* v = std::getenv("YELVO_NETWORK");
  if (!v || !*v) return std::nullopt;
  std::string_view s(v);
  if (s == "none") return NetworkReachability::NotReachable;
  if (s == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (s == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  Debug::LogWarning("YELVO_NETWORK should be none, carrier or lan; ignoring it");
  return std::nullopt;
}

// Kept outside NetState, so the hook outlives a reset of the state.
std::function<void(const std::string&)>& RefusalHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface without an address has a null ifa_addr, so this test must come before the
    // family is read.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) continue;
    up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
  }
  freeifaddrs(list);
  return up;
}

}  // namespace

void Net::Register() {
  auto& app = Application::Get();
  app.AddHook(FrameSlot::Net, "net", [](float) { Net::Step(); });
}

// Each path leaves the request in one of the two lists, so its completion waits for a later Step
// even when the result is false. The refused list is checked before the closed one: an address in
// both is refused.
bool Net::Start(const std::shared_ptr<WebRequest>& request) {
  NetState& s = Singleton<NetState>::Instance();
  if (request->IsDone()) {  // aborted before it was sent
    s.finished.push_back(request);
    return false;
  }
  if (IsRefused(request->Url())) {
    Debug::LogError("Net: refused " + request->Url() + ": $YELVO_REFUSED_HOSTS names its address");
    request->Fail(WebRequestResult::ConnectionError, "Refused address", "the address is in YELVO_REFUSED_HOSTS");
    s.finished.push_back(request);
    // The hook is copied before the call, so it may replace itself through SetRefusalHook while
    // running.
    if (auto hook = RefusalHook()) hook(request->Url());
    return false;
  }
  if (IsClosed(request->Url())) {
    // As the closed port answers, without a socket: the completion runs at the next Step, whatever
    // the machine's load.
    request->Fail(WebRequestResult::ConnectionError, "Cannot connect to destination host",
                  "the address is in YELVO_CLOSED_HOSTS");
    s.finished.push_back(request);
    return true;
  }
  auto* easy = static_cast<CURL*>(request->Prepare());
  if (!easy) {
    s.finished.push_back(request);
    return false;
  }
  if (!s.multi || curl_multi_add_handle(s.multi, easy) != CURLM_OK) {
    request->Fail(WebRequestResult::ConnectionError, "Failed to start request", "curl_multi_add_handle failed");
    s.finished.push_back(request);
    return false;
  }
  s.active.push_back(request);
  return true;
}

// False means libcurl is in the middle of a transfer step and the request is still active; the
// caller has to try again later. True means the multi handle no longer drives it.
bool Net::Cancel(WebRequest& request) {
  NetState* s = ExistingState();
  if (!s) return true;
  if (s->inPerform) return false;
  auto it = std::find_if(s->active.begin(), s->active.end(), [&](const auto& r) { return r.get() == &request; });
  if (it == s->active.end()) return true;
  curl_multi_remove_handle(s->multi, static_cast<CURL*>(request.easy_));
  // Copied to the finished list before the erase, which could otherwise drop the last reference to
  // the request.
  s->finished.push_back(*it);
  s->active.erase(it);
  return true;
}

void Net::Step() {
  NetState* s = ExistingState();
  if (!s) return;
  if (!s->active.empty()) {
    int running = 0;
    s->inPerform = true;
    curl_multi_perform(s->multi, &running);
    s->inPerform = false;
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(s->multi, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      // The message dies with remove_handle; take what it says first.
      CURL* easy = m->easy_handle;
      const CURLcode code = m->data.result;
      curl_multi_remove_handle(s->multi, easy);
      auto it = std::find_if(s->active.begin(), s->active.end(), [&](const auto& r) { return r->easy_ == easy; });
      if (it == s->active.end()) continue;
      std::shared_ptr<WebRequest> r = *it;
      s->active.erase(it);
      r->Finish(code);
      s->finished.push_back(std::move(r));
    }
  }
  // Reached with no active transfers too, since requests that failed in Start wait here for their
  // completions.
  if (s->finished.empty()) return;
  // Completions may send, abort or reset; what they finish runs at the next Step.
  auto done = std::move(s->finished);
  s->finished.clear();
  // Only the local list is used from here on: a completion may reset the state and leave `s`
  // dangling.
  for (auto& r : done) r->RunCompletion();
}

// Returns at once when a completion is already waiting, because sleeping would delay it, or when
// nothing is in flight. Otherwise it sleeps until a socket stirs or the time is up.
void Net::WaitForActivity(int milliseconds) {
  NetState* s = ExistingState();
  if (!s || s->active.empty() || !s->finished.empty()) return;
  curl_multi_poll(s->multi, nullptr, 0, std::max(0, milliseconds), nullptr);
}

// Completions of the batch that Step is currently running are no longer counted.
int Net::PendingCount() {
  NetState* s = ExistingState();
  return s ? static_cast<int>(s->active.size() + s->finished.size()) : 0;
}

// The override wins over the environment, which wins over the interface probe. The probe cannot
// tell carrier from local networks and reports any live interface as local.
NetworkReachability Net::InternetReachability() {
  if (NetState* s = ExistingState(); s && s->reachabilityOverride) return *s->reachabilityOverride;
  if (auto env = FromEnvironment()) return *env;
  return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Net::SetReachabilityOverride(std::optional<NetworkReachability> value) {
  Singleton<NetState>::Instance().reachabilityOverride = value;
}

std::string Net::Authority(const std::string& url) {
  std::string_view u(url);
  std::string scheme;
  if (const size_t at = u.find("://"); at != std::string_view::npos) {
    scheme = std::string(u.substr(0, at));
    u.remove_prefix(at + 3);
  }
  // The path is cut off before the search for '@', so an '@' in a path or query is not taken for
  // the end of the user part.
  u = u.substr(0, u.find_first_of("/?#"));
  if (const size_t at = u.rfind('@'); at != std::string_view::npos) u.remove_prefix(at + 1);
  std::string host(u), port;
  // A colon with ']' after it belongs to a bracketed IPv6 host: [::1] has no port, while
  // [::1]:8080 splits at the last colon.
  if (const size_t colon = u.rfind(':'); colon != std::string_view::npos && u.find(']', colon) == std::string_view::npos) {
    host = std::string(u.substr(0, colon));
    port = std::string(u.substr(colon + 1));
  }
  if (host.empty()) return {};
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (host == "localhost") host = "127.0.0.1";
  if (port.empty()) port = scheme == "https" ? "443" : "80";
  return host + ":" + port;
}

namespace {
// Whether `url`'s address is among the comma-separated entries of the environment variable `name`.
bool Listed(const char* name, const std::string& url) {
  const char* list = std::getenv(name);
  if (!list || !*list) return false;
  const std::string target = Net::Authority(url);
  if (target.empty()) return false;
  std::string_view rest(list);
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    std::string entry(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    entry.erase(0, entry.find_first_not_of(' '));
    entry.erase(entry.find_last_not_of(' ') + 1);
    // Entries are normalised like the URL, so one without scheme or port means port 80: localhost
    // does not match an https URL, but localhost:443 does.
    if (!entry.empty() && Net::Authority(entry) == target) return true;
  }
  return false;
}
}  // namespace

bool Net::IsRefused(const std::string& url) { return Listed("YELVO_REFUSED_HOSTS", url); }
bool Net::IsClosed(const std::string& url) { return Listed("YELVO_CLOSED_HOSTS", url); }

// Hands back the previous hook so the caller can restore it; an empty function turns the notice
// off.
std::function<void(const std::string& url)> Net::SetRefusalHook(std::function<void(const std::string& url)> hook) {
  return std::exchange(RefusalHook(), std::move(hook));
}

}  // namespace engine::net
