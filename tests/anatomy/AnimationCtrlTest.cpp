/*
 * Tests playing, pausing, seeking and freezing the clips of a small model. The fixture opens the
 * model, and the tests drive the view model's events and compare the height of the part "Middle"
 * with the time that has passed.
 */
#include "anatomy/animation/AnimationCtrl.h"

#include "anatomy/ShowerTest.h"

namespace soma::test {
namespace {

class AnimationCtrlTest : public ShowerTest {
protected:
    AnimationCtrlTest() { OpenSmall("A", ModelType::ANIMATION); }

    static float Height() { return Part("Middle").LocalPosition().y; }
    bool IsPlaying() const { return clips.IsAnimationPlay.Value(); }

    AnimationViewModel& clips = ViewModelBinder::Add<AnimationViewModel>();
};

TEST_F(AnimationCtrlTest, PlaysPausesStopsAndRunsOut) {
    EXPECT_EQ(clips.AnimListInfo->InfoList.size(), 2u);
    EXPECT_FALSE(IsPlaying());
    clips.Play();
    Pass(0.5f);
    EXPECT_NEAR(clips.AnimSeekValue.Value(), 0.5, 2 * Step);
    clips.Pause();
    const float paused = Height();
    Pass(1);
    EXPECT_NEAR(paused, 0.5, 2 * Step);
    EXPECT_EQ(Height(), paused);
    EXPECT_FALSE(IsPlaying());

    clips.Stop();
    EXPECT_EQ(Height(), 0);
    EXPECT_EQ(clips.AnimSeekValue.Value(), 0);
    // The seek also starts the play. From frame 24 at most 0.4 seconds are left, so the clip runs
    // out and rests at its end, height 1.
    World::FindComponent<AnimationCtrl>()->SeekFrame(24);
    EXPECT_TRUE(IsPlaying());
    Pass(0.4f);
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(Height(), 1);
}

TEST_F(AnimationCtrlTest, ASeekHoldsTheChosenClipAlsoBeforeAnyPlay) {
    clips.AnimInvertSeekValue.SetValue(0.25f);
    Pass(1);
    EXPECT_FLOAT_EQ(Height(), 0.25f);

    clips.OnSetAnimClipName("Drop");
    clips.OnSetAnimClipName("");
    clips.Stop();
    clips.AnimInvertSeekValue.SetValue(0.5f);
    Pass(1);
    // The sign tells the clips apart: -0.5 shows that "Drop" is still chosen after the empty name
    // and the stop.
    EXPECT_FLOAT_EQ(Height(), -0.5f);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(AnimationCtrlTest, APieceWithoutClipsDoesNotEndThePlayButAnUnknownClipDoes) {
    // This controller has nothing to play, and must not report the play as finished while the
    // model's own clip still runs.
    SceneObject::Create("Still").Add<AnimationCtrl>();
    clips.Play();
    Pass(0.3f);
    EXPECT_TRUE(IsPlaying());

    clips.OnSetAnimClipName("Unknown");
    Pass(0.3f);
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(Height(), 0);
}

TEST_F(AnimationCtrlTest, AFrozenModelComesBackAtItsFirstFrame) {
    clips.Play();
    Pass(0.5f);
    OpenSmall("A/child");
    EXPECT_FALSE(model.EnableAnim.Value());
    // The event has no listener left while the child is on show.
    EXPECT_FALSE(clips.Play);
    EXPECT_FALSE(IsPlaying());

    manager.BackOff();
    Frames(3);
    EXPECT_TRUE(model.EnableAnim.Value());
    // Back at 0, not at the height it had reached when it was frozen.
    EXPECT_EQ(Height(), 0);
    EXPECT_FALSE(IsPlaying());
}

} // namespace
} // namespace soma::test
