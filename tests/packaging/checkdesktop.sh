# The desktop entries and the AppStream metainfo validate: desktop-file-validate reports nothing
# but its hint that Education and Science are both main categories (the menus' own choice), and
# appstreamcli finds nothing at all, offline. molspin-open's MIME types are ones the chemical
# MIME data defines.
# usage: checkdesktop.sh SOURCE
set -euo pipefail
SOURCE=$1
MIMEDATA=/usr/share/mime/packages/chemical-mime-data.xml

failed=0
nbentries=0
for entry in "$SOURCE"/packaging/*.desktop; do
  program=$(basename "$entry" .desktop)
  nbentries=$((nbentries + 1))
  report=$(desktop-file-validate "$entry" 2>&1) || { echo "FAIL: $report" >&2; failed=1; }
  report=$(grep -v 'hint: value "Education;Science;Chemistry;" for key "Categories"' <<<"$report" || true)
  [ -z "$report" ] || { echo "FAIL: $report" >&2; failed=1; }
  grep -q '^Icon=molspin$' "$entry" || { echo "FAIL: $program.desktop has no molspin icon" >&2; failed=1; }
  grep -q "^StartupWMClass=$program$" "$entry" || { echo "FAIL: $program.desktop names another window class" >&2; failed=1; }
  for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
    grep -q "<mime-type type=\"$type\"" "$MIMEDATA" || { echo "FAIL: $program.desktop: $type is not in chemical-mime-data" >&2; failed=1; }
  done
done
report=$(appstreamcli validate --no-net --pedantic "$SOURCE/packaging/org.example.molspin.metainfo.xml" 2>&1) ||
  { echo "FAIL: $report" >&2; failed=1; }
grep -q '^✔ Validation was successful.$' <<<"$report" || { echo "FAIL: metainfo: $report" >&2; failed=1; }
[ "$failed" = 0 ] || exit 1
echo "desktop: $nbentries entries and the metainfo valid"
