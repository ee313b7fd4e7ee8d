/*
 * Runs the dialog that asks for a call's new time. A HoldRequest on the stack carries the limit in
 * and the chosen time out, and the dialog procedure works on it by reference until the box closes.
 * OK passes through three checks, and a time that fails one leaves the box open for another try.
 */
#include "shell/reminders/hold_dialog.h"

#include "platform/system/charset.h"
#include "resources/reminders.h"
#include "shell/controls/boxes.h"
#include "shell/controls/time_fields.h"
#include "shell/reminders/call_watch.h"
#include "shell/tools/tools.h"

#include <algorithm>

namespace kv::shell {
namespace {

using namespace TIME_FIELDS;

constexpr int EarliestMinute = 5;

struct HoldRequest {
    int limit = 0;
    std::optional<TimeOfDay> chosen;
};

/// The proposal may have passed already, while the reminder waited.
int LatestElapsedMinute(const HoldRequest& request) {
    // Worked out afresh at each use: with a limit of 600 and the clock at 603, times up to 10:03
    // have elapsed, and 10:04 is the first to be accepted.
    return std::max(request.limit, CurrentMoment().minute);
}

void Refuse(Window dialog, std::string_view reason) {
    ShowCaution(dialog, reason);
    FocusAndSelect(dialog[Hour]);
}

void AcceptTime(HoldRequest& request, Window dialog) {
    // Fields that were left empty end here too.
    if (LeadingInt(GetWindowText(dialog[Hour])) <= 0 &&
        LeadingInt(GetWindowText(dialog[Minute])) < EarliestMinute) {
        Refuse(dialog, "Invalid Time");
        return;
    }
    const std::optional<TimeOfDay> time = ReadTimeFields(dialog);
    if (!time)
        return;
    if (time->minutesSinceMidnight() <= LatestElapsedMinute(request)) {
        Refuse(dialog, "Cannot Reschedule for Elapsed Time");
        return;
    }
    // Set nowhere else, so a box that closes in another way returns no time.
    request.chosen = time;
    EndDialog(dialog, 1);
}

/// The end of a press also writes the number again, the minute rounded down to its step.
bool StepHoldTime(Window dialog, const Message& message) {
    if (message.id == WM_VSCROLL && message.step() == 0 &&
        (message.command() == HourSpin || message.command() == MinuteSpin)) {
        RoundTimeField(dialog, message.command());
        return true;
    }
    return StepTimeFields(dialog, message);
}

bool HoldCallDlgProc(HoldRequest& request, Window dialog, const Message& message) {
    switch (message.id) {
    case WM_INITDIALOG:
        // A limit of 600 proposes 605, or 10:05. A limit of 657 would give 662, but the next full
        // hour, 660, is lower and 11:00 is proposed.
        ShowTimeFields(dialog, TimeOfDay::fromMinutes(ProposeHoldMinute(request.limit)));
        PlaceDialogInWorkArea(dialog);
        return true;
    case WM_COMMAND:
        // Cancel does nothing until the latest elapsed minute reaches 1439, which is 23:59, after
        // which the day has no minute left to choose.
        if (message.command() == IDOK)
            AcceptTime(request, dialog);
        else if (message.command() == IDCANCEL && LatestElapsedMinute(request) >= MinutesPerDay - 1)
            EndDialog(dialog, 0);
        return true;
    default: return StepHoldTime(dialog, message);
    }
}

} // namespace

std::optional<TimeOfDay> OpenHoldCallDialog(Window owner, int limit) {
    HoldRequest request{limit};
    DialogBox(REMHOLD::Dialog(), owner, [&](Window dialog, const Message& message) {
        return HoldCallDlgProc(request, dialog, message);
    });
    return request.chosen;
}

} // namespace kv::shell
