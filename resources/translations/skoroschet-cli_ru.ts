<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Check</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>processes that used CPU time: none</source>
        <translation>процессы, занимавшие время ЦП: нет</translation>
    </message>
    <message>
        <source>pid</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>command</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>user</source>
        <translation>пользователь</translation>
    </message>
    <message>
        <source>CPU %</source>
        <translation>ЦП, %</translation>
    </message>
    <message>
        <source>processes that used CPU time, the busiest first:</source>
        <translation>процессы, занимавшие время ЦП (сначала самые активные):</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>load average</source>
        <translation>средняя загрузка</translation>
    </message>
    <message>
        <source>governor</source>
        <translation>регулятор частоты</translation>
    </message>
    <message>
        <source>boost</source>
        <translation>ускорение частоты</translation>
    </message>
    <message>
        <source>on</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>power supply</source>
        <translation>питание</translation>
    </message>
    <message>
        <source>battery</source>
        <translation>от батареи</translation>
    </message>
    <message>
        <source>mains</source>
        <translation>от сети</translation>
    </message>
    <message>
        <source>thermal throttling</source>
        <translation>снижение частоты из-за перегрева</translation>
    </message>
    <message numerus="yes">
        <source>%n times since boot, %1 meanwhile on CPU %2</source>
        <translation>
            <numerusform>%n раз с момента загрузки, %1 за время проверки на ЦП %2</numerusform>
            <numerusform>%n раза с момента загрузки, %1 за время проверки на ЦП %2</numerusform>
            <numerusform>%n раз с момента загрузки, %1 за время проверки на ЦП %2</numerusform>
        </translation>
    </message>
    <message>
        <source>not counted by the kernel</source>
        <translation>ядро не ведёт учёт</translation>
    </message>
    <message>
        <source>hypervisor</source>
        <translation>гипервизор</translation>
    </message>
    <message>
        <source>%1, steal %2</source>
        <extracomment>The hypervisor&apos;s name and the share of the CPU&apos;s time it gave to others.</extracomment>
        <translation>%1, украдено %2</translation>
    </message>
    <message>
        <source>SMT siblings of CPU %1</source>
        <translation>SMT-соседи ЦП %1</translation>
    </message>
    <message>
        <source>%1, busy %2</source>
        <translation>%1, загрузка %2</translation>
    </message>
    <message>
        <source>isolated CPUs</source>
        <translation>изолированные ЦП</translation>
    </message>
    <message>
        <source>CPU %1: ready for a measurement</source>
        <translation>ЦП %1: готов к измерению</translation>
    </message>
    <message>
        <source>CPU %1: not ready for a measurement</source>
        <translation>ЦП %1: не готов к измерению</translation>
    </message>
    <message>
        <source>what to do first:</source>
        <translation>что сделать сначала:</translation>
    </message>
    <message>
        <source>worth knowing:</source>
        <translation>полезно знать:</translation>
    </message>
    <message>
        <source>%1 (pid %2, user %3) used %4 of a CPU: close it or wait until it ends</source>
        <translation>%1 (PID %2, пользователь %3) занял %4 одного ЦП: закройте его или дождитесь его завершения</translation>
    </message>
    <message>
        <source>%1 (pid %2) used %3 of a CPU: close it or wait until it ends</source>
        <translation>%1 (PID %2) занял %3 одного ЦП: закройте его или дождитесь его завершения</translation>
    </message>
    <message>
        <source>the hypervisor gave %1 of CPU %2&apos;s time to other guests: measure when the host is quieter, or on bare metal</source>
        <translation>гипервизор отдал %1 времени ЦП %2 другим гостевым системам: измеряйте, когда хост менее загружен, или на физической машине</translation>
    </message>
    <message>
        <source>CPU %1, sharing CPU %2&apos;s core, was busy %3: stop what runs there or measure on another core with --cpu</source>
        <extracomment>%1 is one CPU&apos;s number or a list of them, &quot;1, 3&quot;.</extracomment>
        <translation>ЦП %1 на одном ядре с ЦП %2 был занят на %3: остановите то, что на нём работает, или измеряйте на другом ядре (--cpu)</translation>
    </message>
    <message numerus="yes">
        <source>CPU %1 was throttled for heat %2 times meanwhile: let the machine cool and clear its vents</source>
        <translation>
            <numerusform>ЦП %1 за время проверки %2 раз снижал частоту из-за перегрева: дайте машине остыть и прочистите её вентиляционные отверстия</numerusform>
            <numerusform>ЦП %1 за время проверки %2 раза снижал частоту из-за перегрева: дайте машине остыть и прочистите её вентиляционные отверстия</numerusform>
            <numerusform>ЦП %1 за время проверки %2 раз снижал частоту из-за перегрева: дайте машине остыть и прочистите её вентиляционные отверстия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the CPUs were throttled for heat %1 times since boot: a long measurement may heat them again</source>
        <translation>
            <numerusform>с момента загрузки ЦП %1 раз снижали частоту из-за перегрева: долгое измерение может снова их перегреть</numerusform>
            <numerusform>с момента загрузки ЦП %1 раза снижали частоту из-за перегрева: долгое измерение может снова их перегреть</numerusform>
            <numerusform>с момента загрузки ЦП %1 раз снижали частоту из-за перегрева: долгое измерение может снова их перегреть</numerusform>
        </translation>
    </message>
    <message>
        <source>CPU %1 are kept from the scheduler: measure on one of them with --cpu %2</source>
        <translation>ЦП %1 изолированы от планировщика: измеряйте на одном из них (--cpu %2)</translation>
    </message>
    <message>
        <source>frequency boost is on: the figure follows the CPU&apos;s temperature; turn it off for steady figures (echo 0 &gt; /sys/devices/system/cpu/cpufreq/boost)</source>
        <translation>ускорение частоты включено: результат зависит от температуры ЦП; для устойчивых результатов выключите его (echo 0 &gt; /sys/devices/system/cpu/cpufreq/boost)</translation>
    </message>
    <message>
        <source>the load average over the last minute is %1: the machine has been busy; wait until it falls below %2</source>
        <translation>средняя загрузка за последнюю минуту — %1: машина была занята; дождитесь, пока загрузка опустится ниже %2</translation>
    </message>
    <message>
        <source>/proc hides other users&apos; processes (hidepid): only yours are listed; run check as root to see every process</source>
        <translation>/proc скрывает процессы других пользователей (hidepid): в списке только ваши; запустите check от root, чтобы увидеть все процессы</translation>
    </message>
    <message>
        <source>Not ready yet: looking again every %1 s, for %2 s at most.</source>
        <translation>Машина пока не готова: смотрю снова каждые %1 с, не дольше %2 с.</translation>
    </message>
    <message>
        <source>the kernel did not tell on which CPU %1 (pid %2) ran, which used %3 of a CPU: it may be in CPU %4&apos;s way or not; see with top where it runs</source>
        <translation>ядро не сообщило, на каком ЦП работал %1 (pid %2), занявший %3 ЦП: он может мешать ЦП %4, а может и нет; посмотрите в top, где он работает</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>arithmetic differs: %1 in %2, %3 in %4</source>
        <translation>арифметика различается: %1 в %2, %3 в %4</translation>
    </message>
    <message>
        <source>hypervisor differs: %1 in %2, %3 in %4</source>
        <translation>гипервизор различается: %1 в %2, %3 в %4</translation>
    </message>
    <message>
        <source>governor differs: %1 in %2, %3 in %4</source>
        <translation>регулятор частоты различается: %1 в %2, %3 в %4</translation>
    </message>
    <message>
        <source>on battery differs: %1 in %2, %3 in %4</source>
        <translation>работа от батареи различается: %1 в %2, %3 в %4</translation>
    </message>
    <message>
        <source>true</source>
        <translation>да</translation>
    </message>
    <message>
        <source>false</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>null</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>not pinned</source>
        <translation>без закрепления</translation>
    </message>
    <message>
        <source>pinned to CPU %1</source>
        <translation>на ЦП %1</translation>
    </message>
    <message>
        <source>%1 and %2 are one file: the report is compared with itself</source>
        <translation>%1 и %2 — один и тот же файл: отчёт сравнивается сам с собой</translation>
    </message>
    <message>
        <source>pinning differs: %1 in %2, %3 in %4</source>
        <translation>закрепление за ЦП различается: %1 в %2, %3 в %4</translation>
    </message>
    <message>
        <source>%1 warned: %2</source>
        <translation>%1 предупреждает: «%2»</translation>
    </message>
    <message>
        <source>%1: every run is flagged; --all-runs compares them all the same</source>
        <translation>%1: помечены все прогоны; с --all-runs сравниваются и помеченные</translation>
    </message>
    <message>
        <source>%1: run %2 has 0 equivalent MHz, which no ratio can take</source>
        <translation>%1: у прогона %2 0 эквивалентных МГц, а с нулём отношение не вычислить</translation>
    </message>
    <message>
        <source>BASE: %1 (%2)</source>
        <translation>БАЗА: %1 (%2)</translation>
    </message>
    <message>
        <source>OTHER: %1 (%2)</source>
        <translation>ДРУГОЙ: %1 (%2)</translation>
    </message>
    <message>
        <source>OTHER %1</source>
        <translation>ДРУГОЙ %1</translation>
    </message>
    <message>
        <source>Each OTHER&apos;s geometric mean against BASE&apos;s, as a change in percent with its 95 % interval; the line marks no change, the band ±%1 %, the spread the program promises.</source>
        <translation>Среднее геометрическое каждого другого отчёта относительно базового как изменение в процентах с 95-процентным интервалом; линия отмечает отсутствие изменения, полоса — ±%1 %, разброс, который обещает программа.</translation>
    </message>
    <message>
        <source>The change against BASE</source>
        <translation>Изменение относительно базового отчёта</translation>
    </message>
    <message>
        <source>change of OTHER against BASE</source>
        <translation>изменение другого отчёта относительно базового</translation>
    </message>
    <message>
        <source>The same figures</source>
        <translation>Те же значения</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>change</source>
        <translation>изменение</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-процентный интервал</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>вывод</translation>
    </message>
    <message>
        <source>%1 % to %2 %</source>
        <translation>от %1 % до %2 %</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1, %2, median %3</source>
        <translation>%1, %2, медиана %3</translation>
    </message>
    <message>
        <source>OTHER %1: %2 against %3</source>
        <translation>ДРУГОЙ %1: %2 относительно %3</translation>
    </message>
    <message>
        <source>Verdict: %1.</source>
        <translation>Вывод: %1.</translation>
    </message>
    <message>
        <source>The comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>base</source>
        <translation>база</translation>
    </message>
    <message>
        <source>other</source>
        <translation>другой</translation>
    </message>
    <message>
        <source>ratio of the geometric means</source>
        <translation>отношение средних геометрических</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>интервал</translation>
    </message>
    <message>
        <source>test</source>
        <translation>критерий</translation>
    </message>
    <message>
        <source>Caveats</source>
        <translation>Оговорки</translation>
    </message>
    <message>
        <source>None: the conditions that change the figure agree.</source>
        <translation>Нет: условия, влияющие на результат, совпадают.</translation>
    </message>
    <message>
        <source>Both sides&apos; runs</source>
        <translation>Прогоны обеих сторон</translation>
    </message>
    <message>
        <source>The runs that take part on each side as points, with a box of their quartiles, the median across it, whiskers to the lowest and highest run, and the median&apos;s 95 % interval as a bar inside the box.</source>
        <translation>Прогоны каждой стороны, участвующие в сравнении, — точки; ящик охватывает их квартили, черта поперёк него — медиана, усы доходят до наименьшего и наибольшего прогона, полоса внутри ящика — 95-процентный интервал медианы.</translation>
    </message>
    <message>
        <source>Compared with %1 (%2)</source>
        <translation>Сравнение с %1 (%2)</translation>
    </message>
    <message>
        <source>Every run takes part, the flagged ones too.</source>
        <translation>Учитываются все прогоны, в том числе помеченные.</translation>
    </message>
    <message>
        <source>Flagged runs are left out; --all-runs takes them too.</source>
        <translation>Помеченные прогоны не учитываются; с --all-runs учитываются и они.</translation>
    </message>
    <message numerus="yes">
        <source>compare: %1 and %n more</source>
        <translation>
            <numerusform>compare: %1 и ещё %n</numerusform>
            <numerusform>compare: %1 и ещё %n</numerusform>
            <numerusform>compare: %1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, median %3 (%4)</source>
        <translation>%1, %2, медиана %3 (%4)</translation>
    </message>
    <message>
        <source>base:</source>
        <translation>база:</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>другой:</translation>
    </message>
    <message>
        <source>ratio: %1 % (%2 %), %3</source>
        <translation>отношение: %1 % (%2 %), %3</translation>
    </message>
    <message>
        <source>test: %1</source>
        <translation>критерий: %1</translation>
    </message>
    <message>
        <source>verdict: %1</source>
        <translation>вывод: %1</translation>
    </message>
    <message>
        <source>caveats: none</source>
        <translation>оговорки: нет</translation>
    </message>
    <message>
        <source>caveats:</source>
        <translation>оговорки:</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>быстрее</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>медленнее</translation>
    </message>
    <message>
        <source>no significant difference</source>
        <translation>значимой разницы нет</translation>
    </message>
    <message>
        <source>too few runs to decide</source>
        <translation>мало прогонов для вывода</translation>
    </message>
    <message numerus="yes">
        <source>%n run</source>
        <translation>
            <numerusform>%n прогон</numerusform>
            <numerusform>%n прогона</numerusform>
            <numerusform>%n прогонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n прогон</numerusform>
            <numerusform>%n прогона</numerusform>
            <numerusform>%n прогонов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the test and the interval disagree)</source>
        <translation>%1 (критерий и интервал расходятся)</translation>
    </message>
    <message>
        <source>%1 with %2 and %3 runs: %4 and %5 runs are needed</source>
        <translation>%1: прогонов %2 и %3, а нужно %4 и %5</translation>
    </message>
    <message>
        <source>no interval with fewer than 2 runs a side</source>
        <translation>интервала нет: меньше 2 прогонов на сторону</translation>
    </message>
    <message>
        <source>%1 % interval %2 % to %3 %</source>
        <translation>%1-процентный интервал от %2 % до %3 %</translation>
    </message>
    <message>
        <source>none with one run a side</source>
        <translation>не проводится: по одному прогону на сторону</translation>
    </message>
    <message>
        <source>Mann-Whitney U = %1, p = %2 (exact)</source>
        <translation>Манна — Уитни, U = %1, p = %2 (точное значение)</translation>
    </message>
    <message>
        <source>Mann-Whitney U = %1, p = %2 (normal approximation)</source>
        <translation>Манна — Уитни, U = %1, p = %2 (нормальное приближение)</translation>
    </message>
    <message numerus="yes">
        <source>%1 was interrupted after %n runs</source>
        <translation>
            <numerusform>%1: измерение прервано после %n прогона</numerusform>
            <numerusform>%1: измерение прервано после %n прогонов</numerusform>
            <numerusform>%1: измерение прервано после %n прогонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n flagged left out</source>
        <translation>
            <numerusform>%n помеченный не учтён</numerusform>
            <numerusform>%n помеченных не учтены</numerusform>
            <numerusform>%n помеченных не учтено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n equivalent MHz</source>
        <translation>
            <numerusform>%n эквивалентный МГц</numerusform>
            <numerusform>%n эквивалентных МГц</numerusform>
            <numerusform>%n эквивалентных МГц</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has no CPU-time figure (a report of an earlier version): --figure wall compares it</source>
        <translation>в %1 нет показателя по времени ЦП (отчёт прежней версии): сравнить его можно с --figure wall</translation>
    </message>
    <message>
        <source>%1, CPU %2</source>
        <extracomment>A report&apos;s name and one CPU of a measurement on each: &quot;base.json, CPU 3&quot;.</extracomment>
        <translation>%1, ЦП %2</translation>
    </message>
    <message>
        <source>figure: %1</source>
        <translation>показатель: %1</translation>
    </message>
    <message>
        <source>per CPU second, the count of 10 seconds of the counting thread&apos;s CPU time (runs lost CPU time, which this figure takes out)</source>
        <translation>на секунду ЦП, счёт за 10 секунд времени ЦП считающего потока (прогоны теряли время ЦП, а этот показатель его не учитывает)</translation>
    </message>
    <message>
        <source>per CPU second, the count of 10 seconds of the counting thread&apos;s CPU time (--figure cpu-time)</source>
        <translation>на секунду ЦП, счёт за 10 секунд времени ЦП считающего потока (--figure cpu-time)</translation>
    </message>
    <message>
        <source>the 10-second runs&apos; figure (--figure wall)</source>
        <translation>показатель 10-секундных прогонов (--figure wall)</translation>
    </message>
    <message>
        <source>the 10-second runs&apos; figure (a report has no CPU-time figure)</source>
        <translation>показатель 10-секундных прогонов (в одном из отчётов нет показателя по времени ЦП)</translation>
    </message>
    <message>
        <source>the 10-second runs&apos; figure (no run lost CPU time)</source>
        <translation>показатель 10-секундных прогонов (ни один прогон не терял время ЦП)</translation>
    </message>
    <message>
        <source>the totals are of different numbers of CPUs: %1 in %2, %3 in %4</source>
        <translation>итоги — разного числа ЦП: %1 в %2, %3 в %4</translation>
    </message>
    <message>
        <source>%1 counted with every other CPU busy at once, %2 did not</source>
        <translation>%1 считал, когда все остальные ЦП были заняты, а %2 — нет</translation>
    </message>
    <message>
        <source>%1, all CPUs at once</source>
        <extracomment>A report&apos;s name and the total of its CPUs at once: &quot;base.json, all CPUs at once&quot;.</extracomment>
        <translation>%1, все ЦП сразу</translation>
    </message>
    <message>
        <source>%1 and %2 were measured on no CPU in common</source>
        <translation>у %1 и %2 нет общих ЦП</translation>
    </message>
    <message>
        <source>%1 was measured on all CPUs at once and %2 was not: compare reports measured alike, or give --mixed-modes</source>
        <translation>%1 измерен на всех ЦП сразу, а %2 — нет: сравнивайте отчёты, измеренные одинаково, или задайте --mixed-modes</translation>
    </message>
    <message>
        <source>%1 was measured on each CPU and %2 was not: compare reports measured alike, CPU by CPU, or give --mixed-modes</source>
        <translation>%1 измерен на каждом ЦП, а %2 — нет: сравнивайте отчёты, измеренные одинаково, ЦП с ЦП, или задайте --mixed-modes</translation>
    </message>
    <message>
        <source>%1 also counted each CPU alone and %2 did not: only their runs at once are compared</source>
        <translation>%1 считал ещё и на каждом ЦП в одиночку, а %2 — нет: сравниваются только их прогоны сразу</translation>
    </message>
    <message>
        <source>%1, CPU %2 alone</source>
        <extracomment>A report&apos;s name and one CPU&apos;s runs alone, between its runs on all CPUs at once: &quot;base.json, CPU 3 alone&quot;.</extracomment>
        <translation>%1, ЦП %2 в одиночку</translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>standard output is closed</source>
        <translation>стандартный вывод закрыт</translation>
    </message>
    <message>
        <source>standard output is not open for writing</source>
        <translation>стандартный вывод не открыт для записи</translation>
    </message>
    <message>
        <source>no room left on standard output</source>
        <translation>на стандартном выводе не осталось места</translation>
    </message>
    <message>
        <source>nothing reads standard output</source>
        <translation>стандартный вывод никто не читает</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это каталог</translation>
    </message>
    <message>
        <source>cannot write the report to %1: %2</source>
        <extracomment>%2 is why: &quot;it is a folder&quot;, or the system&apos;s words.</extracomment>
        <translation>не удаётся записать отчёт в %1: %2</translation>
    </message>
    <message>
        <source>the report to %1 was written already</source>
        <translation>отчёт в %1 уже записан</translation>
    </message>
    <message>
        <source>another file was put in its place meanwhile</source>
        <translation>тем временем на его место встал другой файл</translation>
    </message>
</context>
<context>
    <name>FlagReasons</name>
    <message>
        <source>%1 %2 s</source>
        <extracomment>A command and the CPU seconds it took: &quot;make 1.8 s&quot;.</extracomment>
        <translation>%1 %2 с</translation>
    </message>
    <message>
        <source>other processes %1 s</source>
        <translation>другие процессы %1 с</translation>
    </message>
    <message>
        <source>CPU share %1 (below %2)</source>
        <translation>доля ЦП %1 (ниже %2)</translation>
    </message>
    <message>
        <source>CPU share %1 (below %2; %3)</source>
        <translation>доля ЦП %1 (ниже %2; %3)</translation>
    </message>
    <message>
        <source>steal %1 s (%2 of the run)</source>
        <translation>украдено %1 с (%2 прогона)</translation>
    </message>
    <message>
        <source>outlier (%1 below the median)</source>
        <translation>выброс (на %1 ниже медианы)</translation>
    </message>
    <message>
        <source>outlier (%1 above the median)</source>
        <translation>выброс (на %1 выше медианы)</translation>
    </message>
    <message>
        <source>sibling thread busy %1 (above %2)</source>
        <translation>соседний поток занят на %1 (выше %2)</translation>
    </message>
    <message>
        <source>sibling thread busy %1 (above %2; %3)</source>
        <translation>соседний поток занят на %1 (выше %2; %3)</translation>
    </message>
    <message numerus="yes">
        <source>throttled for heat %1 time</source>
        <translation>
            <numerusform>частота снижалась из-за перегрева %1 раз</numerusform>
            <numerusform>частота снижалась из-за перегрева %1 раза</numerusform>
            <numerusform>частота снижалась из-за перегрева %1 раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>throttled for heat %1 times</source>
        <translation>
            <numerusform>частота снижалась из-за перегрева %1 раз</numerusform>
            <numerusform>частота снижалась из-за перегрева %1 раза</numerusform>
            <numerusform>частота снижалась из-за перегрева %1 раз</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>0 equivalent MHz (%1 iterations are too few for a figure)</source>
        <translation>
            <numerusform>0 экв. МГц (%1 итерации слишком мало для значения)</numerusform>
            <numerusform>0 экв. МГц (%1 итераций слишком мало для значения)</numerusform>
            <numerusform>0 экв. МГц (%1 итераций слишком мало для значения)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s of CPU time (below %2 s)</source>
        <translation>%1 с времени ЦП (меньше %2 с)</translation>
    </message>
    <message>
        <source>frequency %1 MHz at the start, %2 MHz at the end</source>
        <translation>частота %1 МГц в начале, %2 МГц в конце</translation>
    </message>
    <message>
        <source>low CPU share</source>
        <translation>малая доля ЦП</translation>
    </message>
    <message>
        <source>stolen time</source>
        <translation>украденное время</translation>
    </message>
    <message>
        <source>outlier</source>
        <translation>выброс</translation>
    </message>
    <message>
        <source>busy sibling thread</source>
        <translation>занят соседний поток</translation>
    </message>
    <message>
        <source>throttled</source>
        <translation>снижение частоты</translation>
    </message>
    <message>
        <source>0 equivalent MHz</source>
        <translation>0 экв. МГц</translation>
    </message>
    <message>
        <source>short CPU time</source>
        <translation>мало времени ЦП</translation>
    </message>
    <message>
        <source>frequency change</source>
        <translation>смена частоты</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Take every run, the flagged ones too.</source>
        <translation>Учитывать все прогоны, в том числе помеченные.</translation>
    </message>
    <message>
        <source>The result&apos;s format: %1 (default text, or by the extension of -o&apos;s FILE).</source>
        <translation>Формат результата: %1 (по умолчанию text или по расширению файла из -o).</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>ФОРМАТ</translation>
    </message>
    <message>
        <source>Short for --format json.</source>
        <translation>То же, что --format json.</translation>
    </message>
    <message>
        <source>Write the result to FILE, whole or not at all, instead of standard output; without --format, the format of its extension: %1.</source>
        <translation>Записать результат в ФАЙЛ вместо стандартного вывода (файл записывается только целиком); без --format формат выбирается по расширению: %1.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>Exit 3 when an OTHER is significantly slower than BASE by more than PERCENT.</source>
        <translation>Завершиться с кодом 3, если какой-либо ДРУГОЙ значимо медленнее БАЗЫ более чем на ПРОЦЕНТ процентов.</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>ПРОЦЕНТ</translation>
    </message>
    <message>
        <source>BASE.json</source>
        <translation>БАЗА.json</translation>
    </message>
    <message>
        <source>The report to compare with.</source>
        <translation>Отчёт, с которым сравнивать.</translation>
    </message>
    <message>
        <source>OTHER.json</source>
        <translation>ДРУГОЙ.json</translation>
    </message>
    <message>
        <source>One or more reports to compare.</source>
        <translation>Один или несколько отчётов для сравнения.</translation>
    </message>
    <message>
        <source>OTHER.json [MORE.json...]</source>
        <translation>ДРУГОЙ.json [ЕЩЁ.json...]</translation>
    </message>
    <message>
        <source>Instead, the CPUs --cpu takes, one a line.</source>
        <translation>Вместо сценария вывести ЦП, которые принимает --cpu, по одному в строке.</translation>
    </message>
    <message>
        <source>SHELL</source>
        <translation>ОБОЛОЧКА</translation>
    </message>
    <message>
        <source>The shell: %1.</source>
        <translation>Оболочка: %1.</translation>
    </message>
    <message>
        <source>Number of runs, 1 to %1 (default 1).</source>
        <translation>Число прогонов, от 1 до %1 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>Runs before the counted ones, not counted, 0 to %1 (default 0).</source>
        <translation>Прогоны для разогрева перед учитываемыми, сами в результат не входят, от 0 до %1 (по умолчанию 0).</translation>
    </message>
    <message>
        <source>The report&apos;s format: %1 (default text, or by the extension of -o&apos;s FILE).</source>
        <translation>Формат отчёта: %1 (по умолчанию text или по расширению файла из -o).</translation>
    </message>
    <message>
        <source>Write the report to FILE, whole or not at all, instead of standard output; without --format, the format of its extension: %1.</source>
        <translation>Записать отчёт в ФАЙЛ вместо стандартного вывода (файл записывается только целиком); без --format формат выбирается по расширению: %1.</translation>
    </message>
    <message>
        <source>Also write the JSON report to FILE, whole or not at all.</source>
        <translation>Записать ещё и отчёт JSON в ФАЙЛ (только целиком).</translation>
    </message>
    <message>
        <source>Count on logical CPU K alone (one this process may use).</source>
        <translation>Считать только на логическом ЦП K (из доступных процессу).</translation>
    </message>
    <message>
        <source>Take the runs on each CPU this process may use, one CPU after another, and compare the CPUs.</source>
        <translation>Выполнить прогоны на каждом доступном процессу ЦП по очереди и сравнить ЦП между собой.</translation>
    </message>
    <message>
        <source>Leave the command names of other processes out of the report, for one to be shared.</source>
        <translation>Не включать в отчёт имена команд других процессов (для отчёта, который передают другим).</translation>
    </message>
    <message>
        <source>Nothing on standard error: no progress, no warnings.</source>
        <translation>Ничего не выводить в стандартный поток ошибок: ни хода измерения, ни предупреждений.</translation>
    </message>
    <message>
        <source>The CPU the measurement is to count on (default the last this process may use).</source>
        <translation>ЦП, на котором будет идти счёт при измерении (по умолчанию последний из доступных процессу).</translation>
    </message>
    <message>
        <source>The answer&apos;s format: %1 (default text, or by the extension of -o&apos;s FILE).</source>
        <translation>Формат ответа: %1 (по умолчанию text или по расширению файла из -o).</translation>
    </message>
    <message>
        <source>Write the answer to FILE, whole or not at all, instead of standard output; without --format, the format of its extension: %1.</source>
        <translation>Записать ответ в ФАЙЛ вместо стандартного вывода (файл записывается только целиком); без --format формат выбирается по расширению: %1.</translation>
    </message>
    <message>
        <source>skoroschet-cli check says whether the machine is ready for a measurement (check --help).</source>
        <translation>skoroschet-cli check сообщает, готов ли компьютер к измерению (check --help).</translation>
    </message>
    <message>
        <source>skoroschet-cli compare BASE.json OTHER.json... compares reports (compare --help).</source>
        <translation>skoroschet-cli compare БАЗА.json ДРУГОЙ.json... сравнивает отчёты (compare --help).</translation>
    </message>
    <message>
        <source>skoroschet-cli completion SHELL writes the shell&apos;s completion script (completion --help).</source>
        <translation>skoroschet-cli completion ОБОЛОЧКА выводит сценарий автодополнения для оболочки (completion --help).</translation>
    </message>
    <message>
        <source>Writes the completion script of skoroschet-cli for SHELL.
In bash, for the shell under way: source &lt;(skoroschet-cli completion bash)</source>
        <translation>Выводит сценарий автодополнения skoroschet-cli для ОБОЛОЧКИ.
В bash, для текущей оболочки: source &lt;(skoroschet-cli completion bash)</translation>
    </message>
    <message>
        <source>Looks at the machine for a second and says whether it is ready for a measurement on CPU K and, if not, what to do. Exits 0 when ready, 3 when not.</source>
        <translation>Секунду наблюдает за машиной и сообщает, готова ли она к измерению на ЦП K, а если нет, что сделать. Код выхода 0, если готова, и 3, если нет.</translation>
    </message>
    <message>
        <source>Compares the runs of OTHER reports with those of BASE, each a report of --format json (a file, or - for standard input).</source>
        <translation>Сравнивает прогоны каждого отчёта ДРУГОЙ с прогонами отчёта БАЗА; все они — отчёты --format json (файл или - для стандартного ввода).</translation>
    </message>
    <message>
        <source>Estimates how fast the processor is: counts the readings of the local time of day in 10 seconds and turns the count into an equivalent MHz figure.</source>
        <translation>Оценивает быстродействие процессора: считает, сколько раз за 10 секунд удаётся прочитать местное время суток, и переводит это число в эквивалентные МГц.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>СЕКУНДЫ</translation>
    </message>
    <message>
        <source>Look again every %1 s until the machine is ready, for SECONDS at most (0 to %2).</source>
        <translation>Смотреть снова каждые %1 с, пока машина не будет готова, но не дольше, чем СЕКУНДЫ (от 0 до %2).</translation>
    </message>
    <message>
        <source>The figure compared: wall (the 10-second runs), cpu-time (per second of the counting thread&apos;s CPU time) or auto (default: cpu-time where runs lost CPU time, else wall).</source>
        <translation>Сравниваемый показатель: wall (10-секундные прогоны), cpu-time (на секунду времени ЦП считающего потока) или auto (по умолчанию: cpu-time, если прогоны теряли время ЦП, иначе wall).</translation>
    </message>
    <message>
        <source>FIGURE</source>
        <translation>ПОКАЗАТЕЛЬ</translation>
    </message>
    <message>
        <source>Exit 4 when a run of the --gate-figure is flagged, once the report is written.</source>
        <translation>Завершиться с кодом 4, если прогон помечен по показателю --gate-figure (после записи отчёта).</translation>
    </message>
    <message>
        <source>The figure the gates judge: wall (the 10-second runs, default) or cpu-time (per second of the counting thread&apos;s CPU time).</source>
        <translation>Показатель, по которому судят проверки: wall (10-секундные прогоны, по умолчанию) или cpu-time (на секунду времени ЦП считающего потока).</translation>
    </message>
    <message>
        <source>Count on every CPU this process may use at the same time, a thread on each, and give each CPU&apos;s figure and the whole processor&apos;s total.</source>
        <translation>Считать одновременно на всех ЦП, доступных этому процессу, по потоку на каждом, и дать показатель каждого ЦП и итог всего процессора.</translation>
    </message>
    <message>
        <source>Exit 5 when the runs of the --gate-figure vary by more than PERCENT (their coefficient of variation; of each CPU with --each-cpu or --all-cpus); needs 2 runs or more.</source>
        <translation>Завершиться с кодом 5, если разброс прогонов по показателю --gate-figure больше ПРОЦЕНТОВ (коэффициент вариации; с --each-cpu или --all-cpus — каждого ЦП); нужно не меньше 2 прогонов.</translation>
    </message>
    <message>
        <source>Compare reports of different modes: CPU by CPU, and a report of one CPU against each CPU of the other.</source>
        <translation>Сравнивать отчёты разных режимов: ЦП с ЦП, а отчёт одного ЦП — с каждым ЦП другого.</translation>
    </message>
    <message>
        <source>With --all-cpus: after each run at once, each of those CPUs alone in turn, to give what each loses to the others (10 s a CPU more a run).</source>
        <translation>С --all-cpus: после каждого прогона на всех ЦП сразу — каждый из этих ЦП по очереди в одиночку, чтобы показать, что каждый теряет из-за остальных (на 10 с на ЦП дольше каждый прогон).</translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>The same figures (equivalent MHz)</source>
        <translation>Те же значения (эквивалентные МГц)</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>прогонов</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>lower quartile</source>
        <translation>нижний квартиль</translation>
    </message>
    <message>
        <source>median</source>
        <translation>медиана</translation>
    </message>
    <message>
        <source>upper quartile</source>
        <translation>верхний квартиль</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс.</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-процентный интервал</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>too few runs</source>
        <translation>слишком мало прогонов</translation>
    </message>
    <message>
        <source>equivalent MHz</source>
        <translation>эквивалентные МГц</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language of the page, as its lang attribute names it</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>самый быстрый</translation>
    </message>
    <message>
        <source>%1 %, slower</source>
        <translation>%1 %, медленнее</translation>
    </message>
    <message>
        <source>Each CPU (equivalent MHz)</source>
        <translation>Каждый ЦП (эквивалентные МГц)</translation>
    </message>
    <message>
        <source>The median of each CPU&apos;s runs with its 95 % interval where there are enough runs; the fastest CPU and those significantly slower marked.</source>
        <translation>Медиана прогонов каждого ЦП с её 95-процентным интервалом, где прогонов достаточно; отмечены самый быстрый ЦП и значимо более медленные.</translation>
    </message>
    <message>
        <source>Each CPU&apos;s median</source>
        <translation>Медиана каждого ЦП</translation>
    </message>
    <message>
        <source>CPU %1</source>
        <translation>ЦП %1</translation>
    </message>
    <message>
        <source>%1: median %2 equivalent MHz</source>
        <translation>%1: медиана %2 экв. МГц</translation>
    </message>
    <message>
        <source>%1: median %2 equivalent MHz, %3</source>
        <extracomment>%3 is how the CPU stands: &quot;fastest&quot; or &quot;-12.5 %, slower&quot;.</extracomment>
        <translation>%1: медиана %2 экв. МГц, %3</translation>
    </message>
    <message>
        <source>median of a CPU&apos;s runs</source>
        <translation>медиана прогонов ЦП</translation>
    </message>
    <message>
        <source>its 95 % interval</source>
        <translation>её 95-процентный интервал</translation>
    </message>
    <message>
        <source>the fastest CPU</source>
        <translation>самый быстрый ЦП</translation>
    </message>
    <message>
        <source>significantly slower than the fastest</source>
        <translation>значимо медленнее самого быстрого</translation>
    </message>
    <message numerus="yes">
        <source>Interrupted after %1 of %n runs.</source>
        <translation>
            <numerusform>Прервано после %1 из %n прогона.</numerusform>
            <numerusform>Прервано после %1 из %n прогонов.</numerusform>
            <numerusform>Прервано после %1 из %n прогонов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Command: %1</source>
        <extracomment>%1 is the command line as it was typed.</extracomment>
        <translation>Команда: %1</translation>
    </message>
    <message>
        <source>every counted run</source>
        <translation>все учтённые прогоны</translation>
    </message>
    <message>
        <source>run %1: %2 equivalent MHz, flagged: %3</source>
        <translation>прогон %1: %2 экв. МГц, помечен: %3</translation>
    </message>
    <message>
        <source>run %1: %2 equivalent MHz</source>
        <translation>прогон %1: %2 экв. МГц</translation>
    </message>
    <message>
        <source>The distribution of the runs</source>
        <translation>Распределение прогонов</translation>
    </message>
    <message>
        <source>Each counted run as a point, flagged ones as diamonds; the box spans the quartiles with the median across it, the whiskers reach the lowest and the highest run, and the bar inside the box is the median&apos;s 95 % interval.</source>
        <translation>Каждый учтённый прогон — точка, помеченные — ромбы; ящик охватывает квартили, поперёк него проходит медиана, усы доходят до самого низкого и самого высокого прогона, а полоса внутри ящика — 95-процентный интервал медианы.</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Предупреждений нет.</translation>
    </message>
    <message>
        <source>%1 equivalent MHz</source>
        <translation>%1 экв. МГц</translation>
    </message>
    <message>
        <source>no runs</source>
        <translation>нет прогонов</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 на %3</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>The figures of the counted runs</source>
        <translation>Показатели учтённых прогонов</translation>
    </message>
    <message>
        <source>The runs in order</source>
        <translation>Прогоны по порядку</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Распределение</translation>
    </message>
    <message>
        <source>Each CPU</source>
        <translation>Каждый ЦП</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>The machine as it was</source>
        <translation>Состояние машины</translation>
    </message>
    <message>
        <source>%1 on %2: median %3</source>
        <translation>%1 на %2: медиана %3</translation>
    </message>
    <message>
        <source>%1: %2 equivalent MHz, CPU %3, flagged: %4</source>
        <extracomment>%1 names the run: &quot;run 3&quot; or &quot;warm-up 1&quot;.</extracomment>
        <translation>%1: %2 экв. МГц, ЦП %3, помечен: %4</translation>
    </message>
    <message>
        <source>%1: %2 equivalent MHz, CPU %3</source>
        <translation>%1: %2 экв. МГц, ЦП %3</translation>
    </message>
    <message>
        <source>Every counted run, with its evidence</source>
        <translation>Все учтённые прогоны с их показаниями</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, one a row</source>
        <translation>
            <numerusform>%n прогон, по строке на каждый</numerusform>
            <numerusform>%n прогона, по строке на каждый</numerusform>
            <numerusform>%n прогонов, по строке на каждый</numerusform>
        </translation>
    </message>
    <message>
        <source>run</source>
        <translation>прогон</translation>
    </message>
    <message>
        <source>flagged run</source>
        <translation>помеченный прогон</translation>
    </message>
    <message>
        <source>warm-up run, not counted</source>
        <translation>прогон разогрева, не учитывается</translation>
    </message>
    <message>
        <source>±%1 % of the median, the spread promised</source>
        <translation>±%1 % от медианы, обещанный разброс</translation>
    </message>
    <message numerus="yes">
        <source>%n counted runs, %1 of them flagged, by equivalent MHz in the order taken</source>
        <translation>
            <numerusform>%n учтённый прогон, из них помечено: %1; эквивалентные МГц в порядке выполнения</numerusform>
            <numerusform>%n учтённых прогона, из них помечено: %1; эквивалентные МГц в порядке выполнения</numerusform>
            <numerusform>%n учтённых прогонов, из них помечено: %1; эквивалентные МГц в порядке выполнения</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; interrupted.</source>
        <translation>%1; прервано.</translation>
    </message>
    <message>
        <source>runs in the order taken, warm-up runs too</source>
        <translation>прогоны в порядке выполнения, включая разогрев</translation>
    </message>
    <message>
        <source>runs in the order taken</source>
        <translation>прогоны в порядке выполнения</translation>
    </message>
    <message>
        <source>warm-up %1</source>
        <translation>разогрев %1</translation>
    </message>
    <message>
        <source>run %1</source>
        <translation>прогон %1</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прервано</translation>
    </message>
    <message numerus="yes">
        <source>%n counted runs after %1, %2 of them flagged, by equivalent MHz in the order taken</source>
        <translation>
            <numerusform>%n учтённый прогон после %1, из них помечено: %2; эквивалентные МГц в порядке выполнения</numerusform>
            <numerusform>%n учтённых прогона после %1, из них помечено: %2; эквивалентные МГц в порядке выполнения</numerusform>
            <numerusform>%n учтённых прогонов после %1, из них помечено: %2; эквивалентные МГц в порядке выполнения</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warm-up runs</source>
        <comment>after them</comment>
        <translation>
            <numerusform>%n прогона разогрева</numerusform>
            <numerusform>%n прогонов разогрева</numerusform>
            <numerusform>%n прогонов разогрева</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 equivalent MHz per CPU second, CPU %3, flagged: %4</source>
        <extracomment>%1 names the run: &quot;run 3&quot;.</extracomment>
        <translation>%1: %2 экв. МГц на секунду ЦП, ЦП %3, помечен: %4</translation>
    </message>
    <message>
        <source>%1: %2 equivalent MHz per CPU second, CPU %3</source>
        <translation>%1: %2 экв. МГц на секунду ЦП, ЦП %3</translation>
    </message>
    <message>
        <source>run per CPU second (its CPU-time figure)</source>
        <translation>прогон на секунду ЦП (его показатель по времени ЦП)</translation>
    </message>
    <message>
        <source>each CPU&apos;s median, its CPU named over it</source>
        <translation>медиана каждого ЦП, над ней — номер ЦП</translation>
    </message>
    <message>
        <source>Every counted run per second of CPU time</source>
        <translation>Каждый учтённый прогон на секунду времени ЦП</translation>
    </message>
    <message>
        <source>Each CPU per second of CPU time</source>
        <translation>Каждый ЦП на секунду времени ЦП</translation>
    </message>
    <message>
        <source>All CPUs at once</source>
        <translation>Все ЦП сразу</translation>
    </message>
    <message>
        <source>The whole processor</source>
        <translation>Весь процессор</translation>
    </message>
    <message>
        <source>Each run at once</source>
        <translation>Каждый прогон на всех ЦП сразу</translation>
    </message>
    <message>
        <source>Each CPU at once and alone</source>
        <translation>Каждый ЦП сразу и в одиночку</translation>
    </message>
    <message>
        <source>CPU %1 at once: median %2 equivalent MHz, runs from %3 to %4; %5 % against alone</source>
        <extracomment>%5 is the change against the CPU alone, as &quot;-20.0&quot;.</extracomment>
        <translation>ЦП %1 сразу со всеми: медиана %2 экв. МГц, прогоны от %3 до %4; %5 % к работе в одиночку</translation>
    </message>
    <message>
        <source>CPU %1 at once: median %2 equivalent MHz, runs from %3 to %4</source>
        <translation>ЦП %1 сразу со всеми: медиана %2 экв. МГц, прогоны от %3 до %4</translation>
    </message>
    <message>
        <source>CPU %1 alone: median %2 equivalent MHz, runs from %3 to %4</source>
        <translation>ЦП %1 в одиночку: медиана %2 экв. МГц, прогоны от %3 до %4</translation>
    </message>
    <message>
        <source>Each CPU at once and alone: CPUs %1</source>
        <translation>Каждый ЦП сразу и в одиночку: ЦП %1</translation>
    </message>
    <message>
        <source>Each CPU at once: CPUs %1</source>
        <translation>Каждый ЦП сразу со всеми: ЦП %1</translation>
    </message>
    <message>
        <source>CPUs %1 share a core</source>
        <translation>ЦП %1 делят одно ядро</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>Each CPU&apos;s median at once and alone side by side, each with a line from its lowest to its highest run; a CPU that counted 5 % or more less at once than alone as a diamond, its number marked.</source>
        <translation>Медиана каждого ЦП сразу со всеми и в одиночку, рядом, у каждой — черта от самого медленного прогона до самого быстрого; ЦП, насчитавший сразу со всеми на 5 % и более меньше, чем в одиночку, — ромбом, его номер выделен.</translation>
    </message>
    <message>
        <source>Each CPU&apos;s median at once, with a line from its lowest to its highest run. The runs of each CPU alone were not taken: --alone takes them.</source>
        <translation>Медиана каждого ЦП сразу со всеми, с чертой от самого медленного прогона до самого быстрого. Прогоны каждого ЦП в одиночку не делались: их делает --alone.</translation>
    </message>
    <message>
        <source>The CPUs of one core stand side by side on a band, under a bracket.</source>
        <translation>ЦП одного ядра стоят рядом на общей полосе, под одной скобкой.</translation>
    </message>
    <message>
        <source>No two of the CPUs share a core.</source>
        <translation>Никакие два из этих ЦП не делят ядро.</translation>
    </message>
    <message>
        <source>The kernel did not say which CPUs share a core.</source>
        <translation>Система не сообщила, какие ЦП делят одно ядро.</translation>
    </message>
    <message>
        <source>median at once</source>
        <translation>медиана сразу со всеми</translation>
    </message>
    <message>
        <source>median alone</source>
        <translation>медиана в одиночку</translation>
    </message>
    <message>
        <source>5 % or more less at once than alone</source>
        <translation>сразу со всеми на 5 % и более меньше, чем в одиночку</translation>
    </message>
    <message>
        <source>lowest to highest run</source>
        <translation>от самого медленного прогона до самого быстрого</translation>
    </message>
    <message>
        <source>CPUs that share a core</source>
        <translation>ЦП одного ядра</translation>
    </message>
</context>
<context>
    <name>MarkdownReport</name>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>%1 %2 on %3</source>
        <translation>%1 %2 на %3</translation>
    </message>
    <message numerus="yes">
        <source>**Interrupted** after %1 of %n runs.</source>
        <translation>
            <numerusform>**Прервано** после %1 из %n прогона.</numerusform>
            <numerusform>**Прервано** после %1 из %n прогонов.</numerusform>
            <numerusform>**Прервано** после %1 из %n прогонов.</numerusform>
        </translation>
    </message>
    <message>
        <source>figure</source>
        <translation>показатель</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>условие</translation>
    </message>
    <message>
        <source>No warnings.</source>
        <translation>Предупреждений нет.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>what spoils the figure, and what to do</source>
        <translation>что портит результат и что делать</translation>
    </message>
    <message>
        <source>On all CPUs at once, each run&apos;s total:</source>
        <translation>На всех ЦП сразу, итог каждого прогона:</translation>
    </message>
    <message>
        <source>on all CPUs at once</source>
        <translation>на всех ЦП сразу</translation>
    </message>
    <message>
        <source>Each CPU at once and alone:</source>
        <translation>Каждый ЦП сразу и в одиночку:</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>run %1/%2</source>
        <translation>прогон %1/%2</translation>
    </message>
    <message>
        <source>cannot pin to CPU %1</source>
        <translation>не удаётся привязаться к ЦП %1</translation>
    </message>
    <message>
        <source>warm-up %1/%2</source>
        <translation>разогрев %1/%2</translation>
    </message>
    <message>
        <source>CPU %1 warm-up %2/%3</source>
        <extracomment>A warm-up run on one CPU of a measurement on each: &quot;CPU 3 warm-up 1/2&quot;.</extracomment>
        <translation>ЦП %1 разогрев %2/%3</translation>
    </message>
    <message>
        <source>CPU %1 run %2/%3</source>
        <extracomment>A counted run on one CPU of a measurement on each: &quot;CPU 3 run 5/8&quot;.</extracomment>
        <translation>ЦП %1 прогон %2/%3</translation>
    </message>
    <message>
        <source>cannot start a thread for CPU %1</source>
        <translation>не удаётся запустить поток для ЦП %1</translation>
    </message>
    <message>
        <source>warm-up %1/%2 on %3 CPUs at once</source>
        <extracomment>A warm-up run on every CPU at once: &quot;warm-up 1/2 on 8 CPUs at once&quot;.</extracomment>
        <translation>разогрев %1/%2 на %3 ЦП сразу</translation>
    </message>
    <message>
        <source>run %1/%2 on %3 CPUs at once</source>
        <extracomment>A counted run on every CPU at once: &quot;run 2/3 on 8 CPUs at once&quot;.</extracomment>
        <translation>прогон %1/%2 на %3 ЦП сразу</translation>
    </message>
    <message>
        <source>CPU %1 alone after run %2/%3</source>
        <extracomment>A run of one CPU alone between the runs at once: &quot;CPU 3 alone after run 2/5&quot;.</extracomment>
        <translation>ЦП %1 в одиночку после прогона %2/%3</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>cannot write to standard output</source>
        <translation>не удаётся записать в стандартный вывод</translation>
    </message>
    <message>
        <source>cannot pin to CPU %1</source>
        <translation>не удаётся закрепить процесс за ЦП %1</translation>
    </message>
    <message>
        <source>cannot write the report to standard output</source>
        <translation>не удаётся записать отчёт в стандартный вывод</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n runs have a flagged CPU-time figure (--fail-if-flagged)</source>
        <translation>
            <numerusform>у %1 из %n прогона помечен показатель по времени ЦП (--fail-if-flagged)</numerusform>
            <numerusform>у %1 из %n прогонов помечен показатель по времени ЦП (--fail-if-flagged)</numerusform>
            <numerusform>у %1 из %n прогонов помечен показатель по времени ЦП (--fail-if-flagged)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n runs are flagged (--fail-if-flagged)</source>
        <translation>
            <numerusform>помечено %1 из %n прогона (--fail-if-flagged)</numerusform>
            <numerusform>помечено %1 из %n прогонов (--fail-if-flagged)</numerusform>
            <numerusform>помечено %1 из %n прогонов (--fail-if-flagged)</numerusform>
        </translation>
    </message>
    <message>
        <source>the CPU-time figures vary by %1 %, more than the %2 % --fail-if-cv-above allows</source>
        <translation>разброс показателей по времени ЦП %1 % — больше %2 %, допустимых --fail-if-cv-above</translation>
    </message>
    <message>
        <source>the runs vary by %1 %, more than the %2 % --fail-if-cv-above allows</source>
        <translation>разброс прогонов %1 % — больше %2 %, допустимых --fail-if-cv-above</translation>
    </message>
    <message>
        <source>cannot tell which CPUs this process may use</source>
        <translation>не удаётся узнать, какие ЦП доступны этому процессу</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>%n warm-up runs not counted</source>
        <translation>
            <numerusform>%n прогона разогрева (не учтён)</numerusform>
            <numerusform>%n прогонов разогрева (не учтены)</numerusform>
            <numerusform>%n прогонов разогрева (не учтены)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, after %4, on each of %5 CPUs in turn.</source>
        <translation>
            <numerusform>Измерено с %1 по %2: %3 из %n прогона по 10 с после %4, на каждом из %5 ЦП по очереди.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с после %4, на каждом из %5 ЦП по очереди.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с после %4, на каждом из %5 ЦП по очереди.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, after %4.</source>
        <translation>
            <numerusform>Измерено с %1 по %2: %3 из %n прогона по 10 с после %4.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с после %4.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с после %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, on each of %4 CPUs in turn.</source>
        <translation>
            <numerusform>Измерено с %1 по %2: %3 из %n прогона по 10 с, на каждом из %4 ЦП по очереди.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с, на каждом из %4 ЦП по очереди.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с, на каждом из %4 ЦП по очереди.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s.</source>
        <translation>
            <numerusform>Измерено с %1 по %2: %3 из %n прогона по 10 с.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, after %4, each on all %5 CPUs at once.</source>
        <translation>
            <numerusform>Измерено с %1 по %2: %3 из %n прогона по 10 с после %4, каждый на всех %5 ЦП сразу.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с после %4, каждый на всех %5 ЦП сразу.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с после %4, каждый на всех %5 ЦП сразу.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Measured from %1 to %2: %3 of %n runs of 10 s, each on all %4 CPUs at once.</source>
        <translation>
            <numerusform>Измерено с %1 по %2: %3 из %n прогона по 10 с, каждый на всех %4 ЦП сразу.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с, каждый на всех %4 ЦП сразу.</numerusform>
            <numerusform>Измерено с %1 по %2: %3 из %n прогонов по 10 с, каждый на всех %4 ЦП сразу.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportFields</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source> equivalent MHz</source>
        <translation> экв. МГц</translation>
    </message>
    <message>
        <source>too few runs (%1 needed)</source>
        <translation>слишком мало прогонов (нужно %1)</translation>
    </message>
    <message>
        <source>CPU model</source>
        <translation>модель ЦП</translation>
    </message>
    <message>
        <source>logical CPUs</source>
        <translation>логических ЦП</translation>
    </message>
    <message>
        <source>pinned CPU</source>
        <translation>привязка к ЦП</translation>
    </message>
    <message>
        <source>load average before</source>
        <translation>средняя загрузка до</translation>
    </message>
    <message>
        <source>load average after</source>
        <translation>средняя загрузка после</translation>
    </message>
    <message>
        <source>governor</source>
        <translation>регулятор частоты</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>питание от батареи</translation>
    </message>
    <message>
        <source>hypervisor</source>
        <translation>гипервизор</translation>
    </message>
    <message>
        <source>clock source</source>
        <translation>источник времени</translation>
    </message>
    <message>
        <source>kernel</source>
        <translation>ядро</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>архитектура</translation>
    </message>
    <message>
        <source>arithmetic</source>
        <translation>арифметика</translation>
    </message>
    <message>
        <source>run</source>
        <translation>прогон</translation>
    </message>
    <message>
        <source>iterations</source>
        <translation>итерации</translation>
    </message>
    <message>
        <source>equivalent MHz</source>
        <translation>экв. МГц</translation>
    </message>
    <message>
        <source>per second</source>
        <translation>в секунду</translation>
    </message>
    <message>
        <source>started</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>CPU share</source>
        <translation>доля ЦП</translation>
    </message>
    <message>
        <source>involuntary switches</source>
        <translation>вынужденные переключения</translation>
    </message>
    <message>
        <source>steal s</source>
        <translation>украдено, с</translation>
    </message>
    <message>
        <source>CPU MHz</source>
        <translation>МГц ЦП</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>пометки</translation>
    </message>
    <message>
        <source>why flagged</source>
        <translation>причины пометки</translation>
    </message>
    <message>
        <source>busiest other processes</source>
        <translation>самые активные другие процессы</translation>
    </message>
    <message>
        <source>sibling busy</source>
        <translation>загрузка соседа</translation>
    </message>
    <message>
        <source>throttled</source>
        <translation>снижения частоты</translation>
    </message>
    <message>
        <source>last</source>
        <translation>последний</translation>
    </message>
    <message>
        <source>average</source>
        <translation>среднее</translation>
    </message>
    <message>
        <source>median</source>
        <translation>медиана</translation>
    </message>
    <message>
        <source>95 % interval of the median</source>
        <translation>95-процентный интервал медианы</translation>
    </message>
    <message>
        <source>min</source>
        <translation>минимум</translation>
    </message>
    <message>
        <source>max</source>
        <translation>максимум</translation>
    </message>
    <message>
        <source>cv</source>
        <translation>коэффициент вариации</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>прогонов</translation>
    </message>
    <message>
        <source>flagged runs</source>
        <translation>помеченных прогонов</translation>
    </message>
    <message>
        <source>median of the unflagged runs</source>
        <translation>медиана непомеченных прогонов</translation>
    </message>
    <message>
        <source>95 % interval of the unflagged median</source>
        <translation>95-процентный интервал медианы непомеченных</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>помечено</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-процентный интервал</translation>
    </message>
    <message>
        <source>unflagged median</source>
        <translation>медиана непомеченных</translation>
    </message>
    <message>
        <source>cv %</source>
        <translation>коэф. вариации, %</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>самый быстрый</translation>
    </message>
    <message>
        <source>against the fastest %</source>
        <translation>к самому быстрому, %</translation>
    </message>
    <message>
        <source>interval from %</source>
        <translation>интервал от, %</translation>
    </message>
    <message>
        <source>to %</source>
        <translation>до, %</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>вывод</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>медленнее</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>CPU seconds</source>
        <translation>секунды ЦП</translation>
    </message>
    <message>
        <source>per CPU second, equivalent MHz</source>
        <translation>на секунду ЦП, экв. МГц</translation>
    </message>
    <message>
        <source>CPU-time figure&apos;s flags</source>
        <translation>пометки показателя по времени ЦП</translation>
    </message>
    <message>
        <source>why its CPU-time figure is flagged</source>
        <translation>причины пометки показателя по времени ЦП</translation>
    </message>
    <message>
        <source>per CPU second: median</source>
        <translation>на секунду ЦП: медиана</translation>
    </message>
    <message>
        <source>per CPU second: 95 % interval of the median</source>
        <translation>на секунду ЦП: 95-процентный интервал медианы</translation>
    </message>
    <message>
        <source>per CPU second: min</source>
        <translation>на секунду ЦП: минимум</translation>
    </message>
    <message>
        <source>per CPU second: max</source>
        <translation>на секунду ЦП: максимум</translation>
    </message>
    <message>
        <source>per CPU second: cv</source>
        <translation>на секунду ЦП: коэффициент вариации</translation>
    </message>
    <message>
        <source>per CPU second: flagged runs</source>
        <translation>на секунду ЦП: помеченных прогонов</translation>
    </message>
    <message>
        <source>per CPU second: median of the unflagged runs</source>
        <translation>на секунду ЦП: медиана непомеченных прогонов</translation>
    </message>
    <message>
        <source>per CPU second: 95 % interval of the unflagged median</source>
        <translation>на секунду ЦП: 95-процентный интервал медианы непомеченных</translation>
    </message>
    <message>
        <source>per CPU second median</source>
        <translation>медиана на секунду ЦП</translation>
    </message>
    <message>
        <source>per CPU second cv %</source>
        <translation>вариация на секунду ЦП, %</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>быстрее</translation>
    </message>
    <message>
        <source>no significant difference</source>
        <translation>значимой разницы нет</translation>
    </message>
    <message>
        <source>too few runs</source>
        <translation>слишком мало прогонов</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>CPUs counting at once</source>
        <translation>ЦП, считающих одновременно</translation>
    </message>
    <message>
        <source>total: median</source>
        <translation>итог: медиана</translation>
    </message>
    <message>
        <source>total: min</source>
        <translation>итог: минимум</translation>
    </message>
    <message>
        <source>total: max</source>
        <translation>итог: максимум</translation>
    </message>
    <message>
        <source>total: cv</source>
        <translation>итог: коэффициент вариации</translation>
    </message>
    <message>
        <source>total over the single-CPU figure</source>
        <translation>итог, делённый на показатель одного ЦП</translation>
    </message>
    <message>
        <source>among the CPUs: min</source>
        <translation>среди ЦП: минимум</translation>
    </message>
    <message>
        <source>among the CPUs: max</source>
        <translation>среди ЦП: максимум</translation>
    </message>
    <message>
        <source>among the CPUs: cv</source>
        <translation>среди ЦП: коэффициент вариации</translation>
    </message>
    <message>
        <source>the clock&apos;s tick</source>
        <translation>тик часов</translation>
    </message>
    <message>
        <source>starts apart, at most</source>
        <translation>наибольший разнос начал</translation>
    </message>
    <message>
        <source>ends apart, at most</source>
        <translation>наибольший разнос концов</translation>
    </message>
    <message>
        <source>within one tick</source>
        <translation>в пределах одного тика</translation>
    </message>
    <message>
        <source>total, equivalent MHz</source>
        <translation>итог, экв. МГц</translation>
    </message>
    <message>
        <source>starts apart, s</source>
        <translation>разнос начал, с</translation>
    </message>
    <message>
        <source>ends apart, s</source>
        <translation>разнос концов, с</translation>
    </message>
    <message>
        <source>run at once</source>
        <translation>прогон на всех ЦП</translation>
    </message>
    <message>
        <source>start mark s</source>
        <translation>метка начала, с</translation>
    </message>
    <message>
        <source>end mark s</source>
        <translation>метка конца, с</translation>
    </message>
    <message>
        <source>single-CPU figure (the median of the CPUs alone, else at once)</source>
        <translation>показатель одного ЦП (медиана ЦП в одиночку, иначе сразу)</translation>
    </message>
    <message>
        <source>alone: median</source>
        <translation>в одиночку: медиана</translation>
    </message>
    <message>
        <source>at once: median</source>
        <translation>сразу: медиана</translation>
    </message>
    <message>
        <source>at once over alone</source>
        <translation>сразу к одиночке</translation>
    </message>
    <message>
        <source>SMT siblings counting too</source>
        <translation>SMT-соседи тоже считали</translation>
    </message>
    <message>
        <source>clock alone, MHz</source>
        <translation>частота в одиночку, МГц</translation>
    </message>
    <message>
        <source>clock at once, MHz</source>
        <translation>частота сразу, МГц</translation>
    </message>
    <message>
        <source>throttling at once</source>
        <translation>троттлинг сразу</translation>
    </message>
    <message>
        <source>steal at once, s</source>
        <translation>украдено сразу, с</translation>
    </message>
</context>
<context>
    <name>ReportReader</name>
    <message>
        <source>too large: a report is at most %1 MiB</source>
        <translation>слишком большой: отчёт занимает не более %1 МиБ</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>cannot read: standard input is closed</source>
        <translation>не удаётся прочитать: стандартный ввод закрыт</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 — не объект</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 — не число</translation>
    </message>
    <message>
        <source>%1 is not a list of three load averages</source>
        <translation>%1 — не список из трёх значений средней нагрузки</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 задан дважды</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 отсутствует</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <translation>%1 — не массив</translation>
    </message>
    <message>
        <source>%1 is not a string</source>
        <translation>%1 — не строка</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3</source>
        <translation>%1 — не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>%1 is %2, not the %3 equivalent MHz of its %4 iterations</source>
        <translation>%1 равно %2, а не %3 эквивалентных МГц, которые дают его итерации (%4)</translation>
    </message>
    <message>
        <source>%1 holds &apos;%2&apos;, not one of %3</source>
        <translation>%1 содержит «%2», а не одно из: %3</translation>
    </message>
    <message>
        <source>%1 holds &apos;%2&apos; twice</source>
        <translation>%1 содержит «%2» дважды</translation>
    </message>
    <message>
        <source>%1 is not true, false or null</source>
        <translation>%1 — не true, false или null</translation>
    </message>
    <message>
        <source>%1 is not %2 or %3</source>
        <translation>%1 — не %2 и не %3</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>a report of format %1, this program reads format %2</source>
        <translation>отчёт формата %1, а эта программа читает формат %2</translation>
    </message>
    <message>
        <source>%1 is not true or false</source>
        <translation>%1 — не true и не false</translation>
    </message>
    <message>
        <source>empty: no report in it</source>
        <translation>пустой: отчёта в нём нет</translation>
    </message>
    <message>
        <source>a report with no runs</source>
        <translation>отчёт без прогонов</translation>
    </message>
    <message>
        <source>not a report: %1</source>
        <translation>не отчёт: %1</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <translation>не JSON: %1</translation>
    </message>
    <message>
        <source>%1 is nested deeper than %2 levels</source>
        <translation>%1 вложен глубже %2 уровней</translation>
    </message>
    <message>
        <source>%1 is not a number from 0</source>
        <translation>%1 — не число от 0</translation>
    </message>
    <message>
        <source>%1 is %2, not the %3 equivalent MHz of its %4 iterations in %5 s of CPU time</source>
        <translation>%1 равно %2, а не %3 экв. МГц его %4 итераций за %5 с времени ЦП</translation>
    </message>
    <message>
        <source>%1 does not hold one item a warning</source>
        <translation>в %1 не по одному элементу на предупреждение</translation>
    </message>
    <message>
        <source>%1 is %2, not the sum %3 of its CPUs&apos; counts</source>
        <translation>%1 равно %2, а не сумме %3 счётов его ЦП</translation>
    </message>
    <message>
        <source>%1 is %2, not one of the CPUs of all_cpus</source>
        <translation>%1 равно %2, а не одному из ЦП в all_cpus</translation>
    </message>
    <message>
        <source>%1 is %2, not the number of one of at_once.runs</source>
        <translation>%1 равно %2, а не номеру одного из at_once.runs</translation>
    </message>
</context>
<context>
    <name>Sparkline</name>
    <message>
        <source>runs in order</source>
        <translation>прогоны по порядку</translation>
    </message>
    <message>
        <source>flagged</source>
        <translation>помечены</translation>
    </message>
    <message numerus="yes">
        <source>runs in order (%n runs a mark)</source>
        <translation>
            <numerusform>прогоны по порядку (%n прогон на знак)</numerusform>
            <numerusform>прогоны по порядку (%n прогона на знак)</numerusform>
            <numerusform>прогоны по порядку (%n прогонов на знак)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextReport</name>
    <message>
        <source>per CPU (equivalent MHz):</source>
        <translation>по ЦП (эквивалентные МГц):</translation>
    </message>
    <message numerus="yes">
        <source>interrupted: after %1 of %n runs</source>
        <translation>
            <numerusform>прервано: после %1 из %n прогона</numerusform>
            <numerusform>прервано: после %1 из %n прогонов</numerusform>
            <numerusform>прервано: после %1 из %n прогонов</numerusform>
        </translation>
    </message>
    <message>
        <source>flagged: run %1: %2</source>
        <translation>помечен: прогон %1: %2</translation>
    </message>
    <message>
        <source>warnings:</source>
        <translation>предупреждения:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6 (flagged: %7)</source>
        <translation>
            <numerusform>%1: %2 итерация, %3 экв. МГц, %4 на секунду ЦП, ЦП %5, доля ЦП %6 (помечен: %7)</numerusform>
            <numerusform>%1: %2 итерации, %3 экв. МГц, %4 на секунду ЦП, ЦП %5, доля ЦП %6 (помечен: %7)</numerusform>
            <numerusform>%1: %2 итераций, %3 экв. МГц, %4 на секунду ЦП, ЦП %5, доля ЦП %6 (помечен: %7)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 iterations, %3 equivalent MHz, %4 per CPU second, CPU %5, CPU share %6</source>
        <translation>
            <numerusform>%1: %2 итерация, %3 экв. МГц, %4 на секунду ЦП, ЦП %5, доля ЦП %6</numerusform>
            <numerusform>%1: %2 итерации, %3 экв. МГц, %4 на секунду ЦП, ЦП %5, доля ЦП %6</numerusform>
            <numerusform>%1: %2 итераций, %3 экв. МГц, %4 на секунду ЦП, ЦП %5, доля ЦП %6</numerusform>
        </translation>
    </message>
    <message>
        <source>CPU-time figure flagged: run %1: %2</source>
        <translation>показатель по времени ЦП помечен: прогон %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>run %1/%2 on %3 CPUs at once: %4 iterations, %5 equivalent MHz in all, starts %6 s and ends %7 s apart</source>
        <translation>
            <numerusform>прогон %1/%2 на %3 ЦП сразу: %4 итерация, всего %5 экв. МГц, разнос начал %6 с, концов %7 с</numerusform>
            <numerusform>прогон %1/%2 на %3 ЦП сразу: %4 итерации, всего %5 экв. МГц, разнос начал %6 с, концов %7 с</numerusform>
            <numerusform>прогон %1/%2 на %3 ЦП сразу: %4 итераций, всего %5 экв. МГц, разнос начал %6 с, концов %7 с</numerusform>
        </translation>
    </message>
    <message>
        <source>on all CPUs at once:</source>
        <translation>на всех ЦП сразу:</translation>
    </message>
    <message>
        <source>each run at once:</source>
        <translation>каждый прогон на всех ЦП сразу:</translation>
    </message>
    <message>
        <source>each CPU at once and alone:</source>
        <translation>каждый ЦП сразу и в одиночку:</translation>
    </message>
</context>
<context>
    <name>UsageErrors</name>
    <message>
        <source>unexpected argument &apos;%1&apos;. Allowed options: %2</source>
        <translation>лишний аргумент «%1». Допустимые параметры: %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>%1 Allowed options: %2</source>
        <translation>%1 Допустимые параметры: %2</translation>
    </message>
    <message>
        <source>(&apos;%1&apos; gave -%2 the value &apos;%3&apos;: write -%2 N and the other options apart)</source>
        <translation>(«%1» задаёт для -%2 значение «%3»: пишите -%2 N отдельно от других параметров)</translation>
    </message>
    <message>
        <source>--cpu &apos;%1&apos;: allowed is a CPU this process may use: %2</source>
        <translation>--cpu «%1»: допустим ЦП, доступный этому процессу: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos;: allowed is one of %3</source>
        <translation>--%1 «%2»: допустимо одно из %3</translation>
    </message>
    <message>
        <source>--%1 is short for --%2 json, but --%2 &apos;%3&apos; is given: allowed is one of them</source>
        <translation>--%1 — то же, что --%2 json, но задан --%2 «%3»: допустим только один из них</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos;: without --%3, allowed is a name ending in %4 (or give --%3)</source>
        <translation>--%1 «%2»: без --%3 допустимо имя, оканчивающееся на %4 (или задайте --%3)</translation>
    </message>
    <message>
        <source>0 to below 100</source>
        <translation>от 0 до 100, не включая 100</translation>
    </message>
    <message>
        <source>--%1 &apos;&apos;: allowed is the name of a file to write</source>
        <translation>--%1 «»: допустимо имя файла для записи</translation>
    </message>
    <message>
        <source>--fail-if-slower &apos;%1&apos;: allowed is a percentage from 0 to below 100</source>
        <translation>--fail-if-slower «%1»: допустимо число процентов от 0 до 100, не включая 100</translation>
    </message>
    <message>
        <source>needs BASE.json and at least one OTHER.json. Allowed options: %1</source>
        <translation>нужны БАЗА.json и хотя бы один ДРУГОЙ.json. Допустимые параметры: %1</translation>
    </message>
    <message>
        <source>&apos;&apos;: allowed is the name of a report, or - for standard input</source>
        <translation>«»: допустимо имя отчёта или - для стандартного ввода</translation>
    </message>
    <message>
        <source>&apos;-&apos; (standard input) may be given once</source>
        <translation>«-» (стандартный ввод) можно указать только один раз</translation>
    </message>
    <message>
        <source>needs one SHELL: allowed is one of %1</source>
        <translation>нужна одна ОБОЛОЧКА: допустима одна из %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>--runs &apos;%1&apos;: allowed is a whole number from 1 to %2</source>
        <translation>--runs «%1»: допустимо целое число от 1 до %2</translation>
    </message>
    <message>
        <source>--warmup &apos;%1&apos;: allowed is a whole number from 0 to %2</source>
        <translation>--warmup «%1»: допустимо целое число от 0 до %2</translation>
    </message>
    <message>
        <source>--json-file &apos;%1&apos;: allowed is another file than --output&apos;s</source>
        <translation>--json-file «%1»: допустим только файл, отличный от файла --output</translation>
    </message>
    <message>
        <source>--json-file &apos;%1&apos;: allowed is another file than the one standard output writes to</source>
        <translation>--json-file «%1»: допустим только файл, отличный от того, куда идёт стандартный вывод</translation>
    </message>
    <message>
        <source>--each-cpu and --cpu &apos;%1&apos;: allowed is one of them</source>
        <translation>--each-cpu и --cpu «%1»: допустим только один из них</translation>
    </message>
    <message>
        <source>--wait &apos;%1&apos;: allowed is a whole number of seconds from 0 to %2</source>
        <translation>--wait «%1»: допустимо целое число секунд от 0 до %2</translation>
    </message>
    <message>
        <source>--figure &apos;%1&apos;: allowed is %2</source>
        <translation>--figure «%1»: допустимо %2</translation>
    </message>
    <message>
        <source>a percentage from 0</source>
        <translation>число процентов от 0</translation>
    </message>
    <message>
        <source>--fail-if-cv-above &apos;%1&apos;: allowed is a percentage from 0</source>
        <translation>--fail-if-cv-above «%1»: допустимо число процентов от 0</translation>
    </message>
    <message>
        <source>--fail-if-cv-above &apos;%1&apos;: allowed with 2 runs or more (-n)</source>
        <translation>--fail-if-cv-above «%1»: допустимо при 2 прогонах и больше (-n)</translation>
    </message>
    <message>
        <source>--gate-figure &apos;%1&apos;: allowed is wall|cpu-time</source>
        <translation>--gate-figure «%1»: допустимо wall|cpu-time</translation>
    </message>
    <message>
        <source>--all-cpus and --cpu &apos;%1&apos;: allowed is one of them</source>
        <translation>--all-cpus и --cpu «%1»: допустим только один из них</translation>
    </message>
    <message>
        <source>--all-cpus and --each-cpu: allowed is one of them</source>
        <translation>--all-cpus и --each-cpu: допустим только один из них</translation>
    </message>
    <message>
        <source>--alone: allowed with --all-cpus only</source>
        <translation>--alone: допустимо только с --all-cpus</translation>
    </message>
</context>
<context>
    <name>Warnings</name>
    <message>
        <source>the CPU frequency governor is &quot;%1&quot;: switch to &quot;performance&quot; (cpupower frequency-set -g performance) for the measurement</source>
        <translation>регулятор частоты ЦП — «%1»: на время измерения переключите его на «performance» (cpupower frequency-set -g performance)</translation>
    </message>
    <message>
        <source>running on battery: plug in the mains supply, then measure again</source>
        <translation>питание от батареи: подключите сетевое питание и повторите измерение</translation>
    </message>
    <message>
        <source>running under a hypervisor (%1): other guests share the processor; compare machines on bare metal</source>
        <translation>работа под гипервизором (%1): процессор делят другие гостевые системы; сравнивайте машины без виртуализации</translation>
    </message>
    <message numerus="yes">
        <source>the machine is busy (%1 of %n runs lost CPU time to other work or the hypervisor): stop other work%2 or wait until the machine is idle, then measure again</source>
        <extracomment>%2 is the busiest other commands in brackets, &quot; (make, cc1plus)&quot;, or nothing.</extracomment>
        <translation>
            <numerusform>машина занята (в %1 из %n прогона время ЦП ушло другой работе или гипервизору): остановите другую работу%2 или дождитесь, пока машина освободится, затем повторите измерение</numerusform>
            <numerusform>машина занята (в %1 из %n прогонов время ЦП ушло другой работе или гипервизору): остановите другую работу%2 или дождитесь, пока машина освободится, затем повторите измерение</numerusform>
            <numerusform>машина занята (в %1 из %n прогонов время ЦП ушло другой работе или гипервизору): остановите другую работу%2 или дождитесь, пока машина освободится, затем повторите измерение</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the other hardware thread of the counting core was busy (%1 of %n runs): pin with --cpu to a CPU whose sibling is idle (skoroschet-cli check --cpu K tells)</source>
        <translation>
            <numerusform>другой аппаратный поток считающего ядра был занят (в %1 из %n прогона): привяжитесь с помощью --cpu к ЦП, чей соседний поток простаивает (подскажет skoroschet-cli check --cpu K)</numerusform>
            <numerusform>другой аппаратный поток считающего ядра был занят (в %1 из %n прогонов): привяжитесь с помощью --cpu к ЦП, чей соседний поток простаивает (подскажет skoroschet-cli check --cpu K)</numerusform>
            <numerusform>другой аппаратный поток считающего ядра был занят (в %1 из %n прогонов): привяжитесь с помощью --cpu к ЦП, чей соседний поток простаивает (подскажет skoroschet-cli check --cpu K)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the CPU was throttled for heat (%1 of %n runs): let the machine cool and clear its vents, then measure again</source>
        <translation>
            <numerusform>ЦП снижал частоту из-за перегрева (в %1 из %n прогона): дайте машине остыть и прочистите её вентиляционные отверстия, затем повторите измерение</numerusform>
            <numerusform>ЦП снижал частоту из-за перегрева (в %1 из %n прогонов): дайте машине остыть и прочистите её вентиляционные отверстия, затем повторите измерение</numerusform>
            <numerusform>ЦП снижал частоту из-за перегрева (в %1 из %n прогонов): дайте машине остыть и прочистите её вентиляционные отверстия, затем повторите измерение</numerusform>
        </translation>
    </message>
    <message>
        <source>the runs vary by %1 % (more than %2 %): stop other work on the machine and measure again</source>
        <translation>разброс прогонов %1 % (больше %2 %): остановите другую работу на машине и повторите измерение</translation>
    </message>
    <message>
        <source>the runs vary by %1 % (more than %2 %): pin to one idle CPU with --cpu and measure again</source>
        <translation>разброс прогонов %1 % (больше %2 %): привяжитесь к одному простаивающему ЦП с помощью --cpu и повторите измерение</translation>
    </message>
    <message>
        <source>CPU %1 significantly slower than CPU %2: an efficiency core, a throttled core or a busy sibling thread; compare machines on the same kind of CPU</source>
        <extracomment>%1 is one CPU&apos;s number or a list of them, &quot;1, 3&quot;.</extracomment>
        <translation>ЦП %1 значимо медленнее ЦП %2: энергоэффективное ядро, ядро со сниженной частотой или занятый соседний поток; сравнивайте машины на ЦП одного типа</translation>
    </message>
    <message>
        <source>the CPU-time figures vary by %1 % (more than %2 %) as well: beside the CPU time the runs lost (share down to %3), the CPU itself ran slower at times while the count had it, which nothing on this machine can take out</source>
        <translation>разброс показателей по времени ЦП тоже %1 % (больше %2 %): кроме потерянного прогонами времени ЦП (доля до %3), сам ЦП временами работал медленнее, пока счёт его занимал, и ничто на этой машине этого не устранит</translation>
    </message>
    <message>
        <source>the CPU-time figures vary by %1 % (more than %2 %) while the count kept its CPU (share at least %3): the CPU itself ran slower at times (the host, its frequency or its other thread), which nothing on this machine can take out; measure again later or on another machine</source>
        <translation>разброс показателей по времени ЦП %1 % (больше %2 %), хотя счёт не терял свой ЦП (доля не ниже %3): сам ЦП временами работал медленнее (хост, его частота или соседний поток), и ничто на этой машине этого не устранит; повторите измерение позже или на другой машине</translation>
    </message>
    <message>
        <source>the runs vary by %1 % because they lost CPU time (share down to %2); their CPU-time figures, which take that out, vary by %3 %: read those</source>
        <translation>разброс прогонов %1 %, потому что они теряли время ЦП (доля до %2); разброс их показателей по времени ЦП, не зависящих от этого, — %3 %: смотрите на них</translation>
    </message>
    <message>
        <source>frequency governor</source>
        <translation>регулятор частоты</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>питание от батареи</translation>
    </message>
    <message>
        <source>hypervisor</source>
        <translation>гипервизор</translation>
    </message>
    <message>
        <source>busy machine</source>
        <translation>занятая машина</translation>
    </message>
    <message>
        <source>busy sibling thread</source>
        <translation>занятый соседний поток</translation>
    </message>
    <message>
        <source>throttled for heat</source>
        <translation>перегрев</translation>
    </message>
    <message>
        <source>spread</source>
        <translation>разброс</translation>
    </message>
    <message>
        <source>slower CPUs</source>
        <translation>более медленные ЦП</translation>
    </message>
    <message>
        <source>slower CPU</source>
        <translation>замедлившийся ЦП</translation>
    </message>
    <message>
        <source>lost CPU time</source>
        <translation>потерянное время ЦП</translation>
    </message>
    <message numerus="yes">
        <source>the kernel did not tell on which CPU some other processes ran during %1 of %n runs that lost CPU time (/proc hides other users&apos; processes, or gives no CPU for them): they are named for no run, though they may have taken its time; measure as root, or see with top what ran</source>
        <translation>
            <numerusform>ядро не сообщило, на каких ЦП работали некоторые другие процессы в %1 из %n прогона, терявшего время ЦП (/proc скрывает процессы других пользователей или не указывает для них ЦП): они не названы ни для одного прогона, хотя могли занять его время; измеряйте от имени root или посмотрите в top, что работало</numerusform>
            <numerusform>ядро не сообщило, на каких ЦП работали некоторые другие процессы в %1 из %n прогонов, терявших время ЦП (/proc скрывает процессы других пользователей или не указывает для них ЦП): они не названы ни для одного прогона, хотя могли занять его время; измеряйте от имени root или посмотрите в top, что работало</numerusform>
            <numerusform>ядро не сообщило, на каких ЦП работали некоторые другие процессы в %1 из %n прогонов, терявших время ЦП (/proc скрывает процессы других пользователей или не указывает для них ЦП): они не названы ни для одного прогона, хотя могли занять его время; измеряйте от имени root или посмотрите в top, что работало</numerusform>
        </translation>
    </message>
    <message>
        <source>processes of unknown CPU</source>
        <translation>процессы на неизвестных ЦП</translation>
    </message>
    <message>
        <source>CPUs out of step</source>
        <translation>ЦП не в такт</translation>
    </message>
    <message numerus="yes">
        <source>the CPUs&apos; threads started or stopped up to %1 ms apart (%2 of %n runs at once), more than the clock&apos;s tick of %3 ms: they did not count the same 10 seconds; stop other work and measure again</source>
        <translation>
            <numerusform>потоки ЦП начинали или заканчивали счёт с разносом до %1 мс (в %2 из %n прогона на всех ЦП), больше тика часов в %3 мс: они считали не одни и те же 10 секунд; остановите другую работу и повторите измерение</numerusform>
            <numerusform>потоки ЦП начинали или заканчивали счёт с разносом до %1 мс (в %2 из %n прогонов на всех ЦП), больше тика часов в %3 мс: они считали не одни и те же 10 секунд; остановите другую работу и повторите измерение</numerusform>
            <numerusform>потоки ЦП начинали или заканчивали счёт с разносом до %1 мс (в %2 из %n прогонов на всех ЦП), больше тика часов в %3 мс: они считали не одни и те же 10 секунд; остановите другую работу и повторите измерение</numerusform>
        </translation>
    </message>
    <message>
        <source>CPUs slower at once</source>
        <translation>ЦП медленнее сразу</translation>
    </message>
    <message>
        <source>CPU %1 counted up to %2 % less at once than alone, while its SMT siblings counted too: they share one core&apos;s units</source>
        <extracomment>%1 is one CPU&apos;s number or a list of them, &quot;1, 3&quot;; %2 the largest loss in percent.</extracomment>
        <translation>ЦП %1 насчитал сразу до %2 % меньше, чем в одиночку, пока считали и его SMT-соседи: они делят блоки одного ядра</translation>
    </message>
    <message>
        <source>CPU %1 counted up to %2 % less at once than alone, at a lower clock (%3 MHz at once, %4 MHz alone): the processor slows down with every core busy</source>
        <translation>ЦП %1 насчитал сразу до %2 % меньше, чем в одиночку, на более низкой частоте (%3 МГц сразу, %4 МГц в одиночку): процессор замедляется, когда заняты все ядра</translation>
    </message>
    <message>
        <source>CPU %1 counted up to %2 % less at once than alone and was throttled at once: too hot, or over its power limit</source>
        <translation>ЦП %1 насчитал сразу до %2 % меньше, чем в одиночку, и сразу попал под троттлинг: перегрев или превышен предел мощности</translation>
    </message>
    <message>
        <source>CPU %1 counted up to %2 % less at once than alone, with time stolen at once: the host gave the physical cores to other guests</source>
        <translation>ЦП %1 насчитал сразу до %2 % меньше, чем в одиночку, и время у него крали: хост отдавал физические ядра другим гостям</translation>
    </message>
    <message>
        <source>CPU %1 counted up to %2 % less at once than alone with no busy sibling, lower clock, throttling or steal seen: shared caches or memory</source>
        <translation>ЦП %1 насчитал сразу до %2 % меньше, чем в одиночку, без занятого соседа, снижения частоты, троттлинга или кражи времени: общие кэши или память</translation>
    </message>
</context>
</TS>
