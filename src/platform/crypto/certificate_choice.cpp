// The windows through which the user picks a certificate and unlocks its key. Both run through
// ExecModal, so a host without a person in front of it answers them like any other dialog.
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <openssl/crypto.h>

#include "platform/crypto/crypto.h"
#include "platform/ui/modal.h"

namespace zemdesk::crypto {
namespace {

const char* const kCancelled = "The operation was cancelled by the user.";

QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("bbOk");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("bbCancel");
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Отмена"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

class TfmCertificateChoice : public QDialog {
 public:
  TfmCertificateChoice(const TStore& store, const std::string& title, const std::string& text) {
    setObjectName("fmCertificateChoice");
    setWindowTitle(QString::fromStdString(title));
    resize(560, 300);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setObjectName("lbText");
    layout->addWidget(label);
    lvCertificates = new QTreeWidget(this);
    lvCertificates->setObjectName("lvCertificates");
    lvCertificates->setRootIsDecorated(false);
    lvCertificates->setHeaderLabels({QString::fromUtf8("Кому выдан"), QString::fromUtf8("Кем выдан"),
                                     QString::fromUtf8("Действителен с"), QString::fromUtf8("Действителен по")});
    lvCertificates->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (size_t i = 0; i < store.SignerCount(); ++i) {
      const TCertificateView view = store.SignerView(i);
      lvCertificates->addTopLevelItem(new QTreeWidgetItem(
          QStringList{QString::fromStdString(view.subject), QString::fromStdString(view.issuer),
                      QString::fromStdString(view.validFrom), QString::fromStdString(view.validTo)}));
    }
    lvCertificates->setCurrentItem(lvCertificates->topLevelItem(0));
    connect(lvCertificates, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(lvCertificates);
    layout->addWidget(OkCancel(*this));
  }

  // The chosen row, -1 for none.
  int Chosen() const { return lvCertificates->indexOfTopLevelItem(lvCertificates->currentItem()); }

 private:
  QTreeWidget* lvCertificates;
};

// Asks for the password of the key of `subject`. The text lives only in the edit and the
// returned string, which its user wipes.
std::string AskKeyPassword(const std::string& subject) {
  QDialog dialog;
  dialog.setObjectName("fmKeyPassword");
  dialog.setWindowTitle(QString::fromUtf8("Пароль закрытого ключа"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QString::fromUtf8("Введите пароль закрытого ключа сертификата \"%1\":")
                                   .arg(QString::fromStdString(subject)),
                               &dialog));
  auto* edPassword = new QLineEdit(&dialog);
  edPassword->setObjectName("edPassword");
  edPassword->setEchoMode(QLineEdit::Password);
  layout->addWidget(edPassword);
  layout->addWidget(OkCancel(dialog));
  const bool ok = ui::ExecModal(dialog) == QDialog::Accepted;
  std::string password = edPassword->text().toStdString();
  edPassword->clear();
  if (!ok) {
    OPENSSL_cleanse(password.data(), password.size());
    throw TCryptoError(kCancelled);
  }
  return password;
}

}  // namespace

TSigner SelectSigner(const TStore& store, const std::string& title, const std::string& text) {
  if (store.SignerCount() == 0) {
    throw TCryptoError("В хранилище сертификатов нет ни одного сертификата с закрытым ключом.");
  }
  TfmCertificateChoice choice(store, title, text);
  if (ui::ExecModal(choice) != QDialog::Accepted) throw TCryptoError(kCancelled);
  const int chosen = choice.Chosen();
  if (chosen < 0) throw TCryptoError("Сертификат не выбран.");
  const std::string subject = store.SignerView(static_cast<size_t>(chosen)).subject;
  return store.LoadSigner(static_cast<size_t>(chosen), [&subject] { return AskKeyPassword(subject); });
}

}  // namespace zemdesk::crypto
