/*
 * Works out from the live scene what is on the screen and where a press would land. ScreenArea
 * gives an object's rectangle in the engine's screen points; visibility, middles and candidate
 * points all derive from it, and ObjectAt is the hit test that confirms a candidate. Points are
 * flipped to top-left pixels on the way out and back on the way in. No result is kept between
 * calls, so an answer holds for the current frame.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <set>

#include "drive/Hand.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Strings.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace soma::drive::sight {
namespace {

/// Coarse first, for speed; the finest grid finds a nerve between two muscles.
constexpr int GridSides[] = {1, 7, 25, 121};

/// Topmost first.
std::vector<Camera*> ScreenCameras() {
    std::vector<Camera*> cameras = Camera::All();
    // A camera that draws into a texture puts nothing on the screen by itself.
    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
    // Topmost first relies on Camera::All() listing the cameras in the order in which they draw.
    std::ranges::reverse(cameras);
    return cameras;
}

Bounds SolidBounds(SceneObject& object, LayerMask layers) {
    Bounds bounds;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>())
        if (renderer->IsRunning() && renderer->Owner().IsOnLayers(layers))
            bounds.Include(renderer->WorldBounds());
    return bounds;
}

// The rectangle around the box's eight projected corners, cut to the camera's pixels. It can be
// larger than the drawn shape, so a point inside it need not hit the object.
Rect Project(const Bounds& bounds, const Camera& camera) {
    Bounds projected;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks max over min on one axis: corner 5 is binary 101, so x and z come from
        // max and y from min.
        const glm::bvec3 upper(corner & 1, corner & 2, corner & 4);
        projected.Include(camera.WorldToScreenPoint(glm::mix(bounds.min, bounds.max, upper)));
    }
    // z is the depth in front of the camera. If even the farthest corner has none, nothing of the
    // box can show.
    if (projected.max.z <= 0)
        return {};
    // A box that reaches behind the camera may show anywhere.
    if (projected.min.z <= 0)
        return camera.PixelRect();
    return camera.PixelRect().Intersection({Vec2(projected.min), Vec2(projected.max)});
}

/// In the engine's screen points; empty for an object that is not visible.
Rect ScreenArea(SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return {};
    // An object on a canvas is judged by the canvas alone and never falls through to the cameras.
    if (Canvas::RootOf(object))
        return Canvas::VisibleRect(object);
    // The topmost camera that shows some of the object decides, even if a lower one shows it too.
    for (const Camera* camera : ScreenCameras()) {
        const Bounds bounds = SolidBounds(object, camera->layers);
        if (const Rect area = bounds.IsEmpty() ? Rect{} : Project(bounds, *camera); !area.IsEmpty())
            return area;
    }
    return {};
}

// For visible objects only: a hidden one has an empty area, whose center means nothing.
Vec2 Middle(SceneObject& object) {
    return Hand::Flip(glm::floor(ScreenArea(object).Center()));
}

/// Whole pixels from the top left, from the middle outwards.
std::vector<Vec2> Grid(const Rect& area, int side) {
    // No more points than pixels along each axis: an area 10.5 by 3 with side 25 gets 11 by 3
    // points. They sit at the middles of equal cells, so a width of 70 with side 7 is sampled at
    // 5, 15 and so on up to 65.
    const Size count = glm::min(Size(side), Size(glm::ceil(area.Extent())));
    std::vector<Vec2> points;
    for (int row = 0; row < count.y; ++row)
        for (int column = 0; column < count.x; ++column)
            points.push_back(
                Hand::Flip(glm::floor(area.min + area.Extent() * (Vec2(column, row) + 0.5f) / Vec2(count))));
    const Vec2 middle = Hand::Flip(area.Center());
    // Points equally far from the middle keep their row order, so the same scene gives the same
    // choice again.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, middle); });
    return points;
}

bool Reaches(Vec2 point, const SceneObject& object) {
    const SceneObject* hit = ObjectAt(point);
    // A caption lets the pointer through to the button or panel that it lies on.
    const bool isCaption = Canvas::RootOf(object) && !object.Get<PointerHandler>();
    return hit && (hit->IsWithin(object) || (isCaption && object.IsWithin(*hit)));
}

/// Not on the object's very edge, and not on a smaller control inside it.
bool ReachesSurely(Vec2 point, const SceneObject& object) {
    constexpr float Margin = 2;
    const Vec2 around[] = {{0, 0}, {Margin, 0}, {-Margin, 0}, {0, Margin}, {0, -Margin}};
    // ObjectAt is not null in the second half: the first offset is zero, and Reaches fails where
    // nothing is hit.
    return std::ranges::all_of(around, [&](Vec2 offset) { return Reaches(point + offset, object); }) &&
           ObjectAt(point)->GetInParents<Control>() == object.GetInParents<Control>();
}

using ReachTest = bool (*)(Vec2, const SceneObject&);
// In order of preference: every grid is searched for a point well inside before a point at an edge
// will do.
constexpr ReachTest EveryReach[] = {ReachesSurely, Reaches};
constexpr ReachTest AnyReach[] = {Reaches};
// At most 1 + 9 = 10 points, against 1 + 49 + 625 + 14641 for each test of a full search.
constexpr int GlanceSides[] = {1, 3};

// The slash put before both path and name makes whole path parts match: "Knob" finds "Panel/Knob"
// but not "Panel/BigKnob".
std::vector<SceneObject*> Named(std::string_view name) {
    std::vector<SceneObject*> named;
    for (SceneObject* root : World::Roots())
        for (SceneObject* object : root->Subtree())
            if (("/" + object->Path()).ends_with(fmt::format("/{}", name)))
                named.push_back(object);
    return named;
}

// The children are printed into a string of their own first, because a parent that is not visible
// still gets a line, without a position, when something below it is visible.
void PrintTree(SceneObject& object, int depth, std::string& out) {
    if (!object.IsActiveInHierarchy())
        return;
    std::string below;
    for (SceneObject* child : object.Children())
        PrintTree(*child, depth + 1, below);
    const bool visible = IsVisible(object);
    if (!visible && below.empty())
        return;
    out += std::string(2 * depth, ' ') + object.Name();
    if (visible)
        out += fmt::format("  @{} {}", Middle(object).x, Middle(object).y);
    if (const Text* text = object.Get<Text>(); visible && text && !text->text.empty())
        out += fmt::format("  \"{}\"", strings::Replace(text->PlainText(), "\n", "\\n"));
    out += '\n' + below;
}

} // namespace

bool IsVisible(SceneObject& object) {
    return !ScreenArea(object).IsEmpty();
}

Result<std::vector<SceneObject*>> FindVisible(std::string_view name) {
    std::vector<SceneObject*> objects = Named(name);
    if (objects.empty())
        return Fail("there is no object \"{}\"", name);
    std::erase_if(objects, [](SceneObject* object) { return !IsVisible(*object); });
    if (objects.empty())
        return Fail("\"{}\" is hidden", name);
    return objects;
}

// A canvas hit wins over every collider. Otherwise the ray goes through the cameras from the top,
// and one whose ray hits nothing on its layers leaves the point to the next.
SceneObject* ObjectAt(Vec2 point) {
    const Vec2 onScreen = Hand::Flip(point);
    if (const auto hits = Canvas::AllHitsAt(onScreen); !hits.empty())
        return &hits.front().graphic->Owner();
    for (const Camera* camera : ScreenCameras())
        if (camera->PixelRect().Contains(onScreen))
            if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(onScreen), camera->farClip, camera->layers))
                return hit->object;
    return nullptr;
}

Result<Vec2> ClickPoint(SceneObject& object, Effort effort) {
    const Rect area = ScreenArea(object);
    if (area.IsEmpty())
        return Fail("\"{}\" is hidden", object.Name());
    // Each look at a point gathers the whole canvas again, so a glance takes few and accepts an edge.
    const bool glances = effort == Effort::Glance;
    const auto tests = glances ? std::span<const ReachTest>(AnyReach) : std::span<const ReachTest>(EveryReach);
    for (const auto test : tests)
        for (const int side : glances ? std::span<const int>(GlanceSides) : std::span<const int>(GridSides))
            for (const Vec2& point : Grid(area, side))
                if (test(point, object))
                    return point;
    // The middle stands for the whole area here: whatever is hit there is named as the cover.
    if (const SceneObject* cover = ObjectAt(Middle(object)))
        return Fail("\"{}\" is covered by \"{}\"", object.Name(), cover->Path());
    return Fail("\"{}\" does not take the pointer", object.Name());
}

Result<Vec2> ClickPoint(std::string_view name) {
    const auto objects = FindVisible(name);
    if (!objects)
        return Fail(objects);
    // Always overwritten, since FindVisible never succeeds with an empty list. If no object has a
    // click point, the error is that of the last one tried.
    Result<Vec2> point;
    for (SceneObject* object : *objects)
        if ((point = ClickPoint(*object)))
            break;
    return point;
}

Result<Vec2> Where(std::string_view name) {
    const auto objects = FindVisible(name);
    if (!objects)
        return Fail(objects);
    // The fallback is the first visible object's middle, while a click point may come from a later
    // object of the same name.
    return ClickPoint(name).value_or(Middle(*objects->front()));
}

Result<std::string> TextOf(std::string_view name) {
    const auto objects = FindVisible(name);
    if (!objects)
        return Fail(objects);
    SceneObject& object = *objects->front();
    if (const InputField* field = object.Get<InputField>())
        return field->Value();

    const std::vector<Text*> texts = object.GetAllInChildren<Text>();
    // Having no text component is an error, but having only hidden ones gives an empty string.
    if (texts.empty())
        return Fail("\"{}\" has no text", name);
    std::vector<std::string> lines;
    for (const Text* text : texts)
        if (text->IsRunning() && IsVisible(text->Owner()))
            lines.push_back(text->PlainText());
    return fmt::to_string(fmt::join(lines, "\n"));
}

Result<std::int64_t> PicturePixels(std::string_view name) {
    const auto objects = FindVisible(name);
    if (!objects)
        return Fail(objects);
    // Keyed by texture, so two images that share one of 100 by 50 add 5000 pixels, not 10000.
    std::set<const Texture*> held;
    for (const Image* image : objects->front()->GetAllInChildren<Image>())
        if (image->sprite && image->sprite->texture)
            held.insert(image->sprite->texture.get());
    std::int64_t pixels = 0;
    for (const Texture* texture : held)
        pixels += std::int64_t{texture->Width()} * texture->Height();
    return pixels;
}

std::string Tree() {
    std::string tree;
    for (SceneObject* root : World::Roots())
        PrintTree(*root, 0, tree);
    return std::string(strings::Trim(tree));
}

} // namespace soma::drive::sight
