/*
 * Encodes a film through the codecs module into the temporary file that `Files::WriteWith` hands
 * out, with each picture drawn when the module asks for it.
 */
#include "engine/media/Film.h"

#include "engine/io/Files.h"
#include "engine/media/Codecs.h"

namespace soma {

Result<> Film::Save(const std::string& path, Files::Parents parents) const {
    const auto pixels = [this](int index) {
        const Picture picture = draw(index).Converted(PixelFormat::RGBA32);
        return Bytes(picture.Pixels().begin(), picture.Pixels().end());
    };
    return Files::WriteWith(
        path,
        [&](const std::string& temporary) -> Result<> {
            // The format follows the extension of `path`, which is passed along because the
            // temporary name need not have it.
            const auto written =
                codecs::Write({temporary, path, size, frameRate, frameCount, pixels, sound, indexAtEnd});
            return written ? written : Fail("cannot write \"{}\": {}", path, written.error());
        },
        parents);
}

} // namespace soma
