<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</context>
<context>
    <name>Help</name>
    <message>
        <source>Compares the runs of OTHER reports with those of BASE, each a report of --format json
(a file, or - for standard input).</source>
        <translation>Сравнивает прогоны каждого отчёта ДРУГОЙ с прогонами отчёта БАЗА; все они — отчёты --format json
(файл или - для стандартного ввода).</translation>
    </message>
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
        <source>Writes the completion script of skoroschet-cli for SHELL, e.g.
skoroschet-cli completion bash &gt; ~/.local/share/bash-completion/completions/skoroschet-cli</source>
        <translation>Выводит сценарий автодополнения skoroschet-cli для ОБОЛОЧКИ, например:
skoroschet-cli completion bash &gt; ~/.local/share/bash-completion/completions/skoroschet-cli</translation>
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
        <source>Estimates how fast the processor is: counts the readings of the local time of day in
10 seconds and turns the count into an equivalent MHz figure.
skoroschet-cli compare BASE.json OTHER.json... compares reports (compare --help).
skoroschet-cli check says whether the machine is ready for a measurement (check --help).</source>
        <translation>Оценивает быстродействие процессора: считает, сколько раз за 10 секунд удаётся прочитать
местное время суток, и переводит это число в эквивалентные МГц.
skoroschet-cli compare БАЗА.json ДРУГОЙ.json... сравнивает отчёты (compare --help).
skoroschet-cli check сообщает, готов ли компьютер к измерению (check --help).</translation>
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
</context>
</TS>
