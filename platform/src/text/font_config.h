// The fontconfig configuration that fonts are resolved with: the system's
// own (FONTCONFIG_FILE and FONTCONFIG_PATH work as usual) with the
// program's font rules (platform/fonts/gatrel-fonts.conf, compiled in)
// added on top. Made on first use; it lives until the process ends.
#pragma once

#include <fontconfig/fontconfig.h>

namespace plat {

// Null when fontconfig cannot be set up at all; fonts then have no faces.
FcConfig* FontConfiguration();

// Whether the program's rules were parsed into the configuration.
bool ProgramFontRulesLoaded();

}  // namespace plat
