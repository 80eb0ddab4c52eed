#pragma once

#include "ui/views/VRUIAnimBaseView.h"

namespace soma {

/// `soma dev world-ui`: the back stack of the world-space manager. Key 1 shows the first view, key 2 hides it and shows
/// it again, and the space bar clears the UI.
class Test3DU : public Component {
private:
    void Created() override;
    void Update() override;
};

/// What the three views of that scene share.
class TestWorldView : public VRUIAnimBaseView {
public:
    TestWorldView() { UIDisType.mUIViewMode = UIViewMode::NeedBack; }

    void Update() override;

protected:
    void HideOnClick(std::string_view button);
    void ShowOnClick(std::string_view button, std::string viewName);
};

class TestWorldUI : public TestWorldView {
public:
    void InitView() override;
};

class TestWorldUI2 : public TestWorldView {
public:
    void InitView() override;
};

class TestWorldUIBack : public TestWorldView {
public:
    void InitView() override;
};

} // namespace soma
