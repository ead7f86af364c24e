#!/usr/bin/env bash
# Quorvel's one entry for setting up, building, running and testing.
#   ./build.sh run     install what is missing, build the program, start it
#   ./build.sh test    install what is missing, build everything, run every test
#   ./build.sh bench   install what is missing, build the benchmark, run it
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake pkg-config qt6-base-dev libbz2-dev bzip2
          qt6-base-private-dev libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth xdotool x11-utils libx11-dev imagemagick fonts-dejavu-core
          clang libclang-rt-14-dev nodejs)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds TARGET and what it depends on. The suites need "all": CTest fails
# every test executable that is not built.
build() { # build DIR TARGET [cmake options...]
    local dir=$1 target=$2; shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || return
    cmake --build "$dir" -j "$(nproc)" --target "$target"
}

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# Leaks that Qt's platform libraries keep until exit are suppressed in
# tests/sanitizer/lsan.supp; nothing of ours may be listed there.
sanitizer_suite() {
    build build-asan all -DQUORVEL_SANITIZE=ON -DQUORVEL_BUILD_BENCH=OFF || return 1
    ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
}

# Each libFuzzer target (clang, no Qt) for a bounded time, one CTest test each.
fuzz_runs() {
    build build-fuzz quorvel_fuzzers -DCMAKE_CXX_COMPILER=clang++ \
          -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_BUILD_GUI=OFF -DQUORVEL_BUILD_BENCH=OFF || return 1
    ctest --test-dir build-fuzz -L fuzz --output-on-failure -j "$(nproc)"
}

cmd=${1:-}
case "$cmd" in
    run)
        install_missing
        build build quorvel
        exec ./build/app/quorvel "${@:2}"
        ;;
    test)
        install_missing
        build build all
        failed=()
        QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)" ||
            failed+=("test suite (build/)")
        sanitizer_suite || failed+=("sanitizer suite (build-asan/)")
        fuzz_runs || failed+=("fuzz runs (build-fuzz/)")
        if [ ${#failed[@]} -gt 0 ]; then
            printf 'FAILED: %s\n' "${failed[@]}" >&2
            exit 1
        fi
        echo "Passed: test suite, sanitizer suite, fuzz runs"
        ;;
    bench)
        install_missing
        build build quorvel_bench
        QT_QPA_PLATFORM=offscreen ./build/bench/quorvel_bench "${@:2}"
        ;;
    *)
        echo "usage: $0 run|test|bench" >&2
        exit 2
        ;;
esac
