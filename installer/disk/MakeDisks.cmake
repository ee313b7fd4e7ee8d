# Run as a script: DISK gets the LOOSE files, the parameter table, and an archive of the other TABLES and the
# PACKED files. DISK-network differs from it only in the parameter table.
file(GLOB tables ${TABLES}/*.*)
list(FILTER tables EXCLUDE REGEX "/KVPARAM\\.DFT$")

file(REMOVE_RECURSE ${DISK} ${DISK}-network)
file(COPY ${LOOSE} ${TABLES}/KVPARAM.DFT DESTINATION ${DISK})
execute_process(COMMAND ${PACK} ${DISK}/KVSOFT.ZIP ${tables} ${PACKED} COMMAND_ERROR_IS_FATAL ANY)

file(COPY ${DISK}/ DESTINATION ${DISK}-network)
file(TOUCH ${DISK}-network/KVSOFT.ZIP)
set(ENV{KORVANE_HOME} ${DISK}-network)
execute_process(COMMAND ${MARK_NETWORK} COMMAND_ERROR_IS_FATAL ANY)
