# The key codes the viewer reads for the keys the tools and tests type: the character in the low
# byte, the library's key number in the next (under X11 its own numbers, not PC scancodes). By
# xdotool's key names, with the key card's names (Enter, left, right, up, down) beside them.
# Only keys whose character the US keymap gives without Shift: + and * come from the keypad.
# clang-format off
declare -A KEYCODE=(
  [Tab]=0x4009 [Return]=0x430D [Enter]=0x430D [space]=0x4B20 [KP_Multiply]=0x572A [KP_Add]=0x592B
  [minus]=0x3D2D [period]=0x492E [slash]=0x4A2F
  [0]=0x1B30 [1]=0x1C31 [2]=0x1D32 [3]=0x1E33 [4]=0x1F34 [5]=0x2035 [6]=0x2136 [7]=0x2237
  [8]=0x2338 [9]=0x2439
  [a]=0x0161 [f]=0x0666 [g]=0x0767 [i]=0x0969 [j]=0x0A6A [k]=0x0B6B [m]=0x0D6D [s]=0x1373
  [t]=0x1474 [v]=0x1676 [x]=0x1878
  [Left]=0x5200 [Right]=0x5300 [Up]=0x5400 [Down]=0x5500
  [left]=0x5200 [right]=0x5300 [up]=0x5400 [down]=0x5500
)
# clang-format on
