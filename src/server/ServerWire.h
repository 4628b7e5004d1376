#pragma once
// The bytes on the wire between the game and its server: the query of a request address, the
// server cipher of bodies, the reply record and the "Date" header's clock.
//
// Query keys and values are percent-encoded (RFC 3986 unreserved characters stay), so a value that
// holds "&" or "=" cannot add parameters; the numbers the game sends are unchanged by it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/OrderedDict.h"

namespace NetMsgKey {
inline constexpr const char* MSGKEY_UTS_TIME = "ts";
inline constexpr const char* MSGKEY_VERSION = "version";
inline constexpr const char* MSGKEY_UTS_TIME_MS = "_ms";
inline constexpr const char* MSGKEY_COMMIT = "commit";
inline constexpr const char* MSGKEY_TOKEN = "token";
inline constexpr const char* MSGKEY_ID = "id";
inline constexpr const char* MSGKEY_TYPE = "type";
inline constexpr const char* MSGKEY_PAYLOAD = "payload";
}  // namespace NetMsgKey

class HttpHelper {
 public:
  // key=value pairs joined with "&" in insertion order, each side percent-encoded; "" when empty.
  static std::string joinParams(const engine::OrderedDict<std::string, std::string>& query);
  static std::string PercentEncode(std::string_view text);
  // The value of the last `key`=… in the text (letters, digits, "+" and "="; case-insensitive); none
  // when the text is empty or holds no match.
  static std::optional<std::string> GetUrlValue(const std::string& url, const std::string& key);
  static std::optional<std::string> GetResponseHeaderValue(const std::string& responseHeader, const std::string& key) {
    return GetUrlValue(responseHeader, key);
  }
};

// The reply record {code, data}; data is the JSON text of the value ("null" when absent).
struct ServerBackData {
  int32_t code = 0;
  std::string data = "null";
};

namespace ServerWire {

// The body bytes of a request: the text enciphered under the game's cipher key; "" for "".
std::string Encipher(std::string_view text);
// A reply body (Base64 of the enciphered bytes) back to text; none when it is not Base64 or its
// length word is out of bounds. An empty body gives "".
std::optional<std::string> DecipherBase64(std::string_view body);
// The reply record from deciphered text: none when the text is not a JSON object.
std::optional<ServerBackData> ReadBackData(const std::string& text);

// "Tue, 05 Mar 2024 10:00:00 GMT" → Unix seconds of that UTC instant (whatever the device's time
// zone); none for any other form.
std::optional<int64_t> ParseHttpDate(std::string_view header);
// The same form, written (the stand-in server's "Date").
std::string FormatHttpDate(int64_t unixSeconds);

// The base address for the build mode and platform: six settings, each falling back to
// "server_url" ("server_url_release", "server_url_release_ios", "server_url_prepare",
// "server_url_prepare_ios", "server_url_debug", "server_url_debug_ios"; any other mode is debug).
std::string BaseUrl(int gameMode, bool iphone);

}  // namespace ServerWire
