#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Class.h"

namespace soma::flow {

/// How a tool that edits nodes lists a class.
struct NodeClassAttribute {
    enum class NodeType { Composite, Decorator, Leaf };

    std::string_view displayName;
    NodeType nodeType;

    /// Nothing for a class that such tools do not offer.
    static std::optional<NodeClassAttribute> Of(const Class& type);
};

/// How such a tool captions a field.
struct NodeParameterAttribute {
    std::string_view displayName;

    static NodeParameterAttribute Of(const Class& type, std::string_view field);
};

} // namespace soma::flow
