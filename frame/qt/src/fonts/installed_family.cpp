/*
 * Keeps one map from requested family names to installed ones, filled by lookups and by names told
 * beforehand.
 */
#include "fonts/installed_family.h"

#include <QFontInfo>
#include <map>

namespace frame::qt {

namespace {

std::map<QString, QString>& Installed() {
  static std::map<QString, QString> installed;  // fonts are made on the GUI thread only
  return installed;
}

}  // namespace

QString InstalledFamily(const QFont& requested) {
  const auto [entry, added] = Installed().try_emplace(requested.family());
  // Only a name not yet in the map costs a QFontInfo.
  if (added)
    entry->second = QFontInfo(requested).family();
  return entry->second;
}

void RememberInstalledFamily(const QString& name, const QString& family) {
  Installed()[name] = family;
}

}  // namespace frame::qt
