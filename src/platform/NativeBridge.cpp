/*
 * Stands between game code and the platform functions it calls by class and method name. A call is
 * recorded, then answered by a scripted handler or else a built-in one. Answers that come later
 * travel the other way: PostMessage and RunLater queue them, and a frame hook, added on first use,
 * lets DeliverDue run the tasks and send due messages to scene objects.
 */
#include "platform/NativeBridge.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "platform/AnalyticsBridge.h"
#include "platform/NoticeBridge.h"
#include "platform/TestStoreBridge.h"
#include "platform/SDKManager.h"

namespace Orv {

namespace {
std::string Key(const std::string& cls, const std::string& method) { return cls + "." + method; }

// A value that is neither text, number nor boolean gives empty text, so a call without an answer
// reads as "" through CallString.
std::string ValueText(const BridgeValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<int64_t>(&v)) return engine::NumberFormat::ToString(*i);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return "";
}

}  // namespace

std::string ArgText(const NativeBridge::Args& args, size_t i) {
  return i < args.size() ? ValueText(args[i]) : std::string();
}
// A missing argument and text both give 0; even "12" is not parsed.
int64_t ArgInt(const NativeBridge::Args& args, size_t i) {
  if (i >= args.size()) return 0;
  if (const auto* v = std::get_if<int64_t>(&args[i])) return *v;
  if (const auto* b = std::get_if<bool>(&args[i])) return *b ? 1 : 0;
  return 0;
}
// More lenient than CallBool: any non-zero number and the exact text "true" count as true.
bool ArgBool(const NativeBridge::Args& args, size_t i) {
  if (i >= args.size()) return false;
  if (const auto* b = std::get_if<bool>(&args[i])) return *b;
  if (const auto* v = std::get_if<int64_t>(&args[i])) return *v != 0;
  return ArgText(args, i) == "true";
}

std::string NativeBridge::Call::Text() const {
  std::string out = method + "(";
  for (size_t i = 0; i < args.size(); ++i) out += (i ? "," : "") + ValueText(args[i]);
  return out + ")";
}

NativeBridge& NativeBridge::Instance() { return engine::Singleton<NativeBridge>::Instance(); }

NativeBridge::NativeBridge() { InstallHandlers(); }

void NativeBridge::InstallHandlers() {
  InstallDeviceHandlers();
  InstallAccountHandlers();
  InstallShopHandlers();
  AnalyticsBridge::Install(*this);
  NoticeBridge::Install(*this);
  TestStoreBridge::Install(*this);
  // The error-report bridge is opened by its manager and never called.
  (void)kVigiloBridge;
}

BridgeValue NativeBridge::CallStatic(const std::string& cls, const std::string& method, Args args) {
  NativeBridge& self = Instance();
  Call call{cls, method, std::move(args)};
  // Recorded before dispatch, so a call with no handler is listed too. The handler reads the local
  // copy's arguments, which stay valid if it makes another call and the list grows.
  self.calls.push_back(call);
  return self.Dispatch(cls, method, call.args);
}

BridgeValue NativeBridge::Dispatch(const std::string& cls, const std::string& method, const Args& args) {
  const std::string key = Key(cls, method);
  // Scripted handlers come first, so a script can replace a built-in answer without removing it.
  if (auto it = scripted_.find(key); it != scripted_.end()) return it->second(args);
  if (auto it = builtIn_.find(key); it != builtIn_.end()) return it->second(args);
  engine::Debug::LogError("NativeBridge: " + cls + " has no static method '" + method + "'");
  return {};
}

std::string NativeBridge::CallString(const std::string& cls, const std::string& method, Args args) {
  return ValueText(CallStatic(cls, method, std::move(args)));
}

int64_t NativeBridge::CallInt(const std::string& cls, const std::string& method, Args args) {
  const BridgeValue v = CallStatic(cls, method, std::move(args));
  // Wraps the answer as a one-element argument list to reuse ArgInt's rules: true becomes 1.
  Args one{v};
  return ArgInt(one, 0);
}

bool NativeBridge::CallBool(const std::string& cls, const std::string& method, Args args) {
  const BridgeValue v = CallStatic(cls, method, std::move(args));
  // Only a real boolean counts; the number 1 or the text "true" gives false.
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  return false;
}

void NativeBridge::Define(const std::string& cls, const std::string& method, Handler handler) {
  builtIn_[Key(cls, method)] = std::move(handler);
}

void NativeBridge::Script(const std::string& cls, const std::string& method, Handler handler) {
  scripted_[Key(cls, method)] = std::move(handler);
}

void NativeBridge::ScriptAnswer(const std::string& cls, const std::string& method, BridgeValue answer) {
  Script(cls, method, [answer](const Args&) { return answer; });
}

std::vector<std::string> NativeBridge::CallsOf(const std::string& cls, const std::string& method) const {
  std::vector<std::string> out;
  for (const Call& c : calls)
    if (c.cls == cls && c.method == method) out.push_back(c.Text());
  return out;
}

void NativeBridge::PostMessage(const std::string& receiver, const std::string& method, const std::string& text,
                               float delaySeconds) {
  EnsureHook();
  // A negative delay counts as none. The frame number is kept so that even an undelayed message
  // waits for a later frame.
  pending.push_back({receiver, method, text, engine::Time::realtimeSinceStartup() + std::max(0.0f, delaySeconds),
                     engine::Time::frameCount()});
}

void NativeBridge::EnsureHook() {
  if (hooked_) return;
  hooked_ = true;
  // Runs with the web transfers, before the scene entry and the updates: a message is a native answer
  // arriving at the start of a frame.
  engine::Application::Get().AddHook(engine::FrameSlot::Net, "native-messages", [](float) {
    // The hook does nothing while no bridge instance exists.
    if (engine::Singleton<NativeBridge>::Exists()) Instance().DeliverDue();
  });
}

void NativeBridge::RunLater(std::function<void()> task) {
  EnsureHook();
  tasks.push_back(std::move(task));
}

void NativeBridge::DeliverDue() {
  std::vector<std::function<void()>> work;
  // The swap empties the queue first, so a task queued by a running task waits for the next
  // delivery instead of changing the list being walked.
  work.swap(tasks);
  for (auto& task : work) task();
  const float now = engine::Time::realtimeSinceStartup();
  const int64_t frame = engine::Time::frameCount();
  std::vector<Message> due;
  for (auto it = pending.begin(); it != pending.end();) {
    // A message posted in frame 10 with no delay can go out from frame 11 on, which also holds for
    // one posted by a task just run.
    if (it->postedFrame < frame && it->dueAt <= now) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  // Due messages have left pending by now, so a receiver may post new ones without disturbing this
  // loop. They go out in posting order, not by due time.
  for (const Message& m : due) {
    // Noted before the target is looked up, so messages that find no receiver are listed as well.
    delivered.push_back(m);
    engine::GameObject* target = nullptr;
    if (engine::Singleton<SDKManager>::Exists() && m.receiver == "SDKMessenger")
      target = SDKManager::Instance().sdkMessenger.Get();
    // Also the fallback for SDKMessenger when its manager does not exist or holds no object.
    if (!target) target = engine::GameObject::FindGlobal(m.receiver);
    if (!target) {
      engine::Debug::LogWarning("NativeBridge: no scene object '" + m.receiver + "' for the message " + m.method);
      continue;
    }
    target->SendMessage(m.method, engine::EventData(m.text), true);
  }
}

}  // namespace Orv
