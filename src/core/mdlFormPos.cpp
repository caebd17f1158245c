#include "core/mdlFormPos.h"

#include "core/CtrlFont.h"
#include "core/LanCaptions.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "platform/ui/WindowFit.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cmath>

namespace mdlReg {
namespace {

// State, left, top, width, height: the order of the stored fields.
using Placement = std::array<int, 5>;
const std::array<QString, 5> kFields = {QStringLiteral("State"), QStringLiteral("Left"), QStringLiteral("Top"),
                                        QStringLiteral("Width"), QStringLiteral("Height")};

int stateOf(const QWidget* w) {
    const Qt::WindowStates s = w->windowState();
    if (s.testFlag(Qt::WindowMinimized)) return 1;
    if (s.testFlag(Qt::WindowMaximized)) return 2;
    return 0;
}

Placement currentPlacement(const QWidget* w) {
    return {stateOf(w), w->x() * kTwipsPerPixel, w->y() * kTwipsPerPixel, w->width() * kTwipsPerPixel,
            w->height() * kTwipsPerPixel};
}

// A window without a stored placement opens at its designed size grown with the screen.
Placement startValues(QWidget* w, const Placement& defaults) {
    if (w->isWindow()) Ui::ScaleToScreenOnce(*w);
    Placement p = currentPlacement(w);
    for (size_t i = 0; i < p.size(); ++i)
        if (defaults[i] != 0) p[i] = defaults[i];
    return p;
}

int pixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

// A window of the main window's (a dialog, a picker, a preview) kept from a
// larger screen, or over its edge, comes back inside the free area of the
// screen its owner stands on.
void keepInside(QWidget& w) {
    const QWidget* owner = w.parentWidget() ? w.parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    if (w.width() > area.width() || w.height() > area.height())
        w.resize(qMin(w.width(), area.width()), qMin(w.height(), area.height()));
    if (!w.testAttribute(Qt::WA_Moved)) return;
    const QPoint inside(qBound(area.left(), w.x(), area.right() + 1 - w.width()),
                        qBound(area.top(), w.y(), area.bottom() + 1 - w.height()));
    if (inside != w.pos()) w.move(inside);
}

void place(QWidget* w, const Placement& p, bool keepPosition) {
    // Where nothing moved the window (a dialog never placed by the user, at
    // 0,0), it is left unmoved: a dialog then opens centred on its owner.
    const QPoint at(pixels(p[1]), pixels(p[2]));
    if (!keepPosition && (at != w->pos() || w->testAttribute(Qt::WA_Moved))) w->move(at);
    w->resize(qMax(1, pixels(p[3])), qMax(1, pixels(p[4])));
    if (w->isWindow()) keepInside(*w);
    const int state = p[0] == 1 ? 0 : p[0];
    Qt::WindowStates s = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == 2) s |= Qt::WindowMaximized;
    w->setWindowState(s);
}

QString keyPath(const QString& windowKey) { return PostionPath() + u'\\' + windowKey; }

RecordsetPtr openRow(DbLink* db, const QString& windowKey) {
    if (!db) return nullptr;
    return db->OpenRecordset(QStringLiteral("Select * From RegPostion Where Name =") + Sql::Text(windowKey), 2,
                             3, 3, 300);
}

void loadFromHive(QWidget* window, const QString& windowKey, const QString& code, bool keepPosition,
                  const Placement& defaults) {
    Placement p = startValues(window, defaults);
    const Os::Registry hive = Os::Registry::User();
    const QString path = keyPath(windowKey);
    if (hive.KeyExists(path))
        for (size_t i = 0; i < p.size(); ++i) p[i] = RegGetDword(hive, path, kFields[i], p[i]);
    place(window, p, keepPosition);
    ApplyLanCaption(window, code, window->windowTitle());
}

void saveToHive(QWidget* window, const QString& windowKey) {
    Os::Registry hive = Os::Registry::User();
    const QString path = keyPath(windowKey);
    const Placement p = currentPlacement(window);
    hive.SetDword(path, kFields[0], p[0]);
    // A minimised or maximised window keeps its last normal position and size.
    if (p[0] != 0) return;
    for (size_t i = 1; i < p.size(); ++i) hive.SetDword(path, kFields[i], p[i]);
}

}  // namespace

QString WindowKey(const QWidget* window, const QString& suffix) {
    QString name = window->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(window->metaObject()->className());
    return name + suffix;
}

void LoadFormPos(QWidget* window, bool keepPosition, int left, int top, int width, int height, int state) {
    if (PosToDB()) {
        LoadFormPosFromDB(window, {});
        return;
    }
    loadFromHive(window, WindowKey(window), WindowKey(window), keepPosition, {state, left, top, width, height});
}

void LoadFormPosEx(QWidget* window, const QString& suffix, bool keepPosition, int left, int top, int width,
                   int height, int state) {
    if (PosToDB()) {
        LoadFormPosFromDB(window, suffix);
        return;
    }
    loadFromHive(window, WindowKey(window, suffix), suffix, keepPosition, {state, left, top, width, height});
}

void LoadFormPosFromDB(QWidget* window, const QString& suffix, bool keepPosition, int left, int top, int width,
                       int height, int state) {
    const QString key = WindowKey(window, suffix);
    Placement p = startValues(window, {state, left, top, width, height});
    if (RecordsetPtr rs = openRow(PosDb(), key)) {
        if (rs->RecordCount() > 0) {
            for (size_t i = 0; i < p.size(); ++i) {
                // An older table may lack a column or hold rubbish; that field reads as 0.
                try {
                    p[i] = Vb::RoundToLong(Vb::Val(rs->ValueOr(kFields[i]).toString()));
                } catch (const std::exception&) {
                    p[i] = 0;
                }
            }
        } else {
            try {
                rs->AddNew();
                rs->SetValue(QStringLiteral("Name"), key);
                for (size_t i = 0; i < p.size(); ++i) rs->SetValue(kFields[i], p[i]);
                rs->Update();
            } catch (const std::exception&) {
                rs->CancelUpdate();
            }
        }
    }
    if (p[3] < 500) p[3] = 3000;
    if (p[4] < 500) p[4] = 3000;
    place(window, p, keepPosition);
    ApplyLanCaption(window, key, window->windowTitle());
    LoadCtrlFont(window);
}

void SaveFormPos(QWidget* window) { SaveFormPosEx(window, {}); }

void SaveFormPosEx(QWidget* window, const QString& suffix) {
    if (PosToDB()) {
        SaveFormPosToDB(window, suffix);
        return;
    }
    saveToHive(window, WindowKey(window, suffix));
}

void SaveFormPosToDB(QWidget* window, const QString& suffix) {
    const QString key = WindowKey(window, suffix);
    RecordsetPtr rs = openRow(PosDb(), key);
    if (!rs) return;
    const Placement p = currentPlacement(window);
    try {
        if (rs->RecordCount() > 0)
            rs->MoveFirst();
        else
            rs->AddNew();
        rs->SetValue(QStringLiteral("Name"), key);
        rs->SetValue(kFields[0], p[0]);
        if (p[0] == 0)
            for (size_t i = 1; i < p.size(); ++i) rs->SetValue(kFields[i], p[i]);
        rs->Update();
    } catch (const std::exception&) {
        rs->CancelUpdate();
    }
}

void SaveComboList(QWidget* window, QComboBox* box) {
    QString text;
    for (int i = 0; i < box->count(); ++i) text += box->itemText(i) + u'\r';
    Os::Registry hive = Os::Registry::User();
    RegSetValue(hive, keyPath(WindowKey(window)), box->objectName(), text, true);
}

void LoadComboList(QWidget* window, QComboBox* box) {
    const Os::Registry hive = Os::Registry::User();
    const QString text = RegGetValue(hive, keyPath(WindowKey(window)), box->objectName(), 0, true).toString();
    // Text after the last carriage return is no item.
    for (int from = 0;;) {
        const int end = text.indexOf(u'\r', from);
        if (end < 0) break;
        box->addItem(text.mid(from, end - from));
        from = end + 1;
    }
}

void ClearComboList(QWidget* window, QComboBox* box) {
    Os::Registry hive = Os::Registry::User();
    RegSetValue(hive, keyPath(WindowKey(window)), box->objectName(), QString(), true);
}

void ApplyLanCaption(QObject* target, const QString& code, const QString& caption) {
    if (gLanKind != 1) return;
    if (gLanDebug == 1) SerialLan(target, code, caption, LanMode::Collect);
    if (gLanMul == 1) SerialLan(target, code, caption, LanMode::Apply);
}

}  // namespace mdlReg
