#pragma once
// The JSON wrappers for collections that models save:
//   Serialization<T>     a list as {"target":[items]}
//   Serialization<K, V>  a dictionary as {"keys":[keys],"values":[values]}, pairs in the dictionary's
//                        (C#) enumeration order; reading pairs up the two arrays as far as the shorter
//                        one goes and ignores the rest; a repeated key keeps its first value.
// Items may be numbers, texts, booleans or records with a field list.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/text/OrderedDict.h"

namespace Orv {

template <class... Ts>
class Serialization;

template <class T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
  const std::vector<T>& ToList() const { return target; }
  std::vector<T>& ToList() { return target; }

 private:
  std::vector<T> target;

  YELVO_RECORD(Serialization, target)
};

template <class K, class V>
class Serialization<K, V> {
 public:
  using Dictionary = engine::OrderedDict<K, V>;
  Serialization() = default;
  explicit Serialization(Dictionary dic) : target(std::move(dic)) {}
  const Dictionary& ToDictionary() const { return target; }
  Dictionary& ToDictionary() { return target; }

  // Lines the two arrays up with the dictionary before writing.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    keys.reserve(target.size());
    values.reserve(target.size());
    for (const auto& [k, v] : target) {
      keys.push_back(k);
      values.push_back(v);
    }
  }
  // Rebuilds the dictionary from the arrays after reading.
  void OnAfterDeserialize() {
    target = Dictionary();
    size_t n = std::min(keys.size(), values.size());
    for (size_t i = 0; i < n; ++i) target.try_emplace(keys[i], values[i]);
  }

 private:
  std::vector<K> keys;
  std::vector<V> values;
  Dictionary target;  // not written

  YELVO_RECORD(Serialization, keys, values)
};

}  // namespace Orv
