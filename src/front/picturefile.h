// Pictures of the window kept as PNG files named after their scene, never overwriting one.
#ifndef MOLSPIN_FRONT_PICTUREFILE_H
#define MOLSPIN_FRONT_PICTUREFILE_H

#include <string>

struct BITMAP;

// p (lower case only, as every letter command) keeps a picture of the window.
const int PICTUREKEY = 'p';
// b keeps one drawn anew at this many times the window's size, each side at most
// MAXBIGPICTURESIDE pixels.
const int BIGPICTUREKEY = 'b';
const int BIGPICTURESCALE = 3;
const int MAXBIGPICTURESIDE = 16384;

// The longest part of a picture's name taken from the scene's title, in bytes.
const int MAXPICTURENAME = 100;

// The title made safe for a file name: letters, digits, '.', '_', '+' and '-' kept, every other
// byte '_', a leading '.' or '-' too (no hidden file, nothing read as an option), cut to
// MAXPICTURENAME bytes; "molecule" for an empty title.
std::string formatpicturename(const std::string& title);

// Saves the bitmap as FOLDER/NAME-k.png, NAME from formatpicturename and k the first number from
// 1 whose file does not exist; the name is taken with O_CREAT | O_EXCL, so a file made meanwhile
// by another is not overwritten either. True with line "molspin-open: wrote NAME-k.png"; false
// with line "molspin-open: cannot write NAME-k.png: REASON", leaving no file behind.
bool savepicture(BITMAP* bmp, const std::string& folder, const std::string& title,
                 std::string& line);

#endif
