<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ABOUT_DIALOG</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box. Room for about 10 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>First paragraph of the about box: the program&apos;s name, which stays as it is, what it is and that it may be given to anyone, its licence (GPL-3.0-or-later stays as it is) and, after Contact, the address that the build fills in. Keep the line breaks. The box wraps lines at about 26 characters and has room for about 7 lines.</extracomment>
        <translation>ORBLINE
Maan satelliitin simulaatio fysiikan opetukseen. Vapaasti levitettävä.
Lisenssi: GPL-3.0-or-later

Yhteys: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
    <message>
        <source>Written in C++ with Qt
on the Champ framework</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>Kirjoitettu C++:lla ja Qt:llä
Champ-kehyksen päälle</translation>
    </message>
    <message>
        <source>Written in C++, compiled to
WebAssembly with Emscripten</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>Kirjoitettu C++:lla, käännetty
WebAssemblyksi Emscriptenillä</translation>
    </message>
    <message>
        <source>Version @PROJECT_VERSION@
July 2004</source>
        <extracomment>Third paragraph of the about box: the version and its date, beside the program&apos;s icon; translate the word Version and the month; the build fills in the version number. Keep the line break. Room for 2 lines of about 12 characters.</extracomment>
        <translation>Versio @PROJECT_VERSION@
heinäkuu 2004</translation>
    </message>
</context>
<context>
    <name>CPEntry</name>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, which does not exist.</extracomment>
        <translation>%1: alustaliitännäistä &quot;%2&quot; ei voi ladata: sen nimistä liitännäistä ei ole</translation>
    </message>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name (available: %3)</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, %3 the plugins there are.</extracomment>
        <translation>%1: alustaliitännäistä &quot;%2&quot; ei voi ladata: sen nimistä liitännäistä ei ole (saatavilla: %3)</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot;; it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin (such as xcb) that found no display.</extracomment>
        <translation>%1: alustaliitännäisellä &quot;%2&quot; ei voi avata näyttöä; ohjelma tarvitsee työpöydän näyttääkseen ikkunansa</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot; (%3=%4); it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin, %3 the variable that names the display (DISPLAY), %4 its value or &quot;unset&quot;, which stay as they are.</extracomment>
        <translation>%1: alustaliitännäisellä &quot;%2&quot; ei voi avata näyttöä (%3=%4); ohjelma tarvitsee työpöydän näyttääkseen ikkunansa</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Picture</source>
        <extracomment>The browser edition: the name of the drawing area&apos;s context menu (the picture commands) for screen readers, and the button that opens it on a touch screen. One word.</extracomment>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <extracomment>A command of the drawing area&apos;s context menu (right click): copies the picture to the clipboard. About 30 characters.</extracomment>
        <translation>Kopioi leikepöydälle</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <extracomment>A command of the drawing area&apos;s context menu: saves the picture as a file, asking for its name. About 30 characters.</extracomment>
        <translation>Tallenna kuva nimellä…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A command of the drawing area&apos;s context menu: prints the picture, asking for the printer. About 30 characters.</extracomment>
        <translation>Tulosta…</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <extracomment>Title of the file dialog of the picture command &quot;Save picture as…&quot;, and of its error message. About 30 characters.</extracomment>
        <translation>Tallenna kuva nimellä</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when the browser refuses the page the clipboard (a page not from https:// or localhost). One sentence.</extracomment>
        <translation>Tämä selain ei anna sivun viedä kuvia leikepöydälle.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when copying failed. %1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>Kuvaa ei voitu kopioida:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Save picture as&quot; when the download failed. %1 is the browser&apos;s reason.</extracomment>
        <translation>Kuvaa ei voitu tallentaa:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <extracomment>The browser edition: the reason in the messages above when the browser could not make the PNG image.</extracomment>
        <translation>selain ei tuottanut kuvaa</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.png stays as it is.</extracomment>
        <translation>PNG-kuva (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.bmp stays as it is.</extracomment>
        <translation>BMP-kuva (*.bmp)</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <extracomment>The reason in the message box of Save picture as… when the chosen name is that of a device, a pipe or a folder, which the program never replaces. One sentence.</extracomment>
        <translation>Se ei ole tavallinen tiedosto vaan laite, putki tai kansio, ja se jätetään ennalleen.</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <extracomment>The message when the picture could not be saved: %1 is the file name, %2 the system&apos;s reason, on its own line.</extracomment>
        <translation>Kuvaa ei voitu tallentaa nimellä ”%1”:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <extracomment>The message when the picture could not be printed.</extracomment>
        <translation>Kuvaa ei voitu tulostaa.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>The caption of the dialog that asks for one number before the program gives it its own title (the launch speed, the duration, the animation speed); not shown in the program. About 30 characters.</extracomment>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the dialogs that ask for a number: accepts the value typed. Room for about 10 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the dialogs that ask for a number: closes the dialog and keeps the value it had. Room for about 10 characters.</extracomment>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>DESKTOP_ENTRY</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>The kind of program, shown by desktop menus and launchers under or instead of the name ORBLINE (the desktop entry&apos;s GenericName). Title case where the language uses it. About 35 characters.</extracomment>
        <translation>Maan satelliitin simulaatio</translation>
    </message>
    <message>
        <source>Launch a satellite above the Earth and watch its orbit being drawn</source>
        <extracomment>The desktop entry&apos;s tooltip in menus and launchers: what the program lets you do, as an invitation. One line of about 70 characters, no full stop.</extracomment>
        <translation>Laukaise satelliitti Maan yläpuolelle ja katso, miten sen rata piirtyy</translation>
    </message>
    <message>
        <source>orbit, satellite, gravity, Earth, physics</source>
        <extracomment>Words that a desktop&apos;s search finds the program by, separated by commas (no semicolons). Give the language&apos;s words for these; more or fewer words are fine, and the English ones need not be repeated.</extracomment>
        <translation>rata, satelliitti, painovoima, Maa, fysiikka</translation>
    </message>
    <message>
        <source>Earth satellite simulation for physics lessons</source>
        <extracomment>One line that software centres show under the name ORBLINE (AppStream summary). No full stop. About 50 characters.</extracomment>
        <translation>Maan satelliitin simulaatio fysiikan tunneille</translation>
    </message>
    <message>
        <source>ORBLINE launches a satellite horizontally 320 km above the Earth at a speed that you type and draws its path as it develops, over a drawing of the Earth with a plot frame and scale labels. Depending on the speed the satellite falls back onto the Earth, circles it on a closed orbit or escapes from the plot.</source>
        <extracomment>First paragraph of the program&apos;s description in software centres (AppStream). Plain text, no line breaks; keep 320 km as it is, written as the language writes a number and its unit.</extracomment>
        <translation>ORBLINE laukaisee satelliitin vaakasuoraan 320 km Maan yläpuolelta kirjoittamallasi nopeudella ja piirtää sen kulkua sitä mukaa kuin se etenee, Maan kuvan päälle kuvaajan kehyksen ja mittakaavan merkintöjen kera. Nopeudesta riippuen satelliitti putoaa takaisin Maahan, kiertää sitä suljetulla radalla tai karkaa kuvaajasta.</translation>
    </message>
    <message>
        <source>Tick marks every 500 s of simulated time, a ten times coarser scale, runs that end after one revolution and a choice of animation speed make it suited to the classroom and to exploring alone. The picture can be copied, saved as PNG or BMP, and printed.</source>
        <extracomment>Second paragraph of that description: the options of the Options menu (Ticks, Large scale, One revolution, Motion) and the picture commands. Plain text, no line breaks; PNG and BMP stay as they are.</extracomment>
        <translation>Aikamerkit 500 s välein simuloitua aikaa, kymmenen kertaa karkeampi mittakaava, ajot, jotka päättyvät yhden kierroksen jälkeen, ja valittava animaation nopeus tekevät siitä sopivan luokkaopetukseen ja omatoimiseen tutkimiseen. Kuvan voi kopioida, tallentaa PNG- tai BMP-muodossa ja tulostaa.</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Label of the time display in the upper-right corner of the window, before the simulated time in seconds. Room for about 8 characters.</extracomment>
        <translation>Aika:</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>The unit after the time display&apos;s number: seconds of simulated time. Room for 1 or 2 characters.</extracomment>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ORBLINE_MENU</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the menu bar with Clear Screen, Exit and About. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Item of the File menu: wipes the drawing area, the paths drawn, and draws the Earth and the plot frame anew. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Tyhjennä näyttö</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Item of the File menu: ends the program. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the File menu: opens the about box with the program&apos;s version and licence. It has no mnemonic (no &amp;). About 25 characters.</extracomment>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Menu of the menu bar with Start, Stop, Resume and Reset, which control a run of the simulation. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Simulointi</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Item of the Simulate menu: asks for the launch speed and the duration, then starts a new run. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Käynnistä</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Item of the Simulate menu: halts the run in progress; Resume carries it on. orbline-trace&apos;s help names this item (--max-calls stops a run as it does): the same word there. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Pysäytä</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Item of the Simulate menu: carries a stopped run on from where it was. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Jatka</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Item of the Simulate menu: ends a stopped run and sets the time display back to 0; the path drawn stays. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Nollaa</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of the menu bar with the display options and the animation speed. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Check item of the Options menu: the large scale shows ten times more area around the Earth than the small one, so it is coarser (less detailed); not a thicker line. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Karkea mittakaava</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Check item of the Options menu: draws a tick mark across the path every 500 s of simulated time; 500 s is written with a space. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Aikamerkit (500 s välein)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Check item of the Options menu: the run ends when the satellite has gone once round the Earth, instead of after the duration. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Yksi kierros</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Item of the Options menu: opens the dialog that sets the animation speed, how fast the path is drawn, 1 slowest to 100 fastest; not slow motion and not a physical speed. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>A&amp;nimaation nopeus</translation>
    </message>
</context>
<context>
    <name>PAGE_TEXTS</name>
    <message>
        <source>ORBLINE needs JavaScript and WebAssembly.</source>
        <extracomment>Shown by the browser edition&apos;s page, with this sentence in every language one below the other, when the browser runs no scripts. JavaScript and WebAssembly are names and stay as they are. One short sentence.</extracomment>
        <translation>ORBLINE tarvitsee JavaScriptin ja WebAssemblyn.</translation>
    </message>
    <message>
        <source>ORBLINE — Earth Satellite Simulation</source>
        <extracomment>The name under which a browser installs the page as an app (the web manifest&apos;s name), on the home screen or in the app list. Keep ORBLINE and the dash; the rest is the title of the main window. About 45 characters.</extracomment>
        <translation>ORBLINE — Maan satelliitin simulaatio</translation>
    </message>
    <message>
        <source>A satellite launched 320 km above the Earth, its orbit drawn step by step.</source>
        <extracomment>The installed app&apos;s description in the browser (the web manifest&apos;s description). One sentence of about 80 characters; keep 320 km, written as the language writes a number and its unit.</extracomment>
        <translation>Satelliitti laukaistaan 320 km Maan yläpuolelta, ja sen rata piirretään askel askeleelta.</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <extracomment>orbline-trace --help, the description of the option --speed KM_PER_S, wrapped to the help&apos;s width (no limit of length). Keep 9.5 with its point: it is typed so.</extracomment>
        <translation>Vaakasuora lähtönopeus 320 km Maan yläpuolella, km/s; negatiiviset arvot laukaisevat myötäpäivään. Oletus: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <extracomment>orbline-trace --help, the description of the option --duration S, wrapped to the help&apos;s width (no limit of length). --one-revolution stays as it is.</extracomment>
        <translation>Ajon kesto simuloitua aikaa, s; ei käytetä valitsimen --one-revolution kanssa. Oletus: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <extracomment>orbline-trace --help, the description of the option --one-revolution, wrapped to the help&apos;s width (no limit of length). One revolution: once round the Earth, as the menu item Options &gt; One revolution.</extracomment>
        <translation>Päätä ajo yhden kierroksen jälkeen keston sijaan.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <extracomment>orbline-trace --help, the description of the option --large-scale, wrapped to the help&apos;s width (no limit of length). The large scale shows ten times more area, so it is coarser (less detailed), as the menu item Options &gt; Large scale.</extracomment>
        <translation>Käytä karkeaa mittakaavaa, kymmenen kertaa karkeampaa kuin tarkka.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <extracomment>orbline-trace --help, the description of the option --ticks, wrapped to the help&apos;s width (no limit of length). A tick mark as the menu item Options &gt; Ticks draws.</extracomment>
        <translation>Piirrä radan poikki aikamerkki 500 s välein simuloitua aikaa.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <extracomment>orbline-trace --help, the description of the option --picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>Tallenna ajon jälkeen piirtoalue (720 x 540 pikseliä) PNG-kuvana. Kun valitsimella --speeds on useita nopeuksia, jokainen rata piirretään samaan näkymään omalla värillään ja nopeuksien selitteen kera. Tiedosto korvataan vasta, kun koko kuva on kirjoitettu; samanniminen laite, putki tai kansio hylätään.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <extracomment>orbline-trace --help, the description of the option --max-calls N, wrapped to the help&apos;s width (no limit of length). Stop is the menu item Simulate &gt; Stop: write its name as the menu does; the run is stopped the same way.</extracomment>
        <translation>Pysäytä ajo, joka ei ole päättynyt N askelkutsun jälkeen, samoin kuin ”Pysäytä” tekee. Oletus: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <extracomment>orbline-trace --help, the description of the option --every K, wrapped to the help&apos;s width (no limit of length). A row is a line of the CSV output.</extracomment>
        <translation>Kirjoita vain joka K:s rivi sekä viimeinen. Oletus: 1.</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <extracomment>orbline-trace --help, the description of the option --summary, wrapped to the help&apos;s width (no limit of length). Summary is the heading of the part of the help below: use the same word.</extracomment>
        <translation>Kirjoita ajosta yksi yhteenvetorivi kutsukohtaisten rivien sijaan (katso Yhteenveto alla).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>orbline-trace --help, the description of the option --speeds LIST, wrapped to the help&apos;s width (no limit of length). LIST, --summary and --speed stay as they are. FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Aja joukko lähtönopeuksia, kukin omana ajonaan muilla valitsimilla, ja kirjoita yksi yhteenvetorivi kutakin nopeutta kohden LIST-järjestyksessä. LIST on pilkuin eroteltu luettelo (7.715,8.3,9.5) tai väli FROM:TO:STEP molemmat päät mukaan lukien (6:12:0.5); enintään 10000 ajoa. Sisältää valitsimen --summary; ei yhdessä valitsimen --speed kanssa.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <extracomment>orbline-trace --help, the description of the option --help, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>Näytä tämä teksti.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <extracomment>orbline-trace --help, the description of the option --version, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>Näytä ohjelman nimi ja versio.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <extracomment>orbline-trace --help, the meaning of the column call of the CSV rows, after the column&apos;s name. A call is one call of the integration step.</extracomment>
        <translation>kutsun numero, alkaen 1:stä</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <extracomment>orbline-trace --help, the meaning of the column t of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>simuloitu aika, s (aikanäyttö näyttää sen pyöristettynä)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <extracomment>orbline-trace --help, the meaning of the column x, y of the CSV rows, after the column&apos;s name. The line break is the English layout only.</extracomment>
        <translation>paikka, m; Maan keskipiste on origo, lähtöpiste on positiivisella x-akselilla</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <extracomment>orbline-trace --help, the meaning of the column vx, vy of the CSV rows, after the column&apos;s name. Leapfrog is the name of the integration method.</extracomment>
        <translation>nopeus, m/s: leapfrog-menetelmän nopeus, puoli askelta (5 s) paikan jäljessä</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>orbline-trace --help, the meaning of the column state of the CSV rows, after the column&apos;s name. The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>ajon tila: running, closed (rata on sulkeutunut; seuraava kutsu päättää ajon), finished (tämä kutsu päätti ajon) tai stopped (--max-calls pysäytti ajon tämän kutsun jälkeen)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <extracomment>orbline-trace --help, the meaning of the column r of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>etäisyys Maan keskipisteestä, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <extracomment>orbline-trace --help, the meaning of the column v of the CSV rows, after the column&apos;s name. The magnitude of the velocity.</extracomment>
        <translation>nopeuden suuruus vx:stä ja vy:stä, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <extracomment>orbline-trace --help, the meaning of the column energy of the CSV rows, after the column&apos;s name. Energy per kilogram of the satellite.</extracomment>
        <translation>radan ominaisenergia v^2/2 - G M / r, J/kg (v puoli askelta jäljessä)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <extracomment>orbline-trace --help, the meaning of the column speed of the summary rows, after the column&apos;s name.</extracomment>
        <translation>lähtönopeus, km/s, vähimmällä numeromäärällä, joka luetaan takaisin samaksi arvoksi</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <extracomment>orbline-trace --help, the meaning of the column outcome of the summary rows, after the column&apos;s name. The end line is the last line on standard error, described at the end of the help.</extracomment>
        <translation>miksi ajo päättyi, kuten loppurivi sen sanoo, lainausmerkeissä</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <extracomment>orbline-trace --help, the meaning of the column calls, t_end of the summary rows, after the column&apos;s name.</extracomment>
        <translation>askelkutsujen määrä ja aika viimeisen jälkeen, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <extracomment>orbline-trace --help, the meaning of the column r_min_km, r_max_km of the summary rows, after the column&apos;s name. perigee_alt_km and apogee_alt_km are column names and stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>pienin ja suurin etäisyys Maan keskipisteestä kutsujen aikana, km; perigee_alt_km, apogee_alt_km samat Maan 6370 km:n säteen yläpuolella</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <extracomment>orbline-trace --help, the meaning of the column period_s of the summary rows, after the column&apos;s name. The launch ray is the half-line from the Earth&apos;s centre through the launch point.</extracomment>
        <translation>ensimmäisen paluun aika lähtösäteelle (puolisuoralle Maan keskipisteestä lähtöpisteen kautta eli positiiviselle x-akselille, ylitettynä liikkeen suuntaan), lineaarisesti interpoloituna sitä ympäröivien kahden kutsun välillä, s; tyhjä, jos ajo päättyy ennen sitä</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <extracomment>orbline-trace --help, the meaning of the column kepler_period_s of the summary rows, after the column&apos;s name. The formula stays as it is.</extracomment>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), lähdöstä kohdassa r0 = 6690 km, s; tyhjä, kun lähdön energia ei ole negatiivinen</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <extracomment>orbline-trace --help, the meaning of the column eccentricity of the summary rows, after the column&apos;s name. Completes the column&apos;s name: the eccentricity of the Kepler orbit that the launch gives.</extracomment>
        <translation>lähdön antaman Keplerin radan</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>orbline-trace --help, the word before the command lines at its start. One word.</extracomment>
        <translation>Käyttö:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <extracomment>orbline-trace --help, the first paragraph, after the command lines. Start is the menu item Simulate &gt; Start. The line break is the English layout only.</extracomment>
        <translation>Laskee ORBLINEn radan ilman ikkunaa täsmälleen niin kuin ohjelma laskee sen Käynnistä-komennon jälkeen ja kirjoittaa yhden CSV-rivin integrointiaskelta kohden vakiotulosteeseen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>orbline-trace --help, the heading of the list of options.</extracomment>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <extracomment>orbline-trace --help, the paragraph before the columns of the rows; the header&apos;s column names stay as they are.</extracomment>
        <translation>Sarakkeet (otsikkorivi call,t,x,y,vx,vy,state,r,v,energy), yksi rivi askelkutsua kohden, arvot kutsun palattua:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the rows; float is the C++ type and stays as it is.</extracomment>
        <translation>t:llä, x:llä, y:llä, vx:llä ja vy:llä on 9 merkitsevää numeroa, ja ne luetaan takaisin samaksi floatiksi.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <extracomment>orbline-trace --help, the heading of the part on the summary rows, followed on the next line by their header.</extracomment>
        <translation>Yhteenveto (--summary, --speeds): yksi rivi ajoa kohden, otsikkorivinä</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the summary rows.</extracomment>
        <translation>Luvuissa on 9 merkitsevää numeroa. Valitsimen --speeds epäonnistunut ajo ilmoitetaan vakiovirhetulosteeseen nopeuksineen, ja paluuarvo on 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <extracomment>orbline-trace --help, the word before an example command line. One word.</extracomment>
        <translation>Esimerkki:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <extracomment>orbline-trace --help, followed on the next line by the end line, which stays English: end: REASON after N calls, time display T.</extracomment>
        <translation>Viimeinen rivi vakiovirhetulosteessa on</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>orbline-trace --help, the sentence after the end line. The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>jossa REASON on yksi seuraavista: duration, one revolution, left the plot, hit the Earth, stopped.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <extracomment>orbline-trace --help, the last paragraph.</extracomment>
        <translation>Paluuarvo: 0 ajon jälkeen, 1 kun rivejä tai kuvaa ei voi kirjoittaa, 2 virheellisistä argumenteista, valitsimen --picture kohteesta, joka ei ole tavallinen tiedosto, tai suljetusta vakiotulosteesta.</translation>
    </message>
    <message>
        <source>(max - min) over the calls of the specific orbital
energy divided by the launch&apos;s kinetic energy v0^2 / 2, and of the
specific angular momentum x vy - y vx divided by its launch value
r0 v0; both from the position and the leapfrog velocity of the rows,
which is half a step (5 s) behind; empty for a launch speed of 0,
which has neither</source>
        <extracomment>orbline-trace --help, the meaning of the column energy_drift, momentum_drift of the summary rows, after the column&apos;s name. (max - min), v0^2 / 2, x vy - y vx and r0 v0 stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>(max - min) kutsujen yli radan ominaisenergiasta jaettuna lähdön liike-energialla v0^2 / 2 ja ominaisliikemäärämomentista x vy - y vx jaettuna sen lähtöarvolla r0 v0; molemmat rivien paikasta ja leapfrog-nopeudesta, joka on puoli askelta (5 s) jäljessä; tyhjä, kun lähtönopeus on 0, jolloin kumpaakaan ei ole</translation>
    </message>
    <message>
        <source>After a single run (not with --speeds), save a figure of the altitude, the speed and the specific orbital energy over the simulated time, as three panels over one time axis, as a PNG image of 1200 x 900 pixels. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --plot FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds and --picture stay as they are.</extracomment>
        <translation>Yksittäisen ajon jälkeen (ei valitsimen --speeds kanssa) tallentaa kuvion korkeudesta, nopeudesta ja radan ominaisenergiasta, vaaka-akselina simuloitu aika, kolmena paneelina yhteisen aika-akselin päällä, PNG-kuvana, jonka koko on 1200 x 900 pikseliä. Kirjoitetaan ja torjutaan kuten --picture.</translation>
    </message>
    <message>
        <source>With --speeds, save Kepler&apos;s third law as a PNG image of 1200 x 900 pixels: T^2 against a^3 for every run whose period_s was measured, a = (r_min + r_max) / 2, with the line T^2 = 4 pi^2 a^3 / G M of the program&apos;s G and M. Without such a run the figure says so. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --kepler-picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds, period_s and --picture stay as they are; T^2, a^3, r_min, r_max and 4 pi^2 a^3 / G M are formulas.</extracomment>
        <translation>Valitsimen --speeds kanssa tallentaa Keplerin kolmannen lain PNG-kuvana, jonka koko on 1200 x 900 pikseliä: T^2 a^3:n funktiona jokaiselle ajolle, jonka kiertoaika (period_s) mitattiin, a = (r_min + r_max) / 2, sekä suora T^2 = 4 pi^2 a^3 / G M ohjelman G:stä ja M:stä. Jos sellaista ajoa ei ole, kuvio kertoo sen. Kirjoitetaan ja torjutaan kuten --picture.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each on a thread of its own. Default: the number of processor cores. At most 256.</source>
        <extracomment>orbline-trace --help, the description of the option --jobs N, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>Aja valitsimen --speeds ajoista enintään N kerralla, kukin omassa säikeessään. Oletus: suoritinytimien määrä. Enintään 256.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Tuntematon valitsin &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that takes no value, as typed.</extracomment>
        <translation>Odottamaton arvo valitsimen &apos;%1&apos; jälkeen.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that needs a value, as typed.</extracomment>
        <translation>Arvo puuttuu valitsimen &apos;%1&apos; jälkeen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value must be an integer 1 or greater (--max-calls, --every, --jobs). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; ei ole kokonaisluku, joka on vähintään 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an argument that is no option, as typed.</extracomment>
        <translation>odottamaton argumentti &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --picture stays as it is.</extracomment>
        <translation>--picture: tiedostonimi on tyhjä</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The option names stay as they are.</extracomment>
        <translation>--speed ja --speeds eivät käy yhdessä</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. It was started with its standard output closed, so its rows would have nowhere to go.</extracomment>
        <translation>vakiotuloste on suljettu</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>ohjetta ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>versiota ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the file name, %2 the reason.</extracomment>
        <translation>kuvaa %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>yhteenvetorivejä ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>rivejä ei voi kirjoittaa: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; tuottaa yli %2 ajoa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; ei ole pilkuin eroteltu nopeusluettelo eikä väli FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; välissä &quot;%3&quot; ei ole luku</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>välin &quot;%1&quot; STEP on 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>välin &quot;%1&quot; STEP vie poispäin TO:sta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; luettelossa &quot;%2&quot; ei ole luku</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the launch speed, %2 why the run failed (the system&apos;s reason).</extracomment>
        <translation>ajo nopeudella %1 km/s epäonnistui: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds gave the path for the picture of --picture.</extracomment>
        <translation>mikään ajo ei antanut kuvaansa</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The offscreen screen is the invisible screen on which the picture is drawn without a window; it could not be queried. %1 is the reason.</extracomment>
        <translation>näkymätöntä näyttöä (offscreen) ei voi kuvata: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, cannot write the picture of --picture.</extracomment>
        <translation>WebAssembly-versio ei kirjoita kuvaa</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, refuses the option. %1 is the option.</extracomment>
        <translation>%1: ei käytettävissä WebAssembly-versiossa</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number (use a point: 9.5)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value of an option that takes a number, such as 9,5 typed with a decimal comma: the brackets say that the number is written with a decimal point, whatever the language (keep 9.5). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; ei ole luku (käytä pistettä: 9.5)</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--plot, --kepler-picture).</extracomment>
        <translation>%1: tiedostonimi on tyhjä</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are: the first is only given with the second.</extracomment>
        <translation>%1 vaatii valitsimen %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are.</extracomment>
        <translation>%1 ja %2 eivät käy yhdessä</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--picture, --plot, --kepler-picture), %2 the file name as typed.</extracomment>
        <translation>%1: &quot;%2&quot; on olemassa eikä ole tavallinen tiedosto (vaan laite, putki tai kansio)</translation>
    </message>
    <message>
        <source>%1: no run measured a period; the figure says so</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds came back to the launch ray, so the figure shows no points. %1 is the option (--kepler-picture).</extracomment>
        <translation>%1: yksikään ajo ei mitannut kiertoaikaa; kuvio kertoo sen</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³</source>
        <extracomment>The title of the figure of --kepler-picture. T² and a³ stay as they are.</extracomment>
        <translation>Keplerin kolmas laki: T² a³:n funktiona</translation>
    </message>
    <message>
        <source>No run of this family came back to its launch point before it ended, so there is no measured period to plot. Try a longer --duration or the speeds of closed orbits.</source>
        <extracomment>The words of the figure of --kepler-picture when no run of the family came back to the launch ray before it ended.</extracomment>
        <translation>Yksikään tämän perheen ajo ei palannut lähtöpisteeseensä ennen loppuaan, joten piirrettävää mitattua kiertoaikaa ei ole. Kokeile pidempää valitsimen --duration arvoa tai nopeuksia, joilla rata sulkeutuu.</translation>
    </message>
    <message>
        <source>a³, the semi-major axis cubed (%1 m³)</source>
        <extracomment>The label of the x axis of the figure of --kepler-picture. a³ stays as it is; %1 is a power of ten such as 10²¹, the unit is m³.</extracomment>
        <translation>a³, isoakselin puolikas kolmanteen (%1 m³)</translation>
    </message>
    <message>
        <source>T², the period squared (%1 s²)</source>
        <extracomment>The label of the y axis of the figure of --kepler-picture. T² stays as it is; %1 is a power of ten such as 10⁸, the unit is s².</extracomment>
        <translation>T², kiertoaika toiseen (%1 s²)</translation>
    </message>
    <message>
        <source>%1, from the program&apos;s G and M</source>
        <extracomment>The legend of the line of the figure of --kepler-picture. %1 is its formula, T² = 4π² a³ / (G M), which stays as it is.</extracomment>
        <translation>%1, ohjelman G:stä ja M:stä</translation>
    </message>
    <message>
        <source>a run&apos;s measured period, with its launch speed</source>
        <extracomment>The legend of the points of the figure of --kepler-picture.</extracomment>
        <translation>ajon mitattu kiertoaika ja sen lähtönopeus</translation>
    </message>
    <message>
        <source>Launch at %1 km/s: altitude, speed and energy over time</source>
        <extracomment>The title of the figure of --plot. %1 is the launch speed, a number such as 9.5.</extracomment>
        <translation>Lähtö nopeudella %1 km/s: korkeus, nopeus ja energia ajan funktiona</translation>
    </message>
    <message>
        <source>altitude (km)</source>
        <extracomment>The label of the upper panel of the figure of --plot: the height above the Earth&apos;s surface, in km.</extracomment>
        <translation>korkeus (km)</translation>
    </message>
    <message>
        <source>speed (km/s)</source>
        <extracomment>The label of the middle panel of the figure of --plot, in km/s.</extracomment>
        <translation>nopeus (km/s)</translation>
    </message>
    <message>
        <source>energy (MJ/kg)</source>
        <extracomment>The label of the lower panel of the figure of --plot: the specific orbital energy, the energy per kilogram of the satellite, in MJ/kg.</extracomment>
        <translation>energia (MJ/kg)</translation>
    </message>
    <message>
        <source>simulated time (s)</source>
        <extracomment>The label of the time axis of the figure of --plot, in s.</extracomment>
        <translation>simuloitu aika (s)</translation>
    </message>
    <message>
        <source>perigee</source>
        <extracomment>The legend of the dashed lines of the figure of --plot: the moments of the perigee.</extracomment>
        <translation>perigeum</translation>
    </message>
    <message>
        <source>energy_drift (range of the energy / launch kinetic energy): %1</source>
        <extracomment>A note under the figure of --plot: how much the energy changes over the run. energy_drift is the name of the summary&apos;s column and stays as it is; %1 is a number.</extracomment>
        <translation>energy_drift (energian vaihteluväli / lähdön liike-energia): %1</translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %n calls (--max-calls) and was stopped</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --max-calls stays as it is; stopped as Simulate &gt; Stop does. %n is the number of calls of the step, 1 or more: give each plural form that your language takes.</extracomment>
        <translation>
            <numerusform>ajo ei ollut päättynyt %n kutsun jälkeen (--max-calls), ja se pysäytettiin</numerusform>
            <numerusform>ajo ei ollut päättynyt %n kutsun jälkeen (--max-calls), ja se pysäytettiin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Menu</source>
        <extracomment>The browser edition: the name of the menu bar for screen readers. One word.</extracomment>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Icon</source>
        <extracomment>The browser edition: the name of the picture in a message box or the about box, for screen readers. One word.</extracomment>
        <translation>Kuvake</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The browser edition: the button of its message boxes that closes them (and accepts what they ask). Room for about 10 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The browser edition: the button of a message box that asks a question and declines it. Room for about 10 characters.</extracomment>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <extracomment>The browser edition: the page&apos;s message after File &gt; Exit, in place of the program. One short sentence.</extracomment>
        <translation>Simulaatio on päättynyt.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The browser edition: the button under that message that loads the program again. Room for about 20 characters.</extracomment>
        <translation>Aloita uudelleen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The button of the menu bar that shows the page on the whole screen, for projection.</extracomment>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <extracomment>The browser edition: the description of the drawing area for screen readers before the program has described the picture. One sentence.</extracomment>
        <translation>Ratakuva: Maa, kuvaajan kehys mittakaavoineen ja piirretyt radat.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The browser edition: the elapsed time that screen readers say at most every 5 s during a run; %1 is the number of the time display, s the unit seconds.</extracomment>
        <translation>Aika: %1 s</translation>
    </message>
    <message>
        <source>The program file could not be loaded.</source>
        <extracomment>The page&apos;s message when the program&apos;s files could not be loaded (a proxy, a missing file): the first line of a box over the grey page. One sentence.</extracomment>
        <translation>Ohjelmatiedostoa ei voitu ladata.</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which the program needs.</source>
        <extracomment>The page&apos;s message when the browser has no WebAssembly: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>Tämä selain ei pysty suorittamaan WebAssemblyä, jota ohjelma tarvitsee.</translation>
    </message>
    <message>
        <source>The program stopped on an error while starting.</source>
        <extracomment>The page&apos;s message when the program stopped on an error while it was starting: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>Ohjelma pysähtyi virheeseen käynnistyessään.</translation>
    </message>
    <message>
        <source>The program has not started within a minute.</source>
        <extracomment>The page&apos;s message when the program has not started one minute after the page was opened: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>Ohjelma ei ole käynnistynyt minuutin kuluessa.</translation>
    </message>
    <message>
        <source>What to try:</source>
        <extracomment>The heading of the list of things to try below the page&apos;s message that the program could not start. A few words.</extracomment>
        <translation>Kokeile näitä:</translation>
    </message>
    <message>
        <source>Reload the page.</source>
        <extracomment>An item of the list of things to try when the program could not start. One sentence.</extracomment>
        <translation>Lataa sivu uudelleen.</translation>
    </message>
    <message>
        <source>Open the page in a current browser.</source>
        <extracomment>An item of the list of things to try when the program could not start: a browser that is up to date. One sentence.</extracomment>
        <translation>Avaa sivu ajantasaisessa selaimessa.</translation>
    </message>
    <message>
        <source>Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js.</source>
        <extracomment>An item of the list of things to try when the program could not be loaded, for pupils and teachers to pass on to the school&apos;s web administrator. orbline.wasm and orbline.js are file names: keep them as they are.</extracomment>
        <translation>Pyydä tämän sivuston ylläpitäjää varmistamaan, että palvelin jakaa tiedostot orbline.wasm ja orbline.js.</translation>
    </message>
    <message>
        <source>Or use the single file orbline.html, which works without a server.</source>
        <extracomment>The last item of the list of things to try when the program could not be loaded: the single file that runs from a USB stick or a shared drive. orbline.html is a file name: keep it as it is.</extracomment>
        <translation>Tai käytä yksittäistä tiedostoa orbline.html, joka toimii ilman palvelinta.</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: the browser could not store a copy of it (its storage may be full).</source>
        <extracomment>One line at the foot of the page when the browser could not keep its offline copy of the site because its storage is full or too small. The program still works. One or two sentences.</extracomment>
        <translation>Sivu toimii nyt, mutta se ei ole käytettävissä ilman verkkoyhteyttä: selain ei voinut tallentaa siitä kopiota (sen tallennustila voi olla täynnä).</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: a file of the site could not be fetched.</source>
        <extracomment>One line at the foot of the page when the offline copy failed because a file of the site could not be fetched. The program still works. One or two sentences.</extracomment>
        <translation>Sivu toimii nyt, mutta se ei ole käytettävissä ilman verkkoyhteyttä: sivuston tiedostoa ei voitu noutaa.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The button that hides the line about the offline copy, beside it at the foot of the page. One word, at most about 12 characters.</extracomment>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws: a family of launch speeds</source>
        <extracomment>The lesson page of the browser edition: its title (the browser&apos;s tab) and its heading. The page runs the program for several launch speeds and compares the orbits with Kepler&apos;s laws.</extracomment>
        <translation>Keplerin lait: joukko lähtönopeuksia</translation>
    </message>
    <message>
        <source>Back to the simulation</source>
        <extracomment>The lesson page: the link back to the program&apos;s page (the simulation itself). A few words.</extracomment>
        <translation>Takaisin simulaatioon</translation>
    </message>
    <message>
        <source>Launch speeds in km/s: FROM:TO:STEP or a list</source>
        <extracomment>The lesson page: the label of the field for the launch speeds. FROM:TO:STEP stays as it is (it is the syntax of the field, e.g. 6:12:0.5); a list is e.g. 7.715,8.3,9.5.</extracomment>
        <translation>Lähtönopeuksia (km/s): FROM:TO:STEP tai luettelo</translation>
    </message>
    <message>
        <source>Duration in s</source>
        <extracomment>The lesson page: the label of the field for the duration of every run, in seconds.</extracomment>
        <translation>Kesto sekunteina</translation>
    </message>
    <message>
        <source>Steps at most</source>
        <extracomment>The lesson page: the label of the field for the number of steps after which a run that has not ended is stopped. A few words.</extracomment>
        <translation>Enintään askelia</translation>
    </message>
    <message>
        <source>One revolution</source>
        <extracomment>The lesson page: a check box; every run ends after one revolution instead of after the duration, as the program&apos;s option of that name.</extracomment>
        <translation>Yksi kierros</translation>
    </message>
    <message>
        <source>Large scale</source>
        <extracomment>The lesson page: a check box; the picture uses the program&apos;s large scale.</extracomment>
        <translation>Karkea mittakaava</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The lesson page: the button that runs the family of launch speeds. One word.</extracomment>
        <translation>Laske</translation>
    </message>
    <message>
        <source>The orbits of the family, as orbline-trace draws them</source>
        <extracomment>The lesson page: the caption of the picture of all the orbits of the family, each in a colour of its own. orbline-trace is a name and stays as it is.</extracomment>
        <translation>Joukon radat, kuten orbline-trace ne piirtää</translation>
    </message>
    <message>
        <source>The family&apos;s runs, one row per launch speed</source>
        <extracomment>The lesson page: the caption of the table, which has one row for each launch speed.</extracomment>
        <translation>Joukon ajot, yksi rivi kunkin lähtönopeuden ajolle</translation>
    </message>
    <message>
        <source>Speed (km/s)</source>
        <extracomment>The lesson page: a column heading of the table, the launch speed in km/s.</extracomment>
        <translation>Nopeus (km/s)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The lesson page: a column heading of the table: how the run ended.</extracomment>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>Lowest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the least height above the Earth&apos;s surface (perigee) in km.</extracomment>
        <translation>Pienin korkeus (km)</translation>
    </message>
    <message>
        <source>Highest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the greatest height above the Earth&apos;s surface (apogee) in km.</extracomment>
        <translation>Suurin korkeus (km)</translation>
    </message>
    <message>
        <source>Period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the measured period (the time of the first return to the launch point&apos;s direction) in seconds.</extracomment>
        <translation>Kiertoaika (s)</translation>
    </message>
    <message>
        <source>Kepler&apos;s period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the period that Kepler&apos;s third law gives, in seconds.</extracomment>
        <translation>Keplerin kiertoaika (s)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <extracomment>The lesson page: a column heading of the table: the eccentricity of the orbit.</extracomment>
        <translation>Eksentrisyys</translation>
    </message>
    <message>
        <source>Energy drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the orbital energy varies during the run (the integrator&apos;s error).</extracomment>
        <translation>Energian ajautuma</translation>
    </message>
    <message>
        <source>Momentum drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the angular momentum varies during the run.</extracomment>
        <translation>Liikemäärämomentin ajautuma</translation>
    </message>
    <message>
        <source>Drifts: the range over the run, relative to the launch value.</source>
        <extracomment>The lesson page: the note under the table on the two drift columns: each is the range (greatest minus least) over the run, divided by its value at the launch.</extracomment>
        <translation>Ajautuma: vaihteluväli ajon aikana suhteessa lähtöhetken arvoon.</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ran for its whole duration.</extracomment>
        <translation>kesto täyttyi</translation>
    </message>
    <message>
        <source>one revolution</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ended after one revolution.</extracomment>
        <translation>yksi kierros</translation>
    </message>
    <message>
        <source>left the plot</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite left the plot frame.</extracomment>
        <translation>poistui kuvaajasta</translation>
    </message>
    <message>
        <source>hit the Earth</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite fell onto the Earth.</extracomment>
        <translation>osui Maahan</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that was stopped after the most steps.</extracomment>
        <translation>pysäytetty</translation>
    </message>
    <message>
        <source>Show the run at %1 km/s</source>
        <extracomment>The lesson page: the name, for screen readers, of the button in a row of the table that shows that run over time below the table; %1 is the launch speed.</extracomment>
        <translation>Näytä ajo nopeudella %1 km/s</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³ of the closed orbits</source>
        <extracomment>The lesson page: the caption of the figure of Kepler&apos;s third law: the square of the period T against the cube of the semi-major axis a. Keep T² and a³.</extracomment>
        <translation>Keplerin kolmas laki: T² suhteessa a³:een jokaisen suljetun radan osalta</translation>
    </message>
    <message>
        <source>Closed orbits: %1. Each lies within %2 % of the line T² = 4π² a³ / (G M) through the origin, of slope %3 s² per km³.</source>
        <extracomment>The lesson page: the description of that figure for screen readers. %1 is the number of closed orbits, %2 the greatest deviation from the line in per cent, %3 the line&apos;s slope. Keep the formula as it is.</extracomment>
        <translation>Suljetut radat: %1. Jokainen on %2 %:n sisällä origon kautta kulkevasta suorasta T² = 4π² a³ / (G M), jonka kulmakerroin on %3 s² / km³.</translation>
    </message>
    <message>
        <source>No orbit of this family closed.</source>
        <extracomment>The lesson page: the description of that figure when no run of the family came back to its launch point.</extracomment>
        <translation>Mikään joukon rata ei sulkeutunut.</translation>
    </message>
    <message>
        <source>a³ (%1 km³)</source>
        <extracomment>The lesson page: the horizontal axis of Kepler&apos;s figure: the cube of the semi-major axis; %1 is a power of ten such as 10¹².</extracomment>
        <translation>a³ (%1 km³)</translation>
    </message>
    <message>
        <source>T² (%1 s²)</source>
        <extracomment>The lesson page: the vertical axis of Kepler&apos;s figure: the square of the period; %1 is a power of ten such as 10⁸.</extracomment>
        <translation>T² (%1 s²)</translation>
    </message>
    <message>
        <source>The run at %1 km/s</source>
        <extracomment>The lesson page: the heading of the run chosen in the table; %1 is its launch speed.</extracomment>
        <translation>Ajo nopeudella %1 km/s</translation>
    </message>
    <message>
        <source>Distance (km) and speed (m/s) over time (s): the speed is highest at perigee</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s distance from the Earth&apos;s centre and speed against time; perigee is the point nearest to the Earth.</extracomment>
        <translation>Etäisyys (km) ja nopeus (m/s) ajan (s) funktiona: nopeus on suurin perigeumissa</translation>
    </message>
    <message>
        <source>Energy (J/kg) over time (s): constant within the drift of the table</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s specific energy against time, which stays constant within the energy drift of the table.</extracomment>
        <translation>Energia (J/kg) ajan (s) funktiona: vakio taulukon ajautuman rajoissa</translation>
    </message>
    <message>
        <source>Table as CSV</source>
        <extracomment>The lesson page: a button that downloads the table as a CSV file. A few words.</extracomment>
        <translation>Taulukko CSV-tiedostona</translation>
    </message>
    <message>
        <source>Picture as PNG</source>
        <extracomment>The lesson page: a button that downloads the family&apos;s picture as a PNG file. A few words.</extracomment>
        <translation>Kuva PNG-tiedostona</translation>
    </message>
    <message>
        <source>Run as CSV</source>
        <extracomment>The lesson page: a button that downloads the rows of every step of the chosen run as a CSV file. A few words.</extracomment>
        <translation>Ajo CSV-tiedostona</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The lesson page: a button that prints the picture, Kepler&apos;s figure and the table. One word.</extracomment>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws</source>
        <extracomment>The browser edition: the link beside the menu bar to the lesson page, where a family of launch speeds is compared with Kepler&apos;s laws. A few words, at most about 16 characters.</extracomment>
        <translation>Keplerin lait</translation>
    </message>
    <message>
        <source>Runs finished: %1 of %2</source>
        <extracomment>The lesson page: the progress of the family: %1 of its %2 runs have finished. The numbers stand after the colon, so that no word has to agree with them.</extracomment>
        <translation>Valmiit ajot: %1/%2</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>Title of the main window, in its title bar; also the title printed above the picture. About 35 characters.</extracomment>
        <translation>Maan satelliitin simulaatio</translation>
    </message>
    <message>
        <source>Option error</source>
        <extracomment>Title of the message box shown when Large scale is chosen while Ticks is on. About 25 characters.</extracomment>
        <translation>Asetusvirhe</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <extracomment>The message of that box: at the large scale no tick marks can be drawn (they would be shorter than a pixel), so Large scale is refused while Ticks is on. One line of about 45 characters.</extracomment>
        <translation>Karkeassa mittakaavassa ei voi käyttää aikamerkkejä</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <extracomment>Title of the dialog of Options &gt; Motion, in its title bar: it sets the animation&apos;s pace, how fast the path is drawn on the screen, 1 slowest to 100 fastest. Not slow motion and not a physical speed; use the words of the Motion menu item. At most about 30 characters.</extracomment>
        <translation>Valitse animaation nopeus</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <extracomment>The prompt of that dialog, above the field: the animation&apos;s pace, 1 slowest to 100 fastest, not the satellite&apos;s speed. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
Animaation nopeus (1..100)</translation>
    </message>
    <message>
        <source>Type a whole number from 1 to 100</source>
        <extracomment>A line under the field of the Motion dialog when the dialog comes back because the number typed was outside 1 to 100; screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>Kirjoita kokonaisluku 1–100</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What screen readers call the about box (File &gt; About), which has no title bar of its own. The words of the menu item, without a &quot;&amp;&quot;.</extracomment>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <extracomment>Title of the first dialog of Simulate &gt; Start, in its title bar: it asks for the speed at which the satellite is launched horizontally, 320 km above the Earth&apos;s surface. At most about 30 characters, and the 320 km must stay visible.</extracomment>
        <translation>Vaakasuora lähtö, korkeus 320 km</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <extracomment>The prompt of that dialog, above the field: the launch speed in km/s (9.5 by default). Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
Alkunopeus yksikössä km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <extracomment>Title of the second dialog of Simulate &gt; Start, in its title bar: it asks how long the run lasts in simulated time (16000 s by default), not in time on the clock. At most about 30 characters.</extracomment>
        <translation>Kesto (simuloitu aika)</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <extracomment>The prompt of that dialog, above the field: the run&apos;s duration in seconds of simulated time. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
Kokonaisaika yksikössä s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The duration asked at Start has been simulated.</extracomment>
        <translation>aika kului loppuun</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite has gone once round the Earth (Options &gt; One revolution).</extracomment>
        <translation>yksi kierros tuli täyteen</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot on the left.</extracomment>
        <translation>satelliitti poistui kuvaajasta vasemmalle</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the top.</extracomment>
        <translation>satelliitti poistui kuvaajasta ylös</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the bottom.</extracomment>
        <translation>satelliitti poistui kuvaajasta alas</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite fell back onto the Earth&apos;s surface.</extracomment>
        <translation>satelliitti putosi Maahan</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The run ended for none of the reasons above.</extracomment>
        <translation>ajo keskeytettiin</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <extracomment>Last sentence of the picture&apos;s description for screen readers after a run: %1 is the least and %2 the greatest height of the path above the Earth&apos;s surface, in km.</extracomment>
        <translation>Lähimpänä Maan pintaa %1 km, kauimpana %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the large scale, which shows ten times more area than the small one. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Ratakuva karkeassa mittakaavassa, %1 km Maan keskipisteestä vasemmalle, %2 km siitä oikealle sekä %3 km ylös ja alas.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the small scale. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Ratakuva tarkassa mittakaavassa, %1 km Maan keskipisteestä vasemmalle, %2 km siitä oikealle sekä %3 km ylös ja alas.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when no path has been drawn.</extracomment>
        <translation>Rataa ei ole piirretty.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while a run is in progress. %1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Nopeudella %1 km/s ja %2 km pinnan yläpuolelta laukaistun satelliitin rata: ajo on käynnissä.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while the run is stopped (Simulate &gt; Stop). %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Nopeudella %1 km/s ja %2 km pinnan yläpuolelta laukaistun satelliitin rata: ajo on pysäytetty %3 s:n jälkeen.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after the run has ended. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Nopeudella %1 km/s ja %2 km pinnan yläpuolelta laukaistun satelliitin rata: ajo päättyi %3 s:n jälkeen: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after Simulate &gt; Reset. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Nopeudella %1 km/s ja %2 km pinnan yläpuolelta laukaistun satelliitin rata: ajo nollattiin %3 s:n jälkeen.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when exactly one path of an earlier run is drawn as well.</extracomment>
        <translation>Myös yhden aiemman ajon rata on piirretty.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area, the orbit plot, that screen readers say when it gets the focus, before its description. Use the words of the description (orbit plot) rather than one that alone could mean something else. One or two words.</extracomment>
        <translation>Ratakuva</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display that screen readers say before the simulated time in seconds. A few words.</extracomment>
        <translation>Kulunut aika</translation>
    </message>
    <message>
        <source>Type a number, such as 9.5</source>
        <extracomment>A line under the field of the launch speed and duration dialogs when a character or OK is refused; screen readers announce it. Write the example number as your language writes it (9,5 where the decimal sign is a comma). One line of at most about 35 characters.</extracomment>
        <translation>Kirjoita luku, esimerkiksi 9,5</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <extracomment>A line under the field of the Motion dialog when a character or OK is refused (only digits and a leading minus sign belong there); screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>Kirjoita kokonaisluku</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang de</source>
        <extracomment>Error on standard error when the program&apos;s --lang option has no language code after it. Keep &quot;--lang&quot; and &quot;de&quot; as they are (typed by the user). One line of about 60 characters.</extracomment>
        <translation>--lang tarvitsee kielikoodin, esimerkiksi --lang de</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang=de</source>
        <extracomment>The same error for --lang= written with an equals sign and nothing after it. Keep &quot;--lang=de&quot; as it is.</extracomment>
        <translation>--lang tarvitsee kielikoodin, esimerkiksi --lang=de</translation>
    </message>
    <message numerus="yes">
        <source>The paths of %n earlier runs are also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when paths of earlier runs are drawn as well. %n is the number of earlier runs, 2 or more (one has a sentence of its own); give each plural form that your language takes for such counts.</extracomment>
        <translation>
            <numerusform>Myös %n aiemman ajon rata on piirretty.</numerusform>
            <numerusform>Myös %n aiemman ajon radat on piirretty.</numerusform>
        </translation>
    </message>
</context>
</TS>
