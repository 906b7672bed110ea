#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "core/Random.h"

// The seeded source's first draws for a few seeds, as the desktop build has always made them: a seed must
// give the same run on every standard library and on every build, so saved seeds and recorded scripts
// keep their meaning. Each seed draws two of each whole range, then two of each real range, in this order.
namespace {

constexpr int kIntRanges[][2] = {{0, 2}, {0, 100}, {-50, 50}, {1, 7}, {0, 1000000}, {INT_MIN, INT_MAX}, {3, 4}, {0, 3}};
constexpr float kRealRanges[][2] = {{0.f, 1.f}, {-1.f, 1.f}, {0.5f, 2.5f}, {100.f, 1000.f}};

struct SeedDraws {
    std::uint64_t seed;
    std::array<int, 16> ints;
    std::array<float, 8> reals;
};

constexpr SeedDraws kDraws[] = {
    {0u, {0, 1, 3, 59, 4, -45, 4, 3, 842260, 906301, -330076117, 667978436, 3, 3, 0, 1}, {0.790189385f, 0.695420384f, 0.115361094f, -0.425139129f, 0.791631699f, 1.65852809f, 608.094666f, 231.776306f}},
    {1u, {0, 0, 45, 2, -15, 41, 3, 1, 569847, 635231, -1763285107, 241286533, 3, 3, 1, 0}, {0.291864663f, 0.803236306f, -0.0508123636f, -0.460120976f, 1.07208371f, 1.99798155f, 512.312134f, 375.567993f}},
    {7u, {1, 1, 11, 89, -36, -45, 5, 6, 257158, 717905, 1098416559, 413127667, 3, 3, 2, 0}, {0.995261848f, 0.993652701f, 0.733085036f, -0.464777291f, 1.7411232f, 1.08463895f, 138.899109f, 130.10347f}},
    {20250101u, {1, 0, 66, 83, -21, 4, 4, 6, 606516, 450526, -1525760775, -927334577, 3, 3, 0, 0}, {0.777812183f, 0.102883667f, 0.100156188f, 0.746922851f, 2.06546354f, 1.610497f, 523.413696f, 409.146149f}},
};

}  // namespace

TEST(Random, SeedsDrawTheirPinnedSequence) {
    for (const SeedDraws& expected : kDraws) {
        SCOPED_TRACE(expected.seed);
        Random::Seed(expected.seed);
        std::size_t i = 0;
        for (const auto& r : kIntRanges)
            for (int k = 0; k < 2; ++k, ++i) EXPECT_EQ(Random::Range(r[0], r[1]), expected.ints[i]) << "int draw " << i;
        i = 0;
        for (const auto& r : kRealRanges)
            for (int k = 0; k < 2; ++k, ++i) EXPECT_EQ(Random::Range(r[0], r[1]), expected.reals[i]) << "real draw " << i;
    }
    Random::Seed(1);
}

TEST(Random, SeededDrawsStayInTheirRange) {
    Random::Seed(99);
    for (int n = 0; n < 2000; ++n) {
        const int small = Random::Range(-3, 4);
        EXPECT_GE(small, -3);
        EXPECT_LT(small, 4);
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const float real = Random::Range(-2.0f, 2.0f);
        EXPECT_GE(real, -2.0f);
        EXPECT_LE(real, 2.0f);
    }
    Random::Seed(1);
}
