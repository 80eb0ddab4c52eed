/*
 * Keeps the shown, selected, X-rayed and labelled state of model parts and carries it over to
 * renderers, colliders and materials. The base class holds the flags and raises the events, single
 * parts add the rendering work, and groups forward calls to their children. Visibility also
 * travels upwards: Created ties VisibleChanged to TellParent, which updates the parent and raises
 * its event in turn, so a change climbs the tree level by level.
 */
#include "display/viewer/ShowObjectViews.h"

#include "display/labels/ModelSignInfoManager.h"
#include "display/viewer/ShowObjectManager.h"
#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>

namespace soma {

void ShowObjectViewBase::Regist() {
    ObjectControlBase::Regist();
    ShowObjectManager::Instance().RegistObject(ObjectID(), *this);
}

void ShowObjectViewBase::Created() {
    ObjectControlBase::Created();
    VisibleChanged.Add(this, &ShowObjectViewBase::TellParent);
}

void ShowObjectViewBase::Destroyed() {
    HideSignLabel();
    ObjectControlBase::Destroyed();
}

// A hidden child marks its parent as not fully shown at once, while a shown child only makes the
// parent check itself in ShowAll. The flag is set directly because a group's Hide would hide the
// siblings too: hiding one of three children leaves the other two drawn.
void ShowObjectViewBase::TellParent(bool visible) const {
    IShowObjectView* parent = ParentView();
    if (parent && visible) {
        parent->ShowAll();
    } else if (parent) {
        parent->SetState(false);
        parent->VisibleChanged(false);
    }
}

void ShowObjectViewBase::DisplayHighLight() {
    if (!std::exchange(mSelectState, true))
        SelectedChanged(true);
}

void ShowObjectViewBase::DisplayNormal() {
    if (std::exchange(mSelectState, false))
        SelectedChanged(false);
}

void ShowObjectViewBase::Show() {
    // The flag changes before the event, so handlers read the new state, and a repeated call
    // raises nothing.
    if (!std::exchange(mState, true))
        VisibleChanged(true);
}

void ShowObjectViewBase::Hide() {
    if (std::exchange(mState, false))
        VisibleChanged(false);
    // Runs even if the flag was already false, so hiding always ends the selection as well.
    DisplayNormal();
}

void ShowObjectViewBase::ShowAll() {
    // A part's own mesh must be drawn too; shown children alone do not make it count as shown.
    if (!IsDrawn() || !std::ranges::all_of(ChildViews(), &IShowObjectView::State))
        return;
    mState = true;
    VisibleChanged(true);
}

void ShowObjectViewBase::ShowSignLabel() {
    if (std::exchange(mSignLabelState, true))
        return;
    if (const auto info = ShowObjectManager::Instance().GetSignLabelInfo(ID))
        ModelSignInfoManager::Instance().Show(Owner(), *info);
    else
        Log::Info("获取标记点数据失败!");
}

void ShowObjectViewBase::HideSignLabel() {
    auto* labels = ModelSignInfoManager::Existing();
    // The exchange stands first so that the flag is cleared even without a label manager.
    if (std::exchange(mSignLabelState, false) && labels)
        labels->Hide(Owner());
}

void ShowObjectViewBase::OnReset() {
    HideSignLabel();
    Show();
    DisplayNormal();
    SetNoTransparent();
}

void ShowObjectView::Created() {
    ShowObjectViewBase::Created();
    // These are the materials that SetShader edits and SetNoTransparent puts back, so they must be
    // read before the X-ray material is applied.
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>())
        mLooks.push_back({renderer, renderer->Materials()});
    for (MeshCollider* collider : Owner().GetAll<MeshCollider>())
        collider->SetTrigger(false);
    mInitialPosition = Owner().LocalPosition();
}

void ShowObjectView::SetShader(Shader shader) {
    // Each part below decides by its own selection: when a parent returns to the standard shader,
    // a child that is itself selected stays highlighted.
    for (const ShowObjectView* part : Owner().GetAllInChildren<ShowObjectView>())
        for (const Look& look : part->mLooks)
            for (const auto& material : look.materials)
                material->shader = part->SelectState() ? Shader::Highlight : shader;
}

void ShowObjectView::DisplayHighLight() {
    if (SelectState())
        return;
    ShowObjectViewBase::DisplayHighLight();
    SetShader(Shader::Highlight);
}

void ShowObjectView::DisplayNormal() {
    if (!SelectState())
        return;
    // The flag must be cleared before SetShader, which would otherwise choose the highlight for
    // this part again.
    ShowObjectViewBase::DisplayNormal();
    Log::Info("False_{}设置shader DisplayNormal", Name);
    SetShader(Shader::Standard);
}

// Concerns only this part's own mesh, unlike State, which also turns false when a child is hidden.
void ShowObjectView::SetDrawn(bool drawn) {
    mIsDrawn = drawn;
    for (const Look& look : mLooks)
        look.renderer->SetEnabled(drawn);
    for (MeshCollider* collider : Owner().GetAll<MeshCollider>())
        collider->SetEnabled(drawn);
}

void ShowObjectView::Show() {
    // Must come before the base call, whose event can lead to the parent's ShowAll, and a group
    // there asks its children whether they are drawn.
    SetDrawn(true);
    ShowObjectViewBase::Show();
}

void ShowObjectView::Hide() {
    SetDrawn(false);
    ShowObjectViewBase::Hide();
    HideSignLabel();
}

void ShowObjectView::SetTransparent() {
    if (TransparentState())
        return;
    const auto xray = Builtin::Load<Material>("Materials/Xray");
    // Every material slot gets the same X-ray material, so a renderer with three materials keeps
    // three slots.
    for (const Look& look : mLooks)
        look.renderer->SetMaterials(MaterialList(look.materials.size(), xray));
    ShowObjectViewBase::SetTransparent();
    TransparentChanged(true);
}

void ShowObjectView::SetNoTransparent() {
    if (!TransparentState())
        return;
    for (const Look& look : mLooks)
        look.renderer->SetMaterials(look.materials);
    ShowObjectViewBase::SetNoTransparent();
    TransparentChanged(false);
}

void ShowObjectView::OnReset() {
    Owner().SetLocalPosition(mInitialPosition);
    ShowObjectViewBase::OnReset();
}

void ParentObjectView::ForChildren(void (IShowObjectView::*operation)()) const {
    for (IShowObjectView* child : ChildViews())
        (child->*operation)();
}

void ParentObjectView::DisplayHighLight() {
    ShowObjectViewBase::DisplayHighLight();
    ForChildren(&IShowObjectView::DisplayHighLight);
}

void ParentObjectView::DisplayNormal() {
    ShowObjectViewBase::DisplayNormal();
    ForChildren(&IShowObjectView::DisplayNormal);
}

void ParentObjectView::Show() {
    ShowObjectViewBase::Show();
    ForChildren(&IShowObjectView::Show);
}

void ParentObjectView::Hide() {
    // Each child that changes reports back through TellParent, so hiding a group with three shown
    // children can raise its VisibleChanged four times.
    ShowObjectViewBase::Hide();
    ForChildren(&IShowObjectView::Hide);
    HideSignLabel();
}

bool ParentObjectView::IsDrawn() const {
    const auto children = ChildViews();
    // A group without children has nothing to ask, so its own flag answers.
    return children.empty() ? State() : std::ranges::any_of(children, &IShowObjectView::IsDrawn);
}

} // namespace soma
