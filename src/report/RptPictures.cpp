/*
 * Swaps the texts of marked cells on a laid-out page for picture files. The page loader first
 * resolves dynamic pictures, from local folders or the file server, then hands the same page to
 * the code step, which draws QR and Code 128 symbols into a folder and points the cells at them.
 * The cell's user value selects the treatment, so a cell is handled by one branch at most. A
 * picture that cannot be made is logged and the rest of the page goes on.
 */
#include "report/RptPictures.h"

#include "core/AppInfo.h"
#include "core/ServerFileUrl.h"
#include "core/mdlFile.h"
#include "core/mdlString.h"
#include "lookups/PictureFromPath.h"
#include "platform/report/ReportPictures.h"
#include "printing/barcodes/BarcodePictures.h"
#include "printing/barcodes/basBCREAD.h"
#include "printing/barcodes/clsQRCode.h"
#include "printing/barcodes/dlgQRCode.h"

#include <QDir>
#include <QRegularExpression>

namespace mdlRpt {

namespace {

const QString kLogSource = QStringLiteral("ExcelRpt");

QString photoRoot() { return gDftPathPhoto.isEmpty() ? App::Path() + QStringLiteral("/Image") : gDftPathPhoto; }
// Pixels per module of the pictures written: sharp when the page scales them.
constexpr int kQrModulePixels = 8, kBarModulePixels = 3, kBarHeight = 6;

// The data text of a QR cell with the "[Field]"s of its record filled in;
// a name that is no field stays as it is.
QString FilledData(const QString& text, const Report::ReportData& data, int line) {
    // The pattern admits no bracket inside a field, so in "[[Code]" only "[Code]" matches. Names
    // are trimmed before the lookup.
    static const QRegularExpression field(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    QString out;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = field.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QVariant v = data.Lookup(m.captured(1).trimmed(), line);
        out += text.mid(at, m.capturedStart() - at) + (v.isValid() ? v.toString() : m.captured(0));
        // at marks the end of the last match, so the text between fields is copied unchanged. With
        // Code = A1 and no field X, "No [Code]-[X]" becomes "No A1-[X]". Filled-in values are not
        // searched for fields again.
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// The line whose ID reads as the number; -1 when none does.
int LineOfId(const Report::ReportData& data, double id) {
    // Compares as numbers, so an ID of "17" or "17.0" matches 17. The first matching line wins.
    for (int i = 0; i < data.LineCount(); ++i)
        if (data.Lookup(QStringLiteral("ID"), i).toDouble() == id) return i;
    return -1;
}

bool SaveQr(const QString& text, const QString& file) {
    clsQRCode encoder;
    const QImage symbol = encoder.Encode(QrCodeBytes(text, true), 0, clsQRCode::M, 0);
    if (symbol.isNull()) return false;
    // The fast transformation repeats pixels without blending, which keeps the module edges hard:
    // a symbol image of 25 by 25 becomes 200 by 200.
    return BarcodePictures::Save(symbol.scaled(symbol.size() * kQrModulePixels, Qt::KeepAspectRatio, Qt::FastTransformation),
                                 file);
}

bool SaveBar(const QString& text, const QString& file) {
    const basBCREAD::Drawing drawing = basBCREAD::DrawBarcode128(kBarHeight, text, false, QFont());
    if (drawing.picture.isNull()) return false;
    const QImage& bars = drawing.picture;
    // Only the width is stretched, by a whole factor so that the ratios of bars and gaps stay
    // exact. The height is kept as drawn.
    return BarcodePictures::Save(bars.scaled(bars.width() * kBarModulePixels, bars.height(), Qt::IgnoreAspectRatio,
                                             Qt::FastTransformation),
                                 file);
}

}  // namespace

QString CodePictureFolder() { return QDir(gDftPathWork).filePath(QStringLiteral("Image/BarQRCode")); }

QStringList PictureFolders() {
    QStringList folders{photoRoot(), QDir(gDftPathWork).filePath(QStringLiteral("Image"))};
    if (!gDftPathOutput.isEmpty()) folders << gDftPathOutput;
    return folders;
}

bool CalcRptQRCode(Report::Page& page, const Report::PageSet& whole, int index, const Report::ReportData& data,
                   const QString& folder) {
    // Counts QR cells only: a Code 128 cell draws its own text and uses up no record.
    const auto outsideCode = [](const Report::CellDef& cell) { return cell.userValue == kCellQRCode; };
    if (data.LineCount() == 0) {
        bool hasCodes = false;
        for (const Report::PlacedCell& cell : page.cells)
            hasCodes = hasCodes || cell.style.userValue == kCellQRCode || cell.style.userValue == kCellCode128;
        if (hasCodes)
            mdlFile::WriteErrLog(kLogSource, QStringLiteral("CalcRptQRCode"), QString(), QStringLiteral("no detail records"));
        // A page without code cells needs no records, so empty data is a failure only when a code
        // was wanted.
        return !hasCodes;
    }
    // A code cell outside the lines takes the next record: those on the
    // pages before took theirs, counted only where this page has one.
    std::optional<int> cursor;
    for (Report::PlacedCell& cell : page.cells) {
        const int kind = cell.style.userValue;
        // A padding line of a form shows no code.
        if (cell.line >= data.LineCount() - data.PaddedLines()) continue;
        if (kind == kCellQRCode || kind == kCellCode128) QDir().mkpath(folder);
        if (kind == kCellQRCode) {
            if (cell.line < 0 && !cursor) cursor = whole.CellsBefore(index, outsideCode);
            int line = cell.line >= 0 ? cell.line : std::min((*cursor)++, data.LineCount() - 1);
            QString d = cell.text;
            const QString s = cell.style.userString;
            // With a hidden data text, the visible text serves only to pick the record: "17"
            // selects the line whose ID is 17, and any other text keeps the line chosen above. The
            // cursor has moved on in either case.
            if (!s.isEmpty()) {
                bool numeric = false;
                const double id = d.trimmed().toDouble(&numeric);
                if (numeric && LineOfId(data, id) >= 0) line = LineOfId(data, id);
                d = s;
            }
            QString q = d;
            // From here d names the file and q is what the symbol holds. For "[Code]" on the
            // record with ID 17 the file is named from "17", while the symbol holds that record's
            // Code.
            if (q.contains(u'[')) {
                d = data.Lookup(QStringLiteral("ID"), line).toString();
                q = FilledData(q, data, line);
            }
            const QString file = BarcodePictures::PictureFile(folder, d);
            if (!SaveQr(q, file)) {
                mdlFile::WriteErrLog(kLogSource, QStringLiteral("CalcRptQRCode"), q, QStringLiteral("no QR Code holds the data"));
                continue;
            }
            cell.style.picture = file;
            // Cleared only once the picture is saved, so a cell whose code could not be made still
            // prints its text.
            cell.text.clear();
        } else if (kind == kCellCode128 && !cell.text.isEmpty()) {
            // The prefix gives the bars of a text a different name from the QR Code of the same
            // text in this folder.
            const QString file = BarcodePictures::PictureFile(folder, QStringLiteral("Bar") + cell.text);
            if (!SaveBar(cell.text, file)) {
                mdlFile::WriteErrLog(kLogSource, QStringLiteral("CalcRptQRCode"), cell.text,
                                     QStringLiteral("Code 128 cannot hold the text"));
                continue;
            }
            cell.style.picture = file;
            cell.text.clear();
        }
    }
    return true;
}

void LoadRptPictures(Report::Page& page, const Report::PageSet& whole, int index, const Report::ReportData& data,
                     int imgSaveMode, const QString& folder) {
    for (Report::PlacedCell& cell : page.cells) {
        if (cell.style.userValue != kCellDynamicPicture) continue;
        const QString f = cell.text.trimmed();
        // Cleared before any check, so the file name is not printed even when no picture is found.
        cell.text.clear();
        if (f.isEmpty()) continue;
        if (imgSaveMode != 1) {
            // A record's text names the file: only one inside the picture folders is shown.
            const QString place = QDir::isRelativePath(f) ? QDir(photoRoot()).filePath(f) : f;
            cell.style.picture = Report::RegularFileInside(place, PictureFolders() << folder);
            if (cell.style.picture.isEmpty())
                mdlFile::WriteErrLog(kLogSource, QStringLiteral("LoadRptPictures"), f,
                                     QStringLiteral("the picture is no file inside the picture folders"));
            continue;
        }
        bool ok = false;
        const QPixmap picture = mdlSystem::LoadPictureFromPath(mdlString::UrlEncodeUtf8(mdlDoc::BuildServerFileUrl(f)), ok);
        const QString kept = BarcodePictures::PictureFile(folder, QStringLiteral("Srv_") + f);
        // The folder is made only after a successful fetch, and the cell is given the path only
        // when the file was written.
        if (ok && QDir().mkpath(folder) && BarcodePictures::Save(picture.toImage(), kept)) cell.style.picture = kept;
        else mdlFile::WriteErrLog(kLogSource, QStringLiteral("LoadRptPictures"), f, QStringLiteral("the picture could not be fetched"));
    }
    // The result is not passed on; missing records are already logged there.
    CalcRptQRCode(page, whole, index, data, folder);
}

}  // namespace mdlRpt
