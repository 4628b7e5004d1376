#pragma once
// The debug tools' automatic play-through of the stories, made on first use. While it runs, only the
// views on its allow list may open (an empty list allows every view).
#include <functional>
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

  // A view or the story end asks for its next step ("OPEN_TASK_VIEW", …); only while the driver runs is
  // the action called (after the driver's delay when it comes; at once for now).
  void RequestStep(const std::string& step, const std::function<void()>& action);
};

