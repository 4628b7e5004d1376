#include "skins/ClothConfigVO.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"

void ClothConfigVO::GetBareSkinList(std::vector<int32_t>& topSkins, std::vector<int32_t>& bottomSkins,
                                    std::vector<int32_t>& shoesSkins) const {
  topSkins.clear();
  bottomSkins.clear();
  shoesSkins.clear();
  if (modelPart.empty()) return;
  for (const std::string& group : engine::Strings::Split(modelPart, ':')) {
    const std::vector<std::string> pieces = engine::Strings::Split(group, '|');
    // The three names are tried in turn on the same group, so a first piece naming two fills both.
    for (auto [key, list] : {std::pair{"top", &topSkins}, std::pair{"bottom", &bottomSkins},
                             std::pair{"shoes", &shoesSkins}}) {
      if (!engine::Strings::Contains(pieces[0], key)) continue;
      for (size_t i = 1; i < pieces.size(); ++i) {
        int32_t part = 0;
        if (!engine::Strings::TryParse(pieces[i], part) || part == -1) {
          engine::Debug::LogError("Cloth BareModel config Error config id:" + std::to_string(id) +
                                  " modelPart:" + modelPart);
          continue;
        }
        list->push_back(part);
      }
    }
  }
}
