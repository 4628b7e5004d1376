#include "SeedRecords.h"

#include <fstream>
#include <sstream>

namespace gameserver {

bool ReadSeedFile(const std::string& path, const char* kind, nlohmann::ordered_json& doc, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::string("no ") + kind + " seed at " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    error = std::string(kind) + " seed " + path + " is not JSON";
    return false;
  }
  return true;
}

}  // namespace gameserver
