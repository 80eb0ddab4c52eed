#include "tools/placement/ARTargetImageInfoMgr.h"

#include "engine/core/Log.h"
#include "engine/io/FileSet.h"
#include "engine/io/Files.h"

namespace soma {

Result<> ARTargetImageInfoMgr::Save(const std::string& modlePath, const std::string& imageName,
                                    const std::string& modleName, const std::string& modelCN, const ARTransfrom& pose,
                                    const Texture& texture) {
    const ARCardInfo card{.imageName = ARCardInfo::ImageNameOf(imageName),
                          .imagePath = modleName + '/' + imageName,
                          .modelName = modelCN,
                          .modelPath = modlePath,
                          .transform = pose};
    FileSet files(modlePath);
    if (const std::string imagePath = modlePath + '/' + imageName; Files::IsFile(imagePath)) {
        Log::Error("识别图已存在! 路径 ：{}", imagePath);
    } else {
        Result<Bytes> jpeg = texture.Pixels().EncodeJpeg();
        if (!jpeg)
            return Fail(jpeg);
        files.Add(imageName, *std::move(jpeg));
    }
    files.Add(ARCardInfo::FileName, card.FileText());
    return files.Commit();
}

} // namespace soma
