#pragma once
// A standard decoder (zbarimg of zbar-tools) reading our pictures as a
// scanner would: each enlarged pixel for pixel and read for its bytes.
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The bytes of the one symbol in a picture file, as they stand in it (no
// guess at their character set); empty when none is found.
inline QByteArray DecodeFile(const QString& file) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sbinary"), file});
    EXPECT_TRUE(zbar.waitForFinished(60000)) << "zbarimg (zbar-tools) did not run";
    return zbar.readAllStandardOutput();
}

// Decodes pictures with the decoder: file name -> bytes.
class Decoder {
public:
    // The pictures are enlarged, pixel for pixel, as a scanner sees a printed symbol.
    void Add(const QString& name, const QImage& picture, int scale = 4) {
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        const QString file = dir_.filePath(name + QStringLiteral(".png"));
        ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB32)
                        .scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(file));
        files_ << file;
    }
    // The bytes as they stand in the symbol, without a guess at their character set.
    QMap<QString, QByteArray> Run() {
        QMap<QString, QByteArray> decoded;
        for (const QString& file : files_) decoded[QFileInfo(file).completeBaseName()] = DecodeFile(file);
        return decoded;
    }

private:
    QTemporaryDir dir_;
    QStringList files_;
};

