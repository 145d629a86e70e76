// The zeroed memory of pixel buffers: small buffers from the heap, large ones mapped in
// whole huge pages aligned to one (canvas.h). Every buffer starts all zero and can be
// written to its last byte, whatever its size; a large one lies on a huge-page boundary,
// without which the kernel could give it no huge page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "window/canvas.h"

namespace {

struct MemoryCase {
  std::size_t bytes;
  bool huge;  // expected on a huge-page boundary
};

class ZeroedMemory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(ZeroedMemory, StartsZeroWritableToTheEndAndAlignedWhenLarge) {
  const MemoryCase c = GetParam();
  auto* p = static_cast<unsigned char*>(qw::allocate_zeroed(c.bytes));
  ASSERT_NE(p, nullptr);
  for (std::size_t i = 0; i < c.bytes; i += 4093) ASSERT_EQ(p[i], 0) << "byte " << i;
  ASSERT_EQ(p[c.bytes - 1], 0);
  std::memset(p, 0xA5, c.bytes);
  EXPECT_EQ(p[c.bytes - 1], 0xA5);
  if (c.huge) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % (std::size_t{2} << 20), 0u);
  }
  qw::release_zeroed(p, c.bytes);
  // Memory handed out again after a release starts zero too.
  auto* q = static_cast<unsigned char*>(qw::allocate_zeroed(c.bytes));
  ASSERT_NE(q, nullptr);
  for (std::size_t i = 0; i < c.bytes; i += 4093) ASSERT_EQ(q[i], 0) << "byte " << i << " again";
  qw::release_zeroed(q, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZeroedMemory,
                         ::testing::Values(
                             // a text-cell buffer: from the heap
                             MemoryCase{4000, false},
                             // just under half a huge page: still from the heap
                             MemoryCase{(std::size_t{1} << 20) - 4, false},
                             // half a huge page: the smallest mapped one
                             MemoryCase{std::size_t{1} << 20, true},
                             // the 800 x 600 canvas
                             MemoryCase{800 * 600 * 4, true},
                             // one byte over a huge page: two of them
                             MemoryCase{(std::size_t{2} << 20) + 1, true},
                             // the largest canvas of a big screen
                             MemoryCase{1920 * 1200 * 4, true}));

TEST(ZeroedMemory, ACanvasStartsBlackAndClearsToItsColour) {
  qw::Canvas cv(800, 600);
  std::vector<qw::Pixel> px;
  cv.snapshot(px);
  ASSERT_EQ(px.size(), 800u * 600u);
  EXPECT_EQ(std::count(px.begin(), px.end(), qw::Pixel{0}), static_cast<std::ptrdiff_t>(px.size()));
  cv.clear(qw::kPalette16[7]);
  cv.snapshot(px);
  EXPECT_EQ(std::count(px.begin(), px.end(), qw::kPalette16[7]), static_cast<std::ptrdiff_t>(px.size()));
}

}  // namespace
