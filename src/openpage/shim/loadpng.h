// The one call of the library's PNG add-on the program makes, as the page provides it
// (openpage/pagepicture.cpp): the picture is handed to the browser to encode and download.
#ifndef MOLSPIN_OPENPAGE_LOADPNG_H
#define MOLSPIN_OPENPAGE_LOADPNG_H

struct BITMAP;
struct RGB;

// 0 once the page has the picture, named after the file's last part.
int save_png(const char* filename, BITMAP* bmp, const RGB* palette);

#endif
