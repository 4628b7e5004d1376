#include "server/ServerWire.h"

#include <cctype>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/XXTEA.h"
#include "engine/app/Settings.h"
#include "engine/crypto/Base64.h"

std::string HttpHelper::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string HttpHelper::joinParams(const engine::OrderedDict<std::string, std::string>& query) {
  std::string out;
  for (const auto& [key, value] : query) {
    if (!out.empty()) out.push_back('&');
    out += PercentEncode(key) + "=" + PercentEncode(value);
  }
  return out;
}

std::optional<std::string> HttpHelper::GetUrlValue(const std::string& url, const std::string& key) {
  if (url.empty() || key.empty()) return std::nullopt;
  const auto lower = [](std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string text = lower(url);
  const std::string needle = lower(key) + "=";
  const auto valueChar = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '+' || c == '=';
  };
  // From the end: the last occurrence whose value has at least one character wins.
  for (size_t pos = text.rfind(needle); pos != std::string::npos; pos = pos == 0 ? std::string::npos : text.rfind(needle, pos - 1)) {
    size_t end = pos + needle.size();
    while (end < text.size() && valueChar(text[end])) ++end;
    if (end > pos + needle.size()) return url.substr(pos + needle.size(), end - pos - needle.size());
  }
  return std::nullopt;
}

namespace ServerWire {

std::string Encipher(std::string_view text) {
  if (text.empty()) return {};
  return Orv::XXTEA::Encrypt(text, Orv::XXTEA::KEY());
}

std::optional<std::string> DecipherBase64(std::string_view body) {
  if (body.empty()) return std::string();
  std::string bytes;
  if (!engine::Base64::Decode(body, bytes)) return std::nullopt;
  return Orv::XXTEA::Decrypt(bytes, Orv::XXTEA::KEY());
}

std::optional<ServerBackData> ReadBackData(const std::string& text) {
  auto v = nlohmann::ordered_json::parse(text, nullptr, false);
  if (v.is_discarded() || !v.is_object()) return std::nullopt;
  ServerBackData back;
  auto code = v.find("code");
  if (code != v.end() && code->is_number_integer()) back.code = code->get<int32_t>();
  auto data = v.find("data");
  if (data != v.end()) back.data = data->dump();
  return back;
}

namespace {
constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
  if (pos + n > s.size()) return false;
  out = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

std::optional<int64_t> ParseHttpDate(std::string_view h) {
  // ddd, dd MMM yyyy HH:mm:ss GMT
  if (h.size() != 29 || h.substr(3, 2) != ", " || h[7] != ' ' || h[11] != ' ' || h[16] != ' ' || h[19] != ':' ||
      h[22] != ':' || h.substr(25) != " GMT")
    return std::nullopt;
  int dayOfWeek = -1;
  for (int i = 0; i < 7; ++i)
    if (h.substr(0, 3) == kDays[i]) dayOfWeek = i;
  int month = -1;
  for (int i = 0; i < 12; ++i)
    if (h.substr(8, 3) == kMonths[i]) month = i + 1;
  int day, year, hour, minute, second;
  if (dayOfWeek < 0 || month < 0 || !Digits(h, 5, 2, day) || !Digits(h, 12, 4, year) || !Digits(h, 17, 2, hour) ||
      !Digits(h, 20, 2, minute) || !Digits(h, 23, 2, second))
    return std::nullopt;
  static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day < 1 || day > kMonthDays[month - 1] || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  if ((days + 4) % 7 != dayOfWeek && (days + 4) % 7 + 7 != dayOfWeek) return std::nullopt;  // 1970-01-01 was a Thursday
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::string FormatHttpDate(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday], tm.tm_mday, kMonths[tm.tm_mon],
                tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

std::string BaseUrl(int gameMode, bool iphone) {
  const char* mode = gameMode == 0 ? "release" : gameMode == 1 ? "prepare" : "debug";
  const std::string key = std::string("server_url_") + mode + (iphone ? "_ios" : "");
  std::string url = engine::Settings::GetString(key, engine::Settings::GetString("server_url", "http://127.0.0.1:8640"));
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace ServerWire
