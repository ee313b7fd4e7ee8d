// The keypad dialer, and the dialogs that keep its stored numbers and long-distance codes.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace DIAL {
/// The keys of the digits follow each other from Key0 to Key9.
enum Control {
    Title = 109,
    NumberLine,
    DescriptionLine,
    Dial = 121,
    Cancel,
    Clear = 130,
    Key0,
    Key9 = 140,
    Codes,
    StoredNumbers,
};
DialogTemplate Dialog();
} // namespace DIAL

namespace DIALLIST {
enum Control { List = 143, Header, Delete = 518, Insert };
DialogTemplate Dialog(bool forCodes);
} // namespace DIALLIST

namespace DIALADD {
enum Control { Name = 145, Number, NameLabel, NumberLabel };
DialogTemplate Dialog(bool forCodes);
} // namespace DIALADD

} // namespace kv
