-- The project template "Проект_шаблон.mdb": copied as "Проект.mdb" into every new project folder.
-- Each document dialog keeps its title row, its lists and its window state here.

-- The release version of the layout (the largest value counts), compared by the migration.
CREATE TABLE Параметры (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Версия VARCHAR(20) COLLATE NOCASE
);
INSERT INTO Параметры (Версия) VALUES ('2');

-- Documents, addresses and the parcel descriptions that refer to them.
CREATE TABLE Locations (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Is_Address INTEGER,
  RussianFederation VARCHAR(255) COLLATE NOCASE,
  Region VARCHAR(2) COLLATE NOCASE,
  District_Name VARCHAR(255) COLLATE NOCASE,
  District_Type VARCHAR(50) COLLATE NOCASE,
  City_Name VARCHAR(255) COLLATE NOCASE,
  City_Type VARCHAR(50) COLLATE NOCASE,
  Urban_District_Name VARCHAR(255) COLLATE NOCASE,
  Urban_District_Type VARCHAR(50) COLLATE NOCASE,
  SovietVillage_Name VARCHAR(255) COLLATE NOCASE,
  SovietVillage_Type VARCHAR(50) COLLATE NOCASE,
  Locality_Name VARCHAR(255) COLLATE NOCASE,
  Locality_Type VARCHAR(50) COLLATE NOCASE,
  PlanningElement_Name VARCHAR(255) COLLATE NOCASE,
  PlanningElement_Type VARCHAR(50) COLLATE NOCASE,
  Street_Name VARCHAR(255) COLLATE NOCASE,
  Street_Type VARCHAR(50) COLLATE NOCASE,
  Level1_Value VARCHAR(255) COLLATE NOCASE,
  Level1_Type VARCHAR(50) COLLATE NOCASE,
  Level2_Value VARCHAR(255) COLLATE NOCASE,
  Level2_Type VARCHAR(50) COLLATE NOCASE,
  Level3_Value VARCHAR(255) COLLATE NOCASE,
  Level3_Type VARCHAR(50) COLLATE NOCASE,
  Apartment_Value VARCHAR(255) COLLATE NOCASE,
  Apartment_Type VARCHAR(50) COLLATE NOCASE,
  NumberRoom VARCHAR(50) COLLATE NOCASE,
  Other VARCHAR(2500) COLLATE NOCASE,
  Note_Value VARCHAR(4000) COLLATE NOCASE,
  Code_FIAS VARCHAR(36) COLLATE NOCASE,
  Code_OKATO VARCHAR(11) COLLATE NOCASE,
  Code_OKTMO VARCHAR(11) COLLATE NOCASE,
  Code_KLADR VARCHAR(20) COLLATE NOCASE,
  Postal_Code VARCHAR(6) COLLATE NOCASE,
  EGR_Date DATETIME,
  Document_ID INTEGER REFERENCES [Documents](ID),
  Address_Kind INTEGER,
  Insert_Date DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE TABLE Categories (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Insert_Date DATETIME DEFAULT (datetime('now', 'localtime')),
  Category VARCHAR(12) COLLATE NOCASE,
  Document_ID INTEGER REFERENCES [Documents](ID)
);
CREATE TABLE Utilizations (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Insert_Date DATETIME DEFAULT (datetime('now', 'localtime')),
  Kind INTEGER,
  Utilization VARCHAR(12) COLLATE NOCASE,
  LandUse VARCHAR(12) COLLATE NOCASE,
  ByDoc TEXT COLLATE NOCASE,
  AdditionalName TEXT COLLATE NOCASE,
  Document_ID INTEGER REFERENCES [Documents](ID)
);
CREATE TABLE Encumbrances (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Insert_Date DATETIME DEFAULT (datetime('now', 'localtime')),
  Encumbrance VARCHAR(12) COLLATE NOCASE,
  Content TEXT COLLATE NOCASE,
  CadastralNumber_Restriction VARCHAR(40) COLLATE NOCASE,
  RegNumbBorder VARCHAR(40) COLLATE NOCASE,
  Document_ID INTEGER REFERENCES [Documents](ID)
);
CREATE TABLE Natural_Objects (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Insert_Date DATETIME DEFAULT (datetime('now', 'localtime')),
  Forestry VARCHAR(255) COLLATE NOCASE,
  ForestUse VARCHAR(12) COLLATE NOCASE,
  ProtectiveForest VARCHAR(12) COLLATE NOCASE,
  Type_ProtectiveForest VARCHAR(12) COLLATE NOCASE
);
CREATE TABLE NaturalObjects_Numbers (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Object_ID INTEGER REFERENCES [Natural_Objects](ID),
  QuarterNumber VARCHAR(50) COLLATE NOCASE
);
CREATE TABLE Информация_о_участках (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Квартал VARCHAR(40) COLLATE NOCASE,
  Номер_участка VARCHAR(40) COLLATE NOCASE,
  Тип_участка VARCHAR(12) COLLATE NOCASE,
  Статус_участка VARCHAR(12) COLLATE NOCASE,
  Вид_участка VARCHAR(12) COLLATE NOCASE,
  SubParcel_Realty BOOLEAN DEFAULT 0,
  Номер_ЕЗ VARCHAR(40) COLLATE NOCASE,
  Квартал_факт VARCHAR(40) COLLATE NOCASE,
  Min_Area DOUBLE,
  Max_Area DOUBLE,
  Area_GKN DOUBLE,
  Note TEXT COLLATE NOCASE,
  FormulaType INTEGER,
  CommonUse INTEGER,
  Обозначение_зоны VARCHAR(255) COLLATE NOCASE,
  Вид_зоны VARCHAR(12) COLLATE NOCASE,
  Доп_сведения TEXT COLLATE NOCASE,
  Усл_номер_ЗУ VARCHAR(40) COLLATE NOCASE,
  Учетный_номер_ПМ VARCHAR(40) COLLATE NOCASE,
  Реестровый_номер TEXT COLLATE NOCASE,
  Location_ID INTEGER REFERENCES [Locations](ID),
  Category_ID INTEGER REFERENCES [Categories](ID),
  Utilization_ID INTEGER REFERENCES [Utilizations](ID),
  Encumbrance_ID INTEGER REFERENCES [Encumbrances](ID),
  NaturalObject_ID INTEGER REFERENCES [Natural_Objects](ID)
);
CREATE TABLE Объекты_образования (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Квартал VARCHAR(40) COLLATE NOCASE,
  Номер_участка VARCHAR(40) COLLATE NOCASE,
  Кадастровый_номер VARCHAR(40) COLLATE NOCASE,
  Описание TEXT COLLATE NOCASE
);
CREATE TABLE Объекты_доступа (
  Nn INTEGER PRIMARY KEY AUTOINCREMENT,
  Квартал VARCHAR(40) COLLATE NOCASE,
  Номер_участка VARCHAR(40) COLLATE NOCASE,
  Номер_контура INTEGER,
  Кадастровый_номер VARCHAR(40) COLLATE NOCASE,
  Обозначение VARCHAR(255) COLLATE NOCASE,
  Иное TEXT COLLATE NOCASE
);
CREATE TABLE Providing_Pass_Documents (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Providing_Pass_ID INTEGER,
  Document_ID INTEGER REFERENCES [Documents](ID)
);
CREATE TABLE ObjectsRealty (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Parcel_ID INTEGER REFERENCES [Информация_о_участках](ID),
  Kind VARCHAR(12) COLLATE NOCASE,
  Number VARCHAR(40) COLLATE NOCASE,
  ApartHouse BOOLEAN DEFAULT 0,
  PropertyComplex BOOLEAN DEFAULT 0
);
CREATE TABLE Neighbours (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Parcel_ID INTEGER REFERENCES [Информация_о_участках](ID),
  Nn INTEGER,
  NameRight VARCHAR(255) COLLATE NOCASE,
  NameOwner TEXT COLLATE NOCASE,
  ContactAddress TEXT COLLATE NOCASE,
  Document_ID INTEGER REFERENCES [Documents](ID),
  Person_ID INTEGER,
  Dover_ID INTEGER
);
CREATE TABLE Clients (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Client_Type INTEGER,
  Person_FamilyName VARCHAR(100) COLLATE NOCASE,
  Person_FirstName VARCHAR(100) COLLATE NOCASE,
  Person_Patronymic VARCHAR(100) COLLATE NOCASE,
  Person_SNILS VARCHAR(14) COLLATE NOCASE,
  Person_INN VARCHAR(12) COLLATE NOCASE,
  Person_OGRNIP VARCHAR(15) COLLATE NOCASE,
  Person_Location_ID VARCHAR(20) COLLATE NOCASE,
  Person_Document_ID VARCHAR(20) COLLATE NOCASE,
  Organization_Name VARCHAR(255) COLLATE NOCASE,
  Organization_INN VARCHAR(12) COLLATE NOCASE,
  Organization_OGRN VARCHAR(15) COLLATE NOCASE,
  Organization_Country VARCHAR(100) COLLATE NOCASE,
  Sign_Date DATETIME
);

-- Title rows of the documents.
CREATE TABLE Титульный (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  SRF VARCHAR(2) COLLATE NOCASE,
  Способ_образования INTEGER,
  Дата_подготовки DATETIME,
  Тип_договора VARCHAR(100) COLLATE NOCASE,
  Номер_договора VARCHAR(50) COLLATE NOCASE,
  Дата_договора DATETIME,
  Описание_КР TEXT COLLATE NOCASE,
  Дата_геопунктов DATETIME,
  КИ_Фамилия VARCHAR(100) COLLATE NOCASE,
  КИ_Имя VARCHAR(100) COLLATE NOCASE,
  КИ_Отчество VARCHAR(100) COLLATE NOCASE,
  КИ_СНИЛС VARCHAR(14) COLLATE NOCASE,
  КИ_ОГРНИП VARCHAR(15) COLLATE NOCASE,
  КИ_Номер VARCHAR(50) COLLATE NOCASE,
  КИ_Номер_регистрации VARCHAR(50) COLLATE NOCASE,
  КИ_СРО_Номер VARCHAR(50) COLLATE NOCASE,
  КИ_СРО_Дата DATETIME,
  КИ_СРО TEXT COLLATE NOCASE,
  КИ_Телефон VARCHAR(50) COLLATE NOCASE,
  КИ_Адрес VARCHAR(255) COLLATE NOCASE,
  КИ_EMail VARCHAR(100) COLLATE NOCASE,
  КИ_Организация VARCHAR(255) COLLATE NOCASE,
  КИ_Организация_Адрес TEXT COLLATE NOCASE,
  Заключение_КИ TEXT COLLATE NOCASE,
  Xml_Type INTEGER,
  СКПТ_Наименование_документа VARCHAR(255) COLLATE NOCASE,
  СКПТ_Номер_документа VARCHAR(50) COLLATE NOCASE,
  СКПТ_Дата_документа DATETIME,
  СКПТ_Автор_документа VARCHAR(500) COLLATE NOCASE,
  Заказчик_тип INTEGER,
  Заказчик_фамилия VARCHAR(100) COLLATE NOCASE,
  Заказчик_имя VARCHAR(100) COLLATE NOCASE,
  Заказчик_отчество VARCHAR(100) COLLATE NOCASE,
  Заказчик_СНИЛС VARCHAR(14) COLLATE NOCASE,
  Заказчик_Location_ID INTEGER,
  Заказчик_Document_ID INTEGER,
  Заказчик_организация VARCHAR(255) COLLATE NOCASE,
  Заказчик_ИНН VARCHAR(12) COLLATE NOCASE,
  Заказчик_ОГРН VARCHAR(15) COLLATE NOCASE,
  Заказчик_страна VARCHAR(100) COLLATE NOCASE
);
CREATE TABLE Титульный_проект (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  SRF VARCHAR(2) COLLATE NOCASE,
  Исходные_номера TEXT COLLATE NOCASE,
  Организация VARCHAR(255) COLLATE NOCASE,
  Должность TEXT COLLATE NOCASE,
  Подпись VARCHAR(50) COLLATE NOCASE,
  КИ_Фамилия VARCHAR(100) COLLATE NOCASE,
  КИ_Имя VARCHAR(100) COLLATE NOCASE,
  КИ_Отчество VARCHAR(100) COLLATE NOCASE,
  КИ_Номер VARCHAR(50) COLLATE NOCASE,
  КИ_Телефон VARCHAR(100) COLLATE NOCASE,
  КИ_Адрес VARCHAR(255) COLLATE NOCASE,
  КИ_EMail VARCHAR(60) COLLATE NOCASE,
  КИ_Организация VARCHAR(255) COLLATE NOCASE,
  КИ_Должность TEXT COLLATE NOCASE,
  Утвержден TEXT COLLATE NOCASE,
  Заголовок_чертежа VARCHAR(255) COLLATE NOCASE,
  Название_чертежа VARCHAR(100) COLLATE NOCASE,
  Разработал VARCHAR(60) COLLATE NOCASE,
  Разработал_дата DATETIME,
  Проверил VARCHAR(60) COLLATE NOCASE,
  Проверил_дата DATETIME,
  Контроль VARCHAR(60) COLLATE NOCASE,
  Контроль_дата DATETIME,
  QuarterCadNumber VARCHAR(40) COLLATE NOCASE,
  Method INTEGER,
  PrjNumber VARCHAR(50) COLLATE NOCASE,
  NameObject TEXT COLLATE NOCASE
);
CREATE TABLE Титульный_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  SRF VARCHAR(2) COLLATE NOCASE,
  Субъект_РФ1 VARCHAR(2) COLLATE NOCASE,
  Субъект_РФ2 VARCHAR(2) COLLATE NOCASE,
  Тип_отчета INTEGER,
  Тип_Xml INTEGER,
  Исполнитель_Дата_подписания DATETIME,
  Ед_изм_площади INTEGER,
  BoundaryType INTEGER,
  Статус_Объекта INTEGER,
  Объект_ЗУ VARCHAR(1000) COLLATE NOCASE,
  Район VARCHAR(255) COLLATE NOCASE,
  QuarterCadNumber VARCHAR(40) COLLATE NOCASE,
  Учетный_номер VARCHAR(40) COLLATE NOCASE,
  Описание_границы INTEGER,
  Вид_зоны VARCHAR(12) COLLATE NOCASE,
  Номер_зоны VARCHAR(100) COLLATE NOCASE,
  Индекс VARCHAR(50) COLLATE NOCASE,
  Орган_власти VARCHAR(500) COLLATE NOCASE,
  Иные_сведения VARCHAR(1000) COLLATE NOCASE,
  Вид_зоны_док VARCHAR(1000) COLLATE NOCASE,
  Охраняемый_объект TEXT COLLATE NOCASE,
  ОКС_Номер VARCHAR(40) COLLATE NOCASE,
  Сер_дата_начала DATETIME,
  Сер_дата_прекращения DATETIME,
  Сер_срок_дейсвия VARCHAR(100) COLLATE NOCASE,
  Сер_срок_бессрочный VARCHAR(1) COLLATE NOCASE,
  Содержание_ограничений TEXT COLLATE NOCASE,
  Сер_тип_цели VARCHAR(12) COLLATE NOCASE,
  Сер_цель_иное TEXT COLLATE NOCASE,
  WaterObject VARCHAR(12) COLLATE NOCASE,
  WaterObject_Name VARCHAR(255) COLLATE NOCASE,
  AgriculturalType VARCHAR(12) COLLATE NOCASE,
  Документ_зоны TEXT COLLATE NOCASE,
  LocationText TEXT COLLATE NOCASE,
  Хранение_Номер VARCHAR(50) COLLATE NOCASE,
  Хранение_Дата_передачи DATETIME,
  Хранение_Организация VARCHAR(500) COLLATE NOCASE,
  Исполнитель_Тип INTEGER,
  КИ_Фамилия VARCHAR(100) COLLATE NOCASE,
  КИ_Имя VARCHAR(100) COLLATE NOCASE,
  КИ_Отчество VARCHAR(100) COLLATE NOCASE,
  КИ_Номер VARCHAR(50) COLLATE NOCASE,
  КИ_Телефон VARCHAR(50) COLLATE NOCASE,
  КИ_Адрес VARCHAR(255) COLLATE NOCASE,
  КИ_EMail VARCHAR(100) COLLATE NOCASE,
  КИ_ИНН VARCHAR(12) COLLATE NOCASE,
  КИ_СРО VARCHAR(255) COLLATE NOCASE,
  КИ_Организация VARCHAR(255) COLLATE NOCASE,
  КИ_Организация_Адрес TEXT COLLATE NOCASE,
  КИ_Организация_ОГРН VARCHAR(15) COLLATE NOCASE,
  КИ_Номер_регистрации VARCHAR(50) COLLATE NOCASE,
  КИ_Дата_регистрации DATETIME,
  КИ_СНИЛС VARCHAR(14) COLLATE NOCASE,
  Орг_Наименование VARCHAR(255) COLLATE NOCASE,
  Орг_ОГРН VARCHAR(15) COLLATE NOCASE,
  Орг_Телефон VARCHAR(50) COLLATE NOCASE,
  Орг_Адрес VARCHAR(255) COLLATE NOCASE,
  Орг_ОЛ_Фамилия VARCHAR(100) COLLATE NOCASE,
  Орг_ОЛ_Имя VARCHAR(100) COLLATE NOCASE,
  Орг_ОЛ_Отчество VARCHAR(100) COLLATE NOCASE,
  Орг_ОЛ_Должность VARCHAR(255) COLLATE NOCASE,
  Орг_ОЛ_Тип_Документа VARCHAR(12) COLLATE NOCASE,
  Орг_ОЛ_Серия VARCHAR(45) COLLATE NOCASE,
  Орг_ОЛ_Номер VARCHAR(45) COLLATE NOCASE,
  Орг_ОЛ_Дата_выдачи DATETIME,
  Орг_ОЛ_Автор VARCHAR(500) COLLATE NOCASE,
  Орг_ОЛ_Изображение BLOB,
  Орг_ОЛ_Изображение_название VARCHAR(255) COLLATE NOCASE,
  Орг_ОЛ_Изображение_тип VARCHAR(10) COLLATE NOCASE
);
CREATE TABLE Титульный_схема_ОЗУ (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Ozu_Number VARCHAR(50) COLLATE NOCASE,
  Ozu_Name TEXT COLLATE NOCASE,
  Ozu_Location TEXT COLLATE NOCASE,
  Ozu_Len_doc VARCHAR(50) COLLATE NOCASE,
  Ozu_Len VARCHAR(50) COLLATE NOCASE,
  Signer_FIO VARCHAR(255) COLLATE NOCASE,
  Signer_Post VARCHAR(255) COLLATE NOCASE
);
INSERT INTO Титульный_схема_ОЗУ (Ozu_Number) VALUES (NULL);
CREATE TABLE TP (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Тип_заказчика INTEGER,
  Заказчик_фамилия VARCHAR(100) COLLATE NOCASE,
  Заказчик_имя VARCHAR(100) COLLATE NOCASE,
  Заказчик_отчество VARCHAR(100) COLLATE NOCASE,
  Заказчик_СНИЛС VARCHAR(14) COLLATE NOCASE,
  Заказчик_Location_ID INTEGER,
  Заказчик_Document_ID INTEGER,
  Заказчик_Наименование VARCHAR(255) COLLATE NOCASE,
  Заказчик_ИНН VARCHAR(12) COLLATE NOCASE,
  Заказчик_ОГРН VARCHAR(15) COLLATE NOCASE,
  Заказчик_страна VARCHAR(100) COLLATE NOCASE
);

-- Map-plan lists.
CREATE TABLE Заказчики_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Тип INTEGER,
  ФЛ_Фамилия VARCHAR(100) COLLATE NOCASE,
  ФЛ_Имя VARCHAR(100) COLLATE NOCASE,
  ФЛ_Отчество VARCHAR(100) COLLATE NOCASE,
  ФЛ_СНИЛС VARCHAR(14) COLLATE NOCASE,
  ФЛ_дата_рождения DATETIME,
  ФЛ_место_рождения VARCHAR(255) COLLATE NOCASE,
  ФЛ_Тип_Документа VARCHAR(12) COLLATE NOCASE,
  ФЛ_Серия VARCHAR(45) COLLATE NOCASE,
  ФЛ_Номер VARCHAR(45) COLLATE NOCASE,
  ФЛ_Дата_выдачи DATETIME,
  ФЛ_Автор VARCHAR(500) COLLATE NOCASE,
  ФЛ_Код_подразделения VARCHAR(7) COLLATE NOCASE,
  ФЛ_email VARCHAR(100) COLLATE NOCASE,
  ФЛ_конт_адрес VARCHAR(255) COLLATE NOCASE,
  Орг_Наименование VARCHAR(500) COLLATE NOCASE,
  Орг_Страна VARCHAR(100) COLLATE NOCASE,
  Орг_рег_номер VARCHAR(50) COLLATE NOCASE,
  Орг_дата_регистрации DATETIME,
  Орг_рег_орган VARCHAR(500) COLLATE NOCASE,
  Орг_рег_адрес VARCHAR(255) COLLATE NOCASE,
  Орг_ИНН VARCHAR(500) COLLATE NOCASE,
  Орг_ОГРН VARCHAR(500) COLLATE NOCASE,
  Орг_email VARCHAR(100) COLLATE NOCASE,
  Орг_конт_адрес VARCHAR(255) COLLATE NOCASE,
  ОЛ_Фамилия VARCHAR(100) COLLATE NOCASE,
  ОЛ_Имя VARCHAR(100) COLLATE NOCASE,
  ОЛ_Отчество VARCHAR(100) COLLATE NOCASE,
  ОЛ_Должность VARCHAR(255) COLLATE NOCASE,
  ОЛ_Тип_Документа VARCHAR(12) COLLATE NOCASE,
  ОЛ_Серия VARCHAR(45) COLLATE NOCASE,
  ОЛ_Номер VARCHAR(45) COLLATE NOCASE,
  ОЛ_Дата_выдачи DATETIME,
  ОЛ_Автор VARCHAR(500) COLLATE NOCASE,
  ОЛ_Изображение_тип VARCHAR(10) COLLATE NOCASE,
  ОЛ_Изображение_название VARCHAR(255) COLLATE NOCASE,
  Дата_подписания DATETIME,
  ОЛ_Изображение BLOB
);
CREATE TABLE Органы_согласования_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Тип INTEGER,
  Вид_согласования INTEGER,
  Согласование_Организация VARCHAR(500) COLLATE NOCASE,
  Согласование_ОЛ_Фамилия VARCHAR(100) COLLATE NOCASE,
  Согласование_ОЛ_Имя VARCHAR(100) COLLATE NOCASE,
  Согласование_ОЛ_Отчество VARCHAR(100) COLLATE NOCASE,
  Согласование_ОЛ_Должность VARCHAR(255) COLLATE NOCASE,
  Тип_Документа VARCHAR(12) COLLATE NOCASE,
  Наименование_документа TEXT COLLATE NOCASE,
  Серия VARCHAR(45) COLLATE NOCASE,
  Номер VARCHAR(45) COLLATE NOCASE,
  Дата_выдачи DATETIME,
  Автор VARCHAR(255) COLLATE NOCASE,
  Особые_отметки TEXT COLLATE NOCASE,
  Изображение BLOB,
  Изображение_тип VARCHAR(10) COLLATE NOCASE,
  Изображение_название VARCHAR(255) COLLATE NOCASE,
  Дата_подписания DATETIME
);
CREATE TABLE Перечень_документов_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Тип VARCHAR(12) COLLATE NOCASE,
  Наименование TEXT COLLATE NOCASE,
  Серия VARCHAR(45) COLLATE NOCASE,
  Номер VARCHAR(45) COLLATE NOCASE,
  Дата_выдачи DATETIME,
  Автор VARCHAR(255) COLLATE NOCASE,
  Особые_отметки TEXT COLLATE NOCASE,
  Включать_в_XML BOOLEAN DEFAULT -1,
  Масштаб_карты VARCHAR(20) COLLATE NOCASE,
  Дата_создания_карты DATETIME,
  Дата_обновления_карты DATETIME,
  Изображение BLOB,
  Изображение_тип VARCHAR(10) COLLATE NOCASE,
  Изображение_название VARCHAR(255) COLLATE NOCASE,
  Изображение_подпись BLOB,
  Дата_публикации DATETIME,
  Публикация VARCHAR(255) COLLATE NOCASE
);
-- The default document list copied into the one above by position: same column order.
CREATE TABLE Перечень_документов_отп_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Тип VARCHAR(12) COLLATE NOCASE,
  Наименование TEXT COLLATE NOCASE,
  Серия VARCHAR(45) COLLATE NOCASE,
  Номер VARCHAR(45) COLLATE NOCASE,
  Дата_выдачи DATETIME,
  Автор VARCHAR(255) COLLATE NOCASE,
  Особые_отметки TEXT COLLATE NOCASE,
  Включать_в_XML BOOLEAN DEFAULT -1,
  Масштаб_карты VARCHAR(20) COLLATE NOCASE,
  Дата_создания_карты DATETIME,
  Дата_обновления_карты DATETIME,
  Изображение BLOB,
  Изображение_тип VARCHAR(10) COLLATE NOCASE,
  Изображение_название VARCHAR(255) COLLATE NOCASE,
  Изображение_подпись BLOB,
  Дата_публикации DATETIME,
  Публикация VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE Местоположения_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Location_ID INTEGER REFERENCES [Locations](ID)
);
CREATE TABLE Список_Субъектов_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  SRF VARCHAR(2) COLLATE NOCASE
);
CREATE TABLE Список_Округов_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Region VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE Utilizations_KP (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Kind INTEGER,
  Parent_ID INTEGER,
  Code_ZoneToGKN VARCHAR(12) COLLATE NOCASE,
  Code_MapPlan VARCHAR(12) COLLATE NOCASE,
  By_Doc TEXT COLLATE NOCASE,
  Range_Max DOUBLE,
  Range_Min DOUBLE
);
CREATE TABLE Utilizations_KP_Oks (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Parent_ID INTEGER,
  PermittedUse TEXT COLLATE NOCASE,
  LimitParameters TEXT COLLATE NOCASE
);
CREATE TABLE Прохождения (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Точка1 VARCHAR(50) COLLATE NOCASE,
  Точка2 VARCHAR(50) COLLATE NOCASE,
  Прохождение TEXT COLLATE NOCASE,
  Ncnt INTEGER,
  Npol INTEGER,
  Npnt1 INTEGER,
  Npnt2 INTEGER
);
CREATE TABLE Culturals (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  CulturalName TEXT COLLATE NOCASE,
  CadastralNumber VARCHAR(40) COLLATE NOCASE,
  Category VARCHAR(12) COLLATE NOCASE
);

-- Lists a project keeps of its own (same layouts as the reference books). The appendix lists are
-- document lists edited by the same record editor as Перечень_документов: same columns.
CREATE TABLE Приложения (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Тип VARCHAR(12) COLLATE NOCASE,
  Наименование TEXT COLLATE NOCASE,
  Серия VARCHAR(45) COLLATE NOCASE,
  Номер VARCHAR(45) COLLATE NOCASE,
  Дата_выдачи DATETIME,
  Автор VARCHAR(255) COLLATE NOCASE,
  Дата_публикации DATETIME,
  Публикация VARCHAR(255) COLLATE NOCASE,
  Масштаб_карты VARCHAR(20) COLLATE NOCASE,
  Дата_создания_карты DATETIME,
  Дата_обновления_карты DATETIME,
  Включать_в_XML BOOLEAN DEFAULT -1,
  Изображение BLOB,
  Изображение_тип VARCHAR(10) COLLATE NOCASE,
  Изображение_название VARCHAR(255) COLLATE NOCASE,
  Изображение_подпись BLOB,
  Nn INTEGER
);
CREATE TABLE Приложения_проект (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Тип VARCHAR(12) COLLATE NOCASE,
  Наименование TEXT COLLATE NOCASE,
  Серия VARCHAR(45) COLLATE NOCASE,
  Номер VARCHAR(45) COLLATE NOCASE,
  Дата_выдачи DATETIME,
  Автор VARCHAR(255) COLLATE NOCASE,
  Дата_публикации DATETIME,
  Публикация VARCHAR(255) COLLATE NOCASE,
  Масштаб_карты VARCHAR(20) COLLATE NOCASE,
  Дата_создания_карты DATETIME,
  Дата_обновления_карты DATETIME,
  Включать_в_XML BOOLEAN DEFAULT -1,
  Изображение BLOB,
  Изображение_тип VARCHAR(10) COLLATE NOCASE,
  Изображение_название VARCHAR(255) COLLATE NOCASE,
  Изображение_подпись BLOB,
  Nn INTEGER
);
CREATE TABLE MethodGeopoints (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Method VARCHAR(12) COLLATE NOCASE,
  Content TEXT COLLATE NOCASE
);

-- The delivered runs of the documents, by the document each made (several documents share a file
-- in the project folder, File_Name): the drawings a run stored name it by Run_ID, so that an
-- export tells drawings of an earlier run, or of another document, from its document's last run's.
CREATE TABLE Document_Runs (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  Document VARCHAR(255) COLLATE NOCASE,
  Made DATETIME
);

-- Attached files of the document sections; a row a document run stored is named as its table and
-- carries the run (a file the user attached has none).
CREATE TABLE Input_Data (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE New_Parcels (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE Scheme_Geodesic (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE Scheme_Disposition (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE Diagram_Parcels (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE План_границ_картаплан (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE Scheme_ZU_on_KPT (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB,
  Run_ID INTEGER
);
CREATE TABLE Agreement_Document (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  File_Name VARCHAR(255) COLLATE NOCASE,
  File_Kind VARCHAR(3) COLLATE NOCASE,
  File_Obj BLOB
);

-- Rows of the act of handing over boundary marks and of the consent document.
CREATE TABLE Акт_сдачи_МЗ (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  КИ_Фамилия VARCHAR(255) COLLATE NOCASE,
  КИ_Имя VARCHAR(100) COLLATE NOCASE,
  КИ_Отчество VARCHAR(100) COLLATE NOCASE,
  КИ_Должность TEXT COLLATE NOCASE,
  ФИО VARCHAR(255) COLLATE NOCASE,
  Масштаб INTEGER
);
INSERT INTO Акт_сдачи_МЗ (Масштаб) VALUES (NULL);
CREATE TABLE Согласие (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  КИ_Фамилия VARCHAR(255) COLLATE NOCASE,
  КИ_Имя VARCHAR(100) COLLATE NOCASE,
  КИ_Отчество VARCHAR(100) COLLATE NOCASE,
  КИ_Должность TEXT COLLATE NOCASE,
  КИ_Организация VARCHAR(255) COLLATE NOCASE
);
INSERT INTO Согласие (КИ_Фамилия) VALUES (NULL);

-- Window state: the first row keeps the dialogs' controls, one column per control named like it
-- (check lists as bit masks, combo boxes and radio groups as item indexes, check boxes as Yes/No).
CREATE TABLE Окно_Межевой_план (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  clb INTEGER,
  rgActKind SMALLINT,
  cbUslGeo SMALLINT,
  cbUslUsm SMALLINT,
  cbUslUchPlan SMALLINT
);
INSERT INTO Окно_Межевой_план (clb) VALUES (0);
CREATE TABLE Окно_Межевой_план_xml (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  cbFolder BOOLEAN DEFAULT 1,
  cbSign BOOLEAN DEFAULT 0,
  cbZip BOOLEAN DEFAULT 0
);
INSERT INTO Окно_Межевой_план_xml (cbFolder) VALUES (1);
CREATE TABLE Окно_Проект_межевания (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  clb INTEGER,
  cbUslPlan SMALLINT,
  cbCadResume BOOLEAN DEFAULT 0
);
INSERT INTO Окно_Проект_межевания (clb) VALUES (0);
CREATE TABLE Окно_Карта_план (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  clbKP INTEGER,
  clbKL INTEGER,
  cbFormula SMALLINT,
  cbUslPlan SMALLINT,
  cbRose BOOLEAN DEFAULT 0,
  cbSignOnPlan BOOLEAN DEFAULT 0,
  cbEnclosure BOOLEAN DEFAULT 0
);
-- The dialog presets the second area-error formula; the stored row keeps that choice until the
-- user makes another, and the map-plan export reads it from here.
INSERT INTO Окно_Карта_план (clbKP, cbFormula) VALUES (0, 1);
CREATE TABLE Окно_Карта_план_xml (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  cbFolder BOOLEAN DEFAULT 0,
  cbSign BOOLEAN DEFAULT 0,
  cbZip BOOLEAN DEFAULT 0
);
INSERT INTO Окно_Карта_план_xml (cbFolder) VALUES (0);

-- Code lists (rows generated from the register's dictionaries where it has them).
CREATE TABLE dCategories (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dUtilizations_01 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Nn INTEGER,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dEncumbrances_03 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dForestUse (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dForestCategory (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dOldNumbers_02 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
-- Kinds of boundary plan: the title row's Способ_образования holds one of these numbers.
CREATE TABLE dMethods (
  ID SMALLINT PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
INSERT INTO dMethods (ID, Content) VALUES
  (1, 'Образование земельных участков путем выдела'),
  (2, 'Образование земельных участков путем раздела'),
  (3, 'Образование земельных участков с изменением исходных'),
  (4, 'Перераспределение земельных участков'),
  (5, 'Образование земельных участков из земель'),
  (6, 'Объединение земельных участков'),
  (7, 'Перераспределение земельных участков и земель'),
  (10, 'Образование частей земельного участка'),
  (20, 'Уточнение местоположения границ земельного участка'),
  (21, 'Уточнение местоположения границ единого землепользования');
CREATE TABLE dGeopointOpred (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dNetworkPoints (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dAllowedUse_02 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Nn INTEGER,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dAllowedUse_03 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dAllowedUse_04 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Nn INTEGER,
  Content TEXT COLLATE NOCASE
);
-- Kinds of the objects of a map-plan: the code is a number (0 to 255) and the group chooses the
-- dialog page and the exchange writer (group 0: a zone or territory, whose kinds are dZones rows
-- of its BoundType). Rows made from the register's dictionary of boundary types.
CREATE TABLE dBoundaryTypes (
  ID SMALLINT PRIMARY KEY,
  Grp SMALLINT,
  Content TEXT COLLATE NOCASE,
  Nn INTEGER
);
-- Kinds of zones by classifier, a kind per zone type (BoundType) and classifier version (0 for
-- every version); rows made from the register's dictionary of zones.
CREATE TABLE dZones (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  BoundType SMALLINT,
  Content TEXT COLLATE NOCASE,
  Version SMALLINT
);
CREATE TABLE dPurposePublicEasement_01 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dWaterObjects_01 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dAgriculturals_01 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dCadastralRegions (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dCountries (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
