#pragma once

#include <string>

#include "engine/io/Picture.h"

// A book of many pages for the AR tests and benchmarks, made from the sample book's pages.
namespace soma::test {

/// Page `index`: a sample page with a pattern of its own over part of it, so that no two pages are alike. Of the sample
/// pages' size unless `size` is given.
Picture PageOfBook(int index, Size size = {});

/// Whether each page has what is compiled of it for tracking beside it.
enum class Compiled : bool { No, Yes };

/// Writes "pages/p0.jpg" and on, and "3dmodel.xml", whose cards "m0" and on each name their page. Gives the list.
std::string WriteBookOfPages(const std::string& folder, int pages, Size size = {}, Compiled compiled = Compiled::No);

/// The page mirrored: as busy as the book's pages, but none of them.
Picture Mirrored(const Picture& page);

/// Saves a film at `path` that shows a still of the page at 640 x 480, leaning away from the reader. Gives the path.
std::string FilmOfPage(const Picture& page, const std::string& path);

} // namespace soma::test
