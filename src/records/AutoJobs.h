#pragma once
// The batch jobs of the equipment, contract and staff lists: scrapping assets
// at the end of their service life, the rent of lent assets, the detail rows
// of one asset, the lease state of contract objects and the service years
// and ages of employees. Each works on the open account set in one
// transaction and tells its outcome; a failure keeps every row as it was,
// is logged and is shown.
#include <QDate>
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlSystem {

// Assets whose BeginDate + UseYears × 365 days lies before today become
// "已报废".
void EquipAutoBF();
// SumRent of every lending (Equip_IO, "借出") = days since JCDate × DayRent.
void EquipAutoCalcRent();
// One detail row per unit of the asset of the grid's current row, into the
// table of layout layoutId (5120), while the asset awaits its approval.
void EquipAutoBuildFS(const Flex::FlexGrid& grid, int layoutId);

// The columns of a DBTblList row the jobs read; false (info untouched) when
// the row does not exist.
struct TblListInfo {
    QString tblName, autoCode, preCode, format, dateField;
};
bool InitTblListInfo(int id, TblListInfo& info);

// The daily job of a list's table (rs_employee: service and ages; ht_zwb:
// lease states): run when forced, or on the first call of a new day.
void RunAutoCalcForTable(const QString& tableName, bool bForce);
void HTZWAutoCalc();
void RSAutoCalcAge();

// Whole calendar boundaries between two days, as the stored figures count
// them: years (2023-12-31 to 2024-01-01 is one) and months.
int YearsBetween(const QDate& from, const QDate& to);
int MonthsBetween(const QDate& from, const QDate& to);
// "3年:4月" of a number of months.
QString YearMonthText(int months);

}  // namespace mdlSystem
