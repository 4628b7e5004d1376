#pragma once
// The framework's generic key/value records, one per pair of types; each is written as
// {"key":…,"value":…}. UserKV_string_string carries the per-package share links of the native
// configuration.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

namespace Orv {

#define YELVO_USER_KV(Name, K, V) \
  struct Name {                   \
    K key{};                      \
    V value{};                    \
    YELVO_RECORD(Name, key, value) \
  };

YELVO_USER_KV(UserKV_string_string, std::string, std::string)
YELVO_USER_KV(UserKV_int_string, int32_t, std::string)
YELVO_USER_KV(UserKV_string_int, std::string, int32_t)
YELVO_USER_KV(UserKV_int_int, int32_t, int32_t)
YELVO_USER_KV(UserKV_string_float, std::string, float)
YELVO_USER_KV(UserKV_int_float, int32_t, float)
YELVO_USER_KV(UserKV_string_double, std::string, double)
YELVO_USER_KV(UserKV_int_double, int32_t, double)

#undef YELVO_USER_KV

}  // namespace Orv
