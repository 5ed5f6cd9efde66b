// From the texts typed into Text1 (V0) and Text4 (t) to the texts Text3 (H) and Text2 (V) show:
// the conversion to numbers, the throw model and the conversions of H as a single and V as a
// double.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/core/number_to_text.h"
#include "frame/core/text_to_number.h"
#include "uptoss/throw_model.h"

namespace uptoss {
namespace {

struct ChainCase {
  const char* name;
  const char* V0Text;
  const char* tText;
  const char* separator;
  const char* HText;
  const char* VText;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.V0Text << "\", \"" << c.tText << "\"";
}

class ThrowChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ThrowChainTest, ShowsHeightAndVelocity) {
  const ChainCase& c = GetParam();
  const ThrowState state =
      ComputeThrow(frame::TextToNumber(c.V0Text), frame::TextToNumber(c.tText));
  EXPECT_EQ(frame::SingleToText(state.H.get(), c.separator), c.HText);
  EXPECT_EQ(frame::DoubleToText(state.V.get(), c.separator), c.VText);
}

std::string CaseName(const testing::TestParamInfo<ChainCase>& info) {
  return info.param.name;
}

// H shows the seven digits of a single, V the fifteen of a double: 17.0700493 reads 17.07005 and
// 7.655000000000001 reads 7.655; 18.76543211 keeps all its digits. 11.550000000000004 (t = 3.3)
// and the double nearest 11.55 (t = 0.7) round to one single. 20 - 10 × 0.46 is the double
// 15.399999999999999, which reads 15.4.
const ChainCase kDigits[] = {
    {"t_1_2345", "20", "1.2345", ".", "17.07005", "7.655"},
    {"t_0_123456789", "20", "0.123456789", ".", "2.392928", "18.76543211"},
    {"t_3_3", "20", "3.3", ".", "11.55", "-13"},
    {"t_0_7", "20", "0.7", ".", "11.55", "13"},
    {"t_0_46", "20", "0.46", ".", "8.142", "15.4"},
    {"t_0_001", "20", "1e-3", ".", "0.019995", "19.99"},
    {"t_4_5", "20", "4.5", ".", "-11.25", "-25"},
    {"t_4", "20", "4", ".", "0", "-20"},
    // 9999999995 is 1e10 as a single and shows in the exponent form; V, a double, does not yet.
    {"V0_1e10", "1e10", "1", ".", "1E+10", "9999999990"},
    {"V0_2_6e19", "2.6e19", "0", ".", "0", "2.6E+19"},
};
INSTANTIATE_TEST_SUITE_P(Digits, ThrowChainTest, testing::ValuesIn(kDigits), CaseName);

// Texts as the window reads them: an empty Text4 is t = 0 (Start pressed at once), an empty
// Text1 is V0 = 0, a comma ends the number, blanks are skipped.
const ChainCase kTexts[] = {
    {"empty_time", "20", "", ".", "0", "20"},
    {"empty_speed", "", "1", ".", "-5", "-10"},
    {"decimal_comma_speed", "20,5", "1", ".", "15", "10"},
    {"decimal_comma_time", "20", "0,5", ".", "0", "20"},
    {"blanks", " 2 0 ", "\t1", ".", "15", "10"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ThrowChainTest, testing::ValuesIn(kTexts), CaseName);

// Under Russian regional settings the boxes show a decimal comma; typed input keeps the point.
const ChainCase kRegionalSeparator[] = {
    {"t_1_2345", "20", "1.2345", ",", "17,07005", "7,655"},
    {"t_4_5", "20", "4.5", ",", "-11,25", "-25"},
    {"t_0_46", "20", "0.46", ",", "8,142", "15,4"},
};
INSTANTIATE_TEST_SUITE_P(RegionalSeparator, ThrowChainTest, testing::ValuesIn(kRegionalSeparator),
                         CaseName);

// H out of the single range stops the command before Text3 is set; V is still a double.
TEST(ThrowChain, HugeTimeOverflowsHeightOnly) {
  const ThrowState state = ComputeThrow(frame::TextToNumber("20"), frame::TextToNumber("1e19"));
  EXPECT_THROW(state.H.get(), frame::NumericFailure);
  EXPECT_EQ(frame::DoubleToText(state.V.get()), "-1E+20");
}

}  // namespace
}  // namespace uptoss
