// The captions of the window of the scheme on the cadastral plan that name the document the
// scheme refers to: the scheme's exchange file's refusals name a field by them.
#pragma once

namespace zemdesk {

inline constexpr char kSchemeKPTCaption[] = "Схема расположения участков на КПТ";
inline constexpr char kSchemeDocNameCaption[] = "Наименование вида документа";
inline constexpr char kSchemeDocNumberCaption[] = "Номер документа";
inline constexpr char kSchemeDocDateCaption[] = "Дата выдачи";
inline constexpr char kSchemeDocIssuerCaption[] = "Организация, выдавшая документ. Автор документа";

}  // namespace zemdesk
