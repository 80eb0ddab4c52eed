#pragma once

#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/IDisposable.h"

namespace soma::anatomy {

/// The form that asks for the account id. What is typed goes to `AnatomyViewModel::AuthorID`, and is remembered for the
/// next run once it is confirmed.
class LoginPanel : public Object, public virtual IDisposable {
public:
    LoginPanel();
    ~LoginPanel() override { Dispose(); }

    /// Not raised for an id that cannot name a folder.
    Action<> ButtonAction;

    void SetError(const std::string& error) const;
    void Dispose() override;

private:
    void Confirm();

    Handle<SceneObject> UIObject;
};

} // namespace soma::anatomy
