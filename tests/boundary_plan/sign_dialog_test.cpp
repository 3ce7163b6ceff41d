// The file-signing dialog as a GIS script runs it (through gisdesk, whose answers fill the
// open-file dialog, press "Подписать", pick the certificate and type its password) and as its
// form draws and guards its list.
#include "boundary_plan/sign_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "support/cert_store.h"
#include "support/command.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace {

using zdtest::ShellQuote;
namespace stdfs = std::filesystem;

const char* const kAllSigned = "[zemdesk] Все файлы успешно подписаны.";
const char* const kSigningError = "[Ошибка подписи]";
const char* const kPreparation = "[zemdesk] Для подписи запроса электронно-цифровой подписью необходимо наличие";
const char* const kNoCertificate = "[zemdesk] Сертификат не найден. Пожалуйста, обратитесь к системному администратору.!";
const char* const kEdsError = "[zemdesk] Ошибка ЭЦП:\r\r";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SignDialogRun : public ::testing::Test {
 protected:
  void SetUp() override {
    store.AddSigner("signer.p12", "Иванов Иван", "пароль-1");
    zdtest::WriteAll(plan, "<plan>межевой план</plan>\n");
    zdtest::WriteAll(scheme, std::string("%PDF-1.4\n\0\x01\x02\xff binary\n", 22));
  }

  // Runs SignDialog in gisdesk: `paths` typed in the open-file dialog, "Подписать" pressed, then
  // `choice` for the certificate-choice window and the password window. Returns what it printed.
  std::string Sign(const std::vector<std::string>& paths,
                   const std::vector<std::string>& choice = {"ok", "ok:edPassword=пароль-1"}) {
    std::string typed;
    for (const std::string& p : paths) typed += "\"" + p + "\" ";
    std::string answers = "--answer 'ok:bbAdd=1;bbSign=1' --answer " + ShellQuote("ok:fileNameEdit=" + typed) + " ";
    for (const std::string& a : choice) answers += "--answer " + ShellQuote(a) + " ";
    return zdtest::RunCommand("env ZEMDESK_CERT_STORE=" + ShellQuote(storePath) + " " + ZEMDESK_BINARY_DIR +
                              "/gisdesk " + answers + "SignDialog 2>&1")
        .output;
  }

  zdtest::TCmsVerdict Check(const std::string& file, const std::string& engine = "") {
    return zdtest::CheckSignature(file, file + ".sig", store.CaFile(), engine);
  }

  // A signature of `file` made by the openssl command with the store's signer.
  std::string CommandSignature(const std::string& file) {
    const std::string work = store.Path() + "work/";
    const std::string out = files / "command.sig";
    const zdtest::TCommandRun run = zdtest::RunCommand(
        "openssl cms -sign -binary -outform DER -in " + ShellQuote(file) + " -signer " + ShellQuote(work + "signer.pem") +
        " -inkey " + ShellQuote(work + "signer.key") + " -out " + ShellQuote(out) + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return zdtest::ReadAll(out);
  }

  zdtest::TTestCertStore store;
  std::string storePath = store.Path();
  zdtest::TTempFolder files;
  const std::string plan = files / "план.xml";
  const std::string scheme = files / "схема.pdf";
};

TEST_F(SignDialogRun, EachFileGetsAVerifiableSignatureAndTheNextRunCoSigns) {
  const std::string first = Sign({plan, scheme});
  EXPECT_TRUE(Has(first, kAllSigned)) << first;
  for (const std::string& file : {plan, scheme}) {
    const zdtest::TCmsVerdict verdict = Check(file);
    EXPECT_TRUE(verdict.verified) << file;
    EXPECT_EQ(verdict.signers, 1) << file;
    EXPECT_EQ(verdict.signingTimes, 1) << file;
  }

  const std::string second = Sign({plan, scheme});
  EXPECT_TRUE(Has(second, kAllSigned)) << second;
  for (const std::string& file : {plan, scheme}) {
    const zdtest::TCmsVerdict verdict = Check(file);
    EXPECT_TRUE(verdict.verified) << file;
    EXPECT_EQ(verdict.signers, 2) << file;
  }
  EXPECT_FALSE(Has(first + second, "пароль-1")) << "the password is never printed";
}

TEST_F(SignDialogRun, AFileListedTwiceIsSignedThenCoSignedInOneRun) {
  const std::string out = Sign({plan, plan});
  EXPECT_TRUE(Has(out, kAllSigned)) << out;
  const zdtest::TCmsVerdict verdict = Check(plan);
  EXPECT_TRUE(verdict.verified);
  EXPECT_EQ(verdict.signers, 2);
}

TEST_F(SignDialogRun, ABase64SignatureIsAcceptedAndRewrittenInDer) {
  const std::string der = CommandSignature(plan);
  const zdtest::TCommandRun base64 = zdtest::RunCommand("openssl base64 -in " + ShellQuote(files / "command.sig"));
  ASSERT_EQ(base64.exitCode, 0);
  zdtest::WriteAll(plan + ".sig", base64.output);

  const std::string out = Sign({plan});
  EXPECT_TRUE(Has(out, kAllSigned)) << out;
  const std::string rewritten = zdtest::ReadAll(plan + ".sig");
  ASSERT_FALSE(rewritten.empty());
  EXPECT_EQ(static_cast<unsigned char>(rewritten[0]), 0x30) << "a DER sequence, no longer text";
  const zdtest::TCmsVerdict verdict = Check(plan);
  EXPECT_TRUE(verdict.verified);
  EXPECT_EQ(verdict.signers, 2);
}

TEST_F(SignDialogRun, AFileThatFailsGetsItsOwnBoxKeepsItsSignatureFileAndTheOthersAreSigned) {
  const std::string planSignature = CommandSignature(plan);
  const struct {
    const char* name;
    std::string path;       // listed before the good file
    std::string signature;  // its ".sig" before the run; empty: none
    const char* reason;     // what the box says of it
  } cases[] = {
      {"a signature of another file", scheme, planSignature, "Подпись неверна"},
      {"a signature of another file as Base64 text", scheme,
       zdtest::RunCommand("openssl base64 -in " + ShellQuote(files / "command.sig")).output, "Подпись неверна"},
      {"a signature file of garbage", scheme, "garbage, neither DER nor Base64", "Неверный формат подписи"},
      {"a file that does not exist", files / "нет такого.xml", "", ""},
      {"a folder where the signature file should be", scheme, "<folder>", ""},
      // Three gigabytes (a sparse file): refused without being read.
      {"a signature file larger than a signature can be", scheme, "<huge>", "файл подписи больше 16 МБ"},
  };
  constexpr uintmax_t kHuge = uintmax_t{3} << 30;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stdfs::remove_all(c.path + ".sig");
    stdfs::remove(plan + ".sig");
    if (c.signature == "<folder>") {
      stdfs::create_directories(c.path + ".sig/inside");
    } else if (c.signature == "<huge>") {
      zdtest::WriteAll(c.path + ".sig", "");
      stdfs::resize_file(c.path + ".sig", kHuge);
    } else if (!c.signature.empty()) {
      zdtest::WriteAll(c.path + ".sig", c.signature);
    }

    const std::string out = Sign({c.path, plan});
    EXPECT_TRUE(Has(out, kSigningError)) << out;
    EXPECT_TRUE(Has(out, c.reason)) << out;
    EXPECT_FALSE(Has(out, kAllSigned)) << out;
    if (c.signature == "<folder>") {
      EXPECT_TRUE(stdfs::is_directory(c.path + ".sig/inside"));
    } else if (c.signature == "<huge>") {
      EXPECT_EQ(stdfs::file_size(c.path + ".sig"), kHuge);
      stdfs::remove(c.path + ".sig");
    } else if (c.signature.empty()) {
      EXPECT_FALSE(stdfs::exists(c.path + ".sig"));
    } else {
      EXPECT_EQ(zdtest::ReadAll(c.path + ".sig"), c.signature) << "byte for byte as it was";
    }
    EXPECT_TRUE(Check(plan).verified) << "the file after the failing one is signed";
  }
}

TEST_F(SignDialogRun, NothingIsSignedWhenTheStoreOrTheCertificateFails) {
  const zdtest::TTestCertStore empty;
  stdfs::remove(empty.Path() + "My/signer.p12");
  const struct {
    const char* name;
    std::string store;
    std::vector<std::string> choice;
    const char* box;  // nullptr: none at all
  } cases[] = {
      {"the choice cancelled", store.Path(), {"cancel"}, nullptr},
      {"the password cancelled", store.Path(), {"ok", "cancel"}, nullptr},
      {"a wrong password", store.Path(), {"ok", "ok:edPassword=не тот"}, kNoCertificate},
      {"an empty store", empty.Path(), {}, kNoCertificate},
      {"no store", files / "nowhere", {}, kPreparation},
  };
  for (const auto& c : cases) {
    storePath = c.store;
    const std::string out = Sign({plan, scheme}, c.choice);
    if (c.box) {
      EXPECT_TRUE(Has(out, c.box)) << c.name << "\n" << out;
    } else {
      EXPECT_FALSE(Has(out, "[zemdesk]")) << c.name << "\n" << out;
    }
    EXPECT_FALSE(Has(out, kSigningError)) << c.name;
    EXPECT_FALSE(stdfs::exists(plan + ".sig") || stdfs::exists(scheme + ".sig")) << c.name;
  }
}

TEST_F(SignDialogRun, TheFirstFilesCertificateIsCheckedAndAFailureStopsNoFile) {
  stdfs::remove(store.Path() + "My/signer.p12");
  const struct {
    const char* name;
    int days;
    bool trusted;
    const char* reason;
  } cases[] = {
      {"expired", -1, true, "certificate has expired"},
      {"untrusted", 30, false, "unable to get local issuer certificate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.AddSigner(std::string(c.name) + ".pem", c.name, "", c.days, c.trusted);
    const std::string out = Sign({plan, scheme}, {"ok:lvCertificates=" + std::string(c.name)});
    EXPECT_TRUE(Has(out, kEdsError)) << out;
    EXPECT_TRUE(Has(out, c.reason)) << out;
    EXPECT_EQ(out.find("Ошибка ЭЦП"), out.rfind("Ошибка ЭЦП")) << "only the first file's signature is checked so";
    EXPECT_FALSE(Has(out, kAllSigned)) << out;
    for (const std::string& file : {plan, scheme}) {
      EXPECT_TRUE(stdfs::exists(file + ".sig")) << file;
      stdfs::remove(file + ".sig");
    }
  }
}

TEST_F(SignDialogRun, AGostCertificateSignsThroughTheEngine) {
  stdfs::remove(store.Path() + "My/signer.p12");
  if (!store.AddGostSigner("gost.pem", "ГОСТ подписант")) GTEST_SKIP() << "the gost engine does not load";
  const std::string out = Sign({plan}, {"ok"});
  EXPECT_TRUE(Has(out, kAllSigned)) << out;
  const zdtest::TCmsVerdict verdict = Check(plan, "-engine gost");
  EXPECT_TRUE(verdict.verified);
  EXPECT_EQ(verdict.signingTimes, 1);
}

// The form itself, shown by the export in this process.
class SignForm : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::ui::EnsureApplication();
    zdtest::WriteAll(signedFile, "a");
    zdtest::WriteAll(signedFile + ".sig", "its signature");
    zdtest::WriteAll(unsignedFile, "b");
  }

  // Opens the dialog; `work` does with the form what the user would, then it is closed.
  void Open(const std::function<void(zemdesk::boundary_plan::TfmSign&)>& work) {
    answers.Next([&](QDialog& d) {
      work(dynamic_cast<zemdesk::boundary_plan::TfmSign&>(d));
      zemdesk::ui::PressButton(d, false);
    });
    SignDialog(0, zdtest::Ansi(ZEMDESK_PROGRAM_DIR "/").c_str());
  }

  zdtest::TTempFolder files;
  const std::string signedFile = files / "signed.xml";
  const std::string unsignedFile = files / "unsigned.xml";
  zdtest::TMessageBoxRecorder boxes{zemdesk::ui::TModalResult::mrYes};
  zdtest::TDialogAnswers answers;
};

TEST_F(SignForm, TheButtonsActOnlyOnAListWithRows) {
  Open([&](zemdesk::boundary_plan::TfmSign& form) {
    const auto enabled = [&form] {
      return std::vector<bool>{form.bbSign->isEnabled(), form.bbDel->isEnabled(), form.bbClear->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(3, false)) << "right after the form opens";
    EXPECT_TRUE(form.bbSign->isDefault());
    form.AddFiles({QString::fromStdString(signedFile), QString::fromStdString(unsignedFile)});
    form.SetButtons();
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));
    form.lb->item(0)->setSelected(true);
    form.bbDel->click();
    ASSERT_EQ(form.lb->count(), 1);
    EXPECT_EQ(form.lb->item(0)->text().toStdString(), unsignedFile);
    form.bbClear->click();
    EXPECT_EQ(form.lb->count(), 0);
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
  });
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Очистить список файлов?");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Предупреждение");
}

TEST_F(SignForm, SignedRowsAreNavyAndTheHintShowsARowsFullPath) {
  Open([&](zemdesk::boundary_plan::TfmSign& form) {
    form.AddFiles({QString::fromStdString(signedFile), QString::fromStdString(unsignedFile)});
    form.SetButtons();
    EXPECT_TRUE(form.SignatureFlag(0));
    EXPECT_FALSE(form.SignatureFlag(1));
    form.resize(520, 300);
    const std::string picture = zdtest::PicturePath("sign_dialog.png");
    ASSERT_TRUE(zemdesk::ui::SaveFormPicture(form, picture));

    const QImage image = form.lb->viewport()->grab().toImage();
    const auto navyPixels = [&image](const QRect& row) {
      int count = 0;
      for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right() && x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(0, 0, 128);
      }
      return count;
    };
    EXPECT_GT(navyPixels(form.lb->visualItemRect(form.lb->item(0))), 0) << "the signed file";
    EXPECT_EQ(navyPixels(form.lb->visualItemRect(form.lb->item(1))), 0) << "the unsigned file";

    const auto moveTo = [&form](const QPoint& point) {
      QMouseEvent move(QEvent::MouseMove, point, form.lb->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(form.lb->viewport(), &move);
    };
    moveTo(form.lb->visualItemRect(form.lb->item(1)).center());
    EXPECT_EQ(form.lb->toolTip().toStdString(), unsignedFile);
    moveTo(QPoint(5, form.lb->viewport()->height() - 2));
    EXPECT_TRUE(form.lb->toolTip().isEmpty()) << "below the rows";
  });
}

TEST_F(SignForm, TheListAndItsButtonsRestWhileTheFilesAreSigned) {
  zdtest::TTestCertStore store;
  const zdtest::TScopedEnv env("ZEMDESK_CERT_STORE", store.Path());
  store.AddSigner("signer.pem", "Подписант", "");
  std::vector<bool> duringRun;
  Open([&](zemdesk::boundary_plan::TfmSign& form) {
    form.AddFiles({QString::fromStdString(unsignedFile)});
    form.SetButtons();
    answers.Next([&](QDialog& choice) {
      for (QWidget* w : std::initializer_list<QWidget*>{form.lb, form.bbAdd, form.bbDel, form.bbClear, form.bbSign,
                                                       form.bbClose}) {
        duringRun.push_back(w->isEnabled());
      }
      zemdesk::ui::PressButton(choice, true);
    });
    form.bbSign->click();
    EXPECT_TRUE(form.SignatureFlag(0)) << "the row's flag follows its new signature file";
    EXPECT_TRUE(form.lb->isEnabled() && form.bbSign->isEnabled() && form.bbAdd->isEnabled());
    EXPECT_EQ(form.pb->value(), 0);
  });
  EXPECT_EQ(duringRun, std::vector<bool>(6, false));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Все файлы успешно подписаны.");
}

}  // namespace
