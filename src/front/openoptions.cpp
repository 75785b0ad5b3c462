// Options are taken in any order; files and --smiles keep their order as the scenes' order.
#include "front/openoptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "molecule/colourschemes.h"
#include "render/drawstyles.h"

namespace {

// Takes whatever strtod can read, so "1.5" and "2e1" both pass. seconds is written only on
// success, so a refused value leaves the caller's number as it was.
bool readseconds(const std::string& text, double& seconds) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // *end catches text after the number, as in "20s", and text with no number at all. errno catches
  // a value out of range, such as "1e999". isfinite is needed because strtod reads "inf" and "nan"
  // without an error, and a NaN would slip past value <= 0, which is false for it.
  if (*end != '\0' || errno != 0 || !std::isfinite(value) || value <= 0) return false;
  seconds = value;
  return true;
}

// Digits only, of a whole number from lowest to highest.
bool readnumber(const std::string& text, int lowest, int highest, int& number) {
  // strtol alone would accept leading blanks and a sign and stop quietly at the first other
  // character, so " 5", "+5" and "5x" are refused here before it runs.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  // The range is checked on the long, before it is narrowed to int. errno covers a digit string
  // too long even for a long.
  if (errno != 0 || value < lowest || value > highest) return false;
  number = int(value);
  return true;
}

// "WIDTHxHEIGHT" within the bounds, or "screen".
bool readsize(const std::string& text, openoptions& options) {
  if (text == "screen") {
    options.screensize = true;
    return true;
  }
  // "800x600" splits at index 3 into "800" and "600". A second x, as in "800x600x2", stays in the
  // height part and fails its digit test. The width may already be stored when the height is
  // refused, but parseoptions then returns false.
  const size_t x = text.find('x');
  return x != std::string::npos &&
         readnumber(text.substr(0, x), MINWINDOWWIDTH, MAXWINDOWWIDTH, options.width) &&
         readnumber(text.substr(x + 1), MINWINDOWHEIGHT, MAXWINDOWHEIGHT, options.height);
}

// The other fields keep their defaults: the empty reportname makes reports use text, and firstonly
// stays false so that every molecule of a file is shown.
openinput makeinput(bool smiles, const std::string& text) {
  openinput input;
  input.smiles = smiles;
  input.text = text;
  return input;
}

// Its result is always false, so that a caller can set the error and leave in one return
// statement.
bool refuse(openoptions& options, const std::string& why) {
  options.error = why;
  return false;
}

// "a, b or c": the names a value may take, for the error that refuses another.
std::string listnames(const std::vector<const char*>& names) {
  std::string list;
  // The separator goes before each name but the first. With three names, k = 1 gives ", " as 2 <
  // 3, and k = 2 gives " or "; with two names, k = 1 already gives " or ".
  for (size_t k = 0; k < names.size(); k++)
    list += std::string(k == 0 ? "" : k + 1 < names.size() ? ", " : " or ") + names[k];
  return list;
}

// Read from the table itself, so a row added to Styles appears in the error for a bad --style with
// no change here.
std::vector<const char*> stylenames() {
  std::vector<const char*> names;
  for (const stylerow& row : Styles) names.push_back(row.name);
  return names;
}

}  // namespace

// One pass from left to right that stops at the first refusal, leaving options partly filled.
// Inputs are added up, while a repeated --timeout or --style keeps its last value.
bool parseoptions(const std::vector<std::string>& arguments, openoptions& options) {
  bool optionsover = false;
  for (size_t i = 0; i < arguments.size(); i++) {
    std::string argument = arguments[i];
    // A lone "-" is an input, not an option. After "--" everything is an input, so a file named
    // "--info" can still be opened.
    if (optionsover || argument == "-" || argument.empty() || argument[0] != '-') {
      options.inputs.push_back(makeinput(false, argument));
      continue;
    }
    if (argument == "--") {
      optionsover = true;
      continue;
    }
    // "--name=value" is the same as "--name value".
    std::string value;
    // Kept apart from value because an inline value may be empty: "--style=" must be refused for
    // its empty name, not take the next argument instead.
    bool inlinevalue = false;
    const size_t equals = argument.find('=');
    // Only the first equals sign splits, so "--smiles=C=C" gives the value "C=C" with its double
    // bond whole. Short options are not split.
    if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos) {
      value = argument.substr(equals + 1);
      argument.erase(equals);
      inlinevalue = true;
    }
    // An option that reads value below must be named here too; otherwise its value would stay
    // empty and its inline form would be refused.
    const bool takesvalue = argument == "-i" || argument == "--smiles" || argument == "--timeout" ||
                            argument == "--memory-limit" || argument == "--snapshot" ||
                            argument == "--style" || argument == "--colour" ||
                            argument == "--size" || argument == "--picture-scale";
    if (takesvalue && !inlinevalue) {
      if (i + 1 >= arguments.size()) return refuse(options, argument + " needs a value");
      // The next argument is taken as it stands, even one starting with a dash, and stepping i
      // keeps the loop from reading it again as an input.
      value = arguments[++i];
    } else if (!takesvalue && inlinevalue) {
      return refuse(options, argument + " takes no value");
    }
    if (argument == "-i") {
      if (value.empty()) return refuse(options, "-i needs a format");
      // One format serves the whole run, so -i also applies to files given before it.
      options.format = value;
    } else if (argument == "--smiles") {
      if (value.empty()) return refuse(options, "--smiles needs a SMILES string");
      options.inputs.push_back(makeinput(true, value));
    } else if (argument == "--timeout") {
      if (!readseconds(value, options.timeout))
        return refuse(options, "--timeout needs a positive number of seconds, not '" + value + "'");
    } else if (argument == "--memory-limit") {
      // Zero is refused. The feed shifts this number left by 20 to get bytes, so the largest, 2^20
      // MB, becomes 2^40 bytes, which an int could not hold.
      if (!readnumber(value, 1, MAXMEMORYLIMIT, options.memorylimit))
        return refuse(options, "--memory-limit needs a whole number of MB from 1 to " +
                                   std::to_string(MAXMEMORYLIMIT) + ", not '" + value + "'");
    } else if (argument == "--snapshot") {
      if (value.empty()) return refuse(options, "--snapshot needs a picture file");
      options.snapshot = value;
    } else if (argument == "--style") {
      // A name not found gives a negative row. It must be refused here, since -1 left in style
      // would read as no --style given, and each scene would quietly take its default.
      options.style = findstyle(value.c_str());
      if (options.style < 0)
        return refuse(options,
                      "--style needs " + listnames(stylenames()) + ", not '" + value + "'");
    } else if (argument == "--colour") {
      // The error's list is built from the two ends of Colourschemenames, so it follows that
      // table.
      options.colours = findcolourscheme(value.c_str());
      if (options.colours < 0)
        return refuse(options,
                      "--colour needs " +
                          listnames({std::begin(Colourschemenames), std::end(Colourschemenames)}) +
                          ", not '" + value + "'");
    } else if (argument == "--size") {
      if (!readsize(value, options))
        return refuse(options, "--size needs WIDTHxHEIGHT (" + std::to_string(MINWINDOWWIDTH) +
                                   "x" + std::to_string(MINWINDOWHEIGHT) + " to " +
                                   std::to_string(MAXWINDOWWIDTH) + "x" +
                                   std::to_string(MAXWINDOWHEIGHT) + ") or screen, not '" + value +
                                   "'");
    } else if (argument == "--picture-scale") {
      if (!readnumber(value, 1, MAXPICTURESCALE, options.picturescale))
        return refuse(options, "--picture-scale needs a whole number, 1 to " +
                                   std::to_string(MAXPICTURESCALE) + ", not '" + value + "'");
    } else if (argument == "--info") {
      options.info = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--spin") {
      options.spin = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else {
      // Short options cannot be joined, so "-ih" ends here as well.
      return refuse(options, "unknown option " + argument);
    }
  }
  // Comes before the checks below so that --help works with no file. A bad option anywhere on the
  // line still wins, because the loop has already returned.
  if (options.help || options.version) return true;
  // Both run without a window and each replaces the normal showing of scenes, so neither is
  // silently preferred.
  if (options.info && !options.snapshot.empty())
    return refuse(options, "--info and --snapshot cannot be given together");
  if (options.inputs.empty()) return refuse(options, "no molecule file and no --smiles given");
  return true;
}

// Only the memory limit is filled in from its constant. The default of 20 seconds and the picture
// scale's 1 to 4 are typed into the text, so a change to DEFAULTTIMEOUT or MAXPICTURESCALE needs
// the same change here.
std::string formatusage() {
  return "usage: molspin-open [OPTION]... FILE...\n"
         "Shows every molecule of the files (and of each --smiles) as one scene, in order.\n"
         "A lesson (NAME.lesson, or NAME.txt of lesson lines) gives a scene a line:\n"
         "  FILE | CAPTION [| style=NAME colour=NAME]   or   smiles:STRING | CAPTION\n"
         "Formats: SDF and MOL (V2000, V3000), MOL2, PDB, mmCIF, XYZ, CML, CIF, and each .gz.\n"
         "\n"
         "  -i FORMAT          read every file in FORMAT (sdf, pdb, xyz, ...); needed for -,\n"
         "                     standard input\n"
         "  --smiles SMILES    a molecule built in 3D from the string (may be repeated)\n"
         "  --info             no window: one line per molecule on standard output\n"
         "  --fullscreen       a full-screen mode instead of a window\n"
         "  --size WxH         a window of W x H pixels (default 800x600); --size screen: the\n"
         "                     largest the desktop has room for\n"
         "  --spin             start with the steady turn of o on\n"
         "  --timeout SECONDS  how long a file's reader may take for a molecule (default 20)\n"
         "  --memory-limit MB  how much memory a file's reader may take (default " +
         std::to_string(DEFAULTMEMORYLIMIT) +
         ")\n"
         "  --snapshot OUT     no window: draw the first scene into OUT (.png or .bmp)\n"
         "  --picture-scale N  --snapshot draws at N times the window's size (1 to 4)\n"
         "  --style NAME       ball-and-stick, spacefill, sticks, wireframe or cartoon (default:\n"
         "                     cartoon for a polymer chain of 20 residues or more, else\n"
         "                     ball-and-stick)\n"
         "  --colour NAME      element (default), chain, structure or molspin (the cartoon's\n"
         "                     ribbon by chain in chain, by helix, strand and loop in the others)\n"
         "  --help             this text\n"
         "  --version          the program's version\n"
         "\n"
         "Keys:\n"
         "  8 2 4 6 7 9 1 3 0 . 5   turn the molecule (numeric pad or main keyboard)\n"
         "  t v f g / *             move the molecule up, down, left, right, away, nearer\n"
         "  i m j k, arrows         move the picture\n"
         "  + -                     camera farther, nearer\n"
         "  Enter, a, s             highlight the first atom or none, the previous, the next\n"
         "  Tab                     every atom sphere or cube\n"
         "  space                   next molecule (after the last, the first again)\n"
         "  Backspace               the molecule before (before the first, the last)\n"
         "  h, F1                   the key card, until the next key\n"
         "  r                       next style (ball-and-stick, spacefill, sticks, ...)\n"
         "  c                       next colour scheme (element, chain, structure, molspin)\n"
         "  w                       show or hide waters (hidden in files with a polymer chain)\n"
         "  y                       show or hide hydrogens (hidden in files of over 1,000 atoms)\n"
         "  z                       the molecule as first shown: camera, turns and moves\n"
         "  d                       depth cue on or off (far atoms fade; on at the start)\n"
         "  p                       save the window as NAME-k.png in the current folder\n"
         "  b                       the same, drawn anew at three times the window's size\n"
         "  l                       labels: none, elements, atom names, residues (polymers)\n"
         "  o                       start or stop a steady turn (one in 12 s); turns stop it\n"
         "  q, Q, Esc               quit\n"
         "\n"
         "Mouse:\n"
         "  left drag               turn the molecule (the window's width is one turn)\n"
         "  right or middle drag    move the molecule with the pointer\n"
         "  wheel                   camera nearer (up) or farther (down)\n"
         "  click                   highlight the atom under the pointer (on the cartoon's\n"
         "                          ribbon, its residue's CA or P); on empty space, none\n"
         "\n"
         "A shown file that is saved is read again, the scene on show keeping its view.\n"
         "The last two, three or four atoms highlighted give their distance, angle or dihedral\n"
         "on the status line; Enter or a click on empty space clears them.\n";
}
