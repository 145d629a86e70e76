// Out-of-core banded solver: Gaussian elimination without pivoting in a window of nx + 2
// equation rows, back substitution, the new heads and the two convergence measures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "legacy/boxes.h"
#include "legacy/menus.h"
#include "rt/format.h"
#include "rt/units.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tes {

namespace {

constexpr std::int32_t kTextRemaining = 603;
constexpr std::int32_t kTextBackSubstitution = 605;
constexpr long kProgressEvery = 10;

struct Solver {
  long nx = aqvocm.NX;
  long length = eq_length();
  long slots = nx + 2;
  long neq = (nx + 1) * (aqvocm.NY + 1L);

  float& at(long position, long slot) { return aqvo2work.EQ(position, slot); }
  // The `count` positions of a slot from `first` on, both ends checked like at().
  float* span(long first, long count, long slot) {
    at(first + count - 1, slot);
    return &at(first, slot);
  }
  void read(long rec, long slot) { aqvo_lgl.read(rec, &at(1, slot), static_cast<std::size_t>(length)); }
  void write(long rec, long slot) { aqvo_lgl.write(rec, &at(1, slot), static_cast<std::size_t>(length)); }
  bool inactive(long slot) { return at(eq_flag(), slot) == kInactiveFlag; }
  // Slot of equation m while equation n sits in slot s.
  long slot_of(long s, long n, long m) const {
    long t = s + (m - n);
    return t > slots ? t - slots : t;
  }
};

// Remaining equations in the progress box: text 603 and the count beside it.
void show_remaining(long remaining) {
  Winclr(8, 0);
  Locate(8, 1, 16);
  Wrtxti(8, kTextRemaining);
  rt::Chars<7> text;
  std::int32_t count = static_cast<std::int32_t>(remaining);
  rt::write_internal(text.ref(), "(I5)", rt::ItemList{rt::item(count)});
  text.d[5] = '\0';
  Locate(8, 1, 32);
  Wrtext(8, text.ref());
}

// The diagnostic of an active equation coupled to an inactive one, list-directed to the
// program's standard output.
void report_coupling(long l) {
  std::vector<std::string> records;
  std::int32_t number = static_cast<std::int32_t>(l);
  rt::list_write(rt::ItemList{rt::val("sb7500 Fehler"), rt::item(number)}, records);
  for (const std::string& r : records) std::cout << r << '\n';
  std::cout.flush();
}

// e(k) += a(k) f for k = 0 .. count - 1, each sum taken in double and stored in single
// precision; a zero coefficient a(k) leaves e(k) as it is. The two rows are different
// slots of the window. Where the processor has AVX, vector instructions take four values
// at a time: each value goes through the same conversions, product and sum as alone, so
// the bits are the same; the rest goes one value at a time.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TES_SB7500_AVX 1
__attribute__((target("avx"))) long update_avx(const float* __restrict a, float* __restrict e, long count, float f) {
  const __m256d fd = _mm256_set1_pd(static_cast<double>(f));
  const __m128 zero = _mm_setzero_ps();
  long k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m128 av = _mm_loadu_ps(a + k);
    const __m128 ev = _mm_loadu_ps(e + k);
    const __m128 sum = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_cvtps_pd(ev), _mm256_mul_pd(_mm256_cvtps_pd(av), fd)));
    _mm_storeu_ps(e + k, _mm_blendv_ps(sum, ev, _mm_cmpeq_ps(av, zero)));
  }
  return k;
}
bool have_avx() {
  static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx") != 0);
  return avx;
}
#endif

void update_row(const float* __restrict a, float* __restrict e, long count, float f) {
  long k = 0;
#if defined(TES_SB7500_AVX)
  if (have_avx()) k = update_avx(a, e, count, f);
#endif
  for (; k < count; ++k) {
    if (a[k] == 0.0f) continue;
    e[k] = static_cast<float>(static_cast<double>(e[k]) + static_cast<double>(a[k]) * f);
  }
}

// Forward elimination; false on a zero pivot.
bool eliminate(Solver& v) {
  for (long s = 1; s <= std::min(v.slots, v.neq); ++s) v.read(s, s);
  long s = 1;
  const long diag = eq_diagonal(), rhs = eq_rhs();
  for (long n = 1; n <= v.neq - 1; ++n) {
    if (v.inactive(s)) {
      for (long p = 1; p <= rhs; ++p) v.at(p, s) = 0.0f;
    } else {
      if (n % kProgressEvery == 0) show_remaining(v.neq - n);
      const long last = std::min(n + v.nx + 1, v.neq);
      for (long m = n + 1; m <= last; ++m) {
        const long t = v.slot_of(s, n, m);
        if (v.inactive(t)) continue;
        const float pivot = v.at(diag, s);
        if (pivot == 0.0f) return false;
        const float f = static_cast<float>(-static_cast<double>(v.at(diag + n - m, t)) / pivot);
        v.at(rhs, t) = static_cast<float>(static_cast<double>(v.at(rhs, t)) + static_cast<double>(f) * v.at(rhs, s));
        // Positions nx + 3 .. nx + 2 + last - n of the pivot row onto positions
        // nx + 3 + n - m .. nx + 2 + last - m of equation m.
        const long count = last - n;
        update_row(v.span(diag + 1, count, s), v.span(diag + n + 1 - m, count, t), count, f);
      }
    }
    v.write(n, s);
    if (n + v.nx + 2 <= v.neq) v.read(n + v.nx + 2, s);
    s = s == v.slots ? 1 : s + 1;
  }
  v.write(v.neq, s);
  return true;
}

// Back substitution into X; false on a zero diagonal of an active equation.
bool substitute(Solver& v) {
  auto& x = aqvo2work.X;
  const long diag = eq_diagonal(), rhs = eq_rhs();
  for (long n = v.neq; n >= 1; --n) {
    v.read(n, 1);
    for (long l = n + 1; l <= std::min(n + v.nx + 1, v.neq); ++l) {
      const float a = v.at(diag + l - n, 1);
      v.at(rhs, 1) = static_cast<float>(static_cast<double>(v.at(rhs, 1)) - static_cast<double>(a) * x(l));
      if (x(l) == kInactiveX && a != 0.0f) report_coupling(l);
    }
    if (v.inactive(1)) {
      x(n) = kInactiveX;
    } else {
      const float d = v.at(diag, 1);
      if (d == 0.0f) return false;
      x(n) = static_cast<float>(static_cast<double>(v.at(rhs, 1)) / d);
    }
  }
  return true;
}

// New heads into block 28 (a free head below 0 is stored as 0) and the measures.
void new_heads(Solver& v) {
  const long nc = v.nx + 1;
  float sum = 0.0f, max = 0.0f;
  float heads[kMeshLines];
  for (long j = 1; j <= grid_rows(); ++j) {
    read_block_row(kBlockHeads, j, heads);
    for (long i = 1; i <= nc; ++i) {
      const float xn = aqvo2work.X(nc * (j - 1) + i);
      if (xn == kInactiveX) continue;
      const float old = heads[i - 1];
      const float now = std::max(xn, 0.0f);
      const float d = static_cast<float>(static_cast<double>(old) - now);
      if (std::fabs(d) > std::fabs(max)) max = d;
      sum = static_cast<float>(static_cast<double>(sum) + std::fabs(d));
      heads[i - 1] = now;
    }
    write_block_row(kBlockHeads, j, heads);
  }
  const float per_column = static_cast<float>(static_cast<double>(sum) / static_cast<double>(nc));
  aqvocm.SUMCHG = static_cast<float>(static_cast<double>(per_column) / grid_rows());
  aqvocm.MAXCHG = max;
}

// The node y coordinates and codes again from blocks 1 and 29.
void reload_grid() {
  float ys[kMeshLines];
  std::int32_t codes[kMeshLines];
  for (long j = 1; j <= grid_rows(); ++j) {
    read_block_row(kBlockNodeY, j, ys);
    aqvo_rnd.read_words(block_record(kBlockCodes, j), codes, static_cast<std::size_t>(grid_columns()));
    for (long i = 1; i <= grid_columns(); ++i) {
      node_y(j, i) = ys[i - 1];
      node_code(j, i) = codes[i - 1];
    }
  }
}

}  // namespace

void Sb7500() {
  aqvocm.STATE = kStateOk;
  Solver v;
  if (!eliminate(v)) {
    aqvocm.STATE = kStateFailed;
    return;
  }
  Winclr(8, 0);
  Locate(8, 1, 16);
  Wrtxti(8, kTextBackSubstitution);
  if (!substitute(v)) {
    aqvocm.STATE = kStateFailed;
    return;
  }
  new_heads(v);
  reload_grid();
}

}  // namespace tes
