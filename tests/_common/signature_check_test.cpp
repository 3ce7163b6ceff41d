// The signatures an external signer leaves are checked against their files before an export
// calls them signed: a signer that ends with exit code 0 proves nothing by itself.
#include "_common/signature_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/db/db_fixture.h"
#include "platform/db/query.h"
#include "support/cert_store.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

enum class TSigner { Proper, Garbage, Nothing, FirstFilesSignature, FolderForSignature, LinkForSignature };

struct TSignerCase {
  const char* name;
  TSigner signer;
  const char* namedFile;  // the file the box names; "" when every signature holds
  const char* message;    // how the box begins
};

constexpr const char* kNotSigned = "Программа подписи не создала подпись файла ";
constexpr const char* kNotHolding = "Подпись файла ";

const TSignerCase kSigners[] = {
    {"Proper", TSigner::Proper, "", ""},
    {"Garbage", TSigner::Garbage, "a.xml", kNotHolding},
    {"Nothing", TSigner::Nothing, "a.xml", kNotSigned},
    {"FirstFilesSignature", TSigner::FirstFilesSignature, "AppliedFiles/b.pdf", kNotHolding},
    // A name that holds no file is no signature, whatever lies behind it.
    {"FolderForSignature", TSigner::FolderForSignature, "a.xml", kNotSigned},
    {"LinkForSignature", TSigner::LinkForSignature, "a.xml", kNotSigned},
};

class SignatureCheck : public ::testing::TestWithParam<TSignerCase> {
 protected:
  SignatureCheck() {
    store_.AddSigner("signer.pem", "Кадастровый инженер", "");
    std::filesystem::create_directories(program_ / "Win64");
    std::filesystem::create_directories(files_ / "AppliedFiles");
    zdtest::WriteAll(files_ / "a.xml", "<a/>");
    zdtest::WriteAll(files_ / "AppliedFiles/b.pdf", "%PDF-1.4 b");
  }

  std::string Script(TSigner signer) const {
    switch (signer) {
      case TSigner::Proper:
        return store_.SignerScript("signer.pem");
      case TSigner::Garbage:
        return "#!/bin/sh\nfor f in '" + files_ / "a.xml" + "' '" + files_ / "AppliedFiles/b.pdf" +
               "'; do echo signed > \"$f.sig\"; done\n";
      case TSigner::Nothing:
        return "#!/bin/sh\nexit 0\n";
      case TSigner::FirstFilesSignature:
        return store_.SignerScript("signer.pem") + "cp '" + files_ / "a.xml.sig" + "' '" +
               files_ / "AppliedFiles/b.pdf.sig" + "'\n";
      case TSigner::FolderForSignature:
        return store_.SignerScript("signer.pem") + "rm '" + files_ / "a.xml.sig" + "'\nmkdir '" +
               files_ / "a.xml.sig" + "'\n";
      case TSigner::LinkForSignature:
        // The link leads to a signature that holds for the file.
        return store_.SignerScript("signer.pem") + "mv '" + files_ / "a.xml.sig" + "' '" + files_ / "a.sig" +
               "'\nln -s a.sig '" + files_ / "a.xml.sig" + "'\n";
    }
    return {};
  }

  zdtest::TTempFolder program_, files_;
  zdtest::TTestCertStore store_;
  zdtest::TMessageBoxRecorder boxes_;
};

TEST_P(SignatureCheck, OnlySignaturesThatHoldForTheirFilesCountAsSigned) {
  const TSignerCase& c = GetParam();
  zdtest::WriteAll(program_ / "Win64/sign.exe", Script(c.signer));
  ::chmod((program_ / "Win64/sign.exe").c_str(), 0755);
  // The attachment is listed as the exports write it, its subfolder joined with a backslash.
  const bool signedOk = SignAndVerifyFiles(program_.Path(), {files_ / "a.xml", files_ / "AppliedFiles\\b.pdf"});
  if (std::string(c.namedFile).empty()) {
    EXPECT_TRUE(signedOk);
    EXPECT_TRUE(boxes_.Boxes().empty());
    return;
  }
  EXPECT_FALSE(signedOk);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes_.Boxes()[0].text.rfind(c.message + files_ / c.namedFile, 0), 0u) << boxes_.Boxes()[0].text;
  EXPECT_EQ(boxes_.Boxes()[0].text.find('\\'), std::string::npos) << boxes_.Boxes()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Signers, SignatureCheck, ::testing::ValuesIn(kSigners),
                         [](const ::testing::TestParamInfo<TSignerCase>& info) {
                           return std::string(info.param.name);
                         });

// The largest signature file read: a byte more is refused unread, whatever it holds.
constexpr size_t kLimit = 16u << 20;

TEST(ReadSignatureFile, ReadsUpToSixteenMegabytesAndRefusesMore) {
  zdtest::TTempFolder folder;
  for (const size_t size : {size_t{0}, kLimit - 1, kLimit, kLimit + 1}) {
    SCOPED_TRACE(size);
    const std::string path = folder / "a.pdf.sig";
    zdtest::WriteAll(path, std::string(size, 'x'));
    if (size > kLimit) {
      try {
        ReadSignatureFile(path);
        ADD_FAILURE() << "read";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "файл подписи больше 16 МБ");
      }
    } else {
      EXPECT_EQ(ReadSignatureFile(path).size(), size);
    }
  }
  EXPECT_THROW(ReadSignatureFile(folder / "missing.sig"), std::runtime_error);
}

// A signature stored with an attachment in the project, against the attachment already saved in
// the package: only one that holds for it is saved, and none is ever put on a signing list.
struct TStoredCase {
  const char* name;
  enum { Null, OverTheLimit, AtTheLimit, OfAnotherFile, Holding } stored;
  const char* fault;  // part of the message; "" when nothing is refused
};

const TStoredCase kStoredCases[] = {
    {"None", TStoredCase::Null, ""},
    {"OverTheLimit", TStoredCase::OverTheLimit, "файл подписи больше 16 МБ"},
    // As large as a signature may be, it is read and judged as a signature.
    {"AtTheLimit", TStoredCase::AtTheLimit, "не подтверждается: "},
    {"OfAnotherFile", TStoredCase::OfAnotherFile, "не подтверждается: "},
    {"Holding", TStoredCase::Holding, ""},
};

class StoredSignature : public ::testing::TestWithParam<TStoredCase> {
 protected:
  StoredSignature() {
    store_.AddSigner("signer.pem", "Кадастровый инженер", "");
    std::filesystem::create_directories(package_ / "AppliedFiles");
    zdtest::WriteAll(package_ / "AppliedFiles/Выписка ЕГРН.pdf", "%PDF-1.4 extract");
  }

  std::optional<std::string> Stored(decltype(TStoredCase::stored) kind) const {
    switch (kind) {
      case TStoredCase::Null:
        return std::nullopt;
      case TStoredCase::OverTheLimit:
        return std::string(kLimit + 1, 'x');
      case TStoredCase::AtTheLimit:
        return std::string(kLimit, 'x');
      case TStoredCase::OfAnotherFile:
        return store_.SignatureOf("%PDF-1.4 another", "signer.pem");
      case TStoredCase::Holding:
        return store_.SignatureOf("%PDF-1.4 extract", "signer.pem");
    }
    return std::nullopt;
  }

  zdtest::TTempFolder package_;
  zdtest::TTestCertStore store_;
  zdtest::TScratchDatabase db_{"CREATE TABLE Documents (ID COUNTER PRIMARY KEY, AppliedFile_Sign LONGBINARY)"};
};

TEST_P(StoredSignature, IsSavedOnlyWhenItHoldsForItsFile) {
  const TStoredCase& c = GetParam();
  const std::optional<std::string> stored = Stored(c.stored);
  db::TQuery insert(db_.Connection());
  insert.SetSQL("INSERT INTO Documents (AppliedFile_Sign) VALUES (:Sign)");
  insert.SetParam("Sign", stored ? db::TValue(db::TBlob(stored->begin(), stored->end())) : db::TValue());
  insert.ExecSQL();
  db::TQuery row(db_.Connection());
  row.SetSQL("SELECT AppliedFile_Sign FROM Documents");
  row.Open();
  const db::TField field = row.FieldByName("AppliedFile_Sign");

  // The folder as the exports write it, ending with a backslash.
  const std::string message = SaveStoredSignature(package_ / "AppliedFiles\\", "Выписка ЕГРН.pdf", &field);
  const std::string signature = package_ / "AppliedFiles/Выписка ЕГРН.pdf.sig";
  if (std::string(c.fault).empty()) {
    EXPECT_EQ(message, "");
    EXPECT_EQ(std::filesystem::exists(signature), stored.has_value());
    if (stored) EXPECT_EQ(zdtest::ReadAll(signature), *stored);
  } else {
    EXPECT_FALSE(std::filesystem::exists(signature));
    EXPECT_EQ(message.rfind("Подпись файла " + package_ / "AppliedFiles/Выписка ЕГРН.pdf" +
                                ", прикрепленная в проекте, не подтверждается: ",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    if (c.stored != TStoredCase::OverTheLimit) EXPECT_EQ(message.find("больше 16 МБ"), std::string::npos) << message;
    EXPECT_EQ(message.find('\\'), std::string::npos) << message;
  }
  EXPECT_EQ(SaveStoredSignature(package_.Path(), "Выписка ЕГРН.pdf", nullptr), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSignature, ::testing::ValuesIn(kStoredCases),
                         [](const ::testing::TestParamInfo<TStoredCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zemdesk
