/*
 * Ties a guide command's event listeners and finish callback to its lifetime: both hold a weak
 * reference to alive_ and do nothing once it has expired. The tags in tags_ tell which listeners
 * to remove. A separate static registry records guide command names.
 */
#include "story/commands/GuideCmd.h"

#include <algorithm>
#include <set>

#include "core/EventManager.h"

namespace Orv {

void GuideCmdBase::Listen(int tag, std::function<void(const engine::EventData&)> fn) {
  // A second handler for the same tag is dropped; the first stays.
  if (Listening(tag)) return;
  tags_.push_back(tag);
  std::weak_ptr<int> alive = alive_;
  EventManager::Instance().AddEventListener(
      tag, EventListener::Owned(this, "GuideCmd#" + std::to_string(tag),
                                [alive, fn = std::move(fn)](int, const engine::EventData& d) {
                                  if (!alive.expired()) fn(d);
                                }));
}

bool GuideCmdBase::Listening(int tag) const { return std::find(tags_.begin(), tags_.end(), tag) != tags_.end(); }

void GuideCmdBase::Unlisten(int tag) {
  if (!Listening(tag)) return;
  std::erase(tags_, tag);
  EventManager::Instance().RemoveEventListener(
      tag, EventListener::Owned(this, "GuideCmd#" + std::to_string(tag), [](int, const engine::EventData&) {}));
}

engine::Action GuideCmdBase::FinishAction() {
  std::weak_ptr<int> alive = alive_;
  return engine::Action::Forever([this, alive] {
    // The alive test must come first, as Executing would otherwise run on a destroyed command.
    if (!alive.expired() && Executing()) FinishNow();
  });
}

void GuideCmdBase::UnlistenAll() {
  // Iterates over a copy because Unlisten erases from tags_.
  const std::vector<int> tags = tags_;
  for (int t : tags) Unlisten(t);
}

namespace {
struct GuideCmdNames {
  std::set<std::string> all, needData;
};
GuideCmdNames& Names() {
  static GuideCmdNames n;  // names only: kept over engine resets, as the registrations are remade
  return n;
}
}  // namespace

void NoteGuideCmd(const std::string& name, bool needsData) {
  Names().all.insert(name);
  if (needsData) Names().needData.insert(name);
}
bool IsGuideCmd(const std::string& name) { return Names().all.count(name) != 0; }
bool GuideCmdNeedsData(const std::string& name) { return Names().needData.count(name) != 0; }

}  // namespace Orv
