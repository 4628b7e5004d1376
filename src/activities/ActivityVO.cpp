/*
 * Turns a JSON record into an ActivityVO by way of a local one, so a refused record leaves the
 * caller's object unchanged.
 */
#include "activities/ActivityVO.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

bool ActivityVO::Read(const nlohmann::ordered_json& value, ActivityVO& out) {
  if (!value.is_object()) return false;
  ActivityVO vo;
  engine::detail::RecordAdapter<ActivityVO> access(vo);
  int refused = 0;
  if (!engine::json::FromValueOverwrite(value, access, "ActivityVO", &refused) || refused > 0) return false;
  // The settings are not among the declared fields, so the adapter does not fill them.
  if (!ReadParameters(value, vo.parameters)) return false;
  out = std::move(vo);
  return true;
}

std::optional<int64_t> ActivityVO::IdNumber(const std::string& id) {
  int64_t value = 0;
  const char* end = id.data() + id.size();
  // Stopping before the end means trailing text: "12a" is refused, as are " 7" and "+7", which
  // from_chars does not accept.
  auto [at, ec] = std::from_chars(id.data(), end, value);
  if (id.empty() || ec != std::errc() || at != end) return std::nullopt;
  return value;
}

bool ActivityVO::ReadParameters(const nlohmann::ordered_json& object, std::shared_ptr<const nlohmann::ordered_json>& out) {
  auto it = object.find("parameters");
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  out = std::make_shared<const nlohmann::ordered_json>(*it);
  return true;
}
