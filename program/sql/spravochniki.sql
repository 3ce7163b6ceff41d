-- The reference-book database "Справочники.mdb": the user's settings.
CREATE TABLE Настройки (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Параметр VARCHAR(50) NOT NULL UNIQUE,
  Наименование VARCHAR(255),
  Значение VARCHAR(255),
  ProgVCL INTEGER,
  Видимый BOOLEAN NOT NULL DEFAULT -1
);

INSERT INTO Настройки (Параметр, Наименование, Значение) VALUES
  ('year', 'Текущий год', '2022'),
  ('projection', 'Система координат', 'NonEarth Units "m" Bounds (0,0)(2000000,2000000)'),
  ('style_file', 'Файл стилей', 'cfg_styles.xml'),
  ('export_kind', 'Формат рисунков', 'JPEG'),
  ('export_size', 'Разрешение рисунков', '300'),
  ('export_pdf', 'Создавать PDF-копии', 'да'),
  ('win_scale', 'Масштаб окон, %', '100'),
  ('usl_width', 'Ширина условных обозначений', '6'),
  ('usl_height', 'Высота условных обозначений', '3.2'),
  ('mod_kartaplan', 'Модуль "Карта-план"', 'нет'),
  ('mod_pplan', 'Модуль "Проект межевания"', 'нет'),
  ('kladr_update', 'Проверять обновления ФИАС', 'да');
