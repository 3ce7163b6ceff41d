# Sourced first by the scripts run by hand, with their arguments: "--help" or "-h" prints the
# script's opening comment, which says what it does and how it is called, and ends the script.
if [[ ${1:-} == --help || ${1:-} == -h ]]; then
  sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"
  exit 0
fi
