#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

namespace frame {

// Bit patterns and exact texts of floats and doubles for tests that compare results bit for bit,
// so that 0 and -0 differ and no last bit can hide. (Not every standard library the tests are
// built with has std::bit_cast.)

// The unsigned integer of a float's or double's width.
template <typename T>
using BitsType = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

template <typename T>
BitsType<T> BitsOf(T value) {
  static_assert(std::is_floating_point_v<T> && sizeof(T) == sizeof(BitsType<T>));
  BitsType<T> bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The exact value in hexadecimal: 0.1f is "0x1.99999ap-4". (A float widens to a double exactly.)
inline std::string HexText(double value) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%a", value);
  return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

}  // namespace frame
