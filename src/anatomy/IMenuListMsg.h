#pragma once

#include "framework/core/Any.h"

namespace soma::anatomy {

/// Opens what a picked row of the tree menu names: a sound, a picture, a video, a link or another model.
class IMenuListMsg {
public:
    virtual ~IMenuListMsg() = default;

    /// False when `data` holds no `TreeMenuCell`, or its row names nothing that may be opened.
    virtual bool MenuBtnMsg(const Any& data) = 0;
};

} // namespace soma::anatomy
