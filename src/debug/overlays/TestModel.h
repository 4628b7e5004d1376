#pragma once
// A developers' test model with a saved list of TestVO, {"list":[records]} under "TEST_INFO". It is not
// one of the models the object manager makes; a test scene makes its own.
#include <memory>
#include <string>

#include "core/BaseModel.h"
#include "core/SerializableDataList.h"
#include "debug/overlays/TestVO.h"

class TestModel : public Orv::BaseModel {
 public:
  static constexpr const char* listKey = "TEST_INFO";
  std::unique_ptr<Orv::SerializableDataList<TestVO>> testList;

  // Reads the saved list; an empty save (or one that does not read) gives an empty list.
  void InitModel() override;
  void AddTestVO(const TestVO* vo);
  // The first record whose id is `id`; null when there is none.
  TestVO* GetTestVOById(int32_t id);
  void SaveTestList();
};
