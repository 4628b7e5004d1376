#include "story/commands/GuideCmd.h"

#include <algorithm>

#include "core/EventManager.h"

namespace Orv {

void GuideCmdBase::Listen(int tag, std::function<void(const engine::EventData&)> fn) {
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

void GuideCmdBase::UnlistenAll() {
  const std::vector<int> tags = tags_;
  for (int t : tags) Unlisten(t);
}

}  // namespace Orv
