#pragma once
// The steps of the shop day, in the order a user takes them; each one a
// small function that fails with UserHands::StepFailure, naming what went
// wrong. What a step finds (bill numbers, stock) is kept in the Day for
// the steps after it.
#include "core/Money.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QDialog;
class QPushButton;
class QTabBar;
class QWidget;
namespace Flex { class FlexGrid; }
namespace Ui { class ModalScript; }

namespace ShopDay {

// The school the day sells to, a customer of the demo shop.
inline const QString kSchool = QStringLiteral("文三路小学");
// Two books of the demo shop the day trades, by their barcodes: 围城 and 活着.
inline const QString kWeiCheng = QStringLiteral("9787020024759");
inline const QString kHuoZhe = QStringLiteral("9787506365437");

struct Day {
    QString folder;  // pictures and files go here
    QString password = QStringLiteral("chenguang2026");
    QString receiptCode, saleCode;
    Money stockBefore;  // 围城 before the day's bills
    Money received;     // the money 应收管理 took in for the day's sale
};

struct Step {
    QString name;
    std::function<void(Day&)> run;
};

// Answer the chooser and the login window (run inside their modal turn).
void ChooseDemoSet(QDialog& chooser);
void LogIn(QDialog& login);

// The server edition's first start (OSTREL_SHOP_DAY_SERVER_PASSWORD set to
// the server login's password, SysInfo.ini naming a fresh server): the
// windows before the chooser, answered as a newcomer does, and the messages
// the program tells on the way; only the first sale follows the login
// (ShopDayServerStart.cpp).
bool OnFreshServer();
QStringList ServerFirstStartMessages();
void EnterServerPassword(QDialog& connection);
void ConfirmManagerDb(QDialog& input);
void RequireBothDemoSets(QDialog& chooser);

// The day after the login, in order.
std::vector<Step> DaySteps();
// The steps of each area of the day (ShopDayAreas.h).
#define SHOP_DAY_AREA(area) std::vector<Step> area##Steps();
#include "ShopDayAreas.h"
#undef SHOP_DAY_AREA
// Clicks 预览 in the bill window and runs act in the report window it
// opens (act may script the windows it opens in turn); a failure in act
// closes the window and fails the step (ShopDayQueueSteps.cpp).
void InPrintPreview(QWidget* bill, const std::function<void(QDialog&, Ui::ModalScript&)>& act);

// Hands the steps of other files share: the window a command or icon opened, a
// click on a group of a list's tree, the row with a text in a column (-1
// for none) and 退出.
QWidget* AwaitWindow(const QString& objectName, const QString& command);
// The workbench icon clicked and the window it opened, once it shows.
QWidget* OpenFromWorkbench(const QString& icon, const QString& objectName);
// Scans a barcode into a bill's barcode box as a scanner does, the times
// given: F3 to the box, the digits, Enter.
void ScanIntoBill(QWidget* bill, const QString& barcode, int times = 1);
// Clicks the bill's toolbar button with the messages it brings answered
// 确定; what they said.
QStringList ClickAnswered(QWidget* bill, const QString& button);
void ClickGroup(QWidget* window, const QString& group);
int RowOf(const Flex::FlexGrid& grid, const QString& key, const QString& text);
void CloseWindow(QWidget* window);

// A click on the property tab of a list window with the caption.
void ClickPropTab(QWidget* window, const QString& caption);
// The names a list window's page shows, top to bottom (ShopDayQuerySteps.cpp).
QStringList ListedNames(QWidget* list);
// 客户资料 from the workbench with the school the day sells to chosen (ShopDayTabSettingSteps.cpp).
QWidget* OpenSchoolInCustomerList();

// 修改 in a list opens the chosen record's form, fill runs in it and closes
// it; no message may come up (ShopDayFieldSteps.cpp).
void EditInEntryForm(QWidget* list, const std::function<void(QDialog&)>& fill);
// A list filled when it gets the focus: the click that opens it fills it;
// the entry is then chosen as from any list (ShopDayRegionSteps.cpp).
void ChooseInFilledList(QComboBox* list, const QString& entry);
// The group 文三路小学 is in as the day's earlier steps left it (ShopDayPickSteps.cpp).
QString SchoolGroup();
// The button beside a bill header's customer field (ShopDayPickSteps.cpp).
QPushButton* CustomerButton(QWidget* bill);
// The customer list opened by that button, with choose run in it once it shows.
void PickCustomerFromList(QWidget* bill, const std::function<void(QDialog&)>& choose);
// Double-clicks the cell as a user does, once it is in sight and chosen.
void DoubleClickCell(Flex::FlexGrid* grid, int row, int col);
// The day's sale opened from 业务查找 with 查看; the finder is left open for
// the caller to close (ShopDayPreviewSteps.cpp).
QWidget* OpenSaleFromFinder(const QString& code, QWidget*& finder);
// A click on a tab of a tab strip, waited for until it is the current one.
void ClickTab(QTabBar* tabs, int index);
// The window, frame and all, stands on the screen's free area and, where it
// fits there, inside the main window's work area below its menu and toolbar
// (ShopDayPlacementSteps.cpp).
void RequireOffTheBars(const QWidget* window, const QString& name);
// The text of a PDF as a reader takes it (pdftotext).
QString PdfText(const QString& pdf);
// A scripted window's answer: a failed check inside is told to the step.
std::function<void(QDialog&)> Guarded(std::function<void(QDialog&)> answer);
// 文件 → 切换用户 to the user, the login answered with the password.
void SwitchUser(const QString& user, const QString& password);
// The steps as the counter clerk 吴佳琪; the administrator comes back after them, whatever happened.
void AsTheClerk(Day& day, const std::function<void()>& steps);
// Reads the file into the import window as a user does: the kind's button
// (optDbType0 a workbook, optDbType2 a text file), the browse button and the
// file dialog's answer (ShopDayImportSteps.cpp).
void LoadIntoImport(QWidget* imp, const QString& kind, const QString& file);
// The export wizard answered for the button with the type's row and the file (ShopDayExportSteps.cpp).
void ExportByWizard(QAction* button, int typeRow, const QString& file);

}  // namespace ShopDay
