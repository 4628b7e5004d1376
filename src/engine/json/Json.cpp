#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine::json {

bool TryParseQuiet(std::string_view text, Value& out) {
  Value v = Value::parse(text.begin(), text.end(), nullptr, false);
  if (v.is_discarded()) return false;
  out = std::move(v);
  return true;
}

bool TryParse(std::string_view text, Value& out, std::string_view what) {
  try {
    Value v = Value::parse(text.begin(), text.end());
    out = std::move(v);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError("JSON: cannot parse " + std::string(what) + ": " + e.what());
  } catch (const std::exception& e) {
    Debug::LogError("JSON: cannot parse " + std::string(what) + ": " + e.what());
  }
  return false;
}

std::string Dump(const Value& v) {
  try {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("JSON: cannot write a value: ") + e.what());
    return {};
  }
}

std::string DumpPretty(const Value& v, int indent) {
  try {
    return v.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("JSON: cannot write a value: ") + e.what());
    return {};
  }
}

double FloatAsDouble(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);  // shortest text that reads back as f
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

Value FloatNumber(float f) { return Value(FloatAsDouble(f)); }

namespace {
const Value* Member(const Value& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

template <class Int>
bool AsInt(const Value& v, Int& out) {
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(u);
    return true;
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    if (i < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
        i > static_cast<int64_t>(std::numeric_limits<Int>::max())) {
      return false;
    }
    out = static_cast<Int>(i);
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // 2^63 is exact as a double; values at or above it do not fit an int64.
    if (!(d == std::trunc(d)) || d < static_cast<double>(std::numeric_limits<Int>::min()) ||
        d >= -static_cast<double>(std::numeric_limits<Int>::min())) {
      return false;
    }
    out = static_cast<Int>(d);
    return true;
  }
  return false;
}

// A number as a finite float; false for anything else, including numbers beyond the float range.
bool AsFiniteFloat(const Value& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // Below 2^128 - 2^103 a double rounds to a finite float (3.4028235e38, the largest float's own text,
  // lies a little above FLT_MAX as a double); from there on it would round to infinity.
  constexpr double kFloatLimit = 340282356779733661637539395458142568448.0;
  if (!std::isfinite(d) || !(std::fabs(d) < kFloatLimit)) return false;
  out = static_cast<float>(d);
  return true;
}
}  // namespace

std::string GetString(const Value& obj, std::string_view key, const std::string& fallback) {
  const Value* v = Member(obj, key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

int32_t GetInt(const Value& obj, std::string_view key, int32_t fallback) {
  const Value* v = Member(obj, key);
  int32_t out;
  return v && AsInt(*v, out) ? out : fallback;
}

int64_t GetInt64(const Value& obj, std::string_view key, int64_t fallback) {
  const Value* v = Member(obj, key);
  int64_t out;
  return v && AsInt(*v, out) ? out : fallback;
}

float GetFloat(const Value& obj, std::string_view key, float fallback) {
  const Value* v = Member(obj, key);
  float out;
  return v && AsFiniteFloat(*v, out) ? out : fallback;
}

double GetDouble(const Value& obj, std::string_view key, double fallback) {
  const Value* v = Member(obj, key);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool GetBool(const Value& obj, std::string_view key, bool fallback) {
  const Value* v = Member(obj, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

// ---- records

namespace {

// Writes each visited field into `target`: by name into an object, or appended to an array for the
// unnamed elements of a list.
class Writer final : public FieldVisitor {
 public:
  explicit Writer(Value& target) : target_(target) {}

  void Field(const char* n, bool& v) override { Put(n, Value(v)); }
  void Field(const char* n, int32_t& v) override { Put(n, Value(v)); }
  void Field(const char* n, int64_t& v) override { Put(n, Value(v)); }
  void Field(const char* n, float& v) override { Put(n, FloatNumber(v)); }
  void Field(const char* n, double& v) override { Put(n, Value(v)); }
  void Field(const char* n, std::string& v) override { Put(n, Value(v)); }
  void Ref(const char*, HandleBase&, const RefType&) override {}
  void Record(const char* n, RecordAccess& rec) override {
    Value obj = Value::object();
    Writer w(obj);
    rec.Visit(w);
    Put(n, std::move(obj));
  }
  void List(const char* n, ListAccess& list) override {
    Value arr = Value::array();
    Writer w(arr);
    for (size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, w);
    Put(n, std::move(arr));
  }

 private:
  void Put(const char* name, Value v) {
    if (target_.is_array()) {
      target_.push_back(std::move(v));
    } else {
      target_[name] = std::move(v);
    }
  }
  Value& target_;
};

// Assigns each visited field from the member of the same name (or from the element itself for the
// unnamed elements of a list); fields the text does not name are left alone. A reader knows where it is
// (its parent, the field it reads, the element's index) and spells out the path only for a warning.
class Reader final : public FieldVisitor {
 public:
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);

  Reader(const Value* object, const Value* element, std::string_view what, int* problems,
         const Reader* parent = nullptr, const char* field = "", size_t index = kNoIndex)
      : object_(object), element_(element), what_(what), problems_(problems), parent_(parent), field_(field),
        index_(index) {}

  void Field(const char* n, bool& v) override {
    if (const Value* j = Find(n)) {
      if (j->is_boolean()) {
        v = j->get<bool>();
      } else {
        Mismatch(n, "a boolean");
      }
    }
  }
  void Field(const char* n, int32_t& v) override { ReadInt(n, v); }
  void Field(const char* n, int64_t& v) override { ReadInt(n, v); }
  void Field(const char* n, float& v) override {
    if (const Value* j = Find(n)) {
      float f = 0.0f;
      if (!j->is_number()) {
        Mismatch(n, "a number");
      } else if (!AsFiniteFloat(*j, f)) {
        // An infinity would be written back as null and lost; the field keeps its value.
        ++*problems_;
        Debug::LogError("JSON: " + std::string(what_) + ": field '" + Path(n) +
                        "' is beyond the range of a float; keeping its value");
      } else {
        v = f;
      }
    }
  }
  void Field(const char* n, double& v) override {
    if (const Value* j = Find(n)) {
      if (j->is_number()) {
        v = j->get<double>();
      } else {
        Mismatch(n, "a number");
      }
    }
  }
  void Field(const char* n, std::string& v) override {
    if (const Value* j = Find(n)) {
      if (j->is_string()) {
        v = j->get_ref<const std::string&>();  // straight from the tree, no temporary
      } else {
        Mismatch(n, "a string");
      }
    }
  }
  void Ref(const char*, HandleBase&, const RefType&) override {}
  void Record(const char* n, RecordAccess& rec) override {
    if (const Value* j = Find(n)) {
      if (j->is_object()) {
        Reader r(j, nullptr, what_, problems_, this, n);
        rec.Visit(r);
      } else {
        Mismatch(n, "an object");
      }
    }
  }
  void List(const char* n, ListAccess& list) override {
    if (const Value* j = Find(n)) {
      if (!j->is_array()) {
        Mismatch(n, "an array");
        return;
      }
      list.Resize(0);
      list.Resize(j->size());
      for (size_t i = 0; i < j->size(); ++i) {
        Reader r(nullptr, &(*j)[i], what_, problems_, this, n, i);
        list.VisitElement(i, r);
      }
    }
  }

 private:
  // Records visit their fields mostly in the order the text lists them, so the search starts after the
  // member found last and wraps round (the members' names are unique).
  const Value* Find(const char* name) {
    if (!*name) return element_;
    if (!object_) return nullptr;
    const auto& members = object_->get_ref<const Value::object_t&>();
    const auto first = members.begin();
    const size_t count = members.size();
    for (size_t k = 0, i = next_; k < count; ++k, ++i) {
      if (i == count) i = 0;
      const auto& m = first[static_cast<std::ptrdiff_t>(i)];
      if (m.first != name) continue;
      next_ = i + 1;
      return m.second.is_null() ? nullptr : &m.second;
    }
    return nullptr;
  }
  template <class I>
  void ReadInt(const char* n, I& v) {
    if (const Value* j = Find(n)) {
      I out;
      if (AsInt(*j, out)) {
        v = out;
      } else {
        Mismatch(n, "an integer in range");
      }
    }
  }
  // "list[3].reward", as the field's place in the text.
  std::string Here() const {
    if (!parent_) return {};
    std::string p = parent_->Path(field_);
    if (index_ != kNoIndex) p += "[" + std::to_string(index_) + "]";
    return p;
  }
  std::string Path(const char* n) const {
    std::string here = Here();
    if (!*n) return here;
    return here.empty() ? std::string(n) : here + "." + n;
  }
  void Mismatch(const char* n, const char* wanted) const {
    ++*problems_;
    Debug::LogWarning("JSON: " + std::string(what_) + ": field '" + Path(n) + "' is not " + wanted +
                      "; keeping its value");
  }

  const Value* object_;
  const Value* element_;
  std::string_view what_;
  int* problems_;  // values refused, counted for the whole read
  const Reader* parent_;
  const char* field_;
  size_t index_;
  size_t next_ = 0;
};
}  // namespace

void ToValue(RecordAccess& record, Value& out) {
  out = Value::object();
  Writer w(out);
  record.Visit(w);
}

std::string ToJson(RecordAccess& record) {
  Value v;
  ToValue(record, v);
  return Dump(v);
}

bool FromValueOverwrite(const Value& value, RecordAccess& record, std::string_view what, int* refused) {
  if (!value.is_object()) {
    Debug::LogError("JSON: " + std::string(what) + " is not an object");
    return false;
  }
  int problems = 0;
  Reader r(&value, nullptr, what, &problems);
  record.Visit(r);
  if (refused) *refused = problems;
  return true;
}

bool ParseObjectOverwrite(std::string_view text, RecordAccess& record, std::string_view what) {
  Value v;
  if (!TryParse(text, v, what)) return false;
  if (!v.is_object()) {
    Debug::LogError(std::string(what) + " is not a JSON object");
    return false;
  }
  FromValueOverwrite(v, record, what);
  return true;
}

bool FromJsonOverwrite(std::string_view text, RecordAccess& record, std::string_view what) {
  Value v;
  if (!TryParse(text, v, what)) return false;
  return FromValueOverwrite(v, record, what);
}

}  // namespace engine::json
