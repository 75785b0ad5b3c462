// zlib's transparent reading behind a streambuf: gzread passes uncompressed files through.
#include "chemistry/gzinput.h"

#include <unistd.h>
#include <zlib.h>

#include <cstring>

namespace {

std::string formatmib(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// Throws once content is past what its compressed bytes may expand to.
void checkwholesize(size_t size, long long nbcompressed) {
  if (size > WHOLEINPUTLIMIT) throw inputtoolarge("too large: over " + formatmib(WHOLEINPUTLIMIT));
  if (nbcompressed >= 0 && size > WHOLEINPUTFLOOR && size / WHOLEINPUTRATIO > size_t(nbcompressed))
    throw inputtoolarge("too large: over " + std::to_string(WHOLEINPUTRATIO) +
                        " times its compressed size");
}

}  // namespace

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

long long gzinputbuffer::nbcompressed() const {
  if (!file || gzdirect(static_cast<gzFile>(file))) return -1;
  // From a pipe the offset is not known (-1); from a device it may read as 0, which only makes
  // the floor the bound.
  return gzoffset(static_cast<gzFile>(file));
}

gzinputbuffer::~gzinputbuffer() {
  if (file) gzclose(static_cast<gzFile>(file));
}

// The block just read ends the input after it if a line in it is longer than MAXLINELENGTH:
// the one going on from the blocks before, or the one it leaves open (any other is shorter
// than a block).
void gzinputbuffer::followlines(int nb) {
  const char* firstnewline = static_cast<const char*>(std::memchr(block, '\n', nb));
  const char* lastnewline = static_cast<const char*>(memrchr(block, '\n', nb));
  const size_t continued = linelength + (firstnewline ? firstnewline - block : nb);
  linelength = firstnewline ? block + nb - (lastnewline + 1) : continued;
  if (continued > MAXLINELENGTH || linelength > MAXLINELENGTH)
    stopped = "too large: a line longer than " + formatmib(MAXLINELENGTH);
}

gzinputbuffer::int_type gzinputbuffer::underflow() {
  if (!file || !stopped.empty()) return traits_type::eof();
  int nb = gzread(static_cast<gzFile>(file), block, BLOCKSIZE);
  // A damaged gzip stream ends the input like a short file: the reader then says what is missing.
  if (nb <= 0) return traits_type::eof();
  followlines(nb);
  setg(block, block, block + nb);
  return traits_type::to_int_type(block[0]);
}

bool readwholeinput(const std::string& path, std::string& content) {
  gzinputbuffer buffer;
  if (!(path == "-" ? buffer.opendescriptor(0) : buffer.openpath(path))) return false;
  content.clear();
  char chunk[gzinputbuffer::BLOCKSIZE];
  for (;;) {
    const std::streamsize nb = buffer.sgetn(chunk, sizeof chunk);
    if (nb <= 0) break;
    // Checked before the string grows: it may double its capacity on the way.
    checkwholesize(content.size() + size_t(nb), buffer.nbcompressed());
    content.append(chunk, size_t(nb));
  }
  if (!buffer.stopped.empty()) throw inputtoolarge(buffer.stopped);
  return true;
}
