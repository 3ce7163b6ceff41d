#include "boundary_plan/sign_dialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <ctime>
#include <optional>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/file_list.h"
#include "_common/gis/map_info.h"
#include "_common/signature_check.h"
#include "platform/crypto/crypto.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::boundary_plan {
namespace {

const char* const kPreparationFailed =
    "Для подписи запроса электронно-цифровой подписью необходимо наличие установленного компонента Microsoft "
    "CAPICOM на вашей рабочей станции.\r\nПожалуйста, обратитесь к системному администратору.\r\n\r\n";
const char* const kNoCertificate =
    "Сертификат не найден. Пожалуйста, обратитесь к системному администратору.!\r\n\r\n";
const QColor kNavy(0, 0, 128);
constexpr int kSignedRole = Qt::UserRole + 1;

std::string SignaturePath(const std::string& path) { return path + ".sig"; }

// Rows are drawn by the form: a file whose ".sig" exists in navy.
class TSignRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QPalette& palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, palette.color(selected ? QPalette::Highlight : QPalette::Base));
    const QColor text = selected                               ? palette.color(QPalette::Base)
                        : index.data(kSignedRole).toBool() ? kNavy
                                                           : palette.color(QPalette::Text);
    painter->setPen(text);
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics metrics(option.font);
    return {metrics.horizontalAdvance(index.data().toString()) + 4, metrics.height()};
  }
};

// The open-file dialog takes several files and keeps the names as the user typed or picked
// them: the same file twice stays twice, and a name of a file that does not exist is taken too
// (signing it then reports the error).
class TOpenFilesDialog : public QFileDialog {
 public:
  explicit TOpenFilesDialog(QWidget* parent) : QFileDialog(parent) {
    setObjectName("od");
    setFileMode(QFileDialog::ExistingFiles);
    setNameFilter(QString::fromUtf8("Файлы для подписи (*)"));
    setOption(QFileDialog::DontUseNativeDialog);
    // The dialog answers a typed line by selecting the files it names, and a selection made so
    // rewrites the line with their bare names, once each and only those that exist. That
    // rewrite runs inside the change it answers, before this connection (made after the
    // dialog's own) sees the change: what is kept is the line as typed.
    if (auto* edit = findChild<QLineEdit*>("fileNameEdit")) {
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { typed_ = text; });
    }
  }

  const QStringList& ChosenFiles() const { return chosen_; }

  void accept() override {
    const QStringList typed = TypedFiles();
    if (typed.size() == 1 && QFileInfo(typed.front()).isDir()) return QFileDialog::accept();  // opens the folder
    chosen_ = typed.isEmpty() ? selectedFiles() : typed;
    QDialog::accept();
  }

 private:
  // The names of the file-name line: one name, or several each in double quotes.
  QStringList TypedFiles() const {
    const QString text = typed_.trimmed();
    QStringList names;
    if (!text.contains('"')) {
      if (!text.isEmpty()) names << text;
    } else {
      const QStringList parts = text.split('"');
      for (int i = 1; i < parts.size(); i += 2) {
        if (!parts[i].isEmpty()) names << parts[i];
      }
    }
    QStringList files;
    for (const QString& name : names) files << (QDir::isAbsolutePath(name) ? name : directory().absoluteFilePath(name));
    return files;
  }

  QString typed_;
  QStringList chosen_;
};

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  return button;
}

// The existing signature as the file holds it, else read again as Base64 text; a file larger
// than a signature can be is refused unread. A binary
// signature that does not fit the file is reported as such: the text form is tried only for a
// file that holds no binary signature.
void VerifyExisting(crypto::TSignedData& data, const std::string& signaturePath) {
  const std::string bytes = ReadSignatureFile(signaturePath);
  try {
    data.Verify(bytes, crypto::TVerifyFlag::SignatureOnly);
  } catch (const crypto::TCryptoError&) {
    const std::string decoded = crypto::DecodeBase64Text(bytes);
    if (decoded.empty() || crypto::IsSignatureMessage(bytes)) throw;
    data.Verify(decoded, crypto::TVerifyFlag::SignatureOnly);
  }
}

// The new signature of the file, written into its ".sig": a new one, or the existing one with
// the signature added. The ".sig" is replaced only by a complete file.
std::string WriteSignature(const std::string& path, const crypto::TSigner& signer) {
  crypto::TSignedData data(path);
  const std::string signaturePath = SignaturePath(path);
  std::string signature;
  if (fs::FileExists(signaturePath)) {
    VerifyExisting(data, signaturePath);
    signature = data.CoSign(signer);
  } else {
    signature = data.Sign(signer);
  }
  fs::ReplaceFileBytes(signaturePath, signature);
  return signature;
}

// The list and its buttons rest while the files are signed: the run goes over the rows as they
// were when it began.
class TBusyList {
 public:
  explicit TBusyList(TfmSign& form) : form_(form) { Enable(false); }
  ~TBusyList() {
    Enable(true);
    form_.SetButtons();
  }

 private:
  void Enable(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{form_.lb, form_.bbAdd, form_.bbDel, form_.bbClear,
                                                       form_.bbSign, form_.bbClose}) {
      w->setEnabled(enabled);
    }
  }
  TfmSign& form_;
};

}  // namespace

TfmSign::TfmSign() {
  setObjectName("fmSign");
  setWindowTitle(QString::fromUtf8("Подпись файлов"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  resize(520, 300);

  auto* layout = new QGridLayout(this);
  auto* label = new QLabel(QString::fromUtf8("Список файлов"), this);
  label->setObjectName("Label1");
  layout->addWidget(label, 0, 0);
  lb = new QListWidget(this);
  lb->setObjectName("lb");
  lb->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lb->setItemDelegate(new TSignRowDelegate(lb));
  lb->setMouseTracking(true);
  lb->viewport()->installEventFilter(this);
  layout->addWidget(lb, 1, 0, 6, 1);

  bbAdd = NewButton(this, "bbAdd", "Добавить");
  bbDel = NewButton(this, "bbDel", "Удалить");
  bbClear = NewButton(this, "bbClear", "Очистить");
  bbSign = NewButton(this, "bbSign", "Подписать");
  bbSign->setDefault(true);
  bbClose = NewButton(this, "bbClose", "Закрыть");
  int row = 1;
  for (QPushButton* b : {bbAdd, bbDel, bbClear, bbSign}) layout->addWidget(b, row++, 1);
  layout->setRowStretch(5, 1);
  layout->addWidget(bbClose, 6, 1, Qt::AlignBottom);

  pb = new QProgressBar(this);
  pb->setObjectName("pb");
  pb->setTextVisible(false);
  pb->setMaximum(1);
  pb->setValue(0);
  pb->setStyleSheet("QProgressBar::chunk { background-color: navy; }");
  layout->addWidget(pb, 7, 0, 1, 2);

  od = new TOpenFilesDialog(this);

  connect(bbAdd, &QPushButton::clicked, this, [this] { bbAddClick(); });
  connect(bbDel, &QPushButton::clicked, this, [this] { bbDelClick(); });
  connect(bbClear, &QPushButton::clicked, this, [this] { bbClearClick(); });
  connect(bbSign, &QPushButton::clicked, this, [this] { bbSignClick(); });
  connect(bbClose, &QPushButton::clicked, this, [this] { reject(); });
  SetButtons();
}

TfmSign::~TfmSign() = default;

void TfmSign::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  SetButtons();
}

void TfmSign::AddFiles(const QStringList& files) {
  for (const QString& file : files) {
    auto* item = new QListWidgetItem(file, lb);
    item->setData(kSignedRole, fs::FileExists(SignaturePath(file.toStdString())));
  }
}

bool TfmSign::SignatureFlag(int row) const { return lb->item(row)->data(kSignedRole).toBool(); }

void TfmSign::SetButtons() {
  const bool any = lb->count() > 0;
  bbSign->setEnabled(any);
  bbDel->setEnabled(any);
  bbClear->setEnabled(any);
}

void TfmSign::bbAddClick() {
  if (ui::ExecModal(*od) == QDialog::Accepted) AddFiles(static_cast<TOpenFilesDialog*>(od)->ChosenFiles());
  SetButtons();
}

void TfmSign::bbDelClick() {
  DeleteSelectedRows(*lb);
  SetButtons();
}

void TfmSign::bbClearClick() {
  ClearFileListAfterAsking(*lb);
  SetButtons();
}

bool TfmSign::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lb->viewport()) {
    if (event->type() == QEvent::MouseMove) ShowRowHint(lb->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row());
    if (event->type() == QEvent::Leave) ShowRowHint(-1);
  }
  return QDialog::eventFilter(watched, event);
}

void TfmSign::ShowRowHint(int row) {
  if (row == FHintRow) return;
  FHintRow = row;
  QToolTip::hideText();
  lb->setToolTip(row >= 0 ? lb->item(row)->text() : QString());
}

void TfmSign::bbSignClick() {
  const TBusyList busy(*this);
  std::optional<crypto::TStore> store;
  std::time_t signingTime = 0;
  try {
    store.emplace(crypto::TStore::Open("My"));
    signingTime = std::time(nullptr);
  } catch (const std::exception& e) {
    ui::ShowMessage(kPreparationFailed + text::Trim(e.what()));
    return;
  }
  crypto::TSigner signer;
  try {
    signer = crypto::SelectSigner(*store, "Выбор сертификата", "Пожалуйста, выберите сертификат для подписи.");
  } catch (const std::exception& e) {
    const std::string reason = e.what();
    if (reason.find("cancelled") == std::string::npos) ui::ShowMessage(kNoCertificate + text::Trim(reason));
    return;
  }
  signer.signingTime = signingTime;

  bool success = true;
  pb->setMaximum(lb->count());
  pb->setValue(0);
  for (int row = 0; row < lb->count(); ++row) {
    if (!SignRow(row, signer)) success = false;
    pb->setValue(pb->value() + 1);
    ui::ProcessMessages();
  }
  if (success) ui::ShowMessage("Все файлы успешно подписаны.");
  pb->setValue(0);
  lb->viewport()->update();
}

bool TfmSign::SignRow(int row, const crypto::TSigner& signer) {
  const std::string path = lb->item(row)->text().toStdString();
  std::string signature;
  try {
    signature = WriteSignature(path, signer);
    lb->item(row)->setData(kSignedRole, fs::FileExists(SignaturePath(path)));
  } catch (const std::exception& e) {
    ui::MessageBox({ui::OwnerWindow(), e.what(), "Ошибка подписи", ui::TMsgButtons::mbOK});
    return false;
  }
  if (row != 0) return true;
  // The first file's signature is checked once more, with its certificate: a certificate that
  // has expired or that the store does not trust shows here, and the other files are signed still.
  try {
    crypto::TSignedData(path).Verify(signature, crypto::TVerifyFlag::SignatureAndCertificate);
  } catch (const std::exception& e) {
    ui::ShowMessage(std::string("Ошибка ЭЦП:\r\r") + e.what());
    return false;
  }
  return true;
}

}  // namespace zemdesk::boundary_plan

ZD_EXPORT void SignDialog(uintptr_t owner, const char* folder) {
  zemdesk::GuardExport([&] {
    zemdesk::TDialogCall call;
    call.owner = owner;
    call.folder = zemdesk::text::FromAnsiArg(folder);
    zemdesk::TFrameVariation variation;
    variation.readSettings = false;
    variation.scale = false;
    variation.createMapInfo = false;
    variation.conProviderKind = std::nullopt;
    zemdesk::RunDialogFrame<zemdesk::boundary_plan::TfmSign>(call, variation);
  });
}
