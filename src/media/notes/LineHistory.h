#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace soma {

/// Undo and redo of strokes. An entry whose stroke is gone is passed over.
class LineHistory {
public:
    struct Element {
        enum class EType { Object, Color };

        EType type = EType::Object;
        Handle<SceneObject> transform;
        Color color{};
        int sortingOrder = 0;
    };

    /// The strokes that were undone are destroyed.
    void AddToPool(Element element);
    void UnDo();
    void Redo();
    /// These two leave the strokes alone.
    void RemoveLastElement();
    void CleanPool();

    int GetPoolSize() const { return static_cast<int>(mPool.size()); }
    /// The newest entry in effect, or -1.
    int GetPointer() const { return mPointer; }
    const Element* GetLastElement() const { return mPool.empty() ? nullptr : &mPool.back(); }
    /// The newest entry of the same type and stroke, from `index` back.
    const Element* getPreviousElementOf(const Element& element, int index) const;

    static void SetSortingOrder(SceneObject* target, int order);
    void CheckUnDoRedoButtonsStatus() {}

private:
    std::vector<Element> mPool;
    int mPointer = -1;
};

} // namespace soma
