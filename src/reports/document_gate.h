// The gate: the one road of every document to the project folder.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/document_run.h"

namespace zemdesk::reports {

// The run's document is copied into the project folder as `fileName`, its PDF copies and the record
// of its run are stored in the project's tables as it takes the name, and it is opened. A document
// the user cancelled is not handed over. One that is unfinished (a section, a picture, a PDF copy
// or a builder failed, it could not be written), that could not be copied or whose copies could not
// be stored stores none and is never left under the name: the file an earlier run left there is
// renamed to say it is the earlier one, and one "Ошибка" box names the document, says why (or that
// the boxes above said it) and what became of the earlier file. `heading`, for a document saved
// under another one's name, is the text it begins with: a file there that begins otherwise is the
// other document's and stays. True when the document reached the folder.
bool DeliverDocument(const TDocumentRun& run, std::string_view projectFolder, uintptr_t owner,
                     std::string_view fileName, std::string_view heading = {});

}  // namespace zemdesk::reports
