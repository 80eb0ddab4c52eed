/*
 * Saves a model's card together with its target picture and the tracking data compiled from that
 * picture. `Save` gathers the files in one `FileSet` and returns the outcome of its `Commit`.
 * Failing to encode a new picture ends the save, but failing to compile it is only logged.
 */
#include "tools/placement/ARTargetImageInfoMgr.h"

#include "engine/core/Log.h"
#include "engine/io/FileSet.h"
#include "engine/io/Files.h"
#include "engine/tracking/PictureTracker.h"

namespace soma {

Result<> ARTargetImageInfoMgr::Save(const std::string& modlePath, const std::string& imageName,
                                    const std::string& modleName, const std::string& modelCN, const ARTransfrom& pose,
                                    const Picture& picture) {
    // The card's picture path starts at the model's folder name, as in `heart/a.jpg`, unlike the
    // full disk path used below.
    const ARCardInfo card{.imageName = ARCardInfo::ImageNameOf(imageName),
                          .imagePath = modleName + '/' + imageName,
                          .modelName = modelCN,
                          .modelPath = modlePath,
                          .transform = pose};
    FileSet files(modlePath);
    const std::string imagePath = modlePath + '/' + imageName;
    const bool isThere = Files::IsFile(imagePath);
    // A picture already on disk takes the place of `picture`, so the tracking data matches the
    // file that stays.
    Result<Bytes> jpeg = isThere ? Files::Read(imagePath) : picture.EncodeJpeg();
    if (isThere)
        Log::Error("识别图已存在! 路径 ：{}", imagePath);
    else if (!jpeg)
        return Fail(jpeg);
    else
        files.Add(imageName, *jpeg);
    // Learned from the file as the player decodes it, so that the player need not learn it again.
    if (auto compiled = jpeg ? PictureTarget::Compile(*jpeg) : Fail(jpeg))
        files.Add(std::string(PictureTarget::CompiledPath(imageName)), *std::move(compiled));
    else
        Log::Info("{} is not compiled for tracking: {}", imagePath, compiled.error());
    files.Add(ARCardInfo::FileName, card.FileText());
    return files.Commit();
}

} // namespace soma
