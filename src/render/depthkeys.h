// Depth as sort keys: a float depth as bits whose unsigned order runs farthest first, and the
// stable sort of keyed entries, linear in their number, for the large scenes' depth orders.
#ifndef MOLSPIN_RENDER_DEPTHKEYS_H
#define MOLSPIN_RENDER_DEPTHKEYS_H

#include <cstdint>
#include <vector>

// Greater depths give smaller keys, equal depths (0 and -0 alike) equal keys; not for a NaN.
std::uint32_t farfirstkey(float z);

// An entry: its key in the upper 32 bits, what it stands for in the lower.
inline std::uint64_t keyedentry(std::uint32_t key, std::uint32_t payload) {
  return static_cast<std::uint64_t>(key) << 32 | payload;
}
inline std::uint32_t payloadof(std::uint64_t entry) { return static_cast<std::uint32_t>(entry); }

// Sorts the entries by their keys alone, entries of equal keys in the order given; spare is the
// sort's scratch, kept by the caller so that a frame allocates nothing.
void sortbykey(std::vector<std::uint64_t>& entries, std::vector<std::uint64_t>& spare);

#endif
