#pragma once
// Base of every model: an object that holds one feature's data, reads it from the preference store
// when it starts and writes it back whenever it changes (each model saves itself, under its own fixed
// keys; nothing saves at exit). It gives the store operations and the list and dictionary texts.
//
// Models are made once by ObjectManager and live for the whole run.
#include <optional>
#include <string>
#include <vector>

#include "core/Serialization.h"
#include "engine/text/OrderedDict.h"

namespace Orv {

class BaseModel {
 public:
  BaseModel() = default;
  virtual ~BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;

  // Start-up after construction: read the saved data, register listeners, derive state.
  virtual void InitModel() {}
  virtual void ParseDataFromDB() {}
  virtual void ParseDataFromServer(const std::string& json) { (void)json; }

  // Writes the value unchanged under the key; an absent key or value does nothing.
  virtual void SaveItem(const std::optional<std::string>& key, const std::optional<std::string>& value);
  // The stored text; "" for a key never written; absent for an absent key.
  virtual std::optional<std::string> GetItem(const std::optional<std::string>& key);
  virtual void RemoveItem(const std::optional<std::string>& key);

  // {"target":[items]}.
  template <class T>
  std::string ListToJson(const std::vector<T>& list) const {
    return WriteRecord(Serialization<T>(list));
  }
  // Absent for an empty text (callers keep their own default then); an unreadable text logs an
  // error and gives an empty list.
  template <class T>
  std::optional<std::vector<T>> ListFromJson(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    Serialization<T> s;
    ReadRecord(text, s);
    return std::move(s.ToList());
  }
  // {"keys":[…],"values":[…]} in the dictionary's enumeration order.
  template <class K, class V>
  std::string DicToJson(const engine::OrderedDict<K, V>& dic) const {
    Serialization<K, V> s(dic);
    s.OnBeforeSerialize();
    return WriteRecord(s);
  }
  template <class K, class V>
  std::optional<engine::OrderedDict<K, V>> DicFromJson(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    Serialization<K, V> s;
    ReadRecord(text, s);
    s.OnAfterDeserialize();
    return std::move(s.ToDictionary());
  }

 private:
  template <class R>
  static std::string WriteRecord(const R& r) {
    engine::detail::RecordAdapter<R> a(const_cast<R&>(r));  // writing only reads the fields
    return WriteAccess(a);
  }
  template <class R>
  static void ReadRecord(const std::string& text, R& r) {
    engine::detail::RecordAdapter<R> a(r);
    ReadAccess(text, a);
  }
  // Kept out of line so that the JSON library stays out of this header.
  static std::string WriteAccess(engine::RecordAccess& record);
  static bool ReadAccess(const std::string& text, engine::RecordAccess& record);
};

}  // namespace Orv
