#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace soma {

/// A glowing outline around the renderers of its object and the object's descendants. Nothing hides it.
class Highlighter : public Component {
public:
    static constexpr float UsualFade = 0.25f;

    /// The running highlighters.
    static const std::vector<Highlighter*>& All();

    /// A fade starts from the present strength; 0 seconds is at once.
    void On(Color color, float fadeSeconds = UsualFade);
    void Off(float fadeSeconds = UsualFade);
    bool IsOn() const { return mOn; }
    /// The outline as it is now: the alpha follows the fade.
    Color CurrentColor() const;

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    float Strength() const;
    void Fade(bool on, float seconds);

    Color mColor = colors::Green;
    bool mOn = false;
    float mFadeFrom = 0;
    float mFadeSeconds = 0;
    double mFadeStart = 0;
};

} // namespace soma
