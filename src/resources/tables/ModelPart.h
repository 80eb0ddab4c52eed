/*
 * A part's row with its position and a list of adjoining names, in a table with the default key.
 */
#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

struct ModelPart {
    std::string Id;
    std::string Index;
    std::string BodyPosition;
    std::vector<std::string> AdjoiningModles;

    void Describe(Fields& fields);
};

class ModelPartCollection : public IndexedTable<ModelPart> {};

} // namespace soma
