#!/bin/sh
# Checks that every C++ file of src/, tests/, bench/ and tools/ is formatted as .clang-format says.
# Names each file that is not and exits non-zero; `make format` formats them all.
cd "$(dirname "$0")/.." || exit 2
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is not installed (tools/packages.txt lists it)"
    exit 2
fi
status=0
for f in $(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort); do
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f"
        status=1
    fi
done
if [ $status -ne 0 ]; then echo "run make format"; fi
exit $status
