#include "resources/tables/HotPointInfo.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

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

namespace {

/// Whether the place is three numbers of which one is not finite or lies further off. A place that is not three numbers
/// is told where the mark is placed, as the editor may still mend it.
bool IsOutOfReach(std::string_view place) {
    const std::vector<std::string> parts =
        strings::Split(strings::Replace(strings::Replace(place, "(", ""), ")", ""), ',');
    if (parts.size() != 3)
        return false;
    double squared = 0;
    for (const std::string& part : parts) {
        std::string_view number = strings::Trim(part);
        if (number.starts_with('+'))
            number.remove_prefix(1);
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || end != number.data() + number.size())
            return false;
        // Too large for a double, or too small: only the first is out of reach.
        if (error == std::errc::result_out_of_range)
            value = strings::Lower(number).contains("e-") ? 0 : HUGE_VAL;
        squared += value * value;
    }
    return !(squared <= double(ModelHotPointList::MostMarkDistance) * ModelHotPointList::MostMarkDistance);
}

} // namespace

void ModelHotPointList::Init() {
    for (const auto& group : InfoList)
        if (group)
            std::erase_if(group->HotPointInfos, [&group](const auto& mark) {
                if (!mark || !IsOutOfReach(mark->Position))
                    return false;
                Log::Warning("Marker \"{}\" on \"{}\" is left out: its place \"{}\" is not within {} units", mark->Id,
                             group->Id, mark->Position, MostMarkDistance);
                return true;
            });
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
