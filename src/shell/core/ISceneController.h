#pragma once

#include <array>
#include <string_view>

namespace soma {

/// The codes of the area `SCENE`.
struct SceneCode {
    /// A scene's id.
    static constexpr std::string_view SCENE_LOAD = "SCENE_LOAD";
    static constexpr std::string_view SCENE_RELOAD = "SCENE_RELOAD";

    static constexpr std::array All{SCENE_LOAD, SCENE_RELOAD};
};

class ISceneController {
public:
    virtual ~ISceneController() = default;

    /// The id is the name of a class registered as `ClassKind::Scene`. An unknown one is logged and changes nothing.
    virtual void LoadScene(std::string_view sceneID) = 0;
    /// Unloads every scene that has been visited.
    virtual void UnLoadScene() = 0;
};

} // namespace soma
