#include "resources/tables/HotPointInfo.h"

#include "engine/core/Log.h"
#include "framework/util/Util.h"

namespace soma {

void HotPointInfo::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Position", Position);
    fields.Add("Forward", Forward);
    fields.Add("Style", Style);
    fields.Add("Type", Type);
}

void HotPointInfoList::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Type", Type);
    fields.Add("HotPointInfos", HotPointInfos);
}

void ModelHotPointList::Init() {
    const auto isMisplaced = [](const HotPointInfoList& group, const HotPointInfo& mark) {
        const auto place = Util::StringToVector3(mark.Position);
        if (place && glm::length(*place) <= MostMarkDistance)
            return false;
        Log::Warning("Marker \"{}\" on \"{}\" is left out: its place \"{}\" is not within {} units", mark.Id, group.Id,
                     mark.Position, MostMarkDistance);
        return true;
    };
    for (const auto& group : InfoList)
        if (group)
            std::erase_if(group->HotPointInfos, [&](const auto& mark) { return mark && isMisplaced(*group, *mark); });
    IndexedTable::Init();
}

bool ModelHotPointList::ContainsType(const std::string& type) const {
    return FindTyped(&HotPointInfo::Type, type) != nullptr;
}

std::optional<std::string> ModelHotPointList::ContainsID(const std::string& id) const {
    const HotPointInfo* mark = FindTyped(&HotPointInfo::Id, id);
    return mark ? std::optional(mark->Type) : std::nullopt;
}

const HotPointInfo* ModelHotPointList::FindTyped(std::string HotPointInfo::* field, const std::string& value) const {
    Log::Info("{}", value);
    if (value.empty())
        return nullptr;
    for (const auto& group : InfoList)
        for (const auto& mark : group->HotPointInfos)
            if (!mark->Type.empty() && (*mark).*field == value)
                return mark.get();
    return nullptr;
}

} // namespace soma
