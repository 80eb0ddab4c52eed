#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/core/IProgressBar.h"

namespace soma {

/// Registers itself as the `IProgressBar` when it is created, and is shown and hidden with its object.
class ProgressBarBase : public Component, public IProgressBar {
public:
    const std::string& Info() const override { return mInfo; }
    void SetInfo(std::string info) override { mInfo = std::move(info); }
    float Progress() const override { return mProgress; }
    void SetProgress(float progress) override;
    void Show() override { Owner().SetActive(true); }
    void Hide() override { Owner().SetActive(false); }

protected:
    void Created() override;
    virtual void SetProgressBar(float value) = 0;

private:
    float mProgress = 0;
    std::string mInfo;
};

} // namespace soma
