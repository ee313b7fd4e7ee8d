/*
 * Turns record values into lists of numbered fields, and has WriteFields append them or overwrite
 * a record with them. The answer of WriteFields goes back to the caller. Two writers do more:
 * those for calls and for the day schedule also clear a scan flag, which makes the clock look
 * again for what comes next. The day-schedule writer alone finds the record to overwrite by
 * itself; for the others the caller must have put the table on it.
 */
#include "shell/data/writers.h"

#include "shell/data/reminder_flags.h"
#include "shell/data/tables.h"
#include "shell/support/text.h"
#include "shell/support/times.h"

namespace kv {

bool WriteToDoRecord(const TaskItem& task, const TableHandle& table, WriteMode mode) {
    // Checked before anything is written, as Sr_No could not hold the number: 999 passes, 1000 is
    // refused. There is no lower limit here.
    if (task.number > HighestTaskNumber)
        return false;
    return WriteFields(table, mode,
                       {{TODO::Sr_No, task.number},
                        {TODO::thead, task.description},
                        {TODO::Ddate, task.dueDate},
                        {TODO::Sflg, task.status},
                        {TODO::Priority, task.priority},
                        {TODO::Tdstr, task.note}});
}

bool WriteToDoStatusRecord(std::string_view status, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode, {{TODOSTAT::sstat, std::string(status)}});
}

bool WriteFollowUpRecord(const FollowUpItem& item, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode,
                       {{FOLLOWUP::Find, item.category},
                        {FOLLOWUP::Fdesc, item.title},
                        {FOLLOWUP::Fnote, item.note},
                        {FOLLOWUP::Fdate, item.dueDate}});
}

// Sets the flag to a blank whatever it was, so overwriting a finished call makes it an open one
// again. The sort key is written together with the time, which keeps the two in step.
bool WritePhoneRecord(const PhoneRecord& call, const TableHandle& table, WriteMode mode) {
    const bool written = WriteFields(table, mode,
                                     {{PHONLIST::Tstr, call.person},
                                      {PHONLIST::Co_Name, call.company},
                                      {PHONLIST::Tdesign, call.designation},
                                      {PHONLIST::Card_File, call.cardFile},
                                      {PHONLIST::Tres, call.reason},
                                      {PHONLIST::Tflg, ' '},
                                      {PHONLIST::Tno, call.number},
                                      {PHONLIST::Tnote, call.note},
                                      {PHONLIST::Tdate, call.date},
                                      {PHONLIST::Ttime, call.time},
                                      {PHONLIST::Ttmindex, TimeSortKey(call.time)}});
    // Cleared even when the write failed, which costs no more than another look. While a reminder
    // is showing, the remembered call is left alone.
    if (!CallReminderShowing)
        CallScanValid = false;
    return written;
}

bool WriteCallReasonRecord(std::string_view reason, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode, {{PHONRSN::Reason, std::string(reason)}});
}

// Serves both dial lists, since PHONCODE has the same field numbers as PHONDIAL.
bool WriteDialCodeRecord(const DialListEntry& entry, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode, {{PHONDIAL::Name, entry.name}, {PHONDIAL::Phone, entry.number}});
}

bool WriteCardRecord(const CardRecord& card, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode,
                       {{CARD::Name, card.Name},
                        {CARD::Co_Name, card.Co_Name},
                        {CARD::O_Addr1, card.O_Addr1},
                        {CARD::O_Addr2, card.O_Addr2},
                        {CARD::O_Addr3, card.O_Addr3},
                        {CARD::O_Addr4, card.O_Addr4},
                        {CARD::O_Telno, card.O_Telno},
                        {CARD::O_RTelno, card.O_RTelno},
                        {CARD::O_Fax, card.O_Fax},
                        {CARD::O_Telex, card.O_Telex},
                        {CARD::N_Pad, card.N_Pad},
                        {CARD::Ref_Title, card.Ref_Title},
                        {CARD::Desig, card.Desig},
                        {CARD::Greet, card.Greet},
                        {CARD::Br_Date, card.Br_Date},
                        {CARD::An_Date, card.An_Date},
                        {CARD::Mflg, card.Mflg}});
}

// Leaves the scan flag alone: reminders come from the day schedule, whose own writer clears it.
bool WriteAppointmentRecord(const AppointmentBuffer& appointment, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode,
                       {{APPOINT::App_Date, appointment.date},
                        {APPOINT::App_Time, appointment.time},
                        {APPOINT::App_Desc, appointment.description},
                        {APPOINT::App_Flg, appointment.frequency},
                        {APPOINT::App_Cat, appointment.category},
                        {APPOINT::App_Note, appointment.note}});
}

// APREP has no field for a note, so the appointment's note is not stored here.
bool WriteRepeatAppointmentRecord(const AppointmentBuffer& appointment, const TableHandle& table,
                                  WriteMode mode) {
    return WriteFields(table, mode,
                       {{APREP::Rapp_Date, appointment.date},
                        {APREP::Rapp_Time, appointment.time},
                        {APREP::Rapp_Desc, appointment.description},
                        {APREP::Rapp_Flg, appointment.frequency},
                        {APREP::Rapp_Cat, appointment.category}});
}

// Date and description go in as they are: the caller supplies the month-first date and the "*" of
// a yearly entry.
bool WriteHolidayEventRecord(const HolidayEventRecord& entry, const TableHandle& table, WriteMode mode) {
    return WriteFields(table, mode,
                       {{AEHFILE::Eh_Date, entry.date},
                        {AEHFILE::Eh_Desc, entry.description},
                        {AEHFILE::Eh_Ind, entry.kind}});
}

// Merge looks for the slot of the same date and time and overwrites what it finds; without a match
// it appends, as Append does at once. The seek goes through the view's filter, so the caller
// passes a cursor and not a bare table.
bool WriteAppointmentDayRecord(const AppointmentBuffer& appointment, const FilterCursor& table,
                               DayWriteMode mode) {
    // Stands for "no such entry", so that Append, which does not seek, ends up appending below.
    EngineResult found = R4EOF;
    // A seek matches by prefix, so an empty time would find any entry of the day.
    if (mode == DayWriteMode::Merge)
        found = X4SEEK(table, SlotKey(appointment.date, PadRight(appointment.time, ' ', TimeTextLength)));
    // A failed seek is not a missing entry: going on would append, and could leave two entries for
    // one slot.
    if (found == R4ERROR)
        return false;
    const bool written = WriteFields(table, found == R4SUCCESS ? WriteMode::Overwrite : WriteMode::Append,
                                     {{APPDAY::App_Date, appointment.date},
                                      {APPDAY::App_Time, appointment.time},
                                      {APPDAY::App_Desc, appointment.description},
                                      {APPDAY::App_Flg, appointment.frequency}});
    if (!AppointmentReminderShowing)
        AppointmentScanValid = false;
    return written;
}

} // namespace kv
