// reswrap [--check] [data folder]
//
// Builds the asset table "resourcesWrap" from the data folder (default: $YELVO_DATA_DIR, else the
// build's data/) and writes it with an empty "defaultWrap" next to the data. With --check nothing is
// written: the exit code is 1 when a committed table differs from what would be written.
// A repeated asset name is an error (exit code 2): the resource manager would only ever see the first.
#include <cstdio>
#include <string>

#include "boot/res/AssetDatas.h"
#include "boot/res/AssetTableBuilder.h"
#include "engine/store/Files.h"
#include "engine/store/Paths.h"

int main(int argc, char** argv) {
  bool check = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check")
      check = true;
    else
      dir = a;
  }
  if (dir.empty()) dir = engine::Paths::DataDir();

  auto built = AssetTableBuilder::BuildResourcesWrap(dir);
  for (const auto& d : built.duplicates) std::fprintf(stderr, "reswrap: repeated asset name %s\n", d.c_str());
  const struct {
    std::string file, text;
  } outputs[] = {{dir + "/resourcesWrap.json", AssetDatas::ToText(built.table)},
                 {dir + "/defaultWrap.json", AssetDatas::ToText(AssetTableBuilder::EmptyDefaultWrap())}};

  int stale = 0;
  for (const auto& o : outputs) {
    std::string present;
    const bool same = engine::Files::ReadAllText(o.file, present) && present == o.text;
    if (check) {
      if (!same) {
        std::fprintf(stderr, "reswrap: %s is not current (run tools/reswrap)\n", o.file.c_str());
        stale = 1;
      }
    } else if (!same && !engine::Files::WriteAllText(o.file, o.text)) {
      std::fprintf(stderr, "reswrap: cannot write %s\n", o.file.c_str());
      return 3;
    }
  }
  std::printf("resourcesWrap: %zu entries\n", built.table.mAssetDataArray.size());
  if (!built.duplicates.empty()) return 2;
  return stale;
}
