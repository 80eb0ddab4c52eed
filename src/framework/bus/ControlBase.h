#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/bus/ManagerCenter.h"

namespace soma {

/// A module of the area that `Manager` serves. It binds its codes in `OnInit` and receives them in `Excute`.
template <class Manager>
class ControlBase : public Component, public IModuleBase {
public:
    virtual void OnInit() = 0;

    void DispatchManagerCenter(int area, std::string_view code, const Any& message = {}) {
        ManagerCenter::Dispatch(area, code, message);
    }

protected:
    Manager& GetInstance() { return Manager::Instance(); }

    /// Adds to the codes bound before.
    void Bind(std::span<const std::string_view> codes) {
        for (const std::string_view code : codes)
            if (std::ranges::find(mEventList, code) == mEventList.end())
                mEventList.emplace_back(code);
        mManager = GetInstance();
        mManager->RegistEvent(mEventList, *this);
    }
    void Bind(std::initializer_list<std::string_view> codes) { Bind(std::span(codes)); }

    /// Never creates a manager, so it is safe while the application ends.
    void UnBind() {
        if (mManager)
            mManager->RemoveEvent(mEventList, *this);
        mEventList.clear();
    }

private:
    std::vector<std::string> mEventList;
    Handle<ManageBase> mManager;
};

} // namespace soma
