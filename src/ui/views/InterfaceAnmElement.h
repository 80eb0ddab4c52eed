#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace soma {

enum class AnimableState { appearing, appeared, disappearing, disappeared };

class InterfaceAnimManager;

/// One child of an `InterfaceAnimManager`. A template adds it to set delays and clips; other children are given one.
class InterfaceAnmElement : public Component {
public:
    Handle<SceneObject> gameObjectRef;
    /// Delays, as parts of the manager's multipliers.
    float timeAppear = 1;
    float timeDisappear = 1;
    /// Free to serve another object.
    bool recycling = false;
    int sortID = 0;
    Handle<Animator> animator;
    /// States of the animator, picked by "appear" and "disappear" in their names.
    std::vector<std::shared_ptr<AnimationClip>> animClips;
    AnimableState currentState = AnimableState::disappeared;
    bool isNested_IAM = false;

    /// The element on `object`, else a recycled one, else a new one.
    static InterfaceAnmElement& Create(SceneObject& object, int sortID, bool nested);
    virtual InterfaceAnmElement& Confirm(SceneObject& object, int order, bool nested);
    void UpdateProperties();
    virtual void Delete();

    /// The manager on the element's object, when it is nested.
    InterfaceAnimManager* Nested() const;
    /// Empty when there is none.
    std::string AppearClip() const;
    std::string DisappearClip() const;
    void SetLayerWeights(float weight) const;

    void Describe(Fields& fields) override;
};

} // namespace soma
