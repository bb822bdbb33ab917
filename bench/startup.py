#!/usr/bin/env python3
"""Start-up benchmark: time from launch until the main window is mapped, and peak memory.

Runs the program and a bare Qt main window alternately under the same X server, N times each,
and prints the medians and the two ratios program / bare window."""
import os
import statistics
import subprocess
import sys
import time


# A window of the program titled with its name alone: for a moment its main window before the
# caption is set, or a message box that it shows instead (a drive that is not a fixed disk, for
# one, makes it warn before its window shows).
PROGRAM_BOX = '"ZEP": ("zep" "ZEP")'


def window_tree():
    return subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout


def peak_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def measure(command, title, cleanup):
    cleanup()
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = start + 30
    while title not in (tree := window_tree()):
        if process.poll() is not None or time.perf_counter() > deadline:
            process.kill()
            if PROGRAM_BOX in tree:
                sys.exit(f"{command[0]} showed a message box instead of its window")
            sys.exit(f"{command[0]} did not show its window")
        time.sleep(0.002)
    elapsed = time.perf_counter() - start
    time.sleep(0.3)  # let it settle, then read its peak memory
    memory = peak_kib(process.pid)
    process.kill()
    process.wait()
    cleanup()
    return elapsed, memory


def main():
    program, bare, marker = sys.argv[1], sys.argv[2], sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 10

    def remove_marker():
        # A killed run leaves its retake marker behind; the benchmark removes its own.
        if os.path.exists(marker):
            os.remove(marker)

    results = {"program": [], "bare": []}
    for _ in range(runs):
        results["program"].append(measure([program], "Версия ", remove_marker))
        results["bare"].append(measure([bare], "bare window", lambda: None))

    def medians(name):
        times = [t for t, _ in results[name]]
        memory = [m for _, m in results[name]]
        return statistics.median(times), max(memory)

    p_time, p_mem = medians("program")
    b_time, b_mem = medians("bare")
    print(f"runs: {runs} each")
    print(f"program: median start {p_time * 1000:.1f} ms, peak memory {p_mem} KiB")
    print(f"bare Qt window: median start {b_time * 1000:.1f} ms, peak memory {b_mem} KiB")
    print(f"start-up time ratio: {p_time / b_time:.2f}")
    print(f"peak memory ratio: {p_mem / b_mem:.2f}")


if __name__ == "__main__":
    main()
