/*
 * Reads and writes a record by walking its fields in order and handing each to the operations of
 * its type. Errors gain a field name at each level on the way out, as in "Links: item 2: Id: …".
 */
#include "engine/core/Fields.h"

#include <algorithm>

namespace soma {

Result<> Field::Read(const Json& json, const References& references) const {
    if (json.IsNull())
        return {};
    const auto read = mType->read(json, mValue, references);
    return read ? read : Fail("{}: {}", mName, read.error());
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(mFields, name, &Field::Name);
    return found == mFields.end() ? nullptr : &*found;
}

Result<> Fields::Read(const Json& json, const References& references) const {
    if (!json.As<Json::Members>())
        return Fail("expected a record");
    // Stops at the first failure, with the earlier fields already changed.
    for (const Field& field : mFields)
        if (const Json* member = json.Find(field.Name()))
            if (const auto read = field.Read(*member, references); !read)
                return read;
    return {};
}

Json Fields::Write() const {
    Json::Members members;
    for (const Field& field : mFields)
        members.emplace_back(field.Name(), field.Write());
    return members;
}

} // namespace soma
