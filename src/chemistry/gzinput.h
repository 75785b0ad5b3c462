// An input stream over a file or a descriptor that may be gzip-compressed.
#ifndef MOLSPIN_CHEMISTRY_GZINPUT_H
#define MOLSPIN_CHEMISTRY_GZINPUT_H

#include <istream>
#include <streambuf>
#include <string>

// Reads plain and gzip-compressed bytes alike, a block at a time, so a reader can stop early.
class gzinputbuffer : public std::streambuf {
 public:
  static constexpr int BLOCKSIZE = 1 << 16;
  void* file = nullptr;  // zlib's gzFile, kept opaque here
  char block[BLOCKSIZE];

  bool openpath(const std::string& path);
  bool opendescriptor(int fd);  // takes a duplicate: the caller keeps fd
  ~gzinputbuffer() override;

 protected:
  int_type underflow() override;
};

// The whole content of a path ("-" for standard input), decompressed; false if it cannot be read.
bool readwholeinput(const std::string& path, std::string& content);

#endif
