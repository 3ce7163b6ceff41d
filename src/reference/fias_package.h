// Packages of the per-region address directories: "_fias_<region>.zip" holding the database
// "_FIAS_Update.mdb" (and perhaps other files for the same folder).
#pragma once

#include <string>
#include <string_view>

#include "platform/text/datetime.h"
#include "platform/zip/zip_archive.h"

namespace zemdesk::reference {

inline constexpr std::string_view kFiasUpdateDatabase = "_FIAS_Update.mdb";

// Unpacks every entry of the package into the folder, replacing files there, streaming each
// entry to its file. The whole package is read and checked first (entry checksums, the limits,
// names that stay inside the folder, the update database present), so a damaged, oversized or
// hostile package writes nothing.
void UnpackFiasPackage(std::string_view packagePath, std::string_view folder, zip::TZipLimits limits);

struct TFiasDatabaseInfo {
  text::TDateTime version = 0;  // the release date of the data
  int64_t addresses = 0;
};

// The release date ("dFIAS_Settings") and the number of addresses ("dFIAS") of an address
// database in the folder, opened through the connection template.
TFiasDatabaseInfo ReadFiasDatabase(std::string_view folder, std::string_view fileName);

}  // namespace zemdesk::reference
