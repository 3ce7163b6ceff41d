// Records an imported register file as a source document of the project.
#pragma once

#include <string_view>

#include "_common/gis/map_info.h"

namespace zemdesk::import {

// ParcelTable: a GIS table of the project (its file's folder is the project folder); RootName:
// the node name of the file's document element; Number, Date ("yyyy-mm-dd"), Issuer: the file's
// header. Adds rows to "Проект.mdb" of that folder, else to "Квадра.mdb" there; nothing when the
// folder has neither or the kind of file is not one recorded. Throws TImportError for a date not
// of that form, before anything is written.
void AddSourceDocument(TMapInfo& MI, std::string_view ParcelTable, std::string_view RootName, std::string_view Number,
                       std::string_view Date, std::string_view Issuer);

}  // namespace zemdesk::import
