// The host's book list, as the AR book reads it when it opens. One model of the book is downloaded.

#include "ar/ARClasses.h"
#include "ar/book/ARBookXML.h"
#include "engine/io/Files.h"
#include "framework/services/SimpleContext.h"
#include "fuzz/Engine.h"
#include "fuzz/Fuzz.h"
#include "support/BookHost.h"

namespace soma::fuzz {
namespace {

/// The book holds the downloaded folder "Eye".
test::BookHost& Host() {
    static test::BookHost* host = [] {
        RegisterARClasses();
        auto* made = new test::BookHost;
        made->book = paths::Join(Scratch(), "book");
        Files::CreateFolder(paths::Join(made->book, "Eye")).value();
        Files::Write(paths::Join(made->book, "Eye/manifest.dat"), std::string_view("{}")).value();
        SimpleContext::Regist<ISendMsgMobile>(made);
        return made;
    }();
    return *host;
}

} // namespace

std::vector<Bytes> Seeds() {
    const std::string_view list = R"(<book>
  <catalog>
    <model is-ar="1">
      <name>眼</name>
      <path>Eye.zip</path>
      <targetImages><image>pages/Eye.jpg</image></targetImages>
    </model>
    <catalog><model is-ar="1"><name>晶状体</name><path>downloads/Lens.zip</path>
      <targetImages><image>pages/Lens.jpg</image></targetImages></model></catalog>
    <model is-ar="0"><name>心</name><path>Heart</path></model>
  </catalog>
</book>
)";
    return {{list.begin(), list.end()}};
}

void Run(ByteView input) {
    test::BookHost& host = Host();
    host.list = AsText(input);
    ARBookXML::GetModelList();
}

} // namespace soma::fuzz
