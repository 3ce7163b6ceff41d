// The city address of an exchange document ("AdrCi:" elements, the same tags in every address
// version the exports write) from one row of the project's "Locations".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exchange/xml_binding.h"

namespace zemdesk {

namespace db {
class TConnection;
}

namespace exchange {

// Codes (FIAS, OKATO, KLADR, OKTMO, postal code) when given, each checked (a failed check clears
// `checkOK` and shows its box over `owner`); the region's register code from "dRegionsRF" of the
// reference books; the named levels down to the locality with their types. Without a location
// key only the (empty) region is written.
void WriteAddressCity(const TBindingNode& Root, const std::shared_ptr<db::TConnection>& con,
                      const std::shared_ptr<db::TConnection>& conSpr, const std::string& ID, uintptr_t owner,
                      bool& checkOK);

// The file name of a document's scan that has none stored: "name_series_Nnumber_от_date.pdf"
// ("name_series_Nnumber.pdf" without a date) from the first 20 characters of the name, without the
// characters a file name cannot hold.
std::string DocumentFileName(const std::string& name, const std::string& series, const std::string& number,
                             const std::string& date);

}  // namespace exchange
}  // namespace zemdesk
