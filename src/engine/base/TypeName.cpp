/*
 * Shortens a type's name by demangling it, cutting at the first '<' and then removing everything
 * up to the last "::".
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free; if it fails, the raw name is
  // shortened instead.
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && full) ? std::string(full.get()) : std::string(type.name());
  // Cut template arguments first, so that "Orv::KeyValueVO<int, std::string>" gives "KeyValueVO".
  if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace engine
