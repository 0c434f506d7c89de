/*
 * Checks that equally seeded generators replay the same draws, and that a range can yield both its
 * ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"

namespace fr {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  std::vector<int> va, vb, vc;
  for (int i = 0; i < 200; ++i) {
    va.push_back(a.Range(-5, 19));
    vb.push_back(b.Range(-5, 19));
    vc.push_back(c.Range(-5, 19));
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
}

TEST(Random, RangesAreInclusive) {
  Random r(7);
  bool sawLo = false, sawHi = false;
  // So many draws that an even spread over four values practically cannot miss 1 or 4.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    sawLo |= v == 1;
    sawHi |= v == 4;
    float f = r.Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLo);
  EXPECT_TRUE(sawHi);
  EXPECT_EQ(r.Range(3, 3), 3);
  // Reversed bounds give back the first argument.
  EXPECT_EQ(r.Range(5, 2), 5);
}

}  // namespace
}  // namespace fr
