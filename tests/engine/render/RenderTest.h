/*
 * Gives the rendering tests a small offscreen screen with a camera, and helpers to add shapes,
 * read back colours and wait until the picture is final. The base class starts the engine before
 * the renderer and camera members are set up, so these can rely on it.
 */
#pragma once

#include "engine/assets/Builtin.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace soma {

// Lies beside Color so that GoogleTest finds it by argument lookup and prints readable colours on
// failure.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("{}", color);
}

} // namespace soma

namespace soma::test {

// The limit is on the distance over all four channels, so alpha counts too. One channel alone may
// be off by 7 steps of 255, but not by 8.
MATCHER_P(Looks, expected, "") {
    return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(expected.r, expected.g, expected.b, expected.a)) <
           0.03f;
}

/// The built-in camera with its lights, three units before the origin, against black.
class RenderTest : public EngineTest {
protected:
    RenderTest() : EngineTest(Display::Offscreen, {160, 120}) {
        camera.clear = ClearMode::Color;
        camera.backgroundColor = colors::Black;
    }
    // Makes an error in the log fail a test whose pixels were right.
    ~RenderTest() override { EXPECT_THAT(log.Lines(LogKind::Error), testing::IsEmpty()); }

    // Unlit by default, so that a pixel shows the given colour itself.
    static MeshRenderer& Add(Shape shape, Color color, Vec3 position = {}, Shader shader = Shader::Unlit) {
        auto& added = SceneObject::Create().Add<MeshRenderer>();
        added.Owner().SetPosition(position);
        added.SetMesh(PrimitiveMesh(shape));
        added.SetMaterial(std::make_shared<Material>(shader, color));
        return added;
    }

    /// Red on the left and blue on the right.
    static std::shared_ptr<Texture> TwoColors() {
        Picture picture({2, 1}, PixelFormat::RGB24, colors::Red);
        picture.SetPixel(1, 0, colors::Blue);
        auto texture = std::make_shared<Texture>(std::move(picture));
        // Keeps the two pixels from blending into purple where they meet.
        texture->filter = gl::Filter::Nearest;
        return texture;
    }

    /// What the screen shows where that point is.
    Color At(Vec3 point = {}) {
        const Size pixel(camera.WorldToScreenPoint(point));
        return renderer.ReadScreen().GetPixel(pixel.x, pixel.y);
    }

    void Settle() {
        // A frame comes first so that the renderer can notice a change; before that it might still
        // count as settled.
        Frames();
        ASSERT_TRUE(RunUntil([&] { return renderer.IsSettled(); }));
    }

    FrameRenderer& renderer = FrameRenderer::Current();
    Camera& camera = *Instantiate(*Builtin::Load<Template>("Rig/MainCamera")).Get<Camera>();
};

} // namespace soma::test
