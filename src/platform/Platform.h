// What the windows ask of the desktop, handed to each window: tests hand over stand-ins.
#pragma once

#include "CommonDialogs.h"
#include "MessageBoxes.h"
#include "Programs.h"

/// The file and colour dialogs, the message boxes and the outside programs a window uses.
struct TPlatform
{
    TCommonDialogs& Dialogs;
    TMessageBoxes& Boxes;
    TPrograms& Programs;
};

namespace PlatformDetail {

// Made before the references to them in TDesktopPlatform.
struct TDesktopServices
{
    TQtCommonDialogs QtDialogs;
    TQtMessageBoxes QtBoxes;
    TDesktopPrograms InstalledPrograms;

    TDesktopServices();
};

} // namespace PlatformDetail

/// This desktop's: Qt's dialogs and message boxes, and the programs installed here.
class TDesktopPlatform : private PlatformDetail::TDesktopServices, public TPlatform
{
public:
    TDesktopPlatform();
    TDesktopPlatform(const TDesktopPlatform&) = delete;
    TDesktopPlatform& operator=(const TDesktopPlatform&) = delete;
};
