// The circuit values as the model reads them: the positions of the four spin controls.
// R in kilo-ohms, C in microfarads, so R*C is in milliseconds.
#pragma once

#include <cstdint>

namespace sim {

class IParameters {
public:
    virtual ~IParameters() = default;
    virtual std::int16_t R2() const = 0; // T2's base resistor
    virtual std::int16_t C2() const = 0; // couples T1's collector to T2's base
    virtual std::int16_t R3() const = 0; // T1's base resistor
    virtual std::int16_t C1() const = 0; // couples T2's collector to T1's base
};

// Fixed values, for tests and tools that run the model without a window.
class TFixedParameters final : public IParameters {
public:
    TFixedParameters(std::int16_t r2, std::int16_t c2, std::int16_t r3, std::int16_t c1)
        : r2_(r2), c2_(c2), r3_(r3), c1_(c1) {}
    std::int16_t R2() const override { return r2_; }
    std::int16_t C2() const override { return c2_; }
    std::int16_t R3() const override { return r3_; }
    std::int16_t C1() const override { return c1_; }

private:
    std::int16_t r2_, c2_, r3_, c1_;
};

} // namespace sim
