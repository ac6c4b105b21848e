// Reading and saving a settings file of 100,000 short lines, as a damaged or hostile file might hold: the cost of a
// line decides whether such a file slows the start and every save of the viewer.
#include "IniSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The settings folder with a file of `lines` unknown keys in the section of the windows' settings, before its keys.
class TLongSettingsFile
{
public:
    explicit TLongSettingsFile(int lines)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Varno"));
        QByteArray text = "[Main]\r\nLanguage=2\r\n[Child]\r\n";
        for (int line = 0; line < lines; ++line)
            text += "k" + QByteArray::number(line) + "=1\r\n";
        text += "LineWidth=3\r\n";
        QFile file(folder.filePath(QStringLiteral("Varno/Quellix.ini")));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw std::runtime_error("the settings file was not written");
    }

    QString Path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

void ReadLongSettingsFile(benchmark::State& state)
{
    const TLongSettingsFile file(100000);
    for (auto _ : state) {
        const TIniSettings store(file.Path(), QStringLiteral("/program/"));
        benchmark::DoNotOptimize(store.GetMainSettings().Language);
    }
}
BENCHMARK(ReadLongSettingsFile)->Unit(benchmark::kMillisecond);

void SaveIntoLongSettingsFile(benchmark::State& state)
{
    const TLongSettingsFile file(100000);
    TIniSettings store(file.Path(), QStringLiteral("/program/"));
    ChildSettings settings = store.GetChildSettings();
    for (auto _ : state) {
        settings.LineWidth = settings.LineWidth == 3 ? 4 : 3;
        store.SetChildSettings(settings);
    }
}
BENCHMARK(SaveIntoLongSettingsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
