/*
 * Keeps a list of steps, with mPointer at the latest one in effect; whatever lies after it has
 * been undone and waits for Redo. Steps of type Object are hidden and shown again, while for the
 * others only the sorting order changes.
 */
#include "media/notes/LineHistory.h"

#include "engine/render/Renderer.h"

namespace soma {
namespace {

void SetShown(const LineHistory::Element& element, bool shown) {
    if (element.type == LineHistory::Element::EType::Object && element.transform)
        element.transform->SetActive(shown);
}

} // namespace

void LineHistory::AddToPool(Element element) {
    // A new step ends the chance to redo, so undone objects are destroyed here and not just
    // forgotten. With 5 steps and mPointer at 2, steps 4 and 3 go and the new one takes index 3.
    for (; GetPoolSize() > mPointer + 1; mPool.pop_back())
        if (const Element& undone = mPool.back(); undone.type == Element::EType::Object && undone.transform)
            undone.transform->Destroy();
    mPointer = GetPoolSize();
    mPool.push_back(std::move(element));
}

void LineHistory::UnDo() {
    if (mPointer < 0)
        return;
    const Element& element = mPool[mPointer--];
    SetShown(element, false);
    const bool isStroke = element.type == Element::EType::Object;
    // mPointer has already moved down, so the search starts below the undone step and finds the
    // nearest earlier one of the same type and target.
    if (const Element* restored = isStroke ? &element : getPreviousElementOf(element, mPointer))
        SetSortingOrder(element.transform, restored->sortingOrder);
}

void LineHistory::Redo() {
    if (mPointer + 1 >= GetPoolSize())
        return;
    const Element& element = mPool[++mPointer];
    SetShown(element, true);
    SetSortingOrder(element.transform, element.sortingOrder);
}

void LineHistory::RemoveLastElement() {
    if (mPool.empty())
        return;
    mPool.pop_back();
    // If the removed step was in effect, the pointer falls back to the one before it, or to -1 for
    // an empty list.
    mPointer = std::min(mPointer, GetPoolSize() - 1);
}

void LineHistory::CleanPool() {
    mPool.clear();
    mPointer = -1;
}

const LineHistory::Element* LineHistory::getPreviousElementOf(const Element& element, int index) const {
    for (; index >= 0 && index < GetPoolSize(); --index)
        if (mPool[index].type == element.type && mPool[index].transform == element.transform)
            return &mPool[index];
    return nullptr;
}

void LineHistory::SetSortingOrder(SceneObject* target, int order) {
    if (Renderer* renderer = target ? target->Get<Renderer>() : nullptr)
        renderer->sortingOrder = order;
}

} // namespace soma
