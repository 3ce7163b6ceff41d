// The eight register layers an upload rebuilds in the project folder from the store's views.
#pragma once

namespace regfeed {

inline constexpr const char* kBlocksLayer = "ГКН_Кварталы";
inline constexpr const char* kParcelsLayer = "ГКН_Участки";
inline constexpr const char* kPointsLayer = "ГКН_Участки_точки";
inline constexpr const char* kSubparcelsLayer = "ГКН_Участки_части";
inline constexpr const char* kBuildingsLayer = "ГКН_Объекты_КС";
inline constexpr const char* kBoundsLayer = "ГКН_Границы";
inline constexpr const char* kZonesLayer = "ГКН_Зоны";
inline constexpr const char* kSurveyPointsLayer = "ГКН_Пункты_ОМС";

// In the order they are written.
inline constexpr const char* kRegisterLayers[] = {kBlocksLayer, kParcelsLayer,     kPointsLayer, kSubparcelsLayer,
                                                  kBuildingsLayer, kBoundsLayer, kZonesLayer,  kSurveyPointsLayer};

}  // namespace regfeed
