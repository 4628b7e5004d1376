#pragma once
// The classes a story file may name in "Type", by their exact, case-sensitive names (misspellings
// included): track groups, tracks and items. Filled by explicit registration (RegisterStory, and tests
// for their own item classes); a name registered again is replaced. An item is made by filling a fresh
// object of its class from its JSON object through the class's field list: keys that name fields set
// them, absent keys keep the class defaults, other keys are ignored.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "story/engine/TimelineItem.h"

class TrackGroup;
class TimelineTrack;

class StoryClassRegistry {
 public:
  enum class Kind { Group, Track, Item };
  struct Entry {
    Kind kind = Kind::Item;
    std::function<std::shared_ptr<TrackGroup>()> makeGroup;
    std::function<std::unique_ptr<TimelineTrack>()> makeTrack;
    std::function<std::shared_ptr<TimelineItem>(const engine::json::Value&)> makeItem;
  };

  template <class T>
  static void RegisterGroup(const std::string& name) {
    Entry e;
    e.kind = Kind::Group;
    e.makeGroup = [] { return std::make_shared<T>(); };
    Add(name, std::move(e));
  }
  template <class T>
  static void RegisterTrack(const std::string& name) {
    Entry e;
    e.kind = Kind::Track;
    e.makeTrack = [] { return std::make_unique<T>(); };
    Add(name, std::move(e));
  }
  template <class T>
  static void RegisterItem(const std::string& name) {
    Entry e;
    e.kind = Kind::Item;
    e.makeItem = [name](const engine::json::Value& data) -> std::shared_ptr<TimelineItem> {
      auto item = std::make_shared<T>();
      engine::detail::RecordAdapter<T> access(*item);
      engine::json::FromValueOverwrite(data, access, name);
      return item;
    };
    Add(name, std::move(e));
  }

  // Null when no class has that name.
  static const Entry* Find(const std::string& name);
  static void Remove(const std::string& name);

 private:
  static void Add(const std::string& name, Entry entry);
};
