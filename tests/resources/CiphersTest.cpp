#include <filesystem>

#include <gmock/gmock.h>

#include "resources/catalog/BundleEncryption.h"
#include "resources/ciphers/EncryUtil.h"
#include "resources/ciphers/EncryptUtil.h"
#include "resources/tables/AppVirsion.h"
#include "support/DocumentedKey.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

constexpr std::string_view Text = "心脏 heart";

// The enciphered texts were made by `openssl enc`.
TEST(EncryUtil, GivesTheFormsOfOurFiles) {
    EXPECT_EQ(EncryUtil::AESEncrypt(Text, "0123456789abcdef", "any"), "aTfqHGiM52h+t2/IcZo2Bw==");
    EXPECT_EQ(EncryUtil::AESDecrypt("aTfqHGiM52h+t2/IcZo2Bw==", "0123456789abcdef", ""), Text);
    EXPECT_EQ(EncryUtil::DESEncrypt(Text, "8bytekey", "8byte-iv"), "3zDzv/pSStT3uAXvjxPPzA==");
    EXPECT_EQ(EncryUtil::DESDecrypt("3zDzv/pSStT3uAXvjxPPzA==", "8bytekey", "8byte-iv"), Text);
    EXPECT_EQ(EncryptUtil::Encrypt(Text, "8bytekey"), "43552C0A8C396A2E4449AD78789ECEC3");
    EXPECT_EQ(EncryptUtil::Decrypt("43552C0A8C396A2E4449AD78789ECEC3F", "8bytekey"), Text);

    EXPECT_FALSE(EncryUtil::AESDecrypt("not base64!", "0123456789abcdef", ""));
    EXPECT_FALSE(EncryptUtil::Decrypt("43552C0A8C396A2E4449AD78789ECEC3", "otherkey"));
    EXPECT_FALSE(EncryptUtil::Encrypt(Text, "short"));
}

TEST(EncryUtil, Digests) {
    const TempFolder folder;
    std::filesystem::permissions(folder.Write("a", "abc"), std::filesystem::perms::owner_read);
    EXPECT_EQ(EncryUtil::GetMD5Hash(AsBytes("abc")), "91593D4BD9372E77");
    EXPECT_EQ(EncryUtil::GetMD5HashFromFile(folder / "a"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(EncryUtil::GetMD5HashFromFile(folder / "b").error(),
                testing::StartsWith("GetMD5HashFromFile() fail,error:"));
}

TEST(EncryptUtil, ScramblesWithTheLowByteOfEachCharacter) {
    // 心 is U+5FC3.
    EXPECT_EQ(EncryptUtil::DecryptByte(Bytes{0, 0, 1}, "a心"), (Bytes{'a', 0xC3, 'a' ^ 1}));
    EXPECT_FALSE(EncryptUtil::DecryptByte(Bytes{1}, ""));

    const TempFolder folder;
    const std::string path = folder.Write("vision", "an older and much longer file, which must not show through");
    ASSERT_TRUE(EncryptUtil::CreatDataToFile(*EncryptUtil::Encrypt(Text, "8bytekey"), "8bytekey", path));
    const Bytes hex = EncryptUtil::DecryptByte(Files::Read(path).value(), "8bytekey").value();
    EXPECT_EQ(EncryptUtil::Decrypt(AsText(hex), "8bytekey"), Text);
}

TEST(BundleEncryption, OpensOnlyWithItsOwnManifestHoweverThatIsLaidOut) {
    const BundleEncryption key = BundleEncryption::Random();
    const std::string sealed = key.Seal("{ \"version\" : \"1\" }\n").value();
    EXPECT_EQ(BundleEncryption::Open(sealed, R"({"version":"1"})").value().BundleKey, key.BundleKey);
    EXPECT_FALSE(BundleEncryption::Open(sealed, R"({"bundleInfos":[]})"));
    EXPECT_TRUE(BundleEncryption::Open(key.Seal("").value(), ""));
    // Folders that are out there depend on this derivation.
    EXPECT_EQ(ProjectConfig::GetProjectConfig("0123456789abcdef").Key, "91AFF8FC75349197");
}

/// Opens "encode" as docs/model-folder.md says, with the openssl program and none of our own ciphers.
TEST(BundleEncryption, TheDocumentedStepsOpenAFolder) {
    const TempFolder folder;
    const std::string manifest = "{\n  \"bundleInfos\" : [ { \"name\" : \"a b\\\" c\" } ],\n  \"version\" : \"1\"\n}\n";
    const BundleEncryption key = BundleEncryption::Random();
    folder.Write("encode", key.Seal(manifest).value());

    // 1. Outside strings, white space goes.
    std::string compacted;
    bool isQuoted = false, isEscaped = false;
    for (const char c : manifest) {
        isQuoted ^= c == '"' && !isEscaped;
        isEscaped = c == '\\' && !isEscaped;
        if (isQuoted || !std::isspace(static_cast<unsigned char>(c)))
            compacted += c;
    }
    ASSERT_EQ(compacted, R"({"bundleInfos":[{"name":"a b\" c"}],"version":"1"})");
    // 2. and 3.
    const std::string aesKey = DocumentedFolderKey(compacted, folder);
    // 4. AES-128 in ECB mode, with those characters as the key.
    ASSERT_EQ(RunIn(folder,
                    fmt::format("openssl enc -d -aes-128-ecb -K {} -base64 -A -in encode -out opened", HexOf(aesKey))),
              0);
    EXPECT_EQ(folder.Read("opened"), ToJson(key));
}

/// Makes "vision" as docs/review-server.md says, with the openssl program and none of our own ciphers.
TEST(AppVirsion, TheDocumentedStepsMakeARecord) {
    const TempFolder folder;
    const std::string key = "8bytekey";
    folder.Write("record",
                 R"({"Virsion":"1.0.1","ServerPath":"http://a/","UpdateFile":"u.zip","AssetPath":"http://b/"})");
    // 1. Single DES, which is triple DES with one key three times.
    const std::string hexKey = HexOf(key);
    ASSERT_EQ(RunIn(folder, fmt::format("openssl enc -des-ede3-cbc -K {} -iv {} -in record -out sealed",
                                        hexKey + hexKey + hexKey, hexKey)),
              0);
    // 2. Upper-case hexadecimal text, and 3. each byte of it XORed with the key's.
    Bytes file;
    for (const char byte : folder.Read("sealed"))
        for (const char digit : fmt::format("{:02X}", static_cast<std::uint8_t>(byte)))
            file.push_back(static_cast<std::uint8_t>(digit ^ key[file.size() % key.size()]));

    const AppVirsion record = AppVirsion::Open(file, key).value();
    EXPECT_EQ(std::tie(record.Virsion, record.ServerPath, record.UpdateFile, record.AssetPath),
              std::tuple("1.0.1", "http://a/", "u.zip", "http://b/"));
}

} // namespace
} // namespace soma::test
