// The fixture for everything with windows: the real Korvane on a fresh installation.
//
// Fill the tables first, then start(). Afterwards the test shares the program's tables and may read them.
#pragma once

#include "contacts/model/calls.h"
#include "resources/main_window.h"
#include "tests/support/desk/driver.h"
#include "tests/support/installation.h"

#include <gmock/gmock.h>

namespace kv::test {

class Desk : public Installation, public Driver {
public:
    Desk();
    ~Desk();

    /// The first start of a day reorganizes. Starting again ends the running program's session first.
    void start();
    /// Starts the program if need be, and clicks the tool's button.
    void open(MainCommand tool);

    /// "Caption: text" of the message box on top; empty when there is none.
    std::string message() const;
    /// Answers message(), and presses that button of the box.
    std::string dismiss(int button = IDOK);
};

class DeskTest : public testing::Test, public Desk {
protected:
    /// A box that is still up at the end is one that the test did not expect.
    /// The program ends here, while the members of a derived fixture that its dialogs use are still alive.
    void TearDown() override {
        EXPECT_EQ(message(), "");
        endSession();
        EXPECT_EQ(contacts::PhoneListFilterDate, "") << "the phone list's day would outlive the test";
    }
};

} // namespace kv::test
