// The values the map-plan and the location description print over the sample, each compared with
// where it came from, read apart from the writers: the object's points and contours from the
// layers through the GIS, the passages, the methods and the fixings from the databases through
// SQL. Tables are read as an engineer reads them, cell by cell under their headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <QComboBox>

#include "map_plan_report_fixture.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "reports/fixing_kind.h"
#include "reports/xml_report.h"
#include "support/numbers.h"
#include "support/planted_values.h"
#include "support/word_tables.h"

namespace zemdesk::land_management {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kPointsCaption = "Сведения о характерных точках границ";
constexpr const char* kPartsCaption = "Сведения о характерных точках частей границ";
constexpr const char* kLabel = "Обозначение характерных точек границ";

// One point of the object's point layer.
struct TLayerPoint {
  std::string object, id, label, method, fixing, mt;
  int polygon = 0;
  double x = 0, y = 0, oldX = 0, oldY = 0;
};

// One contour of the object's layer that is not removed.
struct TLayerObject {
  std::string id;
  bool region = false;
  std::vector<std::vector<TLayerPoint>> polygons;  // its points by polygon, each in point order
};

// A coordinate to the centimetre as the register prints it; "-" for none.
std::string Centimetres(double value) {
  const std::string text = zdtest::Hundredths(value);
  return text == "0.00" ? "-" : text;
}

std::string OrDash(const std::string& s) { return s.empty() ? "-" : s; }

class MapPlanValuesTest : public MapPlanReportTest {
 protected:
  // The contours that are not removed, by their key, with their points read from the layers.
  std::vector<TLayerObject> LayerObjects() {
    std::map<std::string, TLayerObject> objects;
    Do("Fetch First From Объекты_земл");
    while (Eval("EOT(Объекты_земл)") == "F") {
      if (Eval("Объекты_земл.Тип_контура") != "удал") {
        TLayerObject& o = objects[Eval("Объекты_земл.ID_объекта")];
        o.id = Eval("Объекты_земл.ID_объекта");
        o.region = Eval("Str$(Объекты_земл.obj)") == "Region";
      }
      Do("Fetch Next From Объекты_земл");
    }
    std::vector<TLayerPoint> points;
    Do("Fetch First From Объекты_земл_точки");
    while (Eval("EOT(Объекты_земл_точки)") == "F") {
      const auto column = [&](const char* name) { return Eval(std::string("Объекты_земл_точки.") + name); };
      points.push_back({column("ID_объекта"), column("ID_точки"), column("Номер_точки"), column("Метод_ОК"),
                        column("Закрепление"), column("Mt"), std::stoi(column("Nпол")), std::stod(column("Xнов")),
                        std::stod(column("Yнов")), std::stod(column("Xст")), std::stod(column("Yст"))});
      Do("Fetch Next From Объекты_земл_точки");
    }
    std::sort(points.begin(), points.end(), [](const TLayerPoint& a, const TLayerPoint& b) {
      return std::tie(a.object, a.polygon, a.id) < std::tie(b.object, b.polygon, b.id);
    });
    for (const TLayerPoint& p : points) {
      const auto o = objects.find(p.object);
      if (o == objects.end()) continue;
      auto& polygons = o->second.polygons;
      if (polygons.size() < static_cast<size_t>(p.polygon)) polygons.resize(p.polygon);
      polygons[p.polygon - 1].push_back(p);
    }
    std::vector<TLayerObject> list;
    for (auto& [key, o] : objects) list.push_back(o);
    return list;
  }

  std::string MethodName(const std::string& code) {
    return Value("Select Content From dGeopointOpred Where ID = '" + code + "'");
  }
  std::string FixingName(const std::string& code) {
    if (code.empty() || code == reports::kNoFixingCode) return "-";
    const std::string name = Value("Select Наименование From Виды_закрепления Where ID = '" + code + "'", true);
    return name == "<none>" ? code : name;
  }

  // A point's row as its reader takes it: the label, the old pair of a changed object, the new
  // pair, the method and Mt (one cell in the map-plan, two in the location description), and the
  // fixing.
  std::string PointRow(const TLayerPoint& p, bool mapPlan, bool changed) {
    std::string row = p.label;
    if (changed) row += "|" + Centimetres(p.oldY) + "|" + Centimetres(p.oldX);
    row += "|" + Centimetres(p.y) + "|" + Centimetres(p.x);
    const std::string method = MethodName(p.method);
    row += mapPlan ? "|" + method + " " + p.mt : "|" + OrDash(method) + "|" + OrDash(p.mt);
    return row + "|" + FixingName(p.fixing);
  }

  // The headings the point rows are read under, in the order of PointRow's cells.
  static Rows PointHeadings(bool mapPlan, bool changed, const std::string& fixing) {
    // A changed object's table heads the existing and the refined coordinates each over their X
    // and Y: its point rows are read under that lower heading row, whose other cells are merged
    // from the row above.
    if (changed) {
      Rows headings = {"", "X", "Y", "X", "Y", ""};
      if (!mapPlan) headings.push_back("");
      headings.push_back("");
      return headings;
    }
    Rows headings = {kLabel, "X, м", "Y, м"};
    if (mapPlan) {
      headings.push_back("Метод определения координат и средняя квадратическая погрешность положения точки (Mt), м");
    } else {
      headings.insert(headings.end(),
                      {"Метод определения координат", "Средняя квадратическая погрешность положения точки (Mt), м"});
    }
    headings.push_back(fixing);
    return headings;
  }

  // Walks the contours as the point pass does: `caption` before each contour in parts, `blank`
  // between two polygons of one contour (of any two polygons without parts in the map-plan),
  // `polygon` for each polygon.
  static void Walk(const std::vector<TLayerObject>& objects, bool parts, const std::function<void(int)>& caption,
                   const std::function<void()>& blank,
                   const std::function<void(const TLayerObject&, const std::vector<TLayerPoint>&)>& polygon) {
    int n = 0;
    bool any = false;
    for (const TLayerObject& o : objects) {
      if (parts) {
        caption(++n);
        any = false;
      }
      for (const auto& points : o.polygons) {
        if (any) blank();
        polygon(o, points);
        any = any || !points.empty();
      }
    }
  }

  // The rows the point table should hold; a closed ring ends on its first point again.
  Rows ExpectedPoints(const std::vector<TLayerObject>& objects, bool mapPlan, bool changed, bool parts, bool closedAll) {
    Rows rows;
    const size_t cells = PointHeadings(mapPlan, changed, "").size();
    std::string blank = " ";
    for (size_t i = 1; i < cells; ++i) blank += "| ";
    Walk(
        objects, parts, [&](int n) { rows.push_back("Часть N " + std::to_string(n)); }, [&] { rows.push_back(blank); },
        [&](const TLayerObject& o, const std::vector<TLayerPoint>& polygon) {
          for (const TLayerPoint& p : polygon) rows.push_back(PointRow(p, mapPlan, changed));
          if ((mapPlan ? closedAll : o.region) && !polygon.empty()) rows.push_back(PointRow(polygon.front(), mapPlan, changed));
        });
    return rows;
  }

  struct TPassageRow {
    std::string from, to;
    std::string row;
  };

  // The passages in the dialog's order, each row "from|to|text" (with the changed object's length
  // between, which the document leaves to the engineer).
  std::vector<TPassageRow> PassageRows(bool changed) {
    db::TQuery q(con_);
    q.SetSQL("Select Точка1, Точка2, Прохождение From Прохождения Order By Nn, ID");
    q.Open();
    std::vector<TPassageRow> rows;
    for (q.First(); !q.Eof(); q.Next()) {
      rows.push_back({q.Field(0).AsString(), q.Field(1).AsString(),
                      OrDash(q.Field(0).AsString()) + "|" + OrDash(q.Field(1).AsString()) + (changed ? "|-|" : "|") +
                          OrDash(q.Field(2).AsString())});
    }
    return rows;
  }
  Rows Passages(bool changed) {
    Rows rows;
    for (const TPassageRow& p : PassageRows(changed)) rows.push_back(p.row);
    return rows;
  }

  // The passage tables of the map-plan as their reader takes them: a passage goes with the
  // polygon that has both its points (its first alone when it names no second), under that
  // polygon's part, a blank row between two polygons' passages of one table; a part without
  // passages has no table. The passages along no printed polygon follow in a table of their own
  // (the one table's last rows without parts).
  std::vector<Rows> ExpectedPassageTables(const std::vector<TLayerObject>& objects, bool changed, bool parts) {
    std::vector<TPassageRow> passages = PassageRows(changed);
    std::vector<bool> placed(passages.size(), false);
    std::vector<Rows> tables(1);
    const std::string blank = changed ? " | | | " : " | | ";
    Walk(
        objects, parts,
        [&](int n) {
          if (tables.back().size() <= 1) tables.pop_back();
          tables.push_back({"Часть N " + std::to_string(n)});
        },
        [] {},
        [&](const TLayerObject&, const std::vector<TLayerPoint>& polygon) {
          const auto on = [&](const std::string& label) {
            return std::any_of(polygon.begin(), polygon.end(), [&](const TLayerPoint& p) { return p.label == label; });
          };
          bool first = true;
          for (size_t i = 0; i < passages.size(); ++i) {
            if (placed[i] || !on(passages[i].from) || (!passages[i].to.empty() && !on(passages[i].to))) continue;
            Rows& table = tables.back();
            if (first && table.size() > (parts ? 1u : 0u)) table.push_back(blank);
            first = false;
            table.push_back(passages[i].row);
            placed[i] = true;
          }
        });
    if (parts && tables.back().size() <= 1) tables.pop_back();
    if (parts) tables.emplace_back();
    for (size_t i = 0; i < passages.size(); ++i) {
      if (!placed[i]) tables.back().push_back(passages[i].row);
    }
    if (tables.back().empty()) tables.pop_back();
    return tables;
  }

  std::unique_ptr<reports::TXmlReport> Written() {
    for (const auto& b : boxes_.Boxes()) ADD_FAILURE() << b.caption << ": " << b.text;
    return zdtest::ReadReport(Document());
  }

  // Fixings, old coordinates and passages the sample lacks: a known fixing, an unknown code and
  // the code of "no fixing"; old pairs on the first contour; passages in an order of their own.
  void AddWhatTheSampleLacks() {
    const std::string fixing = Value("Select Top 1 ID From Виды_закрепления Where ID <> '626003000000'", true);
    Do("Update Объекты_земл_точки Set Закрепление = \"" + fixing + "\" Where ID_точки = \"о02\"");
    Do("Update Объекты_земл_точки Set Закрепление = \"999\" Where ID_точки = \"о03\"");
    Do("Update Объекты_земл_точки Set Закрепление = \"626003000000\" Where ID_точки = \"о04\"");
    Do("Update Объекты_земл_точки Set Xст = Xнов - 1.234, Yст = Yнов + 2.345 Where ID_объекта = \"1\" and Nпол = 1");
    Do("Update Объекты_земл_точки Set Mt = 0.25, Метод_ОК = \"692003000000\" Where ID_точки = \"о12\"");
    Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (2, '4', '6', 'по забору'), (1, '1', '4', "
         "'по меже'), (3, '15', '', 'по дороге')");
  }

  // A value of the program's reference book (`spr`) or of the project's database.
  std::string Value(const std::string& sql, bool spr = false) {
    if (!spr) return TSampleProjectTest::Value(sql);
    if (!spr_) spr_ = std::make_shared<db::TConnection>("Data Source=" + ProgramFolder() + "Справочники.mdb");
    return zdtest::FirstValue(spr_, sql, "<none>");
  }

  std::shared_ptr<db::TConnection> spr_;  // the reference books, opened at the first lookup
};

TEST_F(MapPlanValuesTest, ThePointTablesHoldTheLayersPointsUnderTheirHeadings) {
  const struct {
    const char* name;
    bool mapPlan;
    bool changed;
    bool withoutLines;  // the object's polyline deleted: the map-plan closes its rings, no parts
  } cases[] = {
      {"map-plan in parts", true, false, false},
      {"changed map-plan", true, true, false},
      {"location description", false, false, false},
      {"changed location description", false, true, false},
      // Last: the polyline stays deleted.
      {"map-plan of regions alone", true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Document());
    Exec("Delete From Прохождения");
    AddWhatTheSampleLacks();
    if (c.withoutLines) {
      Do("Delete From Объекты_земл Where Str$(obj) = \"Polyline\"");
    }
    Exec("Update Титульный_картаплан Set Тип_отчета = " + std::string(c.mapPlan ? "0" : "1") +
         ", Статус_Объекта = " + (c.changed ? "1" : "0"));
    ASSERT_TRUE(Report([&](TfmKPDoc& form) { TickAllButThePlan(form, c.mapPlan); }));
    const auto doc = Written();
    const std::vector<TLayerObject> objects = LayerObjects();
    const bool parts = c.mapPlan ? !c.withoutLines : objects.size() >= 2;
    // The location description's changed section names the point's sign, as its report kind does.
    const Rows headings = PointHeadings(c.mapPlan, c.changed,
                                        !c.mapPlan && c.changed ? "Описание обозначения точки" : "Описание закрепления точки");

    // Only the section of the object's status fills its tables; the other keeps its prototype rows.
    const auto points = zdtest::TablesCaptioned(doc->Body, kPointsCaption);
    const auto inParts = zdtest::TablesCaptioned(doc->Body, kPartsCaption);
    ASSERT_EQ(points.size(), 2u);
    // Each part's points are a table of their own: the filled section's stand together.
    const size_t filledParts = parts ? inParts.size() - 1 : 1;
    ASSERT_GE(filledParts, 1u);
    const size_t filled = c.changed ? 1 : 0;
    const size_t firstFilledPart = c.changed ? 1 : 0;
    const size_t otherParts = c.changed ? 0 : inParts.size() - 1;
    const Rows expected = ExpectedPoints(objects, c.mapPlan, c.changed, parts, !parts);
    ASSERT_GE(expected.size(), 17u);
    Rows underParts;
    for (size_t t = firstFilledPart; t < firstFilledPart + filledParts; ++t) {
      const Rows rows = inParts[t].Under(headings);
      underParts.insert(underParts.end(), rows.begin(), rows.end());
    }
    EXPECT_EQ(parts ? underParts : points[filled].Under(headings), expected);
    const std::string dashes = c.mapPlan ? "-|-|-|-|-" : "-|-|-|-|-|-";
    EXPECT_EQ((parts ? points[filled] : inParts[firstFilledPart]).Rows().back(), dashes + (c.changed ? "|-|-" : ""))
        << "the unused table keeps its prototype row";
    for (const auto& other : {points[1 - filled], inParts[otherParts]}) {
      EXPECT_EQ(other.Rows().back(), dashes + (!c.changed ? "|-|-" : "")) << "the other section is left blank";
    }

    const auto passages = zdtest::TablesCaptioned(doc->Body, c.mapPlan ? "Сведения о частях границ"
                                                                       : "Обозначение части границы: от т.|до т.|"
                                                                         "Описание прохождения части границы");
    if (c.mapPlan) {
      // Each part's passages are a table of their own: the filled section's stand together.
      const std::vector<Rows> expectedPassages = ExpectedPassageTables(objects, c.changed, parts);
      ASSERT_EQ(passages.size(), expectedPassages.size() + 1);
      Rows passageHeadings = {"Обозначение части границы: от т.", "до т."};
      if (c.changed) passageHeadings.push_back("Горизонтальное проложение (S), м");
      passageHeadings.push_back("Описание прохождения части границы");
      for (size_t t = 0; t < expectedPassages.size(); ++t) {
        EXPECT_EQ(passages[t + filled].Under(passageHeadings), expectedPassages[t]) << "passage table " << t;
      }
    } else {
      // The location description lists the passages alone, in a section of their own.
      ASSERT_EQ(passages.size(), 1u);
      EXPECT_EQ(passages[0].Under({"Обозначение части границы: от т.", "до т.", "Описание прохождения части границы"}),
                Passages(false));
    }
  }
}

// The object's area "P ± ΔP" under its characteristic: P the regions that are not removed (their
// declared areas, else the drawn ones) in whole metres, ΔP by the chosen formula with the first
// region's Mt and shape; in hectares both to two decimals.
TEST_F(MapPlanValuesTest, TheAreaRowHoldsTheRegionsAreaWithItsError) {
  const struct {
    const char* name;
    bool mapPlan;
    int formula;
    bool hectares;
  } cases[] = {
      {"map-plan, 3.5 Mt √P", true, 0, false},
      {"map-plan, by the shape", true, 1, false},
      {"map-plan, twice by the shape, hectares", true, 2, true},
      {"location description takes 3.5 Mt √P", false, 2, false},
  };
  double P = 0, Mt = -1, K = 0;
  Do("Fetch First From Объекты_земл");
  while (Eval("EOT(Объекты_земл)") == "F") {
    if (Eval("Объекты_земл.Тип_контура") != "удал" && Eval("Str$(Объекты_земл.obj)") == "Region") {
      const double declared = std::stod(Eval("Объекты_земл.Площадь_декл"));
      P += declared != 0 ? declared : std::round(std::stod(Eval("CartesianArea(Объекты_земл.obj, \"sq m\")")) * 100) / 100;
      if (Mt < 0) {
        Mt = std::stod(Eval("Объекты_земл.Mt"));
        const double dx = std::stod(Eval("ObjectGeography(Объекты_земл.obj, 3)")) -
                          std::stod(Eval("ObjectGeography(Объекты_земл.obj, 1)"));
        const double dy = std::stod(Eval("ObjectGeography(Объекты_земл.obj, 4)")) -
                          std::stod(Eval("ObjectGeography(Объекты_земл.obj, 2)"));
        K = dx != 0 ? dy / dx : 0;
      }
    }
    Do("Fetch Next From Объекты_земл");
  }
  P = std::floor(P + 0.5);
  ASSERT_GT(Mt, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Document());
    Exec(std::string("Update Титульный_картаплан Set Тип_отчета = ") + (c.mapPlan ? "0" : "1") +
         ", Ед_изм_площади = " + std::string(c.hectares ? "1" : "0"));
    ASSERT_TRUE(Report([&](TfmKPDoc& form) {
      form.cbFormula->setCurrentIndex(c.formula);
      TickAllButThePlan(form, c.mapPlan);
    }));
    const auto doc = Written();
    const int formula = c.mapPlan ? c.formula : 0;
    double dP = formula == 0 ? 3.5 * Mt * std::sqrt(P) : Mt * std::sqrt(P) * std::sqrt(K * K + 1) / std::sqrt(2 * K);
    if (formula == 2) dP *= 2;
    dP = dP > 0 && dP < 1 ? 1 : std::floor(dP + 0.5);
    const auto general = [](double v) {
      std::ostringstream out;
      out << std::round(v * 100) / 100;
      return out.str();
    };
    const std::string area = c.hectares ? general(P / 10000) + " ± " + general(dP / 10000)
                                        : general(P) + " ± " + general(dP);
    const auto tables = zdtest::TablesCaptioned(doc->Body, "№ п/п|Наименование характеристики|Значение характеристики");
    ASSERT_EQ(tables.size(), 1u);
    const Rows rows = tables[0].Under({"№ п/п", "Наименование характеристики", "Значение характеристики"});
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], "2|Площадь ЗОУИТ (P ± ΔP), " + std::string(c.hectares ? "га" : "м²") + "|" + area);
  }
}

// Every stored date and size the map-plan prints, planted with what is no date or no size: the
// section is not made and its box names the field and the row as the exchange files refuse them,
// the map-plan is not handed over, and no made-up date such as "30.12.1899" shows anywhere; no date
// or no size given prints as before. The zone with its permitted uses and term prints them all.
TEST_F(MapPlanValuesTest, AStoredValueThatIsNotWhatItsColumnHoldsIsRefusedByFieldAndRow) {
  Exec("Update Титульный_картаплан Set BoundaryType = 7");
  const std::string documentRow = " на странице \"Перечень документов\" документа в строке 1 перечня документов";
  const struct {
    int section;        // in the map-plan's list
    std::string sql;    // "%s" the value planted
    std::string field;  // as the refusal names it
    int digits = 0;     // a size's digits the register takes; 0 for a date
  } fields[] = {
      {0, "Update Титульный_картаплан Set Исполнитель_Дата_подписания = %s", "Поле \"Дата подписания\""},
      {0, "Update Титульный_картаплан Set Хранение_Дата_передачи = %s", "Поле \"Дата передачи\""},
      {0, "Update Заказчики_картаплан Set Дата_подписания = %s Where Nn = 1",
       "Поле \"Дата подписания\" окна \"Сведения о заказчике\", заказчик 1"},
      {0, "Update Заказчики_картаплан Set ОЛ_Дата_выдачи = %s Where Nn = 2",
       "Поле \"Дата выдачи\" окна \"Сведения о заказчике\", заказчик 2"},
      {2, "Update Перечень_документов_картаплан Set Дата_выдачи = %s", "Поле \"Дата выдачи\"" + documentRow},
      {2, "Update Перечень_документов_картаплан Set Дата_создания_карты = %s", "Поле \"Дата создания\"" + documentRow},
      {3, "Update Титульный_картаплан Set Сер_дата_начала = %s", "Поле \"Дата начала действия\""},
      {3, "Update Титульный_картаплан Set Сер_дата_прекращения = %s", "Поле \"Дата прекр. действия\""},
      {3, "Update Utilizations_KP Set Range_Min = %s Where Kind = 0",
       "Поле \"Минимум (кв. м.)\" окна \"Вид использования\" вида использования \"Для ведения личного подсобного "
       "хозяйства\"",
       18},
  };
  for (const auto& f : fields) {
    for (const zdtest::TPlantedValue& value : zdtest::kPlantedValues) {
      SCOPED_TRACE(f.field + " = " + value.sql);
      Exec(text::Format(f.sql, {std::string(value.sql)}));
      std::filesystem::remove(Document());
      zdtest::TMessageBoxRecorder boxes;
      const bool answered = Report([&](TfmKPDoc& form) {
        for (int i = 0; i < form.clbKP->count(); ++i) form.clbKP->SetChecked(i, i == f.section);
      });
      const std::string refusal = zdtest::PlantedRefusal(value, f.field, f.digits);
      EXPECT_EQ(answered, refusal.empty());
      EXPECT_EQ(std::filesystem::exists(Document()), refusal.empty());
      if (refusal.empty()) {
        EXPECT_FALSE(zdtest::AnyBoxSays(boxes, f.field));
        EXPECT_EQ(Saved().find("1899"), std::string::npos);
      } else {
        EXPECT_EQ(zdtest::BoxesEndingWith(boxes, refusal), 1u);
      }
      EXPECT_FALSE(zdtest::AnyBoxSays(boxes, "1899"));
    }
  }
}

}  // namespace
}  // namespace zemdesk::land_management
