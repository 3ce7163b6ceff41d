// The captions of the window of the scheme on the cadastral plan that name the document the
// scheme refers to: the scheme's exchange file's refusals and the scheme's document name a field by
// them.
#pragma once

#include "_common/schema_refusal.h"

namespace zemdesk {

inline constexpr char kSchemeKPTCaption[] = "Схема расположения участков на КПТ";
inline constexpr char kSchemeDocNameCaption[] = "Наименование вида документа";
inline constexpr char kSchemeDocNumberCaption[] = "Номер документа";
inline constexpr char kSchemeDocDateCaption[] = "Дата выдачи";
inline constexpr char kSchemeDocIssuerCaption[] = "Организация, выдавшая документ. Автор документа";

// The fields of that document by the keys of the scheme's file.
inline constexpr TFieldCaption kSchemeDocumentCaptions[] = {
    {"Document/Name", kSchemeDocNameCaption, kSchemeKPTCaption, ""},
    {"Document/Number", kSchemeDocNumberCaption, kSchemeKPTCaption, ""},
    {"Document/Date", kSchemeDocDateCaption, kSchemeKPTCaption, ""},
    {"Document/IssueOrgans", kSchemeDocIssuerCaption, kSchemeKPTCaption, ""},
    {"Document/IssueOrgan", kSchemeDocIssuerCaption, kSchemeKPTCaption, ""},
};

}  // namespace zemdesk
