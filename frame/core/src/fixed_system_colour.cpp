#include "frame/core/fixed_system_colour.h"

namespace frame {

namespace {

constexpr FixedColour kWhite{0xFFFFFF, 1};
constexpr FixedColour kBlack{0x000000, 1};

}  // namespace

FixedColour FixedSystemColour(int index) {
  switch (index) {
    case 0x05:  // window background
    case 0x04:  // menu
    case 0x14:  // button highlight
    case 0x09:  // caption text
    case 0x0E:  // highlighted text
      return kWhite;
    case 0x07:  // menu text
    case 0x08:  // window text
    case 0x12:  // button text
    case 0x13:  // inactive caption text
    case 0x17:  // tooltip text
      return kBlack;
    case 0x02:  // active caption
    case 0x0D:  // highlight
      return {0x308CC6, 1};
    case 0x03:  // inactive caption
    case 0x0C:  // application workspace
      return {0xB8B8B8, 1};
    case 0x06:  // window frame
    case 0x15:  // 3-D dark shadow
      return {0x767676, 1};
    case 0x10:  // button shadow
    case 0x01:  // desktop
      return {0x9F9F9F, 1};
    case 0x16:  // 3-D light
      return {0xCACACA, 1};
    case 0x11:  // grey text
      return {0x000000, 0.5};
    case 0x18:  // tooltip background
      return {0xFFFFDC, 1};
    default:  // 0x00 scroll bars, 0x0A and 0x0B borders, 0x0F button face
      return {0xEFEFEF, 1};
  }
}

}  // namespace frame
