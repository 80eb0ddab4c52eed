/*
 * Runs one state machine per layer. Play puts a state into its layer; each frame, Animate lets
 * every layer follow at most one transition and advances its clip, then Apply poses the objects
 * from the lowest layer up. A layer has an entry only once it was entered or given a weight, so
 * the queries have defaults.
 */
#include "engine/animation/Animator.h"

namespace soma {

void AnimatorState::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("clip", clip);
    fields.Add("layer", layer);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("trigger", trigger);
}

bool Animator::Play(std::string_view name) {
    const auto state = std::ranges::find(states, name, &AnimatorState::Name);
    if (state == states.end())
        return false;
    Layer& layer = mLayers[state->layer];
    layer.state = name;
    // Dropping the old clip makes a replayed state start over; the layer's weight is kept.
    layer.clip.reset();
    if (state->clip)
        layer.clip.emplace(state->clip, Owner());
    Apply();
    return true;
}

std::string Animator::CurrentState(int layer) const {
    return mLayers.contains(layer) ? mLayers.at(layer).state : "";
}

float Animator::NormalizedTime(int layer) const {
    // A state without a clip counts as finished, so a transition without a trigger leaves it at
    // the next frame.
    return mLayers.contains(layer) && mLayers.at(layer).clip ? mLayers.at(layer).clip->NormalizedTime() : 1;
}

int Animator::ClipCount(int layer) const {
    return mLayers.contains(layer) && mLayers.at(layer).clip ? 1 : 0;
}

int Animator::LayerCount() const {
    int count = 1;
    for (const AnimatorState& state : states)
        count = std::max(count, state.layer + 1);
    return count;
}

void Animator::Describe(Fields& fields) {
    fields.Add("states", states);
    fields.Add("transitions", transitions);
}

void Animator::Enabled() {
    Animated::Enabled();
    for (const AnimatorState& state : states)
        if (CurrentState(state.layer).empty())
            Play(state.Name());
}

void Animator::Disabled() {
    Animated::Disabled();
    mLayers.clear();
    mTriggers.clear();
}

void Animator::Animate() {
    for (auto& [index, layer] : mLayers) {
        // May enter a state of another layer and so add to mLayers during the loop, which a
        // std::map allows without invalidating iterators.
        FollowTransition(index);
        if (layer.clip)
            layer.clip->Advance();
    }
    Apply();
}

void Animator::Apply() const {
    for (const auto& [index, layer] : mLayers)
        if (layer.clip)
            layer.clip->Apply(index == 0 ? 1 : layer.weight);
}

void Animator::FollowTransition(int layer) {
    for (const auto& [from, to, trigger] : transitions) {
        const bool leavesHere = from.empty() || from == CurrentState(layer);
        // The trigger is tested last, so it is used up only by a transition that can leave the
        // current state. The first match in list order wins.
        if (leavesHere && (trigger.empty() ? NormalizedTime(layer) >= 1 : mTriggers.erase(trigger) > 0)) {
            Play(to);
            return;
        }
    }
}

} // namespace soma
