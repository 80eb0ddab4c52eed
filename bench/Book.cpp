#include <CLI/CLI.hpp>

#include "Commands.h"
#include "Usage.h"
#include "ar/book/ARBookXML.h"
#include "framework/services/SimpleContext.h"
#include "support/BookHost.h"
#include "support/TempFolder.h"

namespace soma::bench {
namespace {

/// Catalogs of ten models each; every tenth model has been downloaded.
std::string ListOf(int models, const test::TempFolder& book) {
    std::string list = "<book>\n";
    for (int i = 0; i < models; ++i) {
        if (i % 10 == 0)
            list += i == 0 ? "  <catalog>\n" : "  </catalog>\n  <catalog>\n";
        if (i % 10 == 0)
            book.Write(fmt::format("m{}/manifest.dat", i), "{}");
        list += fmt::format("    <model is-ar=\"1\">\n      <name>模型 {0}</name>\n      <path>m{0}.zip</path>\n"
                            "      <targetImages><image>pages/m{0}.jpg</image></targetImages>\n    </model>\n",
                            i);
    }
    return list + "  </catalog>\n</book>\n";
}

void ReadBooks(const std::vector<int>& counts) {
    for (const int count : counts) {
        const test::TempFolder book;
        test::BookHost host;
        host.book = book.Path();
        host.list = ListOf(count, book);
        SimpleContext::Regist<ISendMsgMobile>(&host);
        const double start = usage::ProcessorSeconds();
        const std::size_t downloaded = ARBookXML::GetModelList().size();
        fmt::print("{:<30}{:.0f} ms of processor ({} cards, {} downloaded, {:.1f} MB of text)\n",
                   fmt::format("book list of {} models", count), (usage::ProcessorSeconds() - start) * 1000,
                   ARBookXML::ARCardInfoList.size(), downloaded, static_cast<double>(host.list.size()) / 1e6);
        SimpleContext::Remove<ISendMsgMobile>();
        ARBookXML::Forget();
    }
}

} // namespace

void AddBookCommand(CLI::App& program) {
    const auto counts = std::make_shared<std::vector<int>>(std::vector{2000, 20000});
    CLI::App& command = *program.add_subcommand("book", "Reads the AR book's model list");
    command.add_option("MODELS", *counts, "How many models each list names")->capture_default_str();
    command.callback([counts] { ReadBooks(*counts); });
}

} // namespace soma::bench
