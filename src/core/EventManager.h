#pragma once
// The game's event bus: an integer tag with a payload, handed to every listener registered for that
// tag, from the last registered to the first.
//
// A listener is bound to an owner and a handler (engine::Bind(this, &T::OnX), or a lambda with an
// explicit key) and two listeners are equal when both match, so code removes a listener by building
// it again. A tag's list never holds two equal listeners. A listener whose owner is gone is skipped
// and dropped.
//
// Walk rules (the bus reads its live lists, it never copies them): a dispatch calls each listener
// that was registered when it began at most once, from the last to the first; listeners added
// during the dispatch are first called by the next one; listeners removed during it are not called
// if they had not run yet. Listeners may dispatch again (nested dispatches run to completion first).
//
// Main thread only. Reached through Instance()/GetInstance(); the engine reset discards it.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/EventData.h"

namespace Orv {

using EventListener = engine::Callback<void(int, const engine::EventData&)>;

// Tags may be given as integers or as values of the integer-based id enumerations.
template <class T>
concept EventTag = std::is_same_v<T, int> || (std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int>);

template <EventTag T>
constexpr int TagValue(T tag) {
  return static_cast<int>(tag);
}

class EventManager {
 public:
  static constexpr int EVENT_SET_LOCALIZATION = 90000001;
  static constexpr int EVENT_NEW_DAY = 90000002;  // reserved: nothing raises it
  static constexpr int EVENT_CLICK_BUTTON = 90000003;
  static constexpr int EVENT_SHOW_VIEW = 90000004;
  static constexpr int EVENT_SHOW_VIEW_ANI_END = 90000005;
  static constexpr int EVENT_CLOSE_VIEW = 90000006;
  static constexpr int EVENT_CLOSE_VIEW_ANI_START = 90000007;
  static constexpr int EVENT_NATIVE_PURCHASE_COMPLETE = 90000008;
  static constexpr int EVENT_PURCHASE_COMPLETE = 90000009;
  static constexpr int EVENT_DISPLAY_ALTER = 90000010;
  static constexpr int EVENT_SHOW_POP = 90000011;
  static constexpr int EVENT_HIDE_POP = 90000012;  // reserved: nothing raises it
  static constexpr int EVENT_PURCHASE_COMPLETE_BACK = 90000013;
  static constexpr int EVENT_SHOW_ERROR_POP = 90000014;
  static constexpr int EVENT_BTN_TOUCH_BEGIN = 90000015;
  static constexpr int EVENT_VIDEO_SUCCESS = 90000016;
  static constexpr int EVENT_UPDATE_MAIL_ID = 90000017;
  static constexpr int EVENT_UPDATE_SERVER_SHOP_PRO_LIST = 90000018;
  static constexpr int EVENT_FACEBOOK_LOGIN_CALLBACK = 90000019;

  static EventManager& Instance();
  static EventManager& GetInstance() { return Instance(); }

  // An empty listener is ignored; an equal listener already under the tag leaves the list as it is.
  void AddEventListener(int tag, const EventListener& listener);
  // Removes the equal listener from the tag's list; the (possibly empty) list stays.
  void RemoveEventListener(int tag, const EventListener& listener);
  void RemoveAllListener();
  void DispatchEvent(int tag, const engine::EventData& data = {});

  template <EventTag T>
    requires(!std::is_same_v<T, int>)
  void AddEventListener(T tag, const EventListener& listener) {
    AddEventListener(TagValue(tag), listener);
  }
  template <EventTag T>
    requires(!std::is_same_v<T, int>)
  void RemoveEventListener(T tag, const EventListener& listener) {
    RemoveEventListener(TagValue(tag), listener);
  }
  template <EventTag T>
    requires(!std::is_same_v<T, int>)
  void DispatchEvent(T tag, const engine::EventData& data = {}) {
    DispatchEvent(TagValue(tag), data);
  }

  // For tests and tools: whether the tag has a list (made by its first registration) and its size.
  bool HasList(int tag) const { return eventCache_.count(tag) != 0; }
  int ListenerCount(int tag) const;

 private:
  struct Entry {
    std::shared_ptr<const EventListener> listener;  // shared so a running listener survives its removal
    uint64_t seq;  // registration order over the whole bus; lets a walk recognise entries it has passed
  };
  std::unordered_map<int, std::vector<Entry>> eventCache_;
  uint64_t nextSeq_ = 1;
};

}  // namespace Orv
