/*
 * Tests how the anatomy manager loads, stacks, brings back and unloads models, and what the view
 * model publishes on the way. Note records events and load actions by name in one list, so their
 * order can be compared, and Take empties that list, so each check sees what came since the last
 * one. WaitPageWatch listens in the UI area to tell whether the wait page is asked for. Looks
 * describes the parts on show with one character each.
 */
#include "anatomy/ShowerTest.h"
#include "anatomy/showers/SceneShower.h"
#include "engine/io/Files.h"
#include "engine/physics/Physics.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Stands where the UI manager would, and knows whether the wait page is up.
struct WaitPageWatch : AreaManager<WaitPageWatch> {
    bool isUp = false;

    // Any code other than "UI_SHOW" counts as down, so the last message decides.
    void Excute(std::string_view code, const Any&) override { isUp = code == "UI_SHOW"; }
};

class ManagerTest : public ShowerTest {
protected:
    ManagerTest() {
        ManagerCenter::RegistArea<WaitPageWatch>(AreaCode::UI);
        model.LoadReset.Add(Note("reset"));
        model.LoadModelCompleted.Add(Note("completed"));
    }

    Action<> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    static bool IsWaiting() { return WaitPageWatch::Instance().isUp; }

    /// Frozen ones too.
    static long Models() { return std::ranges::count(World::Roots(), "Root", &SceneObject::Name); }

    // Writes a good model and then changes one text field of its Config.dat, picked by the pointer
    // to member. The rest of the folder stays valid, so a different outcome can come only from
    // that field.
    std::string WriteChanged(std::string_view name, std::string BundleInfoData::* field, std::string value) {
        const std::string path = WriteModel(folder / name);
        auto record = FromJson<BundleInfoData>(Files::ReadText(path + "/Config.dat").value()).value();
        record.*field = std::move(value);
        EXPECT_TRUE(Files::Write(path + "/Config.dat", ToJson(record)));
        return path;
    }

    std::vector<std::string> events;
};

TEST_F(ManagerTest, ALoadPublishesTheModelAndRunsItsActionTwoFramesLater) {
    const std::string path = WriteModel(folder / "A");
    manager.Load(path, Note("action"));
    EXPECT_TRUE(IsWaiting());
    // The two events are in, but the action is not: the wait page has to be down already, the next
    // frame still brings no action, and the one after it does.
    ASSERT_TRUE(RunUntil([&] { return events.size() == 2; }));
    EXPECT_FALSE(IsWaiting());
    Frames();
    EXPECT_THAT(Take(), ElementsAre("reset", "completed"));
    Frames();
    EXPECT_THAT(Take(), ElementsAre("action"));

    EXPECT_EQ(model.LoadModelPath, path);
    EXPECT_EQ(model.ModelInfo.Value()->NameCN, "小模型");
    EXPECT_EQ(model.CurrentAnatomyModelViews.Count(), 3);
    EXPECT_EQ(manager.currentBundleName(), "Small");
    const ModelShowerBase& shower = *manager.CurrentModelControl();
    EXPECT_EQ(shower.ModelRealtaionInfoList->GetInfo("Left")->NameCN, "左块");
    const auto assets =
        BundleResManager::Instance().LoadAsset<ModelAssetsInfo>(shower.BundleInfo->BundlePath + "/ModelAssets");
    EXPECT_FLOAT_EQ(model.CurrentCameraBasicData.Value()->InitDis, assets->InitDis + 0.84375f);

    // The path is already on show, so the action runs within the call, and neither a reset nor a
    // completed event comes with it.
    manager.Load(path, Note("action"));
    EXPECT_THAT(Take(), ElementsAre("action"));
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(ManagerTest, EachKindShowsWhatItShould) {
    struct Case {
        ModelType kind;
        // One character each for Left, Middle and Right: 'o' is plain, '*' selected, '-' hidden
        // and 'x' transparent. "*oo" means that only Left is selected.
        std::string selected, hidden, xrayed;
        bool drags, hasClips;
    };
    const Case cases[] = {{ModelType::ANATOMY, "*oo", "-oo", "xoo", true, false},
                          {ModelType::ANIMATION, "*oo", "-oo", "xoo", true, true},
                          {ModelType::SINGLE, "ooo", "ooo", "ooo", false, false},
                          {ModelType::SINGLE_LIGHT, "*oo", "-oo", "xoo", false, false},
                          {ModelType::SINGLE_ANATOMY, "ooo", "-oo", "ooo", true, false},
                          {ModelType::ANIMATION_SINGLE, "ooo", "ooo", "ooo", false, true}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(EnumName(expected.kind));
        OpenSmall(EnumName(expected.kind), expected.kind);
        // A folder of such a name replaces the model before it, so one root remains after each
        // round.
        EXPECT_EQ(Models(), 1);
        EXPECT_EQ(model.EnableAnim.Value(), expected.hasClips);
        Click("Left");
        // The count goes up for the kinds that do not highlight a selection as well.
        EXPECT_EQ(model.CurrentSelectedCount.Value(), 1);
        EXPECT_EQ(Looks(), expected.selected);
        Send(HIDE_SELECTION);
        EXPECT_EQ(Looks(), expected.hidden);
        // Brings Left back, so that the check for transparency starts from a plain model.
        Send(CANCEL);
        Click("Left");
        Send(TRANSPARENT_SELECTION);
        EXPECT_EQ(Looks(), expected.xrayed);

        const Vec3 home = Part("Right").Position();
        Send(DRAG_MOVE, true);
        hand.Drag(PixelOf(home), EmptySpace, 4);
        EXPECT_EQ(Part("Right").Position() != home, expected.drags);
        // For the kinds that can be dragged this has to undo the move; in the others the part has
        // not left its place.
        Send(RESET);
        EXPECT_THAT(Part("Right").Position(), Near(home));
    }
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(ManagerTest, ASubModelFreezesItsParentWhichComesBackReset) {
    ModelFolder content = SmallModel();
    ModelExtensionInfoList links;
    links.InfoList = {std::make_shared<ModelExtensionInfo>()};
    content.AddTable(table_names::Links, links);
    const std::string parent = WriteModel(folder / "A", content);
    Open(parent);
    // With a single model on the stack this must not take it away: the child loaded below still
    // makes the count 2.
    manager.BackOff();
    Send(ANATOMY, true);
    // The selection is left in place, so that the return to the parent has something to reset.
    Click("Left");
    SceneObject& parentsMiddle = Part("Middle");

    OpenSmall("A/childB");
    EXPECT_EQ(model.ModelStackCount.Value(), 2);
    EXPECT_EQ(manager.CurrentModelControl()->parentBundlID, parent + "/");
    // This is the parent's link. The small model brings none, as the 0 for "C" at the end shows,
    // so loading a sub-model has to leave the list alone.
    EXPECT_EQ(model.CurrentExtensionList.Count(), 1);
    model.SelectModelEvent(&Part("Middle"));
    EXPECT_EQ(Looks(), "o*o");
    // The frozen parent has a part of the same name, which must not take on the highlight meant
    // for the child's.
    EXPECT_NE(parentsMiddle.Get<Renderer>()->MaterialFor(0).baseColor, colors::Yellow);

    Take();
    manager.BackOff();
    EXPECT_THAT(Take(), ElementsAre("reset", "completed"));
    EXPECT_EQ(model.LoadModelPath, parent);
    EXPECT_EQ(model.ModelStackCount.Value(), 1);
    Pass(3);
    EXPECT_EQ(Models(), 1);
    // The very object from before the freeze, so the parent was kept and not loaded anew.
    EXPECT_EQ(model.CurrentAnatomyModelViews[1]->Trans(), &parentsMiddle);
    Click("Right");
    EXPECT_EQ(Looks(), "oo*");

    OpenSmall("C");
    EXPECT_EQ(model.CurrentExtensionList.Count(), 0);
}

TEST_F(ManagerTest, AModelOnTheStackComesBackAtOnceAndAnotherReplacesAll) {
    const std::string parent = OpenSmall("A");
    const std::string first = OpenSmall("A/child1");
    OpenSmall("A/child2");
    Take();
    manager.Load(first, Note("action"));
    // All three come within the call, because the model is still on the stack. The wait of two
    // frames belongs to a fresh load.
    EXPECT_THAT(Take(), ElementsAre("reset", "completed", "action"));
    EXPECT_EQ(ShownPath(), first);
    EXPECT_EQ(model.ModelStackCount.Value(), 3);

    // The return to the first child kept all three models, whereas a return to the parent clears
    // its children away.
    Open(parent);
    EXPECT_EQ(Models(), 1);
    EXPECT_EQ(model.CurrentAnatomyModelViews.Count(), 3);
    Open(first);
    // "B" is no sub-model, so it replaces the parent and the child together.
    OpenSmall("B");
    EXPECT_EQ(Models(), 1);
    EXPECT_EQ(model.ModelStackCount.Value(), 1);

    manager.Unload();
    Frames();
    EXPECT_EQ(Models(), 0);
    // A handler left on these events would act on parts that are gone.
    EXPECT_FALSE(SimpleContext::Get<RayCast>()->ClickEvent);
    EXPECT_FALSE(model.SelectModelEvent);
}

TEST_F(ManagerTest, AFullStackUnloadsItsTop) {
    // Runs MostModels + 1 times, so the last load meets a full stack and the former top has to go
    // to keep the count at 16. These folders stack although none lies inside another; like the
    // sub-models in the other tests, they have names that begin with "child".
    for (std::size_t index = 0; index <= AnatomyManager::MostModels; ++index)
        Finish(manager.LoadAsyn(WriteModel(folder / fmt::format("child{}", index))));
    EXPECT_EQ(Models(), 16);
    EXPECT_EQ(model.ModelStackCount.Value(), 16);
    EXPECT_EQ(model.CurrentAnatomyModelViews.Count(), 3);
}

TEST_F(ManagerTest, AFailedLoadBringsTheModelBeforeBack) {
    // Each path fails for another reason: there is no folder, the bundle path is empty, the Type
    // is not recognised, or the Type asks for a scene.
    const std::string broken[] = {folder / "Nowhere", WriteChanged("NoAssets", &BundleInfoData::BundlePath, ""),
                                  WriteChanged("NoKind", &BundleInfoData::Type, "anatomy"),
                                  WriteChanged("NoScene", &BundleInfoData::Type, "SCENE")};
    const std::string good = OpenSmall();
    for (const std::string& path : broken) {
        // Tried twice, as a failure must leave nothing behind that changes the next attempt.
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(path);
            Take();
            log.Clear();
            Finish(manager.LoadAsyn(path, Note("action")));
            // The reset comes without a completed event, but the action still runs, so a caller
            // waiting for it gets its turn.
            EXPECT_THAT(Take(), ElementsAre("reset", "action"));
            // One failure, one line: the manager adds none to the loader's.
            EXPECT_THAT(log.Lines(LogKind::Error), SizeIs(1));
            EXPECT_FALSE(IsWaiting());
            EXPECT_EQ(ShownPath(), good);
            EXPECT_EQ(model.LoadModelPath, good);
            EXPECT_EQ(model.CurrentAnatomyModelViews.Count(), 3);
            Click("Left");
            EXPECT_EQ(Looks(), "*oo");
        }
    }
}

TEST_F(ManagerTest, AMissingPartIsLeftOutAndAnUnknownNumberIsShownPlain) {
    const std::string path = WriteChanged("Plain", &BundleInfoData::Type, "9");
    // Loads the folder once without the manager, to get at the asset list that the manager's own
    // load will use. Renaming its first part to "Gone" then gives that load a part the bundle does
    // not hold.
    Finish(SimpleContext::Get<IModelLoader>()->LoadAsyn(path, {}, {}));
    const std::string bundle = model.BundelInfoDataConfig.Value()->BundlePath;
    const auto assets = BundleResManager::Instance().LoadAsset<ModelAssetsInfo>(bundle + "/ModelAssets");
    assets->ModelAssets[0].Id = "Gone";

    Open(path);
    EXPECT_THAT(Complaints(), ElementsAre(testing::HasSubstr("Gone")));
    EXPECT_EQ(manager.CurrentModelControl()->Root->ChildCount(), 2);
    // "9" is no known kind, so the two parts that were found stand in the scene but get no views.
    EXPECT_EQ(model.CurrentAnatomyModelViews.Count(), 0);
}

TEST_F(ManagerTest, ALoadWaitsForTheOneBefore) {
    // Not waited for, so the second load is asked for while this one is still under way.
    manager.Load(WriteModel(folder / "A"), Note("A"));
    Finish(manager.LoadAsyn(WriteModel(folder / "A/child"), Note("child")));
    EXPECT_THAT(events, testing::IsSupersetOf({"A", "child"}));
    EXPECT_EQ(model.ModelStackCount.Value(), 2);
    EXPECT_EQ(ShownPath(), folder / "A/child");
}

TEST_F(ManagerTest, UnloadingGivesUpLoadsAtAnyStage) {
    const std::string path = WriteModel(folder / "A", SmallModel(ModelType::ANIMATION));
    // With 0 the condition holds at once, so the unload meets loads that have hardly begun. With 1
    // it comes when the first model's root already stands in the scene.
    for (const long models : {0, 1}) {
        manager.Load(path, Note("action"));
        manager.Load(path + "/child", Note("action"));
        ASSERT_TRUE(RunUntil([&] { return Models() == models; }));
        manager.Unload();
        // Time enough for a load that was not given up to show itself by an event or a new root.
        Frames(10);
        EXPECT_THAT(Take(), ElementsAre("reset"));
        EXPECT_FALSE(IsWaiting() || manager.IsLoading());
        EXPECT_EQ(Models(), 0);
    }
    Open(path);
    EXPECT_EQ(ShownPath(), path);
}

TEST_F(ManagerTest, TheToolBarFollowsTheTables) {
    std::string enabled;
    // Writes the control's letter when it is switched on and a dot when it is switched off. "H.T"
    // thus means hot points on, mark points off and menu button on, and also that each was set
    // just once and in this order.
    const auto note = [&](char control) { return [&enabled, control](bool on) { enabled += on ? control : '.'; }; };
    model.SetEnableHotpoint.Add(note('H'));
    model.SetEnableMarkpoint.Add(note('M'));
    model.SetEnableMemuBtn.Add(note('T'));
    for (const auto& [type, expected] : {std::pair("HT", "H.T"), std::pair("MK", ".M."), std::pair("XX", "..T")}) {
        ModelHotPointList points;
        points.InfoList = {std::make_shared<HotPointInfoList>(
            HotPointInfoList{"Left", "", {std::make_shared<HotPointInfo>(HotPointInfo{.Id = "1", .Type = type})}})};
        ModelFolder content = SmallModel();
        content.AddTable(table_names::HotPoints, points);
        enabled.clear();
        Open(WriteModel(folder / type, content));
        EXPECT_EQ(enabled, expected);
    }
}

TEST_F(ManagerTest, ASceneLeavesAndComesBackWithNewViews) {
    // Used after a fresh load, after a failed one and after the return from a sub-model. The views
    // have to belong to the parts that are in the scene now, not to those from before the scene
    // was left.
    const auto expectShown = [&] {
        // This leaves just the lambda when the count is wrong, so the index below stays in range.
        ASSERT_EQ(model.CurrentModelViews.Count(), 3);
        EXPECT_EQ(model.CurrentModelViews[0]->Trans(), &Part("Left"));
        EXPECT_EQ(Physics::Colliders().size(), 3u);
        EXPECT_NEAR(Orbit().DealDistance(), SceneShower::GetTargetCameraData()->InitDis, 1e-3);
    };
    OpenSmall("Room", ModelType::SCENE);
    expectShown();
    Click("Left");
    // In a scene a click selects nothing, while the event sent directly does.
    EXPECT_FALSE(model.currentSelectObject.Value());
    model.SelectModelEvent(&Part("Left"));
    EXPECT_EQ(model.currentSelectObject.Value(), &Part("Left"));

    Open(folder / "Nowhere");
    expectShown();
    OpenSmall("Room/child", ModelType::SCENE);
    manager.BackOff();
    Pass(3);
    expectShown();

    manager.Unload();
    EXPECT_THAT(Physics::Colliders(), IsEmpty());
    EXPECT_FALSE(model.SelectModelEvent);
}

TEST_F(ManagerTest, ASceneGivesItsCameraPoseInTwoLayouts) {
    // Nothing in the scene carries the tag yet, so there is no pose to give.
    EXPECT_FALSE(SceneShower::GetTargetCameraData());
    SceneObject& pivot = SceneObject::Create("相机参考对象");
    pivot.SetLocalPose({{1, 2, 3}, FromEuler({0, 70, 0})});
    SceneObject& camera = SceneObject::Create("相机参考对象", &pivot);
    // The camera sits 4 behind the pivot on the pivot's own z axis, hence the distance of 4 in
    // both layouts.
    camera.SetLocalPose({{0, 0, -4}, FromEuler({30, 90, 0})});
    camera.Add<Camera>().SetEnabled(false);

    // The tagged object decides the layout. With the tag on the camera, the angles are 30 from the
    // camera and 70 from the pivot; with it on the pivot, they are the camera's own two in the
    // other order, 90 and 30. The camera's tag is not taken off for the second round, so the pivot
    // has to win over it.
    for (const auto& [reference, angles] : {std::pair(&camera, Vec3(30, 70, 0)), std::pair(&pivot, Vec3(90, 30, 0))}) {
        reference->SetTag("GameController");
        const auto pose = SceneShower::GetTargetCameraData();
        EXPECT_THAT(pose->InitAngle, Near(angles));
        EXPECT_THAT(pose->Position, Near(pivot.Position()));
        EXPECT_NEAR(pose->InitDis, 4, 1e-3);
    }
}

} // namespace
} // namespace soma::test
