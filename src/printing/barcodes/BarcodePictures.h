#pragma once
// Where the barcode dialog keeps its pictures: "Image" under the program
// folder, each named after its code. Characters that a file name cannot
// hold become "_", so a typed code never leaves the folder; the picture is
// written in the format its extension names.
#include <QFont>
#include <QImage>
#include <QString>

namespace BarcodePictures {

// The program folder's "Image" folder.
QString ImageFolder();
// The file of a code in the folder: the code with "/", "\", ":", "*", "?",
// quotes, "<", ">", "|" and control characters as "_", and the format's
// extension. 二维码生成 saves PNG: JPEG blurs the bars a scanner reads.
QString PictureFile(const QString& folder, const QString& code, const QString& format = QStringLiteral("jpg"));
// A white picture showing a message at its top left, at least the given size.
QImage MessagePicture(const QString& message, const QFont& font, int minWidth = 0, int minHeight = 0);
// Writes the picture (at full quality) in the format of the file's extension.
bool Save(const QImage& picture, const QString& file);

}  // namespace BarcodePictures
