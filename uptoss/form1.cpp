#include "uptoss/form1.h"

namespace uptoss {

frame::FormDescription DescribeForm1() { return {}; }  // placeholder

}  // namespace uptoss
