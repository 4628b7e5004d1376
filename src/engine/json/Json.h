#pragma once
// JSON for the game: nlohmann's ordered_json (objects keep insertion order, as the game's texts
// require) behind helpers that never throw. Include <nlohmann/json.hpp> in a .cpp that walks values;
// this header only declares them.
//
// Floats: a float field is written from its float value, so 0.1f writes "0.1" and not the double
// 0.10000000149011612; FloatNumber() makes such a number for hand-built values.
//
// Records (classes with a YELVO_RECORD / YELVO_FIELDS list):
//   ToJson(record)                  compact text, fields in declaration order, enums as integers,
//                                   nested records as objects, lists as arrays, vectors and colours
//                                   as {"x":…} objects; dictionaries, references and method
//                                   bindings are skipped.
//   FromJsonOverwrite(text, record) fields the text names are assigned, the others keep their values;
//                                   a list named in the text is rebuilt from its elements (fresh
//                                   elements, as the engine's serializer does). Malformed text (or
//                                   text that is not an object) changes nothing and returns false
//                                   with a logged error; a value of the wrong type leaves its field
//                                   as it was and logs a warning; a number beyond the float range
//                                   given to a float field leaves it as it was and logs an error
//                                   naming the field (an infinity would write back as null).
#include <cstdint>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

namespace engine::json {

using Value = nlohmann::ordered_json;

// Parses `text` into `out`. On failure logs an error naming `what` (a file name, a table) and the
// position, leaves `out` unchanged and returns false.
bool TryParse(std::string_view text, Value& out, std::string_view what = "JSON text");
// As TryParse without the log line, for callers that expect bad text.
bool TryParseQuiet(std::string_view text, Value& out);
// Compact text. Invalid UTF-8 in strings is replaced (U+FFFD) instead of throwing.
std::string Dump(const Value& v);
std::string DumpPretty(const Value& v, int indent = 2);

// A number that serialises as the float's shortest text (0.1f → 0.1).
Value FloatNumber(float f);
// The double nearest to the float's shortest decimal text: what FloatNumber holds.
double FloatAsDouble(float f);

// Typed reads of an object member that never throw: the fallback when the member is missing or of
// another type (numbers convert between integer and float; an int out of range, or a float beyond the
// float range, gives the fallback).
std::string GetString(const Value& obj, std::string_view key, const std::string& fallback = "");
int32_t GetInt(const Value& obj, std::string_view key, int32_t fallback = 0);
int64_t GetInt64(const Value& obj, std::string_view key, int64_t fallback = 0);
float GetFloat(const Value& obj, std::string_view key, float fallback = 0.0f);
double GetDouble(const Value& obj, std::string_view key, double fallback = 0.0);
bool GetBool(const Value& obj, std::string_view key, bool fallback = false);

// The record forms, type-erased; the templates below adapt any class with a field list.
void ToValue(RecordAccess& record, Value& out);
std::string ToJson(RecordAccess& record);
// `refused`, when given, receives the number of values that were refused (wrong type, out of range).
bool FromValueOverwrite(const Value& value, RecordAccess& record, std::string_view what = "record",
                        int* refused = nullptr);
bool FromJsonOverwrite(std::string_view text, RecordAccess& record, std::string_view what = "record");

template <class T>
std::string ToJson(const T& record) {
  // Writing only reads the fields; VisitFields is non-const because the same list also assigns.
  detail::RecordAdapter<T> a(const_cast<T&>(record));
  return ToJson(static_cast<RecordAccess&>(a));
}

template <class T>
bool FromJsonOverwrite(std::string_view text, T& record) {
  detail::RecordAdapter<T> a(record);
  return FromJsonOverwrite(text, static_cast<RecordAccess&>(a));
}

// One JSON object into a record: false (logged) when the text does not parse or is not an object.
bool ParseObjectOverwrite(std::string_view text, RecordAccess& record, std::string_view what);

// A record parsed from a JSON object text (manifests, configuration records); none, with a logged error,
// when the text does not parse or is not an object.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string_view what) {
  T record{};
  detail::RecordAdapter<T> a(record);
  if (!ParseObjectOverwrite(text, static_cast<RecordAccess&>(a), what)) return std::nullopt;
  return record;
}

// A fresh record from text: default-constructed, then overwritten. Malformed text gives the default.
template <class T>
T FromJson(std::string_view text) {
  T record{};
  FromJsonOverwrite(text, record);
  return record;
}

}  // namespace engine::json
