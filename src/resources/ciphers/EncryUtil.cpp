#include "resources/ciphers/EncryUtil.h"

#include "engine/io/Cipher.h"
#include "engine/io/Files.h"

namespace soma {
namespace {

using cipher::Algorithm;

Result<std::string> EncryptText(Algorithm algorithm, std::string_view text, std::string_view key, std::string_view iv) {
    const auto encrypted = cipher::Encrypt(algorithm, Bytes(text.begin(), text.end()), AsBytes(key), AsBytes(iv));
    if (!encrypted)
        return Fail(encrypted);
    return cipher::ToBase64(*encrypted);
}

Result<std::string> DecryptText(Algorithm algorithm, std::string_view text, std::string_view key, std::string_view iv) {
    auto data = cipher::FromBase64(text);
    if (data)
        data = cipher::Decrypt(algorithm, *std::move(data), AsBytes(key), AsBytes(iv));
    if (!data)
        return Fail(data);
    return std::string(AsText(*data));
}

} // namespace

Result<std::string> EncryUtil::DESEncrypt(std::string_view originalValue, std::string_view key, std::string_view iv) {
    return EncryptText(Algorithm::DesCbc, originalValue, key, iv);
}

Result<std::string> EncryUtil::DESDecrypt(std::string_view encryptedValue, std::string_view key, std::string_view iv) {
    return DecryptText(Algorithm::DesCbc, encryptedValue, key, iv);
}

Result<Bytes> EncryUtil::DESEncrypt(Bytes originalValue, std::string_view key, std::string_view iv) {
    return cipher::Encrypt(Algorithm::DesCbc, std::move(originalValue), AsBytes(key), AsBytes(iv));
}

Result<Bytes> EncryUtil::DESDecrypt(Bytes encryptedValue, std::string_view key, std::string_view iv) {
    return cipher::Decrypt(Algorithm::DesCbc, std::move(encryptedValue), AsBytes(key), AsBytes(iv));
}

Result<std::string> EncryUtil::AESEncrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return EncryptText(Algorithm::AesEcb, text, key, iv);
}

Result<std::string> EncryUtil::AESDecrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return DecryptText(Algorithm::AesEcb, text, key, iv);
}

Result<std::string> EncryUtil::GetMD5HashFromFile(const std::string& file) {
    const auto bytes = Files::Read(file);
    if (!bytes)
        return Fail("GetMD5HashFromFile() fail,error:{}", bytes.error());
    return cipher::ToHex(cipher::Md5(*bytes));
}

std::string EncryUtil::GetMD5Hash(ByteView bytedata) {
    std::string hash;
    for (const std::uint8_t byte : cipher::Md5(bytedata))
        hash += fmt::format("{:X}", byte).front();
    return hash;
}

} // namespace soma
