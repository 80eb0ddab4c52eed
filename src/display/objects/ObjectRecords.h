/*
 * Plain value records about scene objects: a message of two loose values, and descriptions that
 * list their own fields through `Describe`.
 */
#pragma once

#include "engine/core/Fields.h"
#include "framework/core/Any.h"

namespace soma {

struct ObjectMessage {
    Any ObjectParm1;
    Any ObjectParm2;
};

struct ObjectTypeInfo {
    std::string Type;
    std::vector<std::string> Attribute;
    std::vector<Json> AttributeValue;

    void Describe(Fields& fields);
};

struct ObjectAttributeValue {
    std::string ValueType;
    std::string Value;

    void Describe(Fields& fields);
};

struct InteractObjectInfo {
    InteractObjectInfo() = default;
    // The arguments come as id, type, name, while the members stand as Name, ID, Type. All three
    // are strings, so swapped arguments still compile.
    InteractObjectInfo(std::string id, std::string type, std::string name)
        : Name(std::move(name)), ID(std::move(id)), Type(std::move(type)) {}

    std::string Name;
    std::string ID;
    std::string Type;

    void Describe(Fields& fields);
};

struct InteractObjectData {
    std::vector<InteractObjectInfo> IObjectInfos;

    void Describe(Fields& fields);
};

} // namespace soma
