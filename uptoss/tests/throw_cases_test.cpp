// A large table of inputs, from the classroom's to the edges of the single and double ranges,
// with the texts and exact values worked out independently by tools/generate-model-cases.py.
// Every row goes from the input texts through the conversion to numbers, the throw model and the
// conversions to text, under both decimal separators.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"
#include "uptoss/throw_model.h"

namespace uptoss {
namespace {

constexpr const char* kOverflowText = "overflow";

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream stream(line);
  while (std::getline(stream, field, '\t'))
    fields.push_back(field);
  if (!line.empty() && line.back() == '\t')
    fields.emplace_back();
  return fields;
}

std::string CommaFor(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

template <typename Bits, typename T>
std::string BitsText(T value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<Bits>(value), 16).ptr;
  std::string digits(buffer, end);
  return std::string(2 * sizeof(Bits) - digits.size(), '0') + digits;
}

// What the row's columns say of one computed value: its bits, or "overflow".
template <typename T>
std::string BitsOrOverflow(const frame::Checked<T>& value) {
  if (!value.ok())
    return kOverflowText;
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  return BitsText<Bits>(value.get());
}

std::vector<std::string> Actual(const std::string& V0Text, const std::string& tText,
                                const char* separator) {
  const ThrowState state = ComputeThrow(frame::TextToNumber(V0Text), frame::TextToNumber(tText));
  return {V0Text,
          tText,
          state.H.ok() ? frame::SingleToText(state.H.get(), separator) : kOverflowText,
          state.V.ok() ? frame::DoubleToText(state.V.get(), separator) : kOverflowText,
          BitsOrOverflow(state.H),
          BitsOrOverflow(state.V),
          BitsOrOverflow(state.Ek),
          BitsOrOverflow(state.Ep),
          BitsOrOverflow(state.E)};
}

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields)
    line += (line.empty() ? "" : " | ") + field;
  return line;
}

TEST(ThrowCases, EveryRowShowsItsTextsAndValues) {
  std::ifstream table(THROW_CASES_PATH);
  ASSERT_TRUE(table) << "cannot read " << THROW_CASES_PATH;
  int rows = 0;
  int mismatches = 0;
  std::string line;
  for (int lineNumber = 1; std::getline(table, line); ++lineNumber) {
    if (line.empty() || line.front() == '#')
      continue;
    std::vector<std::string> expected = SplitTabs(line);
    ASSERT_EQ(expected.size(), 9u) << "line " << lineNumber << ": " << line;
    ++rows;
    for (const char* separator : {".", ","}) {
      std::vector<std::string> actual;
      try {
        actual = Actual(expected[0], expected[1], separator);
      } catch (const std::exception& failure) {
        actual = {expected[0], expected[1], std::string("threw: ") + failure.what()};
      }
      if (separator[0] == ',') {
        expected[2] = CommaFor(expected[2]);
        expected[3] = CommaFor(expected[3]);
      }
      if (actual != expected && ++mismatches <= 20) {
        ADD_FAILURE() << "line " << lineNumber << " (separator \"" << separator << "\")\n"
                      << "  expected: " << Joined(expected) << "\n"
                      << "  actual:   " << Joined(actual);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows << " rows, each under both separators";
  EXPECT_GT(rows, 1000);
}

}  // namespace
}  // namespace uptoss
