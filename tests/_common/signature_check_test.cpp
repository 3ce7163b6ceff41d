// The signatures an external signer leaves are checked against their files before an export
// calls them signed: a signer that ends with exit code 0 proves nothing by itself.
#include "_common/signature_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/cert_store.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

enum class TSigner { Proper, Garbage, Nothing, FirstFilesSignature };

struct TSignerCase {
  const char* name;
  TSigner signer;
  const char* namedFile;  // the file the box names; "" when every signature holds
};

const TSignerCase kSigners[] = {
    {"Proper", TSigner::Proper, ""},
    {"Garbage", TSigner::Garbage, "a.xml"},
    {"Nothing", TSigner::Nothing, "a.xml"},
    {"FirstFilesSignature", TSigner::FirstFilesSignature, "AppliedFiles/b.pdf"},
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
  EXPECT_NE(boxes_.Boxes()[0].text.find(files_ / c.namedFile), std::string::npos) << boxes_.Boxes()[0].text;
  EXPECT_EQ(boxes_.Boxes()[0].text.find('\\'), std::string::npos) << boxes_.Boxes()[0].text;
}

INSTANTIATE_TEST_SUITE_P(Signers, SignatureCheck, ::testing::ValuesIn(kSigners),
                         [](const ::testing::TestParamInfo<TSignerCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zemdesk
