#pragma once

#include "anatomy/manager/ShownModel.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"
#include "support/Near.h"

namespace soma::test {

/// A journey through a build that shows the anatomy viewer.
class ViewerJourney : public Journey {
protected:
    /// The desktop player on that folder, or on the sample.
    void Open(const std::string& folder = {}) {
        std::vector<std::string> arguments{"player", "--size", "1024x720"};
        if (!folder.empty())
            arguments.push_back(folder);
        Start(arguments);
        Run("until NameCN \n settle");
    }

    static SceneObject& Part(const std::string& name) { return *Handle(anatomy::FindShownPart(name)); }
    static bool IsDrawn(const std::string& part) { return !Part(part).IsCollapsed(); }
    static bool IsUsable(std::string_view control) {
        return Handle(World::Find(control))->Get<Control>()->IsInteractable();
    }
    static Vec3 Eye() { return Camera::Main()->Owner().Position(); }
    static std::string ShownIdentifier() { return Handle(anatomy::ShownModel())->ModelIdentifier(); }

    void Drag(Vec2 from, Vec2 to, int frames = 3) {
        Run(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, frames));
    }
    /// The share of the screen that the model covers.
    float ModelShare(std::string_view keptAs = {}) {
        const Picture withModel = Shot(keptAs);
        SceneObject& root = *Handle(anatomy::ShownModel()->Root);
        root.SetActive(false);
        Run("settle");
        const Picture without = Shot();
        root.SetActive(true);
        Run("settle");
        return ChangedShare(without, withModel);
    }
    /// The share of the screen in the colour of a selected part.
    float Yellow(std::string_view keptAs = {}) {
        const Picture shot = Shot(keptAs);
        int count = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) {
                const Color c = shot.GetPixel(x, y);
                count += c.g > 0.3f && c.b < 0.25f * c.g && std::abs(c.r - c.g) < 0.1f;
            }
        return static_cast<float>(count) / static_cast<float>(shot.Width() * shot.Height());
    }
};

} // namespace soma::test
