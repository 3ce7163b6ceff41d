// The three pickers over the reference-book window and the scripts' export that browses a table.
#include <QLabel>
#include <QLineEdit>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/row_state.h"
#include "_common/settings.h"
#include "platform/db/connection.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "reference/spr_window.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reference {

namespace {

const char* const kNoReferenceBooks = "Файл справочников не найден.";
const char* const kCheckSettings = "Проверьте настройки программы.";

struct TPickerError {
  bool withMessage = false;  // the error's own text between the two lines
};

// The steps the pickers share: the window over the table in the given mode, shown modally.
// `prepare` stores the mode's targets; `accepted` runs after an OK. Errors around the window end
// in the "Ошибка" box and false.
bool RunPicker(const TSprSource& source, TSprKind kind, TPickerError boxKind,
               const std::function<void(TfmSpr&)>& prepare, const std::function<void(TfmSpr&)>& accepted = {}) {
  // Turns true only on an accepted window. If `accepted` or CloseTable throws after that, the
  // catch block still returns false, so a caller sees true only when the whole sequence went
  // through.
  bool ok = false;
  try {
    ui::EnsureApplication();
    struct TFocusOwner {
      QWidget* owner;
      ~TFocusOwner() {
        if (owner) owner->activateWindow();
      }
    } focusOwner{source.owner};
    // Declared after focusOwner and therefore destroyed before it: the owner is activated once the
    // picker is gone. The same order holds when an exception unwinds, so this happens before the
    // error box appears.
    TfmSpr form(source.owner);
    FillCfgBase(source.folder, form.CfgBase);
    form.WinScale = WinScaleOf(form.CfgBase);
    ui::ScaleForm(form, form.WinScale);
    form.CallerMI = source.MI;
    form.ProgId = source.progId;
    GetConProvider(source.folder, source.progId);
    form.SprKind = kind;
    // Runs before OpenTable, so the mode's targets are already in place when the table opens.
    if (prepare) prepare(form);
    TConnectionPtr connection = source.con;
    // A caller's connection is used as it is. Without one, a new connection is built from the
    // lower-cased folder and the file name, inside the try, so a failure here also ends in the
    // error box.
    if (!connection) {
      connection = std::make_shared<db::TConnection>(
          ConnectionString(text::LowerCase(source.folder), source.fileName));
    }
    form.conSpr = source.conSpr;
    form.OpenTable(connection, source.tableName);
    ok = ui::ExecModal(form) == QDialog::Accepted;
    // Has to come before CloseTable, because SelectSprStr reads the chosen row from the open table
    // in this step.
    if (ok && accepted) accepted(form);
    form.CloseTable();
  } catch (...) {
    std::string text = std::string(kNoReferenceBooks) + "\r\n";
    if (boxKind.withMessage) text += CurrentErrorText() + "\r\n";
    ui::MessageBox({0, text + kCheckSettings, "Ошибка", ui::TMsgButtons::mbOK});
    return false;
  }
  return ok;
}

// Widgets other than line edits and labels give an empty string, and so does a null pointer, since
// qobject_cast passes null through.
QString ControlText(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return {};
}

// Other widget kinds and null are skipped silently, so a null entry in a control list passes over
// one column without shifting the rest.
void SetControlText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
}

}  // namespace

// The window gets only the address of `target`. That is enough because RunPicker is modal and the
// form is destroyed before this call returns.
bool SelectSprDataSet(const TSprSource& source, db::TDataSet& target) {
  return RunPicker(source, TSprKind::skSelectDataSet, {true}, [&](TfmSpr& form) { form.ADataSet = &target; });
}

bool SelectSprFields(TFieldSerch search, const TSprSource& source, const std::vector<db::TField>& fields,
                     const std::vector<uint8_t>& index) {
  return RunPicker(source, TSprKind::skSelectFields, {}, [&](TfmSpr& form) {
    form.FieldSearch = search;
    form.AFields = fields;
    form.AIndex = index;
  });
}

// The null stands in the connection's place, which makes RunPicker open the reference database
// itself from `folder`.
TSprSource BookSource(TMapInfo* MI, QWidget* owner, const std::string& folder, const std::string& table,
                      TConnectionPtr conSpr) {
  return {MI, owner, 1, folder, "Справочники.mdb", table, nullptr, std::move(conSpr)};
}

bool PickIntoRow(TFieldSerch search, const TSprSource& source, db::TDataSet& row,
                 const std::vector<std::string>& fields, const std::vector<uint8_t>& index,
                 const std::function<void()>& complete) {
  // False covers both a cancelled window and an error that RunPicker has already reported, so
  // either one drops the pending edit below.
  const bool chosen = SelectSprFields(search, source, RowFields(row, fields), index);
  if (chosen) {
    // Runs before Post, so the columns it fills are saved together with the picked ones. An
    // exception from it leaves the row unposted and reaches the caller, as RunPicker's catch is no
    // longer around it.
    if (complete) complete();
    row.Post();
  } else if (Editing(row)) {
    row.Cancel();
  }
  return chosen;
}

// The first control's text goes in as the starting value. After OK, control i receives the chosen
// row's value from grid column i.
bool SelectSprStr(const TSprSource& source, const std::vector<QWidget*>& controls) {
  return RunPicker(
      source, TSprKind::skSelectStr, {},
      [&](TfmSpr& form) {
        if (!controls.empty()) form.AValue = ControlText(controls.front()).toStdString();
      },
      [&](TfmSpr& form) {
        const auto& columns = form.Grid().Model().Columns();
        for (size_t i = 0; i < controls.size(); ++i) {
          // Grid columns may show fields in another order, so the column's own field number is
          // used, and i only past the last column. With columns on fields 1 and 3, three controls
          // read fields 1, 3 and 2.
          const int field = i < columns.size() ? columns[i].field : static_cast<int>(i);
          // A control whose field number lies beyond the table keeps its old text.
          if (field >= form.Table().FieldCount()) continue;
          SetControlText(controls[i], QString::fromStdString(form.Table().Field(field).AsString()));
        }
      });
}

// The scripts' browsing window. Anything that goes wrong around it means, to the user, that the
// reference books could not be reached.
int32_t OpenSprDialog(const TDialogCall& call, int32_t progId, const std::string& tableName) {
  ui::SetOwnerWindow(call.owner);
  ui::EnsureApplication();
  TFrameVariation variation;
  variation.wrapperFolderAsGiven = true;
  variation.conProviderKind = progId;
  try {
    const bool ok = RunDialogFrame<TfmSpr>(call, variation, [&](TfmSpr& form) {
      form.ProgId = progId;
      form.SprKind = TSprKind::skOpen;
      form.OpenTable(std::make_shared<db::TConnection>(ConnectionString(form.AppPath, "Справочники.mdb")),
                     tableName);
    });
    // Scripts get -1 for OK and 0 for a cancelled window. The catch block returns 0 too, so an
    // error differs only by its message box.
    return ok ? -1 : 0;
  } catch (...) {
    ui::MessageBox({call.owner, std::string(kNoReferenceBooks) + "\r\n" + kCheckSettings, "Ошибка",
                    ui::TMsgButtons::mbOK});
    return 0;
  }
}

}  // namespace zemdesk::reference

// The arguments are converted from ANSI inside the guarded lambda, so a failing conversion is
// handled there as well. The guard's 0 matches the result for cancel and error.
ZD_EXPORT int32_t OpenSprDialog(ZdGisAutomation* automation, uintptr_t owner, int32_t progId, const char* folder,
                                const char* tableName) {
  return zemdesk::GuardExport<int32_t>(0, [&] {
    const zemdesk::TDialogCall call{automation, owner, zemdesk::text::FromAnsiArg(folder)};
    return zemdesk::reference::OpenSprDialog(call, progId, zemdesk::text::FromAnsiArg(tableName));
  });
}
