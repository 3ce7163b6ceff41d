// The signature layer against the openssl command: what it signs, the command verifies; what
// the command signs or breaks, it verifies or refuses.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/crypto/crypto.h"
#include "platform/ui/application.h"
#include "support/cert_store.h"
#include "support/command.h"
#include "support/dialogs.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace {

using namespace zemdesk::crypto;
using zdtest::ShellQuote;

class SignatureLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::ui::EnsureApplication();
    store.AddSigner("signer.p12", "Иванов Иван Иванович", "пароль-1");
    zdtest::WriteAll(files / "plan.xml", "<plan>первый</plan>\n");
  }

  TSigner Signer(size_t index, const std::string& password = "пароль-1") {
    return TStore::Open("My").LoadSigner(index, [password] { return password; });
  }

  std::string SignFile(const std::string& file, const TSigner& signer) {
    const std::string signature = TSignedData(files / file).Sign(signer);
    zdtest::WriteAll(files / (file + ".sig"), signature);
    return signature;
  }

  zdtest::TTestCertStore store;
  zdtest::TScopedEnv env{"ZEMDESK_CERT_STORE", store.Path()};
  zdtest::TTempFolder files;
  zdtest::TDialogAnswers answers;
};

TEST_F(SignatureLayer, ASignatureVerifiesWithTheCommandAndCarriesItsSigningTime) {
  TSigner signer = Signer(0);
  signer.signingTime = 1'700'000'000;  // 14.11.2023 22:13:20 UTC
  SignFile("plan.xml", signer);
  const zdtest::TCmsVerdict verdict = zdtest::CheckSignature(files / "plan.xml", files / "plan.xml.sig", store.CaFile());
  EXPECT_TRUE(verdict.verified);
  EXPECT_EQ(verdict.signers, 1);
  EXPECT_EQ(verdict.signingTimes, 1);
  const std::string printed = zdtest::PrintSignature(files / "plan.xml.sig");
  EXPECT_NE(printed.find("Nov 14 22:13:20 2023 GMT"), std::string::npos) << printed;
}

TEST_F(SignatureLayer, ACoSignatureKeepsTheFirstAndBothVerify) {
  store.AddSigner("second.pem", "Петров Пётр", "");
  const std::string first = SignFile("plan.xml", Signer(1));
  TSignedData data(files / "plan.xml");
  data.Verify(first, TVerifyFlag::SignatureOnly);
  zdtest::WriteAll(files / "plan.xml.sig", data.CoSign(Signer(0)));

  const zdtest::TCmsVerdict verdict = zdtest::CheckSignature(files / "plan.xml", files / "plan.xml.sig", store.CaFile());
  EXPECT_TRUE(verdict.verified);
  EXPECT_EQ(verdict.signers, 2);
  EXPECT_EQ(verdict.signingTimes, 2);
}

TEST_F(SignatureLayer, ASignatureMadeByTheCommandIsVerifiedAndCoSigned) {
  const std::string work = store.Path() + "work/";
  ASSERT_EQ(zdtest::RunCommand("openssl cms -sign -binary -outform DER -in " + ShellQuote(files / "plan.xml") +
                               " -signer " + ShellQuote(work + "signer.pem") + " -inkey " + ShellQuote(work + "signer.key") +
                               " -out " + ShellQuote(files / "plan.xml.sig") + " 2>&1")
                .exitCode,
            0);
  TSignedData data(files / "plan.xml");
  data.Verify(zdtest::ReadAll(files / "plan.xml.sig"), TVerifyFlag::SignatureAndCertificate);
  zdtest::WriteAll(files / "plan.xml.sig", data.CoSign(Signer(0)));
  EXPECT_EQ(zdtest::CheckSignature(files / "plan.xml", files / "plan.xml.sig", store.CaFile()).signers, 2);
}

TEST_F(SignatureLayer, VerificationRefusesWhatDoesNotBelongToTheContent) {
  const std::string signature = SignFile("plan.xml", Signer(0));
  const struct {
    const char* name;
    std::string content;  // the file the signature is checked against
    std::string message;
  } cases[] = {
      {"a changed file", "<plan>первый</plan>!\n", signature},
      {"another file's content", "<plan>второй</plan>\n", signature},
      {"garbage", "<plan>первый</plan>\n", "not a signature at all"},
      {"a cut signature", "<plan>первый</plan>\n", signature.substr(0, signature.size() / 2)},
      {"nothing", "<plan>первый</plan>\n", ""},
  };
  for (const auto& c : cases) {
    zdtest::WriteAll(files / "checked.xml", c.content);
    TSignedData data(files / "checked.xml");
    EXPECT_THROW(data.Verify(c.message, TVerifyFlag::SignatureOnly), TCryptoError) << c.name;
    EXPECT_THROW(data.CoSign(Signer(0)), TCryptoError) << c.name << ": nothing to add a signature to";
  }
}

TEST_F(SignatureLayer, TheCertificateCheckNeedsATrustedChainAndValidDates) {
  store.AddSigner("expired.p12", "Просроченный", "", -1);
  store.AddSigner("stranger.p12", "Чужой", "", 30, false);
  const struct {
    size_t signer;  // in file-name order: expired, signer, stranger
    const char* reason;  // empty: verifies
  } cases[] = {{1, ""}, {0, "certificate has expired"}, {2, "unable to get local issuer certificate"}};
  for (const auto& c : cases) {
    const std::string signature = TSignedData(files / "plan.xml").Sign(Signer(c.signer));
    TSignedData data(files / "plan.xml");
    EXPECT_NO_THROW(data.Verify(signature, TVerifyFlag::SignatureOnly)) << c.signer << ": the signature itself is sound";
    if (*c.reason == '\0') {
      EXPECT_NO_THROW(data.Verify(signature, TVerifyFlag::SignatureAndCertificate));
      continue;
    }
    try {
      data.Verify(signature, TVerifyFlag::SignatureAndCertificate);
      ADD_FAILURE() << c.signer << " verified";
    } catch (const TCryptoError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(SignatureLayer, TheStoreOffersOnlyCertificatesWithKeys) {
  store.AddCertificateOnly("a-no-key.pem", "Без ключа");
  store.AddSigner("b-pem.pem", "Ключ в PEM", "pem-пароль");
  zdtest::WriteAll(store.Path() + "My/c-notes.txt", "not a certificate");
  const TStore my = TStore::Open("My");
  ASSERT_EQ(my.SignerCount(), 2u);
  const TCertificateView pem = my.SignerView(0);
  EXPECT_EQ(pem.subject, "Ключ в PEM");
  EXPECT_EQ(pem.issuer, "Test CA");
  EXPECT_EQ(pem.validTo.size(), 10u) << pem.validTo;
  // The container hides its certificate behind the password: it is known by its file's name
  // until the password opens it.
  EXPECT_EQ(my.SignerView(1).subject, "signer");

  const TSigner opened = my.LoadSigner(0, [] { return std::string("pem-пароль"); });
  EXPECT_TRUE(opened.key && opened.certificate);
}

TEST_F(SignatureLayer, APasswordIsAskedOnlyForAProtectedKeyAndAWrongOneIsRefused) {
  store.AddSigner("open.pem", "Без пароля", "");
  const TStore my = TStore::Open("My");
  int asked = 0;
  EXPECT_NO_THROW(my.LoadSigner(0, [&] { return ++asked, std::string(); }));
  EXPECT_EQ(asked, 0);
  EXPECT_THROW(my.LoadSigner(1, [] { return std::string("не тот"); }), TCryptoError);
}

TEST_F(SignatureLayer, AMissingStoreCannotBeOpened) {
  const zdtest::TScopedEnv missing("ZEMDESK_CERT_STORE", files / "nowhere");
  EXPECT_THROW(TStore::Open("My"), TCryptoError);
}

TEST_F(SignatureLayer, TheChoiceWindowListsTheSignersAndItsCancelSaysCancelled) {
  store.AddSigner("open.pem", "Без пароля", "");
  const TStore my = TStore::Open("My");
  answers.Next([](QDialog& d) {
    auto* list = d.findChild<QTreeWidget*>("lvCertificates");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(d.windowTitle().toStdString(), "Выбор сертификата");
    zemdesk::ui::SetControlValue(d, "lvCertificates", "Без пароля");
    zemdesk::ui::PressButton(d, true);
  });
  const TSigner chosen = SelectSigner(my, "Выбор сертификата", "Пожалуйста, выберите сертификат для подписи.");
  EXPECT_TRUE(chosen.key);

  const struct {
    const char* name;
    std::vector<zemdesk::ui::TDialogAnswer> steps;
  } cancels[] = {
      {"the choice", {[](QDialog& d) { zemdesk::ui::PressButton(d, false); }}},
      {"the password",
       {[](QDialog& d) {
          zemdesk::ui::SetControlValue(d, "lvCertificates", "1");
          zemdesk::ui::PressButton(d, true);
        },
        [](QDialog& d) { zemdesk::ui::PressButton(d, false); }}},
  };
  for (const auto& c : cancels) {
    for (const auto& step : c.steps) answers.Next(step);
    try {
      SelectSigner(my, "Выбор сертификата", "");
      ADD_FAILURE() << c.name;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("cancelled"), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST_F(SignatureLayer, TheKeyPasswordIsTypedHiddenAndOpensTheKey) {
  answers.Next({}, true);  // the choice: its first row
  answers.Next([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>("edPassword")->echoMode(), QLineEdit::Password);
    zemdesk::ui::SetControlValue(d, "edPassword", "пароль-1");
    zemdesk::ui::PressButton(d, true);
  });
  const TSigner signer = SelectSigner(TStore::Open("My"), "Выбор сертификата", "");
  EXPECT_TRUE(signer.key && signer.certificate);
}

TEST_F(SignatureLayer, AnEmptyStoreOffersNothingToChoose) {
  std::filesystem::remove(store.Path() + "My/signer.p12");
  EXPECT_THROW(SelectSigner(TStore::Open("My"), "Выбор сертификата", ""), TCryptoError);
}

TEST_F(SignatureLayer, GostKeysSignThroughTheEngine) {
  if (!store.AddGostSigner("gost.pem", "ГОСТ подписант")) GTEST_SKIP() << "the gost engine does not load";
  const TStore my = TStore::Open("My");
  SignFile("plan.xml", my.LoadSigner(0, [] { return std::string(); }));
  const zdtest::TCmsVerdict verdict =
      zdtest::CheckSignature(files / "plan.xml", files / "plan.xml.sig", store.CaFile(), "-engine gost");
  EXPECT_TRUE(verdict.verified);
  EXPECT_EQ(verdict.signers, 1);
  const std::string printed = zdtest::PrintSignature(files / "plan.xml.sig", "-engine gost");
  EXPECT_NE(printed.find("GOST R 34.11-2012 with 256 bit hash"), std::string::npos) << printed;
}

TEST(Base64Text, DecodesArmouredAndWrappedTextAndRefusesTheRest) {
  const struct {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"TUlJ", "MII"},
      {"TUk=", "MI"},
      {"TQ==", "M"},
      {"-----BEGIN CMS-----\r\nTUlJ\r\nQUJD\r\n-----END CMS-----\r\n", "MIIABC"},
      {"  TUlJ QUJD\n", "MIIABC"},
      {"TUl", ""},
      {"TU!J", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeBase64Text(c.text), c.bytes) << c.text;
}

}  // namespace
