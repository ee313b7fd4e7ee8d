#pragma once

namespace kv::test {

/// An invented person's addresses, diary and lists around the test clock's day. Some entries fill their
/// fields to the last character. No reminder is due before 10:00, and nobody has a birthday today or
/// tomorrow.
void AddSampleData();

} // namespace kv::test
