#pragma once

#include "resources/loaders/IResLoad.h"

namespace soma {

/// `soma dev model-load`: puts every template of the model folder "Muscle" under a new object "Root", and logs how
/// long that took.
class TestLoad : public Component {
private:
    void Created() override;
    void FirstFrame() override { Start(Load("Muscle")); }

    Routine Load(std::string model);

    Handle<IResLoad> mResLoad;
};

/// A scratch component without behaviour.
class ThumbListTest : public Component {};

} // namespace soma
