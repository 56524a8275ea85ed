<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ABOUT_DIALOG</name>
    <message>
        <source>OK</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Written in C++ with Qt
on the Champ framework</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Napisany w C++ z Qt
na frameworku Champ</translation>
    </message>
    <message>
        <source>Version 2.05
July 2004</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Wersja 2.05
lipiec 2004</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Symulacja satelity Ziemi do nauczania fizyki. Można ją swobodnie rozpowszechniać.
Licencja: GPL-3.0-or-later

Kontakt: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Save picture as</source>
        <translation>Zapisz obraz jako</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Obraz BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <translation>Nie udało się zapisać obrazu jako „%1”:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie udało się wydrukować obrazu.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Zapisz obraz jako…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name of the drawing area&apos;s context menu for screen readers.</extracomment>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <translation>Ta przeglądarka nie pozwala stronie umieszczać obrazów w schowku.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>%1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>Nie udało się skopiować obrazu:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>%1 is the browser&apos;s reason.</extracomment>
        <translation>Nie udało się zapisać obrazu:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <translation>przeglądarka nie utworzyła obrazu</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <translation>To nie jest zwykły plik, lecz urządzenie, potok lub folder, i pozostaje on bez zmian.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>Template CP_INPUTDIALOG, the caption.</extracomment>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Template EDIT_DIALOG, a control of kind static.</extracomment>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>Template EDIT_DIALOG, a control of kind static.</extracomment>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ORBLINE_MENU</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Wyczyść ekran</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File.</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Symulacja</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Wyze&amp;ruj</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Duża skala</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Znaczniki (co 500 s)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Jeden obieg</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Tempo animacji</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <translation>Pozioma prędkość startowa 320 km nad Ziemią, km/s; wartości ujemne oznaczają start zgodnie z ruchem wskazówek zegara. Domyślnie: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <translation>Czas trwania symulacji w czasie symulowanym, s; nieużywany z --one-revolution. Domyślnie: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <translation>Zakończyć symulację po jednym obiegu zamiast po czasie trwania.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <translation>Użyć dużej skali, dziesięć razy grubszej niż mała.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <translation>Co 500 s czasu symulowanego rysować znacznik w poprzek toru.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <translation>Zatrzymać, jak Zatrzymaj, symulację, która nie skończyła się po N wywołaniach kroku. Domyślnie: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <translation>Zapisywać tylko co K-ty wiersz oraz ostatni. Domyślnie: 1.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Pokazać ten tekst.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <translation>Zapisać jeden wiersz podsumowania symulacji zamiast wiersza na każde wywołanie (zob. Podsumowanie niżej).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Przeprowadzić symulacje dla rodziny prędkości startowych, każdą jako osobną symulację z pozostałymi opcjami, i zapisać jeden wiersz podsumowania na prędkość w kolejności LIST. LIST to lista rozdzielona przecinkami (7.715,8.3,9.5) lub zakres FROM:TO:STEP z oboma końcami włącznie (6:12:0.5); najwyżej 10000 symulacji. Oznacza --summary; nie razem z --speed.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Pokazać nazwę i wersję programu.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <translation>numer wywołania, od 1</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <translation>czas symulowany, s (wskaźnik czasu pokazuje go zaokrąglony)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <translation>położenie, m; środek Ziemi jest początkiem układu, punkt startu leży na dodatniej półosi x</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <translation>prędkość, m/s: prędkość metody żabiego skoku (leapfrog), opóźniona o pół kroku (5 s) względem położenia</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>stan symulacji: running, closed (orbita się zamknęła; następne wywołanie kończy symulację), finished (to wywołanie zakończyło symulację) lub stopped (--max-calls zatrzymało symulację po tym wywołaniu)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <translation>odległość od środka Ziemi, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <translation>wartość prędkości z vx i vy, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <translation>właściwa energia orbitalna v^2/2 - G M / r, J/kg (z v opóźnionym o pół kroku)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <translation>prędkość startowa, km/s, z najmniejszą liczbą cyfr, które po ponownym odczytaniu dają tę samą wartość</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <translation>dlaczego symulacja się zakończyła, tak jak podaje to wiersz końcowy, w cudzysłowie</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <translation>wywołania kroku i czas po ostatnim z nich, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <translation>najmniejsza i największa odległość od środka Ziemi we wszystkich wywołaniach, km; perigee_alt_km, apogee_alt_km to samo ponad promieniem Ziemi 6370 km</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <translation>czas pierwszego powrotu do półprostej startu (dodatniej półosi x, przekraczanej w kierunku ruchu), interpolowany liniowo między dwoma wywołaniami przed nim i po nim, s; puste, gdy symulacja kończy się wcześniej</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), ze startu przy r0 = 6690 km, s; puste, gdy energia startu nie jest ujemna</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <translation>orbity keplerowskiej wynikającej ze startu</translation>
    </message>
    <message>
        <source>(max - min) / |mean| over the calls of the specific
orbital energy and of the specific angular momentum x vy - y vx,
both from the position and the leapfrog velocity of the rows, which
is half a step (5 s) behind; empty when the mean is 0</source>
        <translation>(max - min) / |mean| we wszystkich wywołaniach, dla właściwej energii orbitalnej i właściwego momentu pędu x vy - y vx, obu z położenia i prędkości leapfrog z wierszy, opóźnionej o pół kroku (5 s); puste, gdy średnia wynosi 0</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <translation>Liczy orbitę ORBLINE bez okna, dokładnie tak jak program po poleceniu Start, i zapisuje jeden wiersz CSV na każdy krok całkowania na standardowe wyjście.</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <translation>Kolumny (nagłówek call,t,x,y,vx,vy,state,r,v,energy), jeden wiersz na wywołanie kroku, z wartościami po zakończeniu wywołania:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <translation>t, x, y, vx i vy mają 9 cyfr znaczących i po ponownym odczytaniu dają ten sam float.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <translation>Podsumowanie (--summary, --speeds): jeden wiersz na symulację, z nagłówkiem</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <translation>Liczby mają 9 cyfr znaczących. Symulacja z --speeds, która się nie powiedzie, jest zgłaszana wraz z jej prędkością na standardowym wyjściu błędów, a kod wyjścia wynosi 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Przykład:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <translation>Ostatni wiersz na standardowym wyjściu błędów to</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>gdzie REASON to jedno ze słów duration, one revolution, left the plot, hit the Earth, stopped.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <translation>Po symulacji zapisać obszar rysunku (720 x 540 pikseli) jako obraz PNG. Przy kilku --speeds każda orbita jest rysowana na tej samej scenie we własnym kolorze, z legendą prędkości. Plik jest zastępowany dopiero po zapisaniu całego obrazu; urządzenie, potok lub folder o tej nazwie jest odrzucany.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each in a process of its own. Default: the number of processor cores. At most 256, and fewer where the limit of open files (ulimit -n) leaves room for fewer; every run is made all the same.</source>
        <translation>Wykonywać naraz najwyżej N symulacji z --speeds, każdą we własnym procesie. Domyślnie: liczba rdzeni procesora. Najwyżej 256 i mniej tam, gdzie limit otwartych plików (ulimit -n) pozwala na mniej; mimo to wykonywana jest każda symulacja.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <translation>Kod wyjścia: 0 po symulacji, 1, gdy nie można zapisać wierszy lub obrazu, 2 przy błędnych argumentach, przy --picture, które nie jest zwykłym plikiem, lub przy zamkniętym standardowym wyjściu.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Nieznana opcja &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that takes no value, as typed.</extracomment>
        <translation>Nieoczekiwana wartość po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that needs a value, as typed.</extracomment>
        <translation>Brak wartości po &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; nie jest liczbą całkowitą nie mniejszą niż 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option, as typed.</extracomment>
        <translation>nieoczekiwany argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <translation>--picture: nazwa pliku jest pusta</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <translation>--speed i --speeds nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>nie można zapisać obrazu %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>%1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; daje więcej niż %2 symulacji</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>%1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; nie jest ani listą prędkości rozdzielonych przecinkami, ani zakresem FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>%1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; w &quot;%3&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>%1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>STEP w &quot;%1&quot; wynosi 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>%1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>STEP w &quot;%1&quot; prowadzi w stronę przeciwną do TO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>%1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; w &quot;%2&quot; nie jest liczbą</translation>
    </message>
    <message>
        <source>cannot write the picture: the drawing area is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>%1 x %2 is the size of the drawing area in pixels, %3 x %4 that of the picture.</extracomment>
        <translation>nie można zapisać obrazu: obszar rysunku ma %1 x %2 pikseli zamiast %3 x %4</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać wierszy: %1</translation>
    </message>
    <message>
        <source>the run had not ended after %1 calls (--max-calls) and was stopped</source>
        <extracomment>%1 is the number of calls of the step.</extracomment>
        <translation>symulacja nie skończyła się po %1 wywołaniach (--max-calls) i została zatrzymana</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>nie można uruchomić %1: %2</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>zakończona sygnałem %1</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>kod wyjścia %1</translation>
    </message>
    <message>
        <source>no summary row</source>
        <translation>brak wiersza podsumowania</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>%1 is the launch speed, %2 why the run failed (&quot;exit code 1: ...&quot;).</extracomment>
        <translation>symulacja z prędkością %1 km/s nie powiodła się: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <translation>żadna symulacja nie dała swojego obrazu</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>nie można opisać ekranu bez wyświetlania: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <translation>wersja WebAssembly nie zapisuje obrazów</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>%1 is the option.</extracomment>
        <translation>%1: niedostępne w wersji WebAssembly</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>standardowe wyjście jest zamknięte</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać pomocy: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać wersji: %1</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można zapisać wierszy podsumowania: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>%1 is the file name as typed.</extracomment>
        <translation>--picture: &quot;%1&quot; istnieje i nie jest zwykłym plikiem (jest urządzeniem, potokiem lub folderem)</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <translation>Symulacja została zakończona.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <translation>Wykres orbity: Ziemia, ramka wykresu z jej skalą i narysowane tory.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The elapsed time for screen readers; %1 is the number of the time display.</extracomment>
        <translation>Czas: %1 s</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <translation>Symulacja satelity Ziemi</translation>
    </message>
    <message>
        <source>Option error</source>
        <translation>Błąd opcji</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <translation>Przy dużej skali nie ma znaczników czasu</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <translation>Wybierz spowolnienie ruchu</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <translation>
Prędkość względna (1..100)</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <translation>Prędkość pozioma, 320 km nad Ziemią</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <translation>
Prędkość początkowa w km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <translation>Czas trwania w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <translation>
Całkowity czas w s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, after &quot;the run ended after %3 s:&quot;.</extracomment>
        <translation>czas się skończył</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <translation>zamknął się jeden obieg</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <translation>satelita opuścił wykres z lewej strony</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <translation>satelita opuścił wykres u góry</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <translation>satelita opuścił wykres u dołu</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <translation>satelita uderzył w Ziemię</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <translation>symulacja została przerwana</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <translation>Najmniejsza odległość od powierzchni Ziemi %1 km, największa %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Wykres orbity w dużej skali, od %1 km na lewo od środka Ziemi do %2 km na prawo od niego i %3 km w górę i w dół.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Wykres orbity w małej skali, od %1 km na lewo od środka Ziemi do %2 km na prawo od niego i %3 km w górę i w dół.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <translation>Nie narysowano żadnego toru.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Tor satelity wystrzelonego z prędkością %1 km/s, %2 km nad powierzchnią: symulacja trwa.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Tor satelity wystrzelonego z prędkością %1 km/s, %2 km nad powierzchnią: symulacja jest zatrzymana po %3 s.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Tor satelity wystrzelonego z prędkością %1 km/s, %2 km nad powierzchnią: symulacja zakończyła się po %3 s: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Tor satelity wystrzelonego z prędkością %1 km/s, %2 km nad powierzchnią: symulację wyzerowano po %3 s.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <translation>Narysowany jest też tor jednej wcześniejszej symulacji.</translation>
    </message>
    <message>
        <source>The paths of %1 earlier runs are also drawn.</source>
        <extracomment>%1 is the number of earlier runs, 2 or more.</extracomment>
        <translation>Narysowane są też tory %1 wcześniejszych symulacji.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area for screen readers.</extracomment>
        <translation>Orbita</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display for screen readers.</extracomment>
        <translation>Czas, który upłynął</translation>
    </message>
</context>
</TS>
