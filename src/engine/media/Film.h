#pragma once

#include <functional>
#include <string>

#include "engine/io/Picture.h"
#include "engine/media/Sound.h"

namespace soma {

/// Pictures and sound to be written as one file, for samples and tests. Either may be missing.
struct Film {
    /// Both sides must be even.
    Size size{0};
    int frameRate = 30;
    int frameCount = 0;
    /// Asked for each frame in turn.
    std::function<Picture(int index)> draw;
    Sound sound;
    /// An ".mp4" has its index in front, so that it plays while it downloads, unless this puts it behind the data.
    bool indexAtEnd = false;

    /// The extension chooses the format: ".mp4", or for sound alone also ".wav", ".mp3" and ".ogg".
    [[nodiscard]] Result<> Save(const std::string& path, Files::Parents parents = Files::Parents::MustExist) const;
};

} // namespace soma
