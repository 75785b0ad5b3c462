// A back buffer that is never missing and never smaller than the frame, whatever the file holds.
#include "platform/startpicture.h"

#include <allegro.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/bmpheader.h"

namespace {

const char* const DATADIR = MOLSPIN_DATADIR;  // from the build: the installed data folder

bool exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// The folder of the running executable, with its trailing slash; empty when unknown.
std::string executablefolder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return std::string();
  const std::string executable(path, static_cast<size_t>(length));
  return executable.substr(0, executable.rfind('/') + 1);
}

}  // namespace

BITMAP* loadbackbuffer(const char* filename) {
  PALETTE palette;
  get_palette(palette);
  // The loader believes the sizes and runs a file claims: a file that fails the check is treated
  // as unreadable.
  BITMAP* picture = isloadablebmpfile(filename) ? load_bmp(filename, palette) : nullptr;
  if (picture != nullptr && picture->w == FRAMEWIDTH && picture->h == FRAMEHEIGHT &&
      bitmap_color_depth(picture) == get_color_depth())
    return picture;
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  clear_bitmap(buffer);
  if (picture != nullptr) {
    blit(picture, buffer, 0, 0, 0, 0, picture->w, picture->h);
    destroy_bitmap(picture);
  }
  return buffer;
}

std::string findstartpicture() {
  const std::string executable = executablefolder();
  const std::string candidates[] = {
      STARTPICTURE,
      executable.empty() ? std::string() : executable + STARTPICTURE,
      // bin/../share/molspin: an install staged under another root, or moved, still finds it
      executable.empty() ? std::string() : executable + "../share/molspin/" + STARTPICTURE,
      std::string(DATADIR) + "/" + STARTPICTURE,
  };
  for (const std::string& candidate : candidates)
    if (!candidate.empty() && exists(candidate)) return candidate;
  return std::string();
}

BITMAP* loadstartpicture() {
  const std::string picture = findstartpicture();
  if (picture.empty()) {
    fprintf(stderr, "molspin: %s not found in the working directory, beside the program or in %s\n",
            STARTPICTURE, DATADIR);
    fflush(stderr);
  }
  return loadbackbuffer(picture.c_str());
}
