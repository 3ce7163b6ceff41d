-- The regions in use in the working reference book: the sample project's region (Ставропольский
-- край), so that a new project offers its coordinate systems.
UPDATE dRegionsRF SET Used = -1 WHERE ID = '26';
