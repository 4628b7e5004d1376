#pragma once
// A bundle: a zip file (read with libzip) whose entries have the same layout as the data folder, so
// "Prefab/Home/HomeView.json" inside a bundle stands in for data/Prefab/Home/HomeView.json.
// Mounted bundles are searched before the data folder (Assets::Mount).
//
// Reads are serialised per bundle (libzip archives are not thread-safe). A bundle stays open until
// its last shared_ptr goes.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

struct zip;

namespace engine {

class Bundle {
 public:
  // Null and a logged error when the file is missing or not a zip archive.
  static std::shared_ptr<Bundle> Open(const std::string& file);
  // Writes a bundle (tools and tests build them): entries are (name, bytes), stored deflated.
  // The file is replaced atomically; false and a logged error on failure.
  static bool Write(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries);
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& File() const { return file_; }
  // Entry names are exact ("Config/a.json"); folders are not entries.
  bool Contains(const std::string& name) const;
  bool Read(const std::string& name, std::string& out) const;
  int64_t Size(const std::string& name) const;  // -1 when absent
  std::vector<std::string> Names() const;       // sorted

 private:
  Bundle() = default;
  std::string file_;
  zip* archive_ = nullptr;
  std::unordered_set<std::string> names_;
  mutable std::mutex mutex_;
};

}  // namespace engine
