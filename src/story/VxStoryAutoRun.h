#pragma once
// The debug tools' automatic play-through of the stories, made on first use. While it runs, only the
// views on its allow list may open (an empty list allows every view).
#include <string>
#include <vector>

class VxStoryAutoRun {
 public:
  static VxStoryAutoRun& Instance();
  // Whether the driver has been made (the view manager asks it only then).
  static bool Exists();

  bool IsOpenAllowView(const std::string& viewName) const;

  bool isRun = false;
  std::vector<std::string> allowViewList;
};

