/*
 * Collects the title data, documents and section choices of a land-division project and builds the
 * document from the ticked sections. The constructor creates and binds the controls; FormShow then
 * opens the databases, enables the sections the project has data for and loads the saved choices.
 * Title edits reach the table through tabTitle.Post, which clbClick performs and bbOkClick repeats
 * before the report reads the row. A section is known everywhere by its index, which ties together
 * the list rows, kSections, the ps constants and the builders in bbOkClick.
 */
#include "land_management/project_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>

#include "_common/form_state.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/window_errors.h"
#include "land_management/project_parts.h"
#include "parcels/basic_doc_edit.h"
#include "parcels/basic_doc_list.h"
#include "parcels/document_captions.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "reports/document_dialog.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/parcel_queries.h"
#include "reports/parcel_group_queries.h"
#include "reports/report.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

using reports::RunDocument;
using reports::SelectParcelGroups;

namespace {

using reports::NewEdit;
using reports::NewLabel;

// The two characters that break a section's name into two lines in the list.
constexpr const char* kLineBreakMarker = "\\n";

// `item` is the list caption, which may hold the line-break marker; `progress` is the text handed
// to the report while the section is made.
struct TSectionText {
  const char* item;
  const char* progress;
};
// The order must match the ps constants and the builders in bbOkClick, since all are indexed by
// the same number. An entry too few would leave null texts at the end of the array.
constexpr TSectionText kSections[psCount] = {
    {"Титульный лист", "\r\nСоздание титульного листа..."},
    {"Содержание", "\r\nСоздание содержания..."},
    {"Пояснительная записка", "\r\nСоздание пояснительной записки..."},
    {"Исходные данные", "\r\nСоздание исходных данных..."},
    {"Сведения об образуемых земельных\\nучастках и их частях",
     "\r\nСоздание сведений об образуемых земельных участках..."},
    {"Сведения об измененных земельных\\nучастках и их частях",
     "\r\nСоздание сведений об измененных земельных участках..."},
    {"Сведения об обеспечении доступа к\\nземельным участкам",
     "\r\nСоздание сведений об участках, посредством которх обеспечивается доступ..."},
    {"Проектный план", "\r\nСоздание проектного плана..."},
};

// A section as its boxes name it: its item on one line.
std::string SectionName(int section) {
  // "…земельных\nучастках…" with the two marker characters becomes "…земельных участках…". Only
  // the first marker is replaced, just as the delegate splits only at the first.
  std::string name = kSections[section].item;
  const size_t marker = name.find(kLineBreakMarker);
  if (marker != std::string::npos) name.replace(marker, 2, " ");
  return name;
}

// The section list's items: two lines where the name holds the marker, drawn in the button face
// colour unless selected.
class TSectionDelegate : public QStyledItemDelegate {
 public:
  TSectionDelegate(int32_t winScale, QObject* parent) : QStyledItemDelegate(parent), winScale_(winScale) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const bool twoLines = index.data().toString().contains(kLineBreakMarker);
    // winScale_ is a percentage: at 100 a row is 18 or 32 pixels high, at 150 it is 27 or 48. The
    // test for the marker has to agree with the one in paint, or a second line would be cut off.
    size.setHeight(winScale_ * (twoLines ? 32 : 18) / 100);
    return size;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The check box as the list draws it, the text as the section list draws it.
    QStyleOptionViewItem check = option;
    initStyleOption(&check, index);
    check.text.clear();
    QStyledItemDelegate::paint(painter, check, index);
    const QWidget* view = option.widget;
    // The style tells where the text lies beside the check box, so the box stays uncovered.
    // Without a widget there is no style to ask and the whole item is used.
    const QRect text = view ? view->style()->subElementRect(QStyle::SE_ItemViewItemText, &check, view) : option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    // The painter is shared with the other items of the view, so the pen set here must not outlast
    // this item.
    painter->save();
    // The fill covers the entire text area before anything is written on it, so text drawn earlier
    // in that area does not show through.
    painter->fillRect(text, selected ? palette.highlight() : palette.button());
    painter->setPen(selected ? palette.highlightedText().color() : palette.windowText().color());
    // Comes after the selection's pen so that a disabled section looks disabled even when it is
    // the current one.
    if (!(index.flags() & Qt::ItemIsEnabled)) painter->setPen(palette.color(QPalette::Disabled, QPalette::WindowText));
    const QString name = index.data().toString();
    const int marker = name.indexOf(kLineBreakMarker);
    const int left = text.left() + 4;
    // drawText takes the baseline, not the top edge, hence the ascent added to both lines.
    const QFontMetrics metrics(option.font);
    painter->drawText(left, text.top() + 1 + metrics.ascent(), marker < 0 ? name : name.left(marker));
    if (marker >= 0) {
      // The second line sits 15 pixels below the text area's top at scale 100 and 22 at 150.
      // Adding 2 skips the backslash and the "n" of the marker.
      painter->drawText(left, text.top() + winScale_ * 15 / 100 + metrics.ascent(), name.mid(marker + 2));
    }
    painter->restore();
  }

 private:
  int32_t winScale_;
};

QToolButton* NewToolButton(QWidget* parent, const char* name, const char* text, const char* hint, int left, int top) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(hint);
  button->setGeometry(left, top, 23, 22);
  return button;
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* memo = NewEdit<QPlainTextEdit>(parent, name, left, top, width, height);
  // Tab moves on to the next control, as in the single-line edits; otherwise it would put a tab
  // character into the text stored in the title row.
  memo->setTabChangesFocus(true);
  return memo;
}

}  // namespace

TfmPMDoc::TfmPMDoc() {
  setObjectName("fmPMDoc");
  setWindowTitle("Проект межевания земельных участков");
  resize(720, 520);
  ui::SetFormFont(*this);

  // The controls must exist before the last two calls: BindTitle and ConnectHandlers use the
  // pointers set by the Build methods and the two buttons made here.
  BuildSectionList();
  BuildPages();
  bbOk = new QPushButton("Проект", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(540, 486, 82, 25);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(630, 486, 82, 25);
  BindTitle();
  ConnectHandlers();
}

// The sections to make, with the choice of the plan's conventional signs.
void TfmPMDoc::BuildSectionList() {
  NewLabel(this, "lbSections", "Разделы проекта межевания:", 8, 8);
  cbCheckAll = NewToolButton(this, "cbCheckAll", "Все", "Отметить все разделы", 190, 4);
  cbCheckAll->setProperty("tag", 1);
  cbCheckNone = NewToolButton(this, "cbCheckNone", "Все", "Снять отметки с разделов", 216, 4);
  cbCheckNone->setProperty("tag", 0);
  cbCheckAll->setFixedWidth(26);
  cbCheckNone->setFixedWidth(26);
  clb = new ui::TCheckListBox(this);
  clb->setObjectName("clb");
  clb->setGeometry(8, 30, 240, 360);
  clb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Items are added in the order of kSections, so a row number of the list is the section's index.
  for (const TSectionText& s : kSections) clb->AddItem(QString::fromUtf8(s.item));

  NewLabel(this, "lbUslPlan", "Условные знаки проектного плана", 8, 398);
  cbUslPlan = NewEdit<QComboBox>(this, "cbUslPlan", 8, 414, 240, 21);
  // The position in this list is the value: bbOkClick passes the current index to the report as
  // the legend mode. Reordering the items would change what the choices do.
  cbUslPlan->addItems({"Условные знаки на первом листе", "Условные знаки на отдельном листе",
                       "Условные знаки на каждом листе", "Без условных знаков"});
  cbUslPlan->setCurrentIndex(0);
  cbCadResume = NewEdit<QCheckBox>(this, "cbCadResume", 8, 462, 400, 19);
  cbCadResume->setText("Включить в содержание Заключение кадастрового инженера");
  cbCadResume->setChecked(true);
}

void TfmPMDoc::BuildPages() {
  pc = NewEdit<QTabWidget>(this, "pc", 256, 8, 456, 446);
  auto* tsBasic = new QWidget;
  tsBasic->setObjectName("tsBasic");
  auto* tsCad = new QWidget;
  tsCad->setObjectName("tsCad");
  auto* tsDocs = new QWidget;
  tsDocs->setObjectName("tsDocs");
  pc->addTab(tsBasic, "Общая информация");
  pc->addTab(tsCad, "Кадастровый инженер");
  pc->addTab(tsDocs, "Перечень документов");
  BuildBasicPage(tsBasic);
  BuildCadPage(tsCad);
  BuildDocsPage(tsDocs);
}

// The parcels of the division, the customer and the approval.
void TfmPMDoc::BuildBasicPage(QWidget* tsBasic) {
  NewLabel(tsBasic, "lbZUCng",
           "Кадастровые номера земельного участка (земельных участков), из которых\nосуществляется выдел "
           "земельных участков в счет земельных долей:",
           8, 6);
  mmZUCng = NewMemo(tsBasic, "mmZUCng", 8, 38, 404, 56);
  sbZUCngBld = NewToolButton(tsBasic, "sbZUCngBld", "...", "Заполнить по карте", 418, 38);
  NewLabel(tsBasic, "lbCust", "Сведения о заказчике кадастровых работ:", 8, 102);
  sbCustSpr = NewToolButton(tsBasic, "sbCustSpr", "...", "Выбрать из справочника", 418, 98);
  NewLabel(tsBasic, "lbCustOrg", "Наименование", 8, 126);
  edCustOrg = NewEdit<QLineEdit>(tsBasic, "edCustOrg", 100, 122, 334, 21);
  NewLabel(tsBasic, "lbCustPost", "Должность", 8, 152);
  mmCustPost = NewMemo(tsBasic, "mmCustPost", 100, 148, 334, 40);
  NewLabel(tsBasic, "lbCustSign", "_________________ /", 8, 198);
  edCustSign = NewEdit<QLineEdit>(tsBasic, "edCustSign", 120, 194, 314, 21);
  NewLabel(tsBasic, "lbSigned", "Проект межевания земельных участков утвержден:", 8, 226);
  mmSigned = NewMemo(tsBasic, "mmSigned", 8, 244, 426, 150);
  edCustOrg->setMaxLength(255);
  edCustSign->setMaxLength(50);
}

void TfmPMDoc::BuildCadPage(QWidget* tsCad) {
  NewLabel(tsCad, "lbCad", "Сведения о кадастровом инженере:", 8, 8);
  bbCISpr = NewToolButton(tsCad, "bbCISpr", "...", "Выбрать из справочника", 418, 4);
  // Members, names, captions and length limits are kept together so that the loop below can create
  // all the engineer's fields alike.
  const struct {
    QLineEdit** edit;
    const char* name;
    const char* label;
    int length;
  } cadEdits[] = {{&edCadF, "edCadF", "Фамилия", 100},          {&edCadI, "edCadI", "Имя", 100},
                  {&edCadO, "edCadO", "Отчество", 100},         {&edCadNo, "edCadNo", "№ квал. аттестата", 50},
                  {&edCadPhone, "edCadPhone", "Телефон", 100},  {&edCadAddr, "edCadAddr", "Почтовый адрес", 255},
                  {&edCadEmail, "edCadEmail", "E-mail", 60},    {&edCadOrg, "edCadOrg", "Сокр. название ЮЛ", 255}};
  // Eight lines of 28 pixels starting at 32 put the post's memo at 256; another line moves it down
  // by itself.
  int top = 32;
  for (const auto& e : cadEdits) {
    NewLabel(tsCad, (std::string("lb") + e.name).c_str(), e.label, 8, top + 4);
    *e.edit = NewEdit<QLineEdit>(tsCad, e.name, 130, top, 304, 21);
    (*e.edit)->setMaxLength(e.length);
    top += 28;
  }
  NewLabel(tsCad, "lbCadPost", "Должность", 8, top + 4);
  mmCadPost = NewMemo(tsCad, "mmCadPost", 130, top, 304, 48);
}

// The project's documents with their buttons.
void TfmPMDoc::BuildDocsPage(QWidget* tsDocs) {
  tbDocAdd = NewToolButton(tsDocs, "tbDocAdd", "+", "Добавить", 4, 4);
  tbDocEdit = NewToolButton(tsDocs, "tbDocEdit", "✎", "Изменить", 28, 4);
  tbDocDel = NewToolButton(tsDocs, "tbDocDel", "−", "Удалить", 52, 4);
  tbDocSpr = NewToolButton(tsDocs, "tbDocSpr", "...", "Выбрать из справочника", 84, 4);
  int tag = 0;
  // The tags 0 to 3 given here are the cases of tbDocClick: add, edit, delete, pick from the
  // reference list. The order of this list therefore has to follow that switch.
  for (QToolButton* b : {tbDocAdd, tbDocEdit, tbDocDel, tbDocSpr}) {
    b->setProperty("tag", tag++);
    connect(b, &QToolButton::clicked, this, [this, b] {
      RunHandled([this, b] { tbDocClick(b->property("tag").toInt()); });
    });
  }
  // Created without a connection so that the grid can be attached to it now; FormShow supplies the
  // connection and the SQL. The grid is built on this very object, so later code closes and
  // reopens the query instead of replacing it.
  qDocs = std::make_unique<db::TQuery>();
  grDocs = new ui::TDBGrid(*qDocs, tsDocs);
  grDocs->setObjectName("grDocs");
  grDocs->setGeometry(4, 30, 444, 384);
  grDocs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grDocs->setSelectionBehavior(QAbstractItemView::SelectRows);
  q = std::make_unique<db::TQuery>();
}

// The title row's columns shown by the pages.
void TfmPMDoc::BindTitle() {
  // Each control is tied to a column of the title row by name. Code that changes a control has to
  // post the row afterwards, as sbZUCngBldClick does, for the table to see it.
  tabTitle.edits.Bind(mmZUCng, "Исходные_номера");
  tabTitle.edits.Bind(edCustOrg, "Организация");
  tabTitle.edits.Bind(mmCustPost, "Должность");
  tabTitle.edits.Bind(edCustSign, "Подпись");
  tabTitle.edits.Bind(edCadF, "КИ_Фамилия");
  tabTitle.edits.Bind(edCadI, "КИ_Имя");
  tabTitle.edits.Bind(edCadO, "КИ_Отчество");
  tabTitle.edits.Bind(edCadNo, "КИ_Номер");
  tabTitle.edits.Bind(edCadPhone, "КИ_Телефон");
  tabTitle.edits.Bind(edCadAddr, "КИ_Адрес");
  tabTitle.edits.Bind(edCadEmail, "КИ_EMail");
  tabTitle.edits.Bind(edCadOrg, "КИ_Организация");
  tabTitle.edits.Bind(mmCadPost, "КИ_Должность");
  tabTitle.edits.Bind(mmSigned, "Утвержден");
}

void TfmPMDoc::ConnectHandlers() {
  // Turns a parameterless method into a slot that runs under RunHandled. The returned lambda
  // copies the method pointer, so it stays valid after this function returns.
  const auto handled = [this](auto handler) {
    return [this, handler] { RunHandled([this, handler] { (this->*handler)(); }); };
  };
  connect(cbCheckAll, &QToolButton::clicked, this, [this] { RunHandled([this] { cbCheckClick(1); }); });
  connect(cbCheckNone, &QToolButton::clicked, this, [this] { RunHandled([this] { cbCheckClick(0); }); });
  connect(clb, &QListWidget::itemClicked, this, handled(&TfmPMDoc::clbClick));
  connect(clb, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    RunHandled([this, item] { clbDblClick(clb->row(item)); });
  });
  connect(sbCustSpr, &QToolButton::clicked, this, handled(&TfmPMDoc::sbCustSprClick));
  connect(bbCISpr, &QToolButton::clicked, this, handled(&TfmPMDoc::bbCISprClick));
  connect(sbZUCngBld, &QToolButton::clicked, this, handled(&TfmPMDoc::sbZUCngBldClick));
  // A double click on a document does the same as the edit button, whose tag is 1.
  connect(grDocs, &QAbstractItemView::doubleClicked, this, [this] { RunHandled([this] { tbDocClick(1); }); });
  // Goes through EndWithDocument instead of RunHandled because bbOkClick returns a result that the
  // closing of the dialog depends on.
  connect(bbOk, &QPushButton::clicked, this, [this] { EndWithDocument([this] { return bbOkClick(); }); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmPMDoc::~TfmPMDoc() = default;

void TfmPMDoc::FormShow() {
  clb->setItemDelegate(new TSectionDelegate(WinScale, clb));
  OpenDatabases(reports::ProjectFolder(*MI), "Титульный_проект");
  MI->SetCoordSys("Table", "Участки");
  // Needs the map tables and so follows the opening of the databases. It sets only which sections
  // can be used; the saved settings are loaded after it.
  OfferSections();
  LoadFormSettings(*this, "Окно_Проект_межевания", con);
  // The query was created bare in BuildDocsPage, so it needs its connection and statement before
  // it can be opened.
  qDocs->SetConnection(con);
  qDocs->SetSQL(parcels::kBasicDocumentsSql);
  // A deletion removes the project's entry, never the document another entry may cite.
  qDocs->SetUpdateTable("Basic_Documents");
  qDocs->Open();
  grDocs->SetColumns({{1, 40, false, true, "Прил"},
                      {2, 40, false, true, "Док"},
                      {8, 160, true, true, "Наименование"},
                      {9, 50, false, true, "Серия"},
                      {10, 60, false, true, "Номер"},
                      {11, 80, false, true, "Дата выдачи"}});
  // The grid is refreshed only once the query is open and the columns are set.
  grDocs->Reload();
  clb->setCurrentRow(0);
  // Selecting a row from code does not raise itemClicked, so the handler is called directly.
  clbClick();
  clb->setFocus();
}

void TfmPMDoc::OfferSections() {
  TMapInfo& mi = *MI;
  // Title and content need no data of their own. The three parcel sections start disabled and are
  // enabled below only when matching parcels are found.
  for (int i : {psTitle, psContent}) clb->SetItemEnabled(i, true);
  for (int i : {psNewData, psChangeData, psAccessData}) clb->SetItemEnabled(i, false);
  {
    // One row per parcel status, with the number of parcels in the second column, limited to the
    // project's parcel types. NoSelect keeps the query from changing the selection in the map
    // window.
    mi.Exec("Select Статус_участка, Count(*) From %s Where Тип_участка in (%s) Group By Статус_участка Order By "
            "Статус_участка Into %s NoSelect",
            {"Участки", kProjectParcelTypes, "q_zu_new"});
    TQueryTable groups(mi, "q_zu_new");
    for (mi.Fetch(groups.Name(), fdFirst); !mi.EOT(groups.Name()); mi.Fetch(groups.Name(), fdNext)) {
      // COL2 is the count; a group without parcels enables nothing.
      if (mi.Eval("%s.COL2", {groups.Name()}).AsInteger <= 0) continue;
      const std::string status = reports::ColumnText(mi, groups.Name(), "Статус_участка");
      // "образ" enables the section on new parcels and "измен" the one on changed parcels. Either
      // of them also enables the access section, so with only "измен" present the new-parcels
      // section stays off and the other two are on.
      if (!clb->ItemEnabled(psNewData) && status == "образ") {
        clb->SetItemEnabled(psNewData, true);
        clb->SetItemEnabled(psAccessData, true);
      } else if (!clb->ItemEnabled(psChangeData) && status == "измен") {
        clb->SetItemEnabled(psChangeData, true);
        clb->SetItemEnabled(psAccessData, true);
      }
    }
  }
  // The name q_zu_new is used a second time here. The block above ends first, so the earlier table
  // object is gone before the query writes to that name again.
  mi.Exec(kRowsByFirstColumn, {"Проектный_план_листы", "q_zu_new"});
  TQueryTable sheets(mi, "q_zu_new");
  // The plan can be made only when the project has at least one plan sheet.
  clb->SetItemEnabled(psPlan, sheets.RowCount() > 0);
}

void TfmPMDoc::cbCheckClick(int tag) {
  if (tag == 1) {
    // Sections that are not enabled are unticked here, not skipped, so a tick left on one of them
    // does not reach the document.
    for (int i = 0; i < psCount; ++i) clb->SetChecked(i, clb->ItemEnabled(i));
  } else {
    // Clearing starts at the explanatory note, so the title and the content before it keep the
    // ticks they have.
    for (int i = psNote; i < psCount; ++i) clb->SetChecked(i, false);
  }
}

void TfmPMDoc::clbDblClick(int index) {
  // Guards against a double click without a valid row and against ticking a section the project
  // has no data for.
  if (index >= 0 && clb->ItemEnabled(index)) clb->SetChecked(index, !clb->Checked(index));
}

void TfmPMDoc::clbClick() {
  // Besides being the list's click handler, this is how the other methods store pending title
  // edits. The check lets it be called before the title table is open.
  if (tabTitle.Active()) tabTitle.Post();
}

void TfmPMDoc::sbCustSprClick() {
  PickIntoRow("Организации", {"Организация", "Должность", "Подпись"}, reference::TFieldSerch::fsByName);
}

void TfmPMDoc::bbCISprClick() {
  PickIntoRow("Кадастровые_инженеры",
              {"КИ_Фамилия", "КИ_Имя", "КИ_Отчество", "КИ_Номер", "КИ_Телефон", "КИ_Адрес", "КИ_EMail",
               "КИ_Организация", "КИ_Должность"},
              reference::TFieldSerch::fsByName);
}

void TfmPMDoc::sbZUCngBldClick() {
  // The question is asked only when there is something to lose; an empty memo is filled at once,
  // and any answer but Yes leaves the numbers as they are.
  if (!mmZUCng->toPlainText().isEmpty() &&
      ui::MessageBox({ui::OwnerWindow(), "Заменить ранее созданные номера участков?", "Предупреждение",
                      ui::TMsgButtons::mbYesNo}) != ui::TModalResult::mrYes) {
    return;
  }
  TMapInfo& mi = *MI;
  std::string numbers;
  {
    // Takes the parcels of kinds "ЗУ" and "ЕЗ" whose status is "измен". The block ends the query
    // table's life before a message or an edit follows.
    SelectParcelGroups(mi, "\"ЗУ\", \"ЕЗ\"", "\"измен\"", "", "q_zu_cng");
    TQueryTable parcels(mi, "q_zu_cng");
    for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
      numbers += reports::ColumnText(mi, parcels.Name(), "Кад_номер") + ", ";
    }
  }
  // Must precede the trimming below: subtracting 2 from the size of an empty string would wrap
  // round to a huge length.
  if (numbers.empty()) {
    ui::ShowInformation("В слое Участки отсутствуют измененные земельные участки.");
    return;
  }
  // Every number was added with ", " after it, so "A, B, " becomes "A, B" here.
  numbers.resize(numbers.size() - 2);
  mmZUCng->setPlainText(QString::fromStdString(numbers));
  // Setting the text changes only the control; posting brings it into the title row that the
  // document is made from.
  tabTitle.Post();
}

void TfmPMDoc::ReloadDocs(const std::string& id) {
  // Closing and reopening runs the statement again, which is how rows written by the document
  // editors become visible.
  qDocs->Close();
  qDocs->Open();
  // Moves back to the given document before the grid is refreshed. An empty ID, passed after a
  // deletion or a pick from the reference list, leaves the position where opening put it.
  if (!id.empty()) qDocs->Locate("ID", db::TValue(id));
  grDocs->Reload();
}

void TfmPMDoc::tbDocClick(int tag) {
  grDocs->clearSelection();
  // Reads the first column of the current row, so it is called only after the check that the query
  // has rows.
  const auto currentId = [this] { return qDocs->Field(0).AsString(); };
  switch (tag) {
    case 0: {
      // An empty ID asks the editor for a new document; the ID it leaves here on success is then
      // used to find the new row.
      std::string id;
      if (parcels::EditBasicDocument(this, con, conSpr, id, WinScale)) ReloadDocs(id);
      break;
    }
    case 1: {
      if (qDocs->IsEmpty()) break;
      std::string id = currentId();
      if (parcels::EditBasicDocument(this, con, conSpr, id, WinScale)) ReloadDocs(id);
      break;
    }
    case 2:
      if (qDocs->IsEmpty()) break;
      if (ui::MessageBox({ui::OwnerWindow(), "Вы действительно хотите удалить выбранную строку?", "Предупреждение",
                          ui::TMsgButtons::mbYesNo}) != ui::TModalResult::mrYes) {
        break;
      }
      // Must run while the cursor still stands on the row the user confirmed; the reload that
      // follows moves it.
      qDocs->Delete();
      ReloadDocs("");
      break;
    case 3:
      // The reference connection comes first here and the project's second, the reverse of
      // EditBasicDocument above.
      if (parcels::SelectBasicDocuments(this, conSpr, con, WinScale)) ReloadDocs("");
      break;
    default:
      break;
  }
  // The highlight was cleared on entry, so it is restored after every action, cancelled ones
  // included, to show the row the query stands on.
  if (!qDocs->IsEmpty()) grDocs->SelectRecNo(qDocs->RecNo());
}

bool TfmPMDoc::bbOkClick() {
  RequireShown();
  // Stores what was typed last, since the name below and the report both read the title table.
  clbClick();
  const db::TTable& title = tabTitle.Table();
  // Surname, name and patronymic joined by blanks. Trimming removes the blanks that missing outer
  // parts leave: with only a surname the result is that surname alone.
  const std::string target = text::Trim(text::Format(
      "%s %s %s", {title.FieldByName("КИ_Фамилия").AsString(), title.FieldByName("КИ_Имя").AsString(),
                   title.FieldByName("КИ_Отчество").AsString()}));
  const auto ticked = [this](int i) { return clb->Checked(i); };
  const uint8_t legend = static_cast<uint8_t>(cbUslPlan->currentIndex());
  const bool cadResume = cbCadResume->isChecked();
  db::TTable& tab = tabTitle.Table();
  // Sized to psCount in advance, because the loop below assigns by index.
  std::vector<reports::TSection> sections(psCount);
  // One builder per section, in the order of kSections. Most capture this method's locals by
  // reference, so they may run only while it is still executing, as they do inside RunDocument.
  const std::function<void(reports::TReport&)> builders[psCount] = {
      [&](reports::TReport& r) { r.pmTitle(tab, q.get()); },
      [&](reports::TReport& r) {
        // The content page lists the other sections, so it is given their ticks, and the
        // engineer's conclusion is added by a choice of its own. These arguments and the ticks
        // stored in `sections` come from the same list and therefore agree.
        r.pmContent(ticked(psTitle), ticked(psNote), ticked(psBasicData), ticked(psNewData), ticked(psChangeData),
                    ticked(psAccessData), ticked(psPlan), cadResume);
      },
      [](reports::TReport& r) { r.pmNote(); },
      [&](reports::TReport& r) { r.BasicData(1, &tab, nullptr, qDocs.get(), q.get(), parcels::SourceDocumentDateWords); },
      [](reports::TReport& r) { r.pmNewData(); },
      [](reports::TReport& r) { r.pmChangeData(); },
      [](reports::TReport& r) { r.pmAccessData(); },
      [&](reports::TReport& r) { r.Scheme(4, legend, false, false, 0, 0, "", target, "", "", nullptr); },
  };
  // The unticked sections are passed on too, with their flag false, so an index in `sections`
  // still means the same section.
  for (int i = 0; i < psCount; ++i) sections[i] = {kSections[i].progress, ticked(i), builders[i], SectionName(i)};

  return reports::Answered(RunDocument(
      *MI, std::make_unique<reports::TReport>(MI.get(), con, conSpr, CfgBase, AppPath, reports::kBlankCommon),
      {.projectFolder = PrjPath,
       .fileName = "_Проект межевания.xml",
       .caption = "Формирование проекта межевания",
       .totalMax = 14,
       .start = "Создание проекта межевания...",
       .parcels = {reports::kParcelTypes, reports::kActParcelStatuses}},
      [&](reports::TReport& report) { return report.BuildSections(sections); }));
}

void TfmPMDoc::BeforeClose() {
  // The document query is closed while the connection is still there; the choices are then saved
  // under the name FormShow loads them from, provided a connection was made.
  if (qDocs) qDocs->Close();
  if (con) SaveFormSettings(*this, "Окно_Проект_межевания", con);
}

}  // namespace zemdesk::land_management

ZD_EXPORT uint8_t ProjectDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  return zemdesk::land_management::RunLandDialog<zemdesk::land_management::TfmPMDoc>(automation, owner, folder);
}
