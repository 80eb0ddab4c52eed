#pragma once

#include "anatomy/operations/AnatomyCommands.h"
#include "anatomy/operations/AnatomyMessageType.h"
#include "engine/core/OrderedSet.h"
#include "framework/messenger/IMessenger.h"

#include <unordered_map>

namespace soma::anatomy {

/// Which parts of one model are selected, hidden and X-rayed, and how to undo it. It owns the part views and answers
/// the `AnatomyMessageType` events.
class AnatomyOperation : public Object, public virtual IDisposable {
public:
    enum class SelectType { SINGLE, MULTI };
    static constexpr int UndoSteps = 50;

    /// It listens from the start.
    AnatomyOperation();

    /// Raised at the end of `HideOther`.
    Action<> HideOhterEvent;
    /// The part that the last click selected; after a deselection, the one selected last of those still selected.
    Handle<IAnatomyModelView> CurrentClickView;
    SelectType ModelSelectType = SelectType::SINGLE;

    /// All events but `SELECT_MULTI`, which is followed until disposal.
    void AddListener() { SetListening(true); }
    void RemoveListener() { SetListening(false); }

    /// The first view of an id wins.
    void AddView(const std::string& id, std::shared_ptr<IAnatomyModelView> view);
    IAnatomyModelView* GetView(const std::string& id) const;
    /// In the order in which they were added.
    const PartList& AllViews() const { return mAll; }
    bool IsSelected(IAnatomyModelView& view) const { return mSelected.Contains(&view); }
    bool IsHidden(IAnatomyModelView& view) const { return mHidden.Contains(&view); }

    void SetMultiSelect(bool multi) { ModelSelectType = multi ? SelectType::MULTI : SelectType::SINGLE; }
    /// Take-apart mode.
    void SetDragEnable(bool enable);
    bool EnableDrag() const { return mEnableDrag; }
    /// Click-to-hide mode.
    void SetAnatomyEnable(bool enable) { mEnableAnatomy = enable; }

    /// Selects the part, or deselects it if it was selected. An empty id clears the selection.
    virtual void Select(const std::string& id);
    virtual void InvertSelection();
    virtual void Hide(const std::string& id);
    virtual void HideSelection();
    virtual void HideOther();
    virtual void TransparentSelection();
    virtual void TransparentOther();
    /// Records a move between two world positions.
    virtual void MoveObject(SceneObject& part, Vec3 start, Vec3 end);
    /// Undoes the newest hide, X-ray or move.
    virtual void Cancel() { mCommands.Undo(); }
    /// Without publishing the count.
    void ForgetCommands() { mCommands.OnReset(); }
    virtual void OnReset();
    /// The camera is the shower's.
    virtual void Forcus() {}

    /// Disposes the views, which destroys their parts.
    void Clear();
    void Dispose() override;

private:
    using PartSet = OrderedSet<IAnatomyModelView>;

    void SetListening(bool listening);
    void Pick(IAnatomyModelView& view);
    void Deselect(IAnatomyModelView& view);
    void DeselectAll();
    template <class Command>
    void MoveSelectionTo(PartSet& target, const Action<>& changed);
    void ForgetStates();
    void PublishSelection();
    void PublishHidden();

    Handle<IMessenger> mMessenger;
    Handle<AnatomyViewModel> mViewModel;
    AnatomyCommandMgr mCommands{UndoSteps};
    std::unordered_map<std::string, std::shared_ptr<IAnatomyModelView>> mViews;
    PartList mAll;
    PartSet mSelected;
    PartSet mHidden;
    PartSet mTransparent;
    bool mEnableAnatomy = false;
    bool mEnableDrag = false;
};

} // namespace soma::anatomy
