// 1,000 version-40 symbols at level L from our own encoder beside the
// reference encoder (libqrencode), each from 2,953 varied bytes, the most
// that symbol holds. The reference also scores the eight masks and keeps
// the best; ours draws the mask it is given, so its picture is the only
// extra work it does.
#include "BenchRatio.h"
#include "printing/barcodes/clsQRCode.h"

#include <qrencode.h>

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

const int kSymbols = BenchRatio::Scaled(1000);

std::vector<QByteArray> Inputs() {
    std::mt19937 random(40);
    std::vector<QByteArray> inputs(kSymbols, QByteArray(2953, Qt::Uninitialized));
    for (QByteArray& bytes : inputs)
        for (char& b : bytes) b = static_cast<char>(std::uniform_int_distribution<int>(0x80, 0xFF)(random));
    return inputs;
}

void BM_ReferenceVersion40L(benchmark::State& state) {
    const std::vector<QByteArray> inputs = Inputs();
    for (auto _ : state)
        for (const QByteArray& bytes : inputs) {
            QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()),
                                             reinterpret_cast<const unsigned char*>(bytes.constData()), 40, QR_ECLEVEL_L);
            benchmark::DoNotOptimize(code->data);
            QRcode_free(code);
        }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_ReferenceVersion40L)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_OursVersion40L(benchmark::State& state) {
    const std::vector<QByteArray> inputs = Inputs();
    clsQRCode encoder;
    for (auto _ : state)
        for (const QByteArray& bytes : inputs) {
            const QImage picture = encoder.Encode(bytes, 40, clsQRCode::L, -1);
            benchmark::DoNotOptimize(picture.constBits());
        }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_OursVersion40L)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_OursVersion40L", "BM_ReferenceVersion40L", 1.0}});
}
