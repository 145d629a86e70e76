// Arrays indexed the way the legacy blocks count: from a lower bound (usually 1) up to an
// upper bound, both inclusive. a(i) reads or writes element i; an index outside the bounds
// ends the program through rt::fatal instead of reaching memory that is not the array's.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "rt/fpenv.h"

namespace rt {

[[noreturn]] inline void index_fault(long i, long lo, long hi) {
  fatal("Feldindex " + std::to_string(i) + " ausserhalb " + std::to_string(lo) + ".." + std::to_string(hi));
}

// One-dimensional: Array<T, 75> holds elements 1..75; Array<T, 11, 0> holds 0..11.
template <typename T, long Hi, long Lo = 1>
struct Array {
  static_assert(Hi >= Lo);
  static constexpr long lo = Lo;
  static constexpr long hi = Hi;
  static constexpr std::size_t size = static_cast<std::size_t>(Hi - Lo + 1);
  std::array<T, size> v{};

  T& operator()(long i) {
    if (i < Lo || i > Hi) index_fault(i, Lo, Hi);
    return v[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator()(long i) const {
    if (i < Lo || i > Hi) index_fault(i, Lo, Hi);
    return v[static_cast<std::size_t>(i - Lo)];
  }
  void fill(const T& x) { v.fill(x); }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
};

// Two-dimensional, first index varying fastest: Array2<float, 101, 101> holds (1..101, 1..101).
template <typename T, long Hi1, long Hi2, long Lo1 = 1, long Lo2 = 1>
struct Array2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
  static constexpr long n1 = Hi1 - Lo1 + 1;
  static constexpr long n2 = Hi2 - Lo2 + 1;
  std::array<T, static_cast<std::size_t>(n1 * n2)> v{};

  T& operator()(long i, long j) { return v[at(i, j)]; }
  const T& operator()(long i, long j) const { return v[at(i, j)]; }
  void fill(const T& x) { v.fill(x); }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }

 private:
  static std::size_t at(long i, long j) {
    if (i < Lo1 || i > Hi1) index_fault(i, Lo1, Hi1);
    if (j < Lo2 || j > Hi2) index_fault(j, Lo2, Hi2);
    return static_cast<std::size_t>((j - Lo2) * n1 + (i - Lo1));
  }
};

}  // namespace rt
