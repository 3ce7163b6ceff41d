// The release version of a database: the largest value of `Параметры`.`Версия`, as text.
#pragma once

#include <string>
#include <string_view>

#include "reference/update_spr_context.h"

namespace zemdesk::reference {

// The version of folder + fileName, or "" when it cannot be read (the error is reported over the
// owner window and logged under "GetVer").
std::string GetVer(const TUpdateSprContext& context, std::string_view folder, std::string_view fileName);

// Versions compare as texts, unit by unit; a text is below every longer text it begins, so "10"
// is not above "9".
bool IsNewerVersion(std::string_view release, std::string_view installed);

}  // namespace zemdesk::reference
