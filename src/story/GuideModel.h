#pragma once
// The tutorial progress: which guide files are finished. Only the question the level screen asks exists
// so far; loading and saving the list come with the tutorial.
#include <set>
#include <string>

class GuideModel {
 public:
  bool IsFinish(const std::string& guideName) const { return finished.contains(guideName); }
  std::set<std::string> finished;
};
