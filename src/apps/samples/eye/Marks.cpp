/*
 * Turns a fixed list of pins, placed in millimetres on the eye, into the rows, relations and icons
 * of a model folder. For each pin the position goes through the fit into the model's space, and
 * from there to the nearest vertex of its part. Pins without a hotpoint id become marks and also
 * get a relation to their part; the others become hotpoints. Rows are gathered by part, and both
 * tables join the folder only after the last pin.
 */
#include "apps/samples/eye/Marks.h"

#include "apps/samples/eye/Landmarks.h"
#include "apps/samples/modelling/Editing.h"
#include "apps/samples/modelling/Paint.h"
#include "engine/canvas/text/Font.h"
#include "framework/util/Util.h"
#include "resources/tables/HotPointInfo.h"
#include "resources/tables/MarkStyleData.h"

namespace soma::samples::eye {
namespace {

/// The styles tell the coats, the parts in front and the fundus apart. Style 3 shows an icon.
enum Style { Coat, Front, Fundus, Pictured };

struct Pin {
    std::string part;
    /// In millimetres. The pin stands on the part's nearest vertex.
    Vec3 near;
    Vec3 outward;
    Style style;
    /// A Material Icons name.
    std::string icon;
    /// For a hotpoint: the id of its row in hotpoints.json.
    std::string hotpoint;
};

// The id of a mark is made from its part's name, so a part can carry one mark at most. Further
// pins on the same part need a hotpoint id of their own, as on the Lens, the Retina and the
// LateralRectus.
std::vector<Pin> Pins() {
    const Vec3 temporal = -axis::Right;
    // The globe is centred on the origin, so the point itself also serves as the outward
    // direction. AddMarks normalizes it.
    const auto onGlobe = [](std::string part, float polar, float azimuth, float above, Style style) {
        const Vec3 point = OnGlobe(polar, azimuth, ScleraRadius + above);
        return Pin{std::move(part), point, point, style};
    };
    // The fundus is seen from inside, so the pin looks back towards the centre. The added vector
    // tilts it up, temporally and forwards, to the side where the quarter is cut away.
    const auto onFundus = [](std::string part, Vec2 chart, Style style) {
        return Pin{std::move(part), OnFundus(chart), Normalized(-OnFundus(chart)) + Vec3(-0.4f, 0.3f, -0.4f), style};
    };
    // This leaves the style alone: the pin must come in as Pictured, or AddMarks makes no icon for
    // it.
    const auto pictured = [](Pin pin, std::string icon, std::string hotpoint = {}) {
        pin.icon = std::move(icon);
        pin.hotpoint = std::move(hotpoint);
        return pin;
    };
    const Pin onLateralRectus{"LateralRectus", OnGlobe(72, 100, ScleraRadius + 0.5f), {-1, 0.3f, -0.8f}, Pictured};
    return {
        onGlobe("Sclera", 44, 112, 0, Coat),
        {"Choroid", OnGlobe(82, 0, ChoroidRadius), temporal, Coat},
        onFundus("Retina", {4, 9}, Coat),
        {"Cornea", {0, 1.8f, -12.7f}, {-1, 0, -0.6f}, Front},
        {"Iris", {0, 4.4f, -9.6f}, {-1, 0, -0.5f}, Front},
        {"CiliaryBody", {-8, 0, -7.2f}, {-0.3f, 1, -0.3f}, Front},
        {"Lens", {-2.2f, 2.2f, -8.9f}, {-0.5f, 0.5f, -1}, Front},
        onFundus("Macula", {}, Fundus),
        onFundus("OpticDisc", DiscCentre, Fundus),
        {"OpticNerve", {5, 0.5f, 19}, {-1, 0.4f, 0}, Fundus},
        pictured({"SuperiorRectus", {0, 13, -2.5f}, {-0.7f, 0.8f, -0.7f}, Pictured}, "arrow_upward"),
        pictured(onLateralRectus, "arrow_back"),
        pictured({"Trochlea", {12, 12.6f, -7.8f}, {-0.6f, 0.6f, -0.7f}, Pictured}, "loop"),

        pictured({"Lens", {-1.4f, 1.4f, -9.2f}, {-0.5f, 0.4f, -1}, Pictured}, "visibility", "hot_Pupil"),
        pictured(onFundus("Retina", {8, 3}, Pictured), "image", "hot_Fundus"),
        pictured(onLateralRectus, "open_with", "hot_Muscles"),
    };
}

/// A glyph on a coloured disc with a white rim.
std::string IconFile(const std::string& glyph, Color ground, Color ink) {
    constexpr int Side = 96;
    Picture picture({Side, Side}, PixelFormat::RGBA32);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // How many pixels the pixel's centre lies inside the disc, whose radius is 44.16; it
            // is negative outside. Alpha rises over the first pixel to smooth the edge, and the
            // rim gives way to the ground 5.76 pixels in.
            const float inside = Side * 0.46f - glm::length(Vec2(x, y) + 0.5f - Side / 2.f);
            picture.SetPixel(x, y, Lerp(colors::White, ground, inside - Side * 0.06f).WithAlpha(Clamp01(inside)));
        }

    Font& font = Font::ForIcons();
    const Font::Bitmap bitmap = font.Rasterize(font.Ligature(glyph), Side * 0.6f, 0);
    // This centres the glyph's bitmap. One that is 58 pixels high gets a corner of 19.
    const Size corner = (Side - bitmap.size) / 2;
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x) {
            const float coverage = bitmap.pixels[y * bitmap.size.x + x] / 255.f;
            // The rows are flipped: with a height of 58, glyph row 0 lands on picture row 76 and
            // row 57 on row 19. A pixel without coverage is still written, as opaque ground, so
            // the glyph's box must stay within the rim.
            picture.SetPixel(corner.x + x, Side - 1 - corner.y - y, Lerp(ground, ink, coverage));
        }
    return std::string(AsText(picture.EncodePng().value()));
}

// The files are named after the icon and not the pin. Two pins with the same icon would share
// their files, and the later one would decide the colours.
MarkStyleData AddIcons(ModelFolder& content, const std::string& id, const Pin& pin) {
    const MarkStyleData style{id, pin.icon + "_on", pin.icon};
    const Color dark = Rgb(0x10202A);
    const auto add = [&](const std::string& name, Color ground, Color ink) {
        content.files[fmt::format("markIcon/{}.png", name)] = IconFile(pin.icon, ground, ink);
    };
    add(style.configIconName, Rgb(0x22F0FF), dark);
    if (pin.hotpoint.empty())
        add(style.markIconName, Rgb(0x334155), colors::White);
    else
        add(style.markIconName, Rgb(0xFBBF24), dark);
    return style;
}

// The distance is measured with the node's position added, but the vertex comes back in the node's
// own space. Rotation is not considered, so the node must have none. The part needs a mesh with at
// least one vertex.
Vec3 NearestVertex(const Model& model, const std::string& part, Vec3 point) {
    const ModelNode& node = model.nodes[NodeNamed(model, part)];
    const auto distance = [&](Vec3 vertex) { return glm::distance(node.pose.position + vertex, point); };
    return std::ranges::min(model.meshes[*node.mesh].positions, {}, distance);
}

} // namespace

void AddMarks(ModelFolder& content, const ModelFit& fit) {
    ModelHotPointList table;
    MarkStyleDataList styles;
    for (const Pin& pin : Pins()) {
        // With "hp_" in its id a mark point, and not its part, answers the part's row in the menu.
        const bool isMark = pin.hotpoint.empty();
        const std::string id = isMark ? "hp_" + pin.part : pin.hotpoint;
        if (isMark)
            content.relations.InfoList.push_back(
                std::make_shared<ModelRealtaionInfo>(ModelRealtaionInfo{.Id = id, .ResumeId = pin.part}));
        if (pin.style == Pictured)
            styles.InfoList.push_back(std::make_shared<MarkStyleData>(AddIcons(content, id, pin)));

        // The first pin of a part opens its row. Init follows the push so that the lookup below
        // can find the new part; later pins of that part join the same row.
        if (!table.Contains(pin.part)) {
            table.InfoList.push_back(std::make_shared<HotPointInfoList>(HotPointInfoList{pin.part}));
            table.Init();
        }
        // The style is stored as its number, \"0\" to \"3\", so the order of the enumerators is
        // part of the table's data.
        table[pin.part]->HotPointInfos.push_back(std::make_shared<HotPointInfo>(HotPointInfo{
            id, Util::Vector3ToString(NearestVertex(content.model, pin.part, fit(pin.near))),
            Util::Vector3ToString(Normalized(pin.outward)), std::to_string(pin.style), isMark ? "MK" : "HT"}));
    }
    content.AddTable(table_names::HotPoints, table);
    content.AddTable(table_names::MarkStyles, styles);
}

} // namespace soma::samples::eye
