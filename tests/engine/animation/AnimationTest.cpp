/*
 * Plays tweens, clips and an animator over test time and checks the pose they leave on a
 * two-object scene. In the clip tests Slide supplies the motion along x, a component on `body`
 * plays it, and X() reads from the child how far playback has come.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma {
namespace {

using test::Near;

class AnimationTest : public test::EngineTest {
protected:
    /// Moves "Arm" from x 0 to x `reach` in a second.
    static std::shared_ptr<AnimationClip> Slide(std::string name, float reach, bool loop = false) {
        auto clip = std::make_shared<AnimationClip>();
        clip->clipName = std::move(name);
        clip->loop = loop;
        // Two keys, at 0 and 1 second, take three floats each. The track finds its target by name,
        // so "Arm" must match the name given to `arm`.
        clip->tracks = {{"Arm", TrackKind::Position, {0, 1}, {0, 0, 0, reach, 0, 0}}};
        return clip;
    }

    float X() const { return arm.LocalPosition().x; }

    // Must stay above `arm`, whose initialiser takes its address as the parent.
    SceneObject& body = SceneObject::Create();
    SceneObject& arm = SceneObject::Create("Arm", &body);
};

TEST_F(AnimationTest, ATweenArrivesOnTimeTheShortWayAndThenCompletes) {
    // From 350 to 30 the short way is 40 degrees up through 0, so halfway is 370, that is 10. The
    // tween runs although the object is inactive.
    arm.SetEuler({0, 350, 0});
    arm.SetActive(false);
    std::vector<Vec3> atCompletion;
    Tween::Rotate(arm, {0, 30, 0}, 1).SetEase(Ease::InOutSine).OnComplete([&] { atCompletion.push_back(arm.Euler()); });
    Pass(0.5f);
    EXPECT_THAT(arm.Euler(), Near(Vec3(0, 10, 0)));
    Pass(0.5f);
    EXPECT_THAT(atCompletion, testing::ElementsAre(Near(Vec3(0, 30, 0))));
}

TEST_F(AnimationTest, AKilledOrOrphanedTweenNeverCompletes) {
    const Action<> never = [] { ADD_FAILURE(); };
    Tween::MoveLocal(arm, {3, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(never);
    SceneObject& doomed = SceneObject::Create();
    Tween::Scale(doomed, Vec3(2), 1).OnComplete(never);
    Frames(10);
    Tween::KillAll(arm);
    doomed.Destroy();
    Pass(2);
    // Ten frames cover a third of the second: 3 * 1/3 = 1. Killing the tween leaves the arm there.
    EXPECT_NEAR(X(), 1, 1e-4);
}

TEST_F(AnimationTest, ClipsPauseResumeEndAndLoop) {
    auto& player = body.Add<ClipPlayer>();
    player.AddClip(Slide("once", 10));
    player.AddClip(Slide("loop", -10, true));
    EXPECT_FALSE(player.Play("unknown"));

    player.Play();
    Pass(0.5f);
    // Speed 0 pauses at x 5, and playing the same clip again does not rewind it.
    player.State("once")->speed = 0;
    player.Play("once");
    Pass(2);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(X(), 5, 1e-3);
    player.State("once")->speed = 1;
    Pass(0.6f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(X(), 10);

    player.Play("loop");
    Pass(2.2f);
    // The time of a looping clip runs on past its length; only the pose wraps, so 2.2 seconds show
    // 0.2 * -10 = -2.
    EXPECT_NEAR(player.State("loop")->time, 2.2, 1e-3);
    EXPECT_NEAR(X(), -2, 1e-3);
}

TEST_F(AnimationTest, AMalformedTrackIsReportedAndMovesNothing) {
    const auto clip = Slide("short", 10);
    // Leaves five floats where two position keys need six.
    clip->tracks[0].values.pop_back();
    body.Add<ClipPlayer>().AddClip(clip);
    body.Get<ClipPlayer>()->Play();
    Pass(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(log.Contains("malformed"));
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndTheEndsOfClips) {
    body.SetActive(false);
    auto& animator = body.Add<Animator>();
    animator.states = {{"Idle"}, {"Out", Slide("", 10)}, {"Back", Slide("", -10)}};
    // The second transition has no trigger, so it is taken when the clip of "Out" ends.
    animator.transitions = {{"Idle", "Out", "go"}, {"Out", "Back"}};
    body.SetActive(true);
    Pass(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("go");
    Pass(0.5f);
    EXPECT_NEAR(X(), 5, 1e-3);
    Pass(3);
    EXPECT_EQ(animator.CurrentState(), "Back");
    EXPECT_GE(animator.NormalizedTime(), 1);
    EXPECT_EQ(X(), -10);
}

} // namespace
} // namespace soma
