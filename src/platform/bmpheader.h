// Checks a BMP file before the library's loader sees it: the loader trusts its header and runs.
#ifndef MOLSPIN_PLATFORM_BMPHEADER_H
#define MOLSPIN_PLATFORM_BMPHEADER_H

const int BMPRGB = 0;
const int BMPRLE8 = 1;
const int BMPRLE4 = 2;
const int BMPBITFIELDS = 3;

// Enough bytes for either header the loader reads: the 14-byte file header and a 40-byte
// Windows (or 12-byte OS/2) information header.
const int BMPHEADERBYTES = 54;

// The loader sizes its bitmaps in int bytes, at up to 4 bytes a pixel, and wraps around past that:
// a quarter of the int range keeps every such size well inside it.
const long long MAXBMPPIXELS = 1LL << 28;

// The fields that decide how the loader sizes and fills its bitmap.
class bmpheader {
 public:
  long long filesize = 0;
  long long infosize = 0;    // 40 for a Windows picture, 12 for an OS/2 one
  long long dataoffset = 0;  // where the loader starts reading pixels
  int width = 0;
  int height = 0;  // negative for rows stored top-down
  int bitsperpixel = 0;
  long long compression = 0;
};

// Reads the header from the first nbbytes bytes of a file of filesize bytes; false when it is not
// a header the loader reads.
bool readbmpheader(const unsigned char* bytes, long long nbbytes, long long filesize,
                   bmpheader& header);

// Whether the loader may be given a picture with this header: a size it can hold, a pixel format
// it knows and, for pixels stored as they are, a file long enough to hold every row.
bool isloadableheader(const bmpheader& header);

// Whether a run-length stream (the file from the header's data offset on) writes only inside
// the picture and ends, by its markers, before the file does.
bool isrlestreamsafe(const bmpheader& header, const unsigned char* stream, long long nbbytes);

// The whole check for a file on disk: false for anything the loader should not be given.
bool isloadablebmpfile(const char* filename);

#endif
