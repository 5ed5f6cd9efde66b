#pragma once

#include <QFont>
#include <QString>

namespace frame::qt {

// The installed family a face name stands for ("Times New Roman" is Liberation Serif through
// fontconfig's aliases), found once per name, for the first size and style asked: given a name that
// is no installed family, Qt resolves it again, fallback search and all, for every size and style.
QString InstalledFamily(const QFont& requested);

// Tells InstalledFamily what a name stands for where that is known before any font is made (the
// aliases of the built-in font configuration), so that Qt never resolves it at all.
void RememberInstalledFamily(const QString& name, const QString& family);

}  // namespace frame::qt
