// The main function of the benchmarks that drive windows, and what they share.
#pragma once

#include "AnalysisViewModel.h"
#include "Error.h"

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
            model.GraphCheckboxClicked(channel, true);
        } catch (const TError&) {
        }
    }
}
