<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Scritto in C++ con Qt
sul framework Champ</translation>
    </message>
    <message>
        <source>Version 2.05
July 2004</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Versione 2.05
luglio 2004</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Satellite terrestre simulato per le lezioni di fisica. Liberamente distribuibile.
Licenza: GPL-3.0-or-later

Contatto: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Save picture as</source>
        <translation>Salva immagine come</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Immagine BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <translation>Impossibile salvare l’immagine come «%1»:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Impossibile stampare l’immagine.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Salva immagine come…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name of the drawing area&apos;s context menu for screen readers.</extracomment>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <translation>Questo browser non permette a una pagina di mettere immagini negli appunti.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>%1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>Impossibile copiare l’immagine:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>%1 is the browser&apos;s reason.</extracomment>
        <translation>Impossibile salvare l’immagine:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <translation>il browser non ha prodotto alcuna immagine</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <translation>Non è un file normale ma un dispositivo, una pipe o una cartella, e viene lasciato com’è.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>Template CP_INPUTDIALOG, the caption.</extracomment>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Template EDIT_DIALOG, a control of kind static.</extracomment>
        <translation>Tempo:</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Cancella schermo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Simulazione</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Scala grande</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Tacche (ogni 500 s)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Una rivoluzione</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Velocità animazione</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <translation>Velocità orizzontale di lancio a 320 km sopra la Terra, km/s; i valori negativi lanciano in senso orario. Predefinito: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <translation>Durata della simulazione in tempo simulato, s; non usata con --one-revolution. Predefinito: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <translation>Terminare la simulazione dopo una rivoluzione invece che dopo la durata.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <translation>Usare la scala grande, dieci volte più grossolana della piccola.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <translation>Disegnare una tacca trasversale alla traiettoria ogni 500 s di tempo simulato.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <translation>Fermare, come Ferma, una simulazione non terminata dopo N chiamate del passo. Predefinito: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <translation>Scrivere solo una riga ogni K, e l’ultima. Predefinito: 1.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Mostrare questo testo.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <translation>Scrivere una riga di riepilogo per la simulazione invece di una riga per chiamata (vedi Riepilogo più sotto).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Simulare una famiglia di velocità di lancio, ciascuna come simulazione a sé con le altre opzioni, e scrivere una riga di riepilogo per velocità nell’ordine di LIST. LIST è un elenco separato da virgole (7.715,8.3,9.5) o un intervallo FROM:TO:STEP con entrambi gli estremi inclusi (6:12:0.5); al massimo 10000 simulazioni. Implica --summary; non insieme a --speed.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Mostrare il nome e la versione del programma.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <translation>numero della chiamata, da 1</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <translation>tempo simulato, s (l’indicatore del tempo lo mostra arrotondato)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <translation>posizione, m; il centro della Terra è l’origine, il punto di lancio sta sul semiasse x positivo</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <translation>velocità, m/s: la velocità del metodo leapfrog, mezzo passo (5 s) indietro rispetto alla posizione</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>lo stato della simulazione: running, closed (l’orbita si è chiusa; la chiamata successiva termina la simulazione), finished (questa chiamata ha terminato la simulazione) o stopped (--max-calls ha fermato la simulazione dopo questa chiamata)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <translation>distanza dal centro della Terra, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <translation>modulo della velocità da vx e vy, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <translation>energia orbitale specifica v^2/2 - G M / r, J/kg (con v mezzo passo indietro)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <translation>velocità di lancio, km/s, con il minimo di cifre che, rilette, danno lo stesso valore</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <translation>perché la simulazione è terminata, come dice la riga finale, tra virgolette</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <translation>chiamate del passo, e il tempo dopo l’ultima, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <translation>distanza minima e massima dal centro della Terra nell’insieme delle chiamate, km; perigee_alt_km, apogee_alt_km lo stesso sopra il raggio terrestre di 6370 km</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <translation>tempo del primo ritorno alla semiretta di lancio (il semiasse x positivo, attraversato nel verso del moto), interpolato linearmente tra le due chiamate prima e dopo, s; vuoto se la simulazione termina prima</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), dal lancio a r0 = 6690 km, s; vuoto se l’energia di lancio non è negativa</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <translation>dell’orbita kepleriana data dal lancio</translation>
    </message>
    <message>
        <source>(max - min) / |mean| over the calls of the specific
orbital energy and of the specific angular momentum x vy - y vx,
both from the position and the leapfrog velocity of the rows, which
is half a step (5 s) behind; empty when the mean is 0</source>
        <translation>(max - min) / |mean| nell’insieme delle chiamate, dell’energia orbitale specifica e del momento angolare specifico x vy - y vx, entrambi dalla posizione e dalla velocità leapfrog delle righe, che è mezzo passo (5 s) indietro; vuoto se la media è 0</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <translation>Calcola l’orbita di ORBLINE senza finestra, esattamente come il programma dopo Avvia, e scrive una riga CSV per passo di integrazione sull’output standard.</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <translation>Colonne (intestazione call,t,x,y,vx,vy,state,r,v,energy), una riga per chiamata del passo, con i valori al ritorno della chiamata:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <translation>t, x, y, vx e vy hanno 9 cifre significative e, rilette, danno lo stesso float.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <translation>Riepilogo (--summary, --speeds): una riga per simulazione, con l’intestazione</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <translation>I numeri hanno 9 cifre significative. Una simulazione di --speeds che fallisce è segnalata con la sua velocità sullo standard error, e il codice di uscita è 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <translation>L’ultima riga sullo standard error è</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>dove REASON è una delle parole duration, one revolution, left the plot, hit the Earth, stopped.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <translation>Dopo la simulazione, salvare l’area di disegno (720 x 540 pixel) come immagine PNG. Con più --speeds, ogni orbita è disegnata sulla stessa scena in un colore proprio, con una legenda delle velocità. Il file viene sostituito solo quando l’immagine è scritta per intero; un dispositivo, una pipe o una cartella con quel nome viene rifiutato.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each in a process of its own. Default: the number of processor cores. At most 256, and fewer where the limit of open files (ulimit -n) leaves room for fewer; every run is made all the same.</source>
        <translation>Eseguire al massimo N simulazioni di --speeds alla volta, ciascuna in un processo proprio. Predefinito: il numero di core del processore. Al massimo 256, e meno dove il limite dei file aperti (ulimit -n) lascia posto per meno; tutte le simulazioni vengono comunque eseguite.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <translation>Codice di uscita: 0 dopo una simulazione, 1 se le righe o l’immagine non possono essere scritte, 2 per argomenti errati, un --picture che non è un file normale o l’output standard chiuso.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that takes no value, as typed.</extracomment>
        <translation>Valore inatteso dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that needs a value, as typed.</extracomment>
        <translation>Valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; non è un numero intero di almeno 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option, as typed.</extracomment>
        <translation>argomento inatteso &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <translation>--picture: il nome del file è vuoto</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <translation>--speed e --speeds non si possono usare insieme</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>impossibile scrivere l’immagine %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>%1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; dà più di %2 simulazioni</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>%1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; non è né un elenco di velocità separate da virgole né un intervallo FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>%1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; di &quot;%3&quot; non è un numero</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>%1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>lo STEP di &quot;%1&quot; è 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>%1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>lo STEP di &quot;%1&quot; si allontana da TO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>%1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; in &quot;%2&quot; non è un numero</translation>
    </message>
    <message>
        <source>cannot write the picture: the drawing area is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>%1 x %2 is the size of the drawing area in pixels, %3 x %4 that of the picture.</extracomment>
        <translation>impossibile scrivere l’immagine: l’area di disegno è di %1 x %2 pixel, non %3 x %4</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere le righe: %1</translation>
    </message>
    <message>
        <source>the run had not ended after %1 calls (--max-calls) and was stopped</source>
        <extracomment>%1 is the number of calls of the step.</extracomment>
        <translation>la simulazione non era terminata dopo %1 chiamate (--max-calls) ed è stata fermata</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile avviare %1: %2</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminata dal segnale %1</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>no summary row</source>
        <translation>nessuna riga di riepilogo</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>%1 is the launch speed, %2 why the run failed (&quot;exit code 1: ...&quot;).</extracomment>
        <translation>la simulazione a %1 km/s è fallita: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <translation>nessuna simulazione ha dato la sua immagine</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>impossibile descrivere lo schermo senza visualizzazione: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <translation>la versione WebAssembly non scrive immagini</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>%1 is the option.</extracomment>
        <translation>%1: non disponibile nella versione WebAssembly</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>l’output standard è chiuso</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere la guida: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere la versione: %1</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere le righe di riepilogo: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>%1 is the file name as typed.</extracomment>
        <translation>--picture: &quot;%1&quot; esiste e non è un file normale (è un dispositivo, una pipe o una cartella)</translation>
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
        <translation>Icona</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <translation>La simulazione è terminata.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <translation>Il grafico dell’orbita: la Terra, la cornice del grafico con la sua scala e le traiettorie disegnate.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The elapsed time for screen readers; %1 is the number of the time display.</extracomment>
        <translation>Tempo: %1 s</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <translation>Simulazione di un satellite terrestre</translation>
    </message>
    <message>
        <source>Option error</source>
        <translation>Errore nelle opzioni</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <translation>Niente tacche con la scala grande</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <translation>Scegli il rallentamento</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <translation>
Velocità relativa (1..100)</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <translation>Velocità orizzontale a 320 km di quota</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <translation>
Velocità iniziale in km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <translation>Durata in tempo reale</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <translation>
Tempo totale in s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, after &quot;the run ended after %3 s:&quot;.</extracomment>
        <translation>il tempo era scaduto</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <translation>si è chiusa una rivoluzione</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <translation>il satellite è uscito dal grafico a sinistra</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <translation>il satellite è uscito dal grafico in alto</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <translation>il satellite è uscito dal grafico in basso</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <translation>il satellite ha colpito la Terra</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <translation>la simulazione è stata interrotta</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <translation>Distanza minima dalla superficie terrestre %1 km, massima %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Grafico dell’orbita in scala grande, da %1 km a sinistra del centro della Terra a %2 km alla sua destra e %3 km sopra e sotto.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Grafico dell’orbita in scala piccola, da %1 km a sinistra del centro della Terra a %2 km alla sua destra e %3 km sopra e sotto.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <translation>Non è disegnata alcuna traiettoria.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Traiettoria di un satellite lanciato a %1 km/s, %2 km sopra la superficie: la simulazione è in corso.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Traiettoria di un satellite lanciato a %1 km/s, %2 km sopra la superficie: la simulazione è ferma dopo %3 s.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Traiettoria di un satellite lanciato a %1 km/s, %2 km sopra la superficie: la simulazione è terminata dopo %3 s: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Traiettoria di un satellite lanciato a %1 km/s, %2 km sopra la superficie: la simulazione è stata azzerata dopo %3 s.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <translation>È disegnata anche la traiettoria di una simulazione precedente.</translation>
    </message>
    <message>
        <source>The paths of %1 earlier runs are also drawn.</source>
        <extracomment>%1 is the number of earlier runs, 2 or more.</extracomment>
        <translation>Sono disegnate anche le traiettorie di %1 simulazioni precedenti.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area for screen readers.</extracomment>
        <translation>Orbita</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display for screen readers.</extracomment>
        <translation>Tempo trascorso</translation>
    </message>
</context>
</TS>
