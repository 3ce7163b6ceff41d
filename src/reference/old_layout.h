// The second pass of the database update: data that older layouts kept in other tables moves into
// the tables that replaced them, a few defaults are supplied and the technical-plan module's rows
// are tied to its main object. Each conversion guards itself, so a database already in the new
// layout passes through unchanged.
#pragma once

#include "reference/migration.h"

namespace zemdesk::reference {

void ConvertOldLayouts(TMigration& migration);

}  // namespace zemdesk::reference
