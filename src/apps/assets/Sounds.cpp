/*
 * Computes short decaying sine notes as whole WAV files in memory and adds three of them to the
 * built-in bundle. Header and samples are appended to one buffer, so the order of the calls is the
 * file's layout.
 */
#include "apps/assets/Sounds.h"

#include <numbers>

namespace soma {

Bytes Chime(double hertz, double seconds, double loudness) {
    constexpr int Rate = 22050;
    const int count = static_cast<int>(seconds * Rate);
    Bytes file;
    const auto text = [&](std::string_view tag) { file.insert(file.end(), tag.begin(), tag.end()); };
    // Lowest byte first, as WAV wants: 22050 is 0x5622 and is written as 22 56.
    const auto numbers = [&](int size, std::initializer_list<int> values) {
        for (const int value : values)
            for (int i = 0; i < size; ++i)
                file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    text("RIFF");
    // The bytes that follow this field: 11025 samples give 36 + 22050 = 22086.
    numbers(4, {36 + 2 * count});
    text("WAVEfmt ");
    numbers(4, {16});
    numbers(2, {1, 1});
    numbers(4, {Rate, 2 * Rate});
    numbers(2, {2, 16});
    text("data");
    numbers(4, {2 * count});
    for (double i = 0; i < count; ++i) {
        // By the last sample the note has faded to about a four-hundredth.
        const double wave = std::sin(2 * std::numbers::pi * hertz * i / Rate) * std::exp(-6 * i / count);
        numbers(2, {static_cast<int>(32767 * loudness * wave)});
    }
    return file;
}

void AddSounds(BundleWriter& builtin) {
    builtin.AddFile("Sounds/Open.wav", Chime(880, 0.1, 0.06));
    builtin.AddFile("Sounds/Close.wav", Chime(660, 0.08, 0.05));
    builtin.AddFile("Flow/Chime.wav", Chime(784));
}

} // namespace soma
