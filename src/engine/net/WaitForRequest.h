#pragma once
// Lets a routine wait for a web request:
//
//   auto request = net::WebRequest::Get(url);
//   net::WebRequest& done = co_await net::WaitForRequest(request);
//
// The request is sent when the wait begins if nobody sent it yet. The routine resumes on the first
// frame, after the one that began the wait, where the request is done; the awaiter holds the
// request, so it lives until the routine has read it. A routine stopped while waiting leaves the
// request running (Dispose it first when the answer is no longer wanted).
#include <memory>
#include <utility>

#include "engine/net/WebRequest.h"
#include "engine/scene/Routine.h"

namespace engine::net {

struct WaitForRequest : WaitUntil {
  explicit WaitForRequest(std::shared_ptr<WebRequest> r)
      : WaitUntil([r] { return !r || r->IsDone(); }), request(std::move(r)) {}

  void await_suspend(Routine::Handle h) const {
    if (request && !request->IsSent()) request->Send();
    WaitUntil::await_suspend(h);
  }
  // Only valid with a request; a routine that may pass none checks before waiting.
  WebRequest& await_resume() const noexcept { return *request; }

  std::shared_ptr<WebRequest> request;
};

}  // namespace engine::net
