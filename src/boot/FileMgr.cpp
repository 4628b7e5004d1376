/*
 * Replaces a file by deleting the old one before writing the bytes; if the delete fails, it
 * returns without writing anything.
 */
#include "boot/FileMgr.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/store/Files.h"

bool FileMgr::CreateFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (!engine::Files::Delete(path)) {
    engine::Debug::LogError("FileMgr.CreateFile: cannot remove the old " + path);
    return false;
  }
  const std::string_view body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return engine::Files::WriteAllBytes(path, body);
}
