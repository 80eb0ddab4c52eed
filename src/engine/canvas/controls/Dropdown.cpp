/*
 * Keeps a chosen index and, on a click, builds a temporary popup under the root canvas: a canvas
 * of its own, a clear blocker that closes it, and a copy of the list with one toggle for each
 * option. Picking an option closes the popup and then sets the value. `mPopup` alone tells whether
 * the list is open.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"

namespace soma {
namespace {

constexpr int PopupSortOrder = 30000;
/// Between the list and the control, and between the list and the canvas's edge.
constexpr float ListMargin = 8;

} // namespace

void Dropdown::SetValue(int value) {
    const int before = mValue;
    SetValueSilently(value);
    // Compared after clamping: with three options and 2 chosen, SetValue(9) stays silent.
    if (mValue != before)
        OnValueChanged(mValue);
}

void Dropdown::SetValueSilently(int value) {
    // With no options yet, the value is kept for those to come.
    const int count = static_cast<int>(mOptions.size());
    mValue = std::clamp(value, -1, std::max(count - 1, 0));
    // The value can be 0 while there are no options, so the upper bound is tested too.
    if (mCaption)
        mCaption->text = mValue >= 0 && mValue < count ? mOptions[mValue] : "";
}

void Dropdown::Open() {
    Canvas* canvas = Canvas::RootOf(Owner());
    if (IsOpen() || !IsRunning() || !canvas || !mList || mOptions.empty())
        return;
    mPopup = SceneObject::Create("Dropdown List", &canvas->Owner());
    mPopup->Add<Canvas>().sortOrder = PopupSortOrder;

    // Given no rectangle, the blocker fills the popup.
    SceneObject& blocker = SceneObject::Create("Blocker", mPopup);
    blocker.Add<Image>().color = colors::Clear;
    blocker.Add<PointerEvents>().OnClick.Add(this, &Dropdown::Close);

    auto& list = *Instantiate(mList->Owner(), mPopup).Get<ScrollView>();
    // The pattern is inactive, and so is its copy until now.
    list.Owner().SetActive(true);
    AddItems(list.Content()->Owner());
    Place(list);
}

void Dropdown::Close() {
    if (!mPopup)
        return;
    // Not at once: this may run while the canvas is being destroyed or deactivated.
    mPopup->SetLocalScale(0);
    // Clearing the handle makes IsOpen false at once, though the object goes later; the zero scale
    // hides it until then.
    std::exchange(mPopup, nullptr)->Destroy();
}

bool Dropdown::Wants(EventKind kind) const {
    return kind == EventKind::Click || Control::Wants(kind);
}

void Dropdown::Receive(EventKind kind, const PointerEvent& event) {
    Control::Receive(kind, event);
    if (kind == EventKind::Click && IsUsable())
        Open();
}

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("options", mOptions);
    fields.Add("value", mValue);
    fields.Add("caption", mCaption);
    fields.Add("list", mList);
}

void Dropdown::Created() {
    Control::Created();
    // Clamps the value that was read and fills the caption without telling listeners.
    SetValueSilently(mValue);
}

void Dropdown::Update() {
    if (IsOpen() && (Input::WasPressed(Key::Escape) || Owner().IsCollapsed()))
        Close();
}

void Dropdown::Disabled() {
    Control::Disabled();
    Close();
}

void Dropdown::AddItems(SceneObject& content) {
    // The content's first child is the pattern; it needs a Toggle on itself and a Text on or below
    // it.
    SceneObject& original = content.Child(0);
    for (int index = 0; index < std::ssize(mOptions); ++index) {
        SceneObject& item = Instantiate(original, &content);
        item.SetName(fmt::format("Item {}", index));
        item.GetInChildren<Text>()->text = mOptions[index];
        auto& toggle = *item.Get<Toggle>();
        toggle.SetOnSilently(index == mValue);
        toggle.OnValueChanged.Add(this, [this, index] {
            // Closed first, so that listeners to the value find the dropdown shut.
            Close();
            SetValue(index);
        });
    }
    // Gone before Place rebuilds the layout, so that it adds nothing to the content's height.
    original.DestroyNow();
}

void Dropdown::Place(ScrollView& list) const {
    const auto corners = RectTransform::Of(Owner()).WorldCorners();
    const Rect control{mPopup->ToLocal(corners[0]), mPopup->ToLocal(corners[2])};
    const Rect canvas = RectTransform::RectOf(*mPopup);
    RectTransform& rect = RectTransform::Of(list.Owner());
    const float mostHeight = rect.Height();
    rect.SetAnchor(Anchor::BottomLeft);
    rect.SetExtent({control.Width(), mostHeight});
    Layout::Rebuild(list.Owner());

    // What surrounds the viewport plus the content, but no more than the pattern's height: 400
    // high with a viewport of 380 and content of 200 gives 220.
    const float wanted = std::min(mostHeight, mostHeight - list.ViewportSize().y + list.ContentSize().y);
    const float below = control.min.y - canvas.min.y - 2 * ListMargin;
    const float above = canvas.max.y - control.max.y - 2 * ListMargin;
    // Down if it fits or has at least as much room as above. Wanting 220 with 150 below and 300
    // above, it opens upwards.
    const bool opensDown = below >= wanted || below >= above;
    const float height = std::min(wanted, opensDown ? below : above);
    const float bottom = opensDown ? control.min.y - ListMargin - height : control.max.y + ListMargin;
    rect.SetHeight(height);
    rect.SetAnchoredPosition(Vec2(control.min.x, bottom) - canvas.min);

    // The middle of the chosen row, taking rows as equally high, is put in the middle of the
    // viewport: row 4 of 10 in 1000 units with 300 visible gives 450 - 150 = 300.
    const float chosen = (static_cast<float>(mValue) + 0.5f) / static_cast<float>(mOptions.size());
    list.SetOffset({0, chosen * list.ContentSize().y - list.ViewportSize().y / 2});
}

} // namespace soma
