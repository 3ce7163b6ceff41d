#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exchange/binding_checks.h"
#include "exchange/entry_boundaries_document.h"

namespace zemdesk::exchange::entry_boundaries_v02 {
namespace {

constexpr const char* kGuid = "1c9a7e52-3f0b-4d8e-9a61-2b7c5d4e8f10";

using TFill = std::function<void(const TXMLInteract_entry_boundaries&)>;

struct TGoldenCase {
  const char* golden;
  int boundaryType;
  TFill fill;
};

TXMLInformationBoundary NewBoundary(const TXMLInteract_entry_boundaries& root) {
  return root.information_registry_boundaries().Add().information_boundary();
}

const TGoldenCase kGoldenCases[] = {
    {"eb_created_type18.xml", 18, [](const auto&) {}},
    {"eb_created_type4.xml", 4, [](const auto&) {}},
    {"eb_registry_boundary.xml", 7,
     [](const auto& root) {
       const auto boundary = root.information_registry_boundaries().Add();
       // Filled out of the schema's order on purpose: the binding never reorders.
       boundary.Set_name_object("Зона & <охраны>");
       boundary.Set_type_boundary("7");
       boundary.Set_type_boundary("9");
       EXPECT_EQ(boundary.type_boundary(), "9");
       EXPECT_EQ(boundary.all_border_or_part_border(), "");
       const auto zone = boundary.information_boundary().zones_and_territories().establishment_zones_and_territories();
       EXPECT_EQ(zone.object_zones_and_territories().locations().Count(), 0);
     }},
    {"eb_contours_and_borders.xml", 7,
     [](const auto& root) {
       const auto location = NewBoundary(root).zones_and_territories().establishment_zones_and_territories().contours_location();
       const auto contours = location.contours();
       contours.Add().Set_number_pp(0);
       const auto second = contours.Add();
       second.Set_number_pp(1);
       const auto ordinate = second.entity_spatial().spatials_elements().Add().ordinates().Add();
       ordinate.Set_x("7.00");
       ordinate.Set_y("512345.60");
       ordinate.Set_ord_nmb(7);
       const auto borders = location.borders();
       for (const uint32_t point : {1u, 2u, 3u}) borders.Add().Set_point1(point);
       EXPECT_EQ(contours.Count(), 2);
       EXPECT_EQ(contours.Items(0).number_pp(), 0u);
       EXPECT_EQ(borders.Items(2).point1(), 3u);
       EXPECT_EQ(ordinate.x(), "7.00");
     }},
    {"eb_changed_spatial_element.xml", 7,
     [](const auto& root) {
       const auto elements = NewBoundary(root)
                                 .zones_and_territories()
                                 .changing_zones_and_territories()
                                 .contours_location()
                                 .contours()
                                 .Add()
                                 .change_contour()
                                 .entity_spatial()
                                 .spatials_elements();
       const auto element = elements.Add();
       const auto changes = element.change_element();
       const auto deletions = element.delete_element();
       deletions.Add().start_ordinate().Set_ord_nmb(3);
       changes.Add().Set_type_unit("Точка");
       EXPECT_EQ(changes.Count(), 1);
       EXPECT_EQ(deletions.Count(), 1);
       elements.Add().change_element();  // a getter alone adds nothing
     }},
    {"eb_forming_parcel.xml", 17,
     [](const auto& root) {
       const auto project = NewBoundary(root).surveying_project().establishment_surveying_project();
       const auto parcel = project.forming_parcels().Add();
       parcel.area().Set_value("1500");
       const auto contour = parcel.zu_contours_location().contours().Add();
       contour.Set_number_pp(0);
       contour.area().Set_value("700");
       parcel.common_use().Set_territory_common_use(true);
       parcel.common_use().Set_property_common_use(false);
       parcel.object_parts().Add().Set_part_number(0);
       EXPECT_TRUE(parcel.common_use().territory_common_use());
       EXPECT_FALSE(parcel.common_use().property_common_use());
       EXPECT_EQ(parcel.object_parts().Items(0).part_number(), 0u);
       EXPECT_EQ(contour.area().value(), "700");
     }},
    {"eb_zone_parameter.xml", 7,
     [](const auto& root) {
       const auto parameter = NewBoundary(root).zones_and_territories().establishment_zones_and_territories().zone_parameter();
       const auto oks = parameter.oks_exploitation();
       parameter.Set_content_restrict_encumbrances("Запрет");
       oks.Add().Set_exploitation_info(false);
       oks.Add().Set_cad_number("50:21:0110203:15");
       parameter.period().Set_indefinitely(true);
       EXPECT_EQ(oks.Count(), 2);
       EXPECT_FALSE(oks.Items(0).exploitation_info());
     }},
    {"eb_easement_holder.xml", 18,
     [](const auto& root) {
       const auto individual = NewBoundary(root)
                                   .public_easement()
                                   .establishment_public_easement()
                                   .parameter_public_easement()
                                   .holder_public_easement()
                                   .individual();
       individual.Set_surname("Иванов");
       const auto identity = individual.identity_doc();
       identity.Set_document_code("008001001000");
       identity.doc_notarized().Set_notary_name("Петров");
       individual.contacts().Set_mailing_addess("");
     }},
    {"eb_locality_address.xml", 4,
     [](const auto& root) {
       const auto locality = NewBoundary(root).inhabited_locality_boundary().establishment_inhabited_locality();
       locality.Set_cadastral_district("50:21");
       const auto address = locality.location();
       address.Set_region("50");
       address.city().Set_type_city("г");
       address.city().Set_name_city("Видное");
       address.locality().Set_type_locality("д");
     }},
};

TEST(EntryBoundariesBinding, FilledDocumentsAreTheGoldenBytes) {
  for (const TGoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(c.golden);
    const auto root = NewEntryBoundariesDocument(kGuid, c.boundaryType);
    c.fill(root);
    EXPECT_EQ(root.OwnerDocument().Xml(), zdtest::Golden(c.golden));
  }
}

TEST(EntryBoundariesBinding, DocumentsTouchingEveryMemberValidateAgainstTheStructuralSchema) {
  zdtest::TTakenAlternatives taken;
  int documents = 0;
  do {
    const auto root = NewEntryBoundariesDocument(kGuid, kPublicEasementBoundaryType);
    zdtest::TouchEveryMember(root, taken);
    EXPECT_EQ(zdtest::SchemaErrors(root.OwnerDocument(), zdtest::StructuralSchema("entry_boundaries_v02", "iBND.xsd"),
                                   kRootNamespace),
              "")
        << "document " << documents;
    ++documents;
  } while (zdtest::Uncovered(TXMLInteract_entry_boundaries::Class, taken));
}

TEST(EntryBoundariesBinding, SwappedSiblingsFailTheStructuralSchema) {
  const auto root = NewEntryBoundariesDocument(kGuid, 7);
  const auto boundary = root.information_registry_boundaries().Add();
  boundary.Set_type_boundary("7");
  boundary.Set_name_object("Зона");
  const std::string xsd = zdtest::StructuralSchema("entry_boundaries_v02", "iBND.xsd");
  ASSERT_EQ(zdtest::SchemaErrors(root.OwnerDocument(), xsd, kRootNamespace), "");
  xml::TXmlNode element = boundary.DOMElement();
  element.InsertBefore(element.SelectSingleNode("*[2]"), element.SelectSingleNode("*[1]"));
  EXPECT_NE(zdtest::SchemaErrors(root.OwnerDocument(), xsd, kRootNamespace).find("}type_boundary'"), std::string::npos);
}

// A writer handed a general node tells the variant by the class it was reached as.
TEST(EntryBoundariesBinding, NodesTellTheirRegisteredClass) {
  const auto root = NewEntryBoundariesDocument(kGuid, 17);
  const auto project = NewBoundary(root).surveying_project();
  const TBindingNode established = project.establishment_surveying_project().forming_parcels();
  const TBindingNode changed = project.changing_surveying_project().forming_parcels();
  EXPECT_TRUE(established.Supports(TXMLEstablishmentSurveyingProject_forming_parcels::Class));
  EXPECT_FALSE(established.Supports(TXMLChangingSurveyingProject_forming_parcels::Class));
  EXPECT_TRUE(changed.Supports(TXMLChangingSurveyingProject_forming_parcels::Class));
  EXPECT_THROW(TXMLEstablishmentSurveyingProject_forming_parcels{TBindingCollection(changed)}, std::runtime_error);

  const TBindingNode holder = NewBoundary(root).public_easement().changing_public_easement().parameter_public_easement().holder_public_easement();
  EXPECT_TRUE(holder.Supports(TXMLHolder_h2::Class));
  EXPECT_NO_THROW(TXMLHolder_h2{holder});
  // A tag no class registers is a plain node.
  EXPECT_EQ(root.ChildNode("iBND:unknown").NodeClass(), nullptr);
}

}  // namespace
}  // namespace zemdesk::exchange::entry_boundaries_v02
