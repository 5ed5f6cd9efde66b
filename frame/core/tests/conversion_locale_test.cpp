#include <gtest/gtest.h>

#include <clocale>
#include <string_view>

#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"

namespace frame {
namespace {

// Qt sets the C locale from the environment; under Russian settings the C library reads and
// writes a comma. The conversions must not follow it: the separator is only what is handed in.
// (Windows names the locale by language and country.)
TEST(ConversionsUnderRussianLocale, IgnoreTheCLocale) {
#ifdef _WIN32
  const char* const russian = "Russian_Russia.1251";
#else
  const char* const russian = "ru_RU.UTF-8";
#endif
  if (std::setlocale(LC_ALL, russian) == nullptr) {
    GTEST_SKIP() << "the locale " << russian
                 << " is not installed (tools/install-deps.sh generates it)";
  }
  // A C library without locales (musl, in the browser build) accepts the name and still writes
  // a point: the test would prove nothing there.
  if (std::string_view(std::localeconv()->decimal_point) != ",") {
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "the C library names the locale " << russian
                 << " but keeps the decimal point; it has no regional settings to ignore";
  }
  EXPECT_EQ(TextToNumber("2.5"), 2.5);
  EXPECT_EQ(TextToNumber("2,5"), 2);
  EXPECT_EQ(TextToNumber("1e3"), 1000);
  EXPECT_EQ(SingleToText(0x1.18ccccp+4f, "."), "17.55");
  EXPECT_EQ(SingleToText(0x1.18ccccp+4f, ","), "17,55");
  EXPECT_EQ(SingleToText(15000000.0f, "."), "1.5E+07");
  EXPECT_EQ(DoubleToText(0x1.eccccccccccccp+3, "."), "15.4");
  EXPECT_EQ(DoubleToText(0x1.eccccccccccccp+3, ","), "15,4");
  EXPECT_EQ(WholeNumberPrintText(-1234567), "-1234567 ");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace frame
