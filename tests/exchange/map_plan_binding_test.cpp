#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exchange/binding_checks.h"
#include "exchange/map_plan_document.h"

namespace zemdesk::exchange {
namespace {

constexpr const char* kGuid = "5b0d2c1e-7a43-4f19-8e6d-0c3b9a2f4e71";

// The same content in either version: a title, an area and a subject boundary with its
// establishment geometry.
template <class TRoot>
void FillCommonContent(const TRoot& root) {
  const auto title = root.title();
  title.contractor().Set_date_drawing("2026-12-01");  // before the clients: first touch wins
  const auto clients = title.clients();
  clients.Add().Set_date_signing("2026-11-30");
  EXPECT_EQ(clients.Add().date_signing(), "");
  EXPECT_EQ(clients.Count(), 2);
  EXPECT_EQ(clients.Items(0).date_signing(), "2026-11-30");
  const auto boundary = root.information_registry_boundary();
  boundary.Set_type_boundary("2");
  const auto subject = boundary.information_boundary().subject_boundary().establishment_subject_boundary();
  subject.neighbour_regions().Add().Set_name_neighbour_region("Тверская область");
  subject.cadastral_regions().Add().Set_number_cadastral_region(0);
  const auto ordinate = subject.contours_location().contours().Add().entity_spatial().spatials_elements().Add().ordinates().Add();
  ordinate.Set_x(512345.6);
  ordinate.Set_y(0.1);
  ordinate.Set_delta_geopoint(0);
  const auto area = boundary.area();
  area.area_meter().Set_value(1500);
  area.area_meter().Set_inaccuracy(0.25);
  area.area_hectare().Set_value(0.15);
  area.area_hectare().Set_inaccuracy(2);
  EXPECT_EQ(ordinate.x(), 512345.6);
  EXPECT_EQ(area.area_meter().value(), 1500u);
}

struct TGoldenCase {
  const char* golden;
  std::function<std::string()> make;
};

const TGoldenCase kGoldenCases[] = {
    {"mp_created_v01.xml", [] { return map_plan_v01::NewMapPlanDocument(kGuid).OwnerDocument().Xml(); }},
    {"mp_created_v02.xml", [] { return map_plan_v02::NewMapPlanDocument(kGuid).OwnerDocument().Xml(); }},
    {"mp_common_v02.xml",
     [] {
       const auto root = map_plan_v02::NewMapPlanDocument(kGuid);
       FillCommonContent(root);
       return root.OwnerDocument().Xml();
     }},
    {"mp_attachments_v02.xml",
     [] {
       const auto root = map_plan_v02::NewMapPlanDocument(kGuid);
       const auto representative = root.title().clients().Add().information_client().resident().authorized_representative();
       representative.attorney_document().attachment_pdf().Set_kind("pdf");
       root.border_plan().Add().Set_name("План.pdf");
       return root.OwnerDocument().Xml();
     }},
    {"mp_municipal_v02.xml",
     [] {
       const auto root = map_plan_v02::NewMapPlanDocument(kGuid);
       const auto municipal = root.information_registry_boundary().information_boundary().municipal_boundary();
       const auto established = municipal.establishment_municipal_boundary();
       established.location().locality().Set_type_locality("д");
       const auto element = municipal.changing_municipal_boundary().contours_location().contours().Add()
                                .change_contour().entity_spatial().spatials_elements().Add();
       element.delete_element().Add().end_ordinate().Set_x(7);
       return root.OwnerDocument().Xml();
     }},
    {"mp_old_new_v01.xml",
     [] {
       const auto root = map_plan_v01::NewMapPlanDocument(kGuid);
       const auto ordinate = root.information_registry_boundary().information_boundary().subject_boundary()
                                 .changing_subject_boundary().contours_location().contours().Add().entity_spatial()
                                 .spatials_elements().Add().ordinates().Add();
       ordinate.old_ordinate().Set_x(1.5e-6);
       ordinate.new_ordinate().Set_x(1e16);
       return root.OwnerDocument().Xml();
     }},
};

TEST(MapPlanBinding, FilledDocumentsAreTheGoldenBytes) {
  for (const TGoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(c.golden);
    EXPECT_EQ(c.make(), zdtest::Golden(c.golden));
  }
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST(MapPlanBinding, VersionsOfTheSameContentDifferOnlyInNamespacesAndVersion) {
  const auto v01 = map_plan_v01::NewMapPlanDocument(kGuid);
  const auto v02 = map_plan_v02::NewMapPlanDocument(kGuid);
  FillCommonContent(v01);
  FillCommonContent(v02);
  std::string text = v01.OwnerDocument().Xml();
  text = ReplaceAll(text, map_plan_v01::kRootNamespace, map_plan_v02::kRootNamespace);
  text = ReplaceAll(text, "entity-spatial/1.0.1", "entity-spatial/2.0.1");
  text = ReplaceAll(text, "version=\"01\"", "version=\"02\"");
  EXPECT_EQ(text, v02.OwnerDocument().Xml());
}

template <class TRoot>
void ExpectEveryMemberValid(const std::function<TRoot()>& create, const std::string& binding, const char* ns) {
  zdtest::TTakenAlternatives taken;
  int documents = 0;
  do {
    const TRoot root = create();
    zdtest::TouchEveryMember(root, taken);
    EXPECT_EQ(zdtest::SchemaErrors(root.OwnerDocument(), zdtest::StructuralSchema(binding, "iMP.xsd"), ns), "")
        << binding << " document " << documents;
    ++documents;
  } while (zdtest::Uncovered(TRoot::Class, taken));
}

TEST(MapPlanBinding, DocumentsTouchingEveryMemberValidateAgainstTheStructuralSchemas) {
  ExpectEveryMemberValid<map_plan_v01::TXMLMap_plan>([] { return map_plan_v01::NewMapPlanDocument(kGuid); },
                                                    "map_plan_v01", map_plan_v01::kRootNamespace);
  ExpectEveryMemberValid<map_plan_v02::TXMLMap_plan>([] { return map_plan_v02::NewMapPlanDocument(kGuid); },
                                                    "map_plan_v02", map_plan_v02::kRootNamespace);
}

TEST(MapPlanBinding, SwappedSiblingsFailTheStructuralSchema) {
  const auto root = map_plan_v02::NewMapPlanDocument(kGuid);
  const auto ordinate = root.information_registry_boundary().information_boundary().subject_boundary()
                            .establishment_subject_boundary().contours_location().contours().Add().entity_spatial()
                            .spatials_elements().Add().ordinates().Add();
  ordinate.Set_x(1);
  ordinate.Set_y(2);
  const std::string xsd = zdtest::StructuralSchema("map_plan_v02", "iMP.xsd");
  ASSERT_EQ(zdtest::SchemaErrors(root.OwnerDocument(), xsd, map_plan_v02::kRootNamespace), "");
  xml::TXmlNode element = ordinate.DOMElement();
  element.InsertBefore(element.SelectSingleNode("*[2]"), element.SelectSingleNode("*[1]"));
  EXPECT_NE(zdtest::SchemaErrors(root.OwnerDocument(), xsd, map_plan_v02::kRootNamespace).find("}x'"), std::string::npos);
}

}  // namespace
}  // namespace zemdesk::exchange
