#pragma once

#include "tools/packaging/windows/ModelZipUIViewBase.h"

namespace soma {

/// Names the package that cannot be made. Its data is the list of what the model folder lacks.
class ConfigFileNameWindow : public ModelZipUIViewBase {
public:
    /// The entries for `UpdateConfig`.
    std::vector<std::string> totalContent;

    void InitView() override;
    void UpdateView(const Any& uiData) override;

    /// Shows the packing list.
    void ConfigContent();
    /// Replaces the packing list, unless there are no entries.
    Result<> UpdateConfig() const;
};

} // namespace soma
