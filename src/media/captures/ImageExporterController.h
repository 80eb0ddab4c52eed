#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/render/Camera.h"

namespace soma {

/// Writes what a camera sees to numbered files, while the clock is stepped at the rate of the film to be.
class ImageExporterController : public Component {
public:
    Handle<Camera> cam;
    /// The files' ending. Anything but ".jpg" holds PNG.
    std::string imageFormat = ".png";
    bool isEnabledAlpha = false;
    Vec2 resolution{1920, 1080};
    /// Frames a second; 0 leaves the clock alone.
    int frameCount = 0;
    std::string fileName;
    std::string filePath;
    /// Stored only.
    int rangeStart = 0, rangeEnd = 0, currectFrame = 0;

    /// One file, "<filePath>/<fileName>_<frame number><imageFormat>".
    void TakeSequenceScreenShot();

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    Result<> Export() const;
};

} // namespace soma
