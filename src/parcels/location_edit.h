// The address and location editor: one row of Locations, shown in the cadastral register's
// structure (the row's parts) and in the address register's structure (a chain of register
// items from the region's address database or the address service). Picking register levels
// fills the parts; every part can also be typed.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "_common/shown_form.h"
#include "parcels/fias.h"
#include "parcels/location.h"
#include "parcels/location_parts.h"
#include "platform/net/http_client.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace zemdesk {

namespace db {
class TQuery;
}
namespace ui {
class TRadioGroup;
}
namespace parcels {
class TDocumentBlock;
}

using TConnectionPtr = std::shared_ptr<db::TConnection>;

class TfmLocation : public TShownForm {
 public:
  TfmLocation(QWidget* owner, std::string appPath, TConnectionPtr conSpr, TConnectionPtr con, TAddressVersion version,
              std::string addressId, int32_t ws);
  ~TfmLocation() override;

  const std::string& ID() const { return AddressId; }
  TFias& Fias() { return *CFias; }

  void FormShow() override;
  void bbOkClick();
  void bbDelClick();
  // Tag 1 builds the informal description from the boxes, tag 2 empties it.
  void bbNoteClick(int tag);
  void bbFias1SprClick();
  // The picker of one level; the caption is the pressed button's hint.
  void bbFiasSprClick(int tag, const QString& caption);
  void bbCitySprClick();
  void bbLevelSprClick();
  void bbApartSprClick();
  void bbFiasDelClick(int tag);
  void bbFiasSearchClick();
  void rgAddressTypeClick();
  void sbDocumentSprClick();
  // Closing frees the register items and the region database.
  void done(int result) override;

 private:
  // One part of the cadastral register's structure.
  struct TPart {
    QWidget* panel = nullptr;
    QLabel* label = nullptr;
    QLineEdit* value = nullptr;
    QComboBox* type = nullptr;
  };

  // The window laid out a panel at a time.
  void BuildRegionRow(QVBoxLayout& main);
  void BuildPages(QVBoxLayout& main);
  void BuildCodeRows(QVBoxLayout& main);
  void BuildLastDate(QVBoxLayout& main);
  void BuildButtons(QVBoxLayout& main);
  void BuildParts(QVBoxLayout* page);
  void BuildKindRows(QVBoxLayout* page);
  void BuildBuildingRows(QVBoxLayout* page);
  void BuildOtherPanel(QVBoxLayout* page);
  // A row of the parts' page and its pieces: a part is its caption, value, type, an optional
  // picker and the clear button.
  std::pair<QWidget*, QHBoxLayout*> PartPanel(QVBoxLayout* page, const QString& stem);
  QPushButton* PartButton(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& text,
                          const QString& hint, int tag, std::function<void()> handler);
  TPart AddPart(QVBoxLayout* page, const QString& stem, const QString& caption, int tag, const QString& hint,
                std::function<void()> pick);
  void BuildFiasPage(QWidget* page);
  void ApplyVersion();
  void LoadRow();
  // The region's database and the register items of the row (the region's only for a new row).
  void LoadRegisterItems(const db::TQuery& q);
  void ShowFiasItems(int from, bool copyToParts);
  void ClearLevel(int tag);
  void ClearExtraPart(int tag);
  void LoadDocument(const std::string& documentId);
  void UpdateState();
  // Connects the database of the region whose register item identifier is given; false (after
  // the connector's message) when it has none.
  bool ConnectRegionOf(int32_t regionItemId);
  // The level picker over the region database; the chosen identifier, 0 when nothing new was chosen.
  int32_t PickItem(const QString& caption, const std::string& sql, const std::string& condition,
                   const std::string& column, int level, const std::vector<int16_t>& widths);
  // Picks a land plot or building (premises or car place) under their common parent.
  void PickPair(const QString& caption, int first, int second);
  void AppendToOther(const TFiasItem& item);
  std::string RegionCode() const;
  QString ItemText(int level) const;

  std::unique_ptr<TFias> CFias;
  std::string AddressId;
  TAddressVersion AddressVersion;
  TLocationParts Shown;
  bool IsInsert = false;
  bool IsProcessing = false;
  net::THttpClient http;
  std::string connectedRegion_;

 public:
  QLabel* llFias1;
  QLineEdit* edFias1;
  ui::TRadioGroup* rgAddressType;
  QTabWidget *pcN, *pcOtherNote;
  QWidget *pnAddrOrLocation, *pnRF, *pnOther, *pnLastDate;
  QComboBox *cbAddrOrLocation, *cbRF;
  TPart District, City, UrbanDistrict, SovietVillage, Locality, PlanningElement, Street, Level1, Level2, Level3,
      Apart;
  QLineEdit* edRoom;
  QPlainTextEdit *mmOther, *mmNote;
  parcels::TDocumentBlock* Document;
  std::map<int, QLabel*> llFias;     // the rows of the register page by level (3 serves 2 and 3)
  std::map<int, QLineEdit*> edFias;
  QLineEdit *edGuid, *edPostal, *edKladr, *edOktmo, *edOkato;
  QCheckBox* cbEGRDate;
  QDateEdit* dtEGRDate;
  QPushButton* bbDel;
};

// Edits the Locations row of `id` (empty, or naming no row: a new one) for the address version;
// true when closed with OK, `id` then holds the row's ID (empty after "&Удалить").
bool EditLocation(QWidget* owner, const std::string& appPath, const TConnectionPtr& conSpr, const TConnectionPtr& con,
                  TAddressVersion version, std::string& id, int32_t winScale);

}  // namespace zemdesk
