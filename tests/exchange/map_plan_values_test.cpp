// Every value of the map-plan file, both versions, against where it comes from: the test reads
// the map-plan tables (title, customers, approvals, documents, neighbours, border plan) and the
// reference books through SQL of its own and the object layers through GIS selections of its
// own, works out what the file must say, and compares that, line for line and in order, with the
// file the writer saved. A table of changes to the fixture's map-plan reaches the kinds of
// customer, contractor and approval, the boundary's kinds and states and the area's units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "map_plan_fixture.h"
#include "values_sources.h"

namespace zdtest {
namespace {

// Declared ahead because a case's fixture function takes the test by reference, while the test
// class itself needs the complete case type as its parameter.
class MapPlanValues;

// One row of the case table, filled by position, so the order of the fields is the order of the
// braces in kCases. The last two have defaults: a row that stops after mustHold expects no boxes
// and a passing run.
struct TMpCase {
  const char* name;
  bool v01;
  // Run in the order given and before the layers are built, so a later statement may rely on rows
  // an earlier one inserted.
  std::vector<std::string> sqlChanges;            // statements over the fixture's project database
  std::function<void(MapPlanValues&)> fixture;     // the object's layers (the square ring when empty)
  // Checked against the expected lines, not against the written file. This shows that the case's
  // changes really reached the sources; without it a case whose change had no effect could still
  // pass by matching an ordinary file.
  TLines mustHold;                                 // lines the expected values must hold: the case's point
  TLines boxes = {};                               // the boxes shown, in order
  bool passes = true;                              // whether every check passes
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name with a test;
// without it the parameter would be shown as raw bytes.
void PrintTo(const TMpCase& c, std::ostream* os) { *os << c.name; }

// The helpers are re-exported as public because the layer builders, ObjectOfThree and
// ChangedObject, are free functions that work on the test from outside.
class MapPlanValues : public MapPlanTest, public ::testing::WithParamInterface<TMpCase> {
 public:
  using EntryBoundariesTest::AddObject;
  using EntryBoundariesTest::AddPassage;
  using EntryBoundariesTest::Do;
  using EntryBoundariesTest::Exec;
  using MapPlanTest::AddSquare;

 protected:
  std::vector<TNamedRow> Rows(const std::string& sql) { return NamedRows(con_, sql); }
  // Names come from the reference book connection, while Rows reads the project's own connection;
  // the two must not be swapped.
  std::string DocumentName(const std::string& code) {
    return FirstValue(spr_, "Select Content From dAllDocuments Where ID = '" + code + "'");
  }
  TRows Gis(const std::string& select, const std::vector<std::string>& columns) {
    return GisRows(engine_, select, columns);
  }

  // Surname and name are expected even when blank; the patronymic line appears only if something
  // is left after trimming, so ' Иванович ' gives "patronymic=Иванович" and a blank one gives no
  // line.
  static void Fio(TLines& out, const std::string& at, const std::string& F, const std::string& I,
                  const std::string& O) {
    out.push_back(at + "surname=" + Trim(F));
    out.push_back(at + "name=" + Trim(I));
    if (!Trim(O).empty()) out.push_back(at + "patronymic=" + Trim(O));
  }

  // A document's requisites.
  void Requisites(TLines& out, const std::string& at, const std::string& code, const std::string& name,
                  const std::string& series, const std::string& number, const std::string& date,
                  const std::string& issuer) {
    // Values are taken as passed: trimming and date conversion are the caller's business, since
    // the approval letter hands over its series, number and issuer untrimmed. Only the name and
    // the series may be left out; the other four lines are expected even when empty.
    out.push_back(at + "document_code=" + code);
    if (!name.empty()) out.push_back(at + "document_name=" + name);
    if (!series.empty()) out.push_back(at + "document_series=" + series);
    out.push_back(at + "document_number=" + number);
    out.push_back(at + "document_date=" + date);
    out.push_back(at + "document_issuer=" + issuer);
  }

  // Serves customers and the contractor alike: the same column endings stand behind the prefix
  // "ОЛ_" in the customers table and "Орг_ОЛ_" in the title table. The scan's name is passed
  // separately and compared untrimmed.
  void Representative(TLines& out, const std::string& at, const std::string& prefix, TNamedRow& r,
                      const std::string& scanName) {
    const std::string a = at + "authorized_representative/";
    Fio(out, a + "representative/fio/", r[prefix + "Фамилия"], r[prefix + "Имя"], r[prefix + "Отчество"]);
    out.push_back(a + "representative/appointment=" + Trim(r[prefix + "Должность"]));
    const std::string code = r[prefix + "Тип_Документа"];
    // The attorney document has no name column read here; its name is looked up by the code alone.
    const std::string name = DocumentName(code);
    Requisites(out, a + "attorney_document/document_requisites/", code, name, Trim(r[prefix + "Серия"]),
               Trim(r[prefix + "Номер"]), IsoDate(r[prefix + "Дата_выдачи"]), Trim(r[prefix + "Автор"]));
    out.push_back(a + "attorney_document/attachment_pdf/kind=01");
    out.push_back(a + "attorney_document/attachment_pdf/name=" + scanName);
  }

  // Lines are pushed in the order of the file's elements: customers, contractor, approvals,
  // archive. The final comparison is by position, so moving a block here fails every case.
  void Title(TLines& out, TNamedRow& T) {
    // Nn decides the order and ID breaks ties. The organisation of kOrganisationCustomer is
    // inserted after the fixture's customer but has Nn 0 against 1, so it must come first in the
    // file.
    for (TNamedRow& c : Rows("Select * From Заказчики_картаплан Order By Nn, ID")) {
      const std::string at = "title/clients/client/";
      out.push_back(at + "date_signing=" + IsoDate(c["Дата_подписания"]));
      const std::string kind = c["Тип"];
      const std::string i = at + "information_client/";
      // Kind 0 is a person; 1 and 3 share one layout and differ only in the name of the enclosing
      // element. A customer of another kind leaves just its signing date.
      if (kind == "0") {
        Fio(out, i + "individual/", c["ФЛ_Фамилия"], c["ФЛ_Имя"], c["ФЛ_Отчество"]);
      } else if (kind == "1" || kind == "3") {
        const std::string e = i + (kind == "1" ? "resident/" : "government_entity/");
        out.push_back(e + "name=" + Trim(c["Орг_Наименование"]));
        Representative(out, e, "ОЛ_", c, c["ОЛ_Изображение_название"]);
      }
    }
    out.push_back("title/contractor/date_drawing=" + IsoDate(T["Исполнитель_Дата_подписания"]));
    const std::string k = "title/contractor/information_contractor/";
    // Types 0 and 2 have a block of their own; with another type only the drawing date is
    // expected.
    if (T["Исполнитель_Тип"] == "0") {
      const std::string e = k + "cadastral_engineer/";
      Fio(out, e + "contact_cadastral_engineer/fio/", T["КИ_Фамилия"], T["КИ_Имя"], T["КИ_Отчество"]);
      out.push_back(e + "contact_cadastral_engineer/inn=" + Trim(T["КИ_ИНН"]));
      out.push_back(e + "contact_cadastral_engineer/telefon=" + Trim(T["КИ_Телефон"]));
      // Element names are compared letter for letter with those in the file, so the spelling here
      // cannot be changed on its own.
      out.push_back(e + "contact_cadastral_engineer/mailing_addess=" + Trim(T["КИ_EMail"]));
      out.push_back(e + "cadastral_engineer_attest_number=" + Trim(T["КИ_Номер"]));
      out.push_back(e + "cadastral_engineer_snils=" + Trim(T["КИ_СНИЛС"]));
      out.push_back(e + "self_regulatory_organization=" + Trim(T["КИ_СРО"]));
      out.push_back(e + "contact_legal_entity/org_name=" + Trim(T["КИ_Организация"]));
      out.push_back(e + "contact_legal_entity/ogrn=" + Trim(T["КИ_Организация_ОГРН"]));
      // The engineer's telephone and e-mail are expected a second time under the organisation,
      // from the same КИ_ columns; the organisation has no contact columns of its own in this
      // branch.
      out.push_back(e + "contact_legal_entity/telefon=" + Trim(T["КИ_Телефон"]));
      out.push_back(e + "contact_legal_entity/mailing_addess=" + Trim(T["КИ_EMail"]));
    } else if (T["Исполнитель_Тип"] == "2") {
      const std::string e = k + "legal_entity/";
      out.push_back(e + "contact_legal_entity/org_name=" + Trim(T["Орг_Наименование"]));
      out.push_back(e + "contact_legal_entity/ogrn=" + Trim(T["Орг_ОГРН"]));
      out.push_back(e + "contact_legal_entity/telefon=" + Trim(T["Орг_Телефон"]));
      out.push_back(e + "contact_legal_entity/mailing_addess=" + Trim(T["Орг_Адрес"]));
      Representative(out, e, "Орг_ОЛ_", T, T["Орг_ОЛ_Изображение_название"]);
    }
    for (TNamedRow& a : Rows("Select * From Органы_согласования_картаплан Order By Nn, ID")) {
      const std::string at = "title/coordinations/coordination/";
      // Kind 0 is a signature by an organisation's representative, kind 1 a letter described by
      // its requisites.
      if (a["Вид_согласования"] == "0") {
        out.push_back(at + "coordination_title/name=" + Trim(a["Согласование_Организация"]));
        out.push_back(at + "coordination_title/date_coordination=" + IsoDate(a["Дата_подписания"]));
        Fio(out, at + "coordination_title/representative/fio/", a["Согласование_ОЛ_Фамилия"],
            a["Согласование_ОЛ_Имя"], a["Согласование_ОЛ_Отчество"]);
        out.push_back(at + "coordination_title/representative/appointment=" + Trim(a["Согласование_ОЛ_Должность"]));
      } else if (a["Вид_согласования"] == "1") {
        // The letter's own name wins; the reference book is asked only when it is empty, as with
        // the letter in kRichTables, which gives a type code and no name.
        const std::string name = a["Наименование_документа"].empty() ? DocumentName(a["Тип_Документа"])
                                                                      : a["Наименование_документа"];
        Requisites(out, at + "letterhead_document/", a["Тип_Документа"], name, a["Серия"], a["Номер"],
                   IsoDate(a["Дата_выдачи"]), a["Автор"]);
      } else {
        // An approval of another kind still leaves an element, with nothing inside. The row with
        // kind 5 in kRichTables reaches this branch.
        out.push_back("title/coordinations/coordination=");
      }
    }
    out.push_back("title/map_plan_Information/number_reg=" + T["Хранение_Номер"]);
    out.push_back("title/map_plan_Information/date_reg=" + IsoDate(T["Хранение_Дата_передачи"]));
    out.push_back("title/map_plan_Information/name_archive=" + Trim(T["Хранение_Организация"]));
  }

  void Documents(TLines& out) {
    for (TNamedRow& d : Rows("Select * From Перечень_документов_картаплан Order By Nn, ID")) {
      // Only documents marked 1 go into the file; the one named 'Не в файле' in kRichTables is
      // marked 0 and must leave no line.
      if (d["Включать_в_XML"] != "1") continue;
      const std::string at = "underlying_documents/underlying_document/";
      // A name of blanks counts as missing, since it is trimmed before the test; the reference
      // book's name for the type then takes its place.
      const std::string name = Trim(d["Наименование"]).empty() ? DocumentName(d["Тип"]) : Trim(d["Наименование"]);
      Requisites(out, at + "document_requisites/", d["Тип"], name, Trim(d["Серия"]), Trim(d["Номер"]),
                 IsoDate(d["Дата_выдачи"]), Trim(d["Автор"]));
      // Scale and creation date are expected for each included document, even if empty, while the
      // update date appears only when the table has one.
      out.push_back(at + "additional_map/scale=" + Trim(d["Масштаб_карты"]));
      out.push_back(at + "additional_map/date_create=" + IsoDate(d["Дата_создания_карты"]));
      if (!d["Дата_обновления_карты"].empty()) {
        out.push_back(at + "additional_map/date_update=" + IsoDate(d["Дата_обновления_карты"]));
      }
    }
  }

  // Version 01's walk: every point of a ring, the closing one under the next ordinal, each
  // point's own passage text its border to the next point.
  TLines ContoursV01(bool change) {
    // Borders are gathered apart while the contours are walked, because the file lists them after
    // all the contours and not beside the ring they describe.
    TLines out, borders;
    // A deleted contour is part of the file only when the object is being changed; otherwise it is
    // left out and takes no number. Sorting by ID_объекта makes the numbering independent of the
    // order in which the objects were added.
    const TRows contours = Gis("Select ID_объекта, Тип_контура, Система_координат, Str$(obj) \"kind\" From Объекты_земл "
                               "Where ID_объекта <> \"\"" +
                                   std::string(change ? "" : " and Тип_контура <> \"удал\"") + " Order By ID_объекта",
                               {"ID_объекта", "Тип_контура", "Система_координат", "kind"});
    // Running number of the contour in ID order, from 1. Borders refer to contours by it even when
    // the contour's own number is not written.
    int Ncont = 0;
    for (const auto& c : contours) {
      ++Ncont;
      const bool region = c[3] == "Region";
      // A lone contour carries no number. With several, a new contour of a changed object has its
      // number under "definition", the rest under "number_pp": ChangedObject gives definition=1,
      // then number_pp=2, 3 and 4.
      if (contours.size() > 1) {
        out.push_back("contours/contour/" + std::string(change && c[1] == "образ" ? "definition=" : "number_pp=") +
                      std::to_string(Ncont));
      }
      out.push_back("contours/contour/entity_spatial/sk_code=" + c[2]);
      // The highest element number, not the count of elements: the loop below runs through gaps
      // and skips a number without points, so the borders keep the number stored in the layer.
      const int elements = std::stoi(
          Gis("Select Max(Nпол) \"n\" From Объекты_земл_точки Where ID_объекта = \"" + c[0] + "\"", {"n"}).at(0).at(0));
      for (int Npol = 1; Npol <= elements; ++Npol) {
        const TRows points = Gis("Select Номер_точки, Xнов, Yнов, Xст, Yст, Mt, Закрепление, Метод_ОК, Прохождение From "
                                 "Объекты_земл_точки Where ID_объекта = \"" + c[0] + "\" and Nпол = " +
                                     std::to_string(Npol) + " Order By ID_точки",
                                 {"Номер_точки", "Xнов", "Yнов", "Xст", "Yст", "Mt", "Закрепление", "Метод_ОК",
                                  "Прохождение"});
        if (points.empty()) continue;
        const std::string su = "contours/contour/entity_spatial/spatials_elements/spatial_element/";
        out.push_back(su + "type_unit=" + std::string(region ? "01" : "02"));
        // A ring is closed by repeating its first point: four points give five ordinates, the
        // fifth with ord_nmb=5 but the num_geopoint of the first. A line gets no extra ordinate.
        const int count = static_cast<int>(points.size()) + (region ? 1 : 0);
        bool described = false;
        for (int ord = 1; ord <= count; ++ord) {
          // The remainder brings the closing ordinate back to the start: with four points, ord 5
          // gives index 4 % 4 = 0.
          const auto& p = points[(ord - 1) % points.size()];
          const std::string o = su + "ordinates/ordinate/";
          const double X = std::stod(p[1]), Y = std::stod(p[2]), oldX = std::stod(p[3]), oldY = std::stod(p[4]);
          const std::string Mt = HundredthsNumber(std::stod(p[5]));
          const auto newOrdinate = [&](const std::string& at) {
            // The axes change places: the layer's Y is written as x and its X as y, so Xнов 5 with
            // Yнов 7 becomes x=7, y=5. Old places below follow the same rule.
            out.push_back(at + "x=" + HundredthsNumber(Y));
            out.push_back(at + "y=" + HundredthsNumber(X));
            out.push_back(at + "ord_nmb=" + std::to_string(ord));
            out.push_back(at + "num_geopoint=" + p[0]);
            // The fixing is optional and is left out when its text is empty; the method and the
            // error are expected for each new ordinate, even when empty or zero.
            if (!FixingText(p[6]).empty()) out.push_back(at + "geopoint_zacrep=" + FixingText(p[6]));
            out.push_back(at + "geopoint_opred=" + Trim(p[7]));
            out.push_back(at + "delta_geopoint=" + Mt);
          };
          if (!change) {
            newOrdinate(o);
          } else {
            // A place counts as present if at least one coordinate is not zero after rounding to
            // hundredths. Points 42 and 43 of ChangedObject have zeros for the old place, so they
            // give only a new ordinate.
            if (HundredthsNumber(oldX) != "0" || HundredthsNumber(oldY) != "0") {
              out.push_back(o + "old_ordinate/x=" + HundredthsNumber(oldY));
              out.push_back(o + "old_ordinate/y=" + HundredthsNumber(oldX));
              out.push_back(o + "old_ordinate/ord_nmb=" + std::to_string(ord));
              if (std::stoi(p[0]) > 0) out.push_back(o + "old_ordinate/num_geopoint=" + p[0]);
              // Unlike in the new ordinate, a zero error is left out here. Point 44 of
              // ChangedObject, with error 0, has delta_geopoint in its new ordinate but not in its
              // old one.
              if (Mt != "0") out.push_back(o + "old_ordinate/delta_geopoint=" + Mt);
            }
            if (HundredthsNumber(X) != "0" || HundredthsNumber(Y) != "0") newOrdinate(o + "new_ordinate/");
          }
          // The last ordinate starts no border. This matters for rings: the closing ordinate is
          // the first point again with its text, so the square's "по меже" would otherwise give a
          // border 5 - 6 besides 1 - 2.
          if (ord < count && !Trim(p[8]).empty()) {
            described = true;
            // Both ends are ordinals within the element, not point numbers, so the border that
            // closes a ring of four runs from 4 to 5. Only the name of the text's element depends
            // on whether the object is changed.
            for (const std::string& line : {"nmb_contour=" + std::to_string(Ncont), "spatial_element=" + std::to_string(Npol),
                                            "point1=" + std::to_string(ord), "point2=" + std::to_string(ord + 1),
                                            std::string(change ? "new_definition=" : "definition=") + Trim(p[8])}) {
              borders.push_back("borders/border/" + line);
            }
          }
        }
        // An element with no passage text still gets one border, from point 1 to point 1 and
        // without a definition, unless the object is being changed. The line in ObjectOfThree
        // gives nmb_contour=3, spatial_element=1, 1 - 1.
        if (!change && !described) {
          for (const std::string& line : {"nmb_contour=" + std::to_string(Ncont), "spatial_element=" + std::to_string(Npol),
                                          std::string("point1=1"), std::string("point2=1")}) {
            borders.push_back("borders/border/" + line);
          }
        }
      }
    }
    out.insert(out.end(), borders.begin(), borders.end());
    return out;
  }

  // The object's area from its regions that stay, with the permissible error of formula 0.
  void Area(TLines& out, TNamedRow& T) {
    const TRows regions = Gis("Select Mt, Площадь_декл, CartesianArea(obj, \"sq m\") \"drawn\" From Объекты_земл Where "
                              "Str$(obj) = \"Region\" and Тип_контура <> \"удал\"",
                              {"Mt", "Площадь_декл", "drawn"});
    // An object made of lines alone, or whose regions are all deleted, has no area lines at all.
    if (regions.empty()) return;
    double P = 0;
    for (const auto& r : regions) {
      // The declared area takes precedence over the drawn one, region by region, as long as it is
      // not zero after rounding to hundredths: 150.254 counts as 150.25 whatever the ring
      // measures.
      const double declared = std::round(std::stod(r[1]) * 100) / 100;
      P += declared != 0 ? declared : std::round(std::stod(r[2]) * 100) / 100;
    }
    // The sum is rounded to whole square metres only after adding, and is never below 1. In
    // ObjectOfThree, 150.25 declared and about 100.95 drawn make 251.
    P = std::max(1.0, std::round(P));
    // One Mt, that of the first region selected, stands for the whole object, and the error uses
    // the rounded area: 3.5 * 0.1 * sqrt(251) is about 5.55, written as 6 in square metres.
    const double E = 3.5 * std::stod(regions[0][0]) * std::sqrt(P);
    // Any unit other than 0 means hectares. Both values are again rounded to hundredths after the
    // division, so small objects lose much: 251 square metres are 0.0251, which rounds to 0.03,
    // and an error of 5.55 square metres rounds to 0.
    if (T["Ед_изм_площади"] != "0") {
      out.push_back("information_registry_boundary/area/area_hectare/value=" + HundredthsNumber(P / 10000));
      out.push_back("information_registry_boundary/area/area_hectare/inaccuracy=" +
                    HundredthsNumber(std::round(E * 100) / 100 / 10000));
    } else {
      out.push_back("information_registry_boundary/area/area_meter/value=" + std::to_string(std::llround(P)));
      // An error between 0 and 1 is raised to 1 so that it does not round down to zero; an error
      // of exactly 0 stays 0.
      out.push_back("information_registry_boundary/area/area_meter/inaccuracy=" +
                    HundredthsNumber(E > 0 && E < 1 ? 1 : std::round(E)));
    }
  }

  void Address(TLines& out, const std::string& at) {
    // Only the first location by ID is used, and a project without one has no location lines. A
    // link to a missing Locations row makes at(0) throw, which fails the test.
    const std::vector<TNamedRow> first = Rows("Select Location_ID From Местоположения_картаплан Order By ID");
    if (first.empty()) return;
    TNamedRow l = Rows("Select * From Locations Where ID = " + first[0].at("Location_ID")).at(0);
    const std::string a = at + "location/";
    // The project stores the reference book's ID of the region, but the file must have the ID_RR
    // found under it.
    out.push_back(a + "region=" + FirstValue(spr_, "Select ID_RR From dRegionsRF Where ID = '" + l["Region"] + "'"));
    for (const auto& [column, part] : std::vector<std::pair<std::string, std::string>>{
             {"District", "district"}, {"City", "city"}, {"Locality", "locality"}}) {
      // A part without a name is skipped together with its type: kLocation names a district and a
      // locality, so no city lines are expected.
      if (l[column + "_Name"].empty()) continue;
      out.push_back(a + part + "/type_" + part + "=" + l[column + "_Type"]);
      out.push_back(a + part + "/name_" + part + "=" + l[column + "_Name"]);
    }
  }

  // What the file must say, read from the sources.
  TLines Expected(bool v01) {
    // The title table is read as a single row; if it is empty, at(0) throws and the test fails
    // before the writer is run.
    TNamedRow T = Rows("Select * From Титульный_картаплан").at(0);
    TLines out = {"@guid=" + std::string(kGuid), std::string("@version=") + (v01 ? "01" : "02")};
    Title(out, T);
    Documents(out);
    const int type = std::stoi(T["BoundaryType"]);
    const bool change = T["Статус_Объекта"] == "1";
    const std::string r = "information_registry_boundary/";
    out.push_back(r + "type_boundary=" + std::to_string(type));
    out.push_back(r + "name_land_object=" + Trim(T["Объект_ЗУ"]));
    out.push_back(r + "all_border_or_part_border=" + T["Описание_границы"]);
    std::string b = r + "information_boundary/";
    // Type 2 is a subject boundary with neighbours and cadastral regions; any other type takes the
    // municipal branch with a district and an address. The prefix built here is also where the
    // contours go.
    if (type == 2) {
      b += change ? "subject_boundary/changing_subject_boundary/" : "subject_boundary/establishment_subject_boundary/";
      // The registration number is expected only for a change and exactly as stored: ' 26:05-2.1 '
      // keeps its spaces in the expected line.
      if (change) out.push_back(b + "reg_numb_border=" + T["Учетный_номер"]);
      // Repeated neighbours collapse and are sorted: the fixture's 61 with the added 05, 61 and 09
      // gives 05, 09, 61.
      for (const TNamedRow& s : Rows("Select Distinct SRF From Список_Субъектов_картаплан Order By SRF")) {
        out.push_back(b + "neighbour_regions/neighbour_region/name_neighbour_region=" + s.at("SRF"));
      }
      for (const TNamedRow& s : Rows("Select Distinct Region From Список_Округов_картаплан Order By Region")) {
        out.push_back(b + "cadastral_regions/cadastral_region/number_cadastral_region=" + s.at("Region"));
      }
    } else {
      b += change ? "municipal_boundary/changing_municipal_boundary/"
                  : "municipal_boundary/establishment_municipal_boundary/";
      if (change) out.push_back(b + "reg_numb_border=" + T["Учетный_номер"]);
      out.push_back(b + "cadastral_district=" + T["Район"]);
      Address(out, b);
    }
    // The versions lay contours out differently, so version 01 has its own walk above while
    // version 02 uses the helper for object contours. Both return paths relative to
    // contours_location.
    const TLines contours = v01 ? ContoursV01(change)
                                : ExpectedObjectContours(engine_, con_, {true, "number_pp", true}, change);
    for (const std::string& line : contours) out.push_back(b + "contours_location/" + line);
    Area(out, T);
    // Counts only the plans without a name, so named files between them leave no gaps in the
    // numbering.
    int unnamed = 0;
    // A row without file contents gives no attachment, as with 'Пусто' in kRichTables.
    for (TNamedRow& f : Rows("Select * From План_границ_картаплан Where File_Obj is not Null Order By ID")) {
      std::string name = Trim(f["File_Name"]);
      // The made-up name gets its extension from the next step. An empty name of kind pdf becomes
      // "План_границ_1.pdf", 'Схема' of kind tif becomes "Схема.tif", and 'План.pdf' already has a
      // dot and stays as it is.
      if (name.empty()) name = "План_границ_" + std::to_string(++unnamed);
      if (name.find('.') == std::string::npos) name += "." + f["File_Kind"];
      out.push_back("border_plan/attachment_pdf/kind=01");
      out.push_back("border_plan/attachment_pdf/name=" + name);
    }
    return out;
  }
};

TEST_P(MapPlanValues, TheFileSaysWhatTheSourcesHold) {
  const TMpCase& c = GetParam();
  for (const std::string& statement : c.sqlChanges) Exec(statement);
  if (c.fixture) {
    c.fixture(*this);
  } else {
    AddSquare();
  }
  // The sources are read before the writer runs, so whatever the run might do to the tables or
  // layers cannot shape the expected lines.
  const TLines expected = Expected(c.v01);
  ExpectCaseShown(expected, c.mustHold);
  const bool ok = RunMapPlan(c.v01);
  // The file is loaded and compared even when the case expects the checks to fail: a failed check
  // must still leave a complete file behind.
  const TLines written = XmlLines(MapPlan().DocumentElement());
  EXPECT_EQ(written, expected) << FirstDifference(written, expected);
  // Boxes are compared as a whole and in order, so an unexpected message fails the case as surely
  // as a missing one.
  EXPECT_EQ(Messages(), c.boxes);
  EXPECT_EQ(ok, c.passes);
}

// Two regions and a line of the object, new places with fractions of a centimetre to round,
// errors Mt on the object and its points, and passages of each kind.
void ObjectOfThree(MapPlanValues& t) {
  // Object 2 is added before object 1, so a file in order of insertion rather than of ID would not
  // match.
  t.AddObject("2", "образ", 5, true,
              {{1, 1, 5.004, 7.126, 0, 0, "692001000000", 0.1, "по меже"},
               {1, 2, 5, 17.005, 0, 0, "692001000000", 0.154, ""},
               {1, 3, 15.3149, 17, 0, 0, "692005000000", 0.1, "по забору"},
               {1, 4, 15, 7, 0, 0, "692001000000", 0.1, ""}});
  t.AddObject("1", "образ", 2, true,
              {{1, 11, 100, 100, 0, 0, "692001000000", 0.2, ""},
               {1, 12, 100, 120, 0, 0, "692001000000", 0.2, "по дороге"},
               {1, 13, 0, 125, 0, 0, "692001000000", 0.2, ""},
               {1, 14, 130, 130, 0, 0, "692001000000", 0.2, ""}});
  t.AddObject("3", "образ", 1, false,
              {{1, 21, 300, 300, 0, 0, "692001000000", 0.3, ""}, {1, 22, 310, 305, 0, 0, "692001000000", 0.3, ""}});
  // The object is not being changed in the cases that use this layer, so this deleted ring must
  // stay out of the contours and the area, though it remains in the layer.
  t.AddObject("4", "удал", 9, true, {{1, 31, 500, 500, 0, 0, "692001000000", 0.1, ""},
                                     {1, 32, 500, 510, 0, 0, "692001000000", 0.1, ""},
                                     {1, 33, 510, 510, 0, 0, "692001000000", 0.1, ""}});
  t.Do("Update Объекты_земл Set Mt = 0.1");
  // Gives ring 1 a declared area, while ring 2 is left to its drawn one, so the total mixes both
  // sources.
  t.Do("Update Объекты_земл Set Площадь_декл = 150.254 Where ID_объекта = \"1\"");
  t.Do("Update Объекты_земл_точки Set Закрепление = \"626001000000\" Where Номер_точки = 2");
  t.AddPassage(1, "1", "2", "по меже");
  t.AddPassage(2, "3", "4", "по забору");
  // Spans two segments, passing point 13, whereas the other passages join neighbouring points.
  t.AddPassage(3, "12", "14", "по дороге");
  t.AddPassage(4, "21", "22", "");
  // Names points of the deleted ring. Version 02 cannot find them among the object's contours and
  // reports kUnresolved31; version 01 takes its borders from the points' own texts, and its case
  // expects no box.
  t.AddPassage(5, "31", "32", "по удалённой");
}

// A change: a new ring, a changed stretch of four points and a deleted one of two.
void ChangedObject(MapPlanValues& t) {
  t.AddObject("1", "образ", 4, true,
              {{1, 1, 5, 7, 0, 0, "692001000000", 0.1, "по меже"},
               {1, 2, 5, 17, 0, 0, "692001000000", 0.1, ""},
               {1, 3, 15, 17, 0, 0, "692001000000", 0.1, ""}});
  // Covers the kinds of point in a changed stretch: 41 has old and new places that differ only
  // below a hundredth, 42 and 43 have no old place, and 44 is moved, with neither a method nor an
  // error.
  t.AddObject("2", "измен", 2, false,
              {{1, 41, 300.001, 400, 299.996, 400.004, "692001000000", 0.1, "по оврагу"},
               {1, 42, 301, 401, 0, 0, "692001000000", 0.1, ""},
               {1, 43, 302, 402, 0, 0, "692001000000", 0.1, ""},
               {1, 44, 304, 404, 304.5, 404.5, "", 0, ""}});
  t.AddObject("3", "измен", 3, false,
              {{1, 51, 500, 500, 500.25, 500.75, "692001000000", 0.1, ""},
               {1, 52, 510, 510, 510.25, 510.75, "692001000000", 0.1, ""}});
  // Added with number 7 though it is fourth by ID: version 02 must write
  // delete_contour/number_pp=7, while version 01 numbers by its running count and writes 4.
  t.AddObject("4", "удал", 7, true, {{1, 61, 600, 600, 600, 600, "692001000000", 0.1, ""},
                                     {1, 62, 600, 610, 600, 610, "692001000000", 0.1, ""},
                                     {1, 63, 610, 610, 610, 610, "692001000000", 0.1, ""}});
  t.AddPassage(1, "1", "2", "по меже");
  t.AddPassage(2, "41", "42", "по оврагу");
  t.AddPassage(3, "51", "52", "по ручью");
}

// The spaces around several values are there to be trimmed; the comparison fails if the writer
// copies them into the file.
const std::string kOrganisationCustomer =
    std::string("Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, ОЛ_Фамилия, ОЛ_Имя, ОЛ_Отчество, "
                "ОЛ_Должность, ОЛ_Тип_Документа, ОЛ_Серия, ОЛ_Номер, ОЛ_Дата_выдачи, ОЛ_Автор, ОЛ_Изображение, "
                "ОЛ_Изображение_название, Дата_подписания) Values (0, 1, ' ООО Заказчик ', 'Петров', 'Пётр', "
                "'Петрович', 'Директор', '558401010000', ' 26АА ', ' 123 ', '2024-03-01', ' Нотариус ', ") +
    kScanBlob + ", 'доверенность.pdf', '2024-04-22')";

// Has no Where clause because the title table holds a single row. The engineer's columns stay
// filled, so the case also shows that they are not written for a legal contractor.
const std::string kLegalContractor =
    std::string("Update Титульный_картаплан Set Исполнитель_Тип = 2, Орг_Наименование = ' ООО Кадастр ', Орг_ОГРН = "
                "'1022600000002', Орг_Телефон = '+7 111', Орг_Адрес = ' г. Ставрополь ', Орг_ОЛ_Фамилия = 'Иванов', "
                "Орг_ОЛ_Имя = 'Иван', Орг_ОЛ_Должность = 'Директор', Орг_ОЛ_Тип_Документа = '558401010000', "
                "Орг_ОЛ_Номер = '5', Орг_ОЛ_Дата_выдачи = '2024-02-02', Орг_ОЛ_Автор = 'Общество', "
                "Орг_ОЛ_Изображение_название = 'приказ.pdf', Орг_ОЛ_Изображение = ") +
    kScanBlob;

// The update by Nn = 1 touches only the fixture's own customer, as the organisation inserted above
// it has Nn 0. The list copies the two strings defined before it, so it must stay below them:
// constants in one source file are initialised from top to bottom.
const std::vector<std::string> kRichTables = {
    kOrganisationCustomer,
    kLegalContractor,
    "Update Заказчики_картаплан Set ФЛ_Отчество = ' Иванович ' Where Nn = 1",
    "Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Тип_Документа, Серия, Номер, Дата_выдачи, Автор) "
    "Values (2, 1, '558206000000', 'А', '12', '2024-04-25', 'Министерство')",
    "Insert Into Органы_согласования_картаплан (Nn, Вид_согласования) Values (3, 5)",
    std::string("Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Серия, Номер, Дата_выдачи, Автор, "
                "Включать_в_XML, Масштаб_карты, Дата_создания_карты, Дата_обновления_карты, Изображение) Values "
                "(0, '558206000000', '', ' С ', ' 8 ', '2024-02-03', ' Управление ', 1, ' 1:1000 ', '2024-01-11', "
                "'2024-02-12', ") +
        kScanBlob + ")",
    "Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Номер, Дата_выдачи, Автор, Включать_в_XML) "
    "Values (2, '558206000000', 'Не в файле', '9', '2024-02-04', 'Управление', 0)",
    "Insert Into Список_Субъектов_картаплан (SRF) Values ('05'), ('61'), ('09')",
    "Insert Into Список_Округов_картаплан (Region) Values ('5'), ('26')",
    std::string("Insert Into План_границ_картаплан (File_Name, File_Kind, File_Obj) Values ('', 'pdf', ") + kScanBlob +
        "), ('Схема', 'tif', " + kScanBlob + "), ('Пусто', 'pdf', NULL)",
};

// Takes the base by value and appends to the copy, so a list shared between cases is never
// altered. The added statements run last and can override what the base set.
std::vector<std::string> With(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

const std::string kMunicipalChange =
    "Update Титульный_картаплан Set BoundaryType = 3, Статус_Объекта = 1, Учетный_номер = '26:05-3.1'";
// The two rows are tied by the ID 77: Address follows Location_ID to the row in Locations, so both
// must be changed together.
const std::vector<std::string> kLocation = {
    "Insert Into Locations (ID, Region, District_Name, District_Type, Locality_Name, Locality_Type) Values (77, '26', "
    "'Шпаковский', 'р-н', 'Надежда', 'с')",
    "Insert Into Местоположения_картаплан (Location_ID) Values (77)"};

// Compared with the shown box in full, so a change to the writer's wording has to be repeated
// here.
const std::string kUnresolved31 = "Точки прохождения 31 - 32 не найдены в контурах объекта.";
const std::string kBoundary = "information_registry_boundary/information_boundary/";

// A row that expects a box for an unresolved passage also sets passes to false. The same layers in
// version 01 keep the defaults, since that version reports nothing for them. The table must stay
// below the constants it copies.
const TMpCase kCases[] = {
    {"version 02 of the fixture's map-plan", false, {}, nullptr, {"information_registry_boundary/area/area_meter/value=100"}},
    {"version 02: three contours, organisation customer, legal contractor, letter, area in hectares",
     false,
     With(kRichTables, {"Update Титульный_картаплан Set Ед_изм_площади = 1"}),
     ObjectOfThree,
     {kBoundary + "subject_boundary/establishment_subject_boundary/contours_location/contours/contour/number_pp=3",
      kBoundary + "subject_boundary/establishment_subject_boundary/neighbour_regions/neighbour_region/"
                  "name_neighbour_region=05"},
     {kUnresolved31},
     false},
    {"version 02: the area in square metres with its error",
     false,
     {},
     ObjectOfThree,
     {"information_registry_boundary/area/area_meter/inaccuracy=6"},
     {kUnresolved31},
     false},
    {"version 02: a subject boundary changed", false,
     {"Update Титульный_картаплан Set Статус_Объекта = 1, Учетный_номер = ' 26:05-2.1 '"}, ChangedObject,
     {kBoundary + "subject_boundary/changing_subject_boundary/contours_location/contours/contour/change_contour/"
                  "number_pp=2",
      kBoundary + "subject_boundary/changing_subject_boundary/contours_location/contours/contour/delete_contour/"
                  "number_pp=7"}},
    {"version 02: a municipal boundary changed with its address", false, With({kMunicipalChange}, kLocation),
     ChangedObject,
     {kBoundary + "municipal_boundary/changing_municipal_boundary/reg_numb_border=26:05-3.1",
      kBoundary + "municipal_boundary/changing_municipal_boundary/location/locality/name_locality=Надежда"}},
    {"version 01 of the fixture's map-plan", true, {}, nullptr,
     {"@version=01", "information_registry_boundary/area/area_meter/value=100"}},
    {"version 01: three contours and the rich tables", true, kRichTables, ObjectOfThree,
     {kBoundary + "subject_boundary/establishment_subject_boundary/contours_location/contours/contour/number_pp=3",
      kBoundary + "subject_boundary/establishment_subject_boundary/neighbour_regions/neighbour_region/"
                  "name_neighbour_region=05",
      "border_plan/attachment_pdf/name=Схема.tif"}},
    {"version 01: a municipal boundary changed", true, With({kMunicipalChange}, kLocation), ChangedObject,
     {kBoundary + "municipal_boundary/changing_municipal_boundary/reg_numb_border=26:05-3.1",
      kBoundary + "municipal_boundary/changing_municipal_boundary/location/district/name_district=Шпаковский"}},
};

// ValuesIn copies the table, and the tests are numbered by position, so a row added in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Versions, MapPlanValues, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace zdtest
