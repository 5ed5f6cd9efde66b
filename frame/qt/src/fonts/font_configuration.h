#pragma once

#include <string>
#include <vector>

struct _FcConfig;

namespace frame::qt {

// A face the windows cannot do without, as fontconfig names it.
struct RequiredFace {
  std::string family;
  std::string style;
};

// What the small built-in font configuration is made from.
struct FontConfigurationSources {
  // The system's fonts.conf: its font and cache folders (and rejected files) are taken from it.
  std::string systemConfigFile;
  // Its conf.d folder: the rules numbered 00-19 and 70-99 (font folders, rendering, font
  // selection, scanning, synthesis) are included from it, and those numbered 20-29 (rules for
  // particular fonts) that name a required face; 30-69 (family aliases and the user's and the
  // administrator's files) are left out and replaced by the few aliases the windows need.
  std::string systemRuleFolder;
  std::vector<RequiredFace> requiredFaces;
};

// On Debian: /etc/fonts/fonts.conf, /etc/fonts/conf.d, and the faces both windows use (Liberation
// Serif, which stands for Times New Roman, and DejaVu Sans, the platform font).
FontConfigurationSources LessonFontSources();

// Whether the user or the administrator chose a font configuration of their own: FONTCONFIG_FILE or
// FONTCONFIG_PATH set, or a user's fonts.conf or conf.d, or the administrator's local.conf beside
// the system's fonts.conf, present.
bool OwnFontConfigurationChosen(const FontConfigurationSources& sources);

// The configuration's text (a fontconfig document): the folders and rules taken from sources, and
// "Times New Roman" and the platform font's names aliased to the faces they resolve to on Debian.
std::string BuiltInFontConfigurationText(const FontConfigurationSources& sources);

// The configuration, built and its fonts listed, when every required face is found in its folders;
// otherwise null. The caller owns it (FcConfigDestroy).
_FcConfig* BuildBuiltInFontConfiguration(const FontConfigurationSources& sources);

// Builds the configuration and makes it fontconfig's current one when every required face is
// found in its folders; returns whether it did. Otherwise fontconfig is left untouched and loads
// the system's configuration the first time it is used.
bool UseBuiltInFontConfiguration(const FontConfigurationSources& sources);

// A name the windows ask for and the installed family the built-in configuration gives it.
struct FamilyAlias {
  std::string name;
  std::string family;
};
std::vector<FamilyAlias> BuiltInAliases();

// What a program calls before it creates its QApplication: the built-in configuration unless the
// user or the administrator chose their own or a face is missing; returns whether it is in use.
// Loading the system's whole rule set (about 50 files) is the largest single cost of a window's
// first paint, and the lessons need only a handful of its rules.
bool PrepareFontConfiguration();

}  // namespace frame::qt
