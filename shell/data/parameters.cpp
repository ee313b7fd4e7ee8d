/*
 * Reads and writes the settings, which all lie in one record. Each function opens its own view,
 * goes to that record and lets the view close on return, so no position is kept between calls.
 * LoadParameters fetches the setup's values in one go, and the Read functions fetch one field
 * each.
 */
#include "shell/data/parameters.h"

#include "platform/system/charset.h"
#include "shell/data/tables.h"

namespace kv {
namespace {

constexpr RecordNumber ParameterRecord = 1;

} // namespace

// LoadParameters returns the stored length without changing this variable.
int SlotMinutes = 30;

std::optional<LoadedParameters> LoadParameters() {
    using namespace KVPARAM;
    const TableView table(ParameterTable);
    if (D4GO(table, ParameterRecord) != R4SUCCESS)
        return std::nullopt;
    // The texts are copies, so the result stays valid after the view is closed.
    return LoadedParameters{
        .dayBegin = FieldText(table[DayBegin]),
        .dayEnd = FieldText(table[DayEnd]),
        .slotMinutes = F4INT(table[SlotLength]),
        .firstDayOff = F4INT(table[FirstDayOff]),
        .secondDayOff = F4INT(table[SecondDayOff]),
        .daysKept = F4INT(table[DaysKept]),
        .birthdayCheck = F4CHAR(table[BirthdayCheck]),
        .otherPhoneKind = F4CHAR(table[OtherPhoneKind]),
        .homeCurrency = FieldText(table[HomeCurrency]),
        .port = F4INT(table[ModemPort]),
        .dialingMode = F4CHAR(table[DialingMode]),
        .callTimeout = F4INT(table[CallTimeout]),
        .modemType = F4INT(table[ModemType]),
        .pbxPrefix = FieldText(table[PbxPrefix]),
        .areaCode = FieldText(table[AreaCode]),
        .letterWriter = FieldText(table[LetterWriter]),
        .longDistancePrefix = F4CHAR(table[LongDistancePrefix]),
        .internationalPrefix = FieldText(table[InternationalPrefix]),
    };
}

std::string ReadParameterText(KVPARAM::Field field) {
    const TableView table(ParameterTable);
    return D4GO(table, ParameterRecord) == R4SUCCESS ? FieldText(table[field]) : "";
}

int ReadParameterInt(KVPARAM::Field field) {
    // Goes by way of the text, so digits in a character field can be read as a number too.
    return LeadingInt(ReadParameterText(field));
}

char ReadParameterChar(KVPARAM::Field field) {
    const std::string text = ReadParameterText(field);
    // A blank field arrives here empty, since FieldText trims it, and gets its blank back.
    return text.empty() ? ' ' : text[0];
}

bool WriteParameters(const std::vector<FieldValue>& values) {
    // The temporary view lives until the whole statement ends, which keeps the table open during
    // the write.
    return StoreFields(TableView(ParameterTable), ParameterRecord, values);
}

} // namespace kv
