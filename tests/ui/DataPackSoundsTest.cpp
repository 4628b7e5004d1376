#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "boot/res/ResLoader.h"
#include "boot/res/ResMgr.h"
#include "core/CoreTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/store/Files.h"

namespace yelvo::test {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& p) {
  std::string text;
  engine::Files::ReadAllText(p.string(), text);
  return text;
}

// Names the game builds from a prefix and a number, with the numbers it can build: the slide sounds
// walk 1 to 9, the combo sounds stop at 7, an extra word's letters fly off one by one (nine sounds, as
// the wheel's art has them), the weekend growth cues are numbered in its table.
const std::map<std::string, std::pair<int, int>> kNumbered = {
    {"sound_slide_word_", {1, 9}},
    {"sound_combo_", {1, 7}},
    {"sound_additional_word_", {1, 9}},
    {"sound_huodong_hua_chengzhang_", {1, 6}},
};

bool IsSoundName(const std::string& s) {
  static const std::regex name(R"(^(sound|Sound|music|Music|cound)_[A-Za-z0-9_ ]+$)");
  return std::regex_match(s, name);
}

// name -> where it is named. In the code: every whole literal that is a sound's name, and every
// literal followed by " +" that is a known prefix (an unknown one is reported, so that a new family of
// numbered names cannot slip past). In the data pack: every string value that is a sound's name.
struct Named {
  std::map<std::string, std::string> names;
  std::set<std::string> unknownPrefixes;
};

void NamesInJson(const nlohmann::json& j, const std::string& file, Named& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (IsSoundName(s) && s.back() != '_') out.names.emplace(s, file);
  } else if (j.is_structured()) {
    for (const auto& v : j) NamesInJson(v, file, out);
  }
}

Named NamesTheGamePlays() {
  Named out;
  const fs::path root(YELVO_SOURCE_DIR);
  static const std::regex literal(R"re("((?:sound|Sound|music|Music|cound)_[A-Za-z0-9_ ]*)"(\s*\+)?)re");
  for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string code = FileText(e.path());
    const std::string file = fs::relative(e.path(), root).string();
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
      const std::string name = (*it)[1];
      if ((*it)[2].matched) {
        auto range = kNumbered.find(name);
        if (range == kNumbered.end()) {
          out.unknownPrefixes.insert(name + " (" + file + ")");
          continue;
        }
        for (int n = range->second.first; n <= range->second.second; ++n)
          out.names.emplace(name + std::to_string(n), file);
      } else if (name.back() != '_') {
        out.names.emplace(name, file);
      }
    }
  }
  for (const char* folder : {"data/Prefab", "data/Anim", "data/Story", "data/Config"}) {
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      NamesInJson(nlohmann::json::parse(FileText(e.path()), nullptr, false), fs::relative(e.path(), root).string(),
                  out);
    }
  }
  return out;
}

// The settings' keys for the two switches are texts of the same shape, not sounds.
const std::set<std::string> kNotSounds = {"sound_setting", "music_setting", "Sound_Setting", "Music_Setting"};

class DataPackSoundsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResMgr::Instance().Init();
  }
};

// A sound the game plays but the pack lacks is an error in the log at each play, and every such error
// leaves the phone as an error report: each name the code and the data pack play is a real clip.
TEST_F(DataPackSoundsTest, EverySoundTheGamePlaysIsAClipOfThePack) {
  const Named named = NamesTheGamePlays();
  EXPECT_GT(named.names.size(), 100u) << "the scan found the sounds";
  EXPECT_TRUE(named.unknownPrefixes.empty())
      << "sound names built from a prefix the test does not know the numbers of (add them to kNumbered):\n"
      << [&] {
           std::string s;
           for (const auto& p : named.unknownPrefixes) s += "  " + p + "\n";
           return s;
         }();
  ResLoader loader;
  std::string missing;
  for (const auto& [name, file] : named.names) {
    if (kNotSounds.count(name)) continue;
    engine::AudioClip* clip = loader.LoadSync<engine::AudioClip>(name);
    if (!clip || clip->isMissing() || clip->length() <= 0) missing += "  \"" + name + "\" (" + file + ")\n";
  }
  EXPECT_TRUE(missing.empty()) << "sounds without a clip in the pack:\n" << missing;
}

}  // namespace
}  // namespace yelvo::test
