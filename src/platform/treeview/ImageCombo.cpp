/*
 * Fills a combo box whose items keep their key, plain text and numbers in item roles beside what
 * is shown.
 */
#include "platform/treeview/ImageCombo.h"

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent) {}

void ImageCombo::AddItem(const QString& key, const QString& text, int image, int selectedImage, int indentation,
                         const QVariant& tag) {
    // Checked before anything is added, so a refused key leaves the list as it was. Empty keys may
    // repeat.
    if (!key.isEmpty() && findData(key, KeyRole) >= 0)
        throw TreeError(TreeError::DuplicateKey, QStringLiteral("键值不唯一: ") + key);
    // The indentation shows as leading blanks; the text itself stays as given.
    const QString shown = QString(qMax(0, indentation - 1) * 2, u' ') + text;
    if (image > 0 && image <= icons_.size()) addItem(icons_.at(image - 1), shown);
    else addItem(shown);
    const int i = count() - 1;
    setItemData(i, key, KeyRole);
    // At indentation 3 the shown text starts with four blanks; ItemText reads this copy without
    // them.
    setItemData(i, text, TextRole);
    setItemData(i, indentation, IndentRole);
    setItemData(i, image, ImageRole);
    setItemData(i, selectedImage, SelectedImageRole);
    setItemData(i, tag, TagRole);
}
