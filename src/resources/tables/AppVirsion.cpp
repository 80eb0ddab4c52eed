/*
 * Turns a version record into an enciphered file and back. `Seal` writes JSON, enciphers the text
 * and then the resulting bytes; `Open` undoes these steps in reverse with the same key, so the two
 * must change together.
 */
#include "resources/tables/AppVirsion.h"

#include "engine/core/Log.h"
#include "resources/ciphers/EncryptUtil.h"

namespace soma {

Result<AppVirsion> AppVirsion::Open(ByteView file, std::string_view key) {
    const auto hex = EncryptUtil::DecryptByte(file, key);
    // A failure of the first step is passed on, and the second is not tried.
    const auto text = hex ? EncryptUtil::Decrypt(AsText(*hex), key) : Fail(hex);
    if (!text)
        return Fail(text);
    Log::Info("{}", *text);
    return FromJson<AppVirsion>(*text);
}

Result<Bytes> AppVirsion::Seal(std::string_view key) const {
    const auto hex = EncryptUtil::Encrypt(ToJson(*this), key);
    if (!hex)
        return Fail(hex);
    Bytes file(hex->begin(), hex->end());
    const auto scrambled = EncryptUtil::EncryptByte(file, key);
    return scrambled ? Result<Bytes>(file) : Fail(scrambled);
}

void AppVirsion::Describe(Fields& fields) {
    fields.Add("Virsion", Virsion);
    fields.Add("ServerPath", ServerPath);
    fields.Add("UpdateFile", UpdateFile);
    fields.Add("AssetPath", AssetPath);
}

} // namespace soma
