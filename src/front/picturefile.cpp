// Numbers are tried in order from 1 each time: a picture removed leaves its number free again.
#include "front/picturefile.h"

#include <allegro.h>
#include <fcntl.h>
#include <loadpng.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

const char* const PROGRAM = "molspin-open: ";
const int MAXPICTURENUMBER = 1000000;  // past this many pictures of one scene, give up

bool issafe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '+' || c == '-';
}

std::string cannotwrite(const std::string& name, int error) {
  return PROGRAM + std::string("cannot write ") + name + ": " + std::strerror(error);
}

}  // namespace

std::string formatpicturename(const std::string& title) {
  std::string name = title.substr(0, MAXPICTURENAME);
  for (char& c : name)
    if (!issafe(c)) c = '_';
  if (!name.empty() && (name[0] == '.' || name[0] == '-')) name[0] = '_';
  return name.empty() ? "molecule" : name;
}

bool savepicture(BITMAP* bmp, const std::string& folder, const std::string& title,
                 std::string& line) {
  const std::string base = formatpicturename(title);
  for (int k = 1; k <= MAXPICTURENUMBER; k++) {
    const std::string name = base + "-" + std::to_string(k) + ".png";
    std::string path = folder;
    if (!path.empty()) path += '/';
    path += name;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      line = cannotwrite(name, errno);
      return false;
    }
    close(fd);
    // The writer opens the name again and fills the file claimed for it.
    errno = 0;
    if (save_png(path.c_str(), bmp, nullptr) != 0) {
      const int error = errno != 0 ? errno : EIO;
      unlink(path.c_str());
      line = cannotwrite(name, error);
      return false;
    }
    line = PROGRAM + std::string("wrote ") + name;
    return true;
  }
  line = cannotwrite(base + "-" + std::to_string(MAXPICTURENUMBER) + ".png", EEXIST);
  return false;
}
