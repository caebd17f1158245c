#pragma once
// The controls of dynamic forms that Qt has no class of the same kind for,
// and the few conventions every form control shares: sizes in twips (15 per
// pixel), a "Tag" text, a combo entry's whole-number item data, and the
// member of a window's control array by name and index.
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QSpinBox>
#include <QString>
#include <optional>

// A picture field: a frame that shows one picture.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
};

// The up-down companion of a number field: two arrows stepping a value
// from 0 to Max by Increment. Change follows every value change; UpClick and
// DownClick follow a step by the arrows or the keys.
class UpDown : public QSpinBox {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    void stepBy(int steps) override;
Q_SIGNALS:
    void UpClick();
    void DownClick();
};

namespace Twips {
inline int ToPixels(int twips) { return qRound(twips / 15.0); }
// The rectangle of a control given in twips.
QRect ToPixels(int left, int top, int width, int height);
}  // namespace Twips

namespace FormCtrl {

// The tag text a control carries (its "Tag" property).
QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

// The member of the window's control array with the name and index ("Index"
// property), or nullptr.
QWidget* ArrayMember(QWidget* window, const QString& name, int index);

// A new entry at the end of the box; the selection stays as it was (no
// entry selected stays so). The index of the new entry.
int AddItem(QComboBox& box, const QString& text);
int ItemData(const QComboBox& box, int index);
void SetItemData(QComboBox& box, int index, int data);
// Selects an entry, -1 for none, keeping the text of an editable box in step.
void SetListIndex(QComboBox& box, int index);
void SetText(QComboBox& box, const QString& text);

// A date text as the system reads one ("2024-01-31", "2024/1/31",
// "2024-01-31 08:30:00"); nothing for any other text.
std::optional<QDateTime> ParseDate(const QString& text);
// Whether a text is such a date, without making a local time of it.
bool IsDateText(const QString& text);
// The general date text: the date, and the time when it is not midnight.
QString DateText(const QDateTime& value);

}  // namespace FormCtrl
