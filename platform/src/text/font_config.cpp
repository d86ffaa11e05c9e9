#include "text/font_config.h"

namespace plat {

namespace {

constexpr const char* kProgramFontRules =
#include "text/font_rules.inc"
    ;

struct Configuration {
  FcConfig* config = nullptr;
  bool rules_loaded = false;
};

Configuration Load() {
  Configuration result;
  // A private configuration: the rules reach this program's text only, not
  // what GTK draws with the process-wide one.
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return result;
  result.rules_loaded =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kProgramFontRules), FcTrue) == FcTrue;
  if (FcConfigBuildFonts(config) != FcTrue) {
    FcConfigDestroy(config);
    return {};
  }
  result.config = config;
  return result;
}

const Configuration& TheConfiguration() {
  static const Configuration configuration = Load();
  return configuration;
}

}  // namespace

FcConfig* FontConfiguration() { return TheConfiguration().config; }

bool ProgramFontRulesLoaded() { return TheConfiguration().rules_loaded; }

}  // namespace plat
