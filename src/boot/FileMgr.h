#pragma once
// Whole-file writes of the asset update: a downloaded body is put down in one go.
#include <cstdint>
#include <string>
#include <vector>

class FileMgr {
 public:
  // Deletes a file already at `path`, creates it, writes all of `bytes` and closes it. False (logged)
  // when the old file cannot be removed or the new one cannot be written.
  static bool CreateFile(const std::string& path, const std::vector<uint8_t>& bytes);
};
