#pragma once

#include "flow/core/MonoBaseNode.h"

namespace soma::flow {

/// Registers a tree that is laid out in the scene with the node manager.
class RootNode : public MonoBaseNode {
public:
    std::string TreeID;
    Handle<MonoBaseNode> RunNode;

    void OnReset() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
};

} // namespace soma::flow
