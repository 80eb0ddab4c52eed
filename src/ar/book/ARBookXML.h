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

    /// Asks the host and reads its list. What is malformed is logged and left out.
    static const std::vector<std::string>& GetModelList();
    /// The list of the book in `folder`: the one read last if that was this book's, sorted again by what has been
    /// downloaded since, and otherwise a new one from `GetModelList`.
    static const std::vector<std::string>& ModelListOf(const std::string& folder);
    /// Until the next read there is no list.
    static void Forget();
    static bool IsDownloaded(const std::string& folder);

private:
    /// The book whose list was read last, if the host gave one.
    static inline std::string sListedBook;
};

} // namespace soma
