#pragma once
// The image drop-down of the group tree fields: items with a unique key,
// text, indentation (1 for the top level), image numbers and a tag. A
// duplicate key raises TreeError, as in the tree control.
#include "platform/treeview/TreeView.h"

#include <QComboBox>

class ImageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);

    // The name of the table the drop-down lists, set by its window.
    QString Tag;
    void SetImageList(const QList<QIcon>& icons) { icons_ = icons; }

    void AddItem(const QString& key, const QString& text, int image, int selectedImage, int indentation,
                 const QVariant& tag = {});
    void Clear() { clear(); }

    int Count() const { return count(); }
    QString ItemKey(int i) const { return itemData(i, KeyRole).toString(); }
    QString ItemText(int i) const { return itemData(i, TextRole).toString(); }
    int ItemIndentation(int i) const { return itemData(i, IndentRole).toInt(); }
    int ItemImage(int i) const { return itemData(i, ImageRole).toInt(); }
    int ItemSelectedImage(int i) const { return itemData(i, SelectedImageRole).toInt(); }
    QVariant ItemTag(int i) const { return itemData(i, TagRole); }
    // The chosen item's position, -1 when none.
    int SelectedIndex() const { return currentIndex(); }
    void SetSelectedIndex(int i) { setCurrentIndex(i); }

private:
    enum Role { KeyRole = Qt::UserRole + 1, TextRole, IndentRole, ImageRole, SelectedImageRole, TagRole };
    QList<QIcon> icons_;
};
