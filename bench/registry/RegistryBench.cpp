/*
 * Times loading and saving a settings file through a Store, which stands for the file, and
 * Registry objects, which open one key in it to read or write values. The first two benchmarks
 * start from the same content, 235 values made by fillFile, and the third writes its file as plain
 * text. Loading builds a new Store in each round so that the file is read again, while saving
 * keeps one Store and times only the writes and the close.
 */
#include "registry/Registry.h"

#include <QFile>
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
        // 16 integers and the 4 edges below make the 20 values. Preset 2 stores 25.0 for each
        // edge.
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
        // The block ends this store before the loop opens the same path.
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
    // Flushing here keeps the 235 first values out of the first timed close.
    store.flush();
    for (auto _ : state) {
        registry::Registry key(store);
        key.OpenKey(kSettingsKey, true);
        writeMainValues(key);
        benchmark::DoNotOptimize(key.CloseKey());
    }
}
BENCHMARK(BM_SaveAtClose)->Unit(benchmark::kMillisecond);

// A hostile or runaway file: one key holding state.range(0) values, loaded whole.
void BM_LoadManyValuesInOneKey(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.reg"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The section is kSettingsKey under the current user's root, so OpenKey finds it below.
        // Entry 10 reads "Value10"=dword:0000000a.
        file.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Fennick\\Quillow Pro]\n");
        for (int i = 0; i < state.range(0); ++i)
            file.write(QStringLiteral("\"Value%1\"=dword:%2\n").arg(i).arg(i, 8, 16, QLatin1Char('0')).toUtf8());
    }
    for (auto _ : state) {
        registry::Store store(path);
        registry::Registry key(store);
        key.OpenKey(kSettingsKey, false);
        benchmark::DoNotOptimize(key.ReadInteger(QStringLiteral("Value7")));
    }
}
// Ten times the values should cost about ten times the time if loading grows linearly.
BENCHMARK(BM_LoadManyValuesInOneKey)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
