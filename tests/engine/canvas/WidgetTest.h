#pragma once

#include "drive/Hand.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/markup/Compiler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/io/Folders.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {

/// A screen canvas at scale 1, filled from markup with the project's own widgets, and a hand to work it.
class WidgetTest : public EngineTest, public Object {
protected:
    ~WidgetTest() override { EXPECT_THAT(log.Lines(LogKind::Error), testing::IsEmpty()); }

    void Show(std::string_view markup) {
        const TempFolder folder;
        folder.Write("Top.xml", fmt::format("<Canvas>{}</Canvas>", markup));
        const markup::Library library(Folders::Executable() + "/../../assets");
        BundleWriter writer;
        markup::Compiler(library, writer).Compile(folder / "Top.xml", "Top");
        canvas = Instantiate(*Bundle::Open(writer.Finish().value()).value()->Load<Template>("Top"));
        Frames(3);
    }

    SceneObject& At(std::string_view path) { return *Handle<SceneObject>(canvas->FindDescendant(path)); }
    template <class T>
    T& Get(std::string_view path) {
        return At(path).GetOrAdd<T>();
    }

    /// A point for the hand; `fraction` runs from the object's top left corner.
    Vec2 Point(std::string_view path, Vec2 fraction = Vec2(0.5f)) {
        const Rect rect = RectTransform::Of(At(path)).ScreenRect();
        return drive::Hand::Flip(rect.min + rect.Extent() * Vec2(fraction.x, 1 - fraction.y));
    }
    void Click(std::string_view path, Vec2 fraction = Vec2(0.5f)) {
        hand.OutwaitDoubleClick();
        hand.Tap(Point(path, fraction));
    }

    /// Notes each raise as `name`, followed by its argument if that can be written.
    template <class... Args>
    void Hear(Action<Args...>& event, std::string name) {
        event.Add(this, [this, name](Args... args) {
            if constexpr ((fmt::is_formattable<std::decay_t<Args>>::value && ...))
                mHeard.push_back((name + ... + fmt::format(" {}", args)));
            else
                mHeard.push_back(name);
        });
    }
    /// Since the last call, joined by commas.
    std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(mHeard, {}), ", ")); }

    drive::Hand hand{app};
    Handle<SceneObject> canvas;

private:
    std::vector<std::string> mHeard;
};

} // namespace soma::test
