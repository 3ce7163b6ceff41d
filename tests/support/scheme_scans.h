// The engineer's scans of the drawings an exchange package packs, attached in a project database:
// the sample project stores none until a document is made with PDF copies, and an export of it
// names the geodetic scheme, the location scheme, the drawing of the parcels and the scheme on the
// plan of territory missing.
#pragma once

#include <string>

#include "platform/db/db.h"

namespace zdtest {

inline void AttachSchemeScans(const std::string& database) {
  zemdesk::db::TConnection con("Data Source=" + database);
  for (const char* table : {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels", "Scheme_ZU_on_KPT"}) {
    // "%PDF-1.4\n%the engineer's scan of a scheme\n%%EOF\n"
    con.Execute(std::string("Insert Into ") + table + " (File_Name, File_Kind, File_Obj) Values ('Скан " + table +
                ".pdf', 'PDF', X'255044462D312E340A2574686520656E67696E6565722773207363616E20"
                "6F66206120736368656D650A2525454F460A')");
  }
}

}  // namespace zdtest
