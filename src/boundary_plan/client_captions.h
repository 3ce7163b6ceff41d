// The customer editor's captions, its own and its fields': the boundary-plan file's refusals
// name a customer's field by them. The identity document's requisites bear the captions of
// every cited document's block.
#pragma once

namespace zemdesk::boundary_plan {

inline constexpr char kClientEditCaption[] = "Сведения о заказчике";
// One caption for the surname, the first name and the patronymic, side by side.
inline constexpr char kClientFullNameCaption[] = "ФИО";
inline constexpr char kClientSnilsCaption[] = "СНИЛС";
inline constexpr char kClientInnCaption[] = "ИНН";
inline constexpr char kClientOgrnipCaption[] = "ОГРНИП";
inline constexpr char kClientDocumentCaption[] = "Документ:";
inline constexpr char kOrgNameCaption[] = "Название организации";
inline constexpr char kOrgInnCaption[] = "ИНН юр. лица";
inline constexpr char kOrgOgrnCaption[] = "ОГРН юр. лица";
inline constexpr char kOrgCountryCaption[] = "Страна регистрации";

}  // namespace zemdesk::boundary_plan
