// An input stream over a file or a descriptor that may be gzip-compressed.
#ifndef MOLSPIN_CHEMISTRY_GZINPUT_H
#define MOLSPIN_CHEMISTRY_GZINPUT_H

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

// No molecule format needs a longer line: past it the input ends, as a line of zeros from a
// sparse file or a decompression bomb would otherwise grow one string without end.
constexpr size_t MAXLINELENGTH = size_t(1) << 20;

// A whole input held in memory may grow to WHOLEINPUTRATIO times the compressed bytes behind
// it, and to WHOLEINPUTFLOOR in any case, but never past WHOLEINPUTLIMIT: real structures
// compress about 4 to 10 times, a bomb of zeros a thousand times.
constexpr size_t WHOLEINPUTRATIO = 100;
constexpr size_t WHOLEINPUTFLOOR = size_t(256) << 20;
constexpr size_t WHOLEINPUTLIMIT = size_t(1) << 30;

// An input past one of the bounds above; what() is the reason, "too large: ...".
class inputtoolarge : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads plain and gzip-compressed bytes alike, a block at a time, so a reader can stop early.
class gzinputbuffer : public std::streambuf {
 public:
  static constexpr int BLOCKSIZE = 1 << 16;
  void* file = nullptr;  // zlib's gzFile, kept opaque here
  char block[BLOCKSIZE];
  size_t linelength = 0;  // bytes given since the last newline
  std::string stopped;    // why the input was ended early ("too large: ..."), empty if it was not

  bool openpath(const std::string& path);
  bool opendescriptor(int fd);  // takes a duplicate: the caller keeps fd
  // Compressed bytes taken from the file so far; -1 if it is not compressed or cannot tell.
  long long nbcompressed() const;
  ~gzinputbuffer() override;

 protected:
  int_type underflow() override;

 private:
  void followlines(int nb);
};

// The whole content of a path ("-" for standard input), decompressed; false if it cannot be
// opened. Throws inputtoolarge past the bounds above.
bool readwholeinput(const std::string& path, std::string& content);

#endif
