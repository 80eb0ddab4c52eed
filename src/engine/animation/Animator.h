#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipState.h"

namespace soma {

struct AnimatorState {
    /// When empty, the clip's name.
    std::string name;
    /// Null for a state that poses nothing.
    std::shared_ptr<AnimationClip> clip;
    int layer = 0;

    std::string Name() const { return name.empty() && clip ? clip->Name() : name; }
    void Describe(Fields& fields);
};

struct AnimatorTransition {
    /// Empty for any state.
    std::string from;
    std::string to;
    /// Empty for "when the clip has played once".
    std::string trigger;

    void Describe(Fields& fields);
};

/// A state machine over clips. Each layer starts in its first state; a state holds its last pose when its clip ends.
class Animator : public Animated {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    /// Enters the state at its start and poses the objects at once. False for an unknown name.
    bool Play(std::string_view state);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string trigger) { mTriggers.insert(std::move(trigger)); }

    /// Empty while the animator is not running.
    std::string CurrentState(int layer = 0) const;
    /// Passes 1 when the current state's clip has played once.
    float NormalizedTime(int layer = 0) const;
    /// The clips of the layer's current state: a state has one clip or none.
    int ClipCount(int layer = 0) const;

    int LayerCount() const;
    /// How strongly a layer overrides those below it. Layer 0 always counts in full.
    void SetLayerWeight(int layer, float weight) { mLayers[layer].weight = weight; }

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;
    void Animate() override;

private:
    struct Layer {
        std::string state;
        std::optional<ClipState> clip;
        float weight = 1;
    };

    void Apply() const;
    void FollowTransition(int layer);

    std::map<int, Layer> mLayers;
    std::set<std::string> mTriggers;
};

} // namespace soma
