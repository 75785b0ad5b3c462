// What the large-scene benchmarks read of time and memory: a steady clock and peak resident size.
#ifndef MOLSPIN_BENCH_BENCHCLOCK_H
#define MOLSPIN_BENCH_BENCHCLOCK_H

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace benchclock {

// Seconds on a steady clock.
inline double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Peak resident memory of this process so far, from the kernel's record.
inline double peakmegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

}  // namespace benchclock

#endif
