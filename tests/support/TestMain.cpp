#include <gtest/gtest.h>

#include "core/RegisterGame.h"
#include "engine/app/RegisterEngine.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::RegisterEngine();
  Orv::RegisterGame();
  return RUN_ALL_TESTS();
}
