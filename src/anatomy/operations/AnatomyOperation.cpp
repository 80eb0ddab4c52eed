/*
 * Keeps the selected, hidden and X-rayed parts of a model as three sets and changes them on clicks
 * and messenger events. A click goes through `Select` to `Pick` or `Deselect`. Hiding and X-raying
 * go through `MoveSelectionTo`, which empties the selection into a command whose reports update
 * the target set, so that sets and views stay in step through undo. The sets and commands refer to
 * views that `mViews` owns, and must be emptied before those are released.
 */
#include "anatomy/operations/AnatomyOperation.h"

#include "engine/scene/World.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"

namespace soma::anatomy {

namespace {

// A snapshot, so that listeners do not see the set change under them later.
SharedList<Handle<IAnatomyModelView>> CopyOf(OrderedSet<IAnatomyModelView>& views) {
    return std::make_shared<PartList>(views.Items().begin(), views.Items().end());
}

} // namespace

AnatomyOperation::AnatomyOperation()
    : mMessenger(SimpleContext::Get<IMessenger>()), mViewModel(ViewModelBinder::Add<AnatomyViewModel>()) {
    mMessenger->AddListener(AnatomyMessageType::SELECT_MULTI, this, &AnatomyOperation::SetMultiSelect);
    AddListener();
}

// Adding and removing share this one list, which keeps them matched. The methods that are virtual
// are still dispatched as such, so an override in a subclass answers the event.
void AnatomyOperation::SetListening(bool listening) {
    const auto answer = [&](AnatomyMessageType event, auto method) {
        mMessenger->SetListener(listening, event, this, method);
    };
    using enum AnatomyMessageType;
    answer(HIDE_SELECTION, &AnatomyOperation::HideSelection);
    answer(HIDE_OTHER, &AnatomyOperation::HideOther);
    answer(INVERT_SELECTION, &AnatomyOperation::InvertSelection);
    answer(TRANSPARENT_SELECTION, &AnatomyOperation::TransparentSelection);
    answer(TRANSPARENT_OTHER, &AnatomyOperation::TransparentOther);
    answer(RESET, &AnatomyOperation::OnReset);
    answer(CANCEL, &AnatomyOperation::Cancel);
    answer(DRAG_MOVE, &AnatomyOperation::SetDragEnable);
    answer(ANATOMY, &AnatomyOperation::SetAnatomyEnable);
}

void AnatomyOperation::AddView(const std::string& id, std::shared_ptr<IAnatomyModelView> view) {
    // `mAll` grows only when the id is new, or a duplicate would leave it pointing to a view that
    // nobody here owns. `view` is copied into the map, not moved, because it is read again
    // afterwards.
    if (mViews.try_emplace(id, view).second)
        mAll.emplace_back(view.get());
}

IAnatomyModelView* AnatomyOperation::GetView(const std::string& id) const {
    const auto found = mViews.find(id);
    return found == mViews.end() ? nullptr : found->second.get();
}

void AnatomyOperation::SetDragEnable(bool enable) {
    Log::Info("设置拆解模式{}", ToText(enable));
    mEnableDrag = enable;
}

// An unknown id changes nothing. With A, B and C selected in that order, clicking C makes B the
// current part, and clicking A leaves C.
void AnatomyOperation::Select(const std::string& id) {
    IAnatomyModelView* view = GetView(id);
    if (id.empty())
        DeselectAll();
    else if (!view)
        return;
    else if (mSelected.Contains(view))
        Deselect(*view);
    else
        return Pick(*view);
    // Of several, the one selected last of those that stay is the current part.
    const auto& staying = mSelected.Items();
    CurrentClickView = staying.empty() ? nullptr : staying.back();
    PublishSelection();
    mViewModel->ClickAnatomyModelView(CurrentClickView);
}

void AnatomyOperation::Pick(IAnatomyModelView& view) {
    if (ModelSelectType == SelectType::SINGLE)
        DeselectAll();
    CurrentClickView = &view;
    mSelected.Add(&view);
    view.SetHighlight();
    // In click-to-hide mode the part goes straight from the selection into the hidden set,
    // together with any others selected before it. What is published below is then an empty
    // selection and no current part.
    if (mEnableAnatomy) {
        HideSelection();
        CurrentClickView = nullptr;
    }
    mViewModel->ClickAnatomyModelView(CurrentClickView);
    PublishSelection();
}

void AnatomyOperation::Deselect(IAnatomyModelView& view) {
    view.SetNoHighlight();
    mSelected.Remove(&view);
}

void AnatomyOperation::DeselectAll() {
    for (IAnatomyModelView* view : mSelected.Items())
        view->SetNoHighlight();
    mSelected = {};
}

void AnatomyOperation::InvertSelection() {
    if (mSelected.Count() == 0)
        return;
    // The old selection is moved out, because `mSelected` is filled again while it is still being
    // consulted.
    const PartSet before = std::exchange(mSelected, {});
    // All go dark first, because parts may share the renderers that they tint.
    for (IAnatomyModelView* view : mAll)
        view->SetNoHighlight();
    for (IAnatomyModelView* view : mAll) {
        // Hidden parts stay out, so with A selected and B hidden out of A, B and C, only C is
        // selected afterwards.
        if (before.Contains(view) || mHidden.Contains(view))
            continue;
        view->SetHighlight();
        mSelected.Add(view);
    }
    PublishSelection();
}

/// The command takes only the parts that are not in `target` yet, so that undoing it leaves those as they were.
template <class Command>
void AnatomyOperation::MoveSelectionTo(PartSet& target, const Action<>& changed) {
    // With A and B selected and A already in `target`, the command gets only B. Undoing it takes B
    // out again and leaves A in.
    PartList views;
    for (IAnatomyModelView* view : mSelected.Items())
        if (!target.Contains(view))
            views.emplace_back(view);
    // Emptied before the command runs, so that the reports already see no selection.
    mSelected = {};

    // `target` is captured by reference and used again on each undo, so it must be a member set
    // and not a local one. `changed` is copied, since the argument is gone by then.
    const auto enter = [&target, changed](const PartList& entering) {
        for (IAnatomyModelView* view : entering)
            target.Add(view);
        changed();
    };
    const auto leave = [&target, changed](const PartList& leaving) {
        for (IAnatomyModelView* view : leaving)
            target.Remove(view);
        changed();
    };
    mCommands.Excute(std::make_shared<Command>(std::move(views), enter, leave));
    mViewModel->CurrentSelectedCount.SetValue(0);
}

void AnatomyOperation::Hide(const std::string& id) {
    mSelected = {};
    if (IAnatomyModelView* view = GetView(id))
        mSelected.Add(view);
    HideSelection();
}

void AnatomyOperation::HideSelection() {
    MoveSelectionTo<CmdHideModel>(mHidden, {this, &AnatomyOperation::PublishHidden});
}

void AnatomyOperation::HideOther() {
    // Hides what is not selected by selecting exactly that first, so one `Cancel` brings all of it
    // back.
    InvertSelection();
    HideSelection();
    HideOhterEvent();
}

void AnatomyOperation::TransparentSelection() {
    MoveSelectionTo<CmdTransparent>(mTransparent, {});
}

void AnatomyOperation::TransparentOther() {
    InvertSelection();
    PublishHidden();
    TransparentSelection();
}

// A dragged part is already at `end`; executing the command puts it there once more and makes the
// move undoable.
void AnatomyOperation::MoveObject(SceneObject& part, Vec3 start, Vec3 end) {
    mCommands.Excute(std::make_shared<CmdMoveObject>(part, start, end));
}

void AnatomyOperation::OnReset() {
    for (IAnatomyModelView* view : mAll)
        view->OnReset();
    // The views were reset directly and not by undoing. Commands left over would revert changes
    // that no longer exist, such as moving a part back to a position from before the reset.
    ForgetStates();
    mViewModel->CurrentSelectedCount.SetValue(-1);
    mViewModel->CmdStackCount.SetValue(-1);
}

// The views themselves stay in `mAll` and `mViews` until `Dispose`.
void AnatomyOperation::Clear() {
    for (IAnatomyModelView* view : mAll)
        view->Dispose();
    CurrentClickView = nullptr;
}

void AnatomyOperation::Dispose() {
    RemoveListener();
    // Not covered by `RemoveListener`, so it is removed on its own.
    mMessenger->RemoveListener(AnatomyMessageType::SELECT_MULTI, this, &AnatomyOperation::SetMultiSelect);
    // Comes before the views are let go, because the sets and the commands still refer to them.
    ForgetStates();
    mAll.clear();
    // A handler that one of the views has reached may be what is unloading the model.
    World::KeepUntilEndOfFrame(std::make_shared<decltype(mViews)>(std::exchange(mViews, {})));
    mEnableAnatomy = false;
    mEnableDrag = false;
}

void AnatomyOperation::ForgetStates() {
    mSelected = {};
    mHidden = {};
    mTransparent = {};
    ForgetCommands();
}

void AnatomyOperation::PublishSelection() {
    mViewModel->CurrentSelectedCount.SetValue(mSelected.Count());
    mViewModel->CurrentSelectedAnatomyModelViews.SetValue(CopyOf(mSelected));
}

void AnatomyOperation::PublishHidden() {
    mViewModel->CurrentHideAnatomyModelViews.SetValue(CopyOf(mHidden));
}

} // namespace soma::anatomy
