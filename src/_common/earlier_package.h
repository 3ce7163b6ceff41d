// Recognising a folder that holds nothing but a package an export wrote there before.
#pragma once

#include <string_view>

namespace zemdesk {

// Whether the folder holds only one earlier package of the export whose files begin with the
// prefix ("GKUZU_"): its archive alone ("<prefix><GUID>.zip"), or its exchange file
// ("<prefix><GUID>.xml") with the attachments the file names and the signatures of both. A file
// the package does not account for makes it a folder of the user's.
bool HoldsOnlyEarlierPackage(std::string_view folder, std::string_view prefix);

}  // namespace zemdesk
