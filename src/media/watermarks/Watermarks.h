#pragma once

#include <random>

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text3D.h"

namespace soma {

/// A faint logo that hops to another place on its canvas every five seconds: the same places in every run. It belongs
/// on a screen canvas of its own, anchored at the centre.
class FloatLogo : public Component {
private:
    void Created() override { Owner().KeepAcrossScenes(); }
    void FirstFrame() override { Start(Hop()); }
    Routine Hop();
    Vec2 NextPlace();

    std::minstd_rand random{1000};
};

/// Fills the 3D text on its object with the publisher's and the user's names.
class UserLogo : public Component {
public:
    /// For the one that was created last.
    static void SetTextMesh(const std::string& userName);

private:
    void Created() override;

    static inline Handle<Text3D> textM;
    static inline std::string lastUserName;
};

} // namespace soma
