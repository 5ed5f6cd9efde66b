#include "frame/core/number_to_text.h"

#include <charconv>

namespace frame {

std::string SingleToText(float value, std::string_view) { return std::to_string(value); }  // placeholder
std::string DoubleToText(double value, std::string_view) { return std::to_string(value); }  // placeholder
std::string WholeNumberPrintText(long long value) { return std::to_string(value); }  // placeholder

}  // namespace frame
