// A file's name apart from the reader, for whatever names molecules after their files.
#include <string>

#include "chemistry/moleculereader.h"

std::string findbasename(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
