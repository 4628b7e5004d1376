#pragma once
// The short class name of a type, as the game's log lines and traces print it ("IAreaStoryVo", not
// "Orv::IAreaStoryVo" or a mangled name): namespaces and template arguments are dropped.
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeNameOf() {
  return TypeName(typeid(T));
}

}  // namespace engine
