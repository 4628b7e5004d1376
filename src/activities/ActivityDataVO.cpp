#include "activities/ActivityDataVO.h"

#include "activities/ActivityVO.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

std::string ActivityDataVO::ToStoredJson() const {
  // Writing only reads the fields.
  engine::detail::RecordAdapter<ActivityDataVO> access(const_cast<ActivityDataVO&>(*this));
  engine::json::Value out;
  engine::json::ToValue(access, out);
  out["parameters"] = parameters ? *parameters : engine::json::Value();
  return engine::json::Dump(out);
}

std::optional<ActivityDataVO> ActivityDataVO::FromStoredJson(const std::string& text) {
  engine::json::Value value;
  if (!engine::json::TryParseQuiet(text, value) || !value.is_object()) return std::nullopt;
  ActivityDataVO vo;
  engine::detail::RecordAdapter<ActivityDataVO> access(vo);
  int refused = 0;
  if (!engine::json::FromValueOverwrite(value, access, "ActivityDataVO", &refused) || refused > 0) return std::nullopt;
  if (!ActivityVO::ReadParameters(value, vo.parameters)) return std::nullopt;
  return vo;
}
