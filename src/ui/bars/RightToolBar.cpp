#include "ui/bars/RightToolBar.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/core/Log.h"
#include "ui/UIUtil.h"
#include "ui/bars/UIGlobeVariable.h"

namespace soma {
namespace {

constexpr Vec3 BigPanelOffset{-30, 40, 0};
constexpr Vec3 SmallPanelOffset{-20, 30, 0};

} // namespace

void RightToolBar::InitView() {
    mChildPanel = Child("ChildBar");
    ChangeToSmallBar(false);
    for (const bool small : {false, true})
        RegistButtonClickEvent(small ? "Button_to_small" : "Button_to_big", [this, small] {
            ChangeToSmallBar(small);
            HideChildPanel();
        });
    mButtonActions = UIGlobeVariable::RightButtonActions;
    CreateButtonList(mButtonActions);
}

void RightToolBar::Update() {
    Fold(Child("BigBar"), "Button_big", "LineBig");
    Fold(Child("SmallBar"), "Button_small", "LineSmall");
}

void RightToolBar::Fold(SceneObject& column, std::string_view button, std::string_view line) const {
    auto* group = column.Get<LayoutGroup>();
    if (!group || !column.IsActiveInHierarchy())
        return;
    // The bar keeps as far from the top and the bottom as from the side, beyond its offset from the middle.
    const RectTransform& bar = RectTransform::Of(Child("Bar"));
    const Vec2 offset = glm::abs(bar.AnchoredPosition());
    const float room = RectTransform::Of(*UIObject).Height() - 2 * (offset.x + offset.y);
    const float others = bar.Height() - RectTransform::Of(column).Height();
    const Vec2 cell = RectTransform::Of(Child(button)).SizeDelta();
    const int rows = std::max(static_cast<int>((room - others + group->gap.y) / (cell.y + group->gap.y)), 1);
    const auto isCopy = [](const SceneObject* child, std::string_view of) {
        return child->Name().starts_with(of) && child->Name() != of;
    };
    const auto buttons = std::ranges::count_if(column.Children(), [&](auto* child) { return isCopy(child, button); });
    const int columns = std::max(static_cast<int>((buttons + rows - 1) / rows), 1);
    group->kind = columns > 1 ? LayoutKind::Grid : LayoutKind::Column;
    group->columns = columns;
    group->cell = cell;
    // A line would take a whole cell of the grid.
    for (SceneObject* child : column.Children())
        if (isCopy(child, line))
            child->SetActive(columns == 1);
}

void RightToolBar::Dispose() {
    if (mChildPanel)
        HideChildPanel();
    CommonUIBase::Dispose();
}

void RightToolBar::ChangeToSmallBar(bool small) {
    Child("Button_to_small").SetActive(!small);
    Child("BigBar").SetActive(!small);
    Child("Button_to_big").SetActive(small);
    Child("SmallBar").SetActive(small);
}

void RightToolBar::CreateButtonList(const SharedList<ButtonAction>& buttons) {
    for (std::size_t i = 0; buttons && i < buttons->size(); ++i) {
        if ((*buttons)[i].Type == ButtonAction::ButtonType::Line) {
            CreateButton(Child("LineBig"));
            CreateButton(Child("LineSmall"));
        } else {
            AddButton(buttons, i);
        }
    }
}

void RightToolBar::AddButton(const SharedList<ButtonAction>& buttons, std::size_t index) {
    const ButtonAction record = (*buttons)[index];
    const Handle<SceneObject> big = CreateButton("Button_big", record);
    const Handle<SceneObject> small = CreateButton("Button_small", record);
    const auto clicked = [=, this](const EventData& event) {
        record.Action(event);
        record.BtnAction(event, *big, *small);
        HideChildPanel();
        // The action may have left the scene, which empties the list.
        if (record.ChildButton && index < buttons->size())
            ShowChildPanel((*buttons)[index], *event.SendObject,
                           event.SendObject == big ? BigPanelOffset : SmallPanelOffset);
    };
    RegistButtonClickEvent(big.Get(), clicked);
    RegistButtonClickEvent(small.Get(), clicked);
}

void RightToolBar::ShowChildPanel(ButtonAction& record, const SceneObject& button, Vec3 offset) {
    HideChildPanel();
    record.IsOn = true;
    Log::Info("创建自按钮{}", ToText(record.ChildButton));
    CreateChildButtons(record.ChildButton, button.Position() + offset);
    mChildPanel->SetActive(true);
}

void RightToolBar::CreateChildButtons(const SharedList<ButtonAction>& buttons, Vec3 position) {
    mChildPanel->SetPosition(position);
    if (!buttons)
        return;
    for (const ButtonAction& record : *buttons) {
        if (record.Type == ButtonAction::ButtonType::Line) {
            mChildButtons.emplace_back(CreateButton(Child("LineChild")));
            continue;
        }
        SceneObject& button = CreateButton("Button_Child", record);
        RegistButtonClickEvent(&button, [this, action = record.Action](const EventData& event) {
            action(event);
            HideChildPanel();
        });
        mChildButtons.emplace_back(button);
    }
}

void RightToolBar::HideChildPanel() {
    ClearChildButtons();
    mChildPanel->SetActive(false);
}

void RightToolBar::ClearChildButtons() {
    if (mButtonActions)
        for (ButtonAction& record : *mButtonActions)
            record.IsOn = false;
    // At once, or a panel that is built again would be drawn with both sets.
    for (SceneObject* button : std::exchange(mChildButtons, {}))
        if (button)
            button->DestroyNow();
}

SceneObject& RightToolBar::CreateButton(SceneObject& original) {
    SceneObject& copy = UIUtil::CreateButton(original);
    copy.SetActive(true);
    return copy;
}

SceneObject& RightToolBar::CreateButton(std::string_view original, const ButtonAction& record) const {
    SceneObject& copy = CreateButton(Child(original));
    SetButtonCaption(copy, record.Name);
    if (!record.IconPath.empty())
        SetButtonIcon(copy, record.IconPath);
    return copy;
}

} // namespace soma
