#pragma once
// The files of a stand-in's own folder that hold keys: read whole, and written under their final
// access rights from the first byte (a private key is never readable by others, not even for a moment).
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace gameserver::KeyFiles {

// The file's bytes; empty when it cannot be read.
std::string Read(const std::filesystem::path& path);
// Replaces the file with `text`, made with `mode`; false when it could not be written whole.
bool WriteNew(const std::filesystem::path& path, const std::string& text, mode_t mode);

}  // namespace gameserver::KeyFiles
