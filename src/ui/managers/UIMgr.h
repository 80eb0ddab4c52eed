#pragma once

#include "framework/singletons/MonoSingleton.h"
#include "ui/managers/UIManagerBase.h"

namespace soma {

/// Forwards to the screen manager or to the world-space one, by its mode; the "3D" operations always to the latter.
class UIMgr : public MonoSingleton<UIMgr> {
public:
    enum class UIModeType { UI2D, UI3D };

    UIModeType UIMode() const { return mMode; }
    void SetUIMode(UIModeType mode);
    UIManagerBase& UIMgrObj() const;

    const std::string& UIPath() const { return UIMgrObj().UIPath; }
    void Initialize(const std::string& uiPath) { UIMgrObj().Initialize(uiPath); }
    void ShowUI(const std::string& viewName, const Any& uiData = {}, const Any& posData = {},
                const Action<>& onCompleted = {});
    void HideUI(const std::string& viewName, const Action<>& onCompleted = {});
    void UpdateUI(const std::string& viewName, const Any& uiData) { UIMgrObj().UpdateView(viewName, uiData); }

    void Initialize3D(const std::string& uiPath);
    void Show3DUI(const std::string& viewName, const Any& uiData = {}, const Any& posData = {},
                  const Action<>& onCompleted = {});
    void Hide3DUI(const std::string& viewName, const Action<>& onCompleted = {});
    void Update3DUI(const std::string& viewName, const Any& uiData);

    /// The manager of the mode, then the world-space one.
    void Clear();
    void SetResolution(int width, int height);

protected:
    void Disabled() override { Dispose(); }

private:
    UIModeType mMode = UIModeType::UI2D;
};

} // namespace soma
