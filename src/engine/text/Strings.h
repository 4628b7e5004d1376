#pragma once
// C#-compatible string helpers: Split that keeps empty entries, TryParse that gives 0 and false on
// failure, bool text "True"/"False", and the trims and joins the game's table readers use.
//
// Parsing is invariant (no locale): '.' is the decimal point and ',' the group separator.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Strings {

enum class SplitOptions { None, RemoveEmptyEntries };

// "a,,b".Split(',') → {"a", "", "b"}; "" → {""}.
std::vector<std::string> Split(std::string_view s, char separator, SplitOptions options = SplitOptions::None);
// Splits at every occurrence of the whole `separator` text; an empty separator gives {s}.
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Splits at any of the characters of `separators` (UTF-8 characters, not bytes).
std::vector<std::string> SplitAny(std::string_view s, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

std::string Join(std::string_view separator, const std::vector<std::string>& parts);
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
bool Contains(std::string_view s, std::string_view part);
// Percent-encodes every byte but RFC 3986's unreserved characters (for a link's query or path part).
std::string PercentEncode(std::string_view text);

// Trims Unicode white space (C#'s Trim()).
std::string_view Trim(std::string_view s);
std::string_view TrimStart(std::string_view s);
std::string_view TrimEnd(std::string_view s);

// C# int/long.TryParse (NumberStyles.Integer): optional white space, an optional sign, decimal digits.
// Overflow and anything else fail: `out` becomes 0 and the result is false.
bool TryParse(std::string_view s, int32_t& out);
bool TryParse(std::string_view s, int64_t& out);
// C# float/double.TryParse (NumberStyles.Float | AllowThousands): sign, digits with ',' groups,
// '.', exponent, "Infinity", "-Infinity", "NaN". A value too large for the type fails (as the
// .NET Framework runtime the game was written for does) instead of giving infinity; one too small
// gives 0.
bool TryParse(std::string_view s, float& out);
bool TryParse(std::string_view s, double& out);
// C# bool.TryParse: "True"/"False" in any case, white space around allowed.
bool TryParse(std::string_view s, bool& out);

// Parse or fall back, for table cells where a bad value means the default.
int32_t ToInt(std::string_view s, int32_t fallback = 0);
int64_t ToLong(std::string_view s, int64_t fallback = 0);
float ToFloat(std::string_view s, float fallback = 0.0f);
double ToDouble(std::string_view s, double fallback = 0.0);

// C#'s bool.ToString().
inline const char* BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace engine::Strings
