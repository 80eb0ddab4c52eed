/*
 * Pairs each orbit camera setting with a text key spelled like its member and hands both to
 * `Fields`; a setting added to the class stays unknown there until it gets a line here.
 */
#include "camera/RotateCameraData.h"

namespace soma {

void RotateCameraData::Describe(Fields& fields) {
    fields.Add("BasicData", BasicData);
    fields.Add("AllowRotateSmooth", AllowRotateSmooth);
    fields.Add("RotateSmoothSpeed", RotateSmoothSpeed);
    fields.Add("RotateSpeed", RotateSpeed);
    fields.Add("YMinLimit", YMinLimit);
    fields.Add("YMaxLimit", YMaxLimit);
    fields.Add("MinDis", MinDis);
    fields.Add("MaxDis", MaxDis);
    fields.Add("AllowZoomSmooth", AllowZoomSmooth);
    fields.Add("ZoomSmoothSpeed", ZoomSmoothSpeed);
    fields.Add("ZoomSpeed", ZoomSpeed);
    fields.Add("AllowMove", AllowMove);
    fields.Add("MoveSpeed", MoveSpeed);
}

} // namespace soma
