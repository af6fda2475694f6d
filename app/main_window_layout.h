#pragma once
// The main window's own buttons and step labels: name, place, size and catalogue texts, declared once. The
// buttons that open table editors are declared with the editors.
#include "common/button_place.h"

#include <array>

namespace corvane {

// The step buttons that open no table editor: visible in this product, then the hidden ones of the sibling
// models' descriptor writers.
inline constexpr std::array<ButtonPlace, 7> kMainButtons = {{
    {"Btn_New", 80, 112, 170, 36, 15, 22, true},
    {"Btn_Open", 258, 112, 170, 36, 16, 23, true},
    {"Btn_Prm_Gen", 80, 156, 170, 36, 20, 24, true},
    {"Btn_CreateBin", 80, 244, 170, 36, 17, 26, true},
    hiddenMainButton("Btn_PROFINET_XML", 27, 28),
    hiddenMainButton("Btn_SNMP_MIB"),
    hiddenMainButton("Btn_CANopen_EDS"),
}};

// The three icon buttons of the top right corner; only hints.
inline constexpr std::array<ButtonPlace, 3> kIconButtons = {{
    {"Btn_Info", 516, 8, 50, 50, kNoText, 12, true},
    {"Btn_Opz", 574, 8, 50, 50, kNoText, 13, true},
    {"Btn_Close", 632, 8, 50, 50, kNoText, 14, true},
}};

// Beside the active configuration's name: the commissioning report, in the browser or as a PDF; only with an
// active configuration.
inline constexpr ButtonPlace kReportButton = {"Btn_Report", 436, 70, 110, 36, 1684, 1685, true};
inline constexpr int kTextReportInBrowser = 1686;
inline constexpr int kTextReportAsPdf = 1687;

struct LabelPlace {
    const char* name;
    int left, top;
    int text;
    bool visible;
};

// "Begin" and the eight step labels; this product uses four steps.
inline constexpr std::array<LabelPlace, 9> kStepLabels = {{
    {"L_Begin", 16, 84, 0, true},
    {"L_Step_1", 16, 128, 1, true},
    {"L_Step_2", 16, 172, 2, true},
    {"L_Step_3", 16, 216, 3, true},
    {"L_Step_4", 16, 260, 4, true},
    {"L_Step_5", 16, 304, 5, false},
    {"L_Step_6", 16, 348, 6, false},
    {"L_Step_7", 16, 392, 7, false},
    {"L_Step_8", 16, 436, 8, false},
}};

inline constexpr int kMainClientWidth = 694;
inline constexpr int kMainClientHeight = 244 + 152; // the top of Btn_CreateBin plus 152

// The configuration labels' catalogue texts.
inline constexpr int kTextNoConfiguration = 9;
inline constexpr int kTextUseStep1 = 10;
inline constexpr int kTextOpenedConfiguration = 11;
inline constexpr int kTextProjectNotValid = 18;
inline constexpr int kTextNewVersion = 19;
// The question before images that carry warnings are sent.
inline constexpr int kWarningBeforeSending = 1563, kWarningsBeforeSending = 1564, kSendAnyway = 1561,
                     kCancelSending = 1562;
// The EDS and MIB buttons' refusal of files their editors' checks reject ("%s": EDS or MIB), then the
// problems.
inline constexpr int kDescriptorSourcesRefused = 1356;

// The notice beside Update Device UDP when bin's images are missing or older than the files they are made
// from; its place does not depend on any other control of the configuration area.
inline constexpr int kStaleNoticeLeft = 258, kStaleNoticeTop = 244, kStaleNoticeWidth = 300,
                     kStaleNoticeHeight = 36;
inline constexpr int kTextImagesMissing = 1872;
inline constexpr int kTextImagesOlder = 1873;
inline constexpr int kTextImagesHint = 1874;

// The update check: first one minute after it is switched on, then every two hours.
inline constexpr int kFirstCheckMs = 60000;
inline constexpr int kLaterChecksMs = 7200000;

} // namespace corvane
