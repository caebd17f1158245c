#pragma once
// Window placement and saved drop-down lists. A window restores its state,
// position and size when it loads and keeps them when it closes: in the
// user's hive until start-up has opened the system database, then in its
// table RegPostion, shared by every workstation on that database. Positions
// are kept in twips (15 to a pixel), as the stored rows have them.
#include <QString>

class QComboBox;
class QObject;
class QWidget;

namespace mdlReg {

constexpr int kTwipsPerPixel = 15;

// The key a window is placed under: its objectName (its class name when it
// has none) followed by the suffix.
QString WindowKey(const QWidget* window, const QString& suffix = {});

// Zero defaults keep the window's current value. Only the main window
// passes defaults.
void LoadFormPos(QWidget* window, bool keepPosition = false, int left = 0, int top = 0, int width = 0,
                 int height = 0, int state = 0);
void LoadFormPosEx(QWidget* window, const QString& suffix, bool keepPosition = false, int left = 0,
                   int top = 0, int width = 0, int height = 0, int state = 0);
void LoadFormPosFromDB(QWidget* window, const QString& suffix, bool keepPosition = false, int left = 0,
                       int top = 0, int width = 0, int height = 0, int state = 0);
void SaveFormPos(QWidget* window);
void SaveFormPosEx(QWidget* window, const QString& suffix);
void SaveFormPosToDB(QWidget* window, const QString& suffix);

// The items of a drop-down box under the window's name in the hive, each
// followed by a carriage return; loading appends them to the box.
void SaveComboList(QWidget* window, QComboBox* box);
void LoadComboList(QWidget* window, QComboBox* box);
void ClearComboList(QWidget* window, QComboBox* box);

// Caption work of the language database, decided by the language switches
// of "SysInfo.ini": collecting captions (LanDebug) and applying the second
// language (LanMul), both only while LanKind is 1.
void ApplyLanCaption(QObject* target, const QString& code, const QString& caption);

}  // namespace mdlReg
