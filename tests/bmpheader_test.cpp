// The BMP checks against headers, run streams and real files, and the back buffer they lead to.
#include "platform/bmpheader.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/startpicture.h"
#include "support/headless.h"

namespace {

// Builds BMP files byte by byte in memory and feeds them to the checks in turn: header parsing,
// the size and format rules, the run-stream walk, and finally whole files on disk. The put
// functions feed windowsheader, which palettepicture extends with colours and data; scopedfile
// turns such bytes into a temporary file. Header and stream tests need no file at all, so they can
// claim sizes of gigabytes. Tests that load pictures set Allegro's global colour depth themselves
// first, because the pixels they read back depend on it.
typedef std::vector<unsigned char> bytes;

// BMP fields are little-endian, so the low byte goes first: 600, which is 0x0258, becomes 58 02.
// Higher bits are dropped.
void put16(bytes& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}

// Only the low 32 bits are written, low half first. A height of -600 arrives as 0xFFFFFDA8 and is
// stored as A8 FD FF FF, which a signed reader turns back into -600.
void put32(bytes& b, unsigned long v) {
  put16(b, v & 0xFFFF);
  put16(b, (v >> 16) & 0xFFFF);
}

// A file header and a Windows information header.
bytes windowsheader(int width, int height, int bitsperpixel, int compression, unsigned offset) {
  // The fields must keep this order and these widths: 14 bytes of file header, then 40 of
  // information header, 54 in all. Tests patch and cut the result at fixed byte positions.
  bytes b = {'B', 'M'};
  put32(b, 0);  // the file size field, which the loader ignores
  put32(b, 0);
  put32(b, offset);
  put32(b, 40);
  put32(b, static_cast<unsigned>(width));
  put32(b, static_cast<unsigned>(height));
  put16(b, 1);
  put16(b, bitsperpixel);
  put32(b, compression);
  // Image size, the two resolutions and the two colour counts. A used-colour count of zero means a
  // full palette for the depth, which is what palettepicture appends.
  for (int i = 0; i < 5; i++) put32(b, 0);
  return b;
}

// A picture with a palette of nbcolours entries whose blue byte is the entry's index.
bytes palettepicture(int width, int height, int bitsperpixel, int compression, int nbcolours,
                     const bytes& data) {
  // The data follows the palette directly, four bytes a colour: 54 + 4 * 256 = 1078 for 8 bits, 54
  // + 4 * 16 = 118 for 4 bits.
  bytes b = windowsheader(width, height, bitsperpixel, compression, 54 + 4 * nbcolours);
  // An entry is stored blue, green, red, reserved. Entry 5 gets a blue byte of 20, which Allegro's
  // six-bit palette holds as 5; from entry 64 on the shifted index spills into green.
  for (int i = 0; i < nbcolours; i++) put32(b, 0x80000000UL | static_cast<unsigned>(i << 2));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// The file size is passed apart from the bytes, so a test can claim any size without building the
// pixels. A refused header is recorded as a failure but does not stop the caller.
bmpheader headerof(const bytes& b, long long filesize) {
  bmpheader header;
  EXPECT_TRUE(readbmpheader(b.data(), b.size(), filesize, header));
  return header;
}

// A name of its own in the temporary folder: ctest runs each test as a process, many at once.
std::string makeuniquename(const char* stem) {
  // mkstemps replaces the six X's in place and needs to be told that four characters of suffix
  // follow them. It also creates the file, so the name stays taken after the descriptor is closed.
  std::string name = testing::TempDir() + stem + "-XXXXXX.bmp";
  close(mkstemps(&name[0], 4));
  return name;
}

// Keeps a file on disk for as long as the object lives: the constructor writes the bytes and the
// destructor removes the file. In the table loops each row's file is therefore gone before the
// next row starts.
class scopedfile {
 public:
  std::string name;
  explicit scopedfile(const bytes& b) : name(makeuniquename("bmpheader_test")) {
    FILE* file = fopen(name.c_str(), "wb");
    fwrite(b.data(), 1, b.size(), file);
    fclose(file);
  }
  ~scopedfile() { remove(name.c_str()); }
};

// The reader reports what the fields say, without judging them: the negative height comes through
// here and is turned down only by isloadableheader. The file size is 54 + 2400 * 600.
TEST(Bmpheader, ReadsWindowsAndOs2Headers) {
  bmpheader header = headerof(windowsheader(800, -600, 24, BMPRGB, 54), 1440054);
  EXPECT_EQ(header.infosize, 40);
  EXPECT_EQ(header.width, 800);
  EXPECT_EQ(header.height, -600);
  EXPECT_EQ(header.bitsperpixel, 24);
  EXPECT_EQ(header.compression, BMPRGB);
  EXPECT_EQ(header.dataoffset, 54);
  EXPECT_EQ(header.filesize, 1440054);

  // OS/2 sizes are signed 16-bit fields: 0xFFFF is -1, not 65535.
  bytes os2 = {'B', 'M'};
  put32(os2, 0);
  put32(os2, 0);
  put32(os2, 26);
  // An information size of 12 marks the OS/2 form, which has no compression field, so the reader
  // itself has to fill in BMPRGB. The data offset above is 14 + 12 = 26.
  put32(os2, 12);
  put16(os2, 0xFFFF);
  put16(os2, 600);
  put16(os2, 1);
  put16(os2, 8);
  header = headerof(os2, 2000);
  EXPECT_EQ(header.infosize, 12);
  EXPECT_EQ(header.width, -1);
  EXPECT_EQ(header.height, 600);
  EXPECT_EQ(header.bitsperpixel, 8);
  EXPECT_EQ(header.compression, BMPRGB);
}

TEST(Bmpheader, DataStartsAtTheOffsetOnlyWhenItLiesPastTheHeader) {
  // The loader never seeks back: an offset inside the header (or the bit-field masks) is ignored.
  EXPECT_EQ(headerof(windowsheader(8, 8, 24, BMPRGB, 0), 1000).dataoffset, 54);
  // Three four-byte masks follow the 54 header bytes, so the pixels cannot start before 66,
  // whatever the offset field says.
  EXPECT_EQ(headerof(windowsheader(8, 8, 16, BMPBITFIELDS, 54), 1000).dataoffset, 66);
  EXPECT_EQ(headerof(windowsheader(8, 8, 8, BMPRGB, 1078), 2000).dataoffset, 1078);
}

TEST(Bmpheader, RefusesWhatIsNoHeaderTheLoaderReads) {
  bytes wrongmagic = windowsheader(800, 600, 24, BMPRGB, 54);
  wrongmagic[0] = 'X';
  bytes version5 = windowsheader(800, 600, 24, BMPRGB, 138);
  // Byte 14 is the low byte of the information header's size, just past the file header, so this
  // turns 40 into 124.
  version5[14] = 124;
  const bytes cut = bytes(version5.begin(), version5.begin() + 30);
  bytes windowscut = windowsheader(800, 600, 24, BMPRGB, 54);
  // The size field still says 40, so nothing but the missing bytes can be the reason for refusal:
  // the header would end at byte 54.
  windowscut.resize(40);
  const bytes cases[] = {bytes(), bytes{'B', 'M'}, wrongmagic, version5, cut, windowscut};
  for (const bytes& b : cases) {
    bmpheader header;
    EXPECT_FALSE(readbmpheader(b.data(), b.size(), 1440054, header)) << b.size() << " bytes";
  }
}

TEST(Bmpheader, LoadableHeaderTable) {
  // A row of 800 pixels takes 2400 bytes and needs no padding. One of 799 takes 2397 and is padded
  // to 2400, but the last row may lack those 3 bytes, hence the 2397 and 2396 in the rows below.
  const long long full24 = 54 + 2400LL * 600;
  // File sizes are given as if there were no palette; the loop adds it. The pixel limit is 16384 *
  // 16384 = 2^28, and 65536 * 65536 = 2^32 is the product that becomes 0 in 32 bits. For
  // run-length pictures one byte past the palette is enough here, since the stream is checked
  // separately.
  struct row {
    const char* what;
    int width, height, bitsperpixel, compression;
    long long filesize;
    bool loadable;
  } const Cases[] = {
      {"800 x 600 24-bit, whole", 800, 600, 24, BMPRGB, full24, true},
      {"last row without its padding", 799, 600, 24, BMPRGB, 54 + 2400LL * 599 + 2397, true},
      {"one byte short of the last row", 799, 600, 24, BMPRGB, 54 + 2400LL * 599 + 2396, false},
      {"truncated after the header", 800, 600, 24, BMPRGB, 54, false},
      {"1-bit", 800, 600, 1, BMPRGB, 54 + 100LL * 600, true},
      {"4-bit with rows padded to 4 bytes", 801, 2, 4, BMPRGB, 54 + 404LL * 2, true},
      {"16-bit bit fields", 800, 600, 16, BMPBITFIELDS, 66 + 1600LL * 600, true},
      {"32-bit", 800, 600, 32, BMPRGB, 54 + 3200LL * 600, true},
      {"top-down rows", 800, -600, 24, BMPRGB, full24, false},
      {"zero width", 0, 600, 24, BMPRGB, full24, false},
      {"zero height", 800, 0, 24, BMPRGB, full24, false},
      {"negative width", -800, 600, 24, BMPRGB, full24, false},
      {"100000 x 100000", 100000, 100000, 24, BMPRGB, 30000000054LL, false},
      {"65536 x 65536, whose byte size wraps to 0", 65536, 65536, 8, BMPRGB, 4294967350LL, false},
      {"just at the pixel limit", 16384, 16384, 8, BMPRGB, 54 + (1LL << 28), true},
      {"one row past the pixel limit", 16384, 16385, 8, BMPRGB, 54 + (1LL << 28) + 16384, false},
      {"7 bits per pixel", 800, 600, 7, BMPRGB, full24, false},
      {"0 bits per pixel", 800, 600, 0, BMPRGB, full24, false},
      {"24-bit run-length", 800, 600, 24, BMPRLE8, full24, false},
      {"8-bit bit fields", 800, 600, 8, BMPBITFIELDS, full24, false},
      {"unknown compression", 800, 600, 24, 5, full24, false},
      {"run-length, stream present", 800, 600, 8, BMPRLE8, 55, true},
      {"run-length, nothing after the palette", 800, 600, 8, BMPRLE8, 54, false},
  };
  for (const row& c : Cases) {
    // Only depths of 1 to 8 bits get a palette. Without the lower bound the 0-bit row would get
    // one of 1 << 0 = 1 colour.
    const int colours = c.bitsperpixel <= 8 && c.bitsperpixel > 0 ? 1 << c.bitsperpixel : 0;
    const bmpheader header =
        headerof(windowsheader(c.width, c.height, c.bitsperpixel, c.compression, 54 + 4 * colours),
                 c.filesize + 4 * colours);
    EXPECT_EQ(isloadableheader(header), c.loadable) << c.what;
  }
}

TEST(Bmpheader, RunStreamTable) {
  // An 8 x 2 picture; rows are written bottom first.
  struct row {
    const char* what;
    int compression;
    bytes stream;
    bool safe;
  } const Cases[] = {
      {"runs, ends of line, end of picture", BMPRLE8, {8, 1, 0, 0, 4, 2, 4, 3, 0, 0, 0, 1}, true},
      {"stops after the first row's end of line", BMPRLE8, {8, 1, 0, 0, 8, 2, 0, 0}, true},
      {"end of picture early", BMPRLE8, {3, 1, 0, 1}, true},
      {"odd absolute run with its pad", BMPRLE8, {0, 3, 1, 2, 3, 0, 5, 4, 0, 1}, true},
      {"absolute run of 4-bit pixels with its pad",
       BMPRLE4,
       {0, 5, 0x12, 0x34, 0x50, 0, 0, 1},
       true},
      {"move up onto the top row", BMPRLE8, {2, 1, 0, 2, 3, 1, 3, 2, 0, 0, 0, 1}, true},
      {"run one past the row", BMPRLE8, {9, 1, 0, 1}, false},
      {"runs adding up past the row", BMPRLE8, {5, 1, 4, 1, 0, 1}, false},
      {"absolute run past the row", BMPRLE8, {4, 1, 0, 5, 1, 2, 3, 4, 5, 0, 0, 1}, false},
      {"move up past the top row", BMPRLE8, {0, 2, 0, 2, 0, 1}, false},
      {"move right past the row", BMPRLE8, {0, 2, 9, 0, 0, 1}, false},
      {"stream ends without a marker", BMPRLE8, {8, 1, 0, 0, 8, 2}, false},
      {"stream ends inside a pair", BMPRLE8, {8, 1, 0}, false},
      {"stream ends inside absolute data", BMPRLE8, {0, 4, 1, 2}, false},
      {"stream ends inside a move", BMPRLE8, {0, 2, 1}, false},
      {"empty stream", BMPRLE8, {}, false},
  };
  for (const row& c : Cases) {
    bmpheader header;
    header.width = 8;
    header.height = 2;
    header.compression = c.compression;
    // The depth has to agree with the compression, as RLE4 packs two pixels in a byte and RLE8
    // one.
    header.bitsperpixel = c.compression == BMPRLE4 ? 4 : 8;
    EXPECT_EQ(isrlestreamsafe(header, c.stream.data(), c.stream.size()), c.safe) << c.what;
  }
}

// The runs the check accepts decode in the loader to the pixels they describe, so the check reads
// absolute runs, pads and moves as the loader does.
TEST(Bmpheader, AcceptedRunStreamsDecodeAsTheCheckReadsThem) {
  // Streams store the bottom row first, so the first half of each gives bottomrow. In the move
  // case two 1s leave the position at x = 2; moving 3 right and 1 up gives x = 5 on the top row,
  // where the three 2s land. A 4-bit run alternates its two halves: 5, 0x45 gives 4 5 4 5 4.
  struct row {
    const char* what;
    int bitsperpixel, compression;
    bytes stream;
    const char* toprow;
    const char* bottomrow;
  } const Cases[] = {
      {"8-bit",
       8,
       BMPRLE8,
       {0, 3, 1, 2, 3, 0, 5, 4, 0, 0, 0, 5, 6, 7, 8, 9, 10, 0, 3, 11, 0, 0, 0, 1},
       "6 7 8 9 10 11 11 11",
       "1 2 3 4 4 4 4 4"},
      {"4-bit",
       4,
       BMPRLE4,
       {0, 3, 0x12, 0x30, 5, 0x45, 0, 0, 0, 5, 0x67, 0x89, 0xA0, 0, 3, 0xBB, 0, 0, 0, 1},
       "6 7 8 9 10 11 11 11",
       "1 2 3 4 5 4 5 4"},
      {"8-bit with a move",
       8,
       BMPRLE8,
       {2, 1, 0, 2, 3, 1, 3, 2, 0, 0, 0, 1},
       "0 0 0 0 0 2 2 2",
       "1 1 0 0 0 0 0 0"},
  };
  // At this depth getpixel returns palette indices, which are what the expected rows list.
  set_color_depth(8);
  for (const row& c : Cases) {
    const scopedfile file(
        palettepicture(8, 2, c.bitsperpixel, c.compression, 1 << c.bitsperpixel, c.stream));
    // An assertion, so that the loader is not run on a stream the check refused.
    ASSERT_TRUE(isloadablebmpfile(file.name.c_str())) << c.what;
    PALETTE palette;
    BITMAP* picture = load_bmp(file.name.c_str(), palette);
    ASSERT_NE(picture, nullptr) << c.what;
    std::string rows[2];
    for (int y = 0; y < 2; y++)
      for (int x = 0; x < 8; x++)
        rows[y] += (x ? " " : "") + std::to_string(getpixel(picture, x, y));
    EXPECT_EQ(rows[0], c.toprow) << c.what;
    EXPECT_EQ(rows[1], c.bottomrow) << c.what;
    destroy_bitmap(picture);
  }
}

// Pictures the library writes itself pass the check; cut short by one byte they do not.
TEST(Bmpheader, FilesTheLibrarySavesAreLoadable) {
  // At 799 pixels both depths need padding: 799 bytes become 800, and 2397 become 2400.
  const int depths[] = {8, 24};
  for (int depth : depths) {
    const scopedbitmap picture(depth, 799, 3);
    const std::string name = makeuniquename("bmpheader_saved");
    PALETTE palette;
    get_palette(palette);
    ASSERT_EQ(save_bmp(name.c_str(), picture.bmp, palette), 0);
    EXPECT_TRUE(isloadablebmpfile(name.c_str())) << depth;
    FILE* file = fopen(name.c_str(), "rb");
    // Far more than either file holds, 7254 bytes at most; the resize then trims the buffer to
    // what was read.
    bytes b(3000000);
    b.resize(fread(b.data(), 1, b.size(), file));
    fclose(file);
    remove(name.c_str());
    // Saved rows carry their padding: losing more than that is a truncated picture.
    const int padding = depth == 8 ? 1 : 3;
    // Dropping the padding alone would still leave a loadable picture, so one byte more has to go.
    b.resize(b.size() - padding - 1);
    const scopedfile cut(b);
    EXPECT_FALSE(isloadablebmpfile(cut.name.c_str())) << depth;
  }
}

TEST(Bmpheader, NoFileOrADirectoryIsNotLoadable) {
  EXPECT_FALSE(isloadablebmpfile((testing::TempDir() + "no such picture.bmp").c_str()));
  // On Linux a directory can be opened for reading and only the reads fail, so a successful open
  // proves nothing.
  EXPECT_FALSE(isloadablebmpfile(testing::TempDir().c_str()));
}

// The back buffer is always a frame of the current depth: blank for a refused file, the picture
// at the top-left corner for a smaller one.
TEST(Backbuffer, RefusedOrSmallPicturesGiveAFrameOfTheCurrentDepth) {
  set_color_depth(16);
  // Lets the loader convert the 24-bit pictures to the 16-bit depth set above.
  set_color_conversion(COLORCONV_TOTAL);
  bytes topdown = windowsheader(8, -2, 24, BMPRGB, 54);
  // Two rows of 8 * 3 = 24 bytes, all white. Both files hold the same pixels and differ only in
  // the sign of the height, so a blank buffer shows that the first was refused.
  topdown.resize(54 + 2 * 24, 0xFF);
  bytes small = windowsheader(8, 2, 24, BMPRGB, 54);
  small.resize(54 + 2 * 24, 0xFF);
  struct row {
    const char* what;
    bytes file;
    int litpixels;
  } const Cases[] = {
      {"top-down picture", topdown, 0},
      {"8 x 2 white picture", small, 16},
  };
  for (const row& c : Cases) {
    const scopedfile file(c.file);
    BITMAP* buffer = loadbackbuffer(file.name.c_str());
    ASSERT_NE(buffer, nullptr) << c.what;
    EXPECT_EQ(buffer->w, FRAMEWIDTH) << c.what;
    EXPECT_EQ(buffer->h, FRAMEHEIGHT) << c.what;
    EXPECT_EQ(bitmap_color_depth(buffer), 16) << c.what;
    // 8 * 2 = 16 also proves that the frame around the small picture was cleared.
    EXPECT_EQ(litpixels(buffer), c.litpixels) << c.what;
    destroy_bitmap(buffer);
  }
}

}  // namespace
