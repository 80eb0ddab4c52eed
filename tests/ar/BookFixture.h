#pragma once

#include "anatomy/ShowerTest.h"
#include "ar/ARClasses.h"
#include "ar/book/ARBookXML.h"
#include "ar/book/ARModelLoader.h"
#include "support/BookHost.h"

namespace soma::test {

/// The model manager with the host scene's loader, and a host whose book lies in `folder`.
class BookFixture : public ShowerTest {
protected:
    BookFixture() {
        RegisterARClasses();
        host.book = folder.Path();
        SimpleContext::Regist<ISendMsgMobile>(&host);
        SimpleContext::Remove<IModelLoader>();
        SimpleContext::Regist<IModelLoader>(std::make_shared<ARModelLoader>());
        manager.OnInitialized();
    }

    static std::string Entry(std::string_view path, std::string_view picture = "page.jpg") {
        return fmt::format(
            R"(<model is-ar="1"><name>{0}</name><path>{0}</path><targetImages><i>{1}</i></targetImages></model>)", path,
            picture);
    }

    /// Each folder's picture is named after it.
    void List(const std::vector<std::string>& names) {
        host.list = "<book>";
        for (const std::string& name : names)
            host.list += Entry(name, name + ".jpg");
        host.list += "</book>";
    }

    BookHost host;
};

} // namespace soma::test
