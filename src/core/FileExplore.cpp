/*
 * Thin static helpers over engine::Files that keep no state between calls. They add the
 * replace-first rule for saving a file and creating a folder, and turn a failed read or an absent
 * folder into none.
 */
#include "core/FileExplore.h"

#include "engine/store/Files.h"

namespace Orv {

bool FileExplore::SaveFile(const std::string& path, const std::string& text) {
  // The result of the delete is not looked at; the write alone decides the answer.
  engine::Files::Delete(path);
  return engine::Files::WriteAllText(path, text);
}

std::optional<std::string> FileExplore::ReadFile(const std::string& path) {
  std::string text;
  // The returned flag decides between text and none, not whether the text is empty.
  if (!engine::Files::ReadAllText(path, text)) return std::nullopt;
  return text;
}

bool FileExplore::isFileExist(const std::string& path) { return engine::Files::Exists(path); }
bool FileExplore::isDirExist(const std::string& path) { return engine::Files::DirectoryExists(path); }
bool FileExplore::deleteDir(const std::string& path) { return engine::Files::DeleteDirectory(path, true); }

bool FileExplore::createDir(const std::string& path) {
  if (engine::Files::DirectoryExists(path)) engine::Files::DeleteDirectory(path, true);
  return engine::Files::CreateDirectory(path);
}

std::optional<std::vector<std::string>> FileExplore::getFiles(const std::string& dir, bool recurse) {
  // Checked first so that none means no such folder, whatever the listing holds.
  if (!engine::Files::DirectoryExists(dir)) return std::nullopt;
  return engine::Files::ListFiles(dir, recurse);
}

std::optional<std::vector<std::string>> FileExplore::GetDirs(const std::string& dir, bool recurse) {
  if (!engine::Files::DirectoryExists(dir)) return std::nullopt;
  return engine::Files::ListDirectories(dir, recurse);
}

}  // namespace Orv
