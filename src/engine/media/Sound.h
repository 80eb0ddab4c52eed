#pragma once

#include <cstdint>
#include <vector>

namespace soma {

/// Samples in memory. All sound has one layout, so whatever is decoded can be mixed as it is.
struct Sound {
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    /// Left and right in turn.
    std::vector<std::int16_t> samples;

    /// How many samples each channel has.
    std::size_t Count() const { return samples.size() / Channels; }
    double Seconds() const { return static_cast<double>(Count()) / Rate; }
};

} // namespace soma
