/*
 * A catalog is a named list of strings, and its table is keyed by `Name`, not by the default key.
 */
#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

struct ModelCatalog {
    std::string Name;
    std::vector<std::string> Models;

    void Describe(Fields& fields);
};

class ModelCatalogInfo : public IndexedTable<ModelCatalog, &ModelCatalog::Name> {};

} // namespace soma
