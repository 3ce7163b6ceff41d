// The captions of an instrument's fields in the reference editor: the boundary plan's refusals
// name an instrument's field by them.
#pragma once

namespace zemdesk::reference {

inline constexpr char kDeviceNameCaption[] = "Наименование прибора";
inline constexpr char kDeviceNumberCaption[] = "Заводской или серийный номер";
inline constexpr char kDeviceCertificateCaption[] = "Реквизиты св-ва о поверке прибора";

}  // namespace zemdesk::reference
