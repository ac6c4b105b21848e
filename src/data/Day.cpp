#include "Day.h"

#include "Error.h"
#include "Month.h"

TDay::TDay(TDateTime fileDate, TChart* valuesChart, TChart* outputsChart)
    : StartDate(fileDate), EndDate(fileDate),
      ValuesChart(valuesChart ? *valuesChart : throw TError(GetText(TxtMsgDataStructureError))),
      OutputsChart(outputsChart ? *outputsChart : throw TError(GetText(TxtMsgDataStructureError))), LastTime(fileDate)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        TSeries& series = *(Channels[channel].Series = std::make_unique<TSeries>(ValuesChart, TSeriesKind::Line));
        series.SetStairs(IsOutput(channel));
    }
    for (int lane = 0; lane < OutputCount; ++lane) {
        TSeries& series = *(Lanes[lane].Series = std::make_unique<TSeries>(OutputsChart, TSeriesKind::Bar));
        series.SetBarBase(LaneBase(lane));
    }
}

TDay::~TDay()
{
    if (Month)
        Month->RemoveDay(this);
    if (Prev)
        Prev->Next = Next;
    if (Next)
        Next->Prev = Prev;
}
