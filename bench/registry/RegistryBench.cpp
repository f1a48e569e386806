#include "registry/Registry.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kSettingsKey = QStringLiteral("SOFTWARE\\Fennick\\Quillow Pro");

// About what the program writes when it closes: 35 values.
void writeMainValues(registry::Registry& key)
{
    for (int i = 0; i < 30; ++i)
        key.WriteInteger(QStringLiteral("Int%1").arg(i), i);
    for (int i = 0; i < 5; ++i)
        key.WriteString(QStringLiteral("MRUItem%1").arg(i), QStringLiteral("/home/ann/Pictures/Quillow Pro & Co/%1").arg(i));
}

// The main key and ten presets of 20 values each.
void fillFile(registry::Store& store)
{
    registry::Registry key(store);
    key.OpenKey(kSettingsKey, true);
    writeMainValues(key);
    for (int n = 1; n <= 10; ++n) {
        registry::Registry preset(store);
        preset.OpenKey(kSettingsKey + QStringLiteral("\\Preset%1").arg(n), true);
        for (int i = 0; i < 16; ++i)
            preset.WriteInteger(QStringLiteral("V%1").arg(i), i);
        for (const char* edge : {"L", "T", "R", "B"})
            preset.WriteFloat(QLatin1String(edge), 12.5 * n);
    }
}

void BM_LoadSettingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    {
        registry::Store store(path);
        fillFile(store);
    }
    for (auto _ : state) {
        registry::Store store(path);
        registry::Registry key(store);
        key.OpenKey(kSettingsKey, false);
        benchmark::DoNotOptimize(key.ReadInteger(QStringLiteral("Int7")));
    }
}
BENCHMARK(BM_LoadSettingsFile)->Unit(benchmark::kMicrosecond);

// One close: 35 writes, then the file replaced with fsync of file and folder.
void BM_SaveAtClose(benchmark::State& state)
{
    QTemporaryDir dir;
    registry::Store store(dir.filePath(QStringLiteral("settings.reg")));
    fillFile(store);
    store.flush();
    for (auto _ : state) {
        registry::Registry key(store);
        key.OpenKey(kSettingsKey, true);
        writeMainValues(key);
        benchmark::DoNotOptimize(key.CloseKey());
    }
}
BENCHMARK(BM_SaveAtClose)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
