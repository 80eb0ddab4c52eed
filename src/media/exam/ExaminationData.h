/*
 * Holds a question set as FromJson delivers it; the numbers in RightOption count from 1 like the
 * options, so {1, 3} means that Answer[0] and Answer[2] are right.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace soma {

struct ExaminationInfo {
    std::string ID;
    std::string Question;
    /// The options, numbered from 1.
    std::vector<std::string> Answer;
    std::vector<int> RightOption;

    void Describe(Fields& fields) {
        fields.Add("ID", ID);
        fields.Add("Question", Question);
        fields.Add("Answer", Answer);
        fields.Add("RightOption", RightOption);
    }
};

struct ExaminationData {
    std::vector<ExaminationInfo> ExaminationInfoList;

    void Describe(Fields& fields) { fields.Add("ExaminationInfoList", ExaminationInfoList); }
};

} // namespace soma
