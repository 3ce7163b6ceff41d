// The captions of the document editor and of the blocks that show a cited document's
// requisites: the register files' refusals name a document's field by them.
#pragma once

namespace zemdesk::parcels {

inline constexpr char kDocumentWindowCaption[] = "Документ";
inline constexpr char kDocumentKindCaption[] = "Наименование документа";
inline constexpr char kDocumentNameCaption[] = "Неформализованное название документа";
inline constexpr char kDocumentSeriesCaption[] = "Серия";
inline constexpr char kDocumentNumberCaption[] = "№";
inline constexpr char kDocumentDateCaption[] = "Дата выдачи";
inline constexpr char kDocumentIssuerCaption[] = "Организация, выдавшая документ";
inline constexpr char kDocumentRemarksCaption[] = "Особые отметки";
inline constexpr char kDocumentImageCaption[] = "Приложить образ документа";

// The rows of a document's requisites inside another record's window (a person's identity
// document, a representative's authority, an approving body's letter) name the number and the
// issuer in words of their own.
inline constexpr char kRequisitesNumberCaption[] = "Номер";
inline constexpr char kRequisitesIssuerCaption[] = "Кем выдан";

// The source document of a plan: the document it cites and the map it may be.
inline constexpr char kBasicDocWindowCaption[] = "Исходный документ";
inline constexpr char kBasicDocumentCaption[] = "Исходный документ:";
inline constexpr char kMapScaleCaption[] = "Масштаб";
inline constexpr char kMapCreatedCaption[] = "Дата создания";
inline constexpr char kMapUpdatedCaption[] = "Дата последнего обновления";

}  // namespace zemdesk::parcels
