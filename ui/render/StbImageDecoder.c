/* stb_image's decoders, compiled here rather than linked from the system's
   library, so that the sanitizer builds and the fuzz targets see inside the
   decoder that reads skin images. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
