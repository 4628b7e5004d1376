#pragma once
// Hands a link or a mail to the desktop's own handler, as a phone hands it to its browser or mail app:
// with a window open, SDL's URL opener (the desktop's default browser or mail program); without one
// (headless runs, tests) the link is only logged. Only web links ("http://", "https://") and mails
// ("mailto:") are handed on; any other scheme is refused with an error, so that a link from a table or
// a server cannot start a local program or open a local file.
#include <functional>
#include <string>

namespace engine::Shell {

// True when the link was handed on (or, without a window, would have been).
bool OpenUrl(const std::string& url);
// A "mailto:" link to `to` with its subject and body percent-encoded.
std::string MailtoUrl(const std::string& to, const std::string& subject, const std::string& body);

// Tests put a handler in the desktop's place (an empty one restores it); it receives each link handed on.
void SetHandlerForTests(std::function<void(const std::string&)> handler);

}  // namespace engine::Shell
