// A model folder's mark table, and a pen stroke from each of its marks: the stroke follows the pointer over the model,
// so a mark that stands anywhere may end a stroke there. The marks go to the pen before the table leaves any out.

#include "framework/util/Util.h"
#include "fuzz/Fuzz.h"
#include "media/notes/BezierLinePath.h"
#include "resources/tables/HotPointInfo.h"

namespace soma::fuzz {

std::vector<Bytes> Seeds() {
    const std::string_view table =
        R"({"InfoList":[{"Id":"Cornea","HotPointInfos":[)"
        R"({"Id":"hp_Cornea","Position":"0.000,0.120,1.150","Forward":"0,0,1","Type":"MK"},)"
        R"x({"Id":"hp_Lens","Position":"(-0.5,0.25,0.75)","Forward":"0,0,1","Type":"HT"}]}]})x";
    return {{table.begin(), table.end()}};
}

void Run(ByteView input) {
    auto table = FromJson<ModelHotPointList>(AsText(input));
    if (!table)
        return;
    std::vector<Vec3> stroke{{0, 0, 0}};
    for (const auto& group : table->InfoList)
        for (const auto& mark : group ? group->HotPointInfos : std::vector<std::shared_ptr<HotPointInfo>>{})
            if (const auto place = Util::StringToVector3(mark ? mark->Position : ""))
                stroke.push_back(*place);
    for (std::size_t end = 2; end <= std::min<std::size_t>(stroke.size(), 64); ++end) {
        BezierLinePath path;
        path.Interpolate(std::span(stroke).first(end), 0.3f);
        std::ignore = path.GetDrawingPoints2();
    }
    table->Init();
}

} // namespace soma::fuzz
