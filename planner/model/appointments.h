// Entering, changing, deleting and moving appointments. Each of these keeps the day's key appointment and
// today's schedule in step. False always means a failure that has been shown.
#pragma once

#include "planner/model/slots.h"

namespace kv::planner {

/// What the user says about an appointment; its slot says when it is.
struct AppointmentDetails {
    std::string description;
    char frequency = NoRepeat;
    char category = '0';
    std::string note; ///< A series has none.
    bool isKey = false;
};

/// Puts the appointment into the slot. A series starts on the slot's day, also one that is only changed;
/// a single appointment in the place of a series hides it on that day alone.
///
/// The slot follows what has been stored, so that trying again after a failure stores nothing twice.
[[nodiscard]] bool SaveAppointment(Slot& slot, const AppointmentDetails& details);
/// For a single appointment.
[[nodiscard]] bool SaveAppointmentNote(const Slot& slot, std::string_view note);
/// A series goes from every day.
[[nodiscard]] bool DeleteAppointment(const Slot& slot);

/// A time as it is typed under Use24HourClock, in the stored form; nothing unless it is a real time.
std::optional<std::string> ParseEnteredTime(std::string_view text);
/// A slot of the working day, today or later. Midnight never is.
bool IsValidRescheduleTarget(const WorkingDay& day, std::string_view time, std::string_view date);

enum class RescheduleResult { Moved, InvalidTarget, Occupied, Failed };

/// Moves a single appointment, which is no key appointment afterwards. A series does not occupy a slot.
RescheduleResult RescheduleAppointment(const Slot& slot, std::string_view date, std::string_view enteredTime);

} // namespace kv::planner
