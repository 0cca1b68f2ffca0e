#!/usr/bin/env bash
# Fails when a C++ source differs from what clang-format 14 makes of it with the root
# .clang-format. Fix with: bash scripts/check-format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z '*.cpp' '*.h'; }
else
  list() { find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
if [ "${1:-}" = "--fix" ]; then
  list | xargs -0 "$format" -i
  exit 0
fi
list | xargs -0 "$format" --dry-run --Werror
echo "check-format: every source is formatted"
