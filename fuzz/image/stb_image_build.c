/* stb_image compiled into the fuzz target itself, with the fuzzer's
   instrumentation and sanitizers, so that the fuzzer also sees inside the
   decoder. The main build links Debian's libstb instead. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
