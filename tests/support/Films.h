#pragma once

#include <numbers>

#include "engine/media/Film.h"

// Recordings whose content says where in them one is. The writers give `path`, and throw on failure.
namespace soma::test {

/// 440 Hz, at half of the greatest loudness.
inline Sound Tone(double seconds) {
    Sound tone;
    for (int i = 0; i < std::lround(seconds * Sound::Rate); ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 440 * i / Sound::Rate);
        tone.samples.insert(tone.samples.end(), Sound::Channels, static_cast<std::int16_t>(16384 * wave));
    }
    return tone;
}

inline std::string Saved(const Film& film, std::string path) {
    if (const auto saved = film.Save(path); !saved)
        throw std::runtime_error(saved.error());
    return path;
}

inline std::string WriteTone(std::string path, double seconds) {
    return Saved({.sound = Tone(seconds)}, std::move(path));
}

/// Ten frames a second, for at most ten seconds. Along the bottom of frame N lies a white bar of 2 N pixels, on blue.
inline std::string WriteCountingFilm(std::string path, int seconds, bool indexAtEnd = false) {
    const Size size{200, 112};
    const auto draw = [&](int index) {
        Picture picture(size, PixelFormat::RGB24, colors::Blue);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 2 * index; ++x)
                picture.SetPixel(x, y, colors::White);
        return picture;
    };
    return Saved({size, 10, 10 * seconds, draw, Tone(seconds), indexAtEnd}, std::move(path));
}

inline int FrameNumberOf(const Picture& frame) {
    int white = 0;
    for (int x = 0; x < frame.Width(); ++x)
        white += frame.GetPixel(x, 8).g > 0.5f;
    return white / 2;
}

} // namespace soma::test
