#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace soma {

/// Lets a button that stands in a scene show a window.
class WindowOpener : public Component {
public:
    std::string window;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
};

} // namespace soma
