-- "Квадра.mdb": the record documents of the register loader and of the import of register
-- files, and the sources they were made from.
CREATE TABLE Перечень_документов (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  Тип VARCHAR(12) COLLATE NOCASE,
  Номер VARCHAR(45) COLLATE NOCASE,
  Дата_выдачи DATETIME,
  Наименование TEXT COLLATE NOCASE,
  Автор VARCHAR(255) COLLATE NOCASE,
  В_исходные_документы BOOLEAN DEFAULT 0,
  В_приложение BOOLEAN DEFAULT 0
);
