#pragma once

#include "framework/FrameworkClasses.h"
#include "support/EngineTest.h"

namespace soma::test {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { RegisterFrameworkClasses(); }
};

/// The text of the exception that `function` throws; empty if there is none.
inline std::string Thrown(const std::function<void()>& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        return exception.what();
    }
    return {};
}

} // namespace soma::test
