/*
 * Runs the same paint calls as a real painter, but only hashes their arguments and gathers the
 * area they cover. Place must come before the drawing calls it applies to, since Include uses its
 * matrix.
 */
#include "engine/canvas/graphics/Survey.h"

#include "engine/canvas/text/TextLayout.h"
#include "engine/render/Texture.h"

namespace soma {

void Survey::Place(const Placement& placement) {
    mFingerprint.Add(placement);
    mToCanvas = placement.toCanvas;
}

void Survey::DrawBox(const Box& box, const std::shared_ptr<Texture>& texture) {
    mFingerprint.Add(box);
    // The revision stands for the texture's content, which can change while the box stays the
    // same.
    if (texture)
        mFingerprint.Add(texture->Revision(), texture->filter, texture->wrap);
    Include({box.rect.min - box.shadow, box.rect.max + box.shadow});
}

void Survey::DrawIcon(const std::string& name, const Rect& square, Color color) {
    mFingerprint.Add(std::hash<std::string>()(name), square, color);
    Include(square);
}

void Survey::DrawText(const TextLayout& layout, const Writing& writing) {
    mFingerprint.Add(layout.Revision(), writing);
    Include(Aligned(layout.Extent(writing.lineHeight), writing.rect, writing.alignment));
}

void Survey::Include(const Rect& rect) {
    mReach.Include(Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(mToCanvas));
}

} // namespace soma
