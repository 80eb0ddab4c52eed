#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soma {

/// Opens the desktop player's first model once its scene is open, and ends the program if that fails.
class PlayerStart : public Component {
public:
    /// The folder or address on the command line, or else the sample eye. A local path is made absolute.
    static std::string ModelFolder();

private:
    void FirstFrame() override { Start(Open(ModelFolder())); }
    Routine Open(std::string folder);
};

} // namespace soma
