// Following the last day while its logger writes it: the live state, and a view that moves on with the newest data.
#include "AnalysisViewModel.h"

#include "DateTexts.h"
#include "FileWatch.h"
#include "LogFollower.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Timestamps and the edges of a stretch are worked out in different ways; half a second tells them apart safely.
constexpr TDateTime Tolerance = 0.5 / 86400;

} // namespace

bool TAnalysisViewModel::CanGoLive(TDateTime today) const
{
    return IsLive() || (HasAnalysis() && std::floor(Analysis->LastDay()->StartDate) == std::floor(today));
}

void TAnalysisViewModel::SetLive(bool on)
{
    if (on == IsLive() || (on && !HasAnalysis()))
        return;
    EndedFile.reset();
    if (on) {
        Follower = std::make_unique<TLogFollower>(*Analysis);
        LiveWatch = std::make_unique<TFileWatch>([this] { LookAtLiveFiles(); });
        LookAtLiveFiles();
    } else {
        stopFollowing();
    }
    emit liveChanged();
}

void TAnalysisViewModel::stopFollowing()
{
    Follower.reset();
    LiveWatch->Stop();
}

void TAnalysisViewModel::LookAtLiveFiles()
{
    if (!Follower)
        return;
    const bool showedNewest = showsNewest();
    const TLogFollower::TFileState stateBefore = Follower->FileState();
    const TFollowStep step = Follower->Look();
    const QString file = QFileInfo(Follower->FilePath()).fileName();
    if (step.End) {
        // Following ends before anything is told: the box that tells of the end runs an event loop, in which no
        // further look may come and nothing more of the file may be taken.
        stopFollowing();
        EndedFile = file;
    }
    if (step.DayGrew || step.DaysAdded > 0) {
        showNewData(step.DaysAdded);
        if (showedNewest)
            moveOnWithNewest();
        // With dynamic scaling the axes follow the values shown.
        if (HasVisibleSeries())
            UpdateAxes();
    }
    if (Follower)
        LiveWatch->Watch(Follower->WatchedPaths());
    if (step.CutOff)
        emit liveNotice(step.CutOff->Message(Language));
    if (step.Failure)
        emit liveNotice(step.Failure->Message(Language).simplified());
    if (step.FileRewritten && Follower && Follower->FileState() == TLogFollower::TFileState::Present)
        emit liveNotice(Language.Text(TxtLiveFileReadAnew).arg(file));
    if (step.DayGrew || step.DaysAdded > 0 || step.End || (Follower && stateBefore != Follower->FileState()))
        emit liveChanged();
    if (step.End)
        emit liveEnded(*step.End);
}

QString TAnalysisViewModel::LiveStatus(TDateTime today) const
{
    if (!Follower)
        return EndedFile ? Language.Text(TxtLiveEnded).arg(*EndedFile) : QString();
    const QString file = QFileInfo(Follower->FilePath()).fileName();
    switch (Follower->FileState()) {
    case TLogFollower::TFileState::Gone:
        return Language.Text(TxtLiveFileGone).arg(file);
    case TLogFollower::TFileState::Empty:
        return Language.Text(TxtLiveFileEmpty).arg(file);
    case TLogFollower::TFileState::Present:
        break;
    }
    const TDateTime newest = newestRecord();
    // A day that is not today is named, so that nobody takes it for today's.
    if (std::floor(Analysis->LastDay()->StartDate) != std::floor(today))
        return Language.Text(TxtLiveDayLastRecord).arg(NumericDateText(newest), TimeText(newest));
    return Language.Text(TxtLiveLastRecord).arg(TimeText(newest));
}

TDateTime TAnalysisViewModel::newestRecord() const
{
    const TDay* last = Analysis->LastDay();
    return last->LastRecord != 0 ? last->LastRecord : last->StartDate;
}

bool TAnalysisViewModel::showsNewest() const
{
    // A stretch the user zoomed into stays where it is.
    if (!HasAnalysis() || UnzoomedWindow)
        return false;
    const TDateTimeAxis& axis = Chart.BottomAxis();
    const TDateTime newest = newestRecord();
    return axis.Minimum - Tolerance <= newest && newest <= axis.Maximum + Tolerance;
}

void TAnalysisViewModel::moveOnWithNewest()
{
    const TDateTime newest = newestRecord();
    if (newest < Chart.BottomAxis().Maximum - Tolerance)
        return;
    if (Span == SpanYear) {
        SliderTimeChange(lastYear() - firstYear());
        return;
    }
    if (Span == SpanMonth) {
        SliderTimeChange(Analysis->GetMonthCount() - 1);
        return;
    }
    const int lastDay = Analysis->GetDayCount() - 1;
    if (Span == SpanDay) {
        SliderTimeChange(lastDay);
        return;
    }
    // The hours of the span, the newest record in the last of them.
    const int hours = int(EndHour - StartHour);
    const int hourOfNewest = int(std::floor((newest - std::floor(newest)) * 24 + 1e-6));
    if (DayIndex != unsigned(lastDay))
        JumpToDay(unsigned(lastDay));
    SliderTimeChange(std::clamp(hourOfNewest - hours + 1, 0, 24 - hours));
}

void TAnalysisViewModel::showNewData(int daysAdded)
{
    // The series shown change with a new day, which may reach into the stretch shown (a one-day analysis that became a
    // range took its day's series out of the charts), and in the year span, whose means and totals are worked out
    // from the days once.
    const bool reshow = daysAdded > 0 || YearMode;
    if (reshow)
        HideCheckedGraphs();
    YearSeries.clear();
    if (daysAdded > 0)
        takeNextDays(daysAdded);
    if (reshow)
        ShowCheckedGraphs();
    else
        Series.Refresh(*Analysis, *Analysis->LastDay());
}

void TAnalysisViewModel::takeNextDays(int count)
{
    setSpanItems(offeredSpanItems(), Span);
    if (Span == SpanDay || IsCalendarSpan(Span)) {
        SliderState.Maximum = Span == SpanDay     ? Analysis->GetDayCount() - 1
                              : Span == SpanMonth ? Analysis->GetMonthCount() - 1
                                                  : lastYear() - firstYear();
        SliderState.Enabled = SliderState.Maximum > 0;
        emit sliderChanged();
    }
    // A one-day analysis is named like a range from now on.
    const TDateTime from = FilesFound > 0 ? *CaptionFrom : Analysis->GetStartDate(0);
    SetAnalysisCaption(from, Analysis->LastDay()->StartDate, std::max(FilesFound, 1) + count);
    emit commandsChanged();
}
