/*
 * Hands the tree under RunNode to the node manager, keyed by TreeID, once the base has been
 * created, and passes resets on to it.
 */
#include "flow/decorators/RootNode.h"

namespace soma::flow {

void RootNode::OnReset() {
    MonoBaseNode::OnReset();
    if (RunNode)
        RunNode->OnReset();
}

void RootNode::Describe(Fields& fields) {
    fields.Add("TreeID", TreeID);
    fields.Add("RunNode", RunNode);
    MonoBaseNode::Describe(fields);
}

void RootNode::Created() {
    MonoBaseNode::Created();
    if (RunNode)
        NodeManager::Instance().AddNodeTree(TreeID, *RunNode);
}

} // namespace soma::flow
