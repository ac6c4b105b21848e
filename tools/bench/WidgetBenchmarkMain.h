// The main function of the benchmarks that drive windows, and what they share.
#pragma once

#include "AnalysisViewModel.h"
#include "ChildForm.h"
#include "DialogSettings.h"
#include "Error.h"
#include "Platform.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>

/// Runs the benchmarks named on the command line, drawing offscreen unless a platform is named. Windows kept from
/// one benchmark for the next go in beforeQuit, which runs while the application still exists.
inline int RunWidgetBenchmarks(int argc, char* argv[], const std::function<void()>& beforeQuit = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit)
        beforeQuit();
    return 0;
}

/// Ticks the channels as their boxes would; one without values in view stays unticked, as the window refuses it.
template <typename TChannels> void TickChannels(TAnalysisViewModel& model, const TChannels& channels)
{
    for (TChannel channel : channels) {
        try {
            model.SetTicked(channel, true);
        } catch (const TError&) {
        }
    }
}

/// An analysis window shown at 1400 x 900 pixels with the default settings, as a user sees it.
struct TBenchmarkWindow
{
    TDesktopPlatform Platform;
    const TLanguage Language;
    TDialogSettings Dialog{Platform, Language};
    TChildform Window{Dialog, Platform, Language};

    TBenchmarkWindow()
    {
        Window.resize(1400, 900);
        Window.ApplySettings(ChildSettings{});
        Window.show();
    }
    /// With the files loaded as a range and every measured channel ticked.
    explicit TBenchmarkWindow(const QStringList& range) : TBenchmarkWindow()
    {
        Window.LoadLogs(range.front(), range.back(), {});
        TickChannels(Window.Model(), MeasuredChannels);
        Redraw();
    }
    TAnalysisViewModel& Model() { return Window.Model(); }
    /// The views replot once, queued, when the event loop comes round.
    static void Redraw() { QApplication::processEvents(); }
};
