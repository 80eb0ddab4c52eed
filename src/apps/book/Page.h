#pragma once

#include "apps/book/Chapters.h"
#include "engine/io/Picture.h"
#include "tools/pipeline/NameList.h"

namespace soma::book {

/// A5, lying on its side. `number` counts from 1.
Picture PrintPage(const Chapter& chapter, int number, const NameList& names, const Picture& illustration);

} // namespace soma::book
