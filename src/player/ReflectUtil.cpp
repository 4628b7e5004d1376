/*
 * Fills one named field of a record from a table cell. PiSetValue sends a CellSetter through the
 * record's fields, and the overload matching the field's own type parses the cell. The setter
 * brings back two separate results: whether the name matched and whether the cell converted.
 */
#include "player/ReflectUtil.h"

#include "engine/text/Strings.h"

namespace {

class CellSetter final : public engine::NullFieldVisitor {
 public:
  CellSetter(const std::string& cell, std::string_view property) : cell_(cell), property_(property) {}

  void Field(const char* name, bool& v) override {
    if (!Mine(name)) return;
    int32_t n = 0;
    Note(engine::Strings::TryParse(cell_, n));
    v = n != 0;  // cells hold "0" and "1"
  }
  void Field(const char* name, int32_t& v) override {
    if (Mine(name)) Note(engine::Strings::TryParse(cell_, v));  // an empty or bad cell gives 0
  }
  void Field(const char* name, int64_t& v) override {
    if (Mine(name)) Note(engine::Strings::TryParse(cell_, v));
  }
  void Field(const char* name, float& v) override {
    if (Mine(name)) Note(engine::Strings::TryParse(cell_, v));
  }
  void Field(const char* name, double& v) override {
    if (Mine(name)) Note(engine::Strings::TryParse(cell_, v));
  }
  void Field(const char* name, std::string& v) override {
    if (Mine(name)) v = cell_;
  }
  // Nested records and lists are not columns.
  void Record(const char*, engine::RecordAccess&) override {}
  void List(const char*, engine::ListAccess&) override {}

  bool found = false;
  bool converted = true;

 private:
  // An empty cell counts as converted; only filled text that fails to parse, such as "abc" for a
  // number, clears the flag.
  void Note(bool parsed) {
    if (!parsed && !cell_.empty()) converted = false;
  }
  // The first field with the name is taken, and found stays true even when the parse then fails.
  bool Mine(const char* name) {
    if (found || property_ != name) return false;
    found = true;
    return true;
  }
  // Held by reference, so the setter must not outlive the cell text.
  const std::string& cell_;
  std::string_view property_;
};

}  // namespace

bool ReflectUtil::PiSetValue(const std::string& cell, std::string_view property, engine::RecordAccess& record,
                             bool* converted) {
  CellSetter setter(cell, property);
  record.Visit(setter);
  // Also true when no field matched, so check the return value first.
  if (converted) *converted = setter.converted;
  return setter.found;
}
