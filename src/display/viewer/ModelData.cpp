/*
 * Names the fields of the records that describe a model: where its files are, its tree of parts,
 * and the details of a part.
 */
#include "display/viewer/ModelData.h"

namespace soma {

void ModelPathInfo::Describe(Fields& fields) {
    fields.Add("ModelID", ModelID);
    fields.Add("ModeRootName", ModeRootName);
    fields.Add("ModelInfoPath", ModelInfoPath);
    fields.Add("ModelAssetPath", ModelAssetPath);
    fields.Add("ModelDetailInfoPath", ModelDetailInfoPath);
    fields.Add("ModelSignInfoPath", ModelSignInfoPath);
}

void ModelData::Describe(Fields& fields) {
    fields.Add("ID", ID);
    fields.Add("Index", Index);
    fields.Add("Name", Name);
    // The elements are `ModelData` themselves, so this one field holds a tree of any depth; a leaf
    // has an empty list.
    fields.Add("ChildData", ChildData);
}

void ModelInfo::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("ID", ID);
    fields.Add("EnName", EnName);
    fields.Add("EnAudio", EnAudio);
    fields.Add("Video", Video);
    fields.Add("Images", Images);
    fields.Add("Info", Info);
}

} // namespace soma
