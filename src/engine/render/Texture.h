#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/io/Picture.h"
#include "engine/render/Gl.h"

namespace soma {

/// A picture that materials and images show. It may be made on any thread and is uploaded when first drawn.
class Texture : public Asset {
public:
    Texture();
    explicit Texture(Picture picture);

    virtual Size GetSize() const;
    int Width() const { return GetSize().x; }
    int Height() const { return GetSize().y; }

    /// Empty for a render texture: see `Read`.
    const Picture& Pixels() const { return mPicture; }
    /// Counts as a change, so ask again for each edit.
    Picture& EditPixels();
    /// The size may differ from the last: for the frames of a film or a camera.
    void SetPixels(Picture picture);
    /// A copy of the pixels, wherever they are.
    virtual Picture Read() const { return mPicture; }

    /// Changes with the pixels, and is never the same for two textures.
    std::uint64_t Revision() const { return mRevision; }
    /// For drawing. An empty texture is white.
    virtual void Bind(int unit = 0) const;

    /// Makes the smaller pictures of the mipmaps now, on whatever thread this runs, where drawing would make them on
    /// the main thread: the software renderer takes a tenth of a second for a megapixel. A change of the pixels drops
    /// them.
    void MakeMipmaps();

    /// Mipmaps suit a picture that is shown much smaller than it is and seldom changes.
    gl::Filter filter = gl::Filter::Bilinear;
    gl::Wrap wrap = gl::Wrap::Clamp;

    void Describe(Fields& fields) override;

protected:
    void Changed();

private:
    Picture mPicture;
    /// Of half the size each, down to 1 x 1.
    std::vector<Picture> mLevels;
    std::uint64_t mRevision;
    mutable gl::Texture mUploaded;
    mutable std::uint64_t mUploadedState = 0;
};

/// What a camera draws into, in place of the screen.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Size size = {256, 256}) : mSize(size) {}

    Size GetSize() const override { return mSize; }
    /// RGBA. Transparent until something has been drawn.
    Picture Read() const override;
    /// What it binds has premultiplied alpha.
    void Bind(int unit = 0) const override;

    /// For drawing into it. Counts as a change.
    gl::Framebuffer& EditSurface();

    void Describe(Fields& fields) override;

private:
    Size mSize;
    gl::Framebuffer mSurface;
};

} // namespace soma
