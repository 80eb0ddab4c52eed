/*
 * Registers the engine's component and asset types in one call, which the `Application`
 * constructor makes before it begins the world. Canvas and control types are added through
 * functions of their own, between the groups listed here. A new type that belongs to none of those
 * functions has to join one of these lists.
 */
#include "engine/app/EngineClasses.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/CanvasClasses.h"
#include "engine/canvas/controls/ControlClasses.h"
#include "engine/input/ScreenTransformGesture.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SteadySize.h"
#include "engine/render/Texture.h"

namespace soma {

void RegisterEngineClasses() {
    RegisterClasses<Camera, Light, MeshRenderer, SkinnedMeshRenderer, LineRenderer, Highlighter, SteadySizer>();
    RegisterClasses<Material, Mesh, Texture, RenderTexture>();
    RegisterCanvasClasses();
    RegisterClasses<ScreenTransformGesture>();
    RegisterControlClasses();
    RegisterClasses<AnimationClip, Animator, ClipPlayer>();
    RegisterClasses<AudioClip, AudioSource>();
    RegisterClasses<BoxCollider, MeshCollider, SphereCollider>();
}

} // namespace soma
