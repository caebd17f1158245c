#pragma once
// The steps of the shop day, in the order a user takes them; each one a
// small function that fails with UserHands::StepFailure, naming what went
// wrong. What a step finds (bill numbers, stock) is kept in the Day for
// the steps after it.
#include "core/Money.h"

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QPushButton;
class QTabBar;
class QWidget;
namespace Flex { class FlexGrid; }
namespace Ui { class ModalScript; }

namespace ShopDay {

// The school the day sells to, a customer of the demo shop.
inline const QString kSchool = QStringLiteral("文三路小学");

struct Day {
    QString folder;  // pictures and files go here
    QString password = QStringLiteral("chenguang2026");
    QString receiptCode, saleCode;
    Money stockBefore;  // 围城 before the day's bills
};

struct Step {
    QString name;
    std::function<void(Day&)> run;
};

// Answer the chooser and the login window (run inside their modal turn).
void ChooseDemoSet(QDialog& chooser);
void LogIn(QDialog& login);

// The day after the login, in order.
std::vector<Step> DaySteps();
// The steps of one area of the program, in the day's order (ShopDay<Area>Steps.cpp).
std::vector<Step> ListSteps();
// The supplier list's pop-up menu (ShopDayMenuSteps.cpp).
std::vector<Step> MenuSteps();
// The supplier list's query bar.
std::vector<Step> QuerySteps();

// Hands the steps of other files share: the window a command or icon opened, a
// click on a group of a list's tree, the row with a text in a column (-1
// for none) and 退出.
QWidget* AwaitWindow(const QString& objectName, const QString& command);
// The workbench icon clicked and the window it opened, once it shows.
QWidget* OpenFromWorkbench(const QString& icon, const QString& objectName);
void ClickGroup(QWidget* window, const QString& group);
int RowOf(const Flex::FlexGrid& grid, const QString& key, const QString& text);
void CloseWindow(QWidget* window);

// A customer's property tabs: its bills and its remark (ShopDayTabSteps.cpp).
std::vector<Step> TabSteps();
// A click on the property tab of a list window with the caption.
void ClickPropTab(QWidget* window, const QString& caption);
// 客户资料 from the workbench with the school the day sells to chosen (ShopDayTabSettingSteps.cpp).
QWidget* OpenSchoolInCustomerList();
// A customer edited with the keyboard in the record entry dialog.
std::vector<Step> FieldSteps();
// The contacts of a customer in the customer form (ShopDayContactSteps.cpp).
std::vector<Step> ContactSteps();

// The steps of each area (ShopDay<Area>Steps.cpp), appended to the day.
std::vector<Step> PickSteps();
// The group 文三路小学 is in as the day's earlier steps left it (ShopDayPickSteps.cpp).
QString SchoolGroup();
// The button beside a bill header's customer field (ShopDayPickSteps.cpp).
QPushButton* CustomerButton(QWidget* bill);
// The customer list opened by that button, with choose run in it once it shows.
void PickCustomerFromList(QWidget* bill, const std::function<void(QDialog&)>& choose);
// A new supplier submitted into the approval flow (ShopDayAuditSteps.cpp).
std::vector<Step> AuditSteps();
// Double-clicks the cell as a user does, once it is in sight and chosen.
void DoubleClickCell(Flex::FlexGrid* grid, int row, int col);
// A discounted sale chosen, scanned and printed (ShopDayPrintSteps.cpp).
std::vector<Step> PrintSteps();
// The day's sale on its printed form: previewed, exported, its design left alone (ShopDayPreviewSteps.cpp).
std::vector<Step> PreviewSteps();
// The day's sale through the print dialog onto a private print queue (ShopDayQueueSteps.cpp).
std::vector<Step> QueueSteps();
// Clicks 预览 in the bill window and runs act in the report window it
// opens (act may script the windows it opens in turn); a failure in act
// closes the window and fails the step.
void InPrintPreview(QWidget* bill, const std::function<void(QDialog&, Ui::ModalScript&)>& act);
// The books exported to a workbook with their dates as dates (ShopDayWorkbookSteps.cpp).
std::vector<Step> WorkbookSteps();
// The day's sale opened from 业务查找 with 查看; the finder is left open for
// the caller to close (ShopDayPreviewSteps.cpp).
QWidget* OpenSaleFromFinder(const QString& code, QWidget*& finder);
// A click on a tab of a tab strip, waited for until it is the current one.
void ClickTab(QTabBar* tabs, int index);
// The sales issue's form changed in the designer, saved, and the bill's
// preview and PDF showing the change (ShopDayDesignSteps.cpp).
std::vector<Step> DesignSteps();
// The text of a PDF as a reader takes it (pdftotext).
QString PdfText(const QString& pdf);
// A scripted window's answer: a failed check inside is told to the step.
std::function<void(QDialog&)> Guarded(std::function<void(QDialog&)> answer);
// A bill's attachment and a customer's picture opened (ShopDayAttachmentSteps.cpp).
std::vector<Step> AttachmentSteps();
// The sales list set up in the report window 报表统计 (ShopDayReportSteps.cpp).
std::vector<Step> ReportSteps();
// The sales list of the year paged forward and back, its total row from the
// stored lines (ShopDayPagingSteps.cpp).
std::vector<Step> PagingSteps();
// A line of the sales list double-clicked opens its bill (ShopDayReportBillSteps.cpp).
std::vector<Step> ReportBillSteps();
// The stock ledger summary and detail of the year (ShopDayAnalysisSteps.cpp).
std::vector<Step> AnalysisSteps();
// The monthly and yearly sales of this year (ShopDayYearSteps.cpp).
std::vector<Step> YearSteps();
// The money reports: receivables, their ageing, the bank accounts (ShopDayMoneySteps.cpp).
std::vector<Step> MoneySteps();
// A stock count's book stock taken with 自动盘点, timed (ShopDayTimingSteps.cpp).
std::vector<Step> TimingSteps();
// A discounted sale opened from 应收管理 as stored, and a count saved after
// the day's sales (ShopDayStoredFiguresSteps.cpp).
std::vector<Step> StoredFiguresSteps();
// The counter clerk kept to her customer group (ShopDayGroupRightsSteps.cpp).
std::vector<Step> GroupRightsSteps();
// 文件 → 切换用户 to the user, the login answered with the password.
void SwitchUser(const QString& user, const QString& password);
// The steps as the counter clerk 吴佳琪; the administrator comes back after them, whatever happened.
void AsTheClerk(Day& day, const std::function<void()>& steps);
// The counter clerk's reports keep to her customer group (ShopDayReportRightsSteps.cpp).
std::vector<Step> ReportRightsSteps();
// The day's windows inside the main window's work area (ShopDayPlacementSteps.cpp).
std::vector<Step> PlacementSteps();
// A saved sale changed beyond the stock kept after a refused save (ShopDayKeepBillSteps.cpp).
std::vector<Step> KeepBillSteps();
// One stored sale in two bill windows, audited in one, saved from the other (ShopDayTwoWindowsSteps.cpp).
std::vector<Step> TwoWindowsSteps();
// The day's sale as a Word document from its template (ShopDayWordSteps.cpp).
std::vector<Step> WordSteps();
// The equipment's barcodes and the shop's QR Code in 二维码生成 (ShopDayBarcodeSteps.cpp).
std::vector<Step> BarcodeSteps();
// The customer list through the export wizard (ShopDayExportSteps.cpp); the
// wizard answered for the button with the type's row and the file.
std::vector<Step> ExportSteps();
void ExportByWizard(QAction* button, int typeRow, const QString& file);
// The till: scans, a member, hold and recall, payment with change (ShopDayPosSteps.cpp).
std::vector<Step> PosSteps();
// A workbook of customers read and a delivery note taken as receipt lines in the import window (ShopDayImportSteps.cpp).
std::vector<Step> ImportSteps();
// The customer list's tabs renamed and hidden, and a column added (ShopDayTabSettingSteps.cpp).
std::vector<Step> TabSettingSteps();
// 业务员 of the sales issue moved in the layout designer (ShopDayDesignerSteps.cpp).
std::vector<Step> DesignerSteps();
// A print template added to the customer layout in the layout designer and
// printed from the customer's form (ShopDayDefaultTemplateSteps.cpp).
std::vector<Step> DefaultTemplateSteps();
// A school in its group's own form, and 图书馆 given that form (ShopDayGroupLayoutSteps.cpp).
std::vector<Step> GroupLayoutSteps();
// 自动填充 of the supplier form and its formulas (ShopDayAutoLayoutSteps.cpp).
std::vector<Step> AutoLayoutSteps();

}  // namespace ShopDay
