// The customer editor of the boundary plan ("Сведения о заказчике"): one row of the project's
// Clients, a person (with the address and identity document) or an organisation of one of
// three kinds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/location.h"
#include "parcels/row_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zemdesk::parcels {
class TFormRows;
}

namespace zemdesk::boundary_plan {

using TConnectionPtr = std::shared_ptr<db::TConnection>;

// The project's customers in their list order.
inline constexpr const char* kClientsSql =
    "Select ID, Nn, Client_Type, Person_FamilyName, Person_FirstName, Person_Patronymic, Person_SNILS, Person_INN, "
    "Person_OGRNIP, Person_Location_ID, Person_Document_ID, Organization_Name, Organization_INN, "
    "Organization_OGRN, Organization_Country, Sign_Date From Clients Order By Nn, ID";

// The variant of the customer record the editor works for; it chooses the address variant.
enum class TClientType { ctClient01, ctClient02, ctClient04, ctClient05 };

TAddressVersion AddressVersionOf(TClientType type);

class TfmClientEdit : public parcels::TRowEditor {
 public:
  TfmClientEdit(QWidget* owner, std::string appPath, TConnectionPtr con, TConnectionPtr conSpr,
                TClientType clientType, int32_t winScale, std::string id);

  void FormShow() override;
  void cbClientTypeChange();
  void CheckFields();
  void sbPersonLocationSprClick();
  void sbPersonDocumentSprClick();

  QComboBox* cbClientType;
  QWidget *pnPerson, *pnOrg;
  QLineEdit *edPersonF, *edPersonI, *edPersonO, *edPersonSNILS, *edPersonINN, *edPersonOGRNIP;
  QLineEdit *edPersonDocument, *edPersonDocSeries, *edPersonDocNumber, *edPersonDocDate, *edPersonDocIssueOrgan;
  QPlainTextEdit* mmPersonLocation;
  QLineEdit *edOrgName, *edOrgINN, *edOrgOGRN, *edOrgCountry;
  QLabel *llPersonFIO, *llOrgName, *llOrgINN, *llOrgOgrn, *llOrgCountry;

 protected:
  void BeforePost() override;
  // A row that cannot be written is reported; the editor still closes with OK, as it always did.
  void Save() override;

 private:
  // The panels laid out by the constructor, each under the client type's row.
  void BuildPersonPanel(parcels::TFormRows& top);
  void BuildPersonLocation(parcels::TFormRows& person);
  void BuildOrgPanel(parcels::TFormRows& top);
  void ShowLocation();
  void ShowDocument();

  TClientType ClientType;
};

// Edits the customer of `id` (empty: a new one); true on OK, `id` then holds the row's ID.
bool EditClient(QWidget* owner, const std::string& appPath, const TConnectionPtr& con, const TConnectionPtr& conSpr,
                std::string& id, TClientType clientType, int32_t winScale);

}  // namespace zemdesk::boundary_plan
