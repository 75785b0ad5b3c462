// Lines of text on a dark band across the top of the frame: a lesson's caption.
#ifndef MOLSPIN_RENDER_CAPTIONBAND_H
#define MOLSPIN_RENDER_CAPTIONBAND_H

#include <string>
#include <vector>

struct BITMAP;

const int CAPTIONLINEHEIGHT = 10;  // the library's 8-pixel font and two pixels between lines
const int CAPTIONMARGIN = 4;       // pixels about the text, on every side

// Characters of the font that fit across a bitmap this wide, margins kept.
int captioncharacters(int width);

// Fills the band the lines need along the top and writes them in the library's font; nothing
// for no lines.
void drawcaptionband(BITMAP* bmp, const std::vector<std::string>& lines);

#endif
