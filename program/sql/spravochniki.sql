-- The reference-book database "Справочники.mdb": the lists an engineer fills once and reuses, the
-- register's code lists and the user's settings. Reference-book windows address some columns by
-- position (counting from 0), so the column orders below are part of the layout.

-- The user's settings, one row per key. Rows are read by ascending ID in places (the update keys
-- from "kladr_update" to "update_proxy_password" are taken by position), so the order of the
-- INSERT below is part of the layout. Grid positions: 2 caption (read-only), 3 value.
CREATE TABLE Настройки (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Параметр VARCHAR(50) COLLATE NOCASE,
  Наименование VARCHAR(255) COLLATE NOCASE,
  Значение VARCHAR(255) COLLATE NOCASE,
  ProgVCL INTEGER,
  Видимый BOOLEAN DEFAULT -1
);
CREATE UNIQUE INDEX Настройки_Параметр ON Настройки (Параметр);
INSERT INTO Настройки (Параметр, Наименование, Значение, Видимый) VALUES
  ('year', 'Текущий год', '2022', -1),
  ('projection', 'Система координат', 'NonEarth Units "m" Bounds (0,0)(2000000,2000000)', -1),
  ('style_file', 'Файл стилей', 'cfg_styles.xml', -1),
  ('export_kind', 'Формат рисунков', 'JPEG', -1),
  ('export_size', 'Разрешение рисунков', '300', -1),
  ('export_pdf', 'Создавать PDF-копии', 'да', -1),
  ('win_scale', 'Масштаб окон, %', '100', -1),
  ('usl_width', 'Ширина условных обозначений', '6', -1),
  ('usl_height', 'Высота условных обозначений', '3.2', -1),
  ('mod_kartaplan', 'Модуль "Карта-план"', 'нет', -1),
  ('mod_pplan', 'Модуль "Проект межевания"', 'нет', -1),
  ('kladr_update', 'Проверять обновления ФИАС', 'да', -1),
  ('update_use_proxy', 'Использовать прокси-сервер', 'нет', -1),
  ('update_proxy_name', 'Прокси-сервер', '', -1),
  ('update_proxy_port', 'Порт', '8080', -1),
  ('update_proxy_user', 'Пользователь', '', -1),
  ('update_proxy_password', 'Пароль', '', 0),
  ('kladr_date', 'Версия КЛАДР от', '', 0),
  ('last_update', 'Последнее обновление', '', 0);

-- The address service's access token: a setting, so that a new token needs no new release.
INSERT INTO Настройки (Параметр, Наименование, Значение, Видимый) VALUES
  ('fias_master_token', 'Ключ доступа к адресному сервису', '5f1c7a92-0b3e-4e6d-9c84-27a0d3b6e1f5', 0);

-- Bounds on the network: a server that does not connect or stops sending, and a directory package
-- that would fill the disk, end the request with a message instead of hanging or filling it.
INSERT INTO Настройки (Параметр, Наименование, Значение, Видимый) VALUES
  ('http_connect_timeout', 'Ожидание соединения с сервером, с', '30', 0),
  ('http_read_timeout', 'Ожидание ответа сервера, с', '60', 0),
  ('update_max_file_mb', 'Наибольший файл пакета обновления, МБ', '2048', 0),
  ('update_max_package_mb', 'Наибольший пакет обновления, МБ', '4096', 0);

-- The release version of the database (the largest value counts).
CREATE TABLE Параметры (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Версия VARCHAR(20) COLLATE NOCASE
);
INSERT INTO Параметры (Версия) VALUES ('1');

-- Grid positions 1-4: surname, name, patronymic, certificate number.
CREATE TABLE Кадастровые_инженеры (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  КИ_Фамилия VARCHAR(100) COLLATE NOCASE,
  КИ_Имя VARCHAR(100) COLLATE NOCASE,
  КИ_Отчество VARCHAR(100) COLLATE NOCASE,
  КИ_Номер VARCHAR(50) COLLATE NOCASE,
  КИ_Телефон VARCHAR(50) COLLATE NOCASE,
  КИ_Адрес VARCHAR(255) COLLATE NOCASE,
  КИ_EMail VARCHAR(100) COLLATE NOCASE,
  КИ_Организация VARCHAR(255) COLLATE NOCASE,
  КИ_ИНН VARCHAR(12) COLLATE NOCASE,
  КИ_Организация_Адрес TEXT COLLATE NOCASE,
  КИ_СРО TEXT COLLATE NOCASE,
  КИ_СНИЛС VARCHAR(14) COLLATE NOCASE,
  КИ_Номер_регистрации VARCHAR(50) COLLATE NOCASE,
  КИ_СРО_Дата DATETIME,
  КИ_СРО_Номер VARCHAR(50) COLLATE NOCASE,
  КИ_ОГРНИП VARCHAR(15) COLLATE NOCASE,
  КИ_Должность TEXT COLLATE NOCASE
);

-- Positions picked by the customer pickers: 1 kind, 2-4 person's name, 5 SNILS, 6 person's INN,
-- 7 OGRNIP, 9 organisation, 10 OGRN, 11 INN, 12 country, 13-16 the agent.
CREATE TABLE Заказчики (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Тип_заказчика INTEGER,
  Заказчик_фамилия VARCHAR(100) COLLATE NOCASE,
  Заказчик_имя VARCHAR(100) COLLATE NOCASE,
  Заказчик_отчество VARCHAR(100) COLLATE NOCASE,
  Заказчик_СНИЛС VARCHAR(14) COLLATE NOCASE,
  Заказчик_ИННИП VARCHAR(12) COLLATE NOCASE,
  Заказчик_ОГРНИП VARCHAR(15) COLLATE NOCASE,
  Nn INTEGER,
  Заказчик_организация VARCHAR(255) COLLATE NOCASE,
  Заказчик_ОГРН VARCHAR(15) COLLATE NOCASE,
  Заказчик_ИНН VARCHAR(12) COLLATE NOCASE,
  Заказчик_страна VARCHAR(100) COLLATE NOCASE,
  Агент_фамилия VARCHAR(100) COLLATE NOCASE,
  Агент_имя VARCHAR(100) COLLATE NOCASE,
  Агент_отчество VARCHAR(100) COLLATE NOCASE,
  Агент_должность VARCHAR(255) COLLATE NOCASE
);

-- Positions picked by the organisation pickers: 1 name, 5 telephone, 6 address, 9-12 the
-- official, 14 OGRN.
CREATE TABLE Организации (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Организация VARCHAR(255) COLLATE NOCASE,
  ИНН VARCHAR(12) COLLATE NOCASE,
  КПП VARCHAR(9) COLLATE NOCASE,
  Страна VARCHAR(100) COLLATE NOCASE,
  Телефон VARCHAR(50) COLLATE NOCASE,
  Адрес VARCHAR(255) COLLATE NOCASE,
  EMail VARCHAR(100) COLLATE NOCASE,
  Подпись VARCHAR(255) COLLATE NOCASE,
  Фамилия VARCHAR(100) COLLATE NOCASE,
  Имя VARCHAR(100) COLLATE NOCASE,
  Отчество VARCHAR(100) COLLATE NOCASE,
  Должность VARCHAR(255) COLLATE NOCASE,
  Nn INTEGER,
  ОГРН VARCHAR(15) COLLATE NOCASE
);

CREATE TABLE dCadastralContents (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Kind INTEGER,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE Заключения_КИ (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Заключение_КИ TEXT COLLATE NOCASE
);

CREATE TABLE Субъекты_права (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Субъект VARCHAR(255) COLLATE NOCASE,
  Реквизиты TEXT COLLATE NOCASE,
  Сведения_о_правах TEXT COLLATE NOCASE
);
CREATE TABLE Виды_обременений_док (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование TEXT COLLATE NOCASE
);
CREATE TABLE Размеры_листов (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование VARCHAR(100) COLLATE NOCASE,
  Ширина DOUBLE,
  Высота DOUBLE
);
INSERT INTO Размеры_листов (Наименование, Ширина, Высота) VALUES
  ('A4', 21, 29.7), ('A4 альбомный', 29.7, 21), ('A3', 29.7, 42), ('A3 альбомный', 42, 29.7);
CREATE TABLE Масштабы (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Значение INTEGER
);
INSERT INTO Масштабы (Значение) VALUES (5), (10), (20), (50), (100), (200), (500), (1000), (2000), (5000);

-- Code lists (rows generated from the register's dictionaries where it has them).
CREATE TABLE Категории_земель (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Код VARCHAR(12) COLLATE NOCASE,
  Наименование TEXT COLLATE NOCASE
);
CREATE TABLE Виды_использования (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Наименование TEXT COLLATE NOCASE
);
CREATE TABLE Виды_использования_док (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование TEXT COLLATE NOCASE
);
CREATE TABLE Виды_обременений (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Наименование TEXT COLLATE NOCASE
);
CREATE TABLE Виды_участков (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Наименование TEXT COLLATE NOCASE
);
CREATE TABLE Виды_закрепления (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Наименование TEXT COLLATE NOCASE
);
-- The fixing kinds of boundary points as the register's boundary plans code them; the documents
-- print no name for the last (a point without a mark).
INSERT INTO Виды_закрепления (ID, Наименование) VALUES
  ('626001000000', 'Долговременный межевой знак'),
  ('626002000000', 'Временный межевой знак'),
  ('626003000000', 'Закрепление отсутствует');
CREATE TABLE dAllDocuments (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE,
  Grp VARCHAR(12) COLLATE NOCASE,
  ShortName VARCHAR(100) COLLATE NOCASE
);
CREATE TABLE dAllDocuments_03 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dAllDocuments_05 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE,
  Grp VARCHAR(12) COLLATE NOCASE,
  ShortName VARCHAR(100) COLLATE NOCASE
);
CREATE TABLE dCategoryOKN_01 (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dAssBuilding (
  ID VARCHAR(12) COLLATE NOCASE PRIMARY KEY,
  Content TEXT COLLATE NOCASE
);
CREATE TABLE dGeoTypes (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dDistrict (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dCity (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dInhabitedLocalities (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dPlanningElement (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dStreets (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dLocationLevel1 (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dLocationLevel2 (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dLocationLevel3 (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE dApartment (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE Организационно_правовые_формы (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE Виды_правоотношений (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование VARCHAR(255) COLLATE NOCASE
);
CREATE TABLE Субъекты_РФ (
  ID VARCHAR(2) COLLATE NOCASE PRIMARY KEY,
  Наименование VARCHAR(255) COLLATE NOCASE
);

-- Document libraries: neighbours' and source documents with their files.
CREATE TABLE Neighbours (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Parcel_ID INTEGER,
  Nn INTEGER,
  NameRight VARCHAR(255) COLLATE NOCASE,
  NameOwner TEXT COLLATE NOCASE,
  ContactAddress TEXT COLLATE NOCASE,
  Document_ID INTEGER REFERENCES [Documents](ID),
  Person_ID INTEGER,
  Dover_ID INTEGER
);
