#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace soma::flow {

struct NodeParameterInfo {
    std::string FieldName;
    /// For the tool that wrote the description; the builder goes by the field's real type.
    std::string FieldType;
    std::string FieldValue;

    void Describe(Fields& fields) {
        fields.Add("FieldName", FieldName);
        fields.Add("FieldType", FieldType);
        fields.Add("FieldValue", FieldValue);
    }
};

struct NodeInfo {
    std::string ID;
    std::string NodeName;
    /// The class's full name: "SOMA.Flow.Delay".
    std::string NodeType;
    std::vector<NodeParameterInfo> FieldList;
    std::vector<std::string> ChildrenNodeID;

    void Describe(Fields& fields) {
        fields.Add("ID", ID);
        fields.Add("NodeName", NodeName);
        fields.Add("NodeType", NodeType);
        fields.Add("FieldList", FieldList);
        fields.Add("ChildrenNodeID", ChildrenNodeID);
    }
};

/// A tree as data. Its first node is the root.
class NodeInfoList : public Asset {
public:
    std::vector<NodeInfo> NodeList;

    void Describe(Fields& fields) override { fields.Add("NodeList", NodeList); }
};

} // namespace soma::flow
