#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soma {

/// The root of a build: registers the scene switcher and, on its first frame, opens the first scene.
class GameRoot : public Component {
public:
    static constexpr std::string_view AUDIO_LIST = "AudioList.txt";
    /// Whether the installer has installed sound.
    static inline bool audioLoad = false;

    std::string SceneName = "StartScene";
    /// The target frame rate.
    int Frame = 30;
    /// Shows information lines, as `--log` does.
    bool ShowLog = false;
    /// The streaming-assets folder under the share that the installer reads ("anatomy", "general"), set as the root
    /// is created; empty leaves the folder as it is.
    std::string StreamingFolder;

    void Describe(Fields& fields) override;

private:
    void Created() override;
    void FirstFrame() override { Start(OpenFirstScene()); }

    Routine OpenFirstScene();
};

} // namespace soma
