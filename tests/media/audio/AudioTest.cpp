/*
 * Checks how clips are loaded in groups or singly, and how the manager plays, pools, stops and
 * fades them. The fixture writes a small tree of tone files and a list that names them, and the
 * loader turns that list into groups and clip keys. Playback tests skip the files: they put ready
 * clips of known length into the loader's dictionary and hand it to the shared manager. Pass then
 * moves the time on, so counts of ended sounds and live sources can be compared with the clip
 * lengths.
 */
#include "engine/io/Preferences.h"
#include "media/audio/AudioLoader.h"
#include "media/audio/AudioManager.h"
#include "support/Films.h"
#include "support/HttpServer.h"
#include "support/ResourcesTest.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

class AudioTest : public ResourcesTest {
protected:
    AudioTest() {
        const std::string tone = *Files::ReadText(WriteTone(folder / "tone.wav", 0.1));
        for (const char* name : {"a/x.wav", "a/y.z.wav", "twice/x.wav", "twice/x.ogg", "twice/z.wav", "bad/z.wav"})
            folder.Write(std::string("Audios/Bundles/") + name, tone);
        // Plain text under a sound's name, which makes decoding fail.
        folder.Write("Audios/Bundles/bad/x.mp3", "no sound");
        // The list mixes both kinds of line ending, a blank line, a path outside the bundle folder
        // and a trailing space. Group "a" must still yield its two clips.
        folder.Write("AudioList.txt", "Audios/Bundles/a/x.wav\r\n\r\nstray.wav\nAudios/Bundles/a/y.z.wav \r\n"
                                      "Audios/Bundles/twice/x.wav\nAudios/Bundles/twice/x.ogg\n"
                                      "Audios/Bundles/twice/z.wav\nAudios/Bundles/bad/x.mp3\nAudios/Bundles/bad/z.wav");
    }

    /// With the clips "short", of 0.2 seconds, and "long", of 2.
    AudioManager& Manager() {
        // emplace keeps an existing entry, so calling Manager() repeatedly does not replace a clip
        // that is already playing.
        loader.DicAudioClips().emplace("short", std::make_shared<AudioClip>(Tone(0.2)));
        loader.DicAudioClips().emplace("long", std::make_shared<AudioClip>(Tone(2)));
        AudioManager::Instance().SetAudioLoader(&loader);
        return AudioManager::Instance();
    }

    static std::vector<AudioSource*> Sources() { return AudioManager::Instance().Owner().GetAll<AudioSource>(); }

    // The prefix is dropped from the keys along with the last extension:
    // "Audios/Bundles/a/y.z.wav" becomes "a/y.z".
    AudioLoader loader{folder.Path() + "/", "Audios/Bundles/"};
};

TEST_F(AudioTest, AGroupIsFetchedOnceUntilItIsUnloaded) {
    const HttpServer server(folder.Path());
    loader.mFilePath = server.Address();
    Finish(loader.LoadAsynFest("AudioList.txt"));
    Finish(loader.LoadAsynAudios({"a", "/a", "unknown"}));
    EXPECT_THAT(loader.DicAudioClips(), ElementsAre(Key("a/x"), Key("a/y.z")));
    // One request for the list and two for the clips. "/a" names the same group as "a", so it
    // fetches nothing more, and the unknown group costs no request.
    EXPECT_EQ(server.Requests().size(), 3);

    loader.UnloadAudios({"twice", "a"});
    EXPECT_THAT(loader.DicAudioClips(), IsEmpty());
    Finish(loader.LoadAsynAudios({"a"}));
    // Only the two clips are fetched again, which makes 3 + 2; the list is still known.
    EXPECT_EQ(server.Requests().size(), 5);

    // This forgets the list as well, so the group is now unknown and loads nothing, without a
    // complaint.
    loader.ClearAll();
    Finish(loader.LoadAsynAudios({"a"}));
    EXPECT_THAT(loader.DicAudioClips(), IsEmpty());
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(AudioTest, AFailureEndsItsGroupAndKeepsWhatCameBefore) {
    Finish(loader.LoadAsynFest("missing.txt"));
    Finish(loader.LoadAsynFest("AudioList.txt"));
    // x.wav and x.ogg share the key "twice/x", so the second is refused and z.wav is not reached.
    // In "bad" the damaged first file keeps its z.wav out too. The failure of one group does not
    // stop the next.
    Finish(loader.LoadAsynAudios({"twice", "bad"}));
    EXPECT_THAT(loader.DicAudioClips(), ElementsAre(Key("twice/x")));
    EXPECT_THAT(Complaints(),
                ElementsAre(HasSubstr("音频资源列表加载错误！"), HasSubstr("\"twice/x\""), HasSubstr("音频加载错误:")));
}

TEST_F(AudioTest, UnloadingAGroupEndsItsLoad) {
    Finish(loader.LoadAsynFest("AudioList.txt"));
    const RoutineHandle loading = Routines::Start(loader, loader.LoadAsynAudios({"a"}));
    // The group is unloaded while its routine is under way. The routine has to finish, and no clip
    // may arrive afterwards.
    loader.UnloadAudios({"a"});
    ASSERT_TRUE(RunUntil([&] { return !loading.IsRunning(); }));
    EXPECT_THAT(loader.DicAudioClips(), IsEmpty());
}

TEST_F(AudioTest, SoundsEndOnTimeAndThePoolKeepsThree) {
    int ended = 0;
    // The padded name finds the "short" clip. Otherwise it would end early like the missing one,
    // and the count after 0.1 seconds would be 2.
    for (const char* id : {"short", "short", "short", " short ", "not loaded"})
        Manager().PlaySound(id, [&] { ++ended; });
    EXPECT_EQ(Sources().size(), 5);
    Pass(0.1f);
    EXPECT_EQ(ended, 1);
    // 0.25 seconds have passed in all, beyond the 0.2 of the clips. All five callbacks have run,
    // and two of the five sources are dropped.
    Pass(0.15f);
    EXPECT_EQ(ended, 5);
    EXPECT_EQ(Sources().size(), 3);

    Manager().PlaySound("long", [&] { ++ended; });
    Manager().Clear();
    // Longer than the 2 seconds of the clip, so a callback that outlived Clear would have raised
    // the count to 6.
    Pass(3);
    EXPECT_EQ(ended, 5);
    EXPECT_THAT(Sources(), IsEmpty());
}

TEST_F(AudioTest, StoppingPoolsTheSourceAndSparesWhatReusesIt) {
    AudioManager& manager = Manager();
    int ended = 0;
    const AudioSource* source = manager.PlaySound("short", [&] { ++ended; });
    manager.StopAudio("short");
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(manager.PlaySound("long"), source);
    // The source now plays "long", so stopping the name it had before must not touch it. The end
    // time of the first sound must not cut it off either.
    manager.StopAudio("short");
    Pass(1);
    EXPECT_TRUE(source->IsPlaying());
    manager.StopAudio("long");

    // A sound that is started by another's callback can be stopped like any other.
    manager.PlaySound("short", [&] { manager.PlaySound("long", [&] { ++ended; }); });
    // The short clip ends at 0.2 seconds and its callback starts the long one, which still has
    // about 1.2 seconds left here.
    Pass(1);
    EXPECT_TRUE(source->IsPlaying());
    manager.StopAudio("long");
    // Outlasts that remainder, so a zero count shows that a stopped sound does not run its
    // callback.
    Pass(2);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Sources().size(), 1);
}

TEST_F(AudioTest, MusicFadesAtItsRememberedVolume) {
    // Stored before the manager is asked for, so the music has to take its volume from the
    // preferences.
    ASSERT_TRUE(Preferences::Set("MusicVolume", 0.8f));
    AudioManager& manager = Manager();
    manager.PlayBGMusic("short", true);
    // Six times the length of the clip, so music that is still playing must be looping.
    Pass(1.2f);
    const AudioSource& music = *Sources().at(0);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.8f);

    manager.PlayBGMusic("long", false);
    // Clearing the sounds must leave the music and its running fade alone.
    manager.Clear();
    Pass(0.4f);
    EXPECT_LT(music.volume, 0.2);
    EXPECT_EQ(music.clip, loader.GetAudioClip("short"));
    // Set in the middle of the change of clips: the old one is still fading out, and the new one
    // has to rise to 0.6 instead of the earlier 0.8.
    manager.SetBGMusicVolume(0.6f);
    Pass(0.8f);
    EXPECT_EQ(music.clip, loader.GetAudioClip("long"));
    EXPECT_FLOAT_EQ(music.volume, 0.6f);

    const AudioSource* sound = manager.PlaySound("long");
    // Reaches the sound that is already playing and is stored apart from the music's volume.
    manager.SetSoundVolume(0.5f);
    EXPECT_EQ(sound->volume, 0.5f);
    EXPECT_EQ(Preferences::GetFloat("SoundVolume"), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.6f);
}

TEST_F(AudioTest, SingleFilesLoadAndDamagedOnesAreLogged) {
    Folders::SetStreamingAssets(folder.Path());
    AudioManager& manager = Manager();
    int loaded = 0;
    // Paths count from the Audios folder of the streaming assets. The damaged file does not hold
    // up the next, and "short" is already in the dictionary, so it needs no file. These ids end at
    // the first dot: "Bundles/a/y.z.wav" becomes "Bundles/a/y".
    Finish(manager.IEPreload({"Bundles/bad/x.mp3", "Bundles/a/y.z.wav", "short.wav"}, {}, [&] { ++loaded; }));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(manager.GetAudioClip("Bundles/a/y"));

    // A minute long, so it cannot run out by itself before the check that the next file silences
    // it.
    const std::string file = WriteTone(folder / "long.wav", 60);
    manager.PlayFile(file);
    ASSERT_TRUE(RunUntil([&] { return manager.GetUsingAudioSource(file) != nullptr; }));
    EXPECT_TRUE(Sources().at(0)->IsPlaying());
    // The old file stops at once, although the new one fails to load, which is logged later.
    manager.PlayFile(folder / "Audios/Bundles/bad/x.mp3");
    EXPECT_FALSE(Sources().at(0)->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return Complaints().size() == 2; }));
    EXPECT_THAT(Complaints(), ElementsAre("音频加载失败！id：Bundles/bad/x", HasSubstr("音频加载错误:")));

    manager.SetAudioLoader(nullptr);
    Finish(manager.IEPreload({"Bundles/a/x.wav", "Bundles/a/y.z.wav"}, {}, [&] { ++loaded; }));
    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(Complaints().back(), HasSubstr("there is no clip loader"));
}

} // namespace
} // namespace soma::test
