// The address book, its card editor and its dialogs.
#pragma once

#include "resources/shared.h"

namespace kv {

namespace ADDRESS {
enum Control {
    CardList = 200,
    // The normal row of buttons.
    Insert = 500,
    Delete,
    Select,
    Search,
    Files,
    Phone,
    Note,
    Print,
    // The row that takes its place during a selection or a search.
    Copy = 600,
    Extract,
    DeleteMarked,
    MarkedNote,
    PrintMarked,
    Export,
    CancelSelection,
};
constexpr std::string_view CardListClass = "Address#Kv";
DialogTemplate Dialog();
} // namespace ADDRESS

namespace ADDREDIT {
enum Control {
    Name = 101,
    FormOfAddress,
    Designation,
    Company,
    Address1,
    Address2,
    Address3,
    Address4,
    City,
    State,
    Zip,
    Country,
    BusinessPhone,
    HomePhone,
    Fax,
    OtherPhone,
    Greeting,
    Birthday,
    Anniversary,
    SeeNote = 125,
    Binding = 8000,
};
/// Spread over that size. The kind of the other number is 'C' for a car phone, 'E' for e-mail, else telex.
DialogTemplate Dialog(Size size, bool usLayout, char otherPhoneKind);
} // namespace ADDREDIT

namespace ADDRSRC {
enum Control { Text = 150, Name = 310, Company, Address, Note, City = 316, State, Zip, Country };
DialogTemplate Dialog(bool usLayout);
} // namespace ADDRSRC

namespace ADDRDIR {
enum Control { FileName = 155, Books = 500, Delete = 518 };
constexpr std::string_view NewFile = "<< New File >>";
DialogTemplate Dialog();
} // namespace ADDRDIR

namespace ADDRPHN_DIAL {
enum Control { Number = 160, Business = 345, Home, Other, Dial = 553 };
DialogTemplate Dialog();
} // namespace ADDRPHN_DIAL

namespace EXPORT_ADDR {
enum Control { Dbf = 321, Sdf, FileName = 324, AllCards, SelectedCards };
DialogTemplate Dialog();
} // namespace EXPORT_ADDR

} // namespace kv
