#include "ui/pointer/UIEventListener.h"

#include <algorithm>

namespace soma {
namespace {

struct Route {
    EventTriggerType trigger;
    UIEventListener::Event UIEventListener::* event;
    EventKind kind;
    /// 0 for any.
    int clickCount = 0;
};

constexpr Route Routes[] = {
    {EventTriggerType::OnClick, &UIEventListener::onClick, EventKind::Click, 1},
    {EventTriggerType::OnDbClick, &UIEventListener::onDbClick, EventKind::Click, 2},
    {EventTriggerType::OnDown, &UIEventListener::onDown, EventKind::Down},
    {EventTriggerType::OnEnter, &UIEventListener::onEnter, EventKind::Enter},
    {EventTriggerType::OnExit, &UIEventListener::onExit, EventKind::Exit},
    {EventTriggerType::OnUp, &UIEventListener::onUp, EventKind::Up},
    {EventTriggerType::OnSelect, &UIEventListener::onSelect, EventKind::Select},
    {EventTriggerType::OnUpdateSelect, &UIEventListener::onUpdateSelect, EventKind::UpdateSelected},
    {EventTriggerType::OnDrag, &UIEventListener::onDrag, EventKind::Drag},
    {EventTriggerType::OnBeginDrag, &UIEventListener::onBeginDrag, EventKind::BeginDrag},
    {EventTriggerType::OnEndDrag, &UIEventListener::onEndDrag, EventKind::EndDrag},
    {EventTriggerType::OnScroll, &UIEventListener::onScroll, EventKind::Scroll},
};

} // namespace

void UIEventListener::AddListener(SceneObject* object, EventTriggerType kind, const Event& handler) {
    for (const Route& route : Routes)
        if (object && route.trigger == kind)
            (GetListener(*object).*route.event).Add(handler);
}

bool UIEventListener::Wants(EventKind kind) const {
    return std::ranges::any_of(Routes, [&](const Route& route) { return route.kind == kind && this->*route.event; });
}

void UIEventListener::Receive(EventKind kind, const PointerEvent& event) {
    for (const Route& route : Routes)
        if (route.kind == kind && (route.clickCount == 0 || route.clickCount == event.clickCount))
            (this->*route.event)({Owner(), event});
}

} // namespace soma
