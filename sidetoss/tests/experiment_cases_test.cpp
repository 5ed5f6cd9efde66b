// A large table of measurements, from the classroom's to the edges of the single range, with the
// texts and exact values worked out independently by tools/generate-model-cases.py. Every row
// goes from the input texts through the conversion to numbers, the experiment model and the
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
#include "sidetoss/experiment_model.h"

namespace sidetoss {
namespace {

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

std::string BitsText(float value) {
  char buffer[16];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, std::bit_cast<std::uint32_t>(value), 16).ptr;
  std::string digits(buffer, end);
  return std::string(8 - digits.size(), '0') + digits;
}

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
          BitsText(r.V0),
          BitsText(r.Vy),
          BitsText(r.V),
          BitsText(r.E0),
          BitsText(r.E)};
}

std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields)
    line += (line.empty() ? "" : " | ") + field;
  return line;
}

TEST(ExperimentCases, EveryRowShowsItsTextsAndValuesOrFails) {
  std::ifstream table(EXPERIMENT_CASES_PATH);
  ASSERT_TRUE(table) << "cannot read " << EXPERIMENT_CASES_PATH;
  int rows = 0;
  int failures = 0;
  int mismatches = 0;
  std::string line;
  for (int lineNumber = 1; std::getline(table, line); ++lineNumber) {
    if (line.empty() || line.front() == '#')
      continue;
    std::vector<std::string> expected = SplitTabs(line);
    ASSERT_TRUE(expected.size() == 4 || expected.size() == 12)
        << "line " << lineNumber << ": " << line;
    ++rows;
    if (expected.size() == 4)
      ++failures;
    for (const char* separator : {".", ","}) {
      std::vector<std::string> actual;
      try {
        actual = Actual(expected[0], expected[1], expected[2], separator);
      } catch (const std::exception& failure) {
        actual = {expected[0], expected[1], expected[2], std::string("threw: ") + failure.what()};
      }
      if (separator[0] == ',' && expected.size() == 12) {
        for (int i = 3; i < 7; ++i)
          expected[i] = CommaFor(expected[i]);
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
  EXPECT_GT(failures, 100);
}

}  // namespace
}  // namespace sidetoss
