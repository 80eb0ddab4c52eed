/*
 * Shows one menu cell in a row view that the list reuses. `Created` keeps the template's colours
 * and connects the click; `SetData` then sets up icons, caption and colours anew for whichever
 * cell the view is given, and `RefreshCellView` updates the mark alone.
 */
#include "anatomy/menu/TreeMenuButtonView.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"

namespace soma::anatomy {

namespace {

constexpr std::pair<std::string_view, std::string_view> IconsByType[] = {
    {"WORD", "icon_word"}, {"AUDIO", "icon_audio"}, {"VIDEO", "icon_video"}, {"PIC", "icon_image"},
    {"URL", "icon_url"},   {"MODEL", "icon_model"}, {"ANIM", "icon_anim"}};

constexpr Color MediaRowColor{34 / 255.f, 176 / 255.f, 141 / 255.f};

} // namespace

void TreeMenuButtonView::SetData(TreeMenuController::Cell cell) {
    menuData = std::move(cell);
    const TreeMenuData& row = *menuData->treeMenuData;
    // Level 1 gives an indent of 20, so icons sit at 40 and the caption starts at 70; level 2
    // gives 60 and 90.
    const float indent = static_cast<float>(menuData->Level) * 20;
    const auto show = [&](std::string_view name, bool shown) {
        // Parts that do not apply are scaled to 0 and stay active.
        Part(name).SetLocalScale(shown ? 1 : 0);
        RectTransform::Of(Part(name)).SetAnchoredPosition({indent + 20, 0});
    };
    for (const auto& [type, icon] : IconsByType)
        show(icon, row.Child.empty() && row.Type == type);
    show("arrow_unfold", !row.Child.empty() && menuData->IsFold);
    show("arrow_fold", !row.Child.empty() && !menuData->IsFold);

    Part("Text").Get<Text>()->text = row.Name;
    RectTransform& caption = RectTransform::Of(Part("Text"));
    caption.SetOffsets({indent + 50, 0}, caption.OffsetMax());

    // Starts from the template's colours, or a text row would keep the media colour of the row
    // shown here before.
    button->colors = mTextColors;
    if (row.Type != "WORD")
        button->colors.highlighted = button->colors.pressed = MediaRowColor;
    RefreshCellView();
}

void TreeMenuButtonView::RefreshCellView() {
    Part("Mark").SetActive(menuData->IsMarked);
}

void TreeMenuButtonView::Created() {
    button = Owner().Get<Button>();
    mTextColors = button->colors;
    // Reads `menuData` at the time of the click, so one handler serves every row the view shows.
    button->OnClick.Add(this, [this] { controller->Pick(menuData); });
}

SceneObject& TreeMenuButtonView::Part(std::string_view name) const {
    return *Handle(Owner().Find(name));
}

} // namespace soma::anatomy
