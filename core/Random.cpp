/*
 * Serves random requests from one process-wide source that can be swapped at any time.
 * Random::Range settles empty ranges itself, counts the draw and passes it to whichever source is
 * installed: a randomly seeded engine at first, or a list of scripted values. Seed and Script both
 * go through Use, which also restarts the count.
 */
#include "core/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

#include "core/Error.h"

namespace {

class SeededSource final : public RandomSource {
public:
    explicit SeededSource(std::uint64_t seed) : engine_(seed) {}
    // uniform_int_distribution includes both ends, hence b - 1: NextInt(1, 7) yields 1 to 6.
    int NextInt(int a, int b) override { return std::uniform_int_distribution<int>(a, b - 1)(engine_); }
    float NextFloat(float a, float b) override {
        // Narrowing to float can round a draw just under 1 up to 1, so b itself can be reached.
        return a + static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(engine_)) * (b - a);
    }

private:
    std::mt19937_64 engine_;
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
