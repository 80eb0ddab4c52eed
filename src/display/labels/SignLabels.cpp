/*
 * Puts a label on a part, keeps its size and reacts to clicks. `OnInit` copies the template and
 * records its scale and colours; `OnUpdate` and the highlighting work from those records. Each
 * kind shares one handle to its last clicked label, so a click resets the previous one of that
 * kind only.
 */
#include "display/labels/SignLabels.h"

#include "engine/assets/Builtin.h"
#include "engine/canvas/text/Text3D.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldScale.h"
#include "ui/UIEventCode.h"
#include "ui/UIUtil.h"
#include "ui/input/ObjectTriggerEvent.h"

namespace soma {

void ModelSignInfoBase::OnInit(SceneObject& parent, const SignLabel& entry) {
    ID = entry.ID;
    Name = entry.Name;
    signObject = Instantiate(*Builtin::Load<Template>(GetSignPath()));
    // Read before the label gets its parent, while the scale is still the template's own. On a
    // part scaled by 2, a size of 1 then becomes a local scale of 0.5.
    mSize = signObject->LocalScale();
    signObject->SetParent(&parent);
    SetWorldScale(*signObject, mSize);
    // `value()` throws on unreadable coordinates, so the caller has to check them first.
    signObject->SetLocalPosition(entry.GetPosition().value());
    signObject->SetLocalEuler(entry.GetAgle().value());
    for (const Collider* collider : signObject->GetAllInChildren<Collider>()) {
        auto& events = collider->Owner().GetOrAdd<ObjectTriggerEvent>();
        events.OnClick.Add(this, &ModelSignInfoBase::OnClick);
        // Or the press would go on to the part, and select or drag that.
        for (auto* taken : {&events.OnClickDown, &events.OnClickUp, &events.OnBeginDragHandle, &events.OnDragHandle})
            taken->Add(this, [] {});
    }
    for (MeshRenderer* renderer : signObject->GetAllInChildren<MeshRenderer>())
        for (const auto& material : renderer->Materials())
            mPaints.push_back({material, material->baseColor});
}

void ModelSignInfoBase::OnUpdate() {
    if (signObject)
        SetWorldScale(*signObject, mSize);
}

void ModelSignInfoBase::Dispose() {
    // The label object may outlive this call, and a later click must not reset one whose scene
    // object is gone.
    if (LastSignInfoObject() == this)
        LastSignInfoObject() = nullptr;
    if (signObject)
        signObject->Destroy();
}

void ModelSignInfoBase::OnClick() {
    if (UIUtil::CheckUIRayCast())
        return;
    // The old label is reset before the new one is painted. If the same label is clicked twice,
    // `last` is this one, and the reverse order would leave it unhighlighted.
    if (const auto last = std::exchange(LastSignInfoObject(), this))
        last->DisplayNormal();
    DisplayHighLight();
    ShowWindow("SelectedObjectWindow", this);
}

void ModelSignInfoBase::DisplayHighLight() {
    for (const Paint& paint : mPaints)
        paint.material->baseColor = {0, 0, 1, 0.5f};
}

void ModelSignInfoBase::DisplayNormal() {
    for (const Paint& paint : mPaints)
        paint.material->baseColor = paint.normalColor;
}

void SignInfoLineLabel::OnInit(SceneObject& parent, const SignLabel& entry) {
    // Creates `signObject`, which the lines below search.
    ModelSignInfo::OnInit(parent, entry);
    mLine = signObject->FindDescendant("Line");
    Text3D& caption = *Handle(signObject->GetInChildren<Text3D>());
    caption.text = Name;
    mText = caption.Owner();
    // Fits the click area to the width and height of the name, and keeps its depth.
    if (auto* box = mText->Get<BoxCollider>())
        box->size = Vec3(caption.LocalRect().Extent(), box->size.z);
    // Lays out the label at once, without waiting for the next `LateUpdate`.
    OnUpdate();
}

void SignInfoLineLabel::OnUpdate() {
    ModelSignInfo::OnUpdate();
    const Camera* camera = Camera::Main();
    if (!camera || !mText)
        return;
    const Vec3 eye = camera->Owner().Position();
    // At a distance of 1, size and half length are 0.55 and the width is 0.002. From 3 on, the
    // size stays at 1.65, the half length at 0.6 and the width at 0.0033.
    const float size = std::clamp(glm::distance(eye, mText->Position()), 0.1f, 3.f) * 0.55f;
    const float halfLength = std::clamp(size, 0.005f, 0.6f);
    const float width = std::clamp(size, 1.f, 10.f) * 0.002f;
    // The centre is raised by half the length, so the foot of the line stays at the label's origin
    // and the name sits at its far end, 2 * `halfLength` up.
    mLine->SetLocalPosition({mLine->LocalPosition().x, halfLength, mLine->LocalPosition().z});
    mLine->SetLocalScale({width, halfLength, width});
    mText->SetLocalPosition({0, 2 * halfLength, 0});
    // Text is read along +z, and it is +z that is turned to the camera.
    mText->SetLocalScale({-size, size, -size});
    // Negating x and z equals half a turn about y, so the name is not mirrored.
    mText->LookAt(eye, camera->Owner().Up());
}

void SignInfoMono::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Name", Name);
}

} // namespace soma
