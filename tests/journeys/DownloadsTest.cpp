#include "support/Journey.h"

namespace soma::test {
namespace {

TEST_F(Journey, KeysAddAndRemoveADownloadedScene) {
    Start({"dev", "downloads"});
    Run("settle");
    EXPECT_FALSE(IsVisible("Progress"));
    Run("key A \n until DownloadedCube \n settle");
    Shot("downloads");
    Run("key Escape \n gone DownloadedCube");
}

} // namespace
} // namespace soma::test
