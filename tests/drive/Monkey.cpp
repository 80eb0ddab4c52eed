#include "drive/Monkey.h"

#include <algorithm>
#include <random>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/app/Screen.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "support/StartedPrograms.h"

namespace soma::drive {
namespace {

/// Sought in a control's name and captions, in lower case.
constexpr std::string_view QuitWords[] = {"退出", "quit", "exit", "关 闭"};
/// Without Escape, which may quit.
constexpr std::string_view Keys[] = {"return", "tab",  "backspace", "delete", "space",  "left",   "right",
                                     "up",     "down", "home",      "end",    "ctrl+a", "ctrl+c", "ctrl+v"};
constexpr std::string_view Texts[] = {"a", "心脏", "12.5", "../x", "<b>", "％ 😀"};
constexpr int MostTries = 12;
/// Steps between two looks at whether the user could still go on.
constexpr int StepsBetweenChecks = 50;
/// Two seconds: longer than any window takes to come or go.
constexpr int FramesToRecover = 60;

bool SaysQuit(std::string_view text) {
    return std::ranges::any_of(QuitWords, [&](std::string_view word) { return strings::Lower(text).contains(word); });
}

bool IsOnQuitControl(Vec2 point) {
    const SceneObject* hit = sight::ObjectAt(point);
    const PointerHandler* handler = hit ? hit->GetInParents<PointerHandler>() : nullptr;
    if (!handler)
        return false;
    SceneObject& control = handler->Owner();
    const bool closes = control.Name() == "Button_Close" || control.Name() == "Toggle_关闭";
    const bool closesTopBar = closes && control.Path().contains("TopBar");
    return closesTopBar || SaysQuit(control.Name()) ||
           std::ranges::any_of(control.GetAllInChildren<Text>(), [](const Text* text) { return SaysQuit(text->text); });
}

template <class T>
std::vector<SceneObject*> VisibleOwners(const std::vector<T*>& components) {
    std::vector<SceneObject*> owners;
    for (const T* component : components)
        if (sight::IsVisible(component->Owner()))
            owners.push_back(&component->Owner());
    return owners;
}

/// Makes up steps, so that a failure can be replayed from its report.
class Monkey {
public:
    explicit Monkey(int seed) : mRandom(seed) {}

    std::string NextStep() {
        const int choice = Below(100);
        if (choice < 50)
            return TapOneOf(VisibleOwners(World::FindComponents<PointerHandler>()));
        if (choice < 65)
            return TapOneOf(VisibleOwners(Physics::Colliders()));
        if (choice < 80)
            return Drag();
        if (choice < 85)
            return fmt::format("wheel {}", Below(7) - 3);
        if (choice < 92)
            return fmt::format("key {}", OneOf(Keys));
        if (choice < 95)
            return fmt::format("type {}", OneOf(Texts));
        return "frames 20";
    }

    /// Mostly too few for an animation to end.
    int PauseFrames() { return Below(4) == 0 ? 16 : Below(3); }

private:
    // The standard distributions differ from one library to the next.
    int Below(std::size_t limit) { return static_cast<int>(mRandom() % limit); }
    template <class Range>
    std::ranges::range_value_t<Range> OneOf(const Range& range) {
        return range[Below(std::size(range))];
    }
    Vec2 AnyPoint() { return Size{Below(Screen::Width()), Below(Screen::Height())}; }

    std::string TapOneOf(const std::vector<SceneObject*>& objects) {
        for (int tries = 0; tries < MostTries && !objects.empty(); ++tries) {
            SceneObject& object = *OneOf(objects);
            if (const auto point = sight::ClickPoint(object, sight::Effort::Glance); point && !IsOnQuitControl(*point))
                return fmt::format("tap {} {} # {}", point->x, point->y, object.Path());
        }
        return Drag();
    }

    std::string Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        const int frames = 1 + Below(5);
        if (IsOnQuitControl(from))
            return "frames 1";
        return fmt::format("drag {} {} {} {} {} {}", from.x, from.y, to.x, to.y, frames, Below(4) ? "left" : "right");
    }

    std::mt19937 mRandom;
    /// No browser, file manager or dialog is opened on the tester's desktop.
    test::StartedPrograms mHeldBack;
};

/// Whether a user could click something: a control that is visible and usable, or, where a scene has none, a part.
/// Otherwise says what stands in the way.
Result<> CanClickSomething() {
    const auto reach = [](SceneObject* object) { return sight::ClickPoint(*object, sight::Effort::Glance); };
    std::vector<SceneObject*> shown = VisibleOwners(World::FindComponents<Control>());
    if (shown.empty()) {
        const std::vector<SceneObject*> parts = VisibleOwners(Physics::Colliders());
        if (parts.empty() || std::ranges::any_of(parts, [&](SceneObject* part) { return reach(part).has_value(); }))
            return {};
        return Fail("no part can be clicked: {}", reach(parts.front()).error());
    }
    std::erase_if(shown, [](SceneObject* object) { return !object->Get<Control>()->IsUsable(); });
    if (shown.empty())
        return Fail("every visible control is disabled");
    if (std::ranges::any_of(shown, [&](SceneObject* control) { return reach(control).has_value(); }))
        return {};
    return Fail("no control can be clicked: {}", reach(shown.front()).error());
}

/// Once loads have ended, and a moment for a window's animation has passed, a user can always click something. A
/// cover, a mask or a disabled canvas group that nothing will lift fails here.
Result<> CheckNotBlocked(Driver& driver) {
    if (!driver.RunUntil([] { return !LoadingScope::IsAnyOpen(); }))
        return Fail("a load does not end");
    Result<> open = CanClickSomething();
    for (int frame = 0; frame < FramesToRecover && !open; ++frame) {
        driver.Frames();
        open = CanClickSomething();
    }
    return open;
}

} // namespace

Result<> RunMonkey(Driver& driver, int seed, int steps) {
    Monkey monkey(seed);
    const int exceptionsBefore = Log::CaughtExceptionCount();
    for (int number = 1; number <= steps; ++number) {
        const std::string step = monkey.NextStep();
        Log::Info("monkey: {}", step);
        if (const auto done = driver.Step(step); !done)
            return Fail(done);
        driver.Frames(monkey.PauseFrames());
        if (Log::CaughtExceptionCount() != exceptionsBefore)
            return Fail("an exception was caught after step {}, \"{}\"", number, step);
        if (Application::ExitCode())
            return Fail("the application quit after step {}, \"{}\"", number, step);
        if (number % StepsBetweenChecks == 0 || number == steps)
            if (const auto open = CheckNotBlocked(driver); !open) {
                Log::Info("monkey: what is visible:\n{}", sight::Tree());
                return Fail("the user is stuck after step {}, \"{}\": {}", number, step, open.error());
            }
    }
    return {};
}

} // namespace soma::drive
