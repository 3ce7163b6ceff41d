// The upload: the store's queued files loaded, the register layers linked through the GIS and the
// loaded files recorded as source documents, with every loaded row's state written back to the
// list. The main window's upload button and the upload without a window both run it.
#pragma once

#include "_common/gis/map_info.h"
#include "loader/link_layers.h"
#include "loader/store.h"
#include "loader/xml_frame.h"

namespace regfeed {

class TfmUpload;

// UploadFiles over the store's list, each loaded row's state posted to the store at once.
void UploadListedFiles(TdmFib& store, zemdesk::TMapInfo& MI, const TInitProgress& initProgress,
                       const TUpdateProgress& updateProgress, const TLinkSettings& settings = {});

// Sets the window's upload hook. The GIS wrapper is made on the first upload without an
// automation object (the registered factory supplies the GIS) and kept by the window for the
// rest of its run.
void ConnectUpload(TfmUpload& form, TLinkSettings settings = {});

}  // namespace regfeed
