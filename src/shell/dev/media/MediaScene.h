#pragma once

#include "shell/dev/DevScene.h"

namespace soma {

/// `soma dev media`: a menu that opens the media windows which no build opens.
class MediaScene : public DevScene {
public:
    Routine OpenScene() override;

private:
    void OnButton(std::string_view name, const Action<>& action);
    void ConnectCaptures();
    void ConnectNotes();
    void ConnectLessons();
    void ConnectMusic();
    Routine PlayMusic(std::string id);

    Handle<SceneObject> mMenu;
};

} // namespace soma
