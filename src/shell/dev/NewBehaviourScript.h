#pragma once

#include "ar/book/ARBookXML.h"
#include "engine/scene/Component.h"

namespace soma {

/// Put it into a scene to have the host's book list read on the first frame.
class NewBehaviourScript : public Component {
    void FirstFrame() override { ARBookXML::GetModelList(); }
};

} // namespace soma
