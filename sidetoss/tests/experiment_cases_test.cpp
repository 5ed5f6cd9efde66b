// A large table of measurements, from the classroom's to the edges of the single range, with the
// texts and exact values worked out independently by tools/model_cases.py. Every row
// goes from the input texts through the conversion to numbers, the experiment model and the
// conversions to text, under both decimal separators.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/core/case_table.h"
#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"
#include "sidetoss/experiment_model.h"

namespace sidetoss {
namespace {

// The row's columns for these inputs: the four texts and five bit patterns, or the failure.
std::vector<std::string> Actual(const std::string& hText, const std::string& sText,
                                const std::string& tText, const char* separator) {
  const frame::Checked<ExperimentResult> checked = ComputeExperiment(
      frame::TextToNumber(hText), frame::TextToNumber(sText), frame::TextToNumber(tText));
  if (!checked.ok()) {
    return {
        hText, sText, tText,
        checked.failure().kind() == frame::FailureKind::Overflow ? "overflow" : "division-by-zero"};
  }
  const ExperimentResult& r = checked.get();
  return {hText,
          sText,
          tText,
          frame::SingleToText(r.V0, separator),
          frame::SingleToText(r.V, separator),
          frame::SingleToText(r.E0, separator),
          frame::SingleToText(r.E, separator),
          frame::BitsText(r.V0),
          frame::BitsText(r.Vy),
          frame::BitsText(r.V),
          frame::BitsText(r.E0),
          frame::BitsText(r.E)};
}

TEST(ExperimentCases, EveryRowShowsItsTextsAndValuesOrFails) {
  std::ifstream table(EXPERIMENT_CASES_PATH);
  ASSERT_TRUE(table) << "cannot read " << EXPERIMENT_CASES_PATH;
  int rows = 0;
  int failures = 0;
  int mismatches = 0;
  for (frame::CaseRow& row : frame::ReadCaseRows(table)) {
    std::vector<std::string>& expected = row.fields;
    ASSERT_TRUE(expected.size() == 4 || expected.size() == 12)
        << "line " << row.line << ": " << frame::Joined(expected);
    ++rows;
    if (expected.size() == 4)
      ++failures;
    for (const char* separator : {".", ","}) {
      const std::vector<std::string> actual = frame::ColumnsOf(
          {expected[0], expected[1], expected[2]},
          [&] { return Actual(expected[0], expected[1], expected[2], separator); });
      if (separator[0] == ',' && expected.size() == 12) {
        for (int i = 3; i < 7; ++i)
          expected[i] = frame::CommaFor(expected[i]);
      }
      if (actual != expected && ++mismatches <= 20)
        ADD_FAILURE() << frame::MismatchText(row.line, separator, expected, actual);
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << rows << " rows, each under both separators";
  EXPECT_GT(rows, 1000);
  EXPECT_GT(failures, 100);
}

}  // namespace
}  // namespace sidetoss
