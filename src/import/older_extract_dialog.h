// The import of older extract files: the parcels, their contours and parts of one or more files
// in the older register format go into a parcel table open in the GIS, each region built node by
// node in a host variable, with the boundary points optionally added to "Участки_точки".
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "_common/shown_form.h"
#include "_common/gis/map_info.h"
#include "platform/xml/xml_document.h"
#include "zemdesk/cfg_base.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QListWidget;
class QPushButton;

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::import {

// The attribute's value; `Default` when the element has no such attribute.
std::string GetNodeAttr(const xml::TXmlNode& element, std::string_view name, std::string_view Default);
// The declared area of a parcel element; "0" when it has none.
std::string GetAreaValue(const xml::TXmlNode& parcel);

class TfmImportFromXML : public TShownForm {
 public:
  TfmImportFromXML();
  ~TfmImportFromXML() override;

  QListWidget* lb;
  QPushButton* bbAdd;
  QPushButton* bbDel;
  QPushButton* bbClear;
  QComboBox* cbTab;
  QCheckBox* cAddPoint;
  QCheckBox* cbXY;
  QCheckBox* cbCentroid;
  QFileDialog* od;

  void SetButtons();
  void ImportXmlFile(const std::string& path);
  void ImportXmlParcels(const xml::TXmlDocument& document);
  void ImportXmlObject(const xml::TXmlNode& element, const std::string& quarter, const std::string& number,
                       std::string_view type, const std::string& state, const std::string& contour,
                       const std::string& area, const std::string& regionVar);

 protected:
  void done(int result) override;

 private:
  void FormShow() override;
  void FormClose();
  void cbTabChange();
  void bbAddClick();
  void bbDelClick();
  void bbClearClick();
  void bbOkClick();
  // The table chosen in cbTab, as listed.
  std::string TargetTable() const;
};

}  // namespace zemdesk::import
