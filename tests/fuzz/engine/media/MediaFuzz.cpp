// A sound, a picture or a film in memory, decoded as the player decodes them. The first byte says which it is taken
// for; a film is read to its end, its pictures and its sound.

#include <numbers>

#include "engine/io/Files.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Codecs.h"
#include "engine/media/Film.h"
#include "fuzz/Engine.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {
namespace {

enum class Kind : std::uint8_t { Sound, Picture, Film, Count };

/// Enough to find a fault, and no more, so that one input costs little.
constexpr int MostFrames = 30, MostPieces = 200;

Bytes Tagged(Kind kind, Bytes file) {
    file.insert(file.begin(), static_cast<std::uint8_t>(kind));
    return file;
}

Bytes Saved(const Film& film, std::string_view name) {
    const std::string path = paths::Join(Scratch(), name);
    film.Save(path).value();
    auto bytes = Files::Read(path).value();
    std::ignore = Files::Remove(path);
    return bytes;
}

Sound Chirp() {
    Sound sound;
    for (int i = 0; i < Sound::Rate / 10; ++i)
        sound.samples.insert(sound.samples.end(), Sound::Channels,
                             static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / Sound::Rate)));
    return sound;
}

void ReadFilm(Bytes file) {
    auto decoder = codecs::Open(
        {.kind = codecs::Input::Kind::Memory, .bytes = std::move(file), .wantsPictures = true, .wantsSound = true});
    if (!decoder)
        return;
    for (int i = 0; i < MostFrames; ++i)
        if (const auto frame = (*decoder)->NextFrame(0); !frame || !*frame)
            break;
    for (int i = 0; i < MostPieces; ++i)
        if (const auto piece = (*decoder)->NextSamples(); !piece || !*piece)
            break;
}

} // namespace

std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (const char* name : {"a.wav", "a.mp3", "a.ogg"})
        seeds.push_back(Tagged(Kind::Sound, Saved({.sound = Chirp()}, name)));
    const Picture picture({16, 8}, PixelFormat::RGB24, colors::Blue);
    seeds.push_back(Tagged(Kind::Picture, picture.EncodePng().value()));
    seeds.push_back(Tagged(Kind::Picture, picture.EncodeJpeg().value()));
    const Film film{.size = {16, 16},
                    .frameRate = 10,
                    .frameCount = 3,
                    .draw = [](int) { return Picture({16, 16}, PixelFormat::RGB24, colors::Blue); },
                    .sound = Chirp()};
    seeds.push_back(Tagged(Kind::Film, Saved(film, "a.mp4")));
    return seeds;
}

void Run(ByteView input) {
    if (input.empty())
        return;
    Bytes file(input.begin() + 1, input.end());
    switch (static_cast<Kind>(input[0] % static_cast<std::uint8_t>(Kind::Count))) {
    case Kind::Sound:
        std::ignore = AudioClip::Decode(std::move(file));
        break;
    case Kind::Picture:
        std::ignore = Picture::Decode(file);
        break;
    default:
        ReadFilm(std::move(file));
    }
}

} // namespace soma::fuzz
