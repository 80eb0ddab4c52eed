#include "anatomy/AnatomyViewModel.h"
#include "anatomy/menu/TreeMenuCell.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "shell/host/MobileMsgControll.h"
#include "shell/host/SendMobileMsg.h"
#include "support/EngineTest.h"
#include "support/NotingHost.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using namespace anatomy;
using testing::IsEmpty;
using testing::SizeIs;

class HostCalls : public EngineTest {
protected:
    HostCalls() { SimpleContext::Regist<IHost>(host); }

    std::shared_ptr<NotingHost> host = std::make_shared<NotingHost>();
    MobileMsgControll bridge;
};

TEST_F(HostCalls, ARowOpensOnlyWhatLiesInTheModelsFolderOrTheCommonOne) {
    Folders::SetStreamingAssets("/book");
    ViewModelBinder::Add<AnatomyViewModel>().LoadModelPath = "/models/eye";
    struct Case {
        std::string type, value;
        bool accepted;
        std::string call;
    };
    const Case cases[] = {
        {"AUDIO", " a.wav ", true, "HotSpotAudio /models/eye/a.wav"},
        {"PIC", "/book/shared/a.png", true, "HotSpotImage /book/shared/a.png 名称"},
        {"URL", " https://a.example/../b", true, "HotLink  https://a.example/../b"},
        {"WORD", "a", true, ""},
        {"VIDEO", "", false, ""},
        {"VIDEO", "/etc/passwd", false, ""},
        {"PIC", "../eye2/a.png", false, ""},
        {"AUDIO", "a\\..\\..\\b.wav", false, ""},
        {"MODEL", "../private", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.value);
        host->calls.clear();
        const auto row = std::make_shared<TreeMenuData>(TreeMenuData{"id", "名称", "", c.type, c.value, {}});
        EXPECT_EQ(bridge.MenuBtnMsg(TreeMenuCell{1, row}), c.accepted);
        EXPECT_EQ(fmt::format("{}", fmt::join(host->calls, "|")), c.call);
    }
    EXPECT_FALSE(bridge.MenuBtnMsg("no cell"));
}

TEST_F(HostCalls, ASilentHostLeavesTheBookToTheStreamingAssets) {
    const TempFolder assets;
    Folders::SetStreamingAssets(assets.Path());
    EXPECT_EQ(bridge.GetCommonPath(), assets.Path());
    EXPECT_THAT(bridge.BookModelXML().error(), testing::HasSubstr("named no model list, and there is none at"));
    ASSERT_TRUE(Files::Write(assets.Path() + "/3dmodel.xml", "<book />"));
    EXPECT_EQ(bridge.BookModelXML(), "<book />");
}

TEST_F(HostCalls, ASecondArgumentAloneCallsNothingAndAMissingHostIsAnError) {
    EXPECT_FALSE(SendMobileMsg::SendMsg<bool>("X", {}, "a"));
    EXPECT_THAT(host->calls, IsEmpty());
    SimpleContext::Remove<IHost>();
    EXPECT_FALSE(bridge.HotLink("https://a.example"));
    EXPECT_THAT(log.Lines(LogKind::Error), SizeIs(1));
}

} // namespace
} // namespace soma::test
