#include "sidetoss/form1.h"

namespace sidetoss {

frame::FormDescription DescribeForm1() { return {}; }  // placeholder

}  // namespace sidetoss
