// A large table of inputs, from the classroom's to the edges of the single and double ranges,
// with the texts and exact values worked out independently by tools/model_cases.py.
// Every row goes from the input texts through the conversion to numbers, the throw model and the
// conversions to text, under both decimal separators.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/core/case_table.h"
#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"
#include "uptoss/throw_model.h"

namespace uptoss {
namespace {

constexpr const char* kOverflowText = "overflow";

// What the row's columns say of one computed value: its bits, or "overflow".
template <typename T>
std::string BitsOrOverflow(const frame::Checked<T>& value) {
  if (!value.ok())
    return kOverflowText;
  return frame::BitsText(value.get());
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

TEST(ThrowCases, EveryRowShowsItsTextsAndValues) {
  std::ifstream table(THROW_CASES_PATH);
  ASSERT_TRUE(table) << "cannot read " << THROW_CASES_PATH;
  int rows = 0;
  int mismatches = 0;
  for (frame::CaseRow& row : frame::ReadCaseRows(table)) {
    std::vector<std::string>& expected = row.fields;
    ASSERT_EQ(expected.size(), 9u) << "line " << row.line << ": " << frame::Joined(expected);
    ++rows;
    for (const char* separator : {".", ","}) {
      const std::vector<std::string> actual = frame::ColumnsOf(
          {expected[0], expected[1]}, [&] { return Actual(expected[0], expected[1], separator); });
      if (separator[0] == ',') {
        expected[2] = frame::CommaFor(expected[2]);
        expected[3] = frame::CommaFor(expected[3]);
      }
      if (actual != expected && ++mismatches <= 20)
        ADD_FAILURE() << frame::MismatchText(row.line, separator, expected, actual);
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows << " rows, each under both separators";
  EXPECT_GT(rows, 1000);
}

}  // namespace
}  // namespace uptoss
