#pragma once

#include "engine/core/Fields.h"
#include "ui/views/InterfaceAnimManager.h"
#include "ui/views/UIViewBase.h"

namespace soma {

class VRUIBaseView : public UIViewBase {};

/// A view that appears and disappears through the `InterfaceAnimManager` on its object, if the template has one.
class VRUIAnimBaseView : public VRUIBaseView {
public:
    static constexpr char PositionSplitChar = '#';

    Handle<InterfaceAnimManager> interfaceAnimMgr;

    void InitView() override;
    /// `action` runs at once and, from the second show on, again when the animation ends.
    void ShowView(const Action<>& action) override;
    /// Gives the pointer back to the camera. An inactive view is hidden at once.
    void HideView(const Action<>& action) override;

    /// Moves the view to that descendant of the registered object "WindowsPosition".
    virtual void SetWindowPosition(std::string_view hrefName);
    /// Of "a#b", gives a and moves the view to b.
    virtual std::string GetDataAndSetPosition(const Any& data);
    /// The same, where a is a JSON file in the streaming-assets folder.
    template <Record T>
    Result<T> GetDataAndSetPosition(const Any& data) {
        const auto text = ReadStreamingFile(GetDataAndSetPosition(data));
        return text ? FromJson<T>(*text) : Fail(text);
    }

private:
    static Result<std::string> ReadStreamingFile(const std::string& name);

    bool mIsWanted = false;
};

} // namespace soma
