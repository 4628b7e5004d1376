/*
 * Fills a record from a JSON object by letting the record present its fields to a visitor, which
 * looks up the key for each one and converts the value. A missing key leaves the field untouched,
 * so defaults survive. Nested records and list elements get visitors of their own that share the
 * enumeration names and the error text, so problems at any depth end up in one message.
 */
#include "story/commands/CmdDataReader.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/text/Strings.h"

namespace Orv {

namespace {

using Value = engine::json::Value;

// Compares byte by byte; the casts are needed because std::tolower is undefined for negative char
// values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Borrows the JSON values, the enumeration names and the error string, so they must outlive the
// visitor. Either obj or single is set, and Find chooses its mode by that.
class ReadVisitor : public engine::FieldVisitor {
 public:
  // `obj` is the object to take fields from; with `single`, the visitor reads one value (a list
  // element, visited with an empty name) instead.
  ReadVisitor(const Value* obj, const Value* single, const std::vector<CmdEnumField>* enums, std::string& error)
      : obj_(obj), single_(single), enums_(enums), error_(error) {}

  void Field(const char* name, bool& v) override {
    if (const Value* j = Find(name)) {
      // Numbers count as true unless zero, and "TRUE" is read as true, but the text "1" is of the
      // wrong kind.
      if (j->is_boolean()) v = j->get<bool>();
      else if (j->is_number()) v = j->get<double>() != 0;
      else if (j->is_string() && (SameIgnoringCase(j->get<std::string>(), "true") || SameIgnoringCase(j->get<std::string>(), "false")))
        v = SameIgnoringCase(j->get<std::string>(), "true");
      else Wrong(name);
    }
  }
  void Field(const char* name, int32_t& v) override {
    const Value* j = Find(name);
    if (!j) return;
    if (j->is_number_integer()) {
      v = j->get<int32_t>();
    } else if (j->is_number()) {
      // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
      v = static_cast<int32_t>(j->get<double>());
    } else if (j->is_string()) {
      const std::string s = j->get<std::string>();
      if (const auto* names = EnumOf(name)) {
        // The exact pass runs over the whole list before the loose one, so names differing only in
        // case remain distinct. A text matching no name may still be a decimal number.
        for (const auto& [n, value] : *names)
          if (n == s) { v = value; return; }
        for (const auto& [n, value] : *names)
          if (SameIgnoringCase(n, s)) { v = value; return; }
      }
      char* end = nullptr;
      const long parsed = std::strtol(s.c_str(), &end, 10);
      // The whole text must be consumed: "12" gives 12, "12a" is noted as wrong. The empty check
      // is needed because strtol also stops at the terminator there.
      if (!s.empty() && end && *end == '\0') v = static_cast<int32_t>(parsed);
      else Wrong(name);
    } else {
      Wrong(name);
    }
  }
  void Field(const char* name, int64_t& v) override {
    if (const Value* j = Find(name)) {
      // Integers are read directly, since going through double would lose digits above 2^53.
      if (j->is_number()) v = j->is_number_integer() ? j->get<int64_t>() : static_cast<int64_t>(j->get<double>());
      else Wrong(name);
    }
  }
  void Field(const char* name, float& v) override {
    if (const Value* j = Find(name)) {
      if (j->is_number()) v = j->get<float>();
      else Wrong(name);
    }
  }
  void Field(const char* name, double& v) override {
    if (const Value* j = Find(name)) {
      if (j->is_number()) v = j->get<double>();
      else Wrong(name);
    }
  }
  void Field(const char* name, std::string& v) override {
    if (const Value* j = Find(name)) {
      if (j->is_string()) v = j->get<std::string>();
      else if (j->is_number() || j->is_boolean()) v = engine::json::Dump(*j);
      else Wrong(name);
    }
  }
  void Field(const char* name, engine::Vector2& v) override {
    if (const Value* j = Find(name)) {
      if (!j->is_object()) return Wrong(name);
      // The current value is the fallback, so {"x": 3} changes x and leaves y.
      v.x = engine::json::GetFloat(*j, "x", v.x);
      v.y = engine::json::GetFloat(*j, "y", v.y);
    }
  }
  void Field(const char* name, engine::Vector3& v) override {
    if (const Value* j = Find(name)) {
      if (!j->is_object()) return Wrong(name);
      v.x = engine::json::GetFloat(*j, "x", v.x);
      v.y = engine::json::GetFloat(*j, "y", v.y);
      v.z = engine::json::GetFloat(*j, "z", v.z);
    }
  }
  // Object references are left as they are, and no error is noted.
  void Ref(const char*, engine::HandleBase&, const engine::RefType&) override {}
  void Record(const char* name, engine::RecordAccess& rec) override {
    const Value* j = Find(name);
    if (!j) return;
    if (!j->is_object()) return Wrong(name);
    ReadVisitor inner(j, nullptr, enums_, error_);
    rec.Visit(inner);
  }
  void List(const char* name, engine::ListAccess& list) override {
    const Value* j = Find(name);
    if (!j) return;
    if (!j->is_array()) return Wrong(name);
    for (const Value& item : *j) {
      const size_t i = list.Size();
      // The slot must exist before it is visited. An element of the wrong kind therefore stays in
      // the list with its initial value: defaults of one item plus an array of two always give
      // three.
      list.Resize(i + 1);
      ReadVisitor element(nullptr, &item, enums_, error_);
      list.VisitElement(i, element);
    }
  }

 private:
  const Value* Find(const char* name) {
    if (single_) return (name == nullptr || *name == '\0') ? single_ : nullptr;
    if (!obj_ || !name) return nullptr;
    // With keys "Kind" and "kind" present, a field kind takes the exact one; the scan ignoring
    // case is only a fallback.
    if (auto it = obj_->find(name); it != obj_->end()) return &*it;
    for (auto it = obj_->begin(); it != obj_->end(); ++it)
      if (SameIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
  }
  const std::vector<std::pair<std::string, int>>* EnumOf(const char* name) const {
    if (!enums_) return nullptr;
    for (const auto& e : *enums_)
      if (e.field == name) return &e.names;
    return nullptr;
  }
  void Wrong(const char* name) {
    if (!error_.empty()) error_ += "; ";
    error_ += std::string("the value of \"") + (name ? name : "") + "\" is of the wrong kind";
  }

  const Value* obj_;
  const Value* single_;
  const std::vector<CmdEnumField>* enums_;
  std::string& error_;
};

}  // namespace

bool CmdDataReader::Read(std::string_view text, engine::RecordAccess& record, const std::vector<CmdEnumField>* enums,
                         std::string& error) {
  error.clear();
  Value obj;
  if (!engine::json::TryParseQuiet(text, obj) || !obj.is_object()) {
    error = "the data is not a JSON object: " + std::string(text);
    return false;
  }
  // The visitor points into obj, which lives until the visit is done.
  ReadVisitor v(&obj, nullptr, enums, error);
  record.Visit(v);
  return true;
}

}  // namespace Orv
