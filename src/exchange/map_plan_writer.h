// The map-plan exchange file ("map_plan") of a land-management object whose boundary is that of a
// subject of the federation (type 2) or of a municipal formation (type 3), in schema version "02"
// (TInteractMapPlan_v02) or "01" (TInteractMapPlan_v01). The two versions share their whole
// descriptive part tag for tag (title, documents, boundary information, address, area, border
// plan), which TInteractMapPlan writes over the untyped nodes of either binding; they differ in
// their namespaces and schema, two messages, where a representative's scan is read, and the
// whole spatial part, which each version writes itself.
//
// A failed check clears the flag and shows its "Ошибка" box; the writing goes on and the file is
// saved all the same and validated against the schema, which tells every fault of the file but
// those the checks told (a file the GIS left unfinished is not validated).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/interact_writer.h"
#include "exchange/xml_binding.h"

namespace zemdesk {
namespace exchange {

inline constexpr std::string_view kMapPlanSchema_v02 =
    "Схемы\\interact_map_plan_v02\\interact_map_plan\\interact_map_plan_v02.xsd";
inline constexpr std::string_view kMapPlanNamespace_v02 =
    "urn://x-artefacts-rosreestr-ru/interact/interact-map-plan/2.0.1";
inline constexpr std::string_view kMapPlanSchema_v01 =
    "Схемы\\interact_map_plan_v01_R04\\interact_map_plan\\interact_map_plan_v01.xsd";
inline constexpr std::string_view kMapPlanNamespace_v01 =
    "urn://x-artefacts-rosreestr-ru/interact/interact-map-plan/1.0.1";

// What tells the versions apart in their descriptive part.
struct TMapPlanVersion {
  std::string_view schema;
  std::string_view xmlNamespace;
  // The customers' query carries the representative's scan (else it is read per customer).
  bool clientsWithImage;
  std::string_view noRepresentativeMessage;
  std::string_view noAttorneyMessage;
};

class TInteractMapPlan : public TInteractWriter {
 public:
  // Writes, saves, lists and validates the file; the flag reached goes back on every way out, an
  // error leaving too.
  void xml_InteractMapPlan(bool& p_checkok, TSignFiles* p_signfiles);

  int16_t DocIdx = 0;
  uint8_t FormulaType = 0;
  db::TQuery qAgrees;

  // ---- title ----
  void xml_Title(const TBindingNode& Root);
  void xml_Clients(const TBindingNode& Root);
  void xml_Client(const TBindingNode& Root);
  void xml_EntityRepresentative(const TBindingNode& Root);
  void xml_NotResidentRepresentative(const TBindingNode& Root);
  // The document arguments of a representative's power of attorney, an organisation's letter or
  // an underlying document.
  struct TDocument {
    std::string code, name, series, number, issuer, imageName;
    TStoredDate date;
    const db::TField* image = nullptr;
    const db::TField* signature = nullptr;
  };
  void xml_AuthorizedRepresentative(const TBindingNode& Root, const std::string& F, const std::string& I,
                                    const std::string& O, const std::string& App, const TDocument& doc);
  void xml_Representative(const TBindingNode& Root, const std::string& F, const std::string& I, const std::string& O,
                          const std::string& App);
  void xml_Fio(const TBindingNode& Root, const std::string& F, const std::string& I, const std::string& O);
  void xml_DocumentAndAttachment(const TBindingNode& Root, const TDocument& doc);
  void xml_DocumentRequisites(const TBindingNode& Root, const TDocument& doc);
  void xml_AttachmentPDF(const TBindingNode& Root, const std::string& pName, const db::TField* pImg,
                         const db::TField* pSgn);
  void xml_Contractor(const TBindingNode& Root);
  void xml_InformationContractor(const TBindingNode& Root);
  void xml_CadastralEngineer(const TBindingNode& Root);
  void xml_ContactsIndividual(const TBindingNode& Root, const std::string& F, const std::string& I,
                              const std::string& O, const std::string& pInn, const std::string& pPhone,
                              const std::string& pEmail);
  // `ofEngineer`: the telephone and the address are the engineer's own telephone and e-mail, an
  // empty one already told as the engineer's.
  void xml_ContactsLegalEntity(const TBindingNode& Root, const std::string& pOrgName, const std::string& pOrgOgrn,
                               const std::string& pPhone, const std::string& pAddr, bool ofEngineer = false);
  void xml_ContactsLegalEntityRepresentative(const TBindingNode& Root);
  void xml_Coordinations(const TBindingNode& Root);
  void xml_Coordination(const TBindingNode& Root);
  void xml_CoordinationTitle(const TBindingNode& Root, const std::string& pName, const TStoredDate& pDate,
                             const std::string& F, const std::string& I, const std::string& O,
                             const std::string& App);
  void xml_InformationFund(const TBindingNode& Root);

  // ---- documents, boundary information, area, border plan ----
  void xml_UnderlyingDocuments(const TBindingNode& Root);
  // `whose` names the document in a date's refusal.
  void xml_AdditionalMap(const TBindingNode& Root, const std::string& pScale, const TStoredDate& pDateCreate,
                         const TStoredDate& pDateUpdate, std::string_view whose);
  void xml_InformationRegistryBoundary(const TBindingNode& Root);
  void xml_InformationBoundary(const TBindingNode& Root, bool& IsReg);
  void xml_SubjectBoundary(const TBindingNode& Root, bool& IsReg);
  void xml_MunicipalBoundary(const TBindingNode& Root, bool& IsReg);
  // The lists of a subject's boundary, made under `Boundary` only when they have rows: the
  // register takes no empty list.
  void xml_NeighbourRegions(const TBindingNode& Boundary);
  void xml_CadastralRegions(const TBindingNode& Boundary);
  void xml_Address(const TBindingNode& Root);
  // "area" under the registry boundary `Root`, made only when a region that stays is found.
  void xml_AreaMeterOrHectare(const TBindingNode& Root, uint8_t Mes);
  void xml_BorderPlan(const TBindingNode& Root);

 protected:
  TInteractMapPlan(const TMapPlanVersion& version, uintptr_t p_handle, std::string p_apppath, std::string p_path,
                   std::string p_afpath, std::string p_guid, TMapInfo& p_mi, TConnectionPtr p_con,
                   TConnectionPtr p_conspr);

  // The version's new document: its root "map_plan".
  virtual TBindingNode NewDocument() const = 0;
  // The contours and borders into the boundary's "contours_location"; whether any contour read is
  // a region (the object's area is then written: a line after the last region does not drop it).
  virtual bool WriteContoursEstablishment(const TBindingNode& location) = 0;
  virtual bool WriteContoursChange(const TBindingNode& location) = 0;

  TStoredDate InfoDate(const char* column);

 private:
  // The current customer's representative with his power of attorney and its scan.
  void ClientRepresentative(const TBindingNode& Root);

  const TMapPlanVersion& version_;
};

class TInteractMapPlan_v02 : public TInteractMapPlan {
 public:
  TInteractMapPlan_v02(uintptr_t p_handle, std::string p_apppath, std::string p_path, std::string p_afpath,
                       std::string p_guid, TMapInfo& p_mi, TConnectionPtr p_con, TConnectionPtr p_conspr);

 protected:
  TBindingNode NewDocument() const override;
  bool WriteContoursEstablishment(const TBindingNode& location) override;
  bool WriteContoursChange(const TBindingNode& location) override;
};

class TInteractMapPlan_v01 : public TInteractMapPlan {
 public:
  TInteractMapPlan_v01(uintptr_t p_handle, std::string p_apppath, std::string p_path, std::string p_afpath,
                       std::string p_guid, TMapInfo& p_mi, TConnectionPtr p_con, TConnectionPtr p_conspr);

 protected:
  TBindingNode NewDocument() const override;
  bool WriteContoursEstablishment(const TBindingNode& location) override;
  bool WriteContoursChange(const TBindingNode& location) override;
};

}  // namespace exchange
}  // namespace zemdesk
