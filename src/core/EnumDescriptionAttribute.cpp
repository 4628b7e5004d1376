/*
 * Keeps one process-wide table of description lists, keyed by enumeration type and number
 * together, so equal numbers of two enumerations stay apart.
 */
#include "core/EnumDescriptionAttribute.h"

#include <map>
#include <utility>

namespace Orv {
namespace {
using Key = std::pair<std::type_index, long long>;
std::map<Key, std::vector<EnumDescriptionAttribute>>& Table() {
  // Built on first use, so a registration finds it ready however early it runs.
  static std::map<Key, std::vector<EnumDescriptionAttribute>> table;  // fixed data, filled at registration
  return table;
}
}  // namespace

void EnumDescriptions::Add(std::type_index type, long long value, std::vector<EnumDescriptionAttribute> attributes) {
  // Registering a value again replaces its whole list.
  Table()[{type, value}] = std::move(attributes);
}

std::vector<EnumDescriptionAttribute> EnumDescriptions::Get(std::type_index type, long long value) {
  auto it = Table().find({type, value});
  return it == Table().end() ? std::vector<EnumDescriptionAttribute>{} : it->second;
}

void EnumDescriptions::Clear() { Table().clear(); }

}  // namespace Orv
