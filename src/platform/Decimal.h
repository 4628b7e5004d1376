#pragma once
// Exact decimal amounts (prices, purchase sums): millionths in a 64-bit integer, read from text with
// the invariant separator '.', written back as the shortest decimal text. Never a binary float, so
// sums compare with thresholds as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orv {

struct Decimal {
  int64_t micros = 0;

  // "4.99", "-1", "10.000001"; none for anything else (a comma, an exponent, more than six decimals).
  static std::optional<Decimal> Parse(std::string_view text);
  // The nearest millionth of a JSON number read from a save.
  static Decimal FromDouble(double value);
  std::string ToString() const;
  Decimal operator+(Decimal o) const { return {micros + o.micros}; }
  auto operator<=>(const Decimal&) const = default;
};

}  // namespace Orv
