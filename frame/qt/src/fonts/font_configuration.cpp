#include "fonts/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace frame::qt {

namespace {

constexpr const char* kLessonSerif = "Liberation Serif";
constexpr const char* kPlatformSans = "DejaVu Sans";

bool Exists(const std::string& path) {
  return QFileInfo::exists(QString::fromStdString(path));
}

std::string ReadText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Comment stripping and element scanning by hand rather than QXmlStreamReader (and
// QXmlStreamWriter to copy): those cost 0.7 M instructions a start, more than 1 % of it.
std::string WithoutComments(std::string text) {
  for (std::size_t start = text.find("<!--"); start != std::string::npos;
       start = text.find("<!--", start)) {
    const std::size_t end = text.find("-->", start);
    text.erase(start, end == std::string::npos ? std::string::npos : end + 3 - start);
  }
  return text;
}

// Every element <name ...>...</name> of a fontconfig document, as written. The elements copied
// (dir, cachedir, selectfont, match) never nest inside one of their own kind.
std::vector<std::string> Elements(const std::string& text, const std::string& name) {
  std::vector<std::string> found;
  const std::string open = "<" + name;
  const std::string close = "</" + name + ">";
  for (std::size_t start = text.find(open); start != std::string::npos;
       start = text.find(open, start + 1)) {
    const char after = start + open.size() < text.size() ? text[start + open.size()] : '\0';
    if (after != '>' && after != ' ' && after != '\t' && after != '\n' && after != '\r')
      continue;  // a longer name with the same beginning
    const std::size_t end = text.find(close, start);
    if (end == std::string::npos)
      break;
    found.push_back(text.substr(start, end + close.size() - start));
  }
  return found;
}

// The rule files of conf.d to include, in the order fontconfig reads them (by name). By
// fontconfig's numbering: 00-19 font folders and rendering defaults, all included; 20-29 rules for
// particular fonts, included when they name a face the windows use; 30-69 family substitutions,
// generic family aliases and the loading of the user's and the administrator's files, left out;
// 70-99 font selection, scanning and synthesis, all included.
std::vector<std::string> IncludedRuleFiles(const std::string& folder,
                                           const std::vector<RequiredFace>& faces) {
  std::vector<std::string> files;
  QDirIterator entries(QString::fromStdString(folder),
                       QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  while (entries.hasNext()) {
    entries.next();
    const std::string name = entries.fileName().toStdString();
    if (name.size() < 8 || name[0] < '0' || name[0] > '9' || name[1] < '0' || name[1] > '9' ||
        name[2] != '-' || !name.ends_with(".conf"))
      continue;
    const int number = (name[0] - '0') * 10 + (name[1] - '0');
    if (number >= 30 && number < 70)
      continue;
    const std::string path = folder + "/" + name;
    if (number >= 20 && number < 30) {
      // Read as text, not parsed: parsing the rules for fonts the windows never show costs as
      // much as all the others together.
      const std::string text = ReadText(path);
      if (std::none_of(faces.begin(), faces.end(), [&text](const RequiredFace& face) {
            return text.find("<string>" + face.family + "</string>") != std::string::npos;
          }))
        continue;
    }
    files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool HasValue(FcPattern* font, const char* field, const std::string& wanted) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(font, field, i, &value) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(wanted.c_str())) == 0)
      return true;
  }
  return false;
}

// One pass over the fonts found (FcFontList would make one per face).
bool HasEveryFace(FcConfig* config, const std::vector<RequiredFace>& faces) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  if (fonts == nullptr)
    return faces.empty();
  std::vector<bool> found(faces.size(), false);
  for (int i = 0; i < fonts->nfont; ++i) {
    for (std::size_t f = 0; f < faces.size(); ++f) {
      if (!found[f] && HasValue(fonts->fonts[i], FC_FAMILY, faces[f].family) &&
          HasValue(fonts->fonts[i], FC_STYLE, faces[f].style))
        found[f] = true;
    }
  }
  return std::all_of(found.begin(), found.end(), [](bool f) { return f; });
}

}  // namespace

FontConfigurationSources LessonFontSources() {
  FontConfigurationSources sources;
  // The path of the system's fonts.conf as this fontconfig was built to find it, asked of an empty
  // configuration: asked of none, fontconfig would first load the system's whole configuration.
  FcConfig* empty = FcConfigCreate();
  FcChar8* file = empty != nullptr ? FcConfigGetFilename(empty, nullptr) : nullptr;
  if (empty != nullptr)
    FcConfigDestroy(empty);
  if (file != nullptr) {
    sources.systemConfigFile = reinterpret_cast<const char*>(file);
    FcStrFree(file);
    const std::size_t slash = sources.systemConfigFile.rfind('/');
    sources.systemRuleFolder =
        (slash == std::string::npos ? std::string(".")
                                    : sources.systemConfigFile.substr(0, slash)) +
        "/conf.d";
  }
  // The styles both windows use: regular text boxes, bold captions, bold italic buttons and frame
  // captions; and the platform font of the captions left to it.
  sources.requiredFaces = {{kLessonSerif, "Regular"},
                           {kLessonSerif, "Bold"},
                           {kLessonSerif, "Bold Italic"},
                           {kPlatformSans, "Book"}};
  return sources;
}

bool OwnFontConfigurationChosen(const FontConfigurationSources& sources) {
  if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") ||
      !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
    return true;
  // The files the system's configuration would load on top of its own rules (50-user.conf and
  // 51-local.conf): a user's or administrator's choices that the built-in one would not see.
  const std::size_t slash = sources.systemConfigFile.rfind('/');
  if (slash != std::string::npos &&
      Exists(sources.systemConfigFile.substr(0, slash + 1) + "local.conf"))
    return true;
  // The home folder as fontconfig sees it (none when a program has turned it off).
  const char* home = reinterpret_cast<const char*>(FcConfigHome());
  const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
  std::string userConfig;
  if (!configHome.isEmpty())
    userConfig = configHome.toStdString();
  else if (home != nullptr && *home != '\0')
    userConfig = std::string(home) + "/.config";
  if (!userConfig.empty() &&
      (Exists(userConfig + "/fontconfig/fonts.conf") || Exists(userConfig + "/fontconfig/conf.d")))
    return true;
  if (home != nullptr && *home != '\0' &&
      (Exists(std::string(home) + "/.fonts.conf") || Exists(std::string(home) + "/.fonts.conf.d")))
    return true;
  return false;
}

std::string BuiltInFontConfigurationText(const FontConfigurationSources& sources) {
  std::string text = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
  // The system's font folders and caches, so that every installed font is there for the glyphs
  // Liberation Serif lacks, and the caches fc-cache keeps are used; its rejected files; and its
  // own few rules (the other spellings of the generic names: "sans serif", "mono" and the like).
  const std::string system = WithoutComments(ReadText(sources.systemConfigFile));
  for (const char* name : {"dir", "cachedir", "selectfont", "match"}) {
    for (const std::string& element : Elements(system, name))
      text += "  " + element + "\n";
  }
  for (const std::string& file : IncludedRuleFiles(sources.systemRuleFolder, sources.requiredFaces))
    text += "  <include ignore_missing=\"yes\">" +
            QString::fromStdString(file).toHtmlEscaped().toStdString() + "</include>\n";
  // What Debian's aliases make of the names the windows ask for. "Sans Serif" (sans-serif, by
  // fonts.conf's own rule) is Qt's platform font on a desktop without a theme of its own.
  text += R"(  <alias binding="same">
    <family>sans-serif</family>
    <prefer><family>)";
  text += kPlatformSans;
  text += R"(</family></prefer>
  </alias>
  <alias binding="same">
    <family>Times New Roman</family>
    <accept><family>)";
  text += kLessonSerif;
  text += R"(</family></accept>
  </alias>
</fontconfig>
)";
  return text;
}

FcConfig* BuildBuiltInFontConfiguration(const FontConfigurationSources& sources) {
  if (sources.systemConfigFile.empty() || !Exists(sources.systemConfigFile))
    return nullptr;
  const std::string text = BuiltInFontConfigurationText(sources);
  FcConfig* config = FcConfigCreate();
  if (config == nullptr)
    return nullptr;
  const bool built =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                     FcFalse) == FcTrue &&
      FcConfigBuildFonts(config) == FcTrue;
  if (!built || !HasEveryFace(config, sources.requiredFaces)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return config;
}

bool UseBuiltInFontConfiguration(const FontConfigurationSources& sources) {
  FcConfig* config = BuildBuiltInFontConfiguration(sources);
  if (config == nullptr)
    return false;
  const bool used = FcConfigSetCurrent(config) == FcTrue;
  FcConfigDestroy(config);  // the current configuration holds a reference of its own
  return used;
}

std::vector<FamilyAlias> BuiltInAliases() {
  return {{"Times New Roman", kLessonSerif}};
}

bool PrepareFontConfiguration() {
  const FontConfigurationSources sources = LessonFontSources();
  return !OwnFontConfigurationChosen(sources) && UseBuiltInFontConfiguration(sources);
}

}  // namespace frame::qt
