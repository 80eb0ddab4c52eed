/*
 * Decodes generated tones from several containers, plain bytes and a bundle, then plays clips
 * through AudioSource. Playing is checked in two ways: with the frame clock, where Pass moves time
 * by known amounts and positions can be worked out exactly, and with an SDL audio driver chosen
 * through the environment, where RunUntil waits for the end. The tests of the second kind set the
 * driver and drop the fixed step before they call Play.
 */
#include <cstring>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Threads.h"
#include "engine/media/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Films.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundTest : public EngineTest {
protected:
    AudioSource& NewSource(double seconds) {
        auto& source = SceneObject::Create().Add<AudioSource>();
        source.clip = std::make_shared<AudioClip>(Tone(seconds));
        return source;
    }

    TempFolder folder;
};

TEST_F(SoundTest, DecodesEveryFormat) {
    for (const char* name : {"音 1.wav", "a.mp3", "a.ogg"}) {
        SCOPED_TRACE(name);
        const auto clip = Finish(AudioClip::Fetch("file:///" + WriteTone(folder / name, 0.5)));
        ASSERT_TRUE(clip) << clip.error();
        // Lossy formats may pad or trim a little at the ends, hence the margin of 0.03 seconds.
        EXPECT_NEAR((*clip)->Length(), 0.5, 0.03);
        // The tone peaks at half of the 16-bit range, 32768 / 2 = 16384. The margin leaves room
        // for what lossy coding does to a peak.
        EXPECT_NEAR(std::ranges::max((*clip)->Samples()->samples), 16384, 2500);
    }
}

TEST_F(SoundTest, ALoneChannelIsHeardInBothAtItsFullLoudness) {
    const Sound tone = Tone(0.2);
    std::vector<std::int16_t> mono;
    // Samples of the channels are interleaved, so stepping by the channel count picks the first
    // channel alone.
    for (std::size_t at = 0; at < tone.samples.size(); at += Sound::Channels)
        mono.push_back(tone.samples[at]);
    const std::string wave = Wave(Sound::Rate, 1, mono);

    const ByteView file = AsBytes(wave);
    const Sound heard = AudioClip::Decode(Bytes(file.begin(), file.end())).value();
    ASSERT_EQ(heard.samples.size(), tone.samples.size());
    // A decoder that spreads one channel at equal power would scale it by 0.707 and turn a peak of
    // 16384 into about 11585, far outside the margin of 1.
    for (std::size_t at = 0; at < tone.samples.size(); ++at)
        ASSERT_NEAR(heard.samples[at], tone.samples[at], 1) << at;
}

TEST_F(SoundTest, ARateThatNoSoundCardPlaysIsRefusedBeforeItIsDecoded) {
    const Sound tone = Tone(0.1);
    std::vector<std::int16_t> left;
    for (std::size_t at = 0; at < tone.samples.size(); at += Sound::Channels)
        left.push_back(tone.samples[at]);
    // Puts the same samples under a header with another rate, so that nothing but the rate can
    // decide the outcome.
    const auto decode = [&](std::uint32_t rate) {
        const std::string wave = Wave(rate, 1, left);
        const ByteView file = AsBytes(wave);
        return AudioClip::Decode(Bytes(file.begin(), file.end()));
    };
    // 7999 and 768001 lie one step outside the accepted range, whose two ends are tried below.
    for (const std::uint32_t rate : {1u, 7'999u, 768'001u, 2'000'000'000u}) {
        SCOPED_TRACE(rate);
        const auto sound = decode(rate);
        ASSERT_FALSE(sound);
        EXPECT_THAT(sound.error(), HasSubstr(fmt::format("sample rate of {} Hz", rate)));
    }
    for (const std::uint32_t rate : {8'000u, 768'000u}) {
        const auto sound = decode(rate);
        ASSERT_TRUE(sound) << rate << ": " << sound.error();
        // The length must follow the file's own rate: the same samples last 96 times longer at
        // 8000 Hz than at 768000 Hz.
        EXPECT_NEAR(sound->Seconds(), static_cast<double>(left.size()) / rate, 0.01) << rate;
    }
}

TEST_F(SoundTest, RefusesWhatIsNoSoundAndListsThatNameOtherFiles) {
    const std::string secret = WriteTone(folder / "secret.wav", 0.2);
    // Covers an empty file, noise, a WAV cut off inside its header, and two playlists. The
    // playlists name a sound that does decode, so they would succeed if the decoder followed them.
    for (const std::string& content : {std::string(), std::string(4000, 'x'), folder.Read("secret.wav").substr(0, 20),
                                       fmt::format("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:{}\n", secret),
                                       std::string("ffconcat version 1.0\nfile secret.wav\n")})
        EXPECT_FALSE(Finish(AudioClip::Fetch(folder.Write("bad.mp3", content)))) << content.substr(0, 20);
}

TEST_F(SoundTest, ABundleOpenedOnAWorkerDecodesItsClipsThere) {
    BundleWriter writer;
    writer.AddFile("good.ogg", *Files::Read(WriteTone(folder / "a.ogg", 0.5)));
    writer.AddFile("bad.wav", AsBytes("no sound"));
    const Bytes file = *writer.Finish();
    // The lambda borrows the file, which is valid because Finish waits for the worker before the
    // test goes on.
    const auto bundle = Finish(OnWorker([&file] { return Bundle::Open(file); })).value();
    Frames();
    // The damaged clip costs one error and leaves the rest of the bundle usable. Entries are named
    // without their extension.
    EXPECT_THAT(log.Lines(LogKind::Error), ElementsAre(HasSubstr("\"bad\"")));
    EXPECT_NEAR(bundle->Load<AudioClip>("good")->Length(), 0.5, 0.03);

    AudioSource& source = NewSource(1);
    source.clip = bundle->Load<AudioClip>("bad");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Still the one error from opening: neither loading the bad clip nor playing it reports it
    // again.
    EXPECT_EQ(log.Lines(LogKind::Error).size(), 1u);
}

TEST_F(SoundTest, ASourceWaitsPlaysLoopsAndEndsByTheFrameClock) {
    AudioSource& source = NewSource(0.95);
    source.Play(0.5f);
    // Still inside the delay of 0.5 seconds, so the source counts as playing while its time stands
    // at 0.
    Pass(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    Pass(1);
    // 1.4 seconds have passed since Play, less the delay of 0.5, which gives 0.9. The next 0.1
    // goes past the clip's 0.95 and ends it.
    EXPECT_NEAR(source.Time(), 0.9, 1e-3);
    Pass(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Pass(2);
    // Two rounds of 0.95 take 1.9 of the 2 seconds, which leaves 0.1 in the third.
    EXPECT_NEAR(source.Time(), 0.1, 1e-3);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, TheSpeakerGetsTheSamplesAtTheSourcesVolume) {
    // SDL's disk driver writes the raw output to the named file instead of a sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    Clock::SetFixedStep({});
    AudioSource& source = NewSource(0.3);
    source.volume = 0.5f;
    source.Play();
    ASSERT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));

    const std::string bytes = folder.Read("heard");
    std::vector<float> heard(bytes.size() / sizeof(float));
    ASSERT_FALSE(heard.empty());
    // Copied instead of cast, because the string's buffer need not be aligned for floats.
    std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(float));
    // The tone's peak of 0.5 times the volume of 0.5.
    EXPECT_NEAR(std::ranges::max(heard), 0.25, 0.01);
}

TEST_F(SoundTest, AClipEndsWhenThereIsNoSoundOutput) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    Clock::SetFixedStep({});
    AudioSource& source = NewSource(0.1);
    source.Play();
    // Without a device the source still starts and ends, so code that waits for a sound to finish
    // does not hang.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    EXPECT_THAT(log.Lines(LogKind::Warning), ElementsAre(HasSubstr("no sound output")));
}

} // namespace
} // namespace soma::test
