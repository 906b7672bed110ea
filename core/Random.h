#pragma once
// The process-wide random source. Random::Range(a, b) draws a whole number in [a, b) (a when b <= a),
// Random::Range(float a, float b) a real in [a, b]. Seedable; tests can script the exact draws.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;  // called only when max > min
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);

    static void Seed(std::uint64_t seed);  // a fresh seeded source
    // The next draws return exactly these values, in order (ints and reals share the sequence). A value
    // outside the asked range, or a draw after the script ran out, throws: a test asked for the wrong draw.
    static void Script(std::vector<double> draws);
    static std::size_t ScriptedLeft();
    static void Use(std::unique_ptr<RandomSource> source);
    static std::uint64_t DrawCount();  // draws made since the last Seed/Script/Use
};
