/*
 * Lays out the dialogs for the program's parameters, the password and the dialer. ChoiceRow makes
 * a framed row of radio buttons and CodeField a label with a short edit, and the dialogs join
 * these pieces into one list of controls. Current values are not set here; they go in and out
 * through the ids.
 */
#include "resources/settings.h"

#include "resources/main_window.h"

namespace kv {
namespace {

/// A frame with radio buttons side by side, whose ids follow each other.
Controls ChoiceRow(Rect frame, std::string caption, int firstId, const std::vector<std::string>& choices) {
    Controls controls = {GroupFrame(frame, std::move(caption))};
    // The Port frame of 408 gives (408 - 16) / 4 = 98, so its buttons start at 24, 122, 220 and
    // 318. The choices must not be empty, since their number is the divisor.
    const int pitch = (frame.width - 16) / static_cast<int>(choices.size());
    Rect place{frame.x + 12, frame.y + GroupCaptionHeight + 2, pitch - 4, ChoiceHeight};
    for (const std::string& choice : choices) {
        // The id goes up by one for each choice, so the captions must keep the order of the enum:
        // COM1 gets 138 and COM4 gets 141. An id put between them would shift the meaning of the
        // later buttons.
        controls.push_back(RadioButton(firstId++, place, choice));
        place.x += pitch;
    }
    return controls;
}

// A field is 172 wide in all, so the columns at 24 and 233 end at 196 and 405, inside the frame's
// right edge at 420.
Controls CodeField(Point at, std::string label, int id, int length) {
    return {Label(std::move(label), {at.x, at.y, 126, FieldHeight}),
            Edit(id, {at.x + 128, at.y, 44, FieldHeight}, length)};
}

} // namespace

// Currency is a title line that starts blank, so a currency is picked from the list and cannot be
// typed.
DialogTemplate SETPARA::Dialog() {
    constexpr Size Client{512, 260};
    constexpr int CommandLength = 35;
    return {.caption = "Set Parameters ",
            .size = Client,
            .controls = ChoiceRow({12, 12, 316, 54}, "Birthday/Anniversary Check at Start-up", Enable,
                                  {"&Enable", "&Disable"}) +
                        Controls{GroupFrame({12, 76, 316, 64}, "Letter &Writer Command"),
                                 Edit(LetterWriter, {24, 104, 292, FieldHeight}, CommandLength)} +
                        ChoiceRow({12, 150, 316, 54}, "Alternate Phone", CarPhone,
                                  {"&Car Phone", "E-&Mail", "&Telex"}) +
                        Controls{GroupFrame({340, 12, 160, 192}, "&Local Currency"),
                                 TitleLine(Currency, {352, 38, 136, FieldHeight}, ""),
                                 ListBox(Currencies, {352, 74, 136, 116})} +
                        OkAndCancel(Client)};
}

// Both edits take the length of the logon's password, so that whatever is set here can be typed
// there in full. Comparing the two entries is up to the code that runs the dialog.
DialogTemplate SETPASS::Dialog() {
    constexpr Size Client{280, 150};
    return {.caption = "Set Password",
            .size = Client,
            .controls =
                Controls{GroupFrame({12, 12, 256, 82}), Label("&Password", {26, 24, 100, FieldHeight}),
                         Edit(Password, {134, 24, 120, FieldHeight}, LOGON::PasswordLength).with(ES_PASSWORD),
                         Label("&Verify", {26, 58, 100, FieldHeight}),
                         Edit(Verify, {134, 58, 120, FieldHeight}, LOGON::PasswordLength).with(ES_PASSWORD)} +
                OkAndCancel(Client)};
}

// Dial and Modem are 199 wide with 10 between them, which adds up to the 408 of the frames below.
DialogTemplate SETDIAL::Dialog() {
    constexpr Size Client{432, 326};
    return {.caption = "Set  Dialer",
            .size = Client,
            .controls = ChoiceRow({12, 12, 199, 54}, "Dial", Tone, {"&Tone", "&Pulse"}) +
                        ChoiceRow({221, 12, 199, 54}, "Modem", Hayes, {"&Hayes", "M&ultiTech"}) +
                        ChoiceRow({12, 76, 408, 54}, "Port", Com1, {"COM&1", "COM&2", "COM&3", "COM&4"}) +
                        Controls{GroupFrame({12, 140, 408, 130}, "Calls")} +
                        CodeField({24, 166}, "Time-&out (seconds)", Timeout, 2) +
                        CodeField({24, 200}, "PB&X Prefix", PbxPrefix, 3) +
                        CodeField({24, 234}, "&Area Code", AreaCode, 3) +
                        CodeField({233, 200}, "&Long Distance Prefix", LongDistancePrefix, 1) +
                        CodeField({233, 234}, "&International Prefix", InternationalPrefix, 2) +
                        OkAndCancel(Client)};
}

} // namespace kv
