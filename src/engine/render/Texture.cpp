/*
 * Keeps a picture in memory and uploads it only when it is bound. An edit merely takes a new
 * revision; `Bind` compares revision, filter and wrap with those of the last upload and sends the
 * pixels again if they differ. A render texture binds the colours of its surface instead, and can
 * read them back as a picture.
 */
#include "engine/render/Texture.h"

#include "engine/core/Fields.h"
#include "engine/render/Fingerprint.h"

namespace soma {
namespace {

void Upload(const Picture& picture, gl::Texture& target) {
    const gl::Format format = picture.Format() == PixelFormat::RGB24 ? gl::Format::Rgb8 : gl::Format::Rgba8;
    target.Allocate(picture.GetSize(), format, picture.Pixels().data());
}

// Divides each colour by alpha, rounding to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
// 128. Alpha 0 would divide by zero, and 255 would change nothing. A colour above its alpha is
// capped at 255.
void Unpremultiply(Bytes& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const int alpha = pixels[at + 3];
        if (alpha != 0 && alpha != 255)
            for (std::size_t channel = at; channel < at + 3; ++channel)
                pixels[channel] = std::min((pixels[channel] * 255 + alpha / 2) / alpha, 255);
    }
}

} // namespace

Texture::Texture() : Texture(Picture()) {}

Texture::Texture(Picture picture) : mPicture(std::move(picture)), mRevision(NewRevision()) {}

Size Texture::GetSize() const {
    return mPicture.GetSize();
}

// The revision is taken before the caller writes, so ask again for edits made after a `Bind`. The
// smaller levels are dropped, as they no longer match.
Picture& Texture::EditPixels() {
    Changed();
    mLevels.clear();
    return mPicture;
}

// Halves each side down to one pixel: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1. Call it after the
// last edit and before the next `Bind`.
void Texture::MakeMipmaps() {
    mLevels.clear();
    for (const Picture* last = &mPicture; !last->IsEmpty() && last->GetSize() != Size(1); last = &mLevels.back())
        mLevels.push_back(last->Resized(glm::max(last->GetSize() / 2, Size(1))));
}

void Texture::SetPixels(Picture picture) {
    EditPixels() = std::move(picture);
}

void Texture::Changed() {
    mRevision = NewRevision();
}

void Texture::Bind(int unit) const {
    Fingerprint state;
    state.Add(mRevision, filter, wrap);
    const bool isCurrent = mUploaded && state.Value() == mUploadedState;
    if (isCurrent)
        return mUploaded.Bind(unit);

    gl::Texture::SelectUnit(unit);
    if (mPicture.IsEmpty())
        Upload(Picture({1, 1}, PixelFormat::RGBA32, colors::White), mUploaded);
    else
        Upload(mPicture, mUploaded);
    if (filter == gl::Filter::Mipmaps)
        for (int level = 1; const Picture& smaller : mLevels)
            mUploaded.SetLevel(level++, smaller.GetSize(), smaller.Pixels().data());
    mUploaded.SetSampling(filter, wrap);
    mUploadedState = state.Value();
}

void Texture::Describe(Fields& fields) {
    fields.Add("filter", filter);
    fields.Add("wrap", wrap);
}

Picture RenderTexture::Read() const {
    if (!mSurface)
        return Picture(mSize, PixelFormat::RGBA32);
    Bytes pixels = mSurface.ReadPixels();
    Unpremultiply(pixels);
    return Picture(mSurface.GetSize(), PixelFormat::RGBA32, std::move(pixels));
}

void RenderTexture::Bind(int unit) const {
    static const Texture blank(Picture({1, 1}, PixelFormat::RGBA32));
    if (mSurface)
        mSurface.Colors().Bind(unit);
    else
        blank.Bind(unit);
}

gl::Framebuffer& RenderTexture::EditSurface() {
    Changed();
    return mSurface;
}

void RenderTexture::Describe(Fields& fields) {
    fields.Add("width", mSize.x);
    fields.Add("height", mSize.y);
}

} // namespace soma
