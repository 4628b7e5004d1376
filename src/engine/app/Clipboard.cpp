/*
 * Writes copied text both to a process-wide string and, while SDL video runs, to the system
 * clipboard, and reads it back from whichever applies at that moment.
 */
#include "engine/app/Clipboard.h"

#include <SDL.h>

namespace engine::Clipboard {

namespace {
std::string& Memory() {
  static std::string text;
  return text;
}
bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void SetText(const std::string& text) {
  Memory() = text;
  if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string GetText() {
  if (!HasWindow()) return Memory();
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  // SDL allocates the returned text, so it must be released with SDL_free after copying.
  SDL_free(raw);
  return text;
}

}  // namespace engine::Clipboard
