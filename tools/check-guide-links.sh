#!/usr/bin/env bash
# Checks the links of the user's guide: for every *.html below FOLDER, each href="#id" must have a matching id="id" in
# the same file, and each relative href or src (anything but http:, https: and mailto:) must name a file that exists
# relative to that HTML file; a relative link to an HTML file with a "#id" must find that id there too. Prints one
# "FAIL <file>: <link>" line for each broken link and exits 1, else prints one summary line and exits 0.
#
#   tools/check-guide-links.sh FOLDER      (docs/guide in the sources, usr/share/doc/quellix/guide in a package)
set -euo pipefail

if [[ $# -ne 1 || $1 == -h || $1 == --help ]]; then
    echo "usage: $0 FOLDER" >&2
    exit 2
fi
root=${1%/}
[[ -n $root ]] || root=/
if [[ ! -d $root ]]; then
    echo "FAIL $root: not a folder"
    exit 1
fi

# The values of one attribute (href, src or id) in a file, one a line, with the entities a link may hold decoded. A
# value must stand on one line; both quotes are read.
attribute_values() {
    local name=$1 file=$2
    { grep -oE "(^|[[:space:]])$name=\"[^\"]*\"" "$file" || true
      grep -oE "(^|[[:space:]])$name='[^']*'" "$file" || true
    } | sed -E "s/^[[:space:]]*$name=[\"']//; s/[\"']\$//; s/&amp;/\\&/g; s/&quot;/\"/g; s/&#39;/'/g"
}

# A path with its %XX escapes decoded, as the browser reads it.
percent_decoded() {
    local path=$1
    if [[ $path == *%* ]]; then
        printf '%b' "$(sed -E 's/\\/\\\\/g; s/%([0-9A-Fa-f]{2})/\\x\1/g' <<<"$path")"
    else
        printf '%s' "$path"
    fi
}

# The ids of each file, one a line, read once per file. Matched from a string rather than through a pipe, whose
# writer a "grep -q" that finds early would end, failing the pipeline.
declare -A ids_of=()
has_id() {
    local file=$1 id=$2
    if [[ -z ${ids_of[$file]+set} ]]; then
        ids_of[$file]=$(attribute_values id "$file")
    fi
    grep -Fxq -- "$id" <<<"${ids_of[$file]}"
}

files=0
links=0
broken=0
fail() {
    echo "FAIL $1: $2"
    broken=$((broken + 1))
}

while IFS= read -r -d '' html; do
    files=$((files + 1))
    folder=$(dirname "$html")
    while IFS= read -r link; do
        [[ -n $link ]] || continue
        links=$((links + 1))
        case $link in
        http:* | https:* | mailto:*)
            continue
            ;;
        '#')
            # The top of the page.
            continue
            ;;
        '#'*)
            has_id "$html" "$(percent_decoded "${link#\#}")" || fail "$html" "$link"
            continue
            ;;
        esac
        # A relative reference: the file part without query and fragment, relative to the HTML file.
        target=${link%%#*}
        target=${target%%\?*}
        fragment=
        [[ $link == *'#'* ]] && fragment=${link#*#}
        if [[ -z $target ]]; then
            # Only a query, or a query and a fragment: the page itself.
            target_path=$html
        elif [[ $target == /* ]]; then
            # An absolute path does not travel with the guide.
            fail "$html" "$link"
            continue
        else
            target_path=$folder/$(percent_decoded "$target")
        fi
        if [[ ! -f $target_path && ! ( -d $target_path && -f $target_path/index.html ) ]]; then
            fail "$html" "$link"
            continue
        fi
        [[ -d $target_path ]] && target_path=$target_path/index.html
        if [[ -n $fragment && $target_path == *.html ]]; then
            has_id "$target_path" "$(percent_decoded "$fragment")" || fail "$html" "$link"
        fi
    done < <(attribute_values href "$html"; attribute_values src "$html")
done < <(find "$root" -type f -name '*.html' -print0 | sort -z)

if ((files == 0)); then
    echo "FAIL $root: no HTML files"
    exit 1
fi
if ((broken > 0)); then
    exit 1
fi
echo "$root: $links links in $files HTML files checked, none broken"
