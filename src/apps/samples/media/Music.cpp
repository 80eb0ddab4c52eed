/*
 * Adds plucked notes into one wave of doubles, then turns that into 16-bit samples, the same in
 * every channel. Loop only picks the length, so that the beat after its last note is the start
 * again.
 */
#include "apps/samples/media/Music.h"

#include <complex>
#include <numbers>

namespace soma::samples {
namespace {

constexpr double RingSeconds = 1.8, AttackSeconds = 0.006;
/// Of the note and its first overtones.
constexpr double Strengths[] = {5200, 1500, 500};

void Pluck(std::vector<double>& wave, std::size_t start, int note) {
    for (int partial = 1; const double strength : Strengths) {
        // Note 12 gives 880 Hz. This must stay before the decay, which raises `partial` for the
        // next round.
        const double turn = 2 * std::numbers::pi * 440 * std::exp2(note / 12.0) * partial;
        const double decay = -3.5 * partial++;
        // Multiplying by this once per sample turns and shrinks the swing together; its imaginary
        // part is a sine that starts at 0.
        const std::complex<double> step = std::exp(std::complex(decay, turn) / double{Sound::Rate});
        std::complex<double> swing = strength;
        for (std::size_t at = 0; at < RingSeconds * Sound::Rate; ++at, swing *= step)
            wave[(start + at) % wave.size()] += swing.imag() * std::min(at / (AttackSeconds * Sound::Rate), 1.0);
    }
}

} // namespace

Sound Loop(const std::vector<int>& notes, float step) {
    return Phrase(notes, step, notes.size() * step);
}

Sound Phrase(const std::vector<int>& notes, float step, float seconds) {
    // Must hold at least one sample if there are notes, as Pluck wraps by its size.
    std::vector<double> wave(std::lround(seconds * Sound::Rate));
    for (std::size_t index = 0; index < notes.size(); ++index)
        Pluck(wave, std::lround(index * step * Sound::Rate), notes[index]);
    Sound sound;
    for (const double sample : wave)
        sound.samples.insert(sound.samples.end(), Sound::Channels, static_cast<std::int16_t>(sample));
    return sound;
}

} // namespace soma::samples
