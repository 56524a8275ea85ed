// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as 32-bit values, and the framework's numbered palette.
#pragma once

#include <cstdint>

class CPColor {
public:
    // Builds the colour with the given palette number: 0..15 are the sixteen display
    // colours (0 black, 7 light grey, 15 white), -1 is "no colour".
    static CPColor toRGB(int16_t number);

    constexpr CPColor() = default;
    constexpr CPColor(uint8_t r, uint8_t g, uint8_t b)
        : value_(0xff000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b) {}

    static constexpr CPColor none() { return CPColor(0u); }

    constexpr bool isNone() const { return value_ == 0; }
    constexpr uint8_t red() const { return uint8_t(value_ >> 16); }
    constexpr uint8_t green() const { return uint8_t(value_ >> 8); }
    constexpr uint8_t blue() const { return uint8_t(value_); }
    // 0xAARRGGBB; alpha is 0 only for "no colour".
    constexpr uint32_t argb() const { return value_; }

    friend constexpr bool operator==(CPColor, CPColor) = default;

private:
    constexpr explicit CPColor(uint32_t v) : value_(v) {}
    uint32_t value_ = 0xff000000u;
};
