#pragma once

#include <chrono>
#include <random>

namespace rastly::display {

// Random numbers uniform in [0, 1), for the demonstration; tests give it a seeded one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Seeds the source again from the clock (a seeded test source keeps its sequence).
    virtual void reseed() = 0;
};

class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom() { reseed(); }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void reseed() override
    {
        m_engine.seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace rastly::display
