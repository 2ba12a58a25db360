<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Check</name>
    <message numerus="yes">
        <source>%n times since boot, %1 meanwhile on CPU %2</source>
        <translation>
            <numerusform>%n time since boot, %1 meanwhile on CPU %2</numerusform>
            <numerusform>%n times since boot, %1 meanwhile on CPU %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>CPU %1 was throttled for heat %2 times meanwhile: let the machine cool and clear its vents</source>
        <translation>
            <numerusform>CPU %1 was throttled for heat %2 time meanwhile: let the machine cool and clear its vents</numerusform>
            <numerusform>CPU %1 was throttled for heat %2 times meanwhile: let the machine cool and clear its vents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the CPUs were throttled for heat %1 times since boot: a long measurement may heat them again</source>
        <translation>
            <numerusform>the CPUs were throttled for heat %1 time since boot: a long measurement may heat them again</numerusform>
            <numerusform>the CPUs were throttled for heat %1 times since boot: a long measurement may heat them again</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message numerus="yes">
        <source>%1 was interrupted after %n runs</source>
        <translation>
            <numerusform>%1 was interrupted after %n run</numerusform>
            <numerusform>%1 was interrupted after %n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>compare: %1 and %n more</source>
        <translation>
            <numerusform>compare: %1 and %n more</numerusform>
            <numerusform>compare: %1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flagged left out</source>
        <translation>
            <numerusform>%n flagged left out</numerusform>
            <numerusform>%n flagged left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n equivalent MHz</source>
        <translation>
            <numerusform>%n equivalent MHz</numerusform>
            <numerusform>%n equivalent MHz</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FlagReasons</name>
    <message numerus="yes">
        <source>throttled for heat %1 time</source>
        <translation>
            <numerusform>throttled for heat %1 time</numerusform>
            <numerusform>throttled for heat %1 time</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>throttled for heat %1 times</source>
        <translation>
            <numerusform>throttled for heat %1 time</numerusform>
            <numerusform>throttled for heat %1 times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>0 equivalent MHz (%1 iterations are too few for a figure)</source>
        <translation>
            <numerusform>0 equivalent MHz (%1 iteration is too few for a figure)</numerusform>
            <numerusform>0 equivalent MHz (%1 iterations are too few for a figure)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message numerus="yes">
        <source>Interrupted after %1 of %n runs.</source>
        <translation>
            <numerusform>Interrupted after %1 of %n run.</numerusform>
            <numerusform>Interrupted after %1 of %n runs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs, one a row</source>
        <translation>
            <numerusform>%n run, one a row</numerusform>
            <numerusform>%n runs, one a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n counted runs, %1 of them flagged, by equivalent MHz in the order taken</source>
        <translation>
            <numerusform>%n counted run, %1 of them flagged, by equivalent MHz in the order taken</numerusform>
            <numerusform>%n counted runs, %1 of them flagged, by equivalent MHz in the order taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n counted runs after %1, %2 of them flagged, by equivalent MHz in the order taken</source>
        <translation>
            <numerusform>%n counted run after %1, %2 of them flagged, by equivalent MHz in the order taken</numerusform>
            <numerusform>%n counted runs after %1, %2 of them flagged, by equivalent MHz in the order taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warm-up runs</source>
        <comment>after them</comment>
        <translation>
            <numerusform>%n warm-up run</numerusform>
            <numerusform>%n warm-up runs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkdownReport</name>
    <message numerus="yes">
        <source>**Interrupted** after %1 of %n runs.</source>
        <translation>
            <numerusform>**Interrupted** after %1 of %n run.</numerusform>
            <numerusform>**Interrupted** after %1 of %n runs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message numerus="yes">
        <source>%1 of %n runs have a flagged CPU-time figure (--fail-if-flagged)</source>
        <translation>
            <numerusform>%1 of %n run has a flagged CPU-time figure (--fail-if-flagged)</numerusform>
            <numerusform>%1 of %n runs have a flagged CPU-time figure (--fail-if-flagged)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n runs are flagged (--fail-if-flagged)</source>
        <translation>
            <numerusform>%1 of %n run is flagged (--fail-if-flagged)</numerusform>
            <numerusform>%1 of %n runs are flagged (--fail-if-flagged)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>%n warm-up runs not counted</source>
        <translation>
            <numerusform>%n warm-up run not counted</numerusform>
            <numerusform>%n warm-up runs not counted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, after %4, on each of %5 CPUs in turn.</source>
        <translation>
            <numerusform>Measured from %1 to %2: %3 of %n run of 10 s, after %4, on each of %5 CPUs in turn.</numerusform>
            <numerusform>Measured from %1 to %2: %3 of %n runs of 10 s, after %4, on each of %5 CPUs in turn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, after %4.</source>
        <translation>
            <numerusform>Measured from %1 to %2: %3 of %n run of 10 s, after %4.</numerusform>
            <numerusform>Measured from %1 to %2: %3 of %n runs of 10 s, after %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, on each of %4 CPUs in turn.</source>
        <translation>
            <numerusform>Measured from %1 to %2: %3 of %n run of 10 s, on each of %4 CPUs in turn.</numerusform>
            <numerusform>Measured from %1 to %2: %3 of %n runs of 10 s, on each of %4 CPUs in turn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s.</source>
        <translation>
            <numerusform>Measured from %1 to %2: %3 of %n run of 10 s.</numerusform>
            <numerusform>Measured from %1 to %2: %3 of %n runs of 10 s.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, after %4, each on all %5 CPUs at once.</source>
        <translation>
            <numerusform>Measured from %1 to %2: %3 of %n run of 10 s, after %4, on all %5 CPUs at once.</numerusform>
            <numerusform>Measured from %1 to %2: %3 of %n runs of 10 s, after %4, each on all %5 CPUs at once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, each on all %4 CPUs at once.</source>
        <translation>
            <numerusform>Measured from %1 to %2: %3 of %n run of 10 s, on all %4 CPUs at once.</numerusform>
            <numerusform>Measured from %1 to %2: %3 of %n runs of 10 s, each on all %4 CPUs at once.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Sparkline</name>
    <message numerus="yes">
        <source>runs in order (%n runs a mark)</source>
        <translation>
            <numerusform>runs in order (%n run a mark)</numerusform>
            <numerusform>runs in order (%n runs a mark)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextReport</name>
    <message numerus="yes">
        <source>interrupted: after %1 of %n runs</source>
        <translation>
            <numerusform>interrupted: after %1 of %n run</numerusform>
            <numerusform>interrupted: after %1 of %n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6 (flagged: %7)</source>
        <translation>
            <numerusform>%1: %2 iteration, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6 (flagged: %7)</numerusform>
            <numerusform>%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6 (flagged: %7)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6</source>
        <translation>
            <numerusform>%1: %2 iteration, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6</numerusform>
            <numerusform>%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>run %1/%2 on %3 CPUs at once: %4 iterations, %5 equivalent MHz in all, starts %6 s and ends %7 s apart</source>
        <translation>
            <numerusform>run %1/%2 on %3 CPUs at once: %4 iteration, %5 equivalent MHz in all, starts %6 s and ends %7 s apart</numerusform>
            <numerusform>run %1/%2 on %3 CPUs at once: %4 iterations, %5 equivalent MHz in all, starts %6 s and ends %7 s apart</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message numerus="yes">
        <source>the machine is busy (%1 of %n runs lost CPU time to other work or the hypervisor): stop other work%2 or wait until the machine is idle, then measure again</source>
        <extracomment>%2 is the busiest other commands in brackets, &quot; (make, cc1plus)&quot;, or nothing.</extracomment>
        <translation>
            <numerusform>the machine is busy (%1 of %n run lost CPU time to other work or the hypervisor): stop other work%2 or wait until the machine is idle, then measure again</numerusform>
            <numerusform>the machine is busy (%1 of %n runs lost CPU time to other work or the hypervisor): stop other work%2 or wait until the machine is idle, then measure again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the other hardware thread of the counting core was busy (%1 of %n runs): pin with --cpu to a CPU whose sibling is idle (skoroschet-cli check --cpu K tells)</source>
        <translation>
            <numerusform>the other hardware thread of the counting core was busy (%1 of %n run): pin with --cpu to a CPU whose sibling is idle (skoroschet-cli check --cpu K tells)</numerusform>
            <numerusform>the other hardware thread of the counting core was busy (%1 of %n runs): pin with --cpu to a CPU whose sibling is idle (skoroschet-cli check --cpu K tells)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the CPU was throttled for heat (%1 of %n runs): let the machine cool and clear its vents, then measure again</source>
        <translation>
            <numerusform>the CPU was throttled for heat (%1 of %n run): let the machine cool and clear its vents, then measure again</numerusform>
            <numerusform>the CPU was throttled for heat (%1 of %n runs): let the machine cool and clear its vents, then measure again</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the kernel did not tell on which CPU some other processes ran during %1 of %n runs that lost CPU time (/proc hides other users&apos; processes, or gives no CPU for them): they are named for no run, though they may have taken its time; measure as root, or see with top what ran</source>
        <translation>
            <numerusform>the kernel did not tell on which CPU some other processes ran during %1 of %n run that lost CPU time (/proc hides other users&apos; processes, or gives no CPU for them): they are named for no run, though they may have taken its time; measure as root, or see with top what ran</numerusform>
            <numerusform>the kernel did not tell on which CPU some other processes ran during %1 of %n runs that lost CPU time (/proc hides other users&apos; processes, or gives no CPU for them): they are named for no run, though they may have taken its time; measure as root, or see with top what ran</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the CPUs&apos; threads started or stopped up to %1 ms apart (%2 of %n runs at once), more than the clock&apos;s tick of %3 ms: they did not count the same 10 seconds; stop other work and measure again</source>
        <translation>
            <numerusform>the CPUs&apos; threads started or stopped up to %1 ms apart (%2 of %n run at once), more than the clock&apos;s tick of %3 ms: they did not count the same 10 seconds; stop other work and measure again</numerusform>
            <numerusform>the CPUs&apos; threads started or stopped up to %1 ms apart (%2 of %n runs at once), more than the clock&apos;s tick of %3 ms: they did not count the same 10 seconds; stop other work and measure again</numerusform>
        </translation>
    </message>
</context>
</TS>
