/*
 * Lets the user queue older XML extracts and writes their parcels into a chosen GIS table. The
 * exported function runs the dialog; FormShow fills the table list, and the import button sends
 * each queued file through ImportXmlFile and ImportXmlParcels to ImportXmlObject, which builds one
 * region and inserts its row. Parcels, parts and their contours share that last step and one GIS
 * region variable, rebuilt for every object. A number that cannot be read is thrown as an
 * exception, which bbOkClick catches, ending the run for the remaining files as well.
 */
#include "import/older_extract_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/file_list.h"
#include "_common/gis_query_table.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "_common/xml.h"
#include "import/document_kind.h"
#include "import/file_number.h"
#include "platform/db/connection.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/open_file_dialog.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::import {

namespace {

const char* const kParcelTable = "Участки";
const char* const kPointTable = "Участки_точки";
const char* const kUnfixedCode = "026016000000";

// An absent State attribute arrives as an empty string and takes the second style, like every
// state but 05.
std::string RegionStyle(const std::string& state) {
  return state == "05" ? "Pen(1,2,8421504) Brush (18,8421504, 16777215)" : "Pen(1,2,255) Brush(1,0,0)";
}

// A number of the file as the GIS literal written into a statement: the file's text never goes
// into a statement unchecked. `what` names the attribute in the error.
double FileNumber(const std::string& value, std::string_view what) {
  double number = 0;
  if (!TryFileNumber(value, number)) {
    throw std::runtime_error(text::Format("\"%s\" is not a valid floating point value (%s)", {value, what}));
  }
  return number;
}

std::string NumberLiteral(const std::string& value, std::string_view what) {
  // Parsed and written out again, so the statement receives the program's spelling of the number
  // and not the file's.
  return text::FloatToGeneral(FileNumber(value, what));
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* caption, int x, int y) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  button->setGeometry(x, y, 80, 25);
  return button;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, int y) {
  auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
  check->setObjectName(name);
  check->setGeometry(8, y, 300, 19);
  check->setChecked(true);
  return check;
}

}  // namespace

std::string GetNodeAttr(const xml::TXmlNode& element, std::string_view name, std::string_view Default) {
  // The default replaces a missing attribute, not an empty one: an attribute present without text
  // comes back empty.
  return element.HasAttribute(name) ? element.GetAttribute(name) : std::string(Default);
}

std::string GetAreaValue(const xml::TXmlNode& parcel) {
  const xml::TXmlNode area = parcel.SelectSingleNode("./Areas/Area/Area");
  // The fallback is a number because the value later goes through NumberLiteral, which throws on
  // text it cannot read.
  return area ? area.Text() : "0";
}

TfmImportFromXML::TfmImportFromXML() {
  setObjectName("fmImportFromXML");
  setWindowTitle(QString::fromUtf8("Импорт кадастровых выписок"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  resize(420, 330);

  auto* label = new QLabel(QString::fromUtf8("Список файлов"), this);
  label->setObjectName("Label1");
  label->move(8, 6);
  lb = new QListWidget(this);
  lb->setObjectName("lb");
  lb->setGeometry(8, 24, 310, 170);
  lb->setSelectionMode(QAbstractItemView::ExtendedSelection);

  bbAdd = NewButton(this, "bbAdd", "Добавить", 330, 24);
  bbDel = NewButton(this, "bbDel", "Удалить", 330, 54);
  bbClear = NewButton(this, "bbClear", "Очистить", 330, 84);

  auto* tableLabel = new QLabel(QString::fromUtf8("Поместить в таблицу"), this);
  tableLabel->setObjectName("Label2");
  tableLabel->move(8, 202);
  cbTab = new QComboBox(this);
  cbTab->setObjectName("cbTab");
  cbTab->setGeometry(8, 220, 310, 21);

  cAddPoint = NewCheck(this, "cAddPoint", "Создавать поворотные точки", 248);
  cbXY = NewCheck(this, "cbXY", "Менять местами X и Y", 270);
  cbCentroid = NewCheck(this, "cbCentroid", "Исправлять центроиды контуров", 292);

  bbOk = NewButton(this, "bbOk", "Импорт", 330, 264);
  bbOk->setDefault(true);
  bbCancel = NewButton(this, "bbCancel", "Отмена", 330, 294);

  od = new ui::TOpenFileDialog(this, QString::fromUtf8("Файлы выписки (*.xml)"), ui::TFileChoice::fcOpenMany);
  od->setDefaultSuffix("xml");

  bbDel->setEnabled(false);
  bbClear->setEnabled(false);
  bbOk->setEnabled(false);

  connect(bbAdd, &QPushButton::clicked, this, [this] { bbAddClick(); });
  connect(bbDel, &QPushButton::clicked, this, [this] { bbDelClick(); });
  connect(bbClear, &QPushButton::clicked, this, [this] { bbClearClick(); });
  connect(bbOk, &QPushButton::clicked, this, [this] {
    bbOkClick();
    accept();
  });
  connect(bbCancel, &QPushButton::clicked, this, [this] { reject(); });
  // Qt emits activated when the user picks an entry, not when FormShow sets the index.
  connect(cbTab, &QComboBox::activated, this, [this] { cbTabChange(); });
}

TfmImportFromXML::~TfmImportFromXML() = default;

// accept(), reject() and closing the window all end here, so the connection opened in FormShow is
// released on each way out.
void TfmImportFromXML::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TfmImportFromXML::FormShow() {
  conSpr = std::make_unique<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  TTextList tables;
  const int32_t selected = MI->CreateLayersList(tables, kParcelTable, TCrateLayersParamsSet{lpMap}, {});
  cbTab->clear();
  for (const std::string& name : tables) cbTab->addItem(QString::fromStdString(name));
  // Without tables nothing is selected, and TargetTable() returns an empty name.
  cbTab->setCurrentIndex(tables.empty() ? -1 : selected);
}

void TfmImportFromXML::FormClose() { conSpr.reset(); }

std::string TfmImportFromXML::TargetTable() const { return cbTab->currentText().toStdString(); }

void TfmImportFromXML::SetButtons() {
  const bool any = lb->count() > 0;
  bbOk->setEnabled(any);
  bbDel->setEnabled(any);
  bbClear->setEnabled(any);
  cAddPoint->setEnabled(any);
}

void TfmImportFromXML::cbTabChange() { cAddPoint->setEnabled(TargetTable() == kParcelTable); }

void TfmImportFromXML::bbAddClick() {
  if (ui::ExecModal(*od) == QDialog::Accepted) {
    for (const QString& file : od->selectedFiles()) lb->addItem(file);
  }
  SetButtons();
}

void TfmImportFromXML::bbDelClick() {
  DeleteSelectedRows(*lb);
  SetButtons();
}

void TfmImportFromXML::bbClearClick() {
  ClearFileListAfterAsking(*lb);
  SetButtons();
}

void TfmImportFromXML::bbOkClick() {
  const int32_t start = MI->Timer();
  // Prints the elapsed time when bbOkClick is left, after success and failure alike. It stands
  // outside the try block, so after an error the time is printed once ShowError has returned.
  // Printing goes through RunQuietly because an exception must not leave a destructor.
  struct TTiming {
    TMapInfo& mi;
    int32_t start;
    ~TTiming() {
      frame_detail::RunQuietly([&] {
        mi.Print(text::Format("Время создания - %s", {TMapInfo::TimerToStr(mi.Timer() - start)}), false);
      });
    }
  } timing{*MI, start};
  try {
    MI->Print("Импорт кадастровых выписок...", true);
    const std::string table = TargetTable();
    // Read before the first file is imported: the closing statement uses it as the mark after
    // which this run's rows lie.
    const int32_t before = MI->TableInfo(table, 8).AsInteger;
    for (int i = 0; i < lb->count(); ++i) {
      const std::string path = lb->item(i)->text().toStdString();
      MI->Print("\rфайл: " + path, false);
      ImportXmlFile(path);
    }
    // Reached when every file went through; an error skips the selection and the menu command.
    MI->Exec(kSelectRowsAfter, {table, before});
    MI->RunMenuCommand(306);
  } catch (const std::exception& e) {
    // The run ends at the first error; the dialog still closes after it has been shown.
    ui::ShowError(e.what());
  }
}

void TfmImportFromXML::ImportXmlFile(const std::string& path) {
  const TXml xml(path);
  // A file without a root element adds no rows and raises no error here.
  if (xml.xmlRoot.DocumentElement()) ImportXmlParcels(xml.xmlRoot);
}

void TfmImportFromXML::ImportXmlParcels(const xml::TXmlDocument& document) {
  // Comes before any object is built, so that the coordinates given to the GIS are taken in the
  // target table's system.
  MI->SetCoordSys("Table", TargetTable());
  const TObjectVariable region(*MI);
  const xml::TXmlNodeList blocks = document.SelectNodes(".//Cadastral_Blocks/Cadastral_Block");
  std::string quarter;
  // A file without blocks still needs one pass, which takes the parcels from the whole document:
  // three blocks make three passes, none makes one.
  const int passes = blocks.Length() > 0 ? blocks.Length() : 1;
  for (int i = 0; i < passes; ++i) {
    xml::TXmlNodeList parcels;
    if (blocks.Length() > 0) {
      quarter = GetNodeAttr(blocks.Item(i), "CadastralNumber", "");
      parcels = blocks.Item(i).SelectNodes("./Parcels/Parcel");
    } else {
      parcels = document.SelectNodes(".//Parcels/Parcel");
    }
    for (int p = 0; p < parcels.Length(); ++p) {
      const xml::TXmlNode parcel = parcels.Item(p);
      if (blocks.Length() == 0) {
        // A parcel without its own quarter keeps the one of the parcel before it.
        const xml::TXmlNode block = parcel.SelectSingleNode("CadastralBlock");
        if (block) quarter = block.Text();
      }
      const std::string number = CadNumberTail(GetNodeAttr(parcel, "CadastralNumber", ""));
      const std::string state = GetNodeAttr(parcel, "State", "");
      const std::string area = GetAreaValue(parcel);
      const std::string quoted = QuoteMI(number);
      // The parcel's own geometry and its contours are both tried. ImportXmlObject ignores an
      // element without geometry, so a parcel that has just two contours yields two rows, numbered
      // 1 and 2.
      ImportXmlObject(parcel, quarter, quoted, "ЗУ", state, "1", area, region.Name());
      const xml::TXmlNodeList contours = parcel.SelectNodes("./Contours/Contour");
      for (int k = 0; k < contours.Length(); ++k) {
        ImportXmlObject(contours.Item(k), quarter, quoted, "ЗУ", state, std::to_string(k + 1), area, region.Name());
      }
      const xml::TXmlNodeList parts = parcel.SelectNodes("./SubParcels/SubParcel");
      for (int s = 0; s < parts.Length(); ++s) {
        const xml::TXmlNode part = parts.Item(s);
        const std::string partState = GetNodeAttr(part, "State", "");
        const std::string partNumber = GetNodeAttr(part, "Number_PP", "");
        // Part 3 of parcel 25 is written as 25/3; a part without a number takes the parcel's.
        const std::string partQuoted = QuoteMI(partNumber.empty() ? number : number + "/" + partNumber);
        ImportXmlObject(part, quarter, partQuoted, "ЧУ", partState, "1", area, region.Name());
        const xml::TXmlNodeList partContours = part.SelectNodes("./Contours/Contour");
        for (int k = 0; k < partContours.Length(); ++k) {
          ImportXmlObject(partContours.Item(k), quarter, partQuoted, "ЧУ", partState, std::to_string(k + 1), area,
                          region.Name());
        }
      }
    }
  }
}

// Builds a region from the element's direct Entity_Spatial child, optionally writing a point row
// per node on the way, and inserts the region last. The number must arrive already quoted by
// QuoteMI, whereas quarter and type are quoted here.
void TfmImportFromXML::ImportXmlObject(const xml::TXmlNode& element, const std::string& quarter,
                                       const std::string& number, std::string_view type, const std::string& state,
                                       const std::string& contour, const std::string& area,
                                       const std::string& regionVar) {
  const TObjectVariable point(*MI);
  const xml::TXmlNodeList elements = element.SelectNodes("./Entity_Spatial/Spatial_Element");
  if (elements.Length() == 0) return;
  // Starts an empty region in the shared variable, replacing the previous object; without this the
  // new nodes would be added to the old shape.
  MI->CreateRegion(iiVariable, regionVar, {}, RegionStyle(state));
  // A disabled box counts as off even while it is still checked.
  const bool addPoints = cAddPoint->isEnabled() && cAddPoint->isChecked();
  // The binding of a point is a column of the older point layers only; a project's point layer
  // made by the system has none, and its points are written without it.
  const bool hasBinding = addPoints && MI->FindColumn(kPointTable, "Привязка", false) != 0;
  for (int i = 0; i < elements.Length(); ++i) {
    // The index applies within each unit: the first Ordinate of every Spelement_Unit is taken, not
    // the first of the element.
    const xml::TXmlNodeList ordinates = elements.Item(i).SelectNodes("./Spelement_Unit/Ordinate[1]");
    for (int j = 0; j < ordinates.Length(); ++j) {
      const xml::TXmlNode ordinate = ordinates.Item(j);
      const double x = FileNumber(GetNodeAttr(ordinate, "X", "0"), "X");
      const double y = FileNumber(GetNodeAttr(ordinate, "Y", "0"), "Y");
      // With the box checked, X 100 and Y 200 of the file become map x 200 and map y 100. The
      // region's node and the point row both use the swapped pair, so they coincide.
      const double mapX = cbXY->isChecked() ? y : x;
      const double mapY = cbXY->isChecked() ? x : y;
      // The GIS counts polygons and nodes from 1, the loops from 0. Each Spatial_Element becomes a
      // polygon of the same region.
      MI->AlterObjectNode(regionVar, aoAdd, i + 1, j + 1, mapX, mapY);
      if (!addPoints) continue;
      std::string pointNumber = GetNodeAttr(ordinate, "Num_Geopoint", "");
      if (pointNumber.empty()) pointNumber = GetNodeAttr(ordinate, "Ord_Nmb", "");
      // The last resort is the position in the current Spatial_Element, so these numbers start
      // again at 1 in the next one.
      if (pointNumber.empty()) pointNumber = std::to_string(j + 1);
      // Goes into the statement unquoted, hence the numeric check; the texts beside it are quoted
      // instead.
      const std::string mt = NumberLiteral(GetNodeAttr(ordinate, "Delta_Geopoint", "0"), "Delta_Geopoint");
      const std::string fixing = GetNodeAttr(ordinate, "Geopoint_Zacrep", "");
      const bool unfixed = fixing == kUnfixedCode;
      MI->CreatePoint(iiVariable, point.Name(), mapX, mapY,
                      unfixed ? "Symbol(42,0,6,\"MapInfo Cartographic\",0,0)"
                              : "Symbol(41,0,6,\"MapInfo Cartographic\",0,0)");
      // Names and values pair up by position, so the optional binding is appended to both lists.
      TTextList columns = {"Номер_точки", "Статус_точки", "Закрепление", "Mt", "obj"};
      TTextList values = {QuoteMI(pointNumber), QuoteMI("учтен"), QuoteMI(fixing), mt, point.Name()};
      if (hasBinding) {
        columns.push_back("Привязка");
        values.push_back(QuoteMI(unfixed ? "неопр" : "опред"));
      }
      MI->Insert(kPointTable, columns, values);
    }
  }
  // The styles are read before the conversion below and put back after it. The prefix turns the
  // GIS's answer into a function call: Pen (1,2,255) becomes MakePen (1,2,255).
  const std::string pen = "Make" + MI->ObjectInfo(regionVar, 2).AsString;
  const std::string brush = "Make" + MI->ObjectInfo(regionVar, 3).AsString;
  // Converting the region to a polyline and back makes the GIS form the region anew, and with it
  // the centroid. The one argument fills both places of the format.
  if (cbCentroid->isChecked()) MI->Exec("%0:s = ConvertToRegion(ConvertToPLine(%0:s))", {regionVar});
  MI->AlterObjectInfo(regionVar, 2, pen);
  MI->AlterObjectInfo(regionVar, 3, brush);
  const std::string table = TargetTable();
  // The attribute columns are written to the parcel table alone; another target gets just the
  // object.
  if (table == kParcelTable) {
    MI->Insert(table,
               {"Квартал", "Номер_участка", "Тип_участка", "Номер_контура", "Статус_участка", "Площадь_декл", "obj"},
               {QuoteMI(quarter), number, QuoteMI(type), contour, QuoteMI("учтен"), NumberLiteral(area, "Area"),
                regionVar});
  } else {
    MI->Insert(table, {"obj"}, {regionVar});
  }
  // Strips the quotes QuoteMI put around the number: "25/3" has six characters with its quotes,
  // and the four from position 1 are shown.
  MI->Print(text::Format("%s: %s:%s(%s) - Ok.", {type, quarter, number.substr(1, number.size() - 2), contour}), false);
}

}  // namespace zemdesk::import

ZD_EXPORT void ImportFromXMLDialog(ZdGisAutomation* mapinfo, uintptr_t parent, const char* folder) {
  // The whole body runs inside the guard because a C++ exception must not cross into the calling
  // program. The returned int is dropped, as the export returns nothing.
  zemdesk::GuardExport<int>(0, [&]() -> int {
    const zemdesk::TDialogCall call{mapinfo, parent, zemdesk::text::FromAnsiArg(folder)};
    zemdesk::RunDialogFrame<zemdesk::import::TfmImportFromXML>(call, {});
    return 0;
  });
}
