<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>ABOUT_DIALOG</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box. Room for about 10 characters.</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>First paragraph of the about box: the program&apos;s name, which stays as it is, what it is and that it may be given to anyone, its licence (GPL-3.0-or-later stays as it is) and, after Contact, the address that the build fills in. Keep the line breaks. The box wraps lines at about 26 characters and has room for about 7 lines.</extracomment>
        <translation>ORBLINE
भौतिकी पढ़ाने के लिए उपग्रह सिमुलेशन। इसे मुक्त रूप से बाँटा जा सकता है।
लाइसेंस: GPL-3.0-or-later

संपर्क: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
    <message>
        <source>Written in C++ with Qt
on the Champ framework</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>C++ और Qt में लिखा गया,
Champ फ्रेमवर्क पर</translation>
    </message>
    <message>
        <source>Written in C++, compiled to
WebAssembly with Emscripten</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>C++ में लिखा गया, Emscripten से
WebAssembly में कंपाइल किया गया</translation>
    </message>
    <message>
        <source>Version @PROJECT_VERSION@
July 2004</source>
        <extracomment>Third paragraph of the about box: the version and its date, beside the program&apos;s icon; translate the word Version and the month; the build fills in the version number. Keep the line break. Room for 2 lines of about 12 characters.</extracomment>
        <translation>संस्करण @PROJECT_VERSION@
जुलाई 2004</translation>
    </message>
</context>
<context>
    <name>CPEntry</name>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, which does not exist.</extracomment>
        <translation>%1: प्लैटफ़ॉर्म प्लगइन &quot;%2&quot; लोड नहीं हो सकता: इस नाम का कोई प्लगइन नहीं है</translation>
    </message>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name (available: %3)</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, %3 the plugins there are.</extracomment>
        <translation>%1: प्लैटफ़ॉर्म प्लगइन &quot;%2&quot; लोड नहीं हो सकता: इस नाम का कोई प्लगइन नहीं है (उपलब्ध: %3)</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot;; it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin (such as xcb) that found no display.</extracomment>
        <translation>%1: प्लैटफ़ॉर्म प्लगइन &quot;%2&quot; से कोई डिस्प्ले नहीं खुल सकता; विंडो दिखाने के लिए प्रोग्राम को डेस्कटॉप चाहिए</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot; (%3=%4); it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin, %3 the variable that names the display (DISPLAY), %4 its value or &quot;unset&quot;, which stay as they are.</extracomment>
        <translation>%1: प्लैटफ़ॉर्म प्लगइन &quot;%2&quot; से कोई डिस्प्ले नहीं खुल सकता (%3=%4); विंडो दिखाने के लिए प्रोग्राम को डेस्कटॉप चाहिए</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Picture</source>
        <extracomment>The browser edition: the name of the drawing area&apos;s context menu (the picture commands) for screen readers, and the button that opens it on a touch screen. One word.</extracomment>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <extracomment>A command of the drawing area&apos;s context menu (right click): copies the picture to the clipboard. About 30 characters.</extracomment>
        <translation>क्लिपबोर्ड पर कॉपी करें</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <extracomment>A command of the drawing area&apos;s context menu: saves the picture as a file, asking for its name. About 30 characters.</extracomment>
        <translation>चित्र इस रूप में सहेजें…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A command of the drawing area&apos;s context menu: prints the picture, asking for the printer. About 30 characters.</extracomment>
        <translation>प्रिंट करें…</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <extracomment>Title of the file dialog of the picture command &quot;Save picture as…&quot;, and of its error message. About 30 characters.</extracomment>
        <translation>चित्र इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when the browser refuses the page the clipboard (a page not from https:// or localhost). One sentence.</extracomment>
        <translation>यह ब्राउज़र किसी पेज को क्लिपबोर्ड पर चित्र रखने नहीं देता।</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when copying failed. %1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>चित्र कॉपी नहीं हो सका:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Save picture as&quot; when the download failed. %1 is the browser&apos;s reason.</extracomment>
        <translation>चित्र सहेजा नहीं जा सका:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <extracomment>The browser edition: the reason in the messages above when the browser could not make the PNG image.</extracomment>
        <translation>ब्राउज़र ने कोई इमेज नहीं बनाई</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.png stays as it is.</extracomment>
        <translation>PNG इमेज (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.bmp stays as it is.</extracomment>
        <translation>BMP इमेज (*.bmp)</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <extracomment>The reason in the message box of Save picture as… when the chosen name is that of a device, a pipe or a folder, which the program never replaces. One sentence.</extracomment>
        <translation>यह सामान्य फ़ाइल नहीं, बल्कि कोई डिवाइस, पाइप या फ़ोल्डर है, इसलिए इसे जैसा है वैसा ही छोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <extracomment>The message when the picture could not be saved: %1 is the file name, %2 the system&apos;s reason, on its own line.</extracomment>
        <translation>चित्र &quot;%1&quot; के रूप में सहेजा नहीं जा सका:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <extracomment>The message when the picture could not be printed.</extracomment>
        <translation>चित्र प्रिंट नहीं हो सका।</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>The caption of the dialog that asks for one number before the program gives it its own title (the launch speed, the duration, the animation speed); not shown in the program. About 30 characters.</extracomment>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the dialogs that ask for a number: accepts the value typed. Room for about 10 characters.</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the dialogs that ask for a number: closes the dialog and keeps the value it had. Room for about 10 characters.</extracomment>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>DESKTOP_ENTRY</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>The kind of program, shown by desktop menus and launchers under or instead of the name ORBLINE (the desktop entry&apos;s GenericName). Title case where the language uses it. About 35 characters.</extracomment>
        <translation>पृथ्वी उपग्रह सिमुलेशन</translation>
    </message>
    <message>
        <source>Launch a satellite above the Earth and watch its orbit being drawn</source>
        <extracomment>The desktop entry&apos;s tooltip in menus and launchers: what the program lets you do, as an invitation. One line of about 70 characters, no full stop.</extracomment>
        <translation>पृथ्वी के ऊपर एक उपग्रह प्रक्षेपित करें और उसकी कक्षा बनते हुए देखें</translation>
    </message>
    <message>
        <source>orbit, satellite, gravity, Earth, physics</source>
        <extracomment>Words that a desktop&apos;s search finds the program by, separated by commas (no semicolons). Give the language&apos;s words for these; more or fewer words are fine, and the English ones need not be repeated.</extracomment>
        <translation>कक्षा, उपग्रह, गुरुत्वाकर्षण, गुरुत्व, पृथ्वी, भौतिकी</translation>
    </message>
    <message>
        <source>Earth satellite simulation for physics lessons</source>
        <extracomment>One line that software centres show under the name ORBLINE (AppStream summary). No full stop. About 50 characters.</extracomment>
        <translation>भौतिकी के पाठों के लिए पृथ्वी उपग्रह सिमुलेशन</translation>
    </message>
    <message>
        <source>ORBLINE launches a satellite horizontally 320 km above the Earth at a speed that you type and draws its path as it develops, over a drawing of the Earth with a plot frame and scale labels. Depending on the speed the satellite falls back onto the Earth, circles it on a closed orbit or escapes from the plot.</source>
        <extracomment>First paragraph of the program&apos;s description in software centres (AppStream). Plain text, no line breaks; keep 320 km as it is, written as the language writes a number and its unit.</extracomment>
        <translation>ORBLINE पृथ्वी से 320 km ऊपर आपके लिखे वेग से एक उपग्रह को क्षैतिज दिशा में प्रक्षेपित करता है और फ़्रेम तथा पैमाने के अंकों वाले पृथ्वी के चित्र पर उसका पथ बनते-बनते खींचता है। वेग के अनुसार उपग्रह वापस पृथ्वी पर गिरता है, बंद कक्षा में पृथ्वी की परिक्रमा करता है, या चित्र से बाहर निकल जाता है।</translation>
    </message>
    <message>
        <source>Tick marks every 500 s of simulated time, a ten times coarser scale, runs that end after one revolution and a choice of animation speed make it suited to the classroom and to exploring alone. The picture can be copied, saved as PNG or BMP, and printed.</source>
        <extracomment>Second paragraph of that description: the options of the Options menu (Ticks, Large scale, One revolution, Motion) and the picture commands. Plain text, no line breaks; PNG and BMP stay as they are.</extracomment>
        <translation>सिमुलेशन समय के हर 500 s पर समय-चिह्न, दस गुना अधिक क्षेत्र दिखाने वाला एक स्थूल पैमाना, एक परिक्रमा के बाद समाप्त होने वाले रन और चुनी जा सकने वाली एनिमेशन गति इसे पाठ पढ़ाने और स्वयं खोजबीन करने के लिए उपयुक्त बनाते हैं। चित्र को कॉपी किया जा सकता है, PNG या BMP के रूप में सहेजा जा सकता है और प्रिंट किया जा सकता है।</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Label of the time display in the upper-right corner of the window, before the simulated time in seconds. Room for about 8 characters.</extracomment>
        <translation>समय:</translation>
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
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Item of the File menu: wipes the drawing area, the paths drawn, and draws the Earth and the plot frame anew. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>स्क्रीन साफ़ करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Item of the File menu: ends the program. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the File menu: opens the about box with the program&apos;s version and licence. It has no mnemonic (no &amp;). About 25 characters.</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Menu of the menu bar with Start, Stop, Resume and Reset, which control a run of the simulation. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>सिमुलेशन(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Item of the Simulate menu: asks for the launch speed and the duration, then starts a new run. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>शुरू करें(&amp;S)</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Item of the Simulate menu: halts the run in progress; Resume carries it on. orbline-trace&apos;s help names this item (--max-calls stops a run as it does): the same word there. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>रोकें(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Item of the Simulate menu: carries a stopped run on from where it was. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>जारी रखें(&amp;R)</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Item of the Simulate menu: ends a stopped run and sets the time display back to 0; the path drawn stays. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>रीसेट करें(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of the menu bar with the display options and the animation speed. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>विकल्प(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Check item of the Options menu: the large scale shows ten times more area around the Earth than the small one, so it is coarser (less detailed); not a thicker line. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>विस्तृत पैमाना (×10)(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Check item of the Options menu: draws a tick mark across the path every 500 s of simulated time; 500 s is written with a space. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>समय-चिह्न (हर 500 s)(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Check item of the Options menu: the run ends when the satellite has gone once round the Earth, instead of after the duration. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>एक परिक्रमा(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Item of the Options menu: opens the dialog that sets the animation speed, how fast the path is drawn, 1 slowest to 100 fastest; not slow motion and not a physical speed. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>एनिमेशन गति(&amp;M)</translation>
    </message>
</context>
<context>
    <name>PAGE_TEXTS</name>
    <message>
        <source>ORBLINE needs JavaScript and WebAssembly.</source>
        <extracomment>Shown by the browser edition&apos;s page, with this sentence in every language one below the other, when the browser runs no scripts. JavaScript and WebAssembly are names and stay as they are. One short sentence.</extracomment>
        <translation>ORBLINE को JavaScript और WebAssembly की ज़रूरत है।</translation>
    </message>
    <message>
        <source>ORBLINE — Earth Satellite Simulation</source>
        <extracomment>The name under which a browser installs the page as an app (the web manifest&apos;s name), on the home screen or in the app list. Keep ORBLINE and the dash; the rest is the title of the main window. About 45 characters.</extracomment>
        <translation>ORBLINE — पृथ्वी उपग्रह सिमुलेशन</translation>
    </message>
    <message>
        <source>A satellite launched 320 km above the Earth, its orbit drawn step by step.</source>
        <extracomment>The installed app&apos;s description in the browser (the web manifest&apos;s description). One sentence of about 80 characters; keep 320 km, written as the language writes a number and its unit.</extracomment>
        <translation>पृथ्वी से 320 km ऊपर प्रक्षेपित एक उपग्रह, जिसकी कक्षा चरण-दर-चरण खींची जाती है।</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <extracomment>orbline-trace --help, the description of the option --speed KM_PER_S, wrapped to the help&apos;s width (no limit of length). Keep 9.5 with its point: it is typed so.</extracomment>
        <translation>पृथ्वी से 320 km ऊपर क्षैतिज प्रक्षेपण वेग, km/s; ऋणात्मक मान घड़ी की सुई की दिशा में प्रक्षेपित करते हैं। डिफ़ॉल्ट: 9.5।</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <extracomment>orbline-trace --help, the description of the option --duration S, wrapped to the help&apos;s width (no limit of length). --one-revolution stays as it is.</extracomment>
        <translation>सिमुलेशन समय में रन की अवधि, s; --one-revolution के साथ उपयोग नहीं होती। डिफ़ॉल्ट: 16000।</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <extracomment>orbline-trace --help, the description of the option --one-revolution, wrapped to the help&apos;s width (no limit of length). One revolution: once round the Earth, as the menu item Options &gt; One revolution.</extracomment>
        <translation>रन को अवधि के बाद नहीं, बल्कि एक परिक्रमा के बाद समाप्त करें।</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <extracomment>orbline-trace --help, the description of the option --large-scale, wrapped to the help&apos;s width (no limit of length). The large scale shows ten times more area, so it is coarser (less detailed), as the menu item Options &gt; Large scale.</extracomment>
        <translation>विस्तृत पैमाने का उपयोग करें, जो सूक्ष्म पैमाने से दस गुना स्थूल है।</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <extracomment>orbline-trace --help, the description of the option --ticks, wrapped to the help&apos;s width (no limit of length). A tick mark as the menu item Options &gt; Ticks draws.</extracomment>
        <translation>सिमुलेशन समय के हर 500 s पर पथ के आर-पार एक समय-चिह्न खींचें।</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <extracomment>orbline-trace --help, the description of the option --picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>रन के बाद चित्र-क्षेत्र (720 x 540 पिक्सेल) को PNG इमेज के रूप में सहेजें। कई --speeds होने पर हर कक्षा एक ही दृश्य पर अपने अलग रंग में खींची जाती है, साथ में वेगों की एक सूचिका होती है। पूरा चित्र लिखे जाने के बाद ही फ़ाइल बदली जाती है; उस नाम का कोई डिवाइस, पाइप या फ़ोल्डर अस्वीकार किया जाता है।</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <extracomment>orbline-trace --help, the description of the option --max-calls N, wrapped to the help&apos;s width (no limit of length). Stop is the menu item Simulate &gt; Stop: write its name as the menu does; the run is stopped the same way.</extracomment>
        <translation>जो रन चरण के N बार बुलाए जाने के बाद भी समाप्त नहीं हुआ, उसे वैसे ही रोकें जैसे &quot;रोकें&quot; रोकता है। डिफ़ॉल्ट: 10000000।</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <extracomment>orbline-trace --help, the description of the option --every K, wrapped to the help&apos;s width (no limit of length). A row is a line of the CSV output.</extracomment>
        <translation>केवल हर K-वीं पंक्ति और अंतिम पंक्ति लिखें। डिफ़ॉल्ट: 1।</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <extracomment>orbline-trace --help, the description of the option --summary, wrapped to the help&apos;s width (no limit of length). Summary is the heading of the part of the help below: use the same word.</extracomment>
        <translation>हर कॉल के लिए एक पंक्ति के बजाय रन के लिए एक सारांश पंक्ति लिखें (नीचे सारांश देखें)।</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>orbline-trace --help, the description of the option --speeds LIST, wrapped to the help&apos;s width (no limit of length). LIST, --summary and --speed stay as they are. FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>प्रक्षेपण वेगों की एक शृंखला चलाएँ, हर एक को बाकी विकल्पों के साथ अलग रन के रूप में, और LIST के क्रम में हर वेग के लिए एक सारांश पंक्ति लिखें। LIST अल्पविराम से अलग की गई सूची (7.715,8.3,9.5) है या दोनों सिरों सहित एक परिसर FROM:TO:STEP (6:12:0.5); अधिकतम 10000 रन। --summary इसमें शामिल है; --speed के साथ नहीं।</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <extracomment>orbline-trace --help, the description of the option --help, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>यह पाठ दिखाएँ।</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <extracomment>orbline-trace --help, the description of the option --version, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>प्रोग्राम का नाम और संस्करण दिखाएँ।</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <extracomment>orbline-trace --help, the meaning of the column call of the CSV rows, after the column&apos;s name. A call is one call of the integration step.</extracomment>
        <translation>कॉल की संख्या, 1 से</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <extracomment>orbline-trace --help, the meaning of the column t of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>सिमुलेशन समय, s (समय प्रदर्शन इसे पूर्णांकित करके दिखाता है)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <extracomment>orbline-trace --help, the meaning of the column x, y of the CSV rows, after the column&apos;s name. The line break is the English layout only.</extracomment>
        <translation>स्थिति, m; पृथ्वी का केंद्र मूल बिंदु है, प्रक्षेपण बिंदु धनात्मक x अक्ष पर है</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <extracomment>orbline-trace --help, the meaning of the column vx, vy of the CSV rows, after the column&apos;s name. Leapfrog is the name of the integration method.</extracomment>
        <translation>वेग, m/s: leapfrog विधि का वेग, जो स्थिति से आधा चरण (5 s) पीछे है</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>orbline-trace --help, the meaning of the column state of the CSV rows, after the column&apos;s name. The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>रन की अवस्था: running, closed (कक्षा बंद हो गई; अगली कॉल रन समाप्त करती है), finished (इस कॉल ने रन समाप्त किया) या stopped (--max-calls ने इस कॉल के बाद रन रोका)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <extracomment>orbline-trace --help, the meaning of the column r of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>पृथ्वी के केंद्र से दूरी, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <extracomment>orbline-trace --help, the meaning of the column v of the CSV rows, after the column&apos;s name. The magnitude of the velocity.</extracomment>
        <translation>vx और vy से चाल, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <extracomment>orbline-trace --help, the meaning of the column energy of the CSV rows, after the column&apos;s name. Energy per kilogram of the satellite.</extracomment>
        <translation>विशिष्ट कक्षीय ऊर्जा v^2/2 - G M / r, J/kg (v आधा चरण पीछे)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <extracomment>orbline-trace --help, the meaning of the column speed of the summary rows, after the column&apos;s name.</extracomment>
        <translation>प्रक्षेपण वेग, km/s, उतने कम अंकों में जिनसे वापस पढ़ने पर वही मान मिले</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <extracomment>orbline-trace --help, the meaning of the column outcome of the summary rows, after the column&apos;s name. The end line is the last line on standard error, described at the end of the help.</extracomment>
        <translation>रन क्यों समाप्त हुआ, जैसा अंतिम पंक्ति कहती है, उद्धरण चिह्नों में</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <extracomment>orbline-trace --help, the meaning of the column calls, t_end of the summary rows, after the column&apos;s name.</extracomment>
        <translation>चरण की कॉलों की संख्या और अंतिम कॉल के बाद का समय, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <extracomment>orbline-trace --help, the meaning of the column r_min_km, r_max_km of the summary rows, after the column&apos;s name. perigee_alt_km and apogee_alt_km are column names and stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>सभी कॉलों में पृथ्वी के केंद्र से न्यूनतम और अधिकतम दूरी, km; perigee_alt_km, apogee_alt_km पृथ्वी की 6370 km त्रिज्या के ऊपर वही ऊँचाई (उपभू और अपभू की ऊँचाई)</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <extracomment>orbline-trace --help, the meaning of the column period_s of the summary rows, after the column&apos;s name. The launch ray is the half-line from the Earth&apos;s centre through the launch point.</extracomment>
        <translation>प्रक्षेपण किरण (धनात्मक x अक्ष, गति की दिशा में पार की गई) पर पहली बार लौटने का समय, उसके आसपास की दो कॉलों के बीच रैखिक अंतर्वेशन से, s; यदि रन उससे पहले समाप्त हो जाए तो खाली</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <extracomment>orbline-trace --help, the meaning of the column kepler_period_s of the summary rows, after the column&apos;s name. The formula stays as it is.</extracomment>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), r0 = 6690 km पर प्रक्षेपण से आवर्तकाल, s; यदि प्रक्षेपण की ऊर्जा ऋणात्मक नहीं है तो खाली</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <extracomment>orbline-trace --help, the meaning of the column eccentricity of the summary rows, after the column&apos;s name. Completes the column&apos;s name: the eccentricity of the Kepler orbit that the launch gives.</extracomment>
        <translation>प्रक्षेपण से बनने वाली केप्लर कक्षा की उत्केंद्रता</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>orbline-trace --help, the word before the command lines at its start. One word.</extracomment>
        <translation>उपयोग:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <extracomment>orbline-trace --help, the first paragraph, after the command lines. Start is the menu item Simulate &gt; Start. The line break is the English layout only.</extracomment>
        <translation>ORBLINE की कक्षा को बिना विंडो के चलाता है, ठीक वैसे ही जैसे प्रोग्राम &quot;शुरू करें&quot; के बाद चलाता है, और हर समाकलन चरण के लिए एक CSV पंक्ति मानक आउटपुट पर लिखता है।</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>orbline-trace --help, the heading of the list of options.</extracomment>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <extracomment>orbline-trace --help, the paragraph before the columns of the rows; the header&apos;s column names stay as they are.</extracomment>
        <translation>स्तंभ (शीर्ष पंक्ति call,t,x,y,vx,vy,state,r,v,energy), चरण की हर कॉल पर एक पंक्ति, कॉल लौटने के समय के मानों के साथ:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the rows; float is the C++ type and stays as it is.</extracomment>
        <translation>t, x, y, vx और vy में 9 सार्थक अंक होते हैं और वापस पढ़ने पर वही float मिलता है।</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <extracomment>orbline-trace --help, the heading of the part on the summary rows, followed on the next line by their header.</extracomment>
        <translation>सारांश (--summary, --speeds): हर रन के लिए एक पंक्ति, इस शीर्ष पंक्ति के साथ</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the summary rows.</extracomment>
        <translation>संख्याओं में 9 सार्थक अंक होते हैं। --speeds का कोई रन विफल हो तो उसकी सूचना उसके वेग के साथ मानक त्रुटि पर दी जाती है, और निकास कोड 1 होता है।</translation>
    </message>
    <message>
        <source>Example:</source>
        <extracomment>orbline-trace --help, the word before an example command line. One word.</extracomment>
        <translation>उदाहरण:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <extracomment>orbline-trace --help, followed on the next line by the end line, which stays English: end: REASON after N calls, time display T.</extracomment>
        <translation>मानक त्रुटि पर अंतिम पंक्ति है</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>orbline-trace --help, the sentence after the end line. The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>जहाँ REASON इनमें से एक है: duration, one revolution, left the plot, hit the Earth, stopped।</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <extracomment>orbline-trace --help, the last paragraph.</extracomment>
        <translation>निकास कोड: रन के बाद 0, पंक्तियाँ या चित्र न लिखे जा सकें तो 1, गलत आर्गुमेंट, सामान्य फ़ाइल न होने वाले --picture या बंद मानक आउटपुट पर 2।</translation>
    </message>
    <message>
        <source>(max - min) over the calls of the specific orbital
energy divided by the launch&apos;s kinetic energy v0^2 / 2, and of the
specific angular momentum x vy - y vx divided by its launch value
r0 v0; both from the position and the leapfrog velocity of the rows,
which is half a step (5 s) behind; empty for a launch speed of 0,
which has neither</source>
        <extracomment>orbline-trace --help, the meaning of the column energy_drift, momentum_drift of the summary rows, after the column&apos;s name. (max - min), v0^2 / 2, x vy - y vx and r0 v0 stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>सभी कॉलों में विशिष्ट कक्षीय ऊर्जा का (max - min) प्रक्षेपण की गतिज ऊर्जा v0^2 / 2 से भाग देकर, और विशिष्ट कोणीय संवेग x vy - y vx का (max - min) प्रक्षेपण के मान r0 v0 से भाग देकर; दोनों पंक्तियों की स्थिति और आधा चरण (5 s) पीछे के leapfrog वेग से; प्रक्षेपण वेग 0 होने पर, जिसमें दोनों में से कोई नहीं होता, खाली</translation>
    </message>
    <message>
        <source>After a single run (not with --speeds), save a figure of the altitude, the speed and the specific orbital energy over the simulated time, as three panels over one time axis, as a PNG image of 1200 x 900 pixels. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --plot FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds and --picture stay as they are.</extracomment>
        <translation>एक अकेले रन के बाद (--speeds के साथ नहीं), सिमुलेशन समय के सापेक्ष ऊँचाई, चाल और विशिष्ट कक्षीय ऊर्जा का एक चित्र, एक साझा समय अक्ष के ऊपर तीन पैनलों में, 1200 x 900 पिक्सेल की PNG छवि के रूप में सहेजें। --picture की तरह ही लिखा और अस्वीकार किया जाता है।</translation>
    </message>
    <message>
        <source>With --speeds, save Kepler&apos;s third law as a PNG image of 1200 x 900 pixels: T^2 against a^3 for every run whose period_s was measured, a = (r_min + r_max) / 2, with the line T^2 = 4 pi^2 a^3 / G M of the program&apos;s G and M. Without such a run the figure says so. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --kepler-picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds, period_s and --picture stay as they are; T^2, a^3, r_min, r_max and 4 pi^2 a^3 / G M are formulas.</extracomment>
        <translation>--speeds के साथ, केप्लर के तीसरे नियम को 1200 x 900 पिक्सेल की PNG छवि के रूप में सहेजें: हर उस रन के लिए जिसका आवर्तकाल (period_s) मापा गया, a^3 के सापेक्ष T^2, a = (r_min + r_max) / 2, साथ में प्रोग्राम के G और M से रेखा T^2 = 4 pi^2 a^3 / G M। ऐसा कोई रन न हो तो चित्र यही बताता है। --picture की तरह ही लिखा और अस्वीकार किया जाता है।</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each on a thread of its own. Default: the number of processor cores. At most 256.</source>
        <extracomment>orbline-trace --help, the description of the option --jobs N, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>--speeds के अधिकतम N रन एक साथ चलाएँ, हर एक अपने अलग थ्रेड में। डिफ़ॉल्ट: प्रोसेसर कोर की संख्या। अधिकतम 256।</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>अज्ञात विकल्प &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; के बाद अनपेक्षित मान।</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; के बाद मान नहीं है।</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value must be an integer 1 or greater (--max-calls, --every, --jobs). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; 1 या उससे बड़ी पूर्ण संख्या नहीं है</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an argument that is no option, as typed.</extracomment>
        <translation>अनपेक्षित आर्गुमेंट &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --picture stays as it is.</extracomment>
        <translation>--picture: फ़ाइल का नाम खाली है</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The option names stay as they are.</extracomment>
        <translation>--speed और --speeds एक साथ उपयोग नहीं हो सकते</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. It was started with its standard output closed, so its rows would have nowhere to go.</extracomment>
        <translation>मानक आउटपुट बंद है</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>सहायता नहीं लिखी जा सकती: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>संस्करण नहीं लिखा जा सकता: %1</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the file name, %2 the reason.</extracomment>
        <translation>चित्र %1 नहीं लिखा जा सकता: %2</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>सारांश पंक्तियाँ नहीं लिखी जा सकतीं: %1</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>पंक्तियाँ नहीं लिखी जा सकतीं: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; से %2 से अधिक रन बनते हैं</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; न तो वेगों की अल्पविराम वाली सूची है और न ही FROM:TO:STEP परिसर</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>&quot;%3&quot; का %1 &quot;%2&quot; कोई संख्या नहीं है</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>&quot;%1&quot; का STEP 0 है</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>&quot;%1&quot; का STEP, TO से दूर ले जाता है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%2&quot; में &quot;%1&quot; कोई संख्या नहीं है</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the launch speed, %2 why the run failed (the system&apos;s reason).</extracomment>
        <translation>%1 km/s वाला रन विफल हुआ: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds gave the path for the picture of --picture.</extracomment>
        <translation>किसी भी रन ने अपना चित्र नहीं दिया</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>सामान्य फ़ाइल नहीं</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The offscreen screen is the invisible screen on which the picture is drawn without a window; it could not be queried. %1 is the reason.</extracomment>
        <translation>ऑफ़स्क्रीन स्क्रीन का विवरण नहीं मिल सकता: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, cannot write the picture of --picture.</extracomment>
        <translation>WebAssembly संस्करण कोई चित्र नहीं लिखता</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, refuses the option. %1 is the option.</extracomment>
        <translation>%1: WebAssembly संस्करण में उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number (use a point: 9.5)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value of an option that takes a number, such as 9,5 typed with a decimal comma: the brackets say that the number is written with a decimal point, whatever the language (keep 9.5). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; कोई संख्या नहीं है (दशमलव बिंदु का प्रयोग करें: 9.5)</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--plot, --kepler-picture).</extracomment>
        <translation>%1: फ़ाइल का नाम खाली है</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are: the first is only given with the second.</extracomment>
        <translation>%1 के लिए %2 आवश्यक है</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are.</extracomment>
        <translation>%1 और %2 एक साथ उपयोग नहीं हो सकते</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--picture, --plot, --kepler-picture), %2 the file name as typed.</extracomment>
        <translation>%1: &quot;%2&quot; मौजूद है और सामान्य फ़ाइल नहीं है (कोई डिवाइस, पाइप या फ़ोल्डर)</translation>
    </message>
    <message>
        <source>%1: no run measured a period; the figure says so</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds came back to the launch ray, so the figure shows no points. %1 is the option (--kepler-picture).</extracomment>
        <translation>%1: किसी रन ने आवर्तकाल नहीं मापा; चित्र यही बताता है</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³</source>
        <extracomment>The title of the figure of --kepler-picture. T² and a³ stay as they are.</extracomment>
        <translation>केप्लर का तीसरा नियम: a³ के सापेक्ष T²</translation>
    </message>
    <message>
        <source>No run of this family came back to its launch point before it ended, so there is no measured period to plot. Try a longer --duration or the speeds of closed orbits.</source>
        <extracomment>The words of the figure of --kepler-picture when no run of the family came back to the launch ray before it ended.</extracomment>
        <translation>इस परिवार का कोई भी रन समाप्त होने से पहले अपने प्रक्षेपण बिंदु पर नहीं लौटा, इसलिए आलेखित करने के लिए कोई मापा गया आवर्तकाल नहीं है। लंबा --duration या बंद कक्षाओं की चालें आज़माएँ।</translation>
    </message>
    <message>
        <source>a³, the semi-major axis cubed (%1 m³)</source>
        <extracomment>The label of the x axis of the figure of --kepler-picture. a³ stays as it is; %1 is a power of ten such as 10²¹, the unit is m³.</extracomment>
        <translation>a³, अर्ध-दीर्घ अक्ष का घन (%1 m³)</translation>
    </message>
    <message>
        <source>T², the period squared (%1 s²)</source>
        <extracomment>The label of the y axis of the figure of --kepler-picture. T² stays as it is; %1 is a power of ten such as 10⁸, the unit is s².</extracomment>
        <translation>T², आवर्तकाल का वर्ग (%1 s²)</translation>
    </message>
    <message>
        <source>%1, from the program&apos;s G and M</source>
        <extracomment>The legend of the line of the figure of --kepler-picture. %1 is its formula, T² = 4π² a³ / (G M), which stays as it is.</extracomment>
        <translation>%1, प्रोग्राम के G और M से</translation>
    </message>
    <message>
        <source>a run&apos;s measured period, with its launch speed</source>
        <extracomment>The legend of the points of the figure of --kepler-picture.</extracomment>
        <translation>किसी रन का मापा गया आवर्तकाल, उसके प्रक्षेपण वेग के साथ</translation>
    </message>
    <message>
        <source>Launch at %1 km/s: altitude, speed and energy over time</source>
        <extracomment>The title of the figure of --plot. %1 is the launch speed, a number such as 9.5.</extracomment>
        <translation>%1 km/s पर प्रक्षेपण: समय के साथ ऊँचाई, चाल और ऊर्जा</translation>
    </message>
    <message>
        <source>altitude (km)</source>
        <extracomment>The label of the upper panel of the figure of --plot: the height above the Earth&apos;s surface, in km.</extracomment>
        <translation>ऊँचाई (km)</translation>
    </message>
    <message>
        <source>speed (km/s)</source>
        <extracomment>The label of the middle panel of the figure of --plot, in km/s.</extracomment>
        <translation>चाल (km/s)</translation>
    </message>
    <message>
        <source>energy (MJ/kg)</source>
        <extracomment>The label of the lower panel of the figure of --plot: the specific orbital energy, the energy per kilogram of the satellite, in MJ/kg.</extracomment>
        <translation>ऊर्जा (MJ/kg)</translation>
    </message>
    <message>
        <source>simulated time (s)</source>
        <extracomment>The label of the time axis of the figure of --plot, in s.</extracomment>
        <translation>सिमुलेशन समय (s)</translation>
    </message>
    <message>
        <source>perigee</source>
        <extracomment>The legend of the dashed lines of the figure of --plot: the moments of the perigee.</extracomment>
        <translation>उपभू</translation>
    </message>
    <message>
        <source>energy_drift (range of the energy / launch kinetic energy): %1</source>
        <extracomment>A note under the figure of --plot: how much the energy changes over the run. energy_drift is the name of the summary&apos;s column and stays as it is; %1 is a number.</extracomment>
        <translation>energy_drift (ऊर्जा का परिसर / प्रक्षेपण की गतिज ऊर्जा): %1</translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %n calls (--max-calls) and was stopped</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --max-calls stays as it is; stopped as Simulate &gt; Stop does. %n is the number of calls of the step, 1 or more: give each plural form that your language takes.</extracomment>
        <translation>
            <numerusform>रन %n कॉल के बाद भी समाप्त नहीं हुआ (--max-calls) और रोक दिया गया</numerusform>
            <numerusform>रन %n कॉल के बाद भी समाप्त नहीं हुआ (--max-calls) और रोक दिया गया</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Menu</source>
        <extracomment>The browser edition: the name of the menu bar for screen readers. One word.</extracomment>
        <translation>मेनू</translation>
    </message>
    <message>
        <source>Icon</source>
        <extracomment>The browser edition: the name of the picture in a message box or the about box, for screen readers. One word.</extracomment>
        <translation>आइकन</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The browser edition: the button of its message boxes that closes them (and accepts what they ask). Room for about 10 characters.</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The browser edition: the button of a message box that asks a question and declines it. Room for about 10 characters.</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <extracomment>The browser edition: the page&apos;s message after File &gt; Exit, in place of the program. One short sentence.</extracomment>
        <translation>सिमुलेशन समाप्त हो गया है।</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The browser edition: the button under that message that loads the program again. Room for about 20 characters.</extracomment>
        <translation>फिर से शुरू करें</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The button of the menu bar that shows the page on the whole screen, for projection.</extracomment>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <extracomment>The browser edition: the description of the drawing area for screen readers before the program has described the picture. One sentence.</extracomment>
        <translation>कक्षा का आरेख: पृथ्वी, पैमाने सहित आरेख का फ़्रेम और खींचे गए पथ।</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The browser edition: the elapsed time that screen readers say at most every 5 s during a run; %1 is the number of the time display, s the unit seconds.</extracomment>
        <translation>समय: %1 s</translation>
    </message>
    <message>
        <source>The program file could not be loaded.</source>
        <extracomment>The page&apos;s message when the program&apos;s files could not be loaded (a proxy, a missing file): the first line of a box over the grey page. One sentence.</extracomment>
        <translation>प्रोग्राम की फ़ाइल लोड नहीं हो सकी।</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which the program needs.</source>
        <extracomment>The page&apos;s message when the browser has no WebAssembly: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>यह ब्राउज़र WebAssembly नहीं चला सकता, जिसकी प्रोग्राम को ज़रूरत है।</translation>
    </message>
    <message>
        <source>The program stopped on an error while starting.</source>
        <extracomment>The page&apos;s message when the program stopped on an error while it was starting: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>शुरू होते समय प्रोग्राम एक त्रुटि के कारण रुक गया।</translation>
    </message>
    <message>
        <source>The program has not started within a minute.</source>
        <extracomment>The page&apos;s message when the program has not started one minute after the page was opened: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>प्रोग्राम एक मिनट के भीतर शुरू नहीं हुआ।</translation>
    </message>
    <message>
        <source>What to try:</source>
        <extracomment>The heading of the list of things to try below the page&apos;s message that the program could not start. A few words.</extracomment>
        <translation>क्या आज़माएँ:</translation>
    </message>
    <message>
        <source>Reload the page.</source>
        <extracomment>An item of the list of things to try when the program could not start. One sentence.</extracomment>
        <translation>पेज को फिर से लोड करें।</translation>
    </message>
    <message>
        <source>Open the page in a current browser.</source>
        <extracomment>An item of the list of things to try when the program could not start: a browser that is up to date. One sentence.</extracomment>
        <translation>पेज को किसी नए संस्करण वाले ब्राउज़र में खोलें।</translation>
    </message>
    <message>
        <source>Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js.</source>
        <extracomment>An item of the list of things to try when the program could not be loaded, for pupils and teachers to pass on to the school&apos;s web administrator. orbline.wasm and orbline.js are file names: keep them as they are.</extracomment>
        <translation>इस वेबसाइट को चलाने वाले से कहें कि वे सुनिश्चित करें कि उनका सर्वर orbline.wasm और orbline.js देता है।</translation>
    </message>
    <message>
        <source>Or use the single file orbline.html, which works without a server.</source>
        <extracomment>The last item of the list of things to try when the program could not be loaded: the single file that runs from a USB stick or a shared drive. orbline.html is a file name: keep it as it is.</extracomment>
        <translation>या एकल फ़ाइल orbline.html का उपयोग करें, जो बिना सर्वर के चलती है।</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: the browser could not store a copy of it (its storage may be full).</source>
        <extracomment>One line at the foot of the page when the browser could not keep its offline copy of the site because its storage is full or too small. The program still works. One or two sentences.</extracomment>
        <translation>यह पेज अभी काम करता है, पर ऑफ़लाइन उपलब्ध नहीं होगा: ब्राउज़र इसकी प्रति नहीं रख सका (शायद उसका भंडारण भर गया है)।</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: a file of the site could not be fetched.</source>
        <extracomment>One line at the foot of the page when the offline copy failed because a file of the site could not be fetched. The program still works. One or two sentences.</extracomment>
        <translation>यह पेज अभी काम करता है, पर ऑफ़लाइन उपलब्ध नहीं होगा: साइट की एक फ़ाइल नहीं लाई जा सकी।</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The button that hides the line about the offline copy, beside it at the foot of the page. One word, at most about 12 characters.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws: a family of launch speeds</source>
        <extracomment>The lesson page of the browser edition: its title (the browser&apos;s tab) and its heading. The page runs the program for several launch speeds and compares the orbits with Kepler&apos;s laws.</extracomment>
        <translation>केप्लर के नियम: प्रक्षेपण वेगों का एक परिवार</translation>
    </message>
    <message>
        <source>Back to the simulation</source>
        <extracomment>The lesson page: the link back to the program&apos;s page (the simulation itself). A few words.</extracomment>
        <translation>सिमुलेशन पर लौटें</translation>
    </message>
    <message>
        <source>Launch speeds in km/s: FROM:TO:STEP or a list</source>
        <extracomment>The lesson page: the label of the field for the launch speeds. FROM:TO:STEP stays as it is (it is the syntax of the field, e.g. 6:12:0.5); a list is e.g. 7.715,8.3,9.5.</extracomment>
        <translation>प्रक्षेपण वेग km/s में: FROM:TO:STEP या एक सूची</translation>
    </message>
    <message>
        <source>Duration in s</source>
        <extracomment>The lesson page: the label of the field for the duration of every run, in seconds.</extracomment>
        <translation>अवधि s में</translation>
    </message>
    <message>
        <source>Steps at most</source>
        <extracomment>The lesson page: the label of the field for the number of steps after which a run that has not ended is stopped. A few words.</extracomment>
        <translation>अधिकतम चरण</translation>
    </message>
    <message>
        <source>One revolution</source>
        <extracomment>The lesson page: a check box; every run ends after one revolution instead of after the duration, as the program&apos;s option of that name.</extracomment>
        <translation>एक परिक्रमा</translation>
    </message>
    <message>
        <source>Large scale</source>
        <extracomment>The lesson page: a check box; the picture uses the program&apos;s large scale.</extracomment>
        <translation>विस्तृत पैमाना</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The lesson page: the button that runs the family of launch speeds. One word.</extracomment>
        <translation>गणना करें</translation>
    </message>
    <message>
        <source>The orbits of the family, as orbline-trace draws them</source>
        <extracomment>The lesson page: the caption of the picture of all the orbits of the family, each in a colour of its own. orbline-trace is a name and stays as it is.</extracomment>
        <translation>परिवार की कक्षाएँ, जैसे orbline-trace उन्हें बनाता है</translation>
    </message>
    <message>
        <source>The family&apos;s runs, one row per launch speed</source>
        <extracomment>The lesson page: the caption of the table, which has one row for each launch speed.</extracomment>
        <translation>परिवार की उड़ानें, हर प्रक्षेपण वेग के लिए एक पंक्ति</translation>
    </message>
    <message>
        <source>Speed (km/s)</source>
        <extracomment>The lesson page: a column heading of the table, the launch speed in km/s.</extracomment>
        <translation>वेग (km/s)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The lesson page: a column heading of the table: how the run ended.</extracomment>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Lowest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the least height above the Earth&apos;s surface (perigee) in km.</extracomment>
        <translation>न्यूनतम ऊँचाई (km)</translation>
    </message>
    <message>
        <source>Highest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the greatest height above the Earth&apos;s surface (apogee) in km.</extracomment>
        <translation>अधिकतम ऊँचाई (km)</translation>
    </message>
    <message>
        <source>Period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the measured period (the time of the first return to the launch point&apos;s direction) in seconds.</extracomment>
        <translation>आवर्तकाल (s)</translation>
    </message>
    <message>
        <source>Kepler&apos;s period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the period that Kepler&apos;s third law gives, in seconds.</extracomment>
        <translation>केप्लर के अनुसार आवर्तकाल (s)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <extracomment>The lesson page: a column heading of the table: the eccentricity of the orbit.</extracomment>
        <translation>उत्केंद्रता</translation>
    </message>
    <message>
        <source>Energy drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the orbital energy varies during the run (the integrator&apos;s error).</extracomment>
        <translation>ऊर्जा का विचलन</translation>
    </message>
    <message>
        <source>Momentum drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the angular momentum varies during the run.</extracomment>
        <translation>कोणीय संवेग का विचलन</translation>
    </message>
    <message>
        <source>Drifts: the range over the run, relative to the launch value.</source>
        <extracomment>The lesson page: the note under the table on the two drift columns: each is the range (greatest minus least) over the run, divided by its value at the launch.</extracomment>
        <translation>विचलन: उड़ान के दौरान बदलाव का दायरा, प्रक्षेपण के समय के मान की तुलना में।</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ran for its whole duration.</extracomment>
        <translation>अवधि पूरी</translation>
    </message>
    <message>
        <source>one revolution</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ended after one revolution.</extracomment>
        <translation>एक परिक्रमा</translation>
    </message>
    <message>
        <source>left the plot</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite left the plot frame.</extracomment>
        <translation>आलेख से बाहर गया</translation>
    </message>
    <message>
        <source>hit the Earth</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite fell onto the Earth.</extracomment>
        <translation>पृथ्वी से टकराया</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that was stopped after the most steps.</extracomment>
        <translation>रोका गया</translation>
    </message>
    <message>
        <source>Show the run at %1 km/s</source>
        <extracomment>The lesson page: the name, for screen readers, of the button in a row of the table that shows that run over time below the table; %1 is the launch speed.</extracomment>
        <translation>%1 km/s वाली उड़ान दिखाएँ</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³ of the closed orbits</source>
        <extracomment>The lesson page: the caption of the figure of Kepler&apos;s third law: the square of the period T against the cube of the semi-major axis a. Keep T² and a³.</extracomment>
        <translation>केप्लर का तीसरा नियम: बंद कक्षाओं के लिए a³ के सापेक्ष T²</translation>
    </message>
    <message>
        <source>Closed orbits: %1. Each lies within %2 % of the line T² = 4π² a³ / (G M) through the origin, of slope %3 s² per km³.</source>
        <extracomment>The lesson page: the description of that figure for screen readers. %1 is the number of closed orbits, %2 the greatest deviation from the line in per cent, %3 the line&apos;s slope. Keep the formula as it is.</extracomment>
        <translation>बंद कक्षाएँ: %1। हर एक मूलबिंदु से गुज़रने वाली रेखा T² = 4π² a³ / (G M) से %2 % के भीतर है, जिसकी ढाल प्रति km³ %3 s² है।</translation>
    </message>
    <message>
        <source>No orbit of this family closed.</source>
        <extracomment>The lesson page: the description of that figure when no run of the family came back to its launch point.</extracomment>
        <translation>इस परिवार की कोई कक्षा बंद नहीं हुई।</translation>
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
        <translation>%1 km/s वाली उड़ान</translation>
    </message>
    <message>
        <source>Distance (km) and speed (m/s) over time (s): the speed is highest at perigee</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s distance from the Earth&apos;s centre and speed against time; perigee is the point nearest to the Earth.</extracomment>
        <translation>समय (s) के साथ दूरी (km) और वेग (m/s): वेग उपभू पर सबसे अधिक होता है</translation>
    </message>
    <message>
        <source>Energy (J/kg) over time (s): constant within the drift of the table</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s specific energy against time, which stays constant within the energy drift of the table.</extracomment>
        <translation>समय (s) के साथ ऊर्जा (J/kg): तालिका के विचलन के भीतर स्थिर</translation>
    </message>
    <message>
        <source>Table as CSV</source>
        <extracomment>The lesson page: a button that downloads the table as a CSV file. A few words.</extracomment>
        <translation>तालिका CSV के रूप में</translation>
    </message>
    <message>
        <source>Picture as PNG</source>
        <extracomment>The lesson page: a button that downloads the family&apos;s picture as a PNG file. A few words.</extracomment>
        <translation>चित्र PNG के रूप में</translation>
    </message>
    <message>
        <source>Run as CSV</source>
        <extracomment>The lesson page: a button that downloads the rows of every step of the chosen run as a CSV file. A few words.</extracomment>
        <translation>उड़ान CSV के रूप में</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The lesson page: a button that prints the picture, Kepler&apos;s figure and the table. One word.</extracomment>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws</source>
        <extracomment>The browser edition: the link beside the menu bar to the lesson page, where a family of launch speeds is compared with Kepler&apos;s laws. A few words, at most about 16 characters.</extracomment>
        <translation>केप्लर के नियम</translation>
    </message>
    <message>
        <source>Runs finished: %1 of %2</source>
        <extracomment>The lesson page: the progress of the family: %1 of its %2 runs have finished. The numbers stand after the colon, so that no word has to agree with them.</extracomment>
        <translation>पूरी हुई उड़ानें: %1 / %2</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>Title of the main window, in its title bar; also the title printed above the picture. About 35 characters.</extracomment>
        <translation>पृथ्वी उपग्रह सिमुलेशन</translation>
    </message>
    <message>
        <source>Option error</source>
        <extracomment>Title of the message box shown when Large scale is chosen while Ticks is on. About 25 characters.</extracomment>
        <translation>विकल्प त्रुटि</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <extracomment>The message of that box: at the large scale no tick marks can be drawn (they would be shorter than a pixel), so Large scale is refused while Ticks is on. One line of about 45 characters.</extracomment>
        <translation>विस्तृत पैमाने पर समय-चिह्न नहीं बन सकते</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <extracomment>Title of the dialog of Options &gt; Motion, in its title bar: it sets the animation&apos;s pace, how fast the path is drawn on the screen, 1 slowest to 100 fastest. Not slow motion and not a physical speed; use the words of the Motion menu item. At most about 30 characters.</extracomment>
        <translation>एनिमेशन गति चुनें</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <extracomment>The prompt of that dialog, above the field: the animation&apos;s pace, 1 slowest to 100 fastest, not the satellite&apos;s speed. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
एनिमेशन गति (1..100)</translation>
    </message>
    <message>
        <source>Type a whole number from 1 to 100</source>
        <extracomment>A line under the field of the Motion dialog when the dialog comes back because the number typed was outside 1 to 100; screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>1 से 100 तक की पूर्ण संख्या लिखें</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What screen readers call the about box (File &gt; About), which has no title bar of its own. The words of the menu item, without a &quot;&amp;&quot;.</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <extracomment>Title of the first dialog of Simulate &gt; Start, in its title bar: it asks for the speed at which the satellite is launched horizontally, 320 km above the Earth&apos;s surface. At most about 30 characters, and the 320 km must stay visible.</extracomment>
        <translation>320 km ऊँचाई से क्षैतिज प्रक्षेपण</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <extracomment>The prompt of that dialog, above the field: the launch speed in km/s (9.5 by default). Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
प्रारंभिक वेग, इकाई km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <extracomment>Title of the second dialog of Simulate &gt; Start, in its title bar: it asks how long the run lasts in simulated time (16000 s by default), not in time on the clock. At most about 30 characters.</extracomment>
        <translation>अवधि (सिमुलेशन समय)</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <extracomment>The prompt of that dialog, above the field: the run&apos;s duration in seconds of simulated time. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
कुल समय, इकाई s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The duration asked at Start has been simulated.</extracomment>
        <translation>तय समय पूरा हो गया</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite has gone once round the Earth (Options &gt; One revolution).</extracomment>
        <translation>एक परिक्रमा पूरी हुई</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot on the left.</extracomment>
        <translation>उपग्रह बाईं ओर से आरेख के बाहर निकल गया</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the top.</extracomment>
        <translation>उपग्रह ऊपर की ओर से आरेख के बाहर निकल गया</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the bottom.</extracomment>
        <translation>उपग्रह नीचे की ओर से आरेख के बाहर निकल गया</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite fell back onto the Earth&apos;s surface.</extracomment>
        <translation>उपग्रह पृथ्वी पर गिर गया</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The run ended for none of the reasons above.</extracomment>
        <translation>रन बाधित हो गया</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <extracomment>Last sentence of the picture&apos;s description for screen readers after a run: %1 is the least and %2 the greatest height of the path above the Earth&apos;s surface, in km.</extracomment>
        <translation>पृथ्वी की सतह से सबसे निकट %1 km, सबसे दूर %2 km।</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the large scale, which shows ten times more area than the small one. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>विस्तृत पैमाने पर कक्षा का आरेख, पृथ्वी के केंद्र से बाईं ओर %1 km से दाईं ओर %2 km तक और ऊपर-नीचे %3 km तक।</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the small scale. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>सूक्ष्म पैमाने पर कक्षा का आरेख, पृथ्वी के केंद्र से बाईं ओर %1 km से दाईं ओर %2 km तक और ऊपर-नीचे %3 km तक।</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when no path has been drawn.</extracomment>
        <translation>कोई पथ नहीं खींचा गया है।</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while a run is in progress. %1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>सतह से %2 km ऊपर %1 km/s से प्रक्षेपित उपग्रह का पथ: रन चल रहा है।</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while the run is stopped (Simulate &gt; Stop). %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>सतह से %2 km ऊपर %1 km/s से प्रक्षेपित उपग्रह का पथ: रन %3 s के बाद रोका गया है।</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after the run has ended. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>सतह से %2 km ऊपर %1 km/s से प्रक्षेपित उपग्रह का पथ: रन %3 s के बाद समाप्त हुआ: %4।</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after Simulate &gt; Reset. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>सतह से %2 km ऊपर %1 km/s से प्रक्षेपित उपग्रह का पथ: रन %3 s के बाद रीसेट किया गया।</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when exactly one path of an earlier run is drawn as well.</extracomment>
        <translation>पिछले एक रन का पथ भी खींचा गया है।</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area, the orbit plot, that screen readers say when it gets the focus, before its description. Use the words of the description (orbit plot) rather than one that alone could mean something else. One or two words.</extracomment>
        <translation>कक्षा का आरेख</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display that screen readers say before the simulated time in seconds. A few words.</extracomment>
        <translation>बीता हुआ समय</translation>
    </message>
    <message>
        <source>Type a number, such as 9.5</source>
        <extracomment>A line under the field of the launch speed and duration dialogs when a character or OK is refused; screen readers announce it. Write the example number as your language writes it (9,5 where the decimal sign is a comma). One line of at most about 35 characters.</extracomment>
        <translation>एक संख्या लिखें, जैसे 9.5</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <extracomment>A line under the field of the Motion dialog when a character or OK is refused (only digits and a leading minus sign belong there); screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>एक पूर्ण संख्या लिखें</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang de</source>
        <extracomment>Error on standard error when the program&apos;s --lang option has no language code after it. Keep &quot;--lang&quot; and &quot;de&quot; as they are (typed by the user). One line of about 60 characters.</extracomment>
        <translation>--lang के बाद भाषा कोड चाहिए, उदाहरण के लिए --lang de</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang=de</source>
        <extracomment>The same error for --lang= written with an equals sign and nothing after it. Keep &quot;--lang=de&quot; as it is.</extracomment>
        <translation>--lang के बाद भाषा कोड चाहिए, उदाहरण के लिए --lang=de</translation>
    </message>
    <message numerus="yes">
        <source>The paths of %n earlier runs are also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when paths of earlier runs are drawn as well. %n is the number of earlier runs, 2 or more (one has a sentence of its own); give each plural form that your language takes for such counts.</extracomment>
        <translation>
            <numerusform>पिछले %n रन का पथ भी खींचा गया है।</numerusform>
            <numerusform>पिछले %n रनों के पथ भी खींचे गए हैं।</numerusform>
        </translation>
    </message>
</context>
</TS>
