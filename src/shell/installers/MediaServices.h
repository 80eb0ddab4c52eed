#pragma once

// The steps that `GameInstall` shares with the installers of builds that show media themselves.
namespace soma::media_services {

/// The root then reads the clip manifest before it opens the first scene.
void InstallAudio();
void InstallImageOperation();
void InstallVideoController();

} // namespace soma::media_services
