#pragma once
// Bases of the tutorial's script commands. A command owns one data record (`data`), read from its
// script line's JSON object by CmdDataReader; a line without data leaves it without a record. The
// command's bus listeners are registered in Execute and removed together when it is destroyed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CmdFactory.h"
#include "core/Command.h"
#include "engine/scene/Callback.h"
#include "engine/scene/EventData.h"
#include "story/commands/CmdDataReader.h"

namespace Orv {

class GuideCmdBase : public Command {
 public:
  // Whether a script line of this command needs a data part (its record has fields).
  static constexpr bool kNeedsData = false;
  void OnDestroy() override { UnlistenAll(); }
  bool Executing() const { return mState == CommandState::Execute; }
  bool Listening(int tag) const;

 protected:
  // One listener per tag; it does nothing once the command is gone.
  void Listen(int tag, std::function<void(const engine::EventData&)> fn);
  void Unlisten(int tag);
  void UnlistenAll();
  void FinishNow() { SetState(CommandState::Finish); }
  // Expires when the command is freed: for callbacks that outlive a listener registration.
  std::weak_ptr<int> AliveToken() const { return alive_; }
  // An end action for an overlay or a view: finishes the command while it executes, does nothing
  // once the command is gone.
  engine::Action FinishAction();

 private:
  std::vector<int> tags_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <class D>
class GuideCmd : public GuideCmdBase {
 public:
  using Data = D;
  static constexpr bool kNeedsData = true;
  void Init(const std::string& text) override {
    if (text.empty()) return;
    data.emplace();
    std::string error;
    if (!CmdDataReader::Read(text, *data, error)) data.reset();
    dataError = error;
  }
  std::optional<D> data;
  std::string dataError;  // what the reader could not take (empty when all went in)
};

// The tutorial's command names: registered with CmdFactory and noted, so the guide manager can check
// a script's lines before parsing it.
void NoteGuideCmd(const std::string& name, bool needsData);
bool IsGuideCmd(const std::string& name);
bool GuideCmdNeedsData(const std::string& name);
template <class T>
void RegisterGuideCmd(const std::string& name) {
  CmdFactory::GetInstance().Register<T>(name);
  NoteGuideCmd(name, T::kNeedsData);
}

}  // namespace Orv
