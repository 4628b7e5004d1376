#pragma once
// A row of the dialog-type table "DialogTypeList". For now it holds the fields the core services read;
// its feature adds the rest.
#include <string>

#include "core/IStoryBaseData.h"
#include "engine/scene/Fields.h"

class IDialogTypeItem : public IStoryBaseData {
 public:
  std::string type;
  std::string filePath;

  YELVO_FIELDS(IDialogTypeItem, IStoryBaseData, type, filePath)
};
