#pragma once

#include <string>

#include "engine/tracking/PictureTracker.h"

namespace soma {

/// A printed picture that the tracker has learned. Making one blocks for some tenths of a second.
struct ImageTarget {
    std::string name;
    /// Its width in the scene.
    float scale = 1;
    /// Its height as a share of its width.
    float heightShare = 1;
    PictureTarget learned;

    class Making;

    /// From the line {"name":…,"scale":…}, followed by a PNG or JPEG file.
    static Result<ImageTarget> FromTargetData(ByteView file);

    int RuntimeID() const { return learned.Id(); }
};

/// A target on its way from its files, in two steps that may run on different workers one after the other: `Read`
/// takes what was compiled of its picture, in milliseconds, and where that cannot be taken `Learn` learns the picture,
/// in tenths of a second. The picture is decoded once unless it is set aside, and what was compiled of it is tried
/// once.
class ImageTarget::Making {
public:
    enum class Kind : bool { ImageFile, TargetData };
    /// What was compiled of the picture, as read from `path`.
    struct Compiled {
        Bytes bytes;
        std::string path;
    };

    /// `file` is a PNG or JPEG file, or target data as for `FromTargetData`, which gives its own name and scale.
    Making(Kind kind, Bytes file, std::string name, float scale, std::optional<Compiled> compiled = std::nullopt);

    /// Fails where nothing is compiled of the picture, or that cannot be taken; the picture is then kept decoded.
    Result<ImageTarget> Read();
    /// Warns of what was compiled of the picture where that could not be taken.
    Result<ImageTarget> Learn();
    /// Lets the decoded picture go, to be decoded again by `Learn`: a page that waits long to be learned then holds
    /// only its file.
    void SetAside();

private:
    /// Decodes the picture unless it is so already, or has failed to.
    Result<> Decode();
    Result<Picture> DecodeFile();
    /// Says which kind of file it was.
    std::unexpected<std::string> Failure(std::string reason) const;
    ImageTarget Made(PictureTarget learned) const;

    Kind mKind;
    Bytes mFile;
    std::string mName;
    float mScale;
    std::optional<Compiled> mCompiled;
    /// Once it has been decoded, or has failed to be.
    std::optional<Result<Picture>> mPicture;
    /// Why what was compiled of it was not taken, once it has been tried.
    std::optional<std::string> mRefusal;
};

} // namespace soma
