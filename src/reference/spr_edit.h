// The record editor: one row of a list in a window whose panel of input fields suits the table.
// The caller holds the dataset; the editor puts it into insert or edit state, and on "Сохранить"
// completes and saves the row.
#pragma once

#include <QDialog>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "_common/column_binder.h"
#include "_common/shown_form.h"
#include "_common/gis/map_info_fwd.h"
#include "platform/db/table.h"
#include "reference/pickers.h"

class QComboBox;
class QFileDialog;
class QLabel;
class QPushButton;

namespace zemdesk::ui {
class TLookupCombo;
}

namespace zemdesk::reference {

class TfmSprEdit : public TShownForm {
 public:
  explicit TfmSprEdit(QWidget* owner);
  ~TfmSprEdit() override;

  TMapInfo* MI = nullptr;  // kept for the callers; the editor does not use it
  int32_t ProgId = 1;
  std::string TableName;
  db::TDataSet* tab = nullptr;
  bool IsEdit = false;

  // The panel chosen for the table, or null when no panel serves it.
  QWidget* ShownPanel() const;

  // Detaches every panel's fields from the dataset and hides the panels (before the window shows).
  void UnbindPanels();

  void bbOkClick();
  void bbCancelClick();
  // The handlers of the documents panel.
  void sbDocKindClick();
  void sbDocNameClick();
  void LoadImage();
  void ClearImage();
  void LoadSignature();
  void ClearSignature();

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TPanel {
    explicit TPanel(QObject& form) : links(form, nullptr) {}
    QWidget* panel = nullptr;
    std::vector<std::string> tables;
    int height = 0;
    int width = 0;  // 0 keeps the window's width
    QWidget* first = nullptr;
    // Writes into the editor's row only while the panel is shown (its dataset is null otherwise).
    TColumnBinder links;
  };
  class TPanelBuilder;

  TPanel& AddPanel(const char* name, std::vector<std::string> tables, int height, int width = 0);
  void BuildPanels();
  void BuildCI();
  void BuildCustMP();
  void BuildDevices();
  void BuildGeo();
  void BuildCust();
  void BuildTexts();
  void BuildDocs();
  void BuildSmallLists();
  void BuildCulturals();

  void FormShow() override;
  void BindPanel(TPanel& panel);
  void FillLists(const std::function<void()>& fill);
  void ShowCustMP();
  void ShowGeo();
  void ShowDocs();
  void ShowCustomerFields(int kind);
  void RefreshImageLabels();
  void NextNumber();
  std::string PickFile(const QString& suffix, const QString& filter);
  // Reads a picked file whole into a binary column; the path, or empty when none was picked.
  std::string LoadFileInto(const QString& suffix, const QString& filter, const std::string& column);
  void ClearFile(const char* question, const std::string& column);
  db::TField Column(const std::string& name) const;

  // A deque: the binders' connections keep the address of their panel.
  std::deque<TPanel> panels_;
  TPanel* bound_ = nullptr;

  db::TTable tabDocKind_;
  db::TTable tabCatOKN_;

  QFileDialog* od_;
  // Controls the handlers address.
  QComboBox* cbCustMPType_ = nullptr;
  std::vector<QWidget*> personRows_, organisationRows_, countryRows_;
  QComboBox* cbGeoNet_ = nullptr;
  QComboBox* cbGeoName_ = nullptr;
  QComboBox* cbGeoMZ_ = nullptr;
  QComboBox* cbGeoCS_ = nullptr;
  ui::TLookupCombo* cbDocKind_ = nullptr;
  ui::TLookupCombo* cbCultCategory_ = nullptr;
  QLabel* lbImageState_ = nullptr;
  QLabel* lbImageName_ = nullptr;
  QLabel* lbSignState_ = nullptr;
  std::vector<QWidget*> xmlRows_, publicationRows_;
};

}  // namespace zemdesk::reference
