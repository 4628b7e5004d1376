#include "RequestLog.h"

namespace gameserver::RequestLog {

std::string Escaped(std::string_view text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(ch);
      continue;
    }
    out += "\\x";
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

std::string Line(const httplib::Request& req, const httplib::Response& res) {
  return Escaped(req.method) + " " + Escaped(req.path) + " " + std::to_string(res.status);
}

}  // namespace gameserver::RequestLog
