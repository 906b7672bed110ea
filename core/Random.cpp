#include "core/Random.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Error.h"

namespace {

// The 64-bit product of a and b as its high and low halves, without a 128-bit type (WebAssembly lacks
// one in hardware and its compilers differ on it).
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};
Wide Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32, bLow = b & 0xffffffffu, bHigh = b >> 32;
    const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
    const std::uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xffffffffu)};
}

class SeededSource final : public RandomSource {
public:
    explicit SeededSource(std::uint64_t seed) : stream_(seed) {}
    int NextInt(int a, int b) override {
        // b > a, so the count fits 32 bits and is at least 1; the arithmetic wraps as unsigned on purpose
        const std::uint64_t count = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
        return static_cast<int>(stream_.Below(count) + static_cast<std::uint64_t>(a));
    }
    float NextFloat(float a, float b) override { return a + static_cast<float>(stream_.Canonical()) * (b - a); }

private:
    RandomStream stream_;
};

class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<double> draws) : draws_(draws.begin(), draws.end()) {}
    int NextInt(int a, int b) override {
        const double v = Take(a, b);
        const int i = static_cast<int>(v);
        if (i != v || i < a || i >= b)
            throw PlainError(fmt::format("scripted draw {} is not a whole number in [{}, {})", v, a, b));
        return i;
    }
    float NextFloat(float a, float b) override {
        const double v = Take(a, b);
        if (v < a || v > b) throw PlainError(fmt::format("scripted draw {} is outside [{}, {}]", v, a, b));
        return static_cast<float>(v);
    }
    std::size_t Left() const { return draws_.size(); }

private:
    // The value is taken out before the caller checks it, so a rejected draw is used up too.
    double Take(double a, double b) {
        if (draws_.empty()) throw PlainError(fmt::format("scripted draws ran out (asked for [{}, {}))", a, b));
        const double v = draws_.front();
        draws_.pop_front();
        return v;
    }
    std::deque<double> draws_;
};

std::unique_ptr<RandomSource>& Source() {
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededSource>(std::random_device{}());
    return source;
}
std::uint64_t g_draws = 0;

}  // namespace

// The draws are written out here rather than left to <random>'s distributions, whose algorithms each
// standard library chooses for itself: with them a seed played another game in the browser build. These
// are the algorithms the desktop build has always used (GCC's library), so existing seeds keep their runs:
// a whole number by Lemire's multiply-and-reject on the engine's 64 bits, a real as one 64-bit draw over 2^64.
std::uint64_t RandomStream::Below(std::uint64_t count) {
    Wide product = Multiply(engine_(), count);
    if (product.low < count) {
        const std::uint64_t threshold = (0 - count) % count;
        while (product.low < threshold) product = Multiply(engine_(), count);
    }
    return product.high;
}

// The draw's nearest double over 2^64, kept below 1 when it rounds up to it.
double RandomStream::Canonical() {
    const double r = static_cast<double>(engine_()) / 18446744073709551616.0;
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

int Random::Range(int a, int b) {
    // An empty range takes nothing from a script and leaves the count alone.
    if (b <= a) return a;
    ++g_draws;
    return Source()->NextInt(a, b);
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    ++g_draws;
    return Source()->NextFloat(a, b);
}

void Random::Seed(std::uint64_t seed) { Use(std::make_unique<SeededSource>(seed)); }
void Random::Script(std::vector<double> draws) { Use(std::make_unique<ScriptedSource>(std::move(draws))); }
void Random::Use(std::unique_ptr<RandomSource> source) {
    Source() = std::move(source);
    g_draws = 0;
}
std::size_t Random::ScriptedLeft() {
    // The cast gives null for a source that is not scripted, so 0 means either no script or a
    // used-up one.
    auto* s = dynamic_cast<ScriptedSource*>(Source().get());
    return s ? s->Left() : 0;
}
std::uint64_t Random::DrawCount() { return g_draws; }
