// A seekable input stream buffer over text held in memory, which it owns.
#ifndef MOLSPIN_CHEMISTRY_MEMORYINPUT_H
#define MOLSPIN_CHEMISTRY_MEMORYINPUT_H

#include <streambuf>
#include <string>

// Readers that look ahead and seek back (the toolkit's XYZ reader between frames) need a stream
// that can seek; the text is moved in, not copied, so a large decompressed file is held once.
class memoryinputbuffer : public std::streambuf {
 public:
  std::string text;

  explicit memoryinputbuffer(std::string&& content);

 protected:
  pos_type seekoff(off_type offset, std::ios_base::seekdir way,
                   std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;
};

#endif
