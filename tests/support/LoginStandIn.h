#pragma once
// A test's login stand-in (tools/loginserver): started in a scratch folder of its own, and asked for
// tokens as the desktop build's login asks it (an account proved by its name and password, for a login
// kind and a game device). A game server checks the tokens with LoginPublicKey(login).
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/Net.h"
#include "engine/net/WebRequest.h"
#include "support/GameServerProcess.h"

namespace testsupport {

inline bool StartLoginStandIn(GameServerProcess& login, std::vector<std::string> extraArgs = {}) {
  GameServerProcess::Options options;
  options.program = "loginserver";
  options.extraArgs = std::move(extraArgs);
  return login.Start(options);
}

// The public half of the stand-in's key, for the game server's --login-public-key.
inline std::string LoginPublicKey(const GameServerProcess& login) { return login.ScratchDir() + "/login/login_public.pem"; }

struct ProvedLogin {
  int status = 0;  // the stand-in's HTTP answer; 0 when it did not answer
  std::string id;
  std::string token;
};

// The stand-in's HTTP status and body for a POST of `body` to its login route, as any program on the
// machine may send it; status 0 when it did not answer. The request is stepped here until it ends (at
// most 30 s).
struct LoginAnswer {
  int status = 0;
  std::string text;
  int retryAfter = 0;  // the Retry-After of a 429, in seconds
};
inline LoginAnswer PostLogin(const GameServerProcess& login, const std::string& body) {
  auto request = engine::net::WebRequest::Post(login.Url("/login/token"), body, "application/json");
  request->Send();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
    engine::net::Net::WaitForActivity(10);
    engine::net::Net::Step();
  }
  LoginAnswer out;
  if (!request->IsDone() || request->IsNetworkError()) return out;
  out.status = static_cast<int>(request->ResponseCode());
  out.text = request->Text();
  out.retryAfter = std::atoi(request->GetResponseHeader("Retry-After").c_str());
  return out;
}

// The stand-in's answer to a login of the account `name`, as it stands.
inline LoginAnswer PostProof(const GameServerProcess& login, const std::string& name, const std::string& password,
                             const std::string& device, const std::string& kind = "facebook") {
  return PostLogin(login, nlohmann::json{{"name", name}, {"password", password}, {"kind", kind}, {"device", device}}.dump());
}

// The stand-in's answer to a login of the account `name`.
inline ProvedLogin ProveLogin(const GameServerProcess& login, const std::string& name, const std::string& password,
                              const std::string& device, const std::string& kind = "facebook") {
  const LoginAnswer answer = PostProof(login, name, password, device, kind);
  ProvedLogin out;
  out.status = answer.status;
  const nlohmann::json doc = nlohmann::json::parse(answer.text, nullptr, false);
  if (out.status == 200 && doc.is_object()) {
    out.id = doc.value("id", std::string());
    out.token = doc.value("token", std::string());
  }
  return out;
}

}  // namespace testsupport
