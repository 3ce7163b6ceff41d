// A row of the store's list of added files made in code, as the upload reads it.
#pragma once

#include <cstdint>
#include <string>

#include "loader/xml_files.h"

namespace regfeed_test {

inline regfeed::TXmlFileRow ListedFile(std::int16_t state, std::int32_t kind, const std::string& file,
                                       const std::string& subject, const std::string& docNumber,
                                       std::int32_t rowCount, double docDate) {
  regfeed::TXmlFileRow row;
  row.State = state;
  row.XmlType = kind;
  row.XmlFile = file;
  row.Subject = subject;
  row.DocNumber = docNumber;
  row.RowCount = rowCount;
  row.DocDate = docDate;
  return row;
}

}  // namespace regfeed_test
