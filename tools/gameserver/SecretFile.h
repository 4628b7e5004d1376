#pragma once
// Files that hold a key: written owner-only from their first byte, and refused when others may read them.
#include <string>

#include <sys/types.h>

namespace gameserver::SecretFile {

// The whole file; empty when it cannot be read.
std::string Read(const std::string& path);
// Writes `text` to a new file of access `mode`, whatever the umask (an old file is replaced). False when
// it cannot.
bool Write(const std::string& path, const std::string& text, mode_t mode);
// Empty when the file is the owner's alone: this process's user owns it and neither its group nor others
// may read or write it. Otherwise why it is refused, naming the file and the fix.
std::string Exposure(const std::string& path, const char* what);
// Empty when a public key the server trusts may be trusted: this process's user owns it and neither its
// group nor others may change it (anybody may read it). Otherwise why it is refused, naming the file and
// the fix: whoever can change it can make the server accept what they sign.
std::string Untrusted(const std::string& path, const char* what);
// The key in `path`, made (32 hex digits of the system's secure generator) when the file is missing.
// False with `error` set when the key cannot be read or made, or when others may read its file.
bool ReadOrMakeKey(const std::string& path, const char* what, std::string& key, std::string& error);

}  // namespace gameserver::SecretFile
