// A frame of the library's 16-bit pixels as the canvas's RGBA bytes.
#ifndef MOLSPIN_WEB_CANVASPIXELS_H
#define MOLSPIN_WEB_CANVASPIXELS_H

#include <cstdint>
#include <vector>

struct BITMAP;

// Each pixel through the library's own scaling of each channel (as its copy to a deeper screen
// does), as R, G, B and an opaque A, row after row; a bitmap of any depth.
void converttocanvas(BITMAP* frame, std::vector<std::uint32_t>& pixels);

#endif
