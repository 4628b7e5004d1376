/*
 * Turns a record to and from JSON by wrapping it in a short-lived adapter, whose Visit forwards to
 * the record's own virtual field list.
 */
#include "core/BaseVO.h"

#include "engine/base/TypeName.h"
#include "engine/json/Json.h"

namespace Orv {
namespace {
class VOAccess final : public engine::RecordAccess {
 public:
  explicit VOAccess(BaseVO& vo) : vo_(vo) {}
  void Visit(engine::FieldVisitor& v) override { vo_.VisitFields(v); }

 private:
  BaseVO& vo_;
};
}  // namespace

std::string BaseVO::ToJson() const {
  VOAccess a(const_cast<BaseVO&>(*this));  // writing only reads the fields
  return engine::json::ToJson(static_cast<engine::RecordAccess&>(a));
}

bool BaseVO::FromJsonOverwrite(const std::string& text) {
  VOAccess a(*this);
  // typeid of the dereferenced object names the most derived record, not BaseVO.
  return engine::json::FromJsonOverwrite(text, static_cast<engine::RecordAccess&>(a), engine::TypeName(typeid(*this)));
}

}  // namespace Orv
