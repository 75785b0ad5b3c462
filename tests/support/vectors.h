// Three-component vectors and their arithmetic, in float or double, for the tests' geometry.
#ifndef MOLSPIN_TESTS_VECTORS_H
#define MOLSPIN_TESTS_VECTORS_H

// Operands go by value and results are new vectors, so expressions chain; T is deduced from every
// operand, so float and double do not mix.
template <typename T>
struct basicvec {
  T x, y, z;
};

template <typename T>
basicvec<T> operator-(basicvec<T> a, basicvec<T> b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
template <typename T>
basicvec<T> operator+(basicvec<T> a, basicvec<T> b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
template <typename T>
basicvec<T> operator*(T k, basicvec<T> a) {
  return {k * a.x, k * a.y, k * a.z};
}
// Order matters: x cross y gives (0, 0, 1), y cross x gives (0, 0, -1).
template <typename T>
basicvec<T> cross(basicvec<T> a, basicvec<T> b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <typename T>
T dot(basicvec<T> a, basicvec<T> b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

#endif
