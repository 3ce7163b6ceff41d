// Every leaf of the sample plan's exchange file refused in turn: each is told by the window field
// it is typed in, in a line of its own, never as an element of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "boundary_plan/mp_xml_fixture.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "platform/text/codepage.h"
#include "support/dialogs.h"
#include "support/leaf_faults.h"
#include "support/message_boxes.h"
#include "support/scheme_scans.h"
#include "zemdesk/zemdesk.h"

namespace zdtest {
namespace {

// Where each leaf of the sample's file comes from, by the leaf's path below the root, as the
// user finds it: the field of a window as the window shows it, the column of a map layer as the
// layer names it, or what the program works out or sets itself. Read off the windows, the layers
// and the writers, not off the refusal table.
const std::map<std::string, std::string> kLeafFields = {
    {"@GUID",
     "идентификатор файла, который задаёт программа"},
    {"@NameSoftware",
     "название этой программы"},
    {"@Version",
     "версия формата файла, которую задаёт программа"},
    {"@VersionSoftware",
     "версия этой программы"},
    {"AgreementDocument/AppliedFile/@Kind",
     "вид файла скана в поле \"Акт согласования местоположения границы ЗУ\" окна \"Экспорт межевого плана в XML\""},
    {"AgreementDocument/AppliedFile/@Name",
     "имя файла скана в поле \"Акт согласования местоположения границы ЗУ\" окна \"Экспорт межевого плана в XML\""},
    {"Appendix/AppliedFiles/AppliedFile/@Kind",
     "вид файла образа приложения в поле \"Приложить образ документа\" окна \"Документ\""},
    {"Appendix/AppliedFiles/AppliedFile/@Name",
     "имя файла образа приложения в поле \"Приложить образ документа\" окна \"Документ\""},
    {"Appendix/AppliedFiles/NameAppendix",
     "название приложения в поле \"Неформализованное название документа\" окна \"Документ\""},
    {"Appendix/AppliedFiles/NumberAppendix",
     "номер приложения, который задаёт программа"},
    {"Conclusion", "поле \"Заключение кадастрового инженера\" на странице \"Заключение КИ\" окна \"Информация о межевом плане\""},
    {"DiagramParcelsSubParcels/AppliedFile/@Kind",
     "вид файла скана в поле \"Чертеж земельных участков и их частей\" окна \"Экспорт межевого плана в XML\""},
    {"DiagramParcelsSubParcels/AppliedFile/@Name",
     "имя файла скана в поле \"Чертеж земельных участков и их частей\" окна \"Экспорт межевого плана в XML\""},
    {"SchemeDisposition/@Kind",
     "вид файла скана в поле \"Схема расположения земельных участков\" окна \"Экспорт межевого плана в XML\""},
    {"SchemeDisposition/@Name",
     "имя файла скана в поле \"Схема расположения земельных участков\" окна \"Экспорт межевого плана в XML\""},
    {"SchemeGeodesicPlotting/@Kind",
     "вид файла скана в поле \"Схема геодезических построений\" окна \"Экспорт межевого плана в XML\""},
    {"SchemeGeodesicPlotting/@Name",
     "имя файла скана в поле \"Схема геодезических построений\" окна \"Экспорт межевого плана в XML\""},
    {"GeneralCadastralWorks/@DateCadastral", "поле \"Дата завершения КР\" на странице \"Общая информация\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Clients/Client/Person/FamilyName", "фамилия в поле \"ФИО\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/FirstName", "имя в поле \"ФИО\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/INN", "поле \"ИНН\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/Patronymic", "отчество в поле \"ФИО\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Clients/Client/Person/SNILS", "поле \"СНИЛС\" окна \"Сведения о заказчике\""},
    {"GeneralCadastralWorks/Contractor/Address", "поле \"Почтовый адрес\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/AgreementCadWork/DateAgreement", "дата договора в поле \"от\" на странице "
     "\"Общая информация\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/AgreementCadWork/Name", "вид договора на странице \"Общая информация\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/AgreementCadWork/NumberAgreement", "номер договора в поле \"№\" на странице "
     "\"Общая информация\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/CadastralEngineerRegistryNumber", "поле \"№ в СРО\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/DateEntering", "поле \"Дата вступления в СРО\" на странице \"Сведения о КИ\" "
     "окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Email", "поле \"E-mail\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/FamilyName", "поле \"Фамилия\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/FirstName", "поле \"Имя\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Organization/AddressOrganization", "поле \"Адрес юридического лица\" на "
     "странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Organization/Name", "поле \"Юридическое лицо\" на странице \"Сведения о КИ\" "
     "окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Patronymic", "поле \"Отчество\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/SNILS", "поле \"СНИЛС\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/SelfRegulatoryOrganization", "поле \"Наименование СРО\" на странице "
     "\"Сведения о КИ\" окна \"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Contractor/Telephone", "поле \"Телефон\" на странице \"Сведения о КИ\" окна "
     "\"Информация о межевом плане\""},
    {"GeneralCadastralWorks/Reason", "поле \"Межевой план подготовлен в результате выполнения КР в связи с:\" на "
     "странице \"Общая информация\" окна \"Информация о межевом плане\""},
    {"InputData/Documents/Document/AppliedFile/@Kind",
     "вид файла образа в поле \"Приложить образ документа\" окна \"Документ\""},
    {"InputData/Documents/Document/AppliedFile/@Name",
     "имя файла образа в поле \"Приложить образ документа\" окна \"Документ\""},
    {"InputData/Documents/Document/CodeDocument", "поле \"Исходный документ:\" окна \"Исходный документ\""},
    {"InputData/Documents/Document/Date", "поле \"Дата выдачи\" окна \"Исходный документ\""},
    {"InputData/Documents/Document/IssueOrgan", "поле \"Организация, выдавшая документ\" окна \"Исходный документ\""},
    {"InputData/Documents/Document/Name", "поле \"Неформализованное название документа\" окна \"Документ\""},
    {"InputData/Documents/Document/Number", "поле \"№\" окна \"Исходный документ\""},
    {"InputData/GeodesicBases/GeodesicBase/@CsCode",
     "поле \"Система_координат\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/@Name",
     "наименование системы координат по полю \"Система_координат\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/@AsOfDate",
     "поле \"Дата, на которую указано состояние геопунктов\" на странице \"Геоданные\" окна \"Информация о межевом плане\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/CenterPoint/NetworkPoints",
     "код по справочнику для поля \"Состояние_центра_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/CenterPoint/StateConservation",
     "поле \"Состояние_центра_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/Mark/NetworkPoints",
     "код по справочнику для поля \"Состояние_марки_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/Mark/StateConservation",
     "поле \"Состояние_марки_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/OutdoorPoint/NetworkPoints",
     "код по справочнику для поля \"Состояние_наружное_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/ConditionPoint/OutdoorPoint/StateConservation",
     "поле \"Состояние_наружное_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/OrdX",
     "координата X"},
    {"InputData/GeodesicBases/GeodesicBase/OrdY",
     "координата Y"},
    {"InputData/GeodesicBases/GeodesicBase/PKind",
     "поле \"Тип_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/PKlass",
     "поле \"Класс_сети\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/PName",
     "поле \"Наименование_знака\" слоя \"Геодезические_измерения\""},
    {"InputData/GeodesicBases/GeodesicBase/PType",
     "вид сети в полях \"Тип\" и \"Наименование_сети\" слоя \"Геодезические_измерения\""},
    {"InputData/MeansSurvey/MeanSurvey/CertificateVerification",
     "поле \"Реквизиты св-ва о поверке прибора\" на странице \"Геоданные\" окна \"Информация о межевом плане\""},
    {"InputData/MeansSurvey/MeanSurvey/Name",
     "поле \"Наименование прибора\" на странице \"Геоданные\" окна \"Информация о межевом плане\""},
    {"InputData/MeansSurvey/MeanSurvey/Number",
     "поле \"Заводской или серийный номер\" на странице \"Геоданные\" окна \"Информация о межевом плане\""},
    {"Package/FormParcels/@Method",
     "поле \"Вид межевого плана\" на странице \"Общая информация\" окна \"Информация о межевом плане\""},
    {"Package/FormParcels/ChangeParcel/@CadastralNumber",
     "обозначение в полях \"Квартал\" и \"Номер_участка\" слоя \"Участки\""},
    {"Package/FormParcels/ChangeParcel/CadastralBlock",
     "поле \"Номер кадастрового квартала\" окна \"Информация об участке\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/@Definition",
     "обозначение в полях \"Квартал\" и \"Номер_участка\" слоя \"Участки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Area",
     "площадь, вычисленная по границам на карте"},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Formula",
     "поле \"Формула расчета погрешности площади\" окна \"Информация об участке\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Inaccuracy",
     "погрешность площади, вычисленная по Mt точек"},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Unit",
     "единица площади, которую задаёт программа"},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Encumbrance/Name",
     "поле \"Содержание обременения/Сведения об ОН, расположенном на ЗУ\" окна \"Информация об участке\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Encumbrance/Type",
     "поле \"Вид обременения\" окна \"Информация об участке\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/@CsCode",
     "поле \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/@Name",
     "наименование системы координат по полю \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/"
     "@TypeUnit",
     "вид элемента контура, который задаёт программа"},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@DeltaGeopoint",
     "поле \"Mt\" слоя \"Участки_точки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Formula",
     "поле \"Формула_погрешности\" слоя \"Участки_точки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointOpred",
     "поле \"Метод_измерений\" слоя \"Участки_точки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@NumGeopoint",
     "номер в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@PointPref",
     "приставка номера в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@X",
     "координата X"},
    {"Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Y",
     "координата Y"},
    {"Package/FormParcels/NewParcel/@Definition",
     "обозначение в полях \"Квартал\" и \"Номер_участка\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/Address/@AddressOrLocation",
     "поле \"Вид адреса\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/District/@Name", "поле \"Район\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/District/@Type", "тип в поле \"Район\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/FIAS", "поле \"Код ФИАС\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Level1/@Type", "тип в поле \"Адресный элемент\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Level1/@Value", "поле \"Адресный элемент\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Locality/@Name", "поле \"Населённый пункт\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Locality/@Type", "тип в поле \"Населённый пункт\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Note", "поле \"Неформализованное описание местоположения\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/PostalCode", "поле \"Индекс\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Region",
     "поле \"Регион РФ\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/RussianFederation", "поле \"РФ\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Street/@Name", "поле \"Улица\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Address/Street/@Type", "тип в поле \"Улица\" окна \"Адрес или местоположение\""},
    {"Package/FormParcels/NewParcel/Area/Area",
     "площадь, вычисленная по границам на карте"},
    {"Package/FormParcels/NewParcel/Area/Formula",
     "поле \"Формула расчета погрешности площади\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/Area/Inaccuracy",
     "погрешность площади, вычисленная по Mt точек"},
    {"Package/FormParcels/NewParcel/Area/Unit",
     "единица площади, которую задаёт программа"},
    {"Package/FormParcels/NewParcel/CadastralBlock",
     "поле \"Номер кадастрового квартала\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/Category/@Category",
     "поле \"Категория земель\" на странице \"Сведения об образовании\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/@Definition",
     "обозначение в полях \"Квартал\", \"Номер_участка\" и \"Номер_контура\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Area",
     "площадь, вычисленная по границам на карте"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Formula",
     "поле \"Формула расчета погрешности площади\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Inaccuracy",
     "погрешность площади, вычисленная по Mt точек"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/Area/Unit",
     "единица площади, которую задаёт программа"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/@CsCode",
     "поле \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/@Name",
     "наименование системы координат по полю \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/@Point1",
     "номер первой точки в поле \"Nпп\" слоя \"Участки_связи\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/@Point2",
     "номер второй точки в поле \"Nпп\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/@Spatial",
     "номер контура границы, который задаёт программа"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/Edge/Definition",
     "поле \"Прохождение\" слоя \"Участки_связи\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/Borders/Border/Edge/Length",
     "длина, вычисленная по карте"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit",
     "вид элемента контура, который задаёт программа"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@DeltaGeopoint",
     "поле \"Mt\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Formula",
     "поле \"Формула_погрешности\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointOpred",
     "поле \"Метод_измерений\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointZacrep",
     "поле \"Закрепление\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@NumGeopoint",
     "номер в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@PointPref",
     "приставка номера в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@X",
     "координата X"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@Y",
     "координата Y"},
    {"Package/FormParcels/NewParcel/Contours/NewContour/ProvidingPassCadastralNumbers/Other",
     "поле \"Другой объект доступа\" окна \"Ообъект доступа\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/@CsCode",
     "поле \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/@Name",
     "наименование системы координат по полю \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/@Point1",
     "номер первой точки в поле \"Nпп\" слоя \"Участки_связи\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/@Point2",
     "номер второй точки в поле \"Nпп\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/@Spatial",
     "номер контура границы, который задаёт программа"},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/Edge/Definition",
     "поле \"Прохождение\" слоя \"Участки_связи\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/Borders/Border/Edge/Length",
     "длина, вычисленная по карте"},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit",
     "вид элемента контура, который задаёт программа"},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@DeltaGeopoint",
     "поле \"Mt\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@Formula",
     "поле \"Формула_погрешности\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@GeopointOpred",
     "поле \"Метод_измерений\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@GeopointZacrep",
     "поле \"Закрепление\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@NumGeopoint",
     "номер в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@PointPref",
     "приставка номера в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@X",
     "координата X"},
    {"Package/FormParcels/NewParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/@Y",
     "координата Y"},
    {"Package/FormParcels/NewParcel/Note",
     "поле \"Иные сведения\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/PermittedUsesLand/PermittedUseEstablished/@ByDocument", "поле \"Вид использования участка по документу\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/PrevCadastralNumbers/CadastralNumber",
     "кадастровый номер на странице \"Номера, из которых образован ЗУ\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/ProvidingPassCadastralNumbers/Other",
     "поле \"Другой объект доступа\" окна \"Ообъект доступа\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/@Definition",
     "обозначение в полях \"Квартал\" и \"Номер_участка\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Area",
     "площадь, вычисленная по границам на карте"},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Formula",
     "поле \"Формула расчета погрешности площади\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Inaccuracy",
     "погрешность площади, вычисленная по Mt точек"},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Unit",
     "единица площади, которую задаёт программа"},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Encumbrance/Name",
     "поле \"Содержание обременения/Сведения об ОН, расположенном на ЗУ\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Encumbrance/Type",
     "поле \"Вид обременения\" окна \"Информация об участке\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/@CsCode",
     "поле \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/@Name",
     "наименование системы координат по полю \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit",
     "вид элемента контура, который задаёт программа"},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@DeltaGeopoint",
     "поле \"Mt\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Formula",
     "поле \"Формула_погрешности\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@GeopointOpred",
     "поле \"Метод_измерений\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@NumGeopoint",
     "номер в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@PointPref",
     "приставка номера в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@X",
     "координата X"},
    {"Package/FormParcels/NewParcel/SubParcels/NewSubParcel/EntitySpatial/SpatialElement/SpelementUnit/Ordinate/"
     "@Y",
     "координата Y"},
    {"Package/FormParcels/SpecifyRelatedParcel/@CadastralNumber",
     "обозначение в полях \"Квартал\" и \"Номер_участка\" слоя \"Участки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/@CsCode",
     "поле \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/@Name",
     "наименование системы координат по полю \"Система_координат\" слоя \"Участки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/@Point1",
     "номер первой точки в поле \"Nпп\" слоя \"Участки_связи\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/@Point2",
     "номер второй точки в поле \"Nпп\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/@Spatial",
     "номер контура границы, который задаёт программа"},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/Edge/Definition",
     "поле \"Прохождение\" слоя \"Участки_связи\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/Borders/Border/Edge/Length",
     "длина, вычисленная по карте"},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/@TypeUnit",
     "вид элемента контура, который задаёт программа"},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@DeltaGeopoint",
     "поле \"Mt\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@Formula",
     "поле \"Формула_погрешности\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@GeopointOpred",
     "поле \"Метод_измерений\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@GeopointZacrep",
     "поле \"Закрепление\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@NumGeopoint",
     "номер в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@PointPref",
     "приставка номера в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@X",
     "координата X"},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/NewOrdinate/"
     "@Y",
     "координата Y"},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/OldOrdinate/"
     "@NumGeopoint",
     "номер в поле \"Номер_точки\" слоя \"Участки_точки\""},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/OldOrdinate/"
     "@X",
     "прежняя координата X"},
    {"Package/FormParcels/SpecifyRelatedParcel/AllBorder/EntitySpatial/SpatialElement/SpelementUnit/OldOrdinate/"
     "@Y",
     "прежняя координата Y"},
};

// Runs the whole plan export on the sample project and works on the file it writes. ExportedFile
// produces the XML, BreakEachLeaf spoils one leaf at a time and collects the schema's errors, and
// PlanSchemaRefusals turns those errors into the lines a user reads. The tests compare these lines
// with the two tables of window fields. Google Test builds a new fixture object for each test, so
// changes to the project database and the export folders do not carry over from one test to the
// next.
class MPXmlLeavesTest : public TSampleProjectTest {
 protected:
  // Runs on the project's database before a test body starts, so whatever it records there is in
  // place for the first export. The base class is constructed first, which is why project_ can
  // already be used here.
  MPXmlLeavesTest() { AttachSchemeScans(project_ / "Проект.mdb"); }

  // The sample plan's exchange file, written without signing or packing into `folder` of the test.
  std::string ExportedFile(const std::string& folder = "Пакет") {
    // The answers are queued before the dialog is called, because MPXmlDialog returns only when
    // the export is over and the test has no chance to type anything in between. They are used in
    // the order of the Next calls: first the export's options, then the destination.
    TDialogAnswers answers;
    // With cbSign and cbZip off, the XML stays a plain file that the loop below can find by its
    // extension. The signing program of the program folder is therefore not needed for these
    // tests.
    answers.Next({{"cbFolder", "1"}, {"cbSign", "0"}, {"cbZip", "0"}}, true);
    // The path is a folder and not a file name, which goes with cbFolder being on in the first
    // answer. Callers give each export of one test a different name, so that a file left by an
    // earlier export cannot be taken for the new one.
    answers.Next({{"fileNameEdit", work_ / folder}}, true);
    TMessageBoxRecorder boxes;
    // The entry point takes the program folder as a plain C string in the ANSI code page, so the
    // UTF-8 path is converted first. The converted string is a temporary that lives until the end
    // of this full expression, which means the pointer is good for the duration of the call but
    // must not be kept after it.
    MPXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_.Path()).c_str());
    // A single box is expected for the run; a second one would mean that the export had something
    // more to say than usual, and its text is printed. It is EXPECT and not ASSERT because the
    // fatal macros return without a value and so cannot be used in a function that returns a
    // string.
    EXPECT_EQ(boxes.Boxes().size(), 1u) << ::testing::PrintToString(boxes.Boxes());
    // If the export did not create the folder, the iterator throws and Google Test reports the
    // exception as a failure of the test. The order of the entries is unspecified, so the function
    // relies on the exchange file being the one XML file in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(work_ / folder)) {
      // The comparison is exact and case-sensitive: a name ending in ".XML" would be passed over.
      // Files of other kinds in the folder, such as images, are skipped.
      if (entry.path().extension() == ".xml") return entry.path().string();
    }
    // An empty string means that the folder exists but holds no XML file. Both tests check for it
    // before they hand the path on.
    return {};
  }

  // Each leaf of the file `xml` refused in turn is told by its own window field, on a line of its own.
  void ExpectEachLeafToldByItsField(const std::string& xml);

  // The export reads its program files from this folder, and the tests break the leaves against
  // the schema in the same folder, so the file is written and refused under one and the same
  // schema copy.
  TExportProgram program_;
  // Holds the export folders. It lives as long as the fixture, so the paths returned by
  // ExportedFile stay good until the test ends.
  TTempFolder work_;
};

// The sample's file, then, for the leaves of a changed parcel, the file of the sample as a
// division that keeps its source parcel, changed in its borders.
TEST_F(MPXmlLeavesTest, EachLeafRefusedIsToldByItsOwnWindowFieldOnALineOfItsOwn) {
  // The order of the two passes matters. The second one changes the project database and nothing
  // here changes it back, so the untouched sample has to be exported first.
  for (const bool kept : {false, true}) {
    // The same leaf path can fail in both passes; the trace adds to each failure the name of the
    // plan it came from.
    SCOPED_TRACE(kept ? "the divided parcel kept" : "the sample");
    if (kept) {
      // Both changes have to be made before the export below, since the writer takes the plan from
      // the project as it stands at that moment. Together they bring the ChangeParcel leaves into
      // the file, for which the table has its own rows.
      KeepDividedParcel();
      // There is no Where clause, so each row of the title table gets the new kind. Changing the
      // parcel alone would leave the plan's kind as the sample has it.
      Exec("Update Титульный Set Способ_образования = 3");
    }
    // The folder name differs between the passes. With one name for both, the search in
    // ExportedFile could return the first pass's file and the changed parcel would go unchecked.
    const std::string xml = ExportedFile(kept ? "Пакет 3" : "Пакет");
    // A fatal check in the test body ends the test here, so the helper does not get an empty path
    // to read.
    ASSERT_FALSE(xml.empty());
    // A fatal failure inside the helper only returns from the helper, so after one in the first
    // pass the loop still goes on to the second. Each call also starts with its own record of
    // lines, so a line that occurs in both plans does not count as shared.
    ExpectEachLeafToldByItsField(xml);
  }
}

// Checks four things for each broken leaf: that it yields exactly one line, that the line holds
// the words of kLeafFields for its path, that it does not speak of a file element, and that no
// unrelated leaf has had the same line before. It returns void because ASSERT_EQ needs that. Rows
// of the table that match no leaf are not reported; only leaves without a row are.
void MPXmlLeavesTest::ExpectEachLeafToldByItsField(const std::string& xml) {
  // Each entry carries the path of one leaf, starting with the root element, and the errors the
  // schema gives when that leaf alone is spoilt. Leaves are broken one at a time, so the errors of
  // an entry can be blamed on its own leaf.
  const std::vector<TBrokenLeaf> leaves = BreakEachLeaf(xml, program_.Path() + "Схемы/MP_v09_R04/MP_v09.xsd");
  // Keyed by the line and not by the leaf, so that a second leaf with the same wording is noticed
  // at the moment it is added. The value is kept to name the first leaf in the failure message.
  std::map<std::string, std::string> lineOf;  // the line told and the leaf it was told of
  for (const TBrokenLeaf& leaf : leaves) {
    // Drops the root element, since the table's paths start below it. For a key "R/Conclusion" the
    // slash is at index 1 and substr(2) gives "Conclusion". A key without a slash would stay
    // whole, because npos + 1 wraps round to 0.
    const std::string key = leaf.key.substr(leaf.key.find('/') + 1);
    // One spoilt value may break more than one rule of the schema, so leaf.errors can hold several
    // errors. They are passed together, and it is up to PlanSchemaRefusals to make one line of
    // them.
    const std::vector<std::string> told = zemdesk::boundary_plan::PlanSchemaRefusals(leaf.errors, {});
    // Fatal, because told[0] is read below and an empty list would make that undefined. It also
    // ends the check of the remaining leaves of this file. The key and all the lines are printed,
    // so that a leaf told twice can be seen at once.
    ASSERT_EQ(told.size(), 1u) << key << "\n" << ::testing::PrintToString(told);
    // The whole path has to match, unlike in the second test, which goes by the end of the path. A
    // leaf that appears under a new parent therefore needs a row of its own, even when the same
    // field fills it.
    const auto field = kLeafFields.find(key);
    if (field == kLeafFields.end()) {
      // Prints the failure in the shape of a table row, to make a new leaf easy to add. The second
      // string is the whole line told and not just the field's words, so it has to be cut down to
      // the part between the colon and the dash, and its inner quotes escaped. The words should
      // still be checked against the window or the layer, since the table is meant to be
      // independent of the code it tests.
      ADD_FAILURE() << "{\"" << key << "\", \"" << told[0] << "\"},";
      // Goes on after a non-fatal failure, so one run lists each leaf that has no row. The line of
      // such a leaf is not recorded in lineOf.
      continue;
    }
    // The colon before and the dash after make sure that the field's words fill their place in the
    // line completely. Without the colon, a line with "прежняя координата X" would also satisfy
    // the row "координата X", and an old ordinate told in place of a new one would pass.
    EXPECT_NE(told[0].find(": " + field->second + " — "), std::string::npos) << key << "\n" << told[0];
    // These words name a piece of the XML instead of a place the user can go to, so they are
    // refused even when the expected field is in the line as well.
    EXPECT_EQ(told[0].find("элемент файла"), std::string::npos) << key << "\n" << told[0];
    // One line may stand for several leaves only when they hold one value: the same column of
    // one point (a closed ring ends at the point it starts from; a moved point has its old and
    // new ordinates), the same field of one part (a changed parcel kept in its borders lists the
    // part of a formed parcel its contour holds), or what the program sets alike in every element.
    const auto [at, fresh] = lineOf.emplace(told[0], key);
    // Cuts a path down to what stands from "SubParcels" on, so that the parcel above the part no
    // longer counts. The paths "Package/FormParcels/NewParcel/SubParcels/NewSubParcel/Area/Area"
    // and "Package/FormParcels/ChangeParcel/SubParcels/NewSubParcel/Area/Area" both give
    // "SubParcels/NewSubParcel/Area/Area". A path without that step comes back whole, as npos + 1
    // is 0, and so does not equal a shortened one.
    const auto partField = [](const std::string& k) { return k.substr(k.find("/SubParcels/") + 1); };
    // The three allowed cases are read from different places: the point from the line told, the
    // program's own values from the table's words, and the part from the two paths. The last one
    // asks for the same field as well, so a part's area and its formula may not share a line even
    // within one part. For the first leaf with a line the result does not matter, because fresh is
    // already true.
    const bool oneValue = told[0].find(", точка ") != std::string::npos ||
                          field->second.find("задаёт программа") != std::string::npos ||
                          (key.find("/SubParcels/") != std::string::npos && partField(key) == partField(at->second));
    // When the line is already in the map, emplace leaves the old entry alone and returns it with
    // false, so at->second is the earlier leaf. This is what makes the rest of the line count:
    // CadastralBlock of NewParcel and of ChangeParcel have the same words in the table and fit
    // none of the exceptions, so their lines must differ outside those words, or the user could
    // not tell which parcel is meant.
    EXPECT_TRUE(fresh || oneValue) << key << " and " << at->second << " share the line " << told[0];
  }
}

// Values the sample holds none of, by the end of their leaves' paths, as the user finds them: a
// forest's characteristic, objects of realty and the registry numbers of a zone and of an
// encumbrance on a formed parcel, the registered area of a parcel whose boundaries are made precise.
const std::map<std::string, std::string> kAddedLeafFields = {
    {"AreaInGKN", "поле \"Площадь по сведениям ЕГРН\" окна \"Информация об участке\""},
    {"Encumbrance/RegNumbBorder", "поле \"Реестровый номер границы зоны, территории\" окна \"Информация об участке\""},
    {"ZonesAndTerritories/RegNumbBorder",
     "поле \"Реестровый номер/обозначение границы\" на странице \"Сведения об образовании\" окна \"Информация об "
     "участке\""},
    {"OldNumber/@Type",
     "поле \"Тип номера\" на странице \"Номера объектов недвижимости\" окна \"Информация об участке\""},
    {"OldNumber/@Number", "поле \"Номер\" на странице \"Номера объектов недвижимости\" окна \"Информация об участке\""},
    {"NaturalObject/Forestry",
     "поле \"Наименование лесничества, участкового лесничества\" окна \"Характеристика лесного участка\""},
    {"NaturalObject/ForestUse", "поле \"Целевое назначение лесов\" окна \"Характеристика лесного участка\""},
    {"NaturalObject/CodeProtectiveForest", "поле \"Категория защитных лесов\" окна \"Характеристика лесного участка\""},
    {"QuarterNumbers/QuarterNumber", "поле \"Номер квартала\" окна \"Характеристика лесного участка\""},
    // What the land-survey project and the formation give a formed parcel.
    {"SurveyingProject/NominalNumber",
     "поле \"Условный номер земельного участка\" на странице \"Сведения об образовании\" окна \"Информация об "
     "участке\""},
    {"SurveyingProject/SurveyProjectNum",
     "поле \"Учетный номер проекта межевания тер.\" на странице \"Сведения об образовании\" окна \"Информация об "
     "участке\""},
    {"NewParcel/AdditionalFormation",
     "поле \"Дополнительные сведения\" на странице \"Сведения об образовании\" окна \"Информация об участке\""},
    // The document of a category, chosen in the document window.
    {"DocCategory/Name", "поле \"Неформализованное название документа\" окна \"Документ\""},
    {"DocCategory/Series", "поле \"Серия\" окна \"Документ\""},
    {"DocCategory/Number", "поле \"№\" окна \"Документ\""},
    {"DocCategory/Date", "поле \"Дата выдачи\" окна \"Документ\""},
};

// Fills the project with values for the rows of kAddedLeafFields, exports it as four kinds of plan
// and breaks each leaf of the four files. A leaf whose path ends like a row of that table must be
// told by the row's words, and in the end each row must have been met in at least one file. The
// last part keeps the test from passing merely because a value was not written.
TEST_F(MPXmlLeavesTest, ValuesTheSampleHoldsNoneOfAreToldByTheirWindowFieldsToo) {
  // The tail of the two Insert ... Select statements below. It starts with a blank because it is
  // joined straight to the column list, and it takes the ID of the formed parcel from its row, so
  // that no ID has to be written out in the test.
  const std::string ofFormed = " From Информация_о_участках Where Номер_участка = 'ЗУ1'";
  // The order counts where a later statement looks up a row made by an earlier one. Max(ID) stands
  // for the row just inserted, which holds as long as new rows get the highest ID: the forest
  // comes before its quarter numbers and before the parcel's link to it, and the document before
  // the categories that refer to it. The forest gets two quarter numbers, 12 and 14, for the count
  // at the end. No statement sets a registered area, so AreaInGKN has to come with one of the plan
  // kinds.
  const std::vector<std::string> setup = {
      "Update Encumbrances Set RegNumbBorder = '26:05-6.1'",
      "Update Информация_о_участках Set Реестровый_номер = '26:05-6.2' Where Номер_участка = 'ЗУ1'",
      "Insert Into Natural_Objects (Forestry, ForestUse, Type_ProtectiveForest) Values ('Труновское', '234001000000', "
      "'236001000000')",
      "Insert Into NaturalObjects_Numbers (Object_ID, QuarterNumber) Select Max(ID), '12' From Natural_Objects Union "
      "All Select Max(ID), '14' From Natural_Objects",
      "Update Информация_о_участках Set NaturalObject_ID = (Select Max(ID) From Natural_Objects) Where Номер_участка "
      "= 'ЗУ1'",
      "Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '01', '1234'" + ofFormed,
      "Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '02', '5678'" + ofFormed,
      "Update Информация_о_участках Set Усл_номер_ЗУ = '7', Учетный_номер_ПМ = '26.05.123456.1', Доп_сведения = "
      "'земли, находящиеся в государственной или муниципальной собственности' Where Номер_участка = 'ЗУ1'",
      "Insert Into Documents (Code_Document, NameDoc, Series, Number, DateDoc) Values ('558203000000', "
      "'Постановление', 'П', '12-п', '2023-11-02')",
      "Update Categories Set Document_ID = (Select Max(ID) From Documents)",
  };
  // Done once, ahead of the loop, so that the four exports see the same data and differ only in
  // the kind of plan.
  for (const std::string& sql : setup) Exec(sql);
  // Gathered over the four files together and therefore declared outside the loop. A row need not
  // turn up in each kind of plan, only in one of them.
  std::set<std::string> found;
  // Holds whole lines. As a set it counts a line once even if several kinds of plan repeat it, so
  // its size is the number of different wordings and not of broken leaves.
  std::set<std::string> quarterLines;
  // The conditional number stands in the plans of kinds 1 and 5 as in the sample's.
  for (const char* kind : {"1", "2", "5", "20"}) {
    // Puts the plan's kind into each failure message, since the same leaf may be broken in several
    // of the files.
    SCOPED_TRACE(kind);
    // Replaces the kind set by the previous round; the other values stay as they were set up. The
    // kind is joined to the statement without quotes, so it reaches the database as a number.
    Exec(std::string("Update Титульный Set Способ_образования = ") + kind);
    // Each kind gets its own folder, "Пакет 1" to "Пакет 20", for the same reason as in the test
    // above: the first XML file found must be the one just written.
    const std::string xml = ExportedFile(std::string("Пакет ") + kind);
    // Ends the test at the first kind that gives no file. The kinds after it are then not tried,
    // and the closing checks, which would only list rows as unwritten, are not reached.
    ASSERT_FALSE(xml.empty());
    // The leaves of the whole file are broken, those the sample already had among them. The ones
    // outside kAddedLeafFields are held only to the two general checks that follow, not to the
    // words of kLeafFields.
    for (const TBrokenLeaf& leaf : BreakEachLeaf(xml, program_.Path() + "Схемы/MP_v09_R04/MP_v09.xsd")) {
      // The root element is left on the key this time, because only the end of the path is
      // compared below.
      const std::vector<std::string> told = zemdesk::boundary_plan::PlanSchemaRefusals(leaf.errors, {});
      // Here the fatal check stands in the test body itself, so a leaf with no line or with two
      // ends the entire test, not just the round for this kind.
      ASSERT_EQ(told.size(), 1u) << leaf.key << "\n" << ::testing::PrintToString(told);
      // Applies to leaves without a row too. A leaf that a new kind of plan brings in is thus
      // noticed if it can only be told as a piece of the XML, even though neither table is asked
      // about it.
      EXPECT_EQ(told[0].find("элемент файла"), std::string::npos) << leaf.key << "\n" << told[0];
      // A plain walk over the table, as the match is by the end of the path and a map lookup needs
      // the full key. No row's end is the end of another row, so a leaf meets at most one of them.
      for (const auto& [end, words] : kAddedLeafFields) {
        // The slash in front makes the match start at a whole step of the path. "AreaInGKN" then
        // fits ".../AreaInGKN" but would not fit a longer name that merely ends in those letters.
        // Two-step ends such as "DocCategory/Number" keep the category's document apart from the
        // input documents, which have a Number as well.
        if (!leaf.key.ends_with("/" + end)) continue;
        // Noted before the wording is checked, so a leaf told in the wrong words fails for its
        // words alone and is not also reported as unwritten.
        found.insert(end);
        // The window's name is part of the words, and that matters for the document fields: the
        // number of an input document is told as поле "№" окна "Исходный документ", that of a
        // category's document as поле "№" окна "Документ". A line that sends the user to the other
        // window fails here.
        EXPECT_NE(told[0].find(": " + words + " — "), std::string::npos) << leaf.key << "\n" << told[0];
        // Lines are kept for the quarter numbers only. This test does not compare the lines of the
        // other leaves with one another; that is done for the sample's own leaves in
        // ExpectEachLeafToldByItsField.
        if (end == "QuarterNumbers/QuarterNumber") quarterLines.insert(told[0]);
      }
    }
  }
  // Not fatal, so all rows that were never met are listed in one run. A failure here points to the
  // set-up or the writer and not to the wording of the refusals.
  for (const auto& [end, words] : kAddedLeafFields) EXPECT_TRUE(found.contains(end)) << end << " was not written";
  // Two numbers of one forest are told apart.
  EXPECT_EQ(quarterLines.size(), 2u) << ::testing::PrintToString(quarterLines);
}

}  // namespace
}  // namespace zdtest
