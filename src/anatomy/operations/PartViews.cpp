/*
 * Implements how a part is hidden, X-rayed, highlighted and restored. The constructors record
 * materials, scale, position and colours while the part is untouched, and later calls switch
 * between those records and the changed look. `SingleAnatomyModelView` handles size, materials and
 * colliders, and `AnatomyModelView` adds the tint and the ghost material on top by calling down to
 * it. Once `Clear` has emptied the records, a part can no longer change its materials or tint.
 */
#include "anatomy/operations/PartViews.h"

#include "engine/assets/Builtin.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace soma::anatomy {

namespace {

/// Lets the highlight of a fully clear material be seen.
constexpr float LeastHighlightAlpha = 0.22f;

} // namespace

void AnatomyModelLight::Describe(Fields& fields) {
    fields.Add("renderers", renderers);
}

std::string SingleModelView::ID() const {
    return mPart ? mPart->Name() : std::string();
}

void SingleModelView::Dispose() {
    // Makes a second call do nothing.
    if (std::exchange(mIsDisposed, true))
        return;
    Log::Info("销毁modelview{}", ID());
    // Virtual, so each kind of part lets go of its own records while the part still exists.
    Clear();
    if (mPart)
        mPart->Destroy();
}

// Must see the part before any X-ray, because the materials found here are what `SetOpaque` puts
// back.
SingleAnatomyModelView::SingleAnatomyModelView(SceneObject& part) : SingleModelView(part), mRestPose(part.LocalPose()) {
    for (Renderer* renderer : part.GetAllInChildren<Renderer>())
        mSurfaces.push_back({renderer, renderer->Materials()});
    for (MeshCollider* collider : part.GetAll<MeshCollider>()) {
        collider->SetTrigger(false);
        mColliders.emplace_back(collider);
    }
}

// The object stays active at scale 0. Showing brings back the recorded scale, which need not be 1.
void SingleAnatomyModelView::SetActive(bool flag) {
    SingleModelView::SetActive(flag);
    if (mPart)
        mPart->SetLocalScale(flag ? mRestPose.scale : Vec3(0));
}

void SingleAnatomyModelView::OnReset() {
    SetActive(true);
    SetOpaque();
    if (mPart)
        mPart->SetLocalPosition(mRestPose.position);
}

void SingleAnatomyModelView::SetTransparent() {
    SetClickable(false);
}

void SingleAnatomyModelView::SetOpaque() {
    // Whole material lists are put back, and renderers destroyed in the meantime are skipped.
    for (const auto& [renderer, materials] : mSurfaces)
        if (renderer)
            renderer->SetMaterials(materials);
    SetClickable(true);
}

void SingleAnatomyModelView::Clear() {
    Log::Info("清除modelview{}", ID());
    mSurfaces.clear();
    mColliders.clear();
}

// Keeps the reported state and the colliders together: an X-rayed part has them disabled, so that
// clicks reach what lies behind it.
void SingleAnatomyModelView::SetClickable(bool clickable) {
    mOpaqueState = clickable;
    for (MeshCollider* collider : mColliders)
        if (collider)
            collider->SetEnabled(clickable);
}

AnatomyModelView::AnatomyModelView(SceneObject& part)
    : SingleAnatomyModelView(part), mXray(Builtin::Load<Material>("Materials/Xray")) {
    for (const Surface& surface : mSurfaces)
        AddTints(surface.materials);
}

// To be called while the part is not highlighted, since the colours found now are the ones
// restored later.
void AnatomyModelView::AddOtherLight(const AnatomyModelLight& otherLight) {
    for (Renderer* renderer : otherLight.renderers) {
        if (!renderer)
            continue;
        Log::Info("=================={}", renderer->Owner().Name());
        AddTints(renderer->Materials());
    }
}

void AnatomyModelView::Show() {
    // Without this, a part hidden while selected would come back yellow.
    SetNoHighlight();
    SingleAnatomyModelView::Show();
}

void AnatomyModelView::OnReset() {
    SetNoHighlight();
    SingleAnatomyModelView::OnReset();
}

void AnatomyModelView::SetHighlight() {
    mIsHighlighted = true;
    Log::Info("高亮显示{}", ID());
    for (const Tint& tint : mTints) {
        // Only the alpha is kept: 0.5 stays 0.5, while 0 becomes 0.22. Highlighting again changes
        // nothing, even for a material listed twice, as the second pass finds 0.22 and keeps it.
        const float alpha = tint.material->baseColor.a;
        tint.material->baseColor = colors::Yellow.WithAlpha(alpha == 0 ? LeastHighlightAlpha : alpha);
    }
}

void AnatomyModelView::SetNoHighlight() {
    mIsHighlighted = false;
    Log::Info("取消高亮");
    // Goes back to the recorded colour, so it may be called on a part that is not highlighted.
    for (const Tint& tint : mTints)
        tint.material->baseColor = tint.original;
}

// Each material slot gets the same shared ghost material. The tinted materials are then off these
// renderers, so a highlight does not show on them until `SetOpaque`.
void AnatomyModelView::SetTransparent() {
    for (const auto& [renderer, materials] : mSurfaces)
        if (renderer)
            renderer->SetMaterials(MaterialList(materials.size(), mXray));
    SingleAnatomyModelView::SetTransparent();
}

void AnatomyModelView::Clear() {
    SingleAnatomyModelView::Clear();
    mTints.clear();
}

// Takes the current colour as the original. Empty material slots are left out, which is why the
// tint loops need no null check.
void AnatomyModelView::AddTints(const MaterialList& materials) {
    for (const auto& material : materials)
        if (material)
            mTints.push_back({material, material->baseColor});
}

} // namespace soma::anatomy
