// The static file tree of the asset update: GET /assets/<path> from the --assets folder, laid out by
// tools/assetversion (version.manifest at the top, one folder per content version).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "GameServer.h"

namespace gameserver {
namespace {

// A path below the root, or empty: no "..", no absolute or empty parts, no backslashes or NULs.
// The check runs on the decoded path, so "%2e%2e" is caught as well.
bool SafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

const char* ContentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".json" || ext == ".manifest") return "application/json";
  if (ext == ".txt" || ext == ".csv") return "text/plain; charset=utf-8";
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".zip") return "application/zip";
  if (ext == ".ogg") return "audio/ogg";
  if (ext == ".wav") return "audio/wav";
  return "application/octet-stream";
}

}  // namespace

void RegisterAssetRoutes(GameServer& server) {
  server.Http().Get(R"(/assets/(.*))", [&server](const httplib::Request& req, httplib::Response& res) {
    namespace fs = std::filesystem;
    const std::string& root = server.Options().assetsDir;
    const std::string relative = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
    if (!SafeRelativePath(relative)) {
      res.status = 400;
      res.set_content("bad asset path\n", "text/plain");
      return;
    }
    if (root.empty()) {
      res.status = 404;
      return;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    const fs::path file = fs::weakly_canonical(base / relative, ec);
    // A link inside the tree must not lead out of it.
    auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (ec || rootEnd != base.end() || !fs::is_regular_file(file, ec)) {
      res.status = 404;
      return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    if (!in.good() && !in.eof()) {
      res.status = 500;
      return;
    }
    // A manifest changes in place whenever a new version is published; the files of a version never do.
    if (file.extension() == ".manifest") res.set_header("Cache-Control", "no-cache");
    res.set_content(body.str(), ContentType(file));
  });
}

}  // namespace gameserver
