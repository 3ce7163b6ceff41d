// Links to a database server: the register store reached by its connection string's "Dbname="
// (an embedded Firebird database). Server_Connect gives a connection number, Server n Link Table
// copies a select into a GIS table saved at its file, Unlink makes it a plain table.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace gis {

class TEngine;
class TTokens;

// Server_Connect("ODBC", connection string): the new connection's number (from 1). With
// "CHARSET=WIN1251" the connection speaks Windows-1251 with the engine (the store's own set, whose
// texts then come as stored); otherwise UTF-8.
int ServerConnect(TEngine& engine, const std::string& kind, const std::string& connection);
// "Server n Link Table ... Into t File f" and "Server n Disconnect", after the word Server.
void DoServer(TEngine& engine, TTokens& t);
// "Unlink t", after the word Unlink.
void DoUnlink(TEngine& engine, TTokens& t);

// The store's geometry blob (vertices easting first) as a GIS object: type 1 a point, 4 a
// polyline, 5 a region; none for an empty or unknown blob.
std::shared_ptr<TGeoObject> DecodeStoreGeometry(const std::string& blob);

}  // namespace gis
