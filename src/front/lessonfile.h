// Lessons: a plain list of scenes for a class, one a line, each a molecule and its caption.
#ifndef MOLSPIN_FRONT_LESSONFILE_H
#define MOLSPIN_FRONT_LESSONFILE_H

#include <cstdio>
#include <string>
#include <vector>

#include "front/openoptions.h"
#include "front/sceneview.h"

// A file named NAME.lesson is always a lesson; NAME.txt is one when its first line that is not
// blank or a comment is a scene line (SOURCE | CAPTION: a layout no molecule format starts with),
// so a later line that is no scene is said and skipped. With -i naming a format, only .lesson
// files are lessons.
const char* const LESSONEXTENSION = ".lesson";
const char* const LESSONTEXTEXTENSION = ".txt";
const long MAXLESSONBYTES = 1 << 20;  // a lesson is a page of text, not a data set

// The settings a lesson's scene may take: style=NAME and colour=NAME, names of the styles' and
// the colour schemes' tables.
const char* const STYLESETTING = "style";
const char* const COLOURSETTING = "colour";

// Lines of a lesson:
//   SOURCE | CAPTION [| KEY=VALUE ...]
// SOURCE is a molecule file (relative to the lesson's folder) or smiles:STRING; blank lines and
// lines starting with # are passed over. A setting other than those above, or a name neither
// table has, makes the line none.
//
// The scene of one line, its reportname the source as written; false with why set when the line
// is not one. A blank or comment line gives false with why empty.
bool readlessonline(const std::string& line, const std::string& folder, openinput& scene,
                    std::string& why);

// The scene's settings put into the choices it is shown with: style= and colour= as rows of the
// styles' and colour schemes' tables (readlessonline let no other through).
void applysettings(const openinput& scene, viewchoices& choices);

bool islessonfile(const std::string& path, bool formatgiven);

// Every lesson among the inputs replaced by its scenes in order. A line that is not a scene is
// said on errors as "molspin-open: LESSON:N: reason" and left out; a lesson that cannot be read
// as "molspin-open: LESSON: reason". Each scene names its line in its reports ("LESSON:N: SOURCE").
void expandlessons(std::vector<openinput>& inputs, bool formatgiven, FILE* errors = stderr);

#endif
