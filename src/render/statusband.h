// A line of text on a dark band along the bottom of the frame, over whatever is drawn there.
#ifndef MOLSPIN_RENDER_STATUSBAND_H
#define MOLSPIN_RENDER_STATUSBAND_H

#include <string>

struct BITMAP;

const int STATUSBANDHEIGHT = 12;  // the library's 8-pixel font with two pixels above and below
const int STATUSTEXTX = 4;        // where the text starts, from the band's left end

// Characters of the library's 8-pixel font that fit on a band this wide, a character's margin
// kept.
constexpr int statuscharacters(int width) { return (width - STATUSTEXTX) / 8 - 1; }

const int STATUSBANDGREY = 24;   // the band: dark enough under light text on any scene
const int STATUSTEXTGREY = 230;  // the text

// Fills the bottom STATUSBANDHEIGHT rows and writes the UTF-8 text on them in the library's font.
void drawstatusband(BITMAP* bmp, const std::string& text);

#endif
