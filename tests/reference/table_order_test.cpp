/*
 * Checks how tables are put in order from their foreign keys: fixed leading names first, then the
 * others by falling reference score.
 */
#include "reference/table_order.h"

#include <gtest/gtest.h>

namespace zemdesk::reference {
namespace {

TEST(TableOrder, ReferencedTablesFirstAfterTheTechnicalPlanTables) {
  // Parcels refer to Locations twice and to Documents once; Neighbours refer to Parcels.
  const std::vector<db::TForeignKey> keys = {{"Locations", "Parcels", "ID", "Location_ID"},
                                             {"Locations", "Parcels", "ID", "Address_ID"},
                                             {"Documents", "Parcels", "ID", "Document_ID"},
                                             {"Parcels", "Neighbours", "ID", "Parcel_ID"}};
  EXPECT_EQ(ReferenceScore(keys, "Locations"), 2);
  // The score is the references to a table minus those it makes: one from Neighbours less three of
  // its own gives -2.
  EXPECT_EQ(ReferenceScore(keys, "Parcels"), -2);
  // The second score minus the first, -1 - 2 = -3; a negative result puts Locations first.
  EXPECT_EQ(CompareTablesByReferences(keys, "Locations", "Neighbours"), -3);
  const std::vector<std::string> order =
      OrderTables({"Neighbours", "Plans", "Parcels", "Locations", "TP", "Documents", "OKS"}, keys);
  // Plans leads despite its score of 0, and Neighbours (-1) precedes Parcels (-2).
  EXPECT_EQ(order, (std::vector<std::string>{"TP", "OKS", "Plans", "Locations", "Documents", "Neighbours", "Parcels"}));
}

TEST(TableOrder, LeadingNamesCompareExactly) {
  const std::vector<std::string> order = OrderTables({"tp", "Oks", "TP"}, {});
  EXPECT_EQ(order.front(), "TP");
  // Names differing only in case remain separate entries.
  EXPECT_EQ(order.size(), 3u);
}

}  // namespace
}  // namespace zemdesk::reference
