# Checks the includes of the files given: a folder uses only its own tier and those with lower numbers, and
# only platform/ sees the toolkit and the host.

function tier(path) {
    if (path ~ /^platform\//) return 1
    if (path ~ /^shell\/(support|data)\//) return 2
    if (path ~ /^(planner|contacts|accessories)\/model\//) return 3
    if (path ~ /^(resources|shell\/(controls|print|tools))\//) return 4
    if (path ~ /^contacts\/(reports|modem)\//) return 5
    if (path ~ /^(planner|contacts|accessories)\//) return 6
    if (path ~ /^(shell|installer|data)\//) return 7
    return 8
}

function complain(problem) {
    print FILENAME ":" FNR ": " problem
    failed = 1
}

/^#include/ {
    header = substr($2, 2, length($2) - 2)
    if ($2 ~ /^</) {
        # The standard library's headers are lower case and have no extension.
        if (tier(FILENAME) > 1 && header !~ /^[a-z_]+$/)
            complain("only platform/ may include <" header ">")
    } else if (header !~ /^[a-z]+\//) {
        complain("includes are written from the repository's root")
    } else if (tier(header) > tier(FILENAME)) {
        complain("tier " tier(FILENAME) " may not include " header " of tier " tier(header))
    } else if (tier(FILENAME) ~ /^[23]$/ && header ~ /^platform\/(window|bwcc|print|help|hot)\//) {
        complain("rules have no windows, so they may not include " header)
    }
}

END { exit failed }
