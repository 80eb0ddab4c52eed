#include <deque>

#include "anatomy/manager/ShownModel.h"
#include "drive/Hand.h"
#include "engine/assets/Builtin.h"
#include "engine/render/Camera.h"
#include "engine/render/Highlighter.h"
#include "engine/render/PinBatch.h"
#include "engine/scene/Template.h"
#include "framework/binding/ViewModelBinder.h"
#include "support/ModelFolders.h"
#include "support/ViewerJourney.h"
#include "tools/editor/ModelToolViewModel.h"

namespace soma::test {
namespace {

/// The pixels of a picture that are set.
struct Mask {
    Size size;
    std::vector<bool> set = std::vector<bool>(static_cast<std::size_t>(size.x * size.y));

    std::vector<bool>::reference operator()(int x, int y) { return set[static_cast<std::size_t>(y * size.x + x)]; }
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.x && y < size.y && set[static_cast<std::size_t>(y * size.x + x)];
    }
    int Count() const { return static_cast<int>(std::ranges::count(set, true)); }
    /// Width and height of the box round them.
    Vec2 Extent() const {
        Vec2 low(size), high(-1);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (At(x, y))
                    low = glm::min(low, Vec2(x, y)), high = glm::max(high, Vec2(x, y));
        return glm::max(high - low + 1.f, Vec2(0));
    }
};

/// Where the pictures differ, and `keep` holds for the pixel of `first`.
template <class Keep>
Mask Differing(const Picture& first, const Picture& second, Keep keep) {
    Mask mask{first.GetSize()};
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
            mask(x, y) =
                ColorDistance(first.GetPixel(x, y), second.GetPixel(x, y)) > 0.05f && keep(first.GetPixel(x, y));
    return mask;
}
Mask Differing(const Picture& first, const Picture& second) {
    return Differing(first, second, [](Color) { return true; });
}

/// Unlike the red part that the marker stands on, and its white collar.
constexpr Color BallBlue{0.1f, 0.3f, 1, 1};

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

/// The marks' renderers draw themselves in place of their batches, as they did before there were batches, until it is
/// undone.
class DrawnThemselves {
public:
    DrawnThemselves() {
        for (SceneObject* root : World::Roots())
            for (Renderer* renderer : root->GetAllInChildren<Renderer>(Search::InactiveToo))
                if (dynamic_cast<PinBatch*>(renderer) || renderer->drawnByBatch)
                    mChanged.emplace_back(renderer);
        Flip();
    }
    DrawnThemselves(const DrawnThemselves&) = delete;
    ~DrawnThemselves() { Flip(); }

private:
    void Flip() const {
        for (Renderer* renderer : mChanged)
            if (renderer && dynamic_cast<PinBatch*>(renderer))
                renderer->SetEnabled(!renderer->IsEnabled());
            else if (renderer)
                renderer->drawnByBatch = !renderer->drawnByBatch;
    }

    std::vector<Handle<Renderer>> mChanged;
};

/// Shots of the same moment as the batches draw the marks and as the marks would draw themselves.
struct BothWays {
    Picture batched, themselves;
};

class MarksLook : public ViewerJourney {
protected:
    BothWays ShotsBothWays(std::string_view name) {
        BothWays shots{.batched = Shot(fmt::format("{}-batched", name))};
        {
            const DrawnThemselves before;
            Run("settle");
            shots.themselves = Shot(fmt::format("{}-themselves", name));
        }
        Run("settle");
        return shots;
    }

    void Edit(const std::string& name) {
        Run(fmt::format("answer {}/manifest.dat \n click Toggle_载入模型 \n frames 3 \n settle",
                        WriteModel(home / ("models/" + name))));
    }

    /// The editor on the small model, with a blue marker on "Left", seen from above: a drag of `slant` pixels turns the
    /// view that far.
    anatomy::IModelView& SlantedMarker(int slant = 120, bool started = false) {
        if (!started)
            Start({"editor", "--size", "2560x1440"});
        Run("until Toggle_载入模型");
        Edit("small");
        Run("click Toggle_标注编辑 \n keydown ctrl \n click Left \n keyup ctrl \n frames 2");
        Run(fmt::format("drag 1280 600 1280 {} 10 \n settle", 600 + slant));
        anatomy::IModelView& marker = *ViewModelBinder::Add<soma::ModelToolViewModel>().HotpointModelViews[0];
        marker.Trans()->Get<MeshRenderer>()->FirstMaterial()->baseColor = BallBlue;
        Run("settle");
        return marker;
    }

    /// The pixels of the marker, and of its ball alone, which is blue unlike its collar and its part.
    std::pair<Mask, Mask> MarkerPixels(anatomy::IModelView& marker, const Picture& shown) {
        marker.Hide();
        Run("settle");
        const Picture hidden = Shot();
        marker.Show();
        Run("settle");
        return {Differing(shown, hidden),
                Differing(shown, hidden, [](Color c) { return c.b > c.r + 0.15f && c.b > c.g; })};
    }
};

/// The key light comes from one side, so one half of a pin's ball is brighter than the other, as it was when each pin
/// was a flattened ball of its own.
TEST_F(MarksLook, APinIsLitAsTheFlattenedBallItWas) {
    Start({"player", SampleEye(), "--size", "1280x720"});
    Run("settle \n click Toggle_标识 \n settle");
    const BothWays shots = ShotsBothWays("pins");
    const Camera& camera = *Camera::Main();
    int pins = 0;
    for (SceneObject* root : World::Roots())
        for (const Renderer* ring : root->GetAllInChildren<Renderer>()) {
            if (ring->Owner().Name() != "Ring")
                continue;
            const SceneObject& ball = *ring->Owner().Parent();
            SCOPED_TRACE(ball.Name());
            const Vec3 middle = camera.WorldToScreenPoint(ball.Position());
            const float radius = glm::distance(
                Vec2(camera.WorldToScreenPoint(ball.Position() + camera.Owner().Right() * (ball.WorldScale().x / 2))),
                Vec2(middle));
            ASSERT_GT(radius, 6) << "large enough to show its shading";
            const Vec2 centre = drive::Hand::Flip(Vec2(middle));
            // The mean brightness, and how much brighter it is right of its middle than left, and above than below.
            const auto shading = [&](const Picture& shot) {
                Vec2 sums(0), counts(0);
                float all = 0;
                int count = 0;
                for (int dy = -static_cast<int>(radius); dy <= static_cast<int>(radius); ++dy)
                    for (int dx = -static_cast<int>(radius); dx <= static_cast<int>(radius); ++dx) {
                        if (glm::length(Vec2(dx, dy)) > 0.8f * radius)
                            continue;
                        const float light =
                            Brightness(shot.GetPixel(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy));
                        all += light;
                        ++count;
                        for (int axis = 0; axis < 2; ++axis)
                            if (const int side = axis == 0 ? dx : -dy; side != 0) {
                                sums[axis] += side > 0 ? light : -light;
                                counts[axis] += 0.5f;
                            }
                    }
                return std::pair(all / static_cast<float>(count), sums / counts);
            };
            const auto [meanBefore, slopeBefore] = shading(shots.themselves);
            const auto [mean, slope] = shading(shots.batched);
            // Some are too small, or lie in shade, to show which side is lit.
            if (glm::length(slopeBefore) < 0.04f)
                continue;
            EXPECT_NEAR(mean, meanBefore, 0.06f);
            EXPECT_LT(glm::distance(slope, slopeBefore), 0.35f * glm::length(slopeBefore) + 0.02f)
                << "brighter on the same side and as much: " << slope.x << " " << slope.y << " against "
                << slopeBefore.x << " " << slopeBefore.y;
            ++pins;
        }
    EXPECT_GE(pins, 3);
}

/// Its ball is as large as it was when each marker drew its own ball and collar, and at a slant the collar hides as
/// much of its lower half.
TEST_F(MarksLook, AMarkersBallHasTheSizeAndOutlineOfItsOwnBall) {
    anatomy::IModelView& marker = SlantedMarker(0);
    // Each turns the view further down.
    for (const int slant : {0, 50, 100}) {
        SCOPED_TRACE(slant);
        if (slant > 0)
            Run("drag 1280 600 1280 650 6 \n settle");
        const BothWays shots = ShotsBothWays(fmt::format("slant{}", slant));
        const Mask ball = MarkerPixels(marker, shots.batched).second;
        const DrawnThemselves themselves;
        const Mask ballBefore = MarkerPixels(marker, shots.themselves).second;

        const Vec2 extent = ball.Extent(), before = ballBefore.Extent();
        int apart = 0;
        for (int y = 0; y < ball.size.y; ++y)
            for (int x = 0; x < ball.size.x; ++x)
                apart += ball.At(x, y) != ballBefore.At(x, y);

        ASSERT_GT(before.x, 30);
        EXPECT_LT(apart, ballBefore.Count() / 20) << "pixels of one ball and not the other, " << extent.x << "x"
                                                  << extent.y << " against " << before.x << "x" << before.y;
    }
}

/// The outline of a selected marker lies round what is drawn of it, with no gap and over none of it.
TEST_F(MarksLook, ASelectedMarkersOutlineHugsWhatIsDrawn) {
    anatomy::IModelView& marker = SlantedMarker();
    Highlighter& highlighter = *marker.Trans()->Get<Highlighter>();
    highlighter.On(colors::Green, 0);
    Run("settle");
    const Picture outlined = Shot("outlined");
    highlighter.Off(0);
    Run("settle");
    const Picture plain = Shot();
    const Mask drawn = MarkerPixels(marker, plain).first, outline = Differing(outlined, plain);
    ASSERT_GT(drawn.Count(), 100);
    ASSERT_GT(outline.Count(), drawn.Count() / 4);

    // Within the outline lies what it encloses: all that cannot be reached from the picture's edge without crossing it.
    Mask outside{plain.GetSize()};
    std::deque<Size> open{{0, 0}};
    outside(0, 0) = true;
    while (!open.empty()) {
        const Size at = open.front();
        open.pop_front();
        for (const Size& step : {Size(1, 0), Size(-1, 0), Size(0, 1), Size(0, -1)}) {
            const Size next = at + step;
            if (next.x < 0 || next.y < 0 || next.x >= plain.Width() || next.y >= plain.Height() ||
                outside.At(next.x, next.y) || outline.At(next.x, next.y))
                continue;
            outside(next.x, next.y) = true;
            open.push_back(next);
        }
    }
    int covered = 0, bare = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x) {
            covered += drawn.At(x, y) && outline.At(x, y);
            bare += !drawn.At(x, y) && !outline.At(x, y) && !outside.At(x, y);
        }
    // Its glow meets the marker's smoothed edge.
    EXPECT_LT(covered, drawn.Count() / 15) << "pixels of the marker under its outline";
    EXPECT_LT(bare, drawn.Count() / 50) << "pixels within the outline that show no marker";
}

/// The batch of the markers is on their layer, so that a camera that leaves that layer out leaves out the markers, and
/// it goes when another model leaves no markers to draw.
TEST_F(MarksLook, TheMarkersBatchIsOnTheirLayerAndGoesWithThem) {
    Start({"editor", "--size", "2560x1440"});
    // The editor's own, which it keeps.
    const auto markers = Builtin::Load<Template>("Markpoint/EditorHotpoint");
    const TemplateObject kept = markers->root;
    constexpr int Layer = 3;
    markers->root.fields.Set("layer", Layer);
    for (TemplateObject& child : markers->root.children)
        child.fields.Set("layer", Layer);
    anatomy::IModelView& marker = SlantedMarker(120, true);
    const Picture shown = Shot();
    const Mask drawn = MarkerPixels(marker, shown).first;
    ASSERT_GT(drawn.Count(), 100);
    ASSERT_EQ(marker.Trans()->Layer(), Layer);

    Camera& camera = *Camera::Main();
    camera.layers &= ~(LayerMask{1} << Layer);
    Run("settle");
    EXPECT_EQ(MarkerPixels(marker, Shot()).first.Count(), 0) << "a camera that leaves out their layer draws none";
    camera.layers |= LayerMask{1} << Layer;
    markers->root = kept;

    Run("click Toggle_保存 \n frames 2");
    Edit("other");
    ASSERT_EQ(Handle(anatomy::ShownModel())->ModelPath, home / "models/other");
    std::vector<std::string> batches;
    for (SceneObject* root : World::Roots())
        for (const PinBatch* batch : root->GetAllInChildren<PinBatch>(Search::InactiveToo))
            batches.push_back(batch->Owner().Path());
    EXPECT_THAT(batches, testing::IsEmpty()) << "the other model has no markers";
}

} // namespace
} // namespace soma::test
