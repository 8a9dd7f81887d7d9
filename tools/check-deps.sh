#!/usr/bin/env bash
# Checks that every package the configure step asks for comes from a Debian package that
# tools/install-deps.sh installs, so that a fresh machine configures as this one did.
#
#   tools/check-deps.sh BUILD_DIR
#
# Run right after configuring BUILD_DIR. It reads the project's CMake files for what they ask for:
# every pkg-config module of pkg_check_modules(), every package and component of find_package().
# It finds the file each one was settled on (the module's .pc file; the package's config file; for
# CMake's own find modules, the headers and libraries recorded in BUILD_DIR/CMakeCache.txt), asks
# dpkg which package owns that file, and fails naming every owner that neither the list nor the
# packages the list depends on (as installed here) hold.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
  echo "usage: tools/check-deps.sh BUILD_DIR (a configured build folder)" >&2
  exit 2
fi
cache="$1/CMakeCache.txt"

# The list of tools/install-deps.sh: the words between "packages=(" and ")".
mapfile -t listed < <(sed -n '/^packages=(/,/^)/p' tools/install-deps.sh | sed '1d;$d;s/#.*//' | tr -s ' \t' '\n' | sed '/^$/d')
if [ ${#listed[@]} -eq 0 ]; then
  echo "check-deps: found no package list in tools/install-deps.sh" >&2
  exit 2
fi

# Everything the list brings onto a machine: the listed packages and, through the Depends and
# Pre-Depends of the installed packages, what they pull in (any installed alternative counts).
closure() {
  dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
    awk -F'\t' -v roots="$*" '
      function bare(name) { sub(/\(.*/, "", name); gsub(/[ \t]/, "", name); sub(/:.*/, "", name); return name }
      $1 ~ /^ii/ {
        pkg = $2; installed[pkg] = 1; deps[pkg] = $4
        n = split($3, provided, ",")
        for (i = 1; i <= n; i++) { p = bare(provided[i]); if (p != "") providers[p] = providers[p] " " pkg }
      }
      END {
        n = split(roots, queue, " "); head = 1
        for (i = 1; i <= n; i++) seen[queue[i]] = 1
        while (head <= n) {
          pkg = queue[head++]
          groups = split(deps[pkg], group, ",")
          for (g = 1; g <= groups; g++) {
            alts = split(group[g], alt, "|")
            for (a = 1; a <= alts; a++) {
              name = bare(alt[a]); if (name == "") continue
              candidates = (name in installed ? name : "") " " providers[name]
              c = split(candidates, cand, " ")
              for (k = 1; k <= c; k++)
                if (cand[k] != "" && !(cand[k] in seen)) { seen[cand[k]] = 1; queue[++n] = cand[k] }
            }
          }
        }
        for (pkg in seen) print pkg
      }'
}
declare -A provided_by_list=()
while read -r p; do provided_by_list[$p]=1; done < <(closure "${listed[@]}")

# The calls of the project's CMake files, one a line with their arguments: "FILE<TAB>CALL ARGS...".
calls() {
  local name=$1 file
  while IFS= read -r -d '' file; do
    tr '\n' ' ' < "$file" | grep -oP "\b$name\s*\([^)]*\)" | sed "s|^$name\s*(\(.*\))\$|\1|;s|^|$file\t|" || true
  done < <(find . \( -path './build*' -o -path './.git' \) -prune -o \
                \( -name CMakeLists.txt -o -name '*.cmake' \) -type f -print0)
}

failures=()

# Records one file that the configure step settled on for WHAT (asked for in WHERE); the owners
# are looked up at the end, in one call of dpkg.
asked=()
check_file() {
  asked+=("$1 ($2)"$'\t'"$3")
}

# Owner of each recorded file as dpkg knows it; with merged /usr a library found under /lib is
# recorded under /usr/lib, and a symbolic link may be recorded only by its target.
check_owners() {
  local line what file candidate pkg
  local -A owner_of=() looked=()
  local paths=()
  for line in "${asked[@]}"; do
    file=${line#*$'\t'}
    for candidate in "$file" "/usr${file#/usr}" "$(readlink -f "$file")"; do
      [ -n "${looked[$candidate]:-}" ] || { looked[$candidate]=1; paths+=("$candidate"); }
    done
  done
  [ ${#paths[@]} -gt 0 ] || return 0
  while IFS= read -r line; do
    pkg=${line%%: /*}
    pkg=${pkg%%,*}
    owner_of[${line#*: }]=${pkg%%:*}
  done < <(dpkg -S "${paths[@]}" 2>/dev/null || true)
  for line in "${asked[@]}"; do
    what=${line%%$'\t'*}
    file=${line#*$'\t'}
    pkg=
    for candidate in "$file" "/usr${file#/usr}" "$(readlink -f "$file")"; do
      [ -n "${owner_of[$candidate]:-}" ] && { pkg=${owner_of[$candidate]}; break; }
    done
    if [ -z "$pkg" ]; then
      failures+=("$what: $file belongs to no Debian package")
    elif [ -z "${provided_by_list[$pkg]:-}" ]; then
      failures+=("$what: add $pkg to tools/install-deps.sh (it holds $file)")
    fi
  done
}

cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$cache" | head -1
}

# pkg-config modules: their .pc files.
while IFS=$'\t' read -r where args; do
  read -ra words <<< "$args"
  for word in "${words[@]:1}"; do
    case $word in REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH) continue ;; esac
    module=${word%%[<>=]*}
    dir=$(pkg-config --variable=pcfiledir "$module" 2>/dev/null) || {
      failures+=("pkg-config module $module ($where) is not installed: add the package that holds $module.pc")
      continue
    }
    check_file "pkg-config module $module" "$where" "$dir/$module.pc"
  done
done < <(calls pkg_check_modules)

# The files CMake's own find modules settle on, by the cache entries they leave. A find module
# missing here has to be added before the project may use it.
declare -A module_files=(
  [PkgConfig]="PKG_CONFIG_EXECUTABLE"
  [Threads]=""
  [PNG]="PNG_PNG_INCLUDE_DIR/png.h PNG_LIBRARY_RELEASE"
  [JPEG]="JPEG_INCLUDE_DIR/jpeglib.h JPEG_LIBRARY_RELEASE"
  [GIF]="GIF_INCLUDE_DIR/gif_lib.h GIF_LIBRARY"
  [LibXml2]="LIBXML2_INCLUDE_DIR/libxml/parser.h LIBXML2_LIBRARY"
  [OpenGL]="OPENGL_INCLUDE_DIR/GL/gl.h OPENGL_opengl_LIBRARY"
  [OpenGL:EGL]="OPENGL_EGL_INCLUDE_DIR/EGL/egl.h OPENGL_egl_LIBRARY"
)

# A config-mode package: its <Name>Config.cmake or <name>-config.cmake under <Name>_DIR.
config_file() {
  local name=$1 dir lower
  dir=$(cache_value "${name}_DIR")
  [ -n "$dir" ] && [ -d "$dir" ] || return 1
  lower=$(echo "$name" | tr '[:upper:]' '[:lower:]')
  for f in "$dir/${name}Config.cmake" "$dir/${lower}-config.cmake"; do
    [ -f "$f" ] && { echo "$f"; return 0; }
  done
  return 1
}

check_module_entries() {
  local what=$1 where=$2 entry var rest value
  for entry in $3; do
    var=${entry%%/*}
    rest=${entry#"$var"}
    value=$(cache_value "$var")
    if [ -z "$value" ] || [[ $value == *-NOTFOUND ]]; then
      failures+=("$what ($where): the configure step found no $var")
      continue
    fi
    check_file "$what" "$where" "$value$rest"
  done
}

while IFS=$'\t' read -r where args; do
  read -ra words <<< "$args"
  name=${words[0]}
  components=()
  in_components=0
  for word in "${words[@]:1}"; do
    case $word in
      REQUIRED|COMPONENTS) in_components=1 ;;
      EXACT|QUIET|OPTIONAL_COMPONENTS|CONFIG|NO_MODULE|MODULE|GLOBAL|NO_POLICY_SCOPE|NAMES|CONFIGS|HINTS|PATHS|PATH_SUFFIXES|NO_*)
        in_components=0 ;;
      *) if ((in_components)) && [[ ! $word =~ ^[0-9.]+$ ]]; then components+=("$word"); fi ;;
    esac
  done
  if file=$(config_file "$name"); then
    check_file "CMake package $name" "$where" "$file"
    # Qt and packages like it load each component as a package of its own.
    for c in "${components[@]}"; do
      if cfile=$(config_file "$name$c"); then
        check_file "CMake package $name$c" "$where" "$cfile"
      fi
    done
  elif [ -n "${module_files[$name]+x}" ]; then
    check_module_entries "CMake package $name" "$where" "${module_files[$name]}"
    for c in "${components[@]}"; do
      [ -n "${module_files[$name:$c]+x}" ] && check_module_entries "CMake package $name $c" "$where" "${module_files[$name:$c]}"
    done
  else
    failures+=("CMake package $name ($where): no config file under ${name}_DIR and no entry for its find module in tools/check-deps.sh")
  fi
done < <(calls find_package)

check_owners
if [ ${#failures[@]} -gt 0 ]; then
  echo "tools/install-deps.sh does not install everything the configure step asks for:" >&2
  printf '  %s\n' "${failures[@]}" | sort -u >&2
  exit 1
fi
echo "check-deps: every package the configure step asks for comes from tools/install-deps.sh's list"
