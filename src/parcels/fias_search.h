// The window that finds addresses by name, by register GUID or through the address service.
#pragma once

#include <cstdint>
#include <string>

#include "_common/shown_form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zemdesk {

class TFias;

class TfmFiasSearch : public TShownForm {
 public:
  TfmFiasSearch(QWidget* owner, TFias& fias);

  QLineEdit* edAddr;
  QListWidget* lbAddr;
  QPushButton* bbSearchLocal;
  QPushButton* bbSearchHouseLocal;
  QPushButton* bbSearchInet;

  bool IsLocal = true;

  void FormShow() override;
  // tag 1 local search down to streets, 2 local search down to houses, 3 the address service.
  void bbSearchClick(int tag);
  void bbOkClick();
  // The identifier carried by the selected line; 0 when none is selected.
  int32_t SelectedId() const;

  std::string ItemText(int32_t id) const;
  bool SearchLocal(const std::string& text, bool withChildren);
  bool SearchInet(const std::string& text);

 private:
  void AddLine(const std::string& text, int32_t id);

  TFias& Fias;
};

// Whether a text has the form of a register GUID.
bool IsGuidText(const std::string& text);

}  // namespace zemdesk
