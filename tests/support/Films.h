#pragma once

#include <numbers>
#include <span>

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

/// A WAV file of 16-bit samples, their channels interleaved, whose header claims `rate` samples a second.
inline std::string Wave(std::uint32_t rate, std::uint16_t channels, std::span<const std::int16_t> samples) {
    std::string wave;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int at = 0; at < bytes; ++at)
            wave.push_back(static_cast<char>(value >> (8 * at)));
    };
    const auto data = static_cast<std::uint32_t>(2 * samples.size());
    wave += "RIFF";
    put(36 + data, 4);
    wave += "WAVEfmt ";
    const std::uint32_t frameBytes = 2u * channels;
    for (const auto [value, bytes] : {std::pair{16u, 4},
                                      {1u, 2},
                                      {std::uint32_t{channels}, 2},
                                      {rate, 4},
                                      {rate * frameBytes, 4},
                                      {frameBytes, 2},
                                      {16u, 2}})
        put(value, bytes);
    wave += "data";
    put(data, 4);
    for (const std::int16_t sample : samples)
        put(static_cast<std::uint16_t>(sample), 2);
    return wave;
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
