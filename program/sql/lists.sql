-- Lists that the reference books and each project keep alike (the pickers copy rows between them
-- by column name, and the reference-book grid addresses some columns by position).

-- Regions: the register's list; Used and Updated are the user's (region choices, address
-- directory date). Statements also spell the table "dRegionSRF": names differ only in letter
-- case, so both spellings reach this one table.
CREATE TABLE dRegionsRF (
  ID VARCHAR(2) COLLATE NOCASE PRIMARY KEY,
  Content VARCHAR(255) COLLATE NOCASE,
  Used BOOLEAN DEFAULT 0,
  Id_Fias VARCHAR(36) COLLATE NOCASE,
  Updated DATETIME,
  ID_RR VARCHAR(2) COLLATE NOCASE
);
CREATE TABLE CoordSystems (
  ID VARCHAR(20) COLLATE NOCASE PRIMARY KEY,
  SRF VARCHAR(2) COLLATE NOCASE,
  Content VARCHAR(255) COLLATE NOCASE,
  CsZone INTEGER,
  Projection VARCHAR(255) COLLATE NOCASE,
  CsId INTEGER
);
CREATE TABLE Средства_измерения (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Наименование VARCHAR(255) COLLATE NOCASE,
  Свидетельство VARCHAR(255) COLLATE NOCASE,
  Сертификат VARCHAR(255) COLLATE NOCASE,
  Регистрация_номер VARCHAR(50) COLLATE NOCASE,
  Регистрация_срок_действия DATETIME,
  Nn INTEGER
);
-- Grid positions 2 network, 3 class, 4 name, 6 X, 7 Y, 13 coordinate system.
CREATE TABLE Геопункты (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Тип INTEGER,
  Наименование_сети VARCHAR(255) COLLATE NOCASE,
  Класс_сети VARCHAR(50) COLLATE NOCASE,
  Название VARCHAR(255) COLLATE NOCASE,
  Тип_МЗ VARCHAR(255) COLLATE NOCASE,
  X DOUBLE,
  Y DOUBLE,
  Состояние_наружное_знака VARCHAR(255) COLLATE NOCASE,
  Состояние_центра_знака VARCHAR(255) COLLATE NOCASE,
  Состояние_марки_знака VARCHAR(255) COLLATE NOCASE,
  Состояние_дата DATETIME,
  Nn INTEGER,
  Система_координат VARCHAR(255) COLLATE NOCASE,
  CsCode VARCHAR(20) COLLATE NOCASE
);
-- Grid positions 2 name, 3 series, 4 number, 5 date.
CREATE TABLE Перечень_документов (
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
  Nn INTEGER,
  -- The older layout's columns: the migration moves such rows into Documents and
  -- Basic_Documents and marks them as moved.
  Вид_документа VARCHAR(255) COLLATE NOCASE,
  Номер_регистрации VARCHAR(50) COLLATE NOCASE,
  Дата_регистрации DATETIME,
  Дата_начала_действ DATETIME,
  Дата_прекращения_действ DATETIME,
  Нотариус VARCHAR(255) COLLATE NOCASE,
  Особые_отметки TEXT COLLATE NOCASE,
  Код_подразделения VARCHAR(20) COLLATE NOCASE,
  В_исходные_документы BOOLEAN DEFAULT 0,
  В_приложение BOOLEAN DEFAULT 0,
  Перенос BOOLEAN DEFAULT 0
);
-- Network kinds of geodetic points: a point's Тип is the ID (also the item index of the editor's
-- list), the GIS layer keeps the Code. Only the codes of the state network and of the networks
-- of special purpose are known here; the other kinds wait for theirs.
CREATE TABLE dGeoNets (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Code VARCHAR(4) COLLATE NOCASE,
  Наименование VARCHAR(255) COLLATE NOCASE
);
INSERT INTO dGeoNets (ID, Code, Наименование) VALUES
  (0, 'ГГС', 'Пункт государственной геодезической сети'),
  (1, 'ГССН', 'Пункт опорной межевой сети'),
  (2, NULL, 'Пункт съемочного обоснования'),
  (3, NULL, 'Межевые знаки, которые использовались в качестве опорной сети или съемочного обоснования'),
  (4, NULL, 'Точка стояния теодолитного хода'),
  (5, NULL, 'Сеть дифференциальных геодезических станций');
