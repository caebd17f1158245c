/*
 * Gives the widgets of dynamic forms their shared behaviour: tags and array indexes kept as widget
 * properties, combo changes that keep selection and edit text under control, and date texts read
 * and written. IsDateText and ParseDate both go through dateParts, so they accept exactly the same
 * texts. The helpers keep no state of their own; what they store sits in the widgets.
 */
#include "forms/Controls.h"

#include "platform/db/SqlDialectDates.h"

#include <QLineEdit>
#include <QVariant>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
}

UpDown::UpDown(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 10000);
}

// The base class moves the value first, so a slot on either signal reads the new one. The signals
// follow the sign of steps, not a change of value: stepBy(1) at 10000 still emits UpClick, and
// stepBy(0) emits neither.
void UpDown::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    if (steps > 0) Q_EMIT UpClick();
    if (steps < 0) Q_EMIT DownClick();
}

namespace Twips {
QRect ToPixels(int left, int top, int width, int height) {
    return QRect(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}
}  // namespace Twips

namespace FormCtrl {

QString Tag(const QObject* control) { return control ? control->property("Tag").toString() : QString(); }
void SetTag(QObject* control, const QString& tag) {
    if (control) control->setProperty("Tag", tag);
}

QWidget* ArrayMember(QWidget* window, const QString& name, int index) {
    if (!window) return nullptr;
    for (QWidget* w : window->findChildren<QWidget*>(name)) {
        // Members of an array share one object name, so the property tells them apart. The isValid
        // test matters because a widget without "Index" would otherwise read as 0 and pass for
        // member 0.
        const QVariant i = w->property("Index");
        if (i.isValid() && i.toInt() == index) return w;
    }
    return nullptr;
}

int AddItem(QComboBox& box, const QString& text) {
    const int before = box.currentIndex();
    const QString edit = box.currentText();
    // Qt selects the first entry added to an empty box; with signals blocked, listeners see
    // neither that selection nor its undoing.
    const QSignalBlocker quiet(box);
    box.addItem(text);
    if (box.currentIndex() != before) {
        box.setCurrentIndex(before);
        if (box.isEditable()) box.setEditText(edit);
    }
    return box.count() - 1;
}

// An entry without data and an index outside the box both read as 0.
int ItemData(const QComboBox& box, int index) { return box.itemData(index, Qt::UserRole).toInt(); }
void SetItemData(QComboBox& box, int index, int data) { box.setItemData(index, data, Qt::UserRole); }

void SetListIndex(QComboBox& box, int index) {
    box.setCurrentIndex(index);
    if (index < 0 && box.isEditable()) box.setEditText({});
}

void SetText(QComboBox& box, const QString& text) {
    if (box.isEditable()) {
        // MatchFixedString alone ignores case; the second flag keeps "ab" from selecting "AB".
        const int at = box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (at >= 0) box.setCurrentIndex(at);
        else box.setCurrentIndex(-1);
        // Comes after the index change, which overwrites the edit text.
        box.setEditText(text);
        return;
    }
    box.setCurrentIndex(box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

namespace {

struct DateParts {
    QDate date;
    QTime time;
};

// The date and the time of a date text, read apart: whether a text is a
// date needs no time zone, and each local QDateTime made costs a look at
// the zone file (a bill's save tells the dates of every line).
std::optional<DateParts> dateParts(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    qsizetype split = 0;
    while (split < t.size() && t[split] != u' ' && t[split] != u'T') ++split;
    if (split == t.size()) {
        for (const char* f : {"yyyy-M-d", "yyyy/M/d", "yyyyMMdd"}) {
            const QDate d = QDate::fromString(t, QString::fromLatin1(f));
            if (d.isValid()) return DateParts{d, QTime(0, 0)};
        }
        return std::nullopt;
    }
    // "2024-01-31 08:30:00", "2024/1/31 8:30", and the ISO "2024-01-31T08:30:00".
    struct Form {
        const char *date, *time;
        bool iso;
    };
    static const Form forms[] = {{"yyyy-M-d", "H:m:s", false}, {"yyyy/M/d", "H:m:s", false}, {"yyyy-M-d", "H:m", false},
                                 {"yyyy/M/d", "H:m", false},   {"yyyy-M-d", "H:m:s", true}};
    // "2024/1/31 8:30" splits into "2024/1/31" and "8:30"; the slash form with seconds fails on
    // the time, and the one without them matches.
    const bool iso = t[split] == u'T';
    const QString datePart = t.left(split), timePart = t.mid(split + 1);
    for (const Form& f : forms) {
        if (f.iso != iso) continue;
        const QDate d = QDate::fromString(datePart, QString::fromLatin1(f.date));
        const QTime time = d.isValid() ? QTime::fromString(timePart, QString::fromLatin1(f.time)) : QTime();
        if (time.isValid()) return DateParts{d, time};
    }
    return std::nullopt;
}

}  // namespace

std::optional<QDateTime> ParseDate(const QString& text) {
    const std::optional<DateParts> parts = dateParts(text);
    if (!parts) return std::nullopt;
    return QDateTime(parts->date, parts->time);
}

bool IsDateText(const QString& text) { return dateParts(text).has_value(); }

QString DateText(const QDateTime& value) {
    if (!value.isValid()) return {};
    // The stored form, without " 00:00:00" at midnight (a bill's header reads several per load).
    const QString text = SqlDialect::StoredDateText(value);
    // The 9 counts on the stored form ending in a blank and eight characters of time.
    return value.time() == QTime(0, 0) ? text.chopped(9) : text;
}

}  // namespace FormCtrl
