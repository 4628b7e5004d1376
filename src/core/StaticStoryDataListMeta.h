#pragma once
#include "core/StaticDataListMeta.h"

// The marker of a story or town table of StoryDataManager (the asset name, unchanged).
class StaticStoryDataListMeta : public StaticDataListMeta {
 public:
  using StaticDataListMeta::StaticDataListMeta;
};
