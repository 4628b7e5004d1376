/*
 * Logs every failure but keeps the first, so callers can write "return build.Fail(...)".
 */
#include "story/engine/StoryBuild.h"

#include "engine/base/Log.h"

bool StoryBuild::Fail(const std::string& what) {
  const std::string message = "Story " + storyName + ": " + what;
  engine::Debug::LogError(message);
  if (error.empty()) error = message;
  return false;
}
