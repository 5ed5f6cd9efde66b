// The built-in font configuration: what it is made of, that it picks the same faces with the same
// rendering settings as the system's whole configuration, and that it stands aside when a face is
// missing or the user chose a configuration. Each case runs in a process of its own (ctest), so
// making a configuration current affects no other case.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fonts/font_configuration.h"

namespace frame::qt {
namespace {

namespace fs = std::filesystem;

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "font-configuration-XXXXXX").string();
    path_ = mkdtemp(name.data());
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  void write(const fs::path& relative, const std::string& text) const {
    fs::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative) << text;
  }

 private:
  fs::path path_;
};

// The system's configuration, loaded as fontconfig loads it for any program.
ConfigPtr SystemConfiguration() {
  return ConfigPtr(FcInitLoadConfigAndFonts());
}

PatternPtr Match(FcConfig* config, const char* family, int weight, int slant, double pixels) {
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcPatternAddInteger(pattern.get(), FC_SLANT, slant);
  FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, pixels);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  return PatternPtr(FcFontMatch(config, pattern.get(), &result));
}

// What Qt reads from a match to open and render a face.
std::string RenderingOf(const FcPattern* match) {
  static constexpr const char* kFields[] = {
      FC_FAMILY,     FC_STYLE,      FC_FILE,   FC_INDEX,      FC_ANTIALIAS, FC_HINTING,
      FC_HINT_STYLE, FC_AUTOHINT,   FC_RGBA,   FC_LCD_FILTER, FC_EMBOLDEN,  FC_EMBEDDED_BITMAP,
      FC_MATRIX,     FC_PIXEL_SIZE, FC_WEIGHT, FC_SLANT};
  std::string text;
  for (const char* field : kFields) {
    FcValue value;
    text += field;
    text += "=";
    for (int i = 0; FcPatternGet(match, field, i, &value) == FcResultMatch; ++i) {
      PatternPtr one(FcPatternCreate());
      FcPatternAdd(one.get(), field, value, FcTrue);
      FcChar8* unparsed = FcNameUnparse(one.get());
      text += reinterpret_cast<const char*>(unparsed);
      FcStrFree(unparsed);
      text += ",";
    }
    text += " ";
  }
  return text;
}

TEST(BuiltInFontConfigurationText, TakesFoldersFromFontsConfAndOnlyTheRulesOutsideTheAliases) {
  TemporaryFolder folder;
  folder.write("fonts.conf", R"(<?xml version="1.0"?>
<fontconfig>
  <!-- <dir>/commented/out</dir> -->
  <dir>/usr/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <directory>not a dir element</directory>
  <selectfont><rejectfont><glob>*.dpkg-tmp</glob></rejectfont></selectfont>
  <match target="pattern"><test name="family"><string>sans</string></test></match>
  <matrix>not a match element</matrix>
  <include ignore_missing="yes">conf.d</include>
  <cachedir>/var/cache/fontconfig</cachedir>
</fontconfig>
)");
  // Rules for particular fonts come in only when they name a face the windows use.
  folder.write("conf.d/20-unhint-small-ours.conf",
               "<fontconfig><match><test name=\"family\"><string>Liberation Serif</string>"
               "</test></match></fontconfig>");
  folder.write("conf.d/20-unhint-small-other.conf",
               "<fontconfig><match><test name=\"family\"><string>Liberation Serif "
               "Condensed</string></test></match></fontconfig>");
  for (const char* name :
       {"05-folders.conf", "10-hinting-slight.conf", "19-last-rendering.conf",
        "30-metric-aliases.conf", "51-local.conf", "60-latin.conf", "69-unifont.conf",
        "70-no-bitmaps.conf", "99-last.conf", "README", "7-short.conf", "10-not-a-rule.txt"})
    folder.write(fs::path("conf.d") / name, "<fontconfig/>");
  const FontConfigurationSources sources{(folder.path() / "fonts.conf").string(),
                                         (folder.path() / "conf.d").string(),
                                         {{"Liberation Serif", "Regular"}}};
  const std::string text = BuiltInFontConfigurationText(sources);
  const std::string rules = (folder.path() / "conf.d").string() + "/";
  const std::vector<std::string> expectedInOrder = {
      "<dir>/usr/share/fonts</dir>",
      "<dir prefix=\"xdg\">fonts</dir>",
      "<cachedir>/var/cache/fontconfig</cachedir>",
      "<selectfont><rejectfont><glob>*.dpkg-tmp</glob></rejectfont></selectfont>",
      "<match target=\"pattern\"><test name=\"family\"><string>sans</string></test></match>",
      rules + "05-folders.conf",
      rules + "10-hinting-slight.conf",
      rules + "19-last-rendering.conf",
      rules + "20-unhint-small-ours.conf",
      rules + "70-no-bitmaps.conf",
      rules + "99-last.conf",
      "<family>Times New Roman</family>",
  };
  std::size_t at = 0;
  for (const std::string& part : expectedInOrder) {
    const std::size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " missing or out of order in\n" << text;
    at = found + part.size();
  }
  for (const char* absent : {"/commented/out", "not a dir element", "not a match element",
                             "20-unhint-small-other", "30-metric-aliases", "51-local", "60-latin",
                             "69-unifont", "README", "7-short", "10-not-a-rule", ">conf.d<"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;
}

// The faces the windows ask for, in their sizes (18 pt is 24 px) and styles, and the platform
// font: the built-in configuration picks the same file and renders it the same way as the
// system's configuration.
TEST(BuiltInFontConfiguration, MatchesAsTheSystemConfigurationDoes) {
  ConfigPtr builtIn(BuildBuiltInFontConfiguration(LessonFontSources()));
  ASSERT_NE(builtIn, nullptr) << "a face the windows need is missing";
  ConfigPtr system = SystemConfiguration();
  ASSERT_NE(system, nullptr);
  struct Request {
    const char* family;
    int weight;
    int slant;
    double pixels;
  };
  const Request requests[] = {
      {"Times New Roman", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 16},
      {"Times New Roman", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 24},
      {"Times New Roman", FC_WEIGHT_BOLD, FC_SLANT_ROMAN, 19},
      {"Times New Roman", FC_WEIGHT_BOLD, FC_SLANT_ROMAN, 24},
      {"Times New Roman", FC_WEIGHT_BOLD, FC_SLANT_ITALIC, 24},
      {"Times New Roman", FC_WEIGHT_BOLD, FC_SLANT_ITALIC, 27},
      {"Times New Roman", FC_WEIGHT_REGULAR, FC_SLANT_ITALIC, 24},
      {"Liberation Serif", FC_WEIGHT_BOLD, FC_SLANT_ROMAN, 24},
      // Qt's platform font where no desktop names one, 9 pt; and small enough for the rule that
      // turns hinting off below 7.5 px.
      {"Sans Serif", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 12},
      {"Sans Serif", FC_WEIGHT_BOLD, FC_SLANT_ROMAN, 12},
      {"Sans Serif", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 7},
      {"sans-serif", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 12},
      {"DejaVu Sans", FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, 12},
  };
  for (const Request& request : requests) {
    SCOPED_TRACE(std::string(request.family) + " weight " + std::to_string(request.weight) +
                 " slant " + std::to_string(request.slant) + " " + std::to_string(request.pixels) +
                 " px");
    PatternPtr ours =
        Match(builtIn.get(), request.family, request.weight, request.slant, request.pixels);
    PatternPtr theirs =
        Match(system.get(), request.family, request.weight, request.slant, request.pixels);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(RenderingOf(ours.get()), RenderingOf(theirs.get()));
    EXPECT_NE(RenderingOf(ours.get()).find("file=/"), std::string::npos);
  }
}

// Letters Liberation Serif lacks are still found in the system's other fonts: the folders are
// the system's.
TEST(BuiltInFontConfiguration, FallsBackToTheOtherInstalledFontsForMissingLetters) {
  ConfigPtr builtIn(BuildBuiltInFontConfiguration(LessonFontSources()));
  ASSERT_NE(builtIn, nullptr);
  const FcChar32 snowman = 0x2603;  // in DejaVu Sans, not in Liberation Serif
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>("Times New Roman")));
  FcConfigSubstitute(builtIn.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(builtIn.get(), pattern.get(), FcFalse, nullptr, &result);
  ASSERT_NE(sorted, nullptr);
  ASSERT_GT(sorted->nfont, 0);
  FcChar8* first = nullptr;
  FcPatternGetString(sorted->fonts[0], FC_FAMILY, 0, &first);
  EXPECT_STREQ(reinterpret_cast<const char*>(first), "Liberation Serif");
  bool covered = false;
  for (int i = 0; i < sorted->nfont && !covered; ++i) {
    FcCharSet* letters = nullptr;
    if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &letters) == FcResultMatch)
      covered = FcCharSetHasChar(letters, snowman) == FcTrue;
  }
  FcFontSetDestroy(sorted);
  EXPECT_TRUE(covered);
}

// A face missing from the folders, or no system configuration to take the folders from: no
// configuration is built, and the current one is left as it was.
TEST(BuiltInFontConfiguration, StandsAsideWhenAFaceOrTheSystemConfigurationIsMissing) {
  struct Case {
    const char* name;
    FontConfigurationSources sources;
  };
  const FontConfigurationSources lessons = LessonFontSources();
  auto withFace = [&lessons](RequiredFace face) {
    FontConfigurationSources sources = lessons;
    sources.requiredFaces.push_back(std::move(face));
    return sources;
  };
  FontConfigurationSources noSystem = lessons;
  noSystem.systemConfigFile = "/nonexistent/fonts.conf";
  const Case cases[] = {
      {"missing family", withFace({"No Such Family Anywhere", "Regular"})},
      {"missing style", withFace({"Liberation Serif", "Ultra Condensed Hairline"})},
      {"no fonts.conf", noSystem},
  };
  FcConfig* before = FcConfigGetCurrent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuildBuiltInFontConfiguration(c.sources), nullptr);
    EXPECT_FALSE(UseBuiltInFontConfiguration(c.sources));
    EXPECT_EQ(FcConfigGetCurrent(), before);
  }
}

TEST(BuiltInFontConfiguration, BecomesCurrentWhenEveryFaceIsFound) {
  ASSERT_TRUE(UseBuiltInFontConfiguration(LessonFontSources()));
  PatternPtr bold = Match(nullptr, "Times New Roman", FC_WEIGHT_BOLD, FC_SLANT_ITALIC, 24);
  ASSERT_NE(bold, nullptr);
  FcChar8* style = nullptr;
  FcPatternGetString(bold.get(), FC_STYLE, 0, &style);
  EXPECT_STREQ(reinterpret_cast<const char*>(style), "Bold Italic");
  // The configuration holds only the handful of rule files outside the aliases.
  FcConfigFileInfoIter files;
  FcConfigFileInfoIterInit(FcConfigGetCurrent(), &files);
  int loaded = 0;
  do {
    FcChar8* name = nullptr;
    FcChar8* description = nullptr;
    FcBool enabled = FcFalse;
    if (FcConfigFileInfoIterGet(FcConfigGetCurrent(), &files, &name, &description, &enabled)) {
      ++loaded;
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(name)).find("metric-aliases"),
                std::string::npos);
      FcStrFree(name);
      FcStrFree(description);
    }
  } while (FcConfigFileInfoIterNext(FcConfigGetCurrent(), &files));
  EXPECT_LT(loaded, 30);
}

// The user's or the administrator's own configuration, named by fontconfig's variables or in the
// files the system's configuration would read, always wins.
TEST(OwnFontConfigurationChosen, ByVariableOrByTheUsersOrTheAdministratorsFiles) {
  TemporaryFolder home;
  TemporaryFolder system;
  system.write("fonts.conf", "<fontconfig/>");
  const FontConfigurationSources sources{
      (system.path() / "fonts.conf").string(), (system.path() / "conf.d").string(), {}};
  struct Case {
    const char* name;
    const char* variable;  // set to "x" when not null
    const char* file;      // made under the home folder when not null
    bool local;            // a local.conf beside fonts.conf
    bool chosen;
  };
  const Case cases[] = {
      {"nothing of their own", nullptr, nullptr, false, false},
      {"FONTCONFIG_FILE", "FONTCONFIG_FILE", nullptr, false, true},
      {"FONTCONFIG_PATH", "FONTCONFIG_PATH", nullptr, false, true},
      {"the user's fonts.conf", nullptr, ".config/fontconfig/fonts.conf", false, true},
      {"the user's conf.d", nullptr, ".config/fontconfig/conf.d/10-mine.conf", false, true},
      {"the old ~/.fonts.conf", nullptr, ".fonts.conf", false, true},
      {"the administrator's local.conf", nullptr, nullptr, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unsetenv("FONTCONFIG_FILE");
    unsetenv("FONTCONFIG_PATH");
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home.path() / ".config");
    fs::remove(home.path() / ".fonts.conf");
    fs::remove(system.path() / "local.conf");
    setenv("HOME", home.path().c_str(), 1);
    if (c.variable != nullptr)
      setenv(c.variable, "x", 1);
    if (c.file != nullptr)
      home.write(c.file, "<fontconfig/>");
    if (c.local)
      system.write("local.conf", "<fontconfig/>");
    EXPECT_EQ(OwnFontConfigurationChosen(sources), c.chosen);
  }
  // XDG_CONFIG_HOME moves the user's folder; an empty variable counts as unset.
  unsetenv("FONTCONFIG_FILE");
  fs::remove(home.path() / ".fonts.conf");
  fs::remove(system.path() / "local.conf");
  home.write("elsewhere/fontconfig/fonts.conf", "<fontconfig/>");
  setenv("XDG_CONFIG_HOME", (home.path() / "elsewhere").c_str(), 1);
  EXPECT_TRUE(OwnFontConfigurationChosen(sources));
  setenv("XDG_CONFIG_HOME", (home.path() / "nowhere").c_str(), 1);
  setenv("FONTCONFIG_FILE", "", 1);
  EXPECT_FALSE(OwnFontConfigurationChosen(sources));
}

}  // namespace
}  // namespace frame::qt
