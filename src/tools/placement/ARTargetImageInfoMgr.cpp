#include "tools/placement/ARTargetImageInfoMgr.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace soma {

Result<> ARTargetImageInfoMgr::SaveARConfigInfo(const std::string& modlePath, const std::string& imageName,
                                                const std::string& modleName, const std::string& modelCN,
                                                const ARTransfrom& pose) {
    const ARCardInfo card{.imageName = ARCardInfo::ImageNameOf(imageName),
                          .imagePath = modleName + '/' + imageName,
                          .modelName = modelCN,
                          .modelPath = modlePath,
                          .transform = pose};
    mImagePath = modlePath + '/' + imageName;
    return card.Save(modlePath);
}

Result<> ARTargetImageInfoMgr::SaveTexture(const Texture& texture) const {
    if (Files::IsFile(mImagePath)) {
        Log::Error("识别图已存在! 路径 ：{}", mImagePath);
        return {};
    }
    const Result<Bytes> jpeg = texture.Pixels().EncodeJpeg();
    return jpeg ? Files::Write(mImagePath, *jpeg) : Fail(jpeg);
}

} // namespace soma
