// skinpack <skin folder> <archive>: packs the skin into the archive that the
// build embeds as the program's skin resource.
#include <cstdio>
#include <string>

#include "tools/skinpack/SkinPacker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: skinpack <skin folder> <archive>\n");
    return 2;
  }
  std::string error;
  if (!skinpack::PackSkinFolder(argv[1], argv[2], &error)) {
    std::fprintf(stderr, "skinpack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
