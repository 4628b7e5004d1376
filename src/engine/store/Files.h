#pragma once
// Whole-file helpers with C#'s File/Directory meanings, returning false instead of throwing.
//
// Writes are atomic: the bytes go to "<path>.tmp~" in the same folder, are flushed to disk (fsync),
// and the temporary file is renamed over the target, so a reader (or the game after a crash) sees
// the old content or the new one, never a torn file. A write killed half-way leaves the .tmp~ file
// behind; the next write of the same path reuses it.
//
// A missing file is an ordinary answer (false, nothing logged); other failures log an error naming
// the path. Writes do not create missing parent folders (as in C#): call CreateDirectory first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

enum class Bom { No, Yes };

bool Exists(const std::string& path);           // a regular file
bool DirectoryExists(const std::string& path);
int64_t Size(const std::string& path);          // -1 when missing

bool ReadAllBytes(const std::string& path, std::string& out);
// As ReadAllBytes, without a leading UTF-8 byte order mark (as C#'s ReadAllText drops it).
bool ReadAllText(const std::string& path, std::string& out);

bool WriteAllBytes(const std::string& path, std::string_view bytes);
// C#'s WriteAllText writes no BOM by default; Encoding.UTF8 writes one (Bom::Yes).
bool WriteAllText(const std::string& path, std::string_view text, Bom bom = Bom::No);
// Not atomic (appends in place): for logs and event lines.
bool AppendAllText(const std::string& path, std::string_view text);

// Copies through a temporary file and a rename, so an interrupted copy leaves `to` as it was.
bool Copy(const std::string& from, const std::string& to, bool overwrite = true);
bool Move(const std::string& from, const std::string& to, bool overwrite = true);
// True when the file is gone afterwards (a missing file is no error, as in C#).
bool Delete(const std::string& path);

// Creates the folder and its missing parents; true if it exists afterwards.
bool CreateDirectory(const std::string& path);
bool DeleteDirectory(const std::string& path, bool recursive = true);

// Files under `dir` (full paths, sorted by name so results do not depend on the file system).
std::vector<std::string> ListFiles(const std::string& dir, bool recursive = true);
std::vector<std::string> ListDirectories(const std::string& dir, bool recursive = false);

}  // namespace engine::Files
