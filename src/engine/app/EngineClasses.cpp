#include "engine/app/EngineClasses.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/ScreenTransformGesture.h"
#include "engine/physics/MeshCollider.h"

namespace soma {

void RegisterEngineClasses() {
    RegisterClasses<ScreenTransformGesture>();
    RegisterClasses<AnimationClip, Animator, ClipPlayer>();
    RegisterClasses<BoxCollider, SphereCollider>();
}

} // namespace soma
