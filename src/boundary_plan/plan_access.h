// The access entries of a parcel's part: the first goes into "%zu_access", each later one into a
// row of its own copied from the marker row "%zu_access_cnt".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "reports/xml_report.h"

namespace zemdesk {

namespace db {
class TConnection;
}

namespace boundary_plan {

class TAccessEntries {
 public:
  TAccessEntries(reports::TXmlReport& part, const reports::TXmlTable& table, xml::TXmlNode markerRow);

  // One entry; an empty text is left out.
  void Add(const std::string& text);
  // The entries of contour `contour` of a formed parcel, "(n) " before each when `numbered`: the
  // contour's own, then general ones (without a contour number) up to the first general entry
  // written after a contour's own or at the contour's start.
  void Contour(const std::shared_ptr<db::TConnection>& con, const std::string& quarter, const std::string& number,
               int32_t contour, bool numbered);
  // The marker row goes; "%zu_access" shows "-" when no entry was written.
  void Finish();

 private:
  reports::TXmlReport& part_;
  const reports::TXmlTable& table_;
  xml::TXmlNode marker_;
  bool first_ = true;
};

}  // namespace boundary_plan
}  // namespace zemdesk
