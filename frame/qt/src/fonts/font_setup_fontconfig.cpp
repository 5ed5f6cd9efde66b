#include "fonts/font_configuration.h"
#include "fonts/font_setup.h"
#include "fonts/installed_family.h"

namespace frame::qt {

bool PrepareFonts() {
  // Before Qt first asks fontconfig for anything.
  if (!PrepareFontConfiguration())
    return false;
  for (const FamilyAlias& alias : BuiltInAliases())
    RememberInstalledFamily(QString::fromStdString(alias.name),
                            QString::fromStdString(alias.family));
  return true;
}

}  // namespace frame::qt
