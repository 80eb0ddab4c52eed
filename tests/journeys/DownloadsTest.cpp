/*
 * Checks that the downloads scene loads its audio clips and plays one, and that keys add and
 * remove a cube.
 */
#include "media/audio/AudioManager.h"
#include "support/Journey.h"

namespace soma::test {
namespace {

TEST_F(Journey, KeysAddAndRemoveADownloadedScene) {
    Start({"dev", "downloads"});
    // The bar must have appeared first, or gone would pass before loading began.
    Run("until Progress \n gone Progress");
    EXPECT_EQ(AudioManager::Instance().GetAudioLoader()->DicAudioClips().size(), 6);
    EXPECT_TRUE(AudioManager::Instance().GetUsingAudioSource("fc.all.02")->IsPlaying());
    Run("key A \n until DownloadedCube \n settle");
    Shot("downloads");
    Run("key Escape \n gone DownloadedCube");
}

} // namespace
} // namespace soma::test
