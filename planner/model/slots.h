// What the time slots of a day hold. Whoever asks about many days keeps a PlannerTables meanwhile.
#pragma once

#include "planner/model/repeats.h"
#include "planner/model/working_day.h"
#include "shell/data/filters.h"
#include "shell/data/records.h"
#include "shell/data/tables.h"

namespace kv::planner {

/// The categories that the planner gives by itself. A category is stored as '0' plus its place in the list.
constexpr char FollowUpCategory = '5';
constexpr char ToDoCategory = '6';

constexpr int MaxDescriptionLength = 35;

enum class SlotUse { Free, Single, Repeating };

/// One slot of one day. The date is that day, also for a series, and texts have no trailing blanks.
struct Slot : AppointmentBuffer {
    SlotUse use = SlotUse::Free;
    /// In APPOINT for a single appointment, in APREP for a repeating one.
    RecordNumber record = 0;
    /// Whether the entry reads like the day's key appointment, which is all that marks it as such.
    bool isKey = false;
};

struct PlannerTables {
    TableView singles{AppointTable, APPOINTFILTERFUNC, nullptr};
    TableView series{RepeatTable, APREPFILTERFUNC};

    explicit operator bool() const { return singles && series; }
};

/// The current record of APPOINT.
AppointmentBuffer LoadAppointmentRecord(const TableHandle& singles);

/// A single appointment hides every series of its slot. Nothing when a table cannot be read.
std::optional<Slot> ReadSlot(std::string_view date, std::string_view time);
/// Every slot of the working day, the free ones too. Nothing when a table cannot be read.
std::optional<std::vector<Slot>> ReadDaySlots(const WorkingDay& day, std::string_view date);

/// A key appointment has a twin in APPOINT, of the same date but without a time. R4SUCCESS stands on it.
EngineResult SeekKeyTwin(const FilterCursor& singles, std::string_view date);
/// The description of the day's key appointment; empty when it has none.
std::string KeyDescription(std::string_view date);

} // namespace kv::planner
