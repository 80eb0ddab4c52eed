#include "framework/services/ObjectTable.h"

namespace soma {

void ObjectTable::Add(std::string_view id, Any object) {
    if (!Find(id))
        mObjects[std::string(id)] = std::move(object);
}

const Any& ObjectTable::Find(std::string_view id) const {
    static const Any None;
    const auto found = mObjects.find(id);
    return found == mObjects.end() ? None : found->second;
}

// Entries leave the table before they die, as their destructors may look into it.

void ObjectTable::Remove(std::string_view id) {
    mObjects.extract(std::string(id));
}

void ObjectTable::Clear() {
    std::exchange(mObjects, {});
}

} // namespace soma
