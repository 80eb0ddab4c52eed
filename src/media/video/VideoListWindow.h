#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "media/video/VideoInfo.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Shows the videos of its data, a `std::vector<VideoInfo>`, and opens the player for the one that is picked. It covers
/// the scene, so the main camera is off and locked meanwhile.
class VideoListWindow : public CommonUIBase {
public:
    VideoListWindow();

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

private:
    void AddCell(const VideoInfo& video);
    void Clear();

    std::vector<Handle<SceneObject>> mCells;
    /// While it is shown.
    Handle<Camera> mMainCamera;
    /// Each lock of the camera is paired with an unlock, whether or not there was a main camera to turn off.
    bool mHasLocked = false;
};

} // namespace soma
