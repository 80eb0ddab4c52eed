#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace soma {

/// Dresses its renderer in what the camera sees on a printed picture, or in a frozen copy of that. The material has the
/// shader `Shader::Coloring`.
class Coloring3D : public Component {
public:
    /// It carries a `CameraImageRenderer`.
    Handle<soma::Camera> Camera;
    /// Without an `IPrintedPicture` on it, the picture is one unit square.
    Handle<SceneObject> ImageTarget;
    /// The live camera image.
    std::shared_ptr<Texture> renderTexture;

    /// Does nothing before the first camera image.
    void SetStaticPic();
    void SetDynamicPic() { mUseStaticTex = false; }
    /// A copy of the camera image as it is now, or null.
    std::shared_ptr<Texture> getBackgroundPic() const;
    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
    /// After the target has moved.
    void LateUpdate() override;

    std::shared_ptr<Material> mMaterial;
    bool mUseStaticTex = false;
};

} // namespace soma
