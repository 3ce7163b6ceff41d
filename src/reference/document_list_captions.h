// The captions of the window of a row of a list of documents (the map-plan's underlying
// documents among them): the register files' refusals name a document's field by them.
#pragma once

namespace zemdesk::reference {

inline constexpr char kListDocumentKindCaption[] = "Тип Документа";
inline constexpr char kListDocumentNameCaption[] = "Наименование документа";
inline constexpr char kListDocumentSeriesCaption[] = "Серия";
inline constexpr char kListDocumentNumberCaption[] = "Номер";
inline constexpr char kListDocumentDateCaption[] = "Дата выдачи";
inline constexpr char kListDocumentIssuerCaption[] = "Организация, выдавшая документ. Автор документа";
inline constexpr char kListMapScaleCaption[] = "Масштаб";
inline constexpr char kListMapCreatedCaption[] = "Дата создания";
inline constexpr char kListMapUpdatedCaption[] = "Дата послед. обновления";

}  // namespace zemdesk::reference
