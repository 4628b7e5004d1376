/*
 * Reads or writes one top-level field of a record by its name. Both functions build a local
 * FieldAccess, let the record visit it, then return what it collected: the value read, or whether
 * a write took place. The visitor gets fields by reference, so a write lands directly in the
 * record.
 */
#include "core/ObjectTools.h"

namespace Orv {
namespace {
// Finds one top-level field and reads or writes it.
class FieldAccess final : public engine::NullFieldVisitor {
 public:
  FieldAccess(const std::string& field, const engine::EventData* write) : field_(field), write_(write) {}
  std::optional<engine::EventData> read;
  bool wrote = false;

  void Field(const char* name, bool& v) override { Handle(name, v); }
  void Field(const char* name, int32_t& v) override { Handle(name, v); }
  void Field(const char* name, int64_t& v) override { Handle(name, v); }
  void Field(const char* name, float& v) override { Handle(name, v); }
  void Field(const char* name, double& v) override { Handle(name, v); }
  // Texts are never converted: writing a number or a boolean to a text field leaves it unchanged
  // and wrote stays false.
  void Field(const char* name, std::string& v) override {
    if (field_ != name) return;
    if (!write_) {
      read = engine::EventData(v);
    } else if (write_->kind() == engine::EventData::Kind::String) {
      v = write_->AsString();
      wrote = true;
    }
  }
  // Nested records are not this record's own fields.
  void Record(const char*, engine::RecordAccess&) override {}
  void List(const char*, engine::ListAccess&) override {}

 private:
  static bool IsNumber(engine::EventData::Kind k) {
    using K = engine::EventData::Kind;
    return k == K::Int || k == K::Int64 || k == K::Float || k == K::Double;
  }
  // A boolean field takes only a Bool value, and a numeric field takes any of the four number
  // kinds. Writing Int 3 to a double field stores 3.0 through AsDouble, while writing Bool to an
  // int32_t field is refused.
  template <class T>
  void Handle(const char* name, T& v) {
    if (field_ != name) return;
    if (!write_) {
      read = engine::EventData(v);
      return;
    }
    if constexpr (std::is_same_v<T, bool>) {
      if (write_->kind() != engine::EventData::Kind::Bool) return;
      v = write_->AsBool();
    } else {
      if (!IsNumber(write_->kind())) return;
      if constexpr (std::is_same_v<T, int32_t>) v = write_->AsInt();
      if constexpr (std::is_same_v<T, int64_t>) v = write_->AsInt64();
      if constexpr (std::is_same_v<T, float>) v = write_->AsFloat();
      if constexpr (std::is_same_v<T, double>) v = write_->AsDouble();
    }
    wrote = true;
  }

  // Both are borrowed, so the caller's name and value must outlive the visit. A null write_
  // selects reading.
  const std::string& field_;
  const engine::EventData* write_;
};
}  // namespace

std::optional<engine::EventData> ObjectTools::GetObjectFieldValue(engine::RecordAccess& record,
                                                                  const std::string& field) {
  FieldAccess a(field, nullptr);
  record.Visit(a);
  return a.read;
}

bool ObjectTools::SetObjectFieldValue(engine::RecordAccess& record, const std::string& field,
                                      const engine::EventData& value) {
  FieldAccess a(field, &value);
  record.Visit(a);
  return a.wrote;
}

}  // namespace Orv
