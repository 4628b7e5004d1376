/*
 * Converts between decimal text and a count of millionths, working on the digits so that no
 * rounding enters; only FromDouble rounds.
 */
#include "platform/Decimal.h"

#include <cmath>

namespace Orv {

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t whole = 0, fraction = 0;
  int decimals = 0;
  bool dot = false, digits = false;
  for (char c : text) {
    if (c == '.' && !dot) {
      dot = true;
      continue;
    }
    // A second dot ends here too.
    if (c < '0' || c > '9') return std::nullopt;
    digits = true;
    if (!dot) {
      if (whole > 9'000'000'000'000LL) return std::nullopt;
      whole = whole * 10 + (c - '0');
    } else {
      // A seventh decimal is refused even when it is 0.
      if (++decimals > 6) return std::nullopt;
      fraction = fraction * 10 + (c - '0');
    }
  }
  if (!digits) return std::nullopt;
  // Scales the decimals to millionths: "4.99" has fraction 99 after two digits, four more steps
  // give 990000, and the result is 4990000.
  for (int i = decimals; i < 6; ++i) fraction *= 10;
  const int64_t v = whole * 1'000'000 + fraction;
  return Decimal{negative ? -v : v};
}

Decimal Decimal::FromDouble(double value) { return {std::llround(value * 1e6)}; }

std::string Decimal::ToString() const {
  const int64_t a = micros < 0 ? -micros : micros;
  // The sign is written separately because -0.5 has whole part 0.
  std::string out = (micros < 0 ? "-" : "") + std::to_string(a / 1'000'000);
  int64_t f = a % 1'000'000;
  if (f == 0) return out;
  std::string frac = std::to_string(f);
  // Restores leading zeros: 1050000 leaves 50000, padded to "050000", trimmed to "05", giving
  // "1.05".
  frac.insert(0, 6 - frac.size(), '0');
  while (frac.back() == '0') frac.pop_back();
  return out + "." + frac;
}

}  // namespace Orv
