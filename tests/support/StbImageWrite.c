/* stb's PNG and JPEG writer for the tests that make image files and save
   pictures, compiled from the system's header as the decoder is. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
