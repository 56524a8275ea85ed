<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Geschrieben in C++ mit Qt
auf dem Champ-Framework</translation>
    </message>
    <message>
        <source>Version 2.05
July 2004</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Version 2.05
Juli 2004</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Simulation eines Erdsatelliten für den Physikunterricht. Darf frei weitergegeben werden.
Lizenz: GPL-3.0-or-later

Kontakt: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Save picture as</source>
        <translation>Bild speichern unter</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Bild speichern unter…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name of the drawing area&apos;s context menu for screen readers.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <translation>Dieser Browser erlaubt einer Seite nicht, Bilder in die Zwischenablage zu legen.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>%1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>Das Bild konnte nicht kopiert werden:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>%1 is the browser&apos;s reason.</extracomment>
        <translation>Das Bild konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <translation>der Browser hat kein Bild erzeugt</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Ordner, und bleibt, wie es ist.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>Template CP_INPUTDIALOG, the caption.</extracomment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Template EDIT_DIALOG, a control of kind static.</extracomment>
        <translation>Zeit:</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Bildschirm &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File.</extracomment>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Großer Maßstab</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Zeitmarken (alle 500 s)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Ein Umlauf</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Tempo</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <translation>Horizontale Startgeschwindigkeit 320 km über der Erde, km/s; negative Werte starten im Uhrzeigersinn. Vorgabe: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <translation>Dauer des Laufs in simulierter Zeit, s; nicht mit --one-revolution. Vorgabe: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <translation>Den Lauf nach einem Umlauf beenden statt nach der Dauer.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <translation>Den großen Maßstab verwenden, zehnmal gröber als der kleine.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <translation>Alle 500 s simulierter Zeit eine Zeitmarke quer zur Bahn zeichnen.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <translation>Einen Lauf, der nach N Aufrufen des Schritts nicht zu Ende ist, anhalten wie Anhalten. Vorgabe: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <translation>Nur jede K-te Zeile schreiben, und die letzte. Vorgabe: 1.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Diesen Text zeigen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <translation>Eine Zusammenfassungszeile für den Lauf schreiben statt einer Zeile pro Aufruf (siehe Zusammenfassung unten).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Eine Schar von Startgeschwindigkeiten rechnen, jede als eigenen Lauf mit den übrigen Optionen, und eine Zusammenfassungszeile pro Geschwindigkeit in der Reihenfolge von LIST schreiben. LIST ist eine Liste mit Kommas (7.715,8.3,9.5) oder ein Bereich FROM:TO:STEP einschließlich beider Enden (6:12:0.5); höchstens 10000 Läufe. Schließt --summary ein; nicht zusammen mit --speed.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Namen und Version des Programms zeigen.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <translation>Nummer des Aufrufs, ab 1</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <translation>simulierte Zeit, s (die Zeitanzeige zeigt sie gerundet)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <translation>Ort, m; der Erdmittelpunkt ist der Ursprung, der Startpunkt liegt auf der positiven x-Achse</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <translation>Geschwindigkeit, m/s: die Leapfrog-Geschwindigkeit, einen halben Schritt (5 s) hinter dem Ort</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>der Zustand des Laufs: running, closed (die Bahn hat sich geschlossen; der nächste Aufruf beendet den Lauf), finished (dieser Aufruf hat den Lauf beendet) oder stopped (--max-calls hat den Lauf nach diesem Aufruf angehalten)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <translation>Abstand vom Erdmittelpunkt, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <translation>Betrag der Geschwindigkeit aus vx und vy, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <translation>spezifische Bahnenergie v^2/2 - G M / r, J/kg (mit v einen halben Schritt zurück)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <translation>Startgeschwindigkeit, km/s, mit so wenigen Ziffern, dass das Einlesen denselben Wert ergibt</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <translation>warum der Lauf endete, wie es die Endzeile sagt, in Anführungszeichen</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <translation>Aufrufe des Schritts und die Zeit nach dem letzten, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <translation>kleinster und größter Abstand vom Erdmittelpunkt über alle Aufrufe, km; perigee_alt_km, apogee_alt_km dasselbe über dem Erdradius von 6370 km</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <translation>Zeit bis zur ersten Rückkehr zum Startstrahl (der positiven x-Achse, in Bewegungsrichtung überquert), linear zwischen den beiden Aufrufen davor und danach interpoliert, s; leer, wenn der Lauf vorher endet</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), aus dem Start bei r0 = 6690 km, s; leer, wenn die Startenergie nicht negativ ist</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <translation>der Keplerbahn, die der Start ergibt</translation>
    </message>
    <message>
        <source>(max - min) / |mean| over the calls of the specific
orbital energy and of the specific angular momentum x vy - y vx,
both from the position and the leapfrog velocity of the rows, which
is half a step (5 s) behind; empty when the mean is 0</source>
        <translation>(max - min) / |mean| über alle Aufrufe, von der spezifischen Bahnenergie und vom spezifischen Drehimpuls x vy - y vx, beide aus dem Ort und der Leapfrog-Geschwindigkeit der Zeilen, die einen halben Schritt (5 s) zurückliegt; leer, wenn der Mittelwert 0 ist</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <translation>Rechnet die Bahn von ORBLINE ohne Fenster, genau so, wie das Programm sie nach Start rechnet, und schreibt eine CSV-Zeile pro Integrationsschritt auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <translation>Spalten (Kopfzeile call,t,x,y,vx,vy,state,r,v,energy), eine Zeile pro Aufruf des Schritts, mit den Werten nach dem Aufruf:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <translation>t, x, y, vx und vy haben 9 signifikante Stellen und ergeben beim Einlesen wieder denselben float-Wert.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <translation>Zusammenfassung (--summary, --speeds): eine Zeile pro Lauf, mit der Kopfzeile</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <translation>Zahlen haben 9 signifikante Stellen. Ein Lauf von --speeds, der fehlschlägt, wird mit seiner Geschwindigkeit auf der Standardfehlerausgabe gemeldet, und der Rückgabewert ist 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <translation>Die letzte Zeile auf der Standardfehlerausgabe lautet</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>wobei REASON eines der Wörter duration, one revolution, left the plot, hit the Earth, stopped ist.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <translation>Nach dem Lauf die Zeichenfläche (720 x 540 Pixel) als PNG-Bild speichern. Mit mehreren --speeds wird jede Bahn in einer eigenen Farbe über dieselbe Szene gezeichnet, mit einer Legende der Geschwindigkeiten. Die Datei wird erst ersetzt, wenn das ganze Bild geschrieben ist; ein Gerät, eine Pipe oder ein Ordner dieses Namens wird abgelehnt.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each in a process of its own. Default: the number of processor cores. At most 256, and fewer where the limit of open files (ulimit -n) leaves room for fewer; every run is made all the same.</source>
        <translation>Höchstens N Läufe von --speeds gleichzeitig rechnen, jeden in einem eigenen Prozess. Vorgabe: die Zahl der Prozessorkerne. Höchstens 256, und weniger, wo die Grenze der offenen Dateien (ulimit -n) nur für weniger Platz lässt; gerechnet wird trotzdem jeder Lauf.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <translation>Rückgabewert: 0 nach einem Lauf, 1, wenn die Zeilen oder das Bild nicht geschrieben werden können, 2 bei fehlerhaften Argumenten, einem --picture, das keine gewöhnliche Datei ist, oder geschlossener Standardausgabe.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that takes no value, as typed.</extracomment>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that needs a value, as typed.</extracomment>
        <translation>Fehlender Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option, as typed.</extracomment>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <translation>--picture: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <translation>--speed und --speeds können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>%1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; ergibt mehr als %2 Läufe</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>%1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; ist weder eine Liste von Geschwindigkeiten mit Kommas noch ein Bereich FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>%1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; von &quot;%3&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>%1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>STEP von &quot;%1&quot; ist 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>%1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>STEP von &quot;%1&quot; führt von TO weg</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>%1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; in &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>cannot write the picture: the drawing area is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>%1 x %2 is the size of the drawing area in pixels, %3 x %4 that of the picture.</extracomment>
        <translation>das Bild kann nicht geschrieben werden: die Zeichenfläche ist %1 x %2 Pixel groß statt %3 x %4</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Zeilen können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the run had not ended after %1 calls (--max-calls) and was stopped</source>
        <extracomment>%1 is the number of calls of the step.</extracomment>
        <translation>der Lauf war nach %1 Aufrufen nicht zu Ende (--max-calls) und wurde angehalten</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>durch Signal %1 beendet</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Rückgabewert %1</translation>
    </message>
    <message>
        <source>no summary row</source>
        <translation>keine Zusammenfassungszeile</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>%1 is the launch speed, %2 why the run failed (&quot;exit code 1: ...&quot;).</extracomment>
        <translation>der Lauf mit %1 km/s ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <translation>kein Lauf hat sein Bild geliefert</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>der Bildschirm ohne Anzeige kann nicht beschrieben werden: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <translation>die WebAssembly-Version schreibt kein Bild</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>%1 is the option.</extracomment>
        <translation>%1: in der WebAssembly-Version nicht verfügbar</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>die Standardausgabe ist geschlossen</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Hilfe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Version kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Zusammenfassungszeilen können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>%1 is the file name as typed.</extracomment>
        <translation>--picture: &quot;%1&quot; existiert und ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner)</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <translation>Die Simulation ist beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <translation>Das Bahndiagramm: die Erde, der Rahmen des Diagramms mit seinem Maßstab und die gezeichneten Bahnen.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The elapsed time for screen readers; %1 is the number of the time display.</extracomment>
        <translation>Zeit: %1 s</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <translation>Simulation eines Erdsatelliten</translation>
    </message>
    <message>
        <source>Option error</source>
        <translation>Fehler bei den Optionen</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <translation>Beim großen Maßstab sind keine Zeitmarken möglich</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <translation>Tempo der Darstellung wählen</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <translation>
Relatives Tempo (1..100)</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <translation>Horizontaler Start in 320 km Höhe</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <translation>
Anfangsgeschwindigkeit in km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <translation>Dauer in Echtzeit</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <translation>
Gesamtzeit in s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, after &quot;the run ended after %3 s:&quot;.</extracomment>
        <translation>die Zeit war abgelaufen</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <translation>ein Umlauf war vollendet</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <translation>der Satellit verließ das Diagramm nach links</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <translation>der Satellit verließ das Diagramm nach oben</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <translation>der Satellit verließ das Diagramm nach unten</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <translation>der Satellit traf die Erde</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <translation>der Lauf wurde unterbrochen</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <translation>Kleinster Abstand von der Erdoberfläche %1 km, größter %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Bahndiagramm im großen Maßstab, von %1 km links des Erdmittelpunkts bis %2 km rechts davon und %3 km darüber und darunter.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Bahndiagramm im kleinen Maßstab, von %1 km links des Erdmittelpunkts bis %2 km rechts davon und %3 km darüber und darunter.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <translation>Es ist keine Bahn gezeichnet.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Bahn eines Satelliten, gestartet mit %1 km/s in %2 km Höhe über der Oberfläche: der Lauf ist im Gange.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Bahn eines Satelliten, gestartet mit %1 km/s in %2 km Höhe über der Oberfläche: der Lauf wurde nach %3 s angehalten.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Bahn eines Satelliten, gestartet mit %1 km/s in %2 km Höhe über der Oberfläche: der Lauf endete nach %3 s: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Bahn eines Satelliten, gestartet mit %1 km/s in %2 km Höhe über der Oberfläche: der Lauf wurde nach %3 s zurückgesetzt.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <translation>Die Bahn eines früheren Laufs ist ebenfalls gezeichnet.</translation>
    </message>
    <message>
        <source>The paths of %1 earlier runs are also drawn.</source>
        <extracomment>%1 is the number of earlier runs, 2 or more.</extracomment>
        <translation>Die Bahnen von %1 früheren Läufen sind ebenfalls gezeichnet.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area for screen readers.</extracomment>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display for screen readers.</extracomment>
        <translation>Verstrichene Zeit</translation>
    </message>
</context>
</TS>
