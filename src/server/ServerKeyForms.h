#pragma once
// The forms of the data keys' values, read the way ServerKey's rules read them: shared by ServerKey (the
// form check and the catalogue) and MergedValue (the merge itself), so that both read a value alike.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ServerKey::forms {

using Json = nlohmann::ordered_json;

// "null" or empty: no value.
bool IsNone(const std::string& text);
// The value of a text, at most kMaxValueDepth deep (none for a deeper or broken text); a JSON text
// holding an object or an array as its text (a value queued as its text form) is read once more.
std::optional<Json> Parse(const std::string& text);
// An integer a 64-bit signed count holds (an unsigned number above its range is not one).
bool IsInt(const Json& v);
// An object of at most kMaxListLength members with integer names, whose values are integers ("items",
// "skins") or texts ("slots").
bool IsCountObject(const Json& v);
bool IsTextObject(const Json& v);
// An array of at most kMaxListLength integers.
bool IsIntArray(const Json& v);
// a + b, held at the ends of the 64-bit range; `clipped` is set when it had to be.
int64_t SaturatingAdd(int64_t a, int64_t b, bool* clipped);

}  // namespace ServerKey::forms
