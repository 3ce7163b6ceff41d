// The user's settings (rows of "Настройки" in "Справочники.mdb") and the one connection-string
// template of the process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zemdesk/cfg_base.h"

namespace zemdesk {

namespace db {
class TQuery;
}

// Fills the record from "Настройки" of the program folder's reference-book database, logging
// to the log of kind 1. The reserved field is left as the caller had it. Throws when the
// database cannot be read (the fields read so far stay filled).
void FillCfgBase(std::string_view folder, TCfgBase& cfg);

// Reads one key into a fixed field: the default when the key has no row or an empty value,
// lower-cased on request, stored in the ANSI code page (see TCfgBase for the terminator rule).
void ReadCfgValue(db::TQuery& query, std::string_view key, char* field, size_t width, bool lowerCase,
                  std::string_view defaultValue);

// Fixes the process's connection template on its first call: "CON" of section "Win64" in the
// program folder's "zrc_cfg.ini", else the built-in template. Later calls keep it whatever
// folder they name. Reports its own errors; always empties the common result buffer.
void GetConProvider(std::string_view folder, int32_t kind);

// The template as fixed (empty before the first GetConProvider).
const std::string& ConnectionTemplate();

// The template formatted with a folder and a database file name ("Справочники.mdb", "Проект.mdb").
std::string ConnectionString(std::string_view folder, std::string_view fileName);

// The connection string with the values of "Password=" and "Pwd=" replaced by "***", for logs.
std::string MaskConnectionSecrets(std::string_view connectionString);

// The text of a field up to its terminator or its width.
std::string CfgFieldText(const char* field, size_t width);

// A numeric setting ("export_size", "usl_width", ...) as a number for a statement text, "." for a
// fraction: the key's default when the field holds no number.
std::string CfgFieldNumber(const TCfgBase& cfg, std::string_view key);

}  // namespace zemdesk
