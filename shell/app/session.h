// The run state in KVPARAM, by which a start tells that the last run did not end cleanly.
#pragma once

namespace kv::shell {

/// Sets ReorganizePending and marks the run as open. False when the settings cannot be read or written.
bool OpenSession();
/// Clears up after the run and writes the clean-end mark. Touches nothing unless a session was opened.
void CloseSession();

/// Builds today's schedule, unless that has been done, and purges expired appointments.
void PrepareToday();

} // namespace kv::shell
