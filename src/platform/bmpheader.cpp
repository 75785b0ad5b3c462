// Header and run checks that keep pictures the library's loader would mishandle away from it.
#include "platform/bmpheader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class bmpformat {
 public:
  int bitsperpixel;
  int compression;
};

// The pixel formats the loader decodes.
// clang-format off
const bmpformat Formats[] = {
    // bits per pixel, compression
    {1, BMPRGB},
    {4, BMPRGB},
    {8, BMPRGB},
    {16, BMPRGB},
    {24, BMPRGB},
    {32, BMPRGB},
    {4, BMPRLE4},
    {8, BMPRLE8},
    {16, BMPBITFIELDS},
    {32, BMPBITFIELDS},
};
// clang-format on

const int WINDOWSINFOSIZE = 40;
const int OS2INFOSIZE = 12;
const int FILEHEADERSIZE = 14;
const int BITFIELDMASKSIZE = 12;  // three colour masks follow a Windows header

unsigned readu16(const unsigned char* p) { return p[0] | (p[1] << 8); }

unsigned long readu32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned long>(p[3]) << 24);
}

int reads16(const unsigned char* p) { return static_cast<short>(readu16(p)); }

int reads32(const unsigned char* p) { return static_cast<int>(static_cast<unsigned>(readu32(p))); }

bool isknownformat(int bitsperpixel, long long compression) {
  for (const bmpformat& format : Formats)
    if (format.bitsperpixel == bitsperpixel && format.compression == compression) return true;
  return false;
}

long long filesizeof(const char* filename) {
  struct stat status;
  if (stat(filename, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  return status.st_size;
}

// Reads up to nbbytes bytes from offset on; fewer when the file ends first.
std::vector<unsigned char> readbytes(const char* filename, long long offset, long long nbbytes) {
  std::vector<unsigned char> bytes;
  FILE* file = fopen(filename, "rb");
  if (file == nullptr) return bytes;
  if (fseek(file, static_cast<long>(offset), SEEK_SET) == 0) {
    bytes.resize(static_cast<size_t>(nbbytes));
    bytes.resize(fread(bytes.data(), 1, bytes.size(), file));
  }
  fclose(file);
  return bytes;
}

}  // namespace

bool readbmpheader(const unsigned char* bytes, long long nbbytes, long long filesize,
                   bmpheader& header) {
  if (nbbytes < FILEHEADERSIZE + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  header = bmpheader();
  header.filesize = filesize;
  header.infosize = readu32(bytes + 14);
  const long long rawoffset = readu32(bytes + 10);
  const unsigned char* info = bytes + FILEHEADERSIZE;
  if (header.infosize == WINDOWSINFOSIZE) {
    if (nbbytes < FILEHEADERSIZE + WINDOWSINFOSIZE) return false;
    header.width = reads32(info + 4);
    header.height = reads32(info + 8);
    header.bitsperpixel = readu16(info + 14);
    header.compression = readu32(info + 16);
  } else if (header.infosize == OS2INFOSIZE) {
    if (nbbytes < FILEHEADERSIZE + OS2INFOSIZE) return false;
    header.width = reads16(info + 4);
    header.height = reads16(info + 6);
    header.bitsperpixel = readu16(info + 10);
    header.compression = BMPRGB;
  } else {
    return false;  // the loader reads no other header
  }
  // The loader reads the palette (and the bit-field masks) after the header and skips forward
  // to the data offset only when that lies further on.
  long long headerend = FILEHEADERSIZE + header.infosize;
  if (header.compression == BMPBITFIELDS) headerend += BITFIELDMASKSIZE;
  header.dataoffset = std::max(rawoffset, headerend);
  return true;
}

bool isloadableheader(const bmpheader& header) {
  // A height of 0 or below (rows stored top-down) and widths of 0 or below reach the loader's
  // allocation as negative sizes.
  if (header.width <= 0 || header.height <= 0) return false;
  if (static_cast<long long>(header.width) * header.height > MAXBMPPIXELS) return false;
  if (!isknownformat(header.bitsperpixel, header.compression)) return false;
  if (header.compression == BMPRLE8 || header.compression == BMPRLE4)
    return header.dataoffset < header.filesize;  // its runs are checked on their own
  const long long rowbits = static_cast<long long>(header.width) * header.bitsperpixel;
  const long long rowbytes = (rowbits + 31) / 32 * 4;
  const long long lastrowbytes = (rowbits + 7) / 8;  // its padding may be missing
  return header.dataoffset + rowbytes * (header.height - 1) + lastrowbytes <= header.filesize;
}

bool isrlestreamsafe(const bmpheader& header, const unsigned char* stream, long long nbbytes) {
  const bool fourbits = header.compression == BMPRLE4;
  long long position = 0;
  auto next = [&](int& value) {
    if (position >= nbbytes) return false;
    value = stream[position++];
    return true;
  };
  // Rows are stored bottom-up: the loader starts on the last one and stops when it has ended the
  // first, or at the end-of-picture marker.
  long long x = 0;
  long long line = header.height - 1;
  for (;;) {
    int count = 0;
    int value = 0;
    if (!next(count) || !next(value)) return false;
    if (count > 0) {  // a run of one value (or two alternating nibbles)
      x += count;
      if (x > header.width) return false;
    } else if (value == 0) {  // end of line
      x = 0;
      if (--line < 0) return true;
    } else if (value == 1) {  // end of picture
      return true;
    } else if (value == 2) {  // move right and up without drawing
      int dx = 0;
      int dy = 0;
      if (!next(dx) || !next(dy)) return false;
      x += dx;
      line -= dy;
      if (x > header.width || line < 0) return false;
    } else {  // value pixels given one by one, padded to a whole 16-bit word
      x += value;
      if (x > header.width) return false;
      long long nbdatabytes = fourbits ? (value + 1) / 2 : value;
      nbdatabytes += nbdatabytes % 2;
      position += nbdatabytes;
      if (position > nbbytes) return false;
    }
  }
}

bool isloadablebmpfile(const char* filename) {
  const long long filesize = filesizeof(filename);
  if (filesize < 0) return false;
  const std::vector<unsigned char> start = readbytes(filename, 0, BMPHEADERBYTES);
  bmpheader header;
  if (!readbmpheader(start.data(), start.size(), filesize, header)) return false;
  if (!isloadableheader(header)) return false;
  if (header.compression != BMPRLE8 && header.compression != BMPRLE4) return true;
  const std::vector<unsigned char> stream =
      readbytes(filename, header.dataoffset, filesize - header.dataoffset);
  return isrlestreamsafe(header, stream.data(), stream.size());
}
