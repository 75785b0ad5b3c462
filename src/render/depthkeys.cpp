// A radix sort on the keys' four bytes, least significant first, each pass stable.
#include "render/depthkeys.h"

#include <cstring>

namespace {

const int RADIXBITS = 8;
const int NBBUCKETS = 1 << RADIXBITS;
const int NBPASSES = 32 / RADIXBITS;

int digitof(std::uint64_t entry, int pass) {
  return static_cast<int>(entry >> (32 + pass * RADIXBITS)) & (NBBUCKETS - 1);
}

}  // namespace

// A float's bits in the float's own order, turned over.
std::uint32_t farfirstkey(float z) {
  if (z == 0) z = 0;  // -0 as 0
  std::uint32_t bits;
  std::memcpy(&bits, &z, sizeof bits);
  const std::uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
  return ~ascending;
}

// One counting pass gives every digit's buckets; a pass whose digit is the same in every entry
// moves nothing and is passed over.
void sortbykey(std::vector<std::uint64_t>& entries, std::vector<std::uint64_t>& spare) {
  const size_t n = entries.size();
  size_t counts[NBPASSES][NBBUCKETS] = {};
  for (std::uint64_t e : entries)
    for (int pass = 0; pass < NBPASSES; pass++) counts[pass][digitof(e, pass)]++;
  spare.resize(n);
  for (int pass = 0; pass < NBPASSES; pass++) {
    size_t* count = counts[pass];
    if (n == 0 || count[digitof(entries[0], pass)] == n) continue;
    size_t start = 0;
    for (int b = 0; b < NBBUCKETS; b++) {
      const size_t c = count[b];
      count[b] = start;
      start += c;
    }
    for (std::uint64_t e : entries) spare[count[digitof(e, pass)]++] = e;
    entries.swap(spare);
  }
}
