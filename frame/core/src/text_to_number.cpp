#include "frame/core/text_to_number.h"

namespace frame {

double TextToNumber(std::string_view) { return 0; }  // placeholder

}  // namespace frame
