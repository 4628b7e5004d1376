#pragma once
// One build of a story from its parsed root: which story it is (named in every error), whether its
// characters are made and shown (isUse), and the first error that broke it. Groups and tracks answer
// false when they break the build; the engine then discards what was built.
#include <string>

struct StoryBuild {
  std::string storyName = "story";
  bool isUse = true;
  std::string error;

  // Logs "Story <name>: <what>", keeps the first error and answers false.
  bool Fail(const std::string& what);
};
