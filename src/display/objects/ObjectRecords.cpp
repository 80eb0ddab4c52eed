/*
 * Pairs the members of each record with field names. The names are string literals of their own,
 * so renaming a member does not change its key, while editing the literal does.
 */
#include "display/objects/ObjectRecords.h"

namespace soma {

void ObjectTypeInfo::Describe(Fields& fields) {
    fields.Add("Type", Type);
    fields.Add("Attribute", Attribute);
    fields.Add("AttributeValue", AttributeValue);
}

void ObjectAttributeValue::Describe(Fields& fields) {
    fields.Add("ValueType", ValueType);
    fields.Add("Value", Value);
}

void InteractObjectInfo::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("ID", ID);
    fields.Add("Type", Type);
}

void InteractObjectData::Describe(Fields& fields) {
    fields.Add("IObjectInfos", IObjectInfos);
}

} // namespace soma
