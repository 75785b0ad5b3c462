// Files on show watched for saves through the kernel's change notification (inotify).
#ifndef MOLSPIN_FRONT_FILEWATCH_H
#define MOLSPIN_FRONT_FILEWATCH_H

#include <map>
#include <string>
#include <vector>

// The folders of the files are watched, not the files: an editor that writes a new file and
// renames it over the old one (IN_MOVED_TO) is seen as well as one that writes in place
// (IN_CLOSE_WRITE).
class filewatch {
 public:
  int fd = -1;  // the notification's descriptor, -1 when the kernel gave none
  std::map<int, std::string> folders;   // watch descriptor -> folder, ending in '/'
  std::map<std::string, bool> watched;  // paths (folder/name) that are reported

  filewatch();
  ~filewatch();
  filewatch(const filewatch&) = delete;
  filewatch& operator=(const filewatch&) = delete;

  void watch(const std::string& path);  // a file's path as given
  // The name a path is reported by: its folder as watched ("./" for none) and its name.
  static std::string watchname(const std::string& path);
  // The watched paths saved since the last call, each once, never waiting.
  std::vector<std::string> takechanged();
};

#endif
