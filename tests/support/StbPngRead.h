/* Reading a PNG file into RGBA bytes with stb_image, compiled into the test
   support alone (static, so it cannot clash with the framework's copy). */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Four bytes a pixel, top row first; null when the file is missing or not
   a PNG. Free with gatrel_test_free_png. */
unsigned char* gatrel_test_read_png(const char* path, int* width, int* height);
void gatrel_test_free_png(unsigned char* pixels);

#ifdef __cplusplus
}
#endif
