#pragma once
// A description placed on an enumeration value: a text and a number (the town's map part and
// restaurant values name their map part asset or the slot to move to). C++ has no attributes, so the
// owning subsystem registers each value's list once from its Register function; GetEnumDescription
// reads them back.
#include <string>
#include <typeindex>
#include <vector>

namespace Orv {

class EnumDescriptionAttribute {
 public:
  EnumDescriptionAttribute(std::string descripton_, int num_) : descripton(std::move(descripton_)), num(num_) {}
  std::string descripton;
  int num = 0;
};

class EnumDescriptions {
 public:
  template <class E>
  static void Register(E value, std::vector<EnumDescriptionAttribute> attributes) {
    Add(typeid(E), static_cast<long long>(value), std::move(attributes));
  }
  // A new list: empty for a value without descriptions.
  template <class E>
  static std::vector<EnumDescriptionAttribute> Of(E value) {
    return Get(typeid(E), static_cast<long long>(value));
  }
  static void Clear();

 private:
  static void Add(std::type_index type, long long value, std::vector<EnumDescriptionAttribute> attributes);
  static std::vector<EnumDescriptionAttribute> Get(std::type_index type, long long value);
};

}  // namespace Orv
