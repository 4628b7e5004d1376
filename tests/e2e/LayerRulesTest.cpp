// The direction rules of the source tree (docs/architecture.md): each rule names the files it governs
// and the include prefixes they may use. A break is reported with the file and the include.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
  const char* what;
  const char* files;                  // a folder (ending in '/') or one file, under src/
  std::vector<std::string> allowed;   // include prefixes, under src/
};

const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {"the engine includes no game header", "engine/", {"engine/"}},
      {"the engine's bottom includes nothing above it", "engine/base/", {"engine/base/"}},
      {"the resource stack stands on the engine and the build configuration only", "boot/res/",
       {"engine/", "boot/res/", "core/GameConst.h"}},
      {"the build configuration stands on the engine only", "core/GameConst.h", {"engine/"}},
      {"the table managers include no other subsystem's rows", "core/StaticDataManager.h",
       {"engine/", "boot/res/", "core/"}},
      {"the table managers include no other subsystem's rows", "core/StoryDataManager.h",
       {"engine/", "boot/res/", "core/"}},
  };
  return rules;
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::ifstream in(file);
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, include)) out.push_back(m[1]);
  return out;
}

bool Allowed(const std::string& inc, const Rule& rule) {
  for (const auto& prefix : rule.allowed)
    if (inc.rfind(prefix, 0) == 0) return true;
  return false;
}

// Every break of the rules in a source tree, one line each: "rule: file includes \"header\"".
std::vector<std::string> Breaks(const fs::path& src) {
  std::vector<std::string> out;
  for (const Rule& rule : Rules()) {
    std::vector<fs::path> files;
    const fs::path target = src / rule.files;
    if (std::string(rule.files).ends_with('/')) {
      if (!fs::is_directory(target)) continue;
      for (const auto& e : fs::recursive_directory_iterator(target)) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
      }
    } else if (fs::exists(target)) {
      files.push_back(target);
    }
    for (const auto& f : files)
      for (const auto& inc : QuotedIncludes(f))
        if (!Allowed(inc, rule))
          out.push_back(std::string(rule.what) + ": " + fs::relative(f, src).string() + " includes \"" + inc + "\"");
  }
  return out;
}

TEST(LayerRules, TheTreeKeepsTheDirectionRules) {
  const auto breaks = Breaks(fs::path(YELVO_SOURCE_DIR) / "src");
  std::string text;
  for (const auto& b : breaks) text += b + "\n";
  EXPECT_TRUE(breaks.empty()) << text;
}

// The scan itself: a planted break in a scratch tree is found and named.
TEST(LayerRules, APlantedBreakIsNamed) {
  const fs::path root = fs::temp_directory_path() / ("yelvo_layers_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "engine/base");
  fs::create_directories(root / "boot/res");
  std::ofstream(root / "engine/base/Low.h") << "#include \"engine/app/Application.h\"\n";
  std::ofstream(root / "boot/res/Loader.cpp") << "#include \"engine/base/Log.h\"\n#include \"ui/ViewManager.h\"\n";
  const auto breaks = Breaks(root);
  fs::remove_all(root);
  ASSERT_EQ(breaks.size(), 2u);
  EXPECT_NE(breaks[0].find("engine/base/Low.h includes \"engine/app/Application.h\""), std::string::npos) << breaks[0];
  EXPECT_NE(breaks[1].find("boot/res/Loader.cpp includes \"ui/ViewManager.h\""), std::string::npos) << breaks[1];
}

}  // namespace
