#pragma once
// Random: the game's only source of chance. Integer draws are uniform over [min, max), real
// draws over [min, max]. Injected into the engine; production draws from an unseeded source,
// tests seed one or script the values.
#include <memory>
#include <random>
#include <vector>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [min, max); returns min when max <= min.
    virtual int Range(int min, int max) = 0;
    // Uniform in [min, max].
    virtual float Range(float min, float max) = 0;
};

// Mersenne Twister; seeded from the operating system unless a seed is given.
class DefaultRandom : public RandomSource {
public:
    DefaultRandom();
    explicit DefaultRandom(unsigned seed) : engine(seed) {}
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::mt19937 engine;
};

// Hands out scripted values in order (cycling), clamped into the asked range; for tests that
// need one particular draw.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values(std::move(values)) {}
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    double Next();
    std::vector<double> values;
    size_t next = 0;
};

class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
};
