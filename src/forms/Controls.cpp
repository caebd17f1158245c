#include "forms/Controls.h"

#include <QLineEdit>
#include <QVariant>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
}

UpDown::UpDown(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 10000);
}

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
        const QVariant i = w->property("Index");
        if (i.isValid() && i.toInt() == index) return w;
    }
    return nullptr;
}

int AddItem(QComboBox& box, const QString& text) {
    const int before = box.currentIndex();
    const QString edit = box.currentText();
    const QSignalBlocker quiet(box);
    box.addItem(text);
    if (box.currentIndex() != before) {
        box.setCurrentIndex(before);
        if (box.isEditable()) box.setEditText(edit);
    }
    return box.count() - 1;
}

int ItemData(const QComboBox& box, int index) { return box.itemData(index, Qt::UserRole).toInt(); }
void SetItemData(QComboBox& box, int index, int data) { box.setItemData(index, data, Qt::UserRole); }

void SetListIndex(QComboBox& box, int index) {
    box.setCurrentIndex(index);
    if (index < 0 && box.isEditable()) box.setEditText({});
}

void SetText(QComboBox& box, const QString& text) {
    if (box.isEditable()) {
        const int at = box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (at >= 0) box.setCurrentIndex(at);
        else box.setCurrentIndex(-1);
        box.setEditText(text);
        return;
    }
    box.setCurrentIndex(box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

std::optional<QDateTime> ParseDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    static const char* const withTime[] = {"yyyy-M-d H:m:s", "yyyy/M/d H:m:s", "yyyy-M-d H:m", "yyyy/M/d H:m",
                                           "yyyy-M-dTH:m:s"};
    for (const char* f : withTime) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) return dt;
    }
    for (const char* f : {"yyyy-M-d", "yyyy/M/d", "yyyyMMdd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return QDateTime(d, QTime(0, 0));
    }
    return std::nullopt;
}

QString DateText(const QDateTime& value) {
    if (!value.isValid()) return {};
    const QString date = value.date().toString(QStringLiteral("yyyy-MM-dd"));
    return value.time() == QTime(0, 0) ? date : date + u' ' + value.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace FormCtrl
