// Captions show their whole text in the system's font: the fitting on small forms, then every
// form the library builds, shown as the library shows it.
#include "platform/ui/label_fit.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <functional>
#include <memory>
#include <string>

#include "_common/progress.h"
#include "import/older_extract_dialog.h"
#include "parcels/applied_files.h"
#include "parcels/basic_doc_edit.h"
#include "parcels/basic_doc_list.h"
#include "parcels/document_edit.h"
#include "parcels/fias.h"
#include "parcels/fias_search.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "reference/coord_sys_edit.h"
#include "reference/coord_sys_list.h"
#include "reference/projection_dialog.h"
#include "reference/settings_dialog.h"
#include "reference/spr_edit.h"
#include "reference/spr_select.h"
#include "reference/spr_window.h"
#include "reference/update_fixture.h"
#include "reference/update_form.h"
#include "reports/act_mz_dialog.h"
#include "reports/consent_dialog.h"
#include "reports/paper_settings.h"
#include "reports/papers_window.h"
#include "reports/scheme_kpt_dialog.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::ui {
namespace {

// The labels of the window whose text needs more room than the label gives it, told by the
// text's own width (a wrapping label: by the lines it takes against the lines its height
// holds); empty when every text shows whole.
std::string CutLabels(const QWidget& window) {
  std::string cut;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->window() != &window) continue;
    const QString text = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                            : label->text();
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    bool fits = metrics.horizontalAdvance(text) <= room.width();
    if (label->wordWrap()) {
      const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
      fits = wrapped.width() <= room.width() && wrapped.height() <= std::max(room.height(), metrics.height());
    }
    if (!fits) {
      cut += "\"" + text.toStdString() + "\" (" + label->objectName().toStdString() + ") in " +
             std::to_string(room.width()) + "x" + std::to_string(room.height()) + "; ";
    }
    // Nor may a control to its right cover the text.
    const int used = std::min(label->width(), metrics.horizontalAdvance(text) + label->width() - room.width());
    const QRect shown(label->x(), label->y(), used, label->height());
    for (const QObject* o : label->parent()->children()) {
      const auto* other = qobject_cast<const QWidget*>(o);
      if (!other || other == label || other->isHidden() || other->x() <= label->x()) continue;
      if (other->geometry().intersects(shown)) cut += "\"" + text.toStdString() + "\" covered; ";
    }
  }
  return cut;
}

// A long caption for the system's font, however wide its letters are.
const QString kLong = "Высота условных обозначений на схеме, см";

QLabel* Place(QLabel* label, int x, int y, int w, int h = 20) {
  label->setGeometry(x, y, w, h);
  return label;
}

QWidget* Place(QWidget* widget, int x, int y, int w, int h = 20) {
  widget->setGeometry(x, y, w, h);
  return widget;
}

class LabelFitTest : public ::testing::Test {
 protected:
  LabelFitTest() { EnsureApplication(); }
};

TEST_F(LabelFitTest, ACutLabelGrowsAndItsColumnMovesRightWithTheFormWidening) {
  QWidget form;
  form.setFixedSize(300, 120);
  QLabel* cut = Place(new QLabel(kLong, &form), 8, 8, 60);
  QWidget* editOfCut = Place(new QLineEdit(&form), 72, 8, 220);
  QLabel* shortLabel = Place(new QLabel("Год", &form), 8, 36, 60);
  QWidget* editOfShort = Place(new QLineEdit(&form), 72, 36, 220);
  QWidget* wide = Place(new QLineEdit(&form), 8, 64, 284);
  // Wide enough, but its field was placed over its end.
  QLabel* covered = Place(new QLabel("ФИО получателя", &form), 8, 92, NeededLabelWidth(QLabel("ФИО получателя")));
  QWidget* editOfCovered = Place(new QLineEdit(&form), covered->width() - 10, 92, 100);
  form.show();

  EXPECT_EQ(cut->width(), NeededLabelWidth(*cut));
  EXPECT_GT(cut->width(), 60);
  // The room between caption and field stays; both fields of the column move alike.
  EXPECT_EQ(editOfCut->x(), cut->x() + cut->width() + 4);
  EXPECT_EQ(editOfShort->x(), editOfCut->x());
  EXPECT_EQ(editOfCut->width(), 220);
  // What stands left or across keeps its place.
  EXPECT_EQ(shortLabel->geometry(), QRect(8, 36, 60, 20));
  EXPECT_EQ(wide->geometry(), QRect(8, 64, 284, 20));
  EXPECT_GE(editOfCovered->x(), covered->x() + covered->width());
  // The form keeps its right margin and its fixed size, at the new width.
  EXPECT_EQ(form.width(), editOfCut->x() + 220 + 8);
  EXPECT_EQ(form.minimumWidth(), form.maximumWidth());
  EXPECT_EQ(CutLabels(form), "");
}

TEST_F(LabelFitTest, RoomToSpareMovesNothingAndAWrappingLabelGetsTheWidthItsLinesNeed) {
  QWidget form;
  form.resize(400, 100);
  QLabel* roomy = Place(new QLabel("Год", &form), 8, 8, 100);
  QWidget* edit = Place(new QLineEdit(&form), 112, 8, 200);
  // Two lines of room: the caption may wrap once, but not three times.
  QLabel* wrapping = Place(new QLabel(kLong, &form), 8, 40, 40, 2 * form.fontMetrics().lineSpacing() + 2);
  wrapping->setWordWrap(true);
  form.show();

  EXPECT_EQ(roomy->width(), 100);
  EXPECT_EQ(edit->geometry(), QRect(112, 8, 200, 20));
  EXPECT_GT(wrapping->width(), 40);
  EXPECT_LE(wrapping->heightForWidth(wrapping->width()), wrapping->height());
  EXPECT_GT(wrapping->heightForWidth(wrapping->width() - 1), wrapping->height()) << "no wider than it must";
  EXPECT_EQ(form.width(), 400);
  EXPECT_EQ(CutLabels(form), "");
}

TEST_F(LabelFitTest, LabelsOnTabPagesAndInLayoutsWidenWhatHoldsThem) {
  QWidget form;
  form.setFixedSize(200, 160);
  auto* tabs = new QTabWidget(&form);
  tabs->setGeometry(0, 0, 200, 100);
  auto* page = new QWidget;
  tabs->addTab(page, "Основные");
  QLabel* onPage = Place(new QLabel(kLong, page), 8, 8, 60);
  auto* row = new QWidget(&form);
  row->setGeometry(0, 110, 120, 40);
  auto* layout = new QHBoxLayout(row);
  auto* inLayout = new QLabel(kLong, row);
  layout->addWidget(inLayout);
  layout->addWidget(new QLineEdit(row));
  form.show();

  EXPECT_GE(onPage->width(), NeededLabelWidth(*onPage));
  EXPECT_GE(tabs->width(), onPage->x() + onPage->width());
  EXPECT_GE(form.width(), tabs->width());
  EXPECT_GE(inLayout->width(), NeededLabelWidth(*inLayout));
  EXPECT_EQ(CutLabels(form), "");
}

// Every form of the library with its captions: those built in, and the settings' captions,
// which come from the reference books, in the window the export shows.
class FormLabelsTest : public ::testing::Test, public zdtest::TUpdateFolder {
 protected:
  FormLabelsTest() {
    EnsureApplication();
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    project = std::make_shared<db::TConnection>("Data Source=" + folder / "Проект_шаблон.mdb");
  }

  // The cut labels of a form with the captions it is built with, fitted as on showing (showing
  // it would run its preparation, which needs the rows its export hands it).
  static std::string Fitted(QWidget& form) {
    FitLabels(form);
    return CutLabels(form);
  }

  std::shared_ptr<db::TConnection> project;
  zdtest::TMessageBoxRecorder boxes;
};

TEST_F(FormLabelsTest, NoFormCutsTheTextOfALabel) {
  zemdesk::TFias fias(folder.Path(), nullptr);
  const std::function<std::unique_ptr<QWidget>()> forms[] = {
      [] { return std::make_unique<zemdesk::TfmProgress>(); },
      [] { return std::make_unique<reference::TfmSprEdit>(nullptr); },
      [] { return std::make_unique<zemdesk::TfmSprCoordSys>(nullptr, 100); },
      [] { return std::make_unique<zemdesk::TfmSprCoordSysEdit>(nullptr, 100); },
      [] { return std::make_unique<zemdesk::TfmProjection>(); },
      [] { return std::make_unique<zemdesk::reference::TfmSpr>(nullptr); },
      [] { return std::make_unique<reference::TfmSprSelect>(nullptr); },
      [] { return std::make_unique<reference::TfmUpdate>(); },
      [] { return std::make_unique<import::TfmImportFromXML>(); },
      [] { return std::make_unique<reports::TfmPapers>(); },
      [] { return std::make_unique<reports::TfmPaperSettings>(); },
      [] { return std::make_unique<reports::TfmPapersNumber>(); },
      [] { return std::make_unique<zemdesk::TfmSKPTDoc>(); },
      [] { return std::make_unique<reports::TfmActMZ>(); },
      [] { return std::make_unique<reports::TfmConsent>(); },
      [this] { return std::make_unique<parcels::TfmBasicDocEdit>(nullptr, project, spr, "", 100); },
      [this] { return std::make_unique<parcels::TfmSprBasicDocs>(nullptr, project, project, 100); },
      [this] { return std::make_unique<parcels::TfmDocument>(nullptr, 1, project, spr, "", "", "", 100); },
      [this] { return std::make_unique<parcels::TfmAppliedFiles>(nullptr, project, "Select * From Титульный"); },
      [&fias] { return std::make_unique<zemdesk::TfmFiasSearch>(nullptr, fias); },
  };
  for (const auto& make : forms) {
    const std::unique_ptr<QWidget> form = make();
    EXPECT_EQ(Fitted(*form), "") << form->objectName().toStdString() << " \"" << form->windowTitle().toStdString() << "\"";
  }

  // The settings take their captions from the reference books.
  std::string settings = "not shown";
  zdtest::TDialogAnswers answers;
  answers.Next([&](QDialog& dialog) { settings = CutLabels(dialog); });
  SettingsDialog(0, 1, text::Utf8ToAnsi(folder.Path()).c_str(), "", "2.5");
  EXPECT_EQ(settings, "");
}

}  // namespace
}  // namespace zemdesk::ui
