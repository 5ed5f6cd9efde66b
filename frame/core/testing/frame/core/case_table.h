#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <istream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/core/float_bits.h"

namespace frame {

// Helpers for tests that run a program's code over a large table of cases: a text file of rows
// of tab-separated columns, the inputs first and then what the code must give for them.

// One row of a table: its line in the file, from 1, and its columns.
struct CaseRow {
  int line = 0;
  std::vector<std::string> fields;
};

// The columns of a line between its tabs; a tab at the end leaves an empty last column.
inline std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream stream(line);
  while (std::getline(stream, field, '\t'))
    fields.push_back(field);
  if (!line.empty() && line.back() == '\t')
    fields.emplace_back();
  return fields;
}

// Every row of a table; blank lines and lines beginning with '#' are no rows.
inline std::vector<CaseRow> ReadCaseRows(std::istream& table) {
  std::vector<CaseRow> rows;
  std::string line;
  for (int number = 1; std::getline(table, line); ++number) {
    if (!line.empty() && line.front() != '#')
      rows.push_back({number, SplitTabs(line)});
  }
  return rows;
}

// A number's text as it reads with the decimal comma: "-11.25" becomes "-11,25".
inline std::string CommaFor(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// The bit pattern of a float or double in lower-case hex, all 8 or 16 digits: 1.0f is "3f800000".
template <typename T>
std::string BitsText(T value) {
  static_assert(std::is_floating_point_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));
  char buffer[2 * sizeof(T)];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, BitsOf(value), 16).ptr;
  const std::string digits(buffer, end);
  return std::string(2 * sizeof(T) - digits.size(), '0') + digits;
}

// The columns that compute() gives; if it throws, the inputs and then "threw: " with what it
// says, so that the row fails to match rather than ending the test.
template <typename Compute>
std::vector<std::string> ColumnsOf(std::vector<std::string> inputs, Compute compute) {
  try {
    return compute();
  } catch (const std::exception& failure) {
    inputs.push_back(std::string("threw: ") + failure.what());
    return inputs;
  }
}

// Columns for reading in a message: "20 | 1 | 15".
inline std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields)
    line += (line.empty() ? "" : " | ") + field;
  return line;
}

// What a test says of a row whose columns are not the expected ones.
inline std::string MismatchText(int line, const char* separator,
                                const std::vector<std::string>& expected,
                                const std::vector<std::string>& actual) {
  return "line " + std::to_string(line) + " (separator \"" + separator +
         "\")\n  expected: " + Joined(expected) + "\n  actual:   " + Joined(actual);
}

}  // namespace frame
