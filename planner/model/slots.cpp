/*
 * Works out what occupies each time slot of a day from the single appointments and the repeating
 * series. ReadSlots opens both tables once, then tries each time first among the singles and, if
 * the slot is still free, among the series. One failed read discards the whole result, so a caller
 * never takes an unread slot for a free one. The day's key appointment is recognised by comparing
 * descriptions.
 */
#include "planner/model/slots.h"

#include "shell/data/fields.h"

namespace kv::planner {
namespace {

/// Each of these answers false after a failure, and leaves the slot free when it finds nothing.
bool FindSingle(const FilterCursor& singles, Slot& slot) {
    const EngineResult found = X4SEEK(singles, SlotKey(slot.date, slot.time));
    if (found == R4SUCCESS) {
        const AppointmentBuffer stored = LoadAppointmentRecord(singles);
        // The frequency is set to NoRepeat whatever the record's own flag says.
        slot = {{slot.date, slot.time, stored.description, NoRepeat, stored.category, stored.note},
                SlotUse::Single,
                D4RECNO(singles)};
    }
    return found != R4ERROR;
}

bool FindSeries(const FilterCursor& series, Slot& slot) {
    EngineResult moved = X4SEEK(series, slot.time);
    // Series of one time lie together, so the walk ends at the first other time. The first series
    // due on the day wins, which makes the order within a time matter.
    for (; moved == R4SUCCESS && F4STR(series[APREP::Rapp_Time]) == slot.time; moved = X4SKIP(series)) {
        const char frequency = F4CHAR(series[APREP::Rapp_Flg]);
        if (IsRepeatDue(frequency, F4STR(series[APREP::Rapp_Date]), slot.date)) {
            slot = {{slot.date, slot.time, FieldText(series[APREP::Rapp_Desc]), frequency,
                     F4CHAR(series[APREP::Rapp_Cat])},
                    SlotUse::Repeating,
                    D4RECNO(series)};
            break;
        }
    }
    return moved != R4ERROR;
}

std::optional<std::vector<Slot>> ReadSlots(std::string_view date, const std::vector<TimeOfDay>& times) {
    const PlannerTables tables;
    if (!tables)
        return std::nullopt;
    // Read once, as it is the same for every slot of the day.
    const std::string key = KeyDescription(date);
    std::vector<Slot> slots;
    for (const TimeOfDay time : times) {
        Slot slot{{std::string(date), FormatTime12(time)}};
        // The series are asked only when no single was found; this is what lets a single hide
        // them.
        if (!FindSingle(tables.singles, slot) ||
            (slot.use == SlotUse::Free && !FindSeries(tables.series, slot)))
            return std::nullopt;
        // Without the test for an empty key, every free slot would count as key on a day that has
        // none, since its description is empty too.
        slot.isKey = !key.empty() && slot.description == key;
        slots.push_back(std::move(slot));
    }
    return slots;
}

} // namespace

AppointmentBuffer LoadAppointmentRecord(const TableHandle& singles) {
    return {F4STR(singles[APPOINT::App_Date]),     FieldText(singles[APPOINT::App_Time]),
            FieldText(singles[APPOINT::App_Desc]), F4CHAR(singles[APPOINT::App_Flg]),
            F4CHAR(singles[APPOINT::App_Cat]),     FieldText(singles[APPOINT::App_Note])};
}

std::optional<Slot> ReadSlot(std::string_view date, std::string_view time) {
    // Parsing the time and formatting it again in ReadSlots brings it into the form used for
    // seeking. One time gives exactly one slot, so front() exists.
    const std::optional<std::vector<Slot>> slots = ReadSlots(date, {ParseTimeText(time)});
    return slots ? std::optional(slots->front()) : std::nullopt;
}

std::optional<std::vector<Slot>> ReadDaySlots(const WorkingDay& day, std::string_view date) {
    return ReadSlots(date, SlotTimes(day));
}

EngineResult SeekKeyTwin(const FilterCursor& singles, std::string_view date) {
    // Blanks of full time length fill the time part of the key, which is how the twin is stored.
    return X4SEEK(singles, SlotKey(date, std::string(TimeTextLength, ' ')));
}

std::string KeyDescription(std::string_view date) {
    const TableView singles(AppointTable, APPOINTFILTERFUNC, nullptr);
    // A failed read also gives an empty text, just like a day without a key appointment.
    return SeekKeyTwin(singles, date) == R4SUCCESS ? FieldText(singles[APPOINT::App_Desc]) : "";
}

} // namespace kv::planner
