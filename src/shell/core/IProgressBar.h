#pragma once

#include <string>

namespace soma {

/// The one loading bar, in the service locator.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    virtual const std::string& Info() const = 0;
    virtual void SetInfo(std::string info) = 0;
    /// 0 to 1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

} // namespace soma
