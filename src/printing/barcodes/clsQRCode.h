#pragma once
// The program's own QR Code encoder (ISO/IEC 18004, versions 1 to 40,
// levels L, M, Q, H): bytes are cut into the segments that need the fewest
// bits, the smallest version that holds them is taken (or the one asked
// for), the codewords get their Reed-Solomon check codewords and are
// interleaved, placed and masked, and the symbol becomes a picture of one
// pixel per module with a quiet zone of four modules.
#include "clsFiniteField.h"
#include "clsReedSolomon.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <memory>
#include <vector>

class clsQRCode {
public:
    // Level numbering of the arguments and the tables.
    enum Level { L = 1, M = 2, Q = 3, H = 4 };

    clsQRCode();

    // The picture of the symbol of the bytes, or a null image when the
    // version is negative or the data fit no version (or not the one asked
    // for). Version 0 (or above 40) takes the smallest that holds the data; a
    // level outside 1 ... 4 is M; a mask outside 0 ... 7 is 0. Kanji mode is
    // used only for bytes declared as Shift JIS: other text stays in byte
    // mode, so that a decoder gives back the same bytes.
    QImage Encode(const QByteArray& data, int version, int level, int mask, bool shiftJis = false);

    // By version (0 for a version outside 1 ... 40 where a size is asked).
    static int GetSymbolSize(int version);
    static int GetAlignmentCount(int version);
    static int GetAlignmentTotal(int version);
    static int GetRawDataBits(int version);
    static int GetCodewordCount(int version);
    int BlockCount(int version, int level) const;
    int EccPerBlock(int version, int level) const;
    // Bits of data a version and level hold (a multiple of 8).
    int DataCapacityBits(int version, int level) const;
    // The alignment-pattern centre coordinates of a version, ascending, 6 first.
    QList<int> AlignmentCentres(int version) const;

    // By byte.
    static int GetCharClass(unsigned char b);
    static int GetAlphanumericValue(unsigned char b);
    static bool IsKanjiPair(unsigned char lead, unsigned char trail);

    // The stream of the bytes with the count widths of the version's group:
    // without a buffer only its length, terminator included; with one the
    // bits are appended to it and their number returned.
    int EncodeSegments(const QByteArray& data, int version, bool shiftJis, std::vector<bool>* bits = nullptr) const;
    // The version that holds the data (the asked one or the smallest), 0 for none.
    int ChooseVersion(const QByteArray& data, int version, int level, bool shiftJis) const;
    // The final interleaved codewords: data and check codewords of every block.
    std::vector<int> MakeCodewords(const QByteArray& data, int version, int level, bool shiftJis);

    // The symbol matrix: (s + 3) x (s + 3) bytes by rows, 0 free, 1 dark, 2 light.
    void DrawFunctionPatterns(std::vector<unsigned char>& matrix, int version) const;
    // Inverts the modules the mask selects in an s x s matrix; the mask used.
    static int ApplyMask(std::vector<unsigned char>& data, int size, int mask);
    static int GetBchCode(int value, int generator, int topBit, int steps);
    // The 15 format bits of a level and mask, the format mask applied.
    static int FormatBits(int level, int mask);
    // The 18 version bits (versions 7 to 40).
    static int VersionBits(int version);
    // The s x s module matrix (1 dark, 0 light) of the codewords.
    std::vector<unsigned char> BuildSymbol(const std::vector<int>& codewords, int version, int level, int mask) const;
    // The picture of an s x s module matrix.
    static QImage SymbolPicture(const std::vector<unsigned char>& modules, int size);

private:
    std::shared_ptr<clsFiniteField> mField;
    std::unique_ptr<clsReedSolomon> mRS;
    unsigned char mAlignStep[40];
};
