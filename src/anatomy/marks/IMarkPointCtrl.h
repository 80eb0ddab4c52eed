#pragma once

#include "resources/tables/HotPointInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace soma::anatomy {

/// The markers on the model that is shown. An implementation is an `Object`.
class IMarkPointCtrl {
public:
    virtual ~IMarkPointCtrl() = default;

    /// Replaces the markers whenever a model comes on top. Null for a model without the table.
    virtual void Initialize(std::shared_ptr<ModelHotPointList> list) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowByType(const std::string& type) = 0;
    /// The markers on one part.
    virtual void Show(const std::string& modelId) = 0;
    virtual void Hide(const std::string& modelId) = 0;
    /// Called when a model is frozen or unloaded.
    virtual void Clear() = 0;
    /// The model manager calls it every frame.
    virtual void Update() = 0;
};

/// What a controller whose markers can be selected also implements, so that clicks on them reach the tree menu.
class IMarkSelection {
public:
    virtual ~IMarkSelection() = default;

    virtual bool PointShow() const = 0;
    /// Whether the marker of that id is selected.
    virtual bool GetMarkState(const std::string& name) const = 0;
    /// "MK" or "HT"; nothing for an id that is no marker's.
    virtual std::optional<std::string> GetMarkType(const std::string& modelId) const = 0;
    /// Takes the selected look from every marker.
    virtual void ClearMarkEffect() = 0;
};

} // namespace soma::anatomy
