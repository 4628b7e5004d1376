/*
 * Finds a record's field by name by sending a visitor over its field list. The record calls the
 * Field overload that fits each field's type, and the visitor reacts only when the name is equal.
 * Each function builds its own visitor for one pass and reads the result from it afterwards.
 */
#include "core/FieldLookup.h"

namespace Orv {
namespace {
using engine::EventData;

// Visits only the record's own fields; nested records and lists are never entered.
class TopLevelVisitor : public engine::NullFieldVisitor {
 public:
  // The name is only viewed, not copied, so its text has to outlive the visit.
  explicit TopLevelVisitor(std::string_view name) : name_(name) {}
  void Record(const char*, engine::RecordAccess&) override {}
  void List(const char*, engine::ListAccess&) override {}

 protected:
  bool Is(const char* n) const { return name_ == n; }
  std::string_view name_;
};

// Stays unmatched when the field is missing or the value is of another kind.
class Matcher final : public TopLevelVisitor {
 public:
  Matcher(std::string_view name, const EventData& value) : TopLevelVisitor(name), value_(value) {}
  bool matched = false;

  void Field(const char* n, bool& v) override {
    if (Is(n)) matched = value_.kind() == EventData::Kind::Bool && value_.AsBool() == v;
  }
  void Field(const char* n, int32_t& v) override { Integer(n, v); }
  void Field(const char* n, int64_t& v) override { Integer(n, v); }
  void Field(const char* n, float& v) override {
    if (!Is(n)) return;
    if (value_.kind() == EventData::Kind::Float) matched = value_.AsFloat() == v;
    // The field is widened, not the value narrowed: a float field of 0.5 equals the double 0.5,
    // but one of 0.1 does not equal the double 0.1.
    if (value_.kind() == EventData::Kind::Double) matched = value_.AsDouble() == static_cast<double>(v);
  }
  void Field(const char* n, double& v) override {
    if (!Is(n)) return;
    if (value_.kind() == EventData::Kind::Float || value_.kind() == EventData::Kind::Double)
      matched = value_.AsDouble() == v;
  }
  void Field(const char* n, std::string& v) override {
    if (Is(n)) matched = value_.kind() == EventData::Kind::String && value_.AsString() == v;
  }

 private:
  // Both integer widths meet here as 64 bits, so a 32-bit field of 5 equals a 64-bit value of 5.
  void Integer(const char* n, int64_t v) {
    if (!Is(n)) return;
    if (value_.kind() == EventData::Kind::Int || value_.kind() == EventData::Kind::Int64)
      matched = value_.AsInt64() == v;
  }
  const EventData& value_;
};

class IntegerReader final : public TopLevelVisitor {
 public:
  using TopLevelVisitor::TopLevelVisitor;
  // Tells a field that holds 0 from one that is missing or not an integer.
  bool found = false;
  int64_t value = 0;
  void Field(const char* n, int32_t& v) override { Take(n, v); }
  void Field(const char* n, int64_t& v) override { Take(n, v); }

 private:
  void Take(const char* n, int64_t v) {
    if (!Is(n)) return;
    found = true;
    value = v;
  }
};

class TextReader final : public TopLevelVisitor {
 public:
  using TopLevelVisitor::TopLevelVisitor;
  const std::string* value = nullptr;  // the last text field of that name, as the copy kept it
  void Field(const char* n, std::string& v) override {
    if (Is(n)) value = &v;
  }
};
}  // namespace

// False covers both a different value and a missing field.
bool FieldEquals(engine::RecordAccess& record, std::string_view field, const EventData& value) {
  Matcher m(field, value);
  record.Visit(m);
  return m.matched;
}

bool ReadIntegerField(engine::RecordAccess& record, std::string_view field, int64_t& out) {
  IntegerReader r(field);
  record.Visit(r);
  // The caller's value is left as it was when nothing was found.
  if (r.found) out = r.value;
  return r.found;
}

// The result points at the field's own string, so it must not be used after the record is gone,
// and it shows later changes to the field.
const std::string* TextFieldOf(engine::RecordAccess& record, std::string_view field) {
  TextReader r(field);
  record.Visit(r);
  return r.value;
}

bool ReadTextField(engine::RecordAccess& record, std::string_view field, std::string& out) {
  const std::string* v = TextFieldOf(record, field);
  // Copies the text, so the result no longer depends on the record; without such a field, out is
  // unchanged.
  if (v) out = *v;
  return v != nullptr;
}

}  // namespace Orv
