#pragma once

#include "ar/ARCardInfo.h"

namespace soma {

/// The host's book list, as it was last read; see docs/host-protocol.md. All lists are in the book's order.
class ARBookXML {
public:
    static inline std::vector<ARCardInfo> ARCardInfoList;
    /// The folders of the cards: those that have been downloaded, and the others.
    static inline std::vector<std::string> modelPalthList;
    static inline std::vector<std::string> nonModelPathList;
    static inline std::string bookPath;

    /// Asks the host for its list, and for the book's folder unless that is given, and reads the list. What is
    /// malformed is logged and left out. The text that was read last, of the same book, is not read again: its cards
    /// are only sorted again by what has been downloaded since.
    static const std::vector<std::string>& GetModelList(std::optional<std::string> folder = {});
    /// Until the next read there is no list.
    static void Forget();
    static bool IsDownloaded(const std::string& folder);

private:
    static void SortByDownload();

    /// The book and the text of the list read last.
    static inline std::string sListedBook, sListedText;
};

} // namespace soma
