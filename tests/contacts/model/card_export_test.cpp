/*
 * Exports a book of two cards as SDF and as DBF and compares the bytes of the written file. The
 * date picture chooses between the US address columns and the plain address lines, and the list
 * mode chooses which cards go out. A run over a failing disk then shows that an existing file is
 * replaced only by a finished one.
 */
#include "contacts/model/card_export.h"

#include "contacts/model/us_address.h"
#include "platform/system/files.h"
#include "shell/data/directory.h"
#include "shell/support/dates.h"
#include "shell/support/text.h"
#include "tests/support/cards.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::contacts {
namespace {

class CardExportTest : public testing::Test {
protected:
    CardExportTest() {
        // Zed is added first but exported last, since the cards go out by name. Only Ann carries
        // the mark, so she alone appears under LIST_SELECT.
        test::AddCards("CARD", {{.Name = "Zed"},
                                {.Name = "Ann \"Doc\" Day",
                                 .Co_Name = "Day, Inc",
                                 .O_Addr1 = "1 Elm St",
                                 .O_Addr3 = JoinCityLine("Salem", "OR", "97301"),
                                 .O_Addr4 = "USA",
                                 .Ref_Title = "Dr",
                                 .Desig = "Chief",
                                 .Greet = "Dear Ann",
                                 .Mflg = CardMark}});
    }

    static std::string exported(ListMode mode, ExportFormat format) {
        EXPECT_EQ(ExportCards({"CARD", mode}, format, "OUT"), ExportResult::Written);
        return ReadFile(DataPath("OUT")).value_or("");
    }

    test::Installation installation;
};

TEST_F(CardExportTest, WritesSdfInEitherLayout) {
    // The title is joined to the name in one column, quotes inside a value are written unchanged,
    // and a bare carriage return ends each row.
    EXPECT_EQ(exported(LIST_NORMAL, ExportFormat::Sdf),
              R"("Name","Title","Company","Address 1","Address 2","City","State","Zip","Country","Greetings")"
              "\r"
              R"("Dr Ann "Doc" Day","Chief","Day, Inc","1 Elm St","","Salem","OR","97301","USA","Dear Ann")"
              "\r"
              R"("Zed","","","","","","","","","")"
              "\r");
    // From here the city line goes out whole, with its padding, where the US layout splits it into
    // city, state and zip.
    SetDatePicture(1);
    EXPECT_EQ(
        exported(LIST_SELECT, ExportFormat::Sdf),
        R"("Name","Title","Company","Address 1","Address 2","Address 3","Address 4","Greetings")"
        "\r"
        R"("Dr Ann "Doc" Day","Chief","Day, Inc","1 Elm St","","Salem            OR  97301","USA","Dear Ann")"
        "\r");
}

TEST_F(CardExportTest, WritesADbfOfNineFields) {
    // A DBF header has 32 bytes, 32 more for each of the nine fields and one end byte: 32 + 288 +
    // 1 = 321. A record is a flag byte, six fields of 35 and fields of 6, 35 and 15, which makes
    // 267.
    constexpr std::size_t Header = 321;
    constexpr std::size_t Record = 267;
    const std::string file = exported(LIST_NORMAL, ExportFormat::Dbf);
    // The length 9 is needed because the literal contains zero bytes. It spells the type byte, two
    // records, then 321 and 267 with the low byte first.
    EXPECT_EQ(file.substr(0, 1) + file.substr(4, 8), std::string("\3\2\0\0\0\x41\1\x0B\1", 9));
    EXPECT_EQ(CollapseBlanksAfterFirstWord(file.substr(Header + 1 + 6 * 35, 6 + 35 + 15)),
              "Dr " + PadRight("Chief", ' ', 35) + "Dear Ann       ");
    EXPECT_EQ(file.substr(Header + Record, Record), PadRight(" Zed", ' ', Record));
}

TEST_F(CardExportTest, AnOldFileGivesWayOnlyToACompleteOne) {
    for (const ExportFormat format : {ExportFormat::Dbf, ExportFormat::Sdf}) {
        const std::string complete = exported(LIST_NORMAL, format);
        ASSERT_TRUE(WriteFile(DataPath("OUT"), "old"));
        ExportResult result = ExportResult::FileFailed;
        // Each round lets the disk fail one step later, until the export gets through.
        for (int step = 0; result != ExportResult::Written; ++step) {
            {
                const test::FailingDisk disk(step);
                result = ExportCards({"CARD"}, format, "OUT");
            }
            // Only TableFailed puts an error in the installation's list; a failure to write the
            // file is told by the result alone.
            EXPECT_EQ(installation.takeErrors().empty(), result != ExportResult::TableFailed) << step;
            EXPECT_THAT(ReadFile(DataPath("OUT")).value_or(""), testing::AnyOf("old", complete)) << step;
        }
        EXPECT_EQ(ReadFile(DataPath("OUT")), complete);
        // No temporary file may remain, whichever steps failed.
        EXPECT_THAT(FindFiles(DataPath("$*")), testing::IsEmpty());
    }
}

TEST(MakeExportFileName, GivesOneValidNameWithTheRightExtension) {
    EXPECT_EQ(MakeExportFileName("mailings", ExportFormat::Sdf), "MAILINGS.SDF");
    EXPECT_EQ(MakeExportFileName("a.dbf ", ExportFormat::Dbf), "A.DBF");
    // Refused are empty names, inner blanks, wildcards, anything with a path or drive, and an
    // extension other than that of the format.
    for (const char* name : {"", " ", "A B", "A.SDF", ".DBF", "A.DBFX", "..", "../A", "A\\B", "C:A", "A?"})
        EXPECT_EQ(MakeExportFileName(name, ExportFormat::Dbf), std::nullopt) << name;
}

} // namespace
} // namespace kv::contacts
