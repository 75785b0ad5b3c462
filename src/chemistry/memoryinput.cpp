// Seeking within text in memory: the get area is the whole text, so seeking moves its pointer.
#include "chemistry/memoryinput.h"

memoryinputbuffer::memoryinputbuffer(std::string&& content) : text(std::move(content)) {
  // Empty text gets three null pointers, so the get area has no bytes and the first read meets the
  // end.
  char* start = text.empty() ? nullptr : &text[0];
  setg(start, start, start + text.size());
}

memoryinputbuffer::pos_type memoryinputbuffer::seekoff(off_type offset, std::ios_base::seekdir way,
                                                       std::ios_base::openmode which) {
  // There is no put area to move, so a request that doesn't name input fails.
  if (!(which & std::ios_base::in)) return pos_type(off_type(-1));
  off_type base = 0;
  if (way == std::ios_base::cur) base = gptr() - eback();
  if (way == std::ios_base::end) base = egptr() - eback();
  const off_type target = base + offset;
  // The end itself is a valid target: in 10 bytes, -3 from the end gives 7 and 0 gives 10, but 1
  // gives 11 and fails with the position unchanged.
  if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
  setg(eback(), eback() + target, egptr());
  return pos_type(target);
}

memoryinputbuffer::pos_type memoryinputbuffer::seekpos(pos_type position,
                                                       std::ios_base::openmode which) {
  return seekoff(off_type(position), std::ios_base::beg, which);
}
