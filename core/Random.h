#pragma once
// The process-wide random source. Random::Range(a, b) draws a whole number in [a, b) (a when b <= a),
// Random::Range(float a, float b) a real in [a, b]. Seedable; tests can script the exact draws.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

// A seeded stream of draws that is the same on every platform and standard library (<random>'s
// distributions are not: each library has its own algorithms). The process-wide source below draws from
// one; a harness that needs draws of its own, apart from the game's, keeps another.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : engine_(seed) {}
    // A whole number in [0, count), count >= 1.
    std::uint64_t Below(std::uint64_t count);
    // A real in [0, 1).
    double Canonical();
    // A real in [a, b), as uniform_real_distribution<double>(a, b) makes it.
    double Between(double a, double b) { return Canonical() * (b - a) + a; }

private:
    std::mt19937_64 engine_;
};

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
