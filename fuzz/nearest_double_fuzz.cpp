// NearestDouble over arbitrary digits and exponents: the double nearest to the number, ties to
// even, bit for bit as the C library's correctly rounding strtod reads the same number written
// out. The first two bytes choose the power of ten of the leading digit, from a little below the
// smallest subnormal to a little beyond the largest double; each further byte is a digit.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/core/nearest_double.h"
#include "fuzz_failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3)
    return 0;
  const int leadingPower = (data[0] | data[1] << 8) % 680 - 345;
  std::string digits;
  for (std::size_t i = 2; i < size; ++i) {
    const char digit =
        static_cast<char>(data[i] >= '0' && data[i] <= '9' ? data[i] : '0' + data[i] % 10);
    if (!digits.empty() || digit != '0')
      digits += digit;
  }
  if (digits.empty())
    return 0;
  const std::int64_t exponent = leadingPower + 1 - static_cast<std::int64_t>(digits.size());
  const double value = frame::NearestDouble(digits, exponent);

  const std::string text = digits + "e" + std::to_string(exponent);
  errno = 0;
  const double expected = std::strtod(text.c_str(), nullptr);
  if (value != expected)
    fuzz::FuzzFailure("NearestDouble of " + fuzz::Quote(text) + " gives " + fuzz::Describe(value) +
                      ", not " + fuzz::Describe(expected));
  return 0;
}
