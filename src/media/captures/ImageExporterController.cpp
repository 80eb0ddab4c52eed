/*
 * Renders a camera into a texture, encodes it and writes it under the clock's current frame
 * number, one file for each call. The clock's step is set once, at the first frame; errors travel
 * up as results and are logged in one place.
 */
#include "media/captures/ImageExporterController.h"

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "media/captures/ImageUtil.h"

namespace soma {

void ImageExporterController::FirstFrame() {
    // A rate of 25 gives steps of 0.04 seconds. The test also keeps a rate of 0 out of the
    // division.
    if (frameCount > 0)
        Clock::SetFixedStep(1.f / frameCount);
}

void ImageExporterController::TakeSequenceScreenShot() {
    if (const auto exported = Export(); !exported)
        Log::Error("cannot export a frame: {}", exported.error());
}

Result<> ImageExporterController::Export() const {
    if (!cam)
        return Fail("{} has no camera", Owner().Name());
    const auto texture = ImageUtil::CaptureScreen(*cam, {{0, 0}, resolution}, isEnabledAlpha);
    const auto file = imageFormat == ".jpg" ? ImageUtil::TextureToJPG(*texture) : ImageUtil::TextureToPNG(*texture);
    if (!file)
        return Fail(file);
    // "out", "shot", frame 12 and ".png" give "out/shot_12.png". The number is not padded, and a
    // second call in the same frame has the same path.
    return Files::Write(fmt::format("{}/{}_{}{}", filePath, fileName, Clock::FrameNumber(), imageFormat), *file);
}

void ImageExporterController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("cam", cam);
    fields.Add("imageFormat", imageFormat);
    fields.Add("isEnabledAlpha", isEnabledAlpha);
    fields.Add("resolution", resolution);
    fields.Add("frameCount", frameCount);
    fields.Add("fileName", fileName);
    fields.Add("filePath", filePath);
    fields.Add("rangeStart", rangeStart);
    fields.Add("rangeEnd", rangeEnd);
    fields.Add("currectFrame", currectFrame);
}

} // namespace soma
