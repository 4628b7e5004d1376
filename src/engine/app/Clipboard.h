#pragma once
// The system clipboard: SDL's while a window is open, otherwise a text kept for the process (headless
// runs and tests), so a copy followed by a paste answers the same text either way.
#include <string>

namespace engine::Clipboard {

void SetText(const std::string& text);
std::string GetText();

}  // namespace engine::Clipboard
