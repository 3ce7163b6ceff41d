/*
 * Reads settings fields as UTF-8 text converted from ANSI; the year falls back to the caller's
 * default when its field gives no text.
 */
#include "reports/document_texts.h"

#include "_common/settings.h"
#include "platform/text/codepage.h"

namespace zemdesk::reports {

std::string CfgText(const char* field, size_t width) { return text::AnsiToUtf8(CfgFieldText(field, width)); }

std::string YearText(const TCfgBase& cfg, std::string_view defaultYear) {
  const std::string year = CfgText(cfg.cur_year, sizeof cfg.cur_year);
  return year.empty() ? std::string(defaultYear) : year;
}

}  // namespace zemdesk::reports
