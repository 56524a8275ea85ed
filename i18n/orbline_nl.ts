<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Geschreven in C++ met Qt
op het Champ-framework</translation>
    </message>
    <message>
        <source>Version 2.05
July 2004</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Versie 2.05
juli 2004</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Simulatie van een aardsatelliet voor het natuurkundeonderwijs. Mag vrij verspreid worden.
Licentie: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Save picture as</source>
        <translation>Afbeelding opslaan als</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>BMP-afbeelding (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen als ‘%1’:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>De afbeelding kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Afbeelding opslaan als…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name of the drawing area&apos;s context menu for screen readers.</extracomment>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <translation>Deze browser staat een pagina niet toe afbeeldingen op het klembord te zetten.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>%1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>De afbeelding kon niet worden gekopieerd:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>%1 is the browser&apos;s reason.</extracomment>
        <translation>De afbeelding kon niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <translation>de browser heeft geen afbeelding gemaakt</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <translation>Het is geen gewoon bestand maar een apparaat, een pipe of een map, en het blijft zoals het is.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Template EDIT_DIALOG, a control of kind static.</extracomment>
        <translation>Tijd:</translation>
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
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Scherm &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File.</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Simulatie</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Hervatten</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Grote schaal</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Tijdstreepjes (elke 500 s)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Eén omloop</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Animatiesnelheid</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <translation>Horizontale lanceersnelheid 320 km boven de aarde, km/s; negatieve waarden lanceren met de klok mee. Standaard: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <translation>Duur van de simulatie in gesimuleerde tijd, s; niet gebruikt met --one-revolution. Standaard: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <translation>De simulatie na één omloop beëindigen in plaats van na de duur.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <translation>De grote schaal gebruiken, tien keer grover dan de kleine.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <translation>Elke 500 s gesimuleerde tijd een streepje dwars op de baan tekenen.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <translation>Een simulatie die na N aanroepen van de stap niet klaar is, stoppen zoals Stoppen. Standaard: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <translation>Alleen elke K-de regel schrijven, en de laatste. Standaard: 1.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Deze tekst tonen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <translation>Eén samenvattingsregel voor de simulatie schrijven in plaats van een regel per aanroep (zie Samenvatting hieronder).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Een reeks lanceersnelheden simuleren, elk als eigen simulatie met de overige opties, en één samenvattingsregel per snelheid schrijven in de volgorde van LIST. LIST is een lijst met komma’s (7.715,8.3,9.5) of een bereik FROM:TO:STEP met beide grenzen inbegrepen (6:12:0.5); hoogstens 10000 simulaties. Houdt --summary in; niet samen met --speed.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>De naam en de versie van het programma tonen.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <translation>nummer van de aanroep, vanaf 1</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <translation>gesimuleerde tijd, s (de tijdsaanduiding toont hem afgerond)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <translation>plaats, m; het middelpunt van de aarde is de oorsprong, het lanceerpunt ligt op de positieve x-as</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <translation>snelheid, m/s: de leapfrog-snelheid, een halve stap (5 s) achter de plaats</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>de toestand van de simulatie: running, closed (de baan is gesloten; de volgende aanroep beëindigt de simulatie), finished (deze aanroep beëindigde de simulatie) of stopped (--max-calls stopte de simulatie na deze aanroep)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <translation>afstand tot het middelpunt van de aarde, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <translation>grootte van de snelheid uit vx en vy, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <translation>specifieke baanenergie v^2/2 - G M / r, J/kg (met v een halve stap achter)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <translation>lanceersnelheid, km/s, met de minste cijfers die bij teruglezen dezelfde waarde geven</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <translation>waarom de simulatie eindigde, zoals de slotregel het zegt, tussen aanhalingstekens</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <translation>aanroepen van de stap, en de tijd na de laatste, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <translation>kleinste en grootste afstand tot het middelpunt van de aarde over alle aanroepen, km; perigee_alt_km, apogee_alt_km hetzelfde boven de aardstraal van 6370 km</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <translation>tijd van de eerste terugkeer naar de lanceerhalfrechte (de positieve x-as, gepasseerd in de bewegingsrichting), lineair geïnterpoleerd tussen de twee aanroepen ervoor en erna, s; leeg als de simulatie eerder eindigt</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), uit de lancering op r0 = 6690 km, s; leeg als de lanceerenergie niet negatief is</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <translation>van de keplerbaan die uit de lancering volgt</translation>
    </message>
    <message>
        <source>(max - min) / |mean| over the calls of the specific
orbital energy and of the specific angular momentum x vy - y vx,
both from the position and the leapfrog velocity of the rows, which
is half a step (5 s) behind; empty when the mean is 0</source>
        <translation>(max - min) / |mean| over alle aanroepen, van de specifieke baanenergie en van het specifieke impulsmoment x vy - y vx, beide uit de plaats en de leapfrog-snelheid van de regels, die een halve stap (5 s) achterloopt; leeg als het gemiddelde 0 is</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <translation>Rekent de baan van ORBLINE door zonder venster, precies zoals het programma na Starten, en schrijft één CSV-regel per integratiestap naar de standaarduitvoer.</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <translation>Kolommen (kop call,t,x,y,vx,vy,state,r,v,energy), één regel per aanroep van de stap, met de waarden na afloop van de aanroep:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <translation>t, x, y, vx en vy hebben 9 significante cijfers en geven bij teruglezen dezelfde float.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <translation>Samenvatting (--summary, --speeds): één regel per simulatie, met de kop</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <translation>Getallen hebben 9 significante cijfers. Een simulatie van --speeds die mislukt, wordt met haar snelheid op de standaardfoutuitvoer gemeld, en de afsluitcode is 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <translation>De laatste regel op de standaardfoutuitvoer is</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>waarbij REASON een van de woorden duration, one revolution, left the plot, hit the Earth, stopped is.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <translation>Na de simulatie het tekenvlak (720 x 540 pixels) als PNG-afbeelding opslaan. Met meerdere --speeds wordt elke baan in een eigen kleur over dezelfde scène getekend, met een legenda van de snelheden. Het bestand wordt pas vervangen als de hele afbeelding geschreven is; een apparaat, een pipe of een map met die naam wordt geweigerd.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each in a process of its own. Default: the number of processor cores. At most 256, and fewer where the limit of open files (ulimit -n) leaves room for fewer; every run is made all the same.</source>
        <translation>Hoogstens N simulaties van --speeds tegelijk uitvoeren, elk in een eigen proces. Standaard: het aantal processorkernen. Hoogstens 256, en minder waar de grens van open bestanden (ulimit -n) maar ruimte laat voor minder; elke simulatie wordt toch uitgevoerd.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <translation>Afsluitcode: 0 na een simulatie, 1 als de regels of de afbeelding niet geschreven kunnen worden, 2 bij foute argumenten, een --picture die geen gewoon bestand is of een gesloten standaarduitvoer.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that takes no value, as typed.</extracomment>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that needs a value, as typed.</extracomment>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; is geen geheel getal van minstens 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option, as typed.</extracomment>
        <translation>onverwacht argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <translation>--picture: de bestandsnaam is leeg</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <translation>--speed en --speeds kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>de afbeelding %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>%1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; geeft meer dan %2 simulaties</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>%1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; is geen lijst van snelheden met komma’s en geen bereik FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>%1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; van &quot;%3&quot; is geen getal</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>%1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>de STEP van &quot;%1&quot; is 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>%1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>de STEP van &quot;%1&quot; leidt weg van TO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>%1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; in &quot;%2&quot; is geen getal</translation>
    </message>
    <message>
        <source>cannot write the picture: the drawing area is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>%1 x %2 is the size of the drawing area in pixels, %3 x %4 that of the picture.</extracomment>
        <translation>de afbeelding kan niet worden geschreven: het tekenvlak is %1 x %2 pixels, niet %3 x %4</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>de regels kunnen niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>the run had not ended after %1 calls (--max-calls) and was stopped</source>
        <extracomment>%1 is the number of calls of the step.</extracomment>
        <translation>de simulatie was na %1 aanroepen niet klaar (--max-calls) en is gestopt</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kan niet worden gestart: %2</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>beëindigd door signaal %1</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>afsluitcode %1</translation>
    </message>
    <message>
        <source>no summary row</source>
        <translation>geen samenvattingsregel</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>%1 is the launch speed, %2 why the run failed (&quot;exit code 1: ...&quot;).</extracomment>
        <translation>de simulatie met %1 km/s is mislukt: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <translation>geen enkele simulatie leverde haar afbeelding</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>het scherm zonder weergave kan niet worden beschreven: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <translation>de WebAssembly-versie schrijft geen afbeelding</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>%1 is the option.</extracomment>
        <translation>%1: niet beschikbaar in de WebAssembly-versie</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>de standaarduitvoer is gesloten</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>de hulptekst kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>de versie kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>de samenvattingsregels kunnen niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>%1 is the file name as typed.</extracomment>
        <translation>--picture: &quot;%1&quot; bestaat en is geen gewoon bestand (maar een apparaat, een pipe of een map)</translation>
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
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <translation>De simulatie is beëindigd.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <translation>De baangrafiek: de aarde, het kader van de grafiek met zijn schaal, en de getekende banen.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The elapsed time for screen readers; %1 is the number of the time display.</extracomment>
        <translation>Tijd: %1 s</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <translation>Simulatie van een aardsatelliet</translation>
    </message>
    <message>
        <source>Option error</source>
        <translation>Fout in opties</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <translation>Geen tijdstreepjes bij de grote schaal</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <translation>Vertraagde beweging kiezen</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <translation>
Relatieve snelheid (1..100)</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <translation>Horizontale start op 320 km hoogte</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <translation>
Beginsnelheid in km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <translation>Duur in echte tijd</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <translation>
Totale tijd in s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, after &quot;the run ended after %3 s:&quot;.</extracomment>
        <translation>de tijd was om</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <translation>één omloop was voltooid</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <translation>de satelliet verliet de grafiek aan de linkerkant</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <translation>de satelliet verliet de grafiek aan de bovenkant</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <translation>de satelliet verliet de grafiek aan de onderkant</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <translation>de satelliet raakte de aarde</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <translation>de simulatie werd onderbroken</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <translation>Kleinste afstand tot het aardoppervlak %1 km, grootste %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Baangrafiek op de grote schaal, van %1 km links van het middelpunt van de aarde tot %2 km rechts ervan en %3 km erboven en eronder.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Baangrafiek op de kleine schaal, van %1 km links van het middelpunt van de aarde tot %2 km rechts ervan en %3 km erboven en eronder.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <translation>Er is geen baan getekend.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Baan van een satelliet, gelanceerd met %1 km/s op %2 km boven het oppervlak: de simulatie loopt.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Baan van een satelliet, gelanceerd met %1 km/s op %2 km boven het oppervlak: de simulatie is gestopt na %3 s.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Baan van een satelliet, gelanceerd met %1 km/s op %2 km boven het oppervlak: de simulatie eindigde na %3 s: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Baan van een satelliet, gelanceerd met %1 km/s op %2 km boven het oppervlak: de simulatie werd na %3 s teruggezet.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <translation>De baan van een eerdere simulatie is ook getekend.</translation>
    </message>
    <message>
        <source>The paths of %1 earlier runs are also drawn.</source>
        <extracomment>%1 is the number of earlier runs, 2 or more.</extracomment>
        <translation>De banen van %1 eerdere simulaties zijn ook getekend.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area for screen readers.</extracomment>
        <translation>Baan</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display for screen readers.</extracomment>
        <translation>Verstreken tijd</translation>
    </message>
</context>
</TS>
