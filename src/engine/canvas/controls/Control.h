#pragma once

#include <vector>

#include "engine/canvas/controls/ColorSet.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Action.h"

namespace soma {

/// The base of all controls: it follows the pointer and tints its graphics to show its state. A tint multiplies the
/// graphic's own colour, which stays free for features to set.
///
/// A derived class that overrides a step calls its base's.
class Control : public PointerHandler {
public:
    /// Takes `colors`. Unless set, the object's first control takes the object's own graphic.
    Handle<Graphic> target;
    ColorSet colors;
    /// The icon and caption, which take `contentColors`.
    std::vector<Handle<Graphic>> tinted;
    ColorSet contentColors;

    /// A control that is not interactable is dimmed and does nothing, but it still stops the pointer, and listeners
    /// on its object still hear of it.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    /// Interactable, and in no canvas group that forbids it.
    bool IsUsable() const;

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

    /// Whether the colour for "on" applies.
    virtual bool IsLit() const { return false; }
    /// Moves the tints by `blend`, 0 to 1, towards those of the present state.
    virtual void ShowState(float blend);
    static void Fade(Graphic* graphic, Color tint, float blend);

private:
    Color TintFrom(const ColorSet& set, bool usable) const;

    bool mInteractable = true;
    bool mHovered = false;
    bool mPressed = false;
    bool mJustEnabled = false;
};

} // namespace soma
