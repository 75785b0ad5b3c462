// OpenMP's one call the adapter makes, for a build without OpenMP: WebAssembly runs the reader
// on one thread anyway.
#ifndef MOLSPIN_WEBREADER_OMP_H
#define MOLSPIN_WEBREADER_OMP_H

inline void omp_set_num_threads(int) {}

#endif
