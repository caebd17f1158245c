// The symbol half of the encoder: function patterns, data placement,
// masking, format and version information, and the picture.
#include "clsQRCode.h"

namespace {

// The lowest bit is the module colour, so kDark & 1 is 1 and kLight & 1 is 0; kFree marks cells
// left for data.
constexpr unsigned char kFree = 0, kDark = 1, kLight = 2;

bool maskSelects(int mask, int i, int j) {
    switch (mask) {
        case 0: return (i + j) % 2 == 0;
        case 1: return i % 2 == 0;
        case 2: return j % 3 == 0;
        case 3: return (i + j) % 3 == 0;
        case 4: return (i / 2 + j / 3) % 2 == 0;
        case 5: return (i * j) % 2 + (i * j) % 3 == 0;
        case 6: return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
        default: return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    }
}

}  // namespace

// Marks every cell that data must not use. The matrix has rows of s + 3 cells, and later steps
// overwrite cells of earlier ones, so their order matters.
void clsQRCode::DrawFunctionPatterns(std::vector<unsigned char>& matrix, int version) const {
    if (version < 1 || version > 40) return;
    const int s = GetSymbolSize(version), stride = s + 3;
    const auto set = [&](int x, int y, unsigned char value) { matrix[y * stride + x] = value; };

    // The three finder patterns with their light separators, mirrored from the top left corner.
    for (int y = 0; y <= 7; ++y)
        for (int x = 0; x <= 7; ++x) {
            const bool ring = (x == 1 || x == 5 || y == 1 || y == 5) && x >= 1 && x <= 5 && y >= 1 && y <= 5;
            const unsigned char value = x == 7 || y == 7 || ring ? kLight : kDark;
            set(x, y, value);
            set(s - 1 - x, y, value);
            set(x, s - 1 - y, value);
        }
    // Reserves the format cells as light; BuildSymbol writes the real bits after masking. The dark
    // module at (8, s - 8) lies on this strip and so is set after it.
    for (int k = 0; k <= 7; ++k) {
        set(k, 8, kLight);
        set(8, k, kLight);
        set(s - 1 - k, 8, kLight);
        set(8, s - 1 - k, kLight);
    }
    set(8, 8, kLight);
    set(8, s - 8, kDark);
    // Reserves the two version blocks. Column and row 6 are included here but belong to the timing
    // lines, which are drawn next.
    if (version >= 7)
        for (int y = s - 11; y <= s - 9; ++y)
            for (int x = 0; x <= 6; ++x) {
                set(x, y, kLight);
                set(y, x, kLight);
            }
    for (int k = 8; k <= s - 9; ++k) {
        set(k, 6, k % 2 == 0 ? kDark : kLight);
        set(6, k, k % 2 == 0 ? kDark : kLight);
    }
    const auto alignment = [&](int cx, int cy) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                set(cx + dx, cy + dy, std::max(std::abs(dx), std::abs(dy)) == 1 ? kLight : kDark);
    };
    const QList<int> centres = AlignmentCentres(version);
    const int p = s - 7;
    for (const int cy : centres)
        for (const int cx : centres)
            if (cx >= 18 && cy >= 18) alignment(cx, cy);
    // Patterns on the timing lines; the last centre is left out because its pattern would cover a
    // finder pattern.
    for (const int c : centres)
        if (c >= 18 && c != p) {
            alignment(c, 6);
            alignment(6, c);
        }
}

// Flips function cells too, which does no harm because BuildSymbol takes data only from free
// cells. Returns the mask really used, as the format bits must name that one.
int clsQRCode::ApplyMask(std::vector<unsigned char>& data, int size, int mask) {
    if (mask < 0 || mask > 7) mask = 0;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            if (maskSelects(mask, i, j)) data[i * size + j] ^= 1;
    return mask;
}

// The remainder of value * 2^steps divided by the generator, without carries; value must start
// below topBit. For version 7 the ninth doubling gives 0xE00, the tenth 0x1C00, reduced to 0x325,
// and two more give 0xC94, so VersionBits is 0x7C94.
int clsQRCode::GetBchCode(int value, int generator, int topBit, int steps) {
    for (int k = 0; k < steps; ++k) {
        value *= 2;
        if (value & topBit) value = (value ^ generator) & (topBit - 1);
    }
    return value;
}

// The level must be 1 to 4, as it indexes the table. Level 1 with mask 0 has data 8 and remainder
// 0x3D6: 0x23D6 ^ 0x5412 = 0x77C4. The final XOR keeps data 0 from giving all light modules.
int clsQRCode::FormatBits(int level, int mask) {
    constexpr int kLevelCode[4] = {1, 0, 3, 2};
    const int data = kLevelCode[level - 1] * 8 + mask;
    return (data * 1024 + GetBchCode(data, 0x537, 0x400, 10)) ^ 0x5412;
}

int clsQRCode::VersionBits(int version) { return version * 4096 + GetBchCode(version, 0x1F25, 0x1000, 12); }

std::vector<unsigned char> clsQRCode::BuildSymbol(const std::vector<int>& codewords, int version, int level,
                                                  int mask) const {
    const int s = GetSymbolSize(version), stride = s + 3;
    std::vector<unsigned char> function(stride * stride, kFree);
    DrawFunctionPatterns(function, version);

    std::vector<unsigned char> data(s * s, 0);
    const size_t total = 8 * codewords.size();
    size_t next = 0;
    for (int right = s - 1, pair = 0; right >= 1; right -= 2, ++pair) {
        // Column 6 is a timing line, so the pairs to its left shift by one: 8 and 7, then 5 and 4.
        if (right == 6) right = 5;
        const bool upwards = pair % 2 == 0;
        for (int step = 0; step < s; ++step) {
            const int y = upwards ? s - 1 - step : step;
            for (int x = right; x >= right - 1; --x) {
                // The bit counter moves on only at a free cell. Cells left after the last codeword
                // stay 0 until the mask is applied.
                if (function[y * stride + x] != kFree || next >= total) continue;
                // Highest bit first: bit 10 of the stream is bit 5 of codewords[1].
                data[y * s + x] = (codewords[next / 8] >> (7 - next % 8)) & 1;
                ++next;
            }
        }
    }
    mask = ApplyMask(data, s, mask);

    std::vector<unsigned char> modules(s * s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const unsigned char f = function[y * stride + x];
            modules[y * s + x] = (f == kFree ? data[y * s + x] : f) & 1;
        }
    const auto set = [&](int x, int y, int bit) { modules[y * s + x] = static_cast<unsigned char>(bit & 1); };
    if (version >= 7) {
        const int bits = VersionBits(version);
        for (int k = 0; k < 18; ++k) {
            set(k / 3, s - 11 + k % 3, bits >> k);
            set(s - 11 + k % 3, k / 3, bits >> k);
        }
    }
    const int format = FormatBits(level, mask);
    for (int k = 0; k <= 5; ++k) set(8, k, format >> k);
    set(8, 7, format >> 6);
    set(8, 8, format >> 7);
    set(7, 8, format >> 8);
    // Bit 9 lands in column 5, so the timing module in column 6 keeps its colour.
    for (int k = 9; k <= 14; ++k) set(14 - k, 8, format >> k);
    // The second copy of the format bits, split between the top right and bottom left finder
    // patterns.
    for (int k = 0; k <= 7; ++k) set(s - 1 - k, 8, format >> k);
    for (int k = 8; k <= 14; ++k) set(8, s - 15 + k, format >> k);
    set(8, s - 8, 1);
    return modules;
}

// One pixel per module with a light border of four on each side; the module values serve directly
// as palette indexes.
QImage clsQRCode::SymbolPicture(const std::vector<unsigned char>& modules, int size) {
    QImage picture(size + 8, size + 8, QImage::Format_Indexed8);
    if (picture.isNull()) return {};
    picture.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    picture.fill(0);
    for (int y = 0; y < size; ++y) {
        uchar* row = picture.scanLine(y + 4) + 4;
        for (int x = 0; x < size; ++x) row[x] = modules[y * size + x];
    }
    return picture;
}
