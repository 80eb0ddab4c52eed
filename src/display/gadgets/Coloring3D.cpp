/*
 * Projects the live camera image onto a material through the world corners of a printed picture,
 * anew each frame. Freezing swaps in a copy of the image and stops the updates, so image and
 * corners both stay as they were at that moment.
 */
#include "display/gadgets/Coloring3D.h"

#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/tracking/CameraImageRenderer.h"
#include "engine/tracking/IPrintedPicture.h"

namespace soma {

void Coloring3D::FirstFrame() {
    if (auto* renderer = Owner().Get<Renderer>())
        mMaterial = renderer->FirstMaterial();
}

void Coloring3D::LateUpdate() {
    if (mUseStaticTex || !mMaterial || !ImageTarget)
        return;
    const auto* picture = ImageTarget->Get<IPrintedPicture>();
    const Vec2 half = (picture ? picture->PictureSize() : Vec2(1)) / 2.f;
    // Top left, bottom left, top right, bottom right: a 2 x 1 picture gives (-1, 0.5), (-1, -0.5),
    // (1, 0.5) and (1, -0.5) in the target's space.
    const auto corner = [&](float x, float y) { return ImageTarget->ToWorld({half * Vec2(x, y), 0}); };
    mMaterial->uvPoints = {corner(-1, 1), corner(-1, -1), corner(1, 1), corner(1, -1)};
    if (const auto* image = Camera ? Camera->Owner().Get<CameraImageRenderer>() : nullptr)
        renderTexture = image->TargetTexture();
    mMaterial->mainTexture = renderTexture;
}

std::shared_ptr<Texture> Coloring3D::getBackgroundPic() const {
    return renderTexture ? std::make_shared<Texture>(renderTexture->Read()) : nullptr;
}

void Coloring3D::SetStaticPic() {
    // Without a material or an image the flag stays false, and `LateUpdate` goes on.
    mUseStaticTex = mMaterial && renderTexture;
    if (mUseStaticTex)
        mMaterial->mainTexture = getBackgroundPic();
}

void Coloring3D::Describe(Fields& fields) {
    fields.Add("Camera", Camera);
    fields.Add("ImageTarget", ImageTarget);
}

} // namespace soma
