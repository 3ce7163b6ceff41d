// The main window's upload button wired to the load pass: the window's queued files loaded into
// its store, the register layers linked through the GIS and the loaded files recorded as source
// documents, with every loaded row's state written back to the list.
#pragma once

#include <vector>

#include "loader/link_layers.h"
#include "loader/upload_form.h"
#include "loader/xml_files.h"

namespace regfeed {

// The list's rows as the load pass reads them: the waiting ones to load, the loaded ones to
// record as documents.
std::vector<TUploadFile> UploadFilesOf(const std::vector<TXmlFileRow>& rows);

// Sets the window's upload hook. The GIS wrapper is made on the first upload without an
// automation object (the registered factory supplies the GIS) and kept by the window for the
// rest of its run.
void ConnectUpload(TfmUpload& form, TLinkSettings settings = {});

}  // namespace regfeed
