#pragma once
#include <string>
#include "core/BaseModel.h"

// The model of the recipe book. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("CookBookModel.InitModel"); it grows with its feature.
class CookBookModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // A cook book won in a level; for now noted in Orv::CallTrace ("CookBookModel.AddCookBook(<id>,<notice>)").
  void AddCookBook(int cookBookId, bool notice);
  // Whether the book is open and its opening finished (settable until the feature comes).
  bool openCookBook = false, finishOpen = true;
  bool IsOpenCookBook() const { return openCookBook; }
  bool IsFinishOpen() const { return finishOpen; }
 public:
  // The recipe states for the server ("menu"): until the recipe book comes nothing is adopted or
  // reported ("null"); the calls are noted in Orv::CallTrace ("CookBookModel.<operation>(<json>)").
  void SyncRecipeServerData(const std::string& dataJson);
  void DataConflictChange(const std::string& dataJson);
  std::string GetRecipeDataToServer() { return "null"; }
};
