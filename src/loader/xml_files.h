// The list of added register files (table XMLFILES of the store): what the main window's grid
// shows and what the load pass works through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "loader/store.h"
#include "loader/xml_frame.h"

namespace regfeed {

// STATE of a row: 1..6 queued with that kind, 0 kind not recognised, -1 loaded.
struct TXmlFileRow {
  std::int64_t ID = 0;
  std::string Subject, Cadastral;
  std::int32_t XmlType = 0;
  std::string XmlTypeName, XmlName, XmlFile;
  std::optional<double> CurrentUpdate, LastUpdate;  // days since 1899-12-30
  std::int16_t State = 0;
  std::int32_t RowCount = 0;
  std::optional<double> DocDate;
  std::string DocNumber, DocIssueOrgan;
};

// The whole list in the order of its keys.
std::vector<TXmlFileRow> ReadXmlFiles(TdmFib& store);
// Sets the state of the row whose file equals `path` ignoring letter case; false when none does.
bool RequeueXmlFile(TdmFib& store, const std::string& path, std::int16_t state);
// Appends the row of a prepared file of the given kind.
void AppendXmlFile(TdmFib& store, const std::string& path, std::uint16_t kind, const TPrepareData& data);
void DeleteXmlFile(TdmFib& store, std::int64_t id);
// Queues every loaded row again with its kind, so that the next upload loads it and rebuilds the
// layers; how many were queued.
int RequeueLoadedFiles(zemdesk::firebird::TFbDatabase& store);
// Records the state of a row after a load pass.
void SetXmlFileState(TdmFib& store, std::int64_t id, std::int16_t state);

}  // namespace regfeed
