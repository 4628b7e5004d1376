#pragma once
// Whole-file reading and writing and folder helpers on file-system paths. Failures log and answer
// false (or none); nothing throws.
#include <optional>
#include <string>
#include <vector>

namespace Orv {

class FileExplore {
 public:
  // Replaces the file with the text (deleting an existing one first).
  static bool SaveFile(const std::string& path, const std::string& text);
  // The whole text; none when the file does not exist.
  static std::optional<std::string> ReadFile(const std::string& path);
  static bool isFileExist(const std::string& path);
  static bool isDirExist(const std::string& path);
  static bool deleteDir(const std::string& path);
  // An existing folder is deleted with everything in it first, so the folder ends up empty.
  static bool createDir(const std::string& path);
  // The file (or sub-folder) paths of the folder, with recurse in all its sub-folders too; none when the
  // folder does not exist.
  static std::optional<std::vector<std::string>> getFiles(const std::string& dir, bool recurse);
  static std::optional<std::vector<std::string>> GetDirs(const std::string& dir, bool recurse);
};

}  // namespace Orv
