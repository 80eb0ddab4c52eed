#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/View.h"
#include "engine/scene/SceneObject.h"

namespace soma {

class Fingerprint;
class Picture;
class RenderTexture;
class Texture;

enum class ClearMode {
    Gradient, ///< A soft gradient around the background colour.
    Color,    ///< The background colour as it is, with its alpha.
    Depth,    ///< The cameras before this one show through.
};

/// Looks along its object's +z, whatever the object's scale. Screen points are pixels from the bottom left, and their z
/// is the distance along the view axis.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";
    static constexpr Color Slate{0.17f, 0.21f, 0.26f};

    /// The running camera whose object has `MainTag`. While there is none, the last one that had it and still exists.
    static Camera* Main();
    /// The running cameras, in the order in which they are drawn.
    static std::vector<Camera*> All();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.03f;
    float farClip = 1000;
    /// Replaces the five above. It takes view space (+z ahead) to OpenGL's clip space, as `glm::frustum` does.
    std::optional<Mat4> customProjection;

    /// A camera with a greater depth is drawn later.
    float depth = 0;
    LayerMask layers = AllLayers;
    ClearMode clear = ClearMode::Gradient;
    Color backgroundColor = Slate;
    /// Replaces the clearing. It covers the view, centred and cropped, and keeps its proportions.
    std::shared_ptr<Texture> backgroundTexture;
    /// The part of the screen that it draws on, from 0 to 1.
    Rect viewport{{0, 0}, {1, 1}};
    /// Drawn into in place of the screen, and filled whatever the viewport.
    std::shared_ptr<RenderTexture> targetTexture;

    /// On the screen or on the target texture.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 Projection() const { return CurrentView().projection; }
    View CurrentView() const;
    /// As it would see a picture of that size.
    View ViewFor(Size size) const;

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Draws into the target texture now, also when the camera is disabled.
    void Render();
    /// What it sees now at that size and aspect, as RGBA and without the overlay. Blank if the engine does not draw.
    Picture Capture(Size size) const;

    void Describe(Fields& fields) override;
    void AddTo(Fingerprint& fingerprint) const;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

} // namespace soma
