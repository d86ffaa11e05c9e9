/* stb_image's PNG reader for the comparison with expected images; every
   stb function stays private to this file. */
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "tests/support/StbPngRead.h"

unsigned char* gatrel_test_read_png(const char* path, int* width, int* height) {
  return stbi_load(path, width, height, NULL, 4);
}

void gatrel_test_free_png(unsigned char* pixels) { stbi_image_free(pixels); }
