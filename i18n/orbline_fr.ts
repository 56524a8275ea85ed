<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Écrit en C++ avec Qt
sur le framework Champ</translation>
    </message>
    <message>
        <source>Version 2.05
July 2004</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Version 2.05
Juillet 2004</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Simulation d’un satellite terrestre pour l’enseignement de la physique. Diffusion libre.
Licence&#xa0;: GPL-3.0-or-later

Contact&#xa0;: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Save picture as</source>
        <translation>Enregistrer l’image sous</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <translation>L’image n’a pas pu être enregistrée sous «&#xa0;%1&#xa0;»&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L’image n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Enregistrer l’image sous…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name of the drawing area&apos;s context menu for screen readers.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <translation>Ce navigateur ne permet pas à une page de mettre des images dans le presse-papiers.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>%1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>L’image n’a pas pu être copiée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>%1 is the browser&apos;s reason.</extracomment>
        <translation>L’image n’a pas pu être enregistrée&#xa0;:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <translation>le navigateur n’a produit aucune image</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un périphérique, un tube ou un dossier, qui est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>Template CP_INPUTDIALOG, the caption.</extracomment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Template EDIT_DIALOG, a control of kind static.</extracomment>
        <translation>Temps&#xa0;:</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Effacer l’écran</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Simulation</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Ré&amp;initialiser</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Grande échelle</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Marques (toutes les 500 s)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Une révolution</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Vitesse d’animation</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <translation>Vitesse de lancement horizontale à 320 km d’altitude, km/s&#xa0;; une valeur négative lance dans le sens horaire. Par défaut&#xa0;: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <translation>Durée de la simulation en temps simulé, s&#xa0;; sans effet avec --one-revolution. Par défaut&#xa0;: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <translation>Terminer la simulation après une révolution au lieu de la durée.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <translation>Utiliser la grande échelle, dix fois plus grossière que la petite.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <translation>Tracer une marque en travers de la trajectoire toutes les 500 s de temps simulé.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <translation>Arrêter, comme Arrêter, une simulation qui n’est pas terminée après N appels du pas. Par défaut&#xa0;: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <translation>N’écrire qu’une ligne sur K, et la dernière. Par défaut&#xa0;: 1.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <translation>Écrire une ligne de résumé pour la simulation au lieu d’une ligne par appel (voir Résumé plus bas).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Simuler une famille de vitesses de lancement, chacune comme une simulation à part avec les autres options, et écrire une ligne de résumé par vitesse dans l’ordre de LIST. LIST est une liste séparée par des virgules (7.715,8.3,9.5) ou un intervalle FROM:TO:STEP, bornes comprises (6:12:0.5)&#xa0;; au plus 10000 simulations. Implique --summary&#xa0;; pas avec --speed.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Afficher le nom et la version du programme.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <translation>numéro de l’appel, à partir de 1</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <translation>temps simulé, s (l’affichage du temps le montre arrondi)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <translation>position, m&#xa0;; le centre de la Terre est l’origine, le point de lancement est sur le demi-axe des x positifs</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <translation>vitesse, m/s&#xa0;: la vitesse du schéma saute-mouton, en retard d’un demi-pas (5 s) sur la position</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>l’état de la simulation&#xa0;: running, closed (l’orbite s’est refermée&#xa0;; l’appel suivant termine la simulation), finished (cet appel a terminé la simulation) ou stopped (--max-calls a arrêté la simulation après cet appel)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <translation>distance au centre de la Terre, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <translation>norme de la vitesse calculée à partir de vx et vy, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <translation>énergie orbitale massique v^2/2 - G M / r, J/kg (avec v en retard d’un demi-pas)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <translation>vitesse de lancement, km/s, avec le moins de chiffres possible qui redonnent la même valeur à la relecture</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <translation>pourquoi la simulation s’est terminée, comme le dit la ligne de fin, entre guillemets</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <translation>appels du pas, et le temps après le dernier, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <translation>plus petite et plus grande distance au centre de la Terre sur l’ensemble des appels, km&#xa0;; perigee_alt_km, apogee_alt_km les mêmes au-dessus du rayon terrestre de 6370 km</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <translation>temps du premier retour sur la demi-droite de lancement (le demi-axe des x positifs, franchi dans le sens du mouvement), interpolé linéairement entre les deux appels qui l’encadrent, s&#xa0;; vide si la simulation se termine avant</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), d’après le lancement à r0 = 6690 km, s&#xa0;; vide si l’énergie de lancement n’est pas négative</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <translation>de l’orbite de Kepler issue du lancement</translation>
    </message>
    <message>
        <source>(max - min) / |mean| over the calls of the specific
orbital energy and of the specific angular momentum x vy - y vx,
both from the position and the leapfrog velocity of the rows, which
is half a step (5 s) behind; empty when the mean is 0</source>
        <translation>(max - min) / |mean| sur l’ensemble des appels, de l’énergie orbitale massique et du moment cinétique massique x vy - y vx, tous deux calculés à partir de la position et de la vitesse saute-mouton des lignes, en retard d’un demi-pas (5 s)&#xa0;; vide si la moyenne est 0</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <translation>Calcule l’orbite d’ORBLINE sans fenêtre, exactement comme le programme après Démarrer, et écrit une ligne CSV par pas d’intégration sur la sortie standard.</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <translation>Colonnes (en-tête call,t,x,y,vx,vy,state,r,v,energy), une ligne par appel du pas, avec les valeurs au retour de l’appel&#xa0;:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <translation>t, x, y, vx et vy ont 9 chiffres significatifs et redonnent le même float à la relecture.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <translation>Résumé (--summary, --speeds)&#xa0;: une ligne par simulation, avec l’en-tête</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <translation>Les nombres ont 9 chiffres significatifs. Une simulation de --speeds qui échoue est signalée avec sa vitesse sur la sortie d’erreur standard, et le code de sortie est 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemple&#xa0;:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <translation>La dernière ligne sur la sortie d’erreur standard est</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>où REASON est l’un des mots duration, one revolution, left the plot, hit the Earth, stopped.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <translation>Après la simulation, enregistrer la zone de dessin (720 x 540 pixels) en image PNG. Avec plusieurs --speeds, chaque orbite est tracée sur la même scène dans une couleur propre, avec une légende des vitesses. Le fichier n’est remplacé qu’une fois l’image entière écrite&#xa0;; un périphérique, un tube ou un dossier de ce nom est refusé.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each in a process of its own. Default: the number of processor cores. At most 256, and fewer where the limit of open files (ulimit -n) leaves room for fewer; every run is made all the same.</source>
        <translation>Exécuter au plus N simulations de --speeds à la fois, chacune dans son propre processus. Par défaut&#xa0;: le nombre de cœurs du processeur. Au plus 256, et moins là où la limite des fichiers ouverts (ulimit -n) ne laisse de place que pour moins&#xa0;; toutes les simulations sont tout de même faites.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <translation>Code de sortie&#xa0;: 0 après une simulation, 1 si les lignes ou l’image ne peuvent pas être écrites, 2 pour des arguments incorrects, un --picture qui n’est pas un fichier ordinaire ou une sortie standard fermée.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Option inconnue &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that takes no value, as typed.</extracomment>
        <translation>Valeur inattendue après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that needs a value, as typed.</extracomment>
        <translation>Valeur manquante après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1&#xa0;: &quot;%2&quot; n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1&#xa0;: &quot;%2&quot; n’est pas un nombre entier d’au moins 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option, as typed.</extracomment>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <translation>--picture&#xa0;: le nom de fichier est vide</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <translation>--speed et --speeds ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>impossible d’écrire l’image %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>%1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; donne plus de %2 simulations</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>%1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; n’est ni une liste de vitesses séparées par des virgules ni un intervalle FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>%1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; de &quot;%3&quot; n’est pas un nombre</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>%1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>le STEP de &quot;%1&quot; vaut 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>%1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>le STEP de &quot;%1&quot; s’éloigne de TO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>%1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; dans &quot;%2&quot; n’est pas un nombre</translation>
    </message>
    <message>
        <source>cannot write the picture: the drawing area is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>%1 x %2 is the size of the drawing area in pixels, %3 x %4 that of the picture.</extracomment>
        <translation>impossible d’écrire l’image&#xa0;: la zone de dessin fait %1 x %2 pixels, et non %3 x %4</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire les lignes&#xa0;: %1</translation>
    </message>
    <message>
        <source>the run had not ended after %1 calls (--max-calls) and was stopped</source>
        <extracomment>%1 is the number of calls of the step.</extracomment>
        <translation>la simulation n’était pas terminée après %1 appels (--max-calls) et a été arrêtée</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>tuée par le signal %1</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>no summary row</source>
        <translation>aucune ligne de résumé</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>%1 is the launch speed, %2 why the run failed (&quot;exit code 1: ...&quot;).</extracomment>
        <translation>la simulation à %1 km/s a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <translation>aucune simulation n’a fourni son image</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>impossible de décrire l’écran sans affichage&#xa0;: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <translation>la version WebAssembly n’écrit pas d’image</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>%1 is the option.</extracomment>
        <translation>%1&#xa0;: non disponible dans la version WebAssembly</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>la sortie standard est fermée</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire l’aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire la version&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire les lignes de résumé&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>%1 is the file name as typed.</extracomment>
        <translation>--picture&#xa0;: &quot;%1&quot; existe et n’est pas un fichier ordinaire (c’est un périphérique, un tube ou un dossier)</translation>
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
        <translation>Icône</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <translation>La simulation est terminée.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <translation>Le graphique de l’orbite&#xa0;: la Terre, le cadre du graphique avec son échelle, et les trajectoires tracées.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The elapsed time for screen readers; %1 is the number of the time display.</extracomment>
        <translation>Temps&#xa0;: %1 s</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <translation>Simulation d’un satellite terrestre</translation>
    </message>
    <message>
        <source>Option error</source>
        <translation>Erreur d’option</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <translation>Pas de marques de temps à la grande échelle</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <translation>Choisir le ralenti</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <translation>
Vitesse relative (1..100)</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <translation>Vitesse horizontale à 320 km d’altitude</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <translation>
Vitesse initiale en km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <translation>Durée en temps réel</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <translation>
Durée totale en s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, after &quot;the run ended after %3 s:&quot;.</extracomment>
        <translation>le temps était écoulé</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <translation>une révolution était bouclée</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <translation>le satellite a quitté le graphique par la gauche</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <translation>le satellite a quitté le graphique par le haut</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <translation>le satellite a quitté le graphique par le bas</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <translation>le satellite a heurté la Terre</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <translation>la simulation a été interrompue</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <translation>Distance minimale à la surface de la Terre %1 km, maximale %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Graphique de l’orbite à la grande échelle, de %1 km à gauche du centre de la Terre à %2 km à sa droite, et %3 km au-dessus et au-dessous.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Graphique de l’orbite à la petite échelle, de %1 km à gauche du centre de la Terre à %2 km à sa droite, et %3 km au-dessus et au-dessous.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <translation>Aucune trajectoire n’est tracée.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Trajectoire d’un satellite lancé à %1 km/s, à %2 km au-dessus de la surface&#xa0;: la simulation est en cours.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Trajectoire d’un satellite lancé à %1 km/s, à %2 km au-dessus de la surface&#xa0;: la simulation est arrêtée après %3 s.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Trajectoire d’un satellite lancé à %1 km/s, à %2 km au-dessus de la surface&#xa0;: la simulation s’est terminée après %3 s&#xa0;: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Trajectoire d’un satellite lancé à %1 km/s, à %2 km au-dessus de la surface&#xa0;: la simulation a été réinitialisée après %3 s.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <translation>La trajectoire d’une simulation précédente est aussi tracée.</translation>
    </message>
    <message>
        <source>The paths of %1 earlier runs are also drawn.</source>
        <extracomment>%1 is the number of earlier runs, 2 or more.</extracomment>
        <translation>Les trajectoires de %1 simulations précédentes sont aussi tracées.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area for screen readers.</extracomment>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display for screen readers.</extracomment>
        <translation>Temps écoulé</translation>
    </message>
</context>
</TS>
