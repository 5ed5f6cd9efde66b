#include "frame/core/nearest_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace frame {

namespace {

// Digits kept of a longer number; the rest, unless all zeros, stand in as one more digit 1. No
// double and no point halfway between two neighbouring doubles has more than 767 significant
// digits, so none lies strictly between the kept digits and the kept digits with one more unit in
// their last place: the number and its stand-in round the same way.
constexpr std::size_t kKeptDigits = 800;

// The decimal powers beyond which every number is infinite or rounds to 0: the largest double is
// about 1.8e308, half the smallest subnormal about 2.5e-324.
constexpr std::int64_t kHighestLeadingPower = 309;
constexpr std::int64_t kLowestLeadingPower = -325;

// A whole number, least significant 32 bits first. The largest one the conversion makes is the
// remainder of its division, below 2^64 times 5^(801 + 325) (the smallest number's divisor):
// about 2680 bits, 84 limbs.
class Whole {
 public:
  explicit Whole(std::uint32_t value) {
    limbs_[0] = value;
    size_ = value == 0 ? 0 : 1;
  }

  // this = this × factor + addend
  void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0)
      limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }

  // this = this × 2^bits
  void shiftLeft(int bits) {
    if (size_ == 0)
      return;
    const int whole = bits / 32;
    const int part = bits % 32;
    limbs_[size_ + whole] = 0;
    for (int i = size_ - 1; i >= 0; --i) {
      const std::uint64_t moved = std::uint64_t{limbs_[i]} << part;
      limbs_[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
      limbs_[i + whole] = static_cast<std::uint32_t>(moved);
    }
    std::fill(limbs_.begin(), limbs_.begin() + whole, 0);
    size_ += whole + 1;
    trim();
  }

  int bitLength() const {
    return size_ == 0 ? 0 : 32 * (size_ - 1) + static_cast<int>(std::bit_width(limbs_[size_ - 1]));
  }

  bool isZero() const { return size_ == 0; }

  bool atLeast(const Whole& other) const {
    if (size_ != other.size_)
      return size_ > other.size_;
    for (int i = size_ - 1; i >= 0; --i) {
      if (limbs_[i] != other.limbs_[i])
        return limbs_[i] > other.limbs_[i];
    }
    return true;
  }

  // this = this - other, other being at most this
  void subtract(const Whole& other) {
    std::uint32_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t taken = std::uint64_t{i < other.size_ ? other.limbs_[i] : 0u} + borrow;
      borrow = limbs_[i] < taken ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
    }
    trim();
  }

 private:
  void trim() {
    while (size_ > 0 && limbs_[size_ - 1] == 0)
      --size_;
  }

  std::array<std::uint32_t, 96> limbs_{};
  int size_ = 0;
};

// The double nearest to (quotient + fraction) × 2^binaryExponent, where the fraction, below 1, is
// not 0 when `inexact`; the quotient has 63 or 64 bits. Subnormals keep fewer bits, at the same
// place as 2^-1074.
double Rounded(std::uint64_t quotient, bool inexact, int binaryExponent) {
  const int leadingBit = binaryExponent + static_cast<int>(std::bit_width(quotient)) - 1;
  const int unit = std::max(leadingBit - 52, -1074);  // the exponent of the last bit kept
  const int dropped = unit - binaryExponent;          // at least 10
  std::uint64_t kept = 0;
  bool half = false;
  bool beyondHalf = inexact;
  if (dropped < 64) {
    kept = quotient >> dropped;
    half = ((quotient >> (dropped - 1)) & 1) != 0;
    beyondHalf = beyondHalf || (quotient & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
  } else if (dropped == 64) {
    half = (quotient >> 63) != 0;
    beyondHalf = beyondHalf || (quotient << 1) != 0;
  }  // further down the number is below half of 2^-1074
  if (half && (beyondHalf || (kept & 1) != 0))
    ++kept;
  // A normal double's bits are its biased exponent above 52 bits of fraction, its leading 1 left
  // out; adding the kept bits (leading 1 included) to the exponent one lower puts it back. A
  // subnormal's bits are the kept bits themselves; a carry to 2^53 moves to the next exponent.
  const std::uint64_t bits = (static_cast<std::uint64_t>(unit + 1074) << 52) + kept;
  if (bits >= 0x7ff0'0000'0000'0000u)
    return std::numeric_limits<double>::infinity();
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

double NearestDouble(std::string_view digits, std::int64_t exponent) {
  const std::int64_t leadingPower = static_cast<std::int64_t>(digits.size()) - 1 + exponent;
  if (leadingPower > kHighestLeadingPower)
    return std::numeric_limits<double>::infinity();
  if (leadingPower < kLowestLeadingPower)
    return 0;

  // numerator / denominator × 2^binaryExponent is the number.
  Whole numerator(0);
  const std::size_t count = std::min(digits.size(), kKeptDigits);
  for (std::size_t i = 0; i < count; ++i)
    numerator.multiplyAdd(10, static_cast<std::uint32_t>(digits[i] - '0'));
  if (digits.size() > count) {
    exponent += static_cast<std::int64_t>(digits.size() - count);
    if (digits.find_first_not_of('0', count) != std::string_view::npos) {
      numerator.multiplyAdd(10, 1);
      --exponent;
    }
  }
  if (numerator.isZero())
    return 0;
  // 10^exponent = 5^exponent × 2^exponent; |exponent| is at most 801 + 325 here.
  int binaryExponent = static_cast<int>(exponent);
  Whole denominator(1);
  Whole& fives = exponent >= 0 ? numerator : denominator;
  for (std::int64_t i = 0; i < (exponent >= 0 ? exponent : -exponent); ++i)
    fives.multiplyAdd(5, 0);

  // Scaled so that the quotient lies between 2^62 and 2^64: with a and b bits, a / b lies
  // between 2^(a-b-1) and 2^(a-b+1).
  const int shift = 63 - (numerator.bitLength() - denominator.bitLength());
  if (shift > 0)
    numerator.shiftLeft(shift);
  else
    denominator.shiftLeft(-shift);
  binaryExponent -= shift;

  // Long division, a bit at a time: the remainder doubles rather than the divisor halving.
  denominator.shiftLeft(63);
  std::uint64_t quotient = 0;
  for (int bit = 0; bit < 64; ++bit) {
    quotient <<= 1;
    if (numerator.atLeast(denominator)) {
      numerator.subtract(denominator);
      quotient |= 1;
    }
    numerator.shiftLeft(1);
  }
  return Rounded(quotient, !numerator.isZero(), binaryExponent);
}

}  // namespace frame
