// The captions of the document editor and of the blocks that show a cited document's
// requisites: the register files' refusals name a document's field by them.
#pragma once

#include <string>
#include <string_view>

#include "_common/schema_refusal.h"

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

// The dates of a document and of a plan's source document, by the keys of the boundary plan's
// file: the plan's refusals and every document that prints the source documents name them by the
// fields they are typed in.
inline constexpr TFieldCaption kDocumentDateField{"Document/Date", kDocumentDateCaption, kDocumentWindowCaption, ""};
inline constexpr TFieldCaption kSourceDocumentDateField{"InputData/Document/Date", kDocumentDateCaption,
                                                        kBasicDocWindowCaption, ""};
inline constexpr TFieldCaption kMapCreatedField{"AdditionalMap/DateMap", kMapCreatedCaption, kBasicDocWindowCaption, ""};
inline constexpr TFieldCaption kMapUpdatedField{"AdditionalMap/DateUpdate", kMapUpdatedCaption, kBasicDocWindowCaption,
                                                ""};
inline constexpr TFieldCaption kSourceDocumentDates[] = {kDocumentDateField, kSourceDocumentDateField, kMapCreatedField,
                                                         kMapUpdatedField};

// The words of one of those dates by its key.
inline std::string SourceDocumentDateWords(std::string_view key) { return FieldWords(kSourceDocumentDates, key); }

}  // namespace zemdesk::parcels
