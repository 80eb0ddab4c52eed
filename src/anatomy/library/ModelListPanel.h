#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/IDisposable.h"
#include "resources/tables/ExamineResInfo.h"

namespace soma {
class ScrollView;
}

namespace soma::anatomy {

/// The models of an account, each with its preview. Only the rows near the view are active and hold their previews,
/// and the grid's padding keeps the room of the others, so that an account of thousands of models takes the memory and
/// the frame time of a few screens. Previews are fetched one at a time as rows come near, in the order of the rows,
/// and let go as rows move far away. A preview held follows the size at which its icon is shown.
class ModelListPanel : public Object, public virtual IDisposable {
public:
    /// Null stands for a list that could not be read, which is told apart from an empty one.
    explicit ModelListPanel(std::shared_ptr<ExamineResInfoList> models);

    /// Gets the id of the chosen model.
    Action<const std::string&> ButtonAction;

    void Show() const { UIObject->SetActive(true); }
    void Hide() const { UIObject->SetActive(false); }
    /// Destroys the entries; the list itself stays.
    void Dispose() override;

private:
    struct Entry {
        Handle<SceneObject> object;
        Handle<Image> icon;
        std::string preview;
        bool hasPreview = false;
        /// Fetches the preview, and again whenever the icon is shown at another size.
        RoutineHandle loading;
    };

    /// Entries, `[first, last)`.
    struct Span {
        std::size_t first = 0, last = 0;

        bool Holds(std::size_t i) const { return i >= first && i < last; }
    };

    Routine Build(std::shared_ptr<ExamineResInfoList> models);
    void AddEntry(const ExamineResInfo& model, const std::string& folder);
    /// Runs for as long as the panel does.
    Routine KeepNearRows();
    void KeepNearRows(LayoutGroup& grid);
    /// The whole rows of entries that lie within `reach` heights of the view, above and below it.
    Span RowsWithin(const LayoutGroup& grid, float reach) const;
    void FetchPreview(Span near);
    void LetGo(Entry& entry) const;

    Handle<SceneObject> UIObject;
    Handle<ScrollView> mList;
    std::vector<Entry> mEntries;
    /// The padding of the grid in the template.
    Insets mPadding;
    /// The entries that were active in the last frame, and have been laid out.
    Span mKept;
    /// What an entry's icon shows without its preview.
    std::shared_ptr<Sprite> mBlankSprite;
    Color mBlankColor;
    /// Whether the first picture of an entry's preview is being fetched, and which.
    bool mFetching = false;
    std::size_t mFetched = 0;
};

} // namespace soma::anatomy
