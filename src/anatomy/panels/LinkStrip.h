#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "resources/tables/ModelExtensionInfo.h"

namespace soma::anatomy {

/// The Chinese name, and below it the English one if there is one.
std::string GetName(const std::string& nameCN, const std::string& nameEN);

/// The information panel's row of icons: the model itself, then its related models and media.
class LinkStrip : public Component {
public:
    using Rows = std::vector<std::shared_ptr<ModelExtensionInfo>>;

    /// An icon of a model or scene was picked, which stands for this folder.
    Action<const std::string&> OnPicked;

    /// Row 0 is the model in `modelFolder`. That row alone makes no strip: the object is then inactive.
    void Show(const Rows& rows, const std::string& modelFolder);
    /// Lights the icon of that folder, if there is one, and opens nothing.
    void Mark(const std::string& folder);

    void Describe(Fields& fields) override;

private:
    struct Link {
        std::string id;
        /// Empty for an entry that cannot be opened.
        std::string folder;
        Handle<Toggle> icon;
    };

    void Update() override;
    /// Before the others. Gives the room that its caption needs.
    float CreateIconButton(const ModelExtensionInfo& row, const std::string& modelFolder, bool isMainModel);
    void Spread(float maxTextLength);

    Handle<SceneObject> mTemplate;
    Handle<LayoutGroup> mList;
    std::vector<Link> mLinks;
};

} // namespace soma::anatomy
