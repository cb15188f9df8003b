#!/usr/bin/env bash
# Runs tools/random_events.py for several users, sites and seeds side by side, each on a
# virtual display of its own, and sums up what they found.
#
#   tools/random_events_batch.sh <program> <demo-folder> <out-dir> <events> USER:SITE:SEED ...
#
# <demo-folder> is a demo data folder to copy for each run (the program's first start makes one
# under $XDG_DATA_HOME/TarvenAR/demo).
set -u
PROGRAM=$1 TEMPLATE=$2 OUT=$3 EVENTS=$4
shift 4
mkdir -p "$OUT"
display=120
for run in "$@"; do
  IFS=: read -r user site seed <<< "$run"
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  timeout 3000 python3 "$(dirname "$0")/random_events.py" --program "$PROGRAM" --template "$TEMPLATE" --out "$OUT" \
    --events "$EVENTS" --user "$user" --site "$site" --seed "$seed" --display "$display" \
    > "$OUT/result-$user-$site-$seed.json" 2>&1 &
  display=$((display + 1))
  sleep 2
done
wait
python3 - "$OUT" <<'PY'
import glob, json, sys
total = {"runs": 0, "events": 0, "crashes": 0, "hangs": 0, "raw": 0, "unhandled": 0, "messages": 0}
windows = set()
for path in sorted(glob.glob(sys.argv[1] + "/result-*.json")):
    try:
        r = json.load(open(path))
    except ValueError:
        print("no result:", path)
        continue
    total["runs"] += 1
    total["events"] += r["events"]
    total["crashes"] += bool(r["crash"])
    total["hangs"] += bool(r["hang"])
    total["raw"] += len(r["raw"])
    total["unhandled"] += len(r.get("unhandled", []))
    total["messages"] += r["messages"]
    windows.update(r["windows"])
    print("%-6s %-6s seed %-4s %5d events, %2d windows, crash %s, hang %s, raw %d" % (
        r["user"], r["site"], r["seed"], r["events"], len(r["windows"]), bool(r["crash"]), bool(r["hang"]), len(r["raw"])))
total["windows"] = len(windows)
print(json.dumps(total))
print("windows:", " ".join(sorted(windows)))
PY
