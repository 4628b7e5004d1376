/*
 * Checks a link's scheme, then passes it to the test handler if one is set, else to SDL when video
 * is running, else only to the log. The check comes first, so a refused link never reaches the
 * handler either.
 */
#include "engine/app/Shell.h"

#include <SDL.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace engine::Shell {

namespace {
std::function<void(const std::string&)>& TestHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

bool StartsWith(const std::string& s, const char* prefix) {
  const std::string p(prefix);
  if (s.size() < p.size()) return false;
  for (size_t i = 0; i < p.size(); ++i)
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(s[i]))) != p[i]) return false;
  return true;
}

bool Handed(const std::string& url) {
  // The length 3 is needed because the literal starts with a NUL; without it the set would be
  // empty and match nothing.
  if (url.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) return false;
  return StartsWith(url, "http://") || StartsWith(url, "https://") || StartsWith(url, "mailto:");
}
}  // namespace

bool OpenUrl(const std::string& url) {
  if (!Handed(url)) {
    Debug::LogError("Shell: only web and mail links are opened, not \"" + url.substr(0, 80) + "\"");
    return false;
  }
  if (TestHandler()) {
    TestHandler()(url);
    return true;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    Debug::Log("Shell: no window to open \"" + url.substr(0, 80) + "\" from");
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Debug::LogWarning(std::string("Shell: the desktop could not open the link: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
  std::string address = Strings::PercentEncode(to);
  for (size_t at = address.find("%40"); at != std::string::npos; at = address.find("%40", at + 1))
    address.replace(at, 3, "@");
  return "mailto:" + address + "?subject=" + Strings::PercentEncode(subject) +
         "&body=" + Strings::PercentEncode(body);
}

void SetHandlerForTests(std::function<void(const std::string&)> handler) { TestHandler() = std::move(handler); }

}  // namespace engine::Shell
