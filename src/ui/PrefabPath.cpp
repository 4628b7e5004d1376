/*
 * Cuts the folders off first and the extension second, so a dot in a folder name does no harm:
 * "a.b/View" gives "View".
 */
#include "ui/PrefabPath.h"

namespace Orv {

PrefabPath::PrefabPath(const std::string& path) {
  if (path.find('/') == std::string::npos) {
    filePath = path;
    return;
  }
  std::string file = path.substr(path.rfind('/') + 1);
  size_t dot = file.rfind('.');
  filePath = dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace Orv
