// A lesson's lines become inputs of their own; nothing of the molecules is read here.
#include "front/lessonfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "chemistry/printabletext.h"
#include "front/openreport.h"
#include "molecule/colourschemes.h"
#include "render/drawstyles.h"

namespace {

const char* const SMILESPREFIX = "smiles:";

// The carriage return is trimmed because getline leaves it on lines that end the Windows way. Once
// a first character is found a last one exists too, so the length is at least 1.
std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool endswith(const std::string& text, const std::string& end) {
  // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
  // than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The slash is kept so that a name can be appended directly: "lessons/a.txt" gives "lessons/", and
// a bare "a.txt" gives an empty folder.
std::string folderof(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

bool checksetting(const std::string& key, const std::string& value, std::string& why) {
  if (key == STYLESETTING && findstyle(value.c_str()) >= 0) return true;
  if (key == COLOURSETTING && findcolourscheme(value.c_str()) >= 0) return true;
  // A known key gets here only when its value was not found, so the reason can name the value
  // rather than the key.
  if (key == STYLESETTING || key == COLOURSETTING)
    why = "no " + key + " named '" + makeprintable(value) + "'";
  else
    why = "no setting '" + makeprintable(key) + "' (style= and colour= are)";
  return false;
}

// Settings read before a bad word stay in scene, so a caller must drop the scene when this returns
// false.
bool readsettings(const std::string& text, openinput& scene, std::string& why) {
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    const size_t equals = word.find('=');
    // The first '=' splits the word, so a value may hold others; "=x", "style" and "style=" are
    // all refused.
    if (equals == 0 || equals == std::string::npos || equals + 1 == word.size()) {
      why = "setting '" + makeprintable(word) + "' is not KEY=VALUE";
      return false;
    }
    if (!checksetting(word.substr(0, equals), word.substr(equals + 1), why)) return false;
    scene.settings.emplace_back(word.substr(0, equals), word.substr(equals + 1));
  }
  return true;
}

bool readwhole(const std::string& path, std::string& text, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // An open that fails with errno at 0 is reported as a missing file, since the text for 0 would
    // describe a success.
    why = std::strerror(errno != 0 ? errno : ENOENT);
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // The size is checked before the text is allocated. tellg gives -1 where the position cannot be
  // told, and that is refused with the same reason.
  if (size < 0 || size > MAXLESSONBYTES) {
    why = "not a lesson: larger than " + std::to_string(MAXLESSONBYTES) + " bytes";
    return false;
  }
  in.seekg(0);
  text.assign(static_cast<size_t>(size), '\0');
  in.read(&text[0], size);
  // An empty file counts as read, with an empty text.
  return static_cast<bool>(in) || size == 0;
}

}  // namespace

// There are three outcomes: true with a scene, false with why empty for a blank or comment line,
// and false with why set for a bad line. Clearing why first is what lets callers tell the last two
// apart.
bool readlessonline(const std::string& line, const std::string& folder, openinput& scene,
                    std::string& why) {
  why.clear();
  const std::string text = trim(line);
  if (text.empty() || text[0] == '#') return false;
  const size_t bar = text.find('|');
  if (bar == std::string::npos) {
    why = "no '|' between the molecule and its caption";
    return false;
  }
  const size_t secondbar = text.find('|', bar + 1);
  const std::string source = trim(text.substr(0, bar));
  scene = openinput();
  // In "a.sdf|Hi|x=1" the bars are at 5 and 8, so the caption has 8 - 5 - 1 = 2 characters.
  // Without a second bar it runs to the end of the line.
  scene.caption = makeprintable(trim(text.substr(
      bar + 1, secondbar == std::string::npos ? std::string::npos : secondbar - bar - 1)));
  scene.firstonly = true;
  scene.reportname = makeprintable(source);
  if (source.empty()) {
    why = "no molecule before '|'";
    return false;
  }
  // Everything after the second bar is settings, so a further '|' is read as part of a word there.
  if (secondbar != std::string::npos && !readsettings(text.substr(secondbar + 1), scene, why))
    return false;
  // A source shorter than the prefix simply does not match. "smiles: CCO" leaves "CCO" after the
  // trim.
  if (source.compare(0, std::strlen(SMILESPREFIX), SMILESPREFIX) == 0) {
    scene.smiles = true;
    scene.text = trim(source.substr(std::strlen(SMILESPREFIX)));
    if (scene.text.empty()) {
      why = "smiles: with no SMILES string";
      return false;
    }
  } else {
    // A relative path is taken from the lesson's folder, not from where the program was started.
    scene.text = source[0] == '/' ? source : folder + source;
  }
  return true;
}

void applysettings(const openinput& scene, viewchoices& choices) {
  // Settings apply in the order written, so the last value of a repeated key wins. The names are
  // looked up again here, relying on checksetting having accepted them when the line was read.
  for (const auto& [key, value] : scene.settings) {
    if (key == STYLESETTING) choices.style = findstyle(value.c_str());
    if (key == COLOURSETTING) choices.colours = findcolourscheme(value.c_str());
  }
}

bool islessonfile(const std::string& path, bool formatgiven) {
  if (endswith(path, LESSONEXTENSION)) return true;
  if (formatgiven || !endswith(path, LESSONTEXTEXTENSION)) return false;
  std::string text, why;
  if (!readwhole(path, text, why)) return false;
  std::istringstream lines(text);
  std::string line;
  // The first line that is neither blank nor a comment decides: a valid scene makes the file a
  // lesson, a bad line makes it something else. A file with no such line is not a lesson.
  while (std::getline(lines, line)) {
    openinput scene;
    if (readlessonline(line, "", scene, why)) return true;
    if (!why.empty()) return false;
  }
  return false;
}

void expandlessons(std::vector<openinput>& inputs, bool formatgiven, FILE* errors) {
  std::vector<openinput> expanded;
  for (const openinput& input : inputs) {
    // Only the inputs given are tested: a lesson named inside another lesson is added as it stands
    // and not expanded in turn.
    if (input.smiles || input.text == "-" || !islessonfile(input.text, formatgiven)) {
      expanded.push_back(input);
      continue;
    }
    std::string text, why;
    if (!readwhole(input.text, text, why)) {
      std::fprintf(errors, "%s\n", formatreportline(input.text, why).c_str());
      continue;
    }
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a report is the line's real place
    // in the file.
    for (int n = 1; std::getline(lines, line); n++) {
      const std::string where = input.text + ":" + std::to_string(n);
      openinput scene;
      if (readlessonline(line, folderof(input.text), scene, why)) {
        scene.reportname = where + ": " + scene.reportname;
        expanded.push_back(scene);
      } else if (!why.empty()) {
        // A bad line costs only its own scene; the lines after it are still read.
        std::fprintf(errors, "%s\n", formatreportline(where, why).c_str());
      }
    }
  }
  std::fflush(errors);
  // Replaced only now, because the loop above holds references into inputs.
  inputs = expanded;
}
