// A lesson's caption cut into the lines drawn across the top of the window.
#ifndef MOLSPIN_FRONT_CAPTIONLINES_H
#define MOLSPIN_FRONT_CAPTIONLINES_H

#include <string>
#include <vector>

const int MAXCAPTIONLINES = 3;

// The words in lines of at most width characters (UTF-8 counted as characters), a word longer
// than a line cut; past maxlines the last line ends in "..." instead.
std::vector<std::string> wrapcaption(const std::string& text, int width,
                                     int maxlines = MAXCAPTIONLINES);

#endif
