// Events are read without blocking; names outside the watched files are passed over.
#include "front/filewatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// A save either closes the written file or renames a finished one over it; each has its own event.
const uint32_t SAVEEVENTS = IN_CLOSE_WRITE | IN_MOVED_TO;

std::string folderof(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string nameof(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// A failed init leaves fd negative, and the other methods then do nothing.
filewatch::filewatch() : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

filewatch::~filewatch() {
  if (fd >= 0) close(fd);
}

void filewatch::watch(const std::string& path) {
  if (fd < 0 || path.empty() || path == "-") return;
  const std::string folder = folderof(path);
  // The folder is watched, not the file: a watch on the file would stay with the old inode once a
  // rename replaces it.
  const int wd = inotify_add_watch(fd, folder.c_str(), SAVEEVENTS);
  if (wd < 0) return;
  folders[wd] = folder;
  watched[watchname(path)] = true;
}

// Must spell a path as takechanged rebuilds it from folder and event name: "a.mol" becomes
// "./a.mol".
std::string filewatch::watchname(const std::string& path) { return folderof(path) + nameof(path); }

std::vector<std::string> filewatch::takechanged() {
  std::vector<std::string> changed;
  if (fd < 0) return changed;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // A signal only interrupts the read; an empty queue fails with EAGAIN and ends the loop below.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
      const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // The name's len bytes follow the fixed part. Stepping first lets each continue below go on
      // to the next event.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0 || (event->mask & SAVEEVENTS) == 0) continue;
      const auto folder = folders.find(event->wd);
      if (folder == folders.end()) continue;
      const std::string path = folder->second + event->name;
      // Several saves of one file between two calls are reported once.
      if (watched.count(path) != 0 &&
          std::find(changed.begin(), changed.end(), path) == changed.end())
        changed.push_back(path);
    }
  }
  return changed;
}
