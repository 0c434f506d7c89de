#!/usr/bin/env bash
# The manual page lists every option --help does, and no other.
set -u
bin="$1"
page="$2"
help=$("$bin" --help | grep -oE '^  --[a-z-]+' | tr -d ' ' | sort -u)
man=$(grep -oE '^\.(B|BI|BR) \\-\\-[a-z\\-]+' "$page" | sed 's/^\.[A-Z]* //; s/\\-/-/g' | sort -u)
if [ "$help" != "$man" ]; then
  echo "FAIL the manual page's options differ from --help (< only in --help, > only in the page):"
  diff <(echo "$help") <(echo "$man")
  exit 1
fi
echo "ok   $(wc -l <<<"$help") options, the same in --help and the manual page"
