/*
 * Turns separated text into lists of numbers, and text into MD5 digests. SplitInt and SplitFloat
 * both run through one template that tests for blank text, splits, then parses part by part, so
 * they share the same all-or-nothing result. Absent input is answered with an empty value rather
 * than an error.
 */
#include "core/StringTools.h"

#include "core/MD5.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace Orv {

namespace {

// With ',' as separator, "4,,7" gives {4, 7}, while "4,x" gives nullopt and drops the 4 already
// collected.
template <class T>
std::optional<std::vector<T>> SplitNumbers(const std::optional<std::string>& text, char separator, const char* kind) {
  std::vector<T> out;
  if (StringTools::isNull(text)) return out;
  for (const auto& part : StringTools::SplitString(*text, separator)) {
    T v{};
    if (!engine::Strings::TryParse(part, v)) {
      engine::Debug::LogError(std::string("StringTools: \"") + part + "\" is not " + kind + " in \"" + *text + "\"");
      return std::nullopt;
    }
    out.push_back(v);
  }
  return out;
}

}  // namespace

bool StringTools::isNull(const std::optional<std::string>& text) {
  return !text || engine::Strings::Trim(*text).empty();
}

std::vector<std::string> StringTools::SplitString(const std::string& text, char separator) {
  return engine::Strings::Split(text, separator, engine::Strings::SplitOptions::RemoveEmptyEntries);
}

std::optional<std::vector<int>> StringTools::SplitInt(const std::optional<std::string>& text, char separator) {
  return SplitNumbers<int32_t>(text, separator, "an integer");
}

std::optional<std::vector<float>> StringTools::SplitFloat(const std::optional<std::string>& text, char separator) {
  return SplitNumbers<float>(text, separator, "a number");
}

std::string StringTools::Md5(const std::optional<std::string>& text) {
  // MD5 of zero bytes is itself a full digest; this test keeps an empty text from being hashed.
  if (!text || text->empty()) return {};
  return GetMd5Hash(*text);
}

std::string StringTools::GetMd5Hash(const std::string& text) { return MD5::GetStringMd5(text).value_or(""); }

bool StringTools::VerifyMd5Hash(const std::string& text, const std::string& hash) {
  return engine::Utf8::ToLower(GetMd5Hash(text)) == engine::Utf8::ToLower(hash);
}

}  // namespace Orv
