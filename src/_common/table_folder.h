// Where the project is: the folder of a GIS table's file, as the exports find it.
#pragma once

#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"

namespace zemdesk {

// The folder of the file of the GIS table, without a closing separator; an error ("Не найдена
// папка таблицы ...") when the table is not open or the GIS names no folder for it. A table that
// is not open is found out before the GIS is asked about it, so that this error is the user's
// only word about a folder that holds no project.
std::string TableFolder(TMapInfo& MI, std::string_view table);

// The folder of the file of the GIS table "Участки", without a closing separator.
std::string ProjectFolder(TMapInfo& MI);

}  // namespace zemdesk
