// The settings dialog: the user edits one ChildSettings record, the look of an analysis window.
#pragma once

#include "Channel.h"
#include "Settings.h"
#include "TextTable.h"

#include <QDialog>

#include <array>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QRadioButton;
struct TPlatform;

/// Created once and reused: SetValues, then exec(); after Accepted, GetValues returns the edited record.
/// Labels stay in stored form ("DEFAULT_LABEL" for a channel's default name); the edits show them in the user's
/// language, and a label left at that name is stored as "DEFAULT_LABEL" again. Every show refills the controls
/// from the record and relabels the dialog. A refused entry is shown in the platform's error box and the dialog
/// stays open.
class TDialogSettings : public QDialog
{
public:
    /// The colour buttons ask with the platform's colour dialog.
    TDialogSettings(TPlatform& platform, const TLanguage& language, QWidget* parent = nullptr);

    /// Loads the record to edit; call right before showing the dialog.
    void SetValues(const ChildSettings& values);
    /// The record given to SetValues, replaced by OK and by the Default button; read it after OK.
    ChildSettings GetValues() const { return SavedValues; }

    /// Sets every caption from the text table in the user's language.
    void UpdateCaptions();

    /// Cancel, Esc and the close button: the edits are dropped.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TChannelControls
    {
        QLabel* Label = nullptr;
        QLineEdit* Edit = nullptr;
        QFrame* Color = nullptr;
    };
    QGridLayout* buildChannelRows(QGroupBox* group, TChannelGroup channels);
    QWidget* buildLineWidthStepper();
    void stepLineWidth(int step);

    void FormShow();
    void OKBtnClick();
    void TakeControlValues();
    void DefaultButtonClick();
    void PickChannelColor(std::size_t channel);
    void ShowChannelColor(std::size_t channel);

    QString labelForStorage(const QString& text, TTextEntry defaultName) const;

    TPlatform& Platform;
    const TLanguage& Language;
    ChildSettings SavedValues;
    ChildSettings WorkingValues;

    QScrollArea* PanelScroll = nullptr;
    QFrame* Panel = nullptr;
    QLabel* LabelHeader = nullptr;
    QGroupBox* GroupBoxInputs = nullptr;
    QGroupBox* GroupBoxOthers = nullptr;
    QGroupBox* GroupBoxExits = nullptr;
    /// In display order.
    std::array<TChannelControls, ChannelCount> Channels;
    QLabel* LabelOthersBHeader = nullptr;
    QRadioButton* RadioOthersShowLines = nullptr;
    QRadioButton* RadioOthersShowBars = nullptr;
    QLabel* LabelRBHeader = nullptr;
    QRadioButton* RadioRShowLines = nullptr;
    QRadioButton* RadioRShowBars = nullptr;
    QGroupBox* GroupLineWidth = nullptr;
    QLineEdit* EditLineWidth = nullptr;
    QGroupBox* GroupAxisLabels = nullptr;
    QRadioButton* RadioAxisDynamic = nullptr;
    QRadioButton* RadioAxisFixed = nullptr;
    QLabel* LabelYMin = nullptr;
    QLabel* LabelYMax = nullptr;
    QLineEdit* EditYMin = nullptr;
    QLineEdit* EditYMax = nullptr;
    QLabel* LabelOutputHeadline = nullptr;
    QLineEdit* EditOutputHeadline = nullptr;
    QPushButton* DefaultButton = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};
