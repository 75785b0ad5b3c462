// zlib's transparent reading behind a streambuf: gzread passes uncompressed files through.
#include "chemistry/gzinput.h"

#include <unistd.h>
#include <zlib.h>

bool gzinputbuffer::openpath(const std::string& path) {
  file = gzopen(path.c_str(), "rb");
  return file != nullptr;
}

bool gzinputbuffer::opendescriptor(int fd) {
  int copy = dup(fd);
  if (copy < 0) return false;
  file = gzdopen(copy, "rb");
  if (!file) close(copy);
  return file != nullptr;
}

gzinputbuffer::~gzinputbuffer() {
  if (file) gzclose(static_cast<gzFile>(file));
}

gzinputbuffer::int_type gzinputbuffer::underflow() {
  if (!file) return traits_type::eof();
  int nb = gzread(static_cast<gzFile>(file), block, BLOCKSIZE);
  // A damaged gzip stream ends the input like a short file: the reader then says what is missing.
  if (nb <= 0) return traits_type::eof();
  setg(block, block, block + nb);
  return traits_type::to_int_type(block[0]);
}

bool readwholeinput(const std::string& path, std::string& content) {
  gzinputbuffer buffer;
  if (!(path == "-" ? buffer.opendescriptor(0) : buffer.openpath(path))) return false;
  std::istream in(&buffer);
  content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}
