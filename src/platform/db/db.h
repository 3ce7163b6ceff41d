// The database layer as the system sees it: connections from connection strings, query and table
// datasets, declared column types and the schema, the statement dialect. SQLite underneath; the
// database files keep the system's names ("Справочники.mdb", "Проект.mdb", ...).
#pragma once

#include "platform/db/client_dataset.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/table.h"
#include "platform/db/value.h"
