// The headers nearly every test file includes, precompiled once per test program when YELVO_PCH is on.
// Only outside headers: the game's own change too often to be worth it, and a test file must still
// name what it uses (the separate-compile check builds every file without this header).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
