#pragma once
// Base64 (RFC 4648, with padding), as C#'s Convert.ToBase64String / FromBase64String.
#include <string>
#include <string_view>

namespace engine::Base64 {

std::string Encode(std::string_view bytes);
// White space is ignored; anything else outside the alphabet, a wrong length or misplaced padding
// fails: false, `out` empty, nothing logged (callers decide whether bad text is an error).
bool Decode(std::string_view text, std::string& out);

}  // namespace engine::Base64
