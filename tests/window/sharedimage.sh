# The window's image in shared memory goes with the program however it ends: molspin and
# molspin-open mark it for removal once the window is open, so that one killed (KILL, or TERM
# through molspin-open's own handler) leaves no segment behind for good.
source "$(dirname "$0")/lib.sh"
FIXTURES=$(cd "$(dirname "$0")/../fixtures/molecules" && pwd)
DESTBIT=$((8#1000))  # SHM_DEST in the permissions the kernel's table shows

# The program's segments, "shmid perms" a line, from the kernel's table (perms in octal).
segmentsof() {
  awk -v pid="$1" 'NR > 1 && $5 == pid { print $2, $3 }' /proc/sysvipc/shm
}

# The library makes the window's image in shared memory where the system has room for one more.
roomforone() {
  [ "$(($(wc -l </proc/sysvipc/shm) - 1))" -lt "$(cat /proc/sys/kernel/shmmni)" ]
}

startx
for way in molspin-kill open-kill open-term; do
  case $way in
    molspin-*) startviewer ;;
    open-*) startopen "$FIXTURES/caffeine-v3000.sdf" ;;
  esac
  waitwindow
  pid=$VIEWERPID
  segments=$(segmentsof "$pid")
  if [ -z "$segments" ]; then
    roomforone && fail "$way: no shared image though the system has room for one"
    echo "$way: the system has no room for a shared image; nothing to check"
  fi
  while read -r id perms; do
    [ -z "$id" ] && continue
    [ $((8#$perms & DESTBIT)) != 0 ] || fail "$way: segment $id (perms $perms) not marked for removal"
  done <<<"$segments"
  kill "-${way##*-}" "$pid"
  waitviewer
  # The server lets go once it has seen the connection close.
  for _ in $(seq 100); do
    left=$(segmentsof "$pid")
    [ -z "$left" ] && break
    sleep 0.05
  done
  [ -z "$left" ] || fail "$way: segments left behind: $left"
  echo "$way: $(echo "$segments" | grep -c .) segment(s), none left"
done
echo "PASS"
