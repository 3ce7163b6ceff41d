-- The working reference book's template of the description of works for the boundary plan (program
-- kind 1): the information dialog fills its placeholders from the project's parcels.
INSERT INTO dCadastralContents (Kind, Content) VALUES
  (1, 'образованием %count земельных участков (%count_cnt контуров) путем раздела земельного участка с кадастровым номером %cad, расположенного по адресу: %addr. Исходные и измененные участки: %cad_list');
