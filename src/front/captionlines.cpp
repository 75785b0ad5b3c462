// Words fill each line in turn; only the overflow of the last allowed line is marked.
#include "front/captionlines.h"

#include <sstream>

#include "front/utf8text.h"

namespace {

const char* const MORE = "...";

// The first n characters and the rest.
std::string takecharacters(std::string& text, int n) {
  // The cut is counted in characters but erase counts bytes, so the head's own byte size is what
  // comes off the text.
  std::string head = cutcharacters(text, n);
  text.erase(0, head.size());
  return head;
}

}  // namespace

std::vector<std::string> wrapcaption(const std::string& text, int width, int maxlines) {
  std::vector<std::string> lines;
  // At least one character must fit before the dots: width 3 gives no lines, width 4 leaves a room
  // of 1.
  if (width <= countcharacters(MORE) || maxlines <= 0) return lines;
  std::istringstream words(text);
  std::string word, line;
  std::vector<std::string> all;
  while (words >> word) {
    // The pending line goes out first to keep the words in order. At width 10 a word of 23
    // characters fills two lines and leaves 3 characters, which the next words may join.
    while (countcharacters(word) > width) {
      if (!line.empty()) all.push_back(line);
      line.clear();
      all.push_back(takecharacters(word, width));
    }
    if (line.empty())
      line = word;
    else if (countcharacters(line) + 1 + countcharacters(word) <= width)
      line += " " + word;
    else {
      all.push_back(line);
      line = word;
    }
  }
  if (!line.empty()) all.push_back(line);
  if (static_cast<int>(all.size()) <= maxlines) return all;
  lines.assign(all.begin(), all.begin() + maxlines);
  std::string& last = lines.back();
  const int room = width - countcharacters(MORE);
  // At width 10 the room is 7: a last line of 9 characters loses 2, one of 7 is kept whole.
  if (countcharacters(last) > room) last = takecharacters(last, room);
  last += MORE;
  return lines;
}
