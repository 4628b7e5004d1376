#pragma once
// The slot machine's server parameters of the held period, fetched on first use and kept until the next
// period. A missing parameter reads as its default and is not cached, so one arriving later is used.
#include <cstdint>
#include <string>

#include "engine/text/OrderedDict.h"

class SlotMachineModel;

class SlotMachineS2C {
 public:
  static constexpr const char* freeCoinKey = "freeCoinKey";            // coins per spin (50)
  static constexpr const char* tenCoinKey = "tenCoinKey";              // coins of a ten-spin series (450)
  static constexpr const char* cosplayCoinKey = "cosplayCoinKey";      // chips completing a skin (10)
  static constexpr const char* characterCoinKey = "characterCoinKey";  // chips completing clothing (10)

  explicit SlotMachineS2C(const SlotMachineModel* owner);

  engine::OrderedDict<std::string, std::string> dic;  // name → cached text ("" not fetched or absent)
  const SlotMachineModel* model;

  // The parameter as a number; its default when absent, or (with an error) when not a decimal integer.
  int32_t GetIntNumByKey(const std::string& name);
  // The parameter's text, or its default in decimal (for the button labels).
  std::string GetNumByKey(const std::string& name);
  // Forgets every fetched value; the four names stay.
  void Clear();

  static int32_t DefaultOf(const std::string& name);

 private:
  const std::string& Fetch(const std::string& name);
};
