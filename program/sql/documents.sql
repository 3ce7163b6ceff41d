-- Documents and the source-document lists that refer to them: the same layout in the reference
-- books, the project and "Квадра.mdb".
CREATE TABLE Documents (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Code_Document VARCHAR(12) COLLATE NOCASE,
  NameDoc TEXT COLLATE NOCASE,
  ShortNameDoc VARCHAR(255) COLLATE NOCASE,
  Series VARCHAR(45) COLLATE NOCASE,
  Number VARCHAR(45) COLLATE NOCASE,
  DateDoc DATETIME,
  IssueOrgan VARCHAR(255) COLLATE NOCASE,
  NumberReg VARCHAR(50) COLLATE NOCASE,
  DateReg DATETIME,
  Duration_Started DATETIME,
  Duration_Stopped DATETIME,
  Register VARCHAR(255) COLLATE NOCASE,
  Desc VARCHAR(255) COLLATE NOCASE,
  IssueOrgan_Code VARCHAR(20) COLLATE NOCASE,
  AppliedFile BLOB,
  AppliedFile_Type VARCHAR(10) COLLATE NOCASE,
  AppliedFile_Name VARCHAR(255) COLLATE NOCASE,
  AppliedFile_Size DOUBLE,
  AppliedFile_Sign BLOB,
  Insert_Date DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE TABLE Basic_Documents (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Nn INTEGER,
  IsAppendix BOOLEAN DEFAULT 0,
  IsInputData BOOLEAN DEFAULT 0,
  Document_ID INTEGER REFERENCES [Documents](ID),
  Scale VARCHAR(255) COLLATE NOCASE,
  Date_Create DATETIME,
  Date_Update DATETIME
);
