# Includes point down the layers only: each folder of src may include its own headers and those
# of the folders its row names, and only the rows that say so may include the graphics library
# or the chemistry toolkits.
# usage: checklayers.sh SOURCE
set -euo pipefail
cd "$1/src"

# folder     may include (besides itself)                     outside headers allowed
LAYERS="
geometry     -                                                -
shapes       geometry                                         -
molecule     geometry,shapes                                  -
render       geometry,shapes,molecule                         allegro
lit          geometry,shapes,molecule,render                  allegro
platform     geometry                                         allegro
web          geometry,platform                                allegro
chemistry    -                                                openbabel,gemmi
app          geometry,shapes,molecule,render,platform         -
viewer       geometry,shapes,molecule,render,platform,app     allegro
front        geometry,shapes,molecule,render,lit,platform,app,chemistry  allegro,loadpng
open         geometry,shapes,molecule,render,lit,platform,app,chemistry,front  allegro,loadpng
webreader    chemistry,front,open                             -
openpage     geometry,platform,web,chemistry,front,open       allegro
"

failed=0
while read -r folder below outside; do
  [ -n "$folder" ] && [ -d "$folder" ] || continue
  allowed=",$folder,$below,"
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$text")
    if [[ $allowed != *",$target,"* ]]; then
      echo "FAIL: src/$file:$line includes $target, a layer $folder may not use" >&2
      failed=$((failed + 1))
    fi
  done < <(grep -rnE '^#include "[^/"]+/' "$folder" || true)
  while IFS=: read -r file line text; do
    library=$(sed -E 's/^#include <([^/.>]+).*/\1/' <<<"$text")
    if [[ ",$outside," != *",$library,"* ]]; then
      echo "FAIL: src/$file:$line includes <$library>, which $folder keeps behind an adapter" >&2
      failed=$((failed + 1))
    fi
  done < <(grep -rnE '^#include <(allegro|loadpng|openbabel|gemmi)' "$folder" || true)
done <<<"$LAYERS"

for folder in */; do
  folder=${folder%/}
  grep -qE "^$folder " <<<"$LAYERS" || { echo "FAIL: src/$folder has no row in the layer table" >&2; failed=$((failed + 1)); }
done

# The README's table of the folders says the same: each row's last cell names the layers and the
# outside headers the folder may include ("none" for none).
words() { tr -c 'a-z\n' '\n' | { grep -v -e '^$' -e '^none$' || true; } | sort | tr '\n' ' '; }
while read -r folder below outside; do
  [ -n "$folder" ] || continue
  row=$(grep -F "| \`src/$folder\` |" ../README.md || true)
  [ -n "$row" ] || { echo "FAIL: README.md's folder table has no row for src/$folder" >&2; failed=$((failed + 1)); continue; }
  said=$(awk -F'|' '{ print $4 }' <<<"$row" | words)
  allowed=$(echo "$below,$outside" | words)  # '-' and ',' fall away as non-letters
  [ "$said" = "$allowed" ] || {
    echo "FAIL: README.md says src/$folder may include '$said', the layer table '$allowed'" >&2
    failed=$((failed + 1))
  }
done <<<"$LAYERS"

[ "$failed" = 0 ] || exit 1
echo "layers: every include points down, as the README's folder table says"
