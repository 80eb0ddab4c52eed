#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace soma::test {

/// A screen canvas, of 800 x 600 pixels unless a test asks for another size, and objects for it as a template would
/// give them.
class CanvasFixture : public EngineTest {
protected:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    explicit CanvasFixture(Display display = Display::None, Size screen = {800, 600}) : EngineTest(display, screen) {}
    ~CanvasFixture() override { EXPECT_THAT(log.Lines(LogKind::Error), testing::IsEmpty()); }

    template <class T = RectTransform>
    static T& Make(SceneObject* parent, const Attributes& attributes) {
        Template source;
        source.root.components.push_back({ClassOf<T>().name});
        for (const auto& [name, value] : attributes)
            source.root.fields.Set(name, value);
        return *Instantiate(source, parent).Get<T>();
    }
    template <class T = RectTransform>
    static T& Make(const Component& parent, const Attributes& attributes) {
        return Make<T>(&parent.Owner(), attributes);
    }

    void SetScale(float factor) { canvas.Owner().GetOrAdd<CanvasScaler>().SetScaleFactor(factor); }

    /// Left, bottom, width and height in pixels.
    Vec4 PixelsOf(const Component& component) const {
        const Rect rect = canvas.ScreenRectOf(component.Owner());
        return {rect.min, rect.Extent()};
    }

    Canvas& canvas = SceneObject::Create("Canvas").Add<Canvas>();
};

} // namespace soma::test
