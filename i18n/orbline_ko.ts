<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ABOUT_DIALOG</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the about box. Room for about 10 characters.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>First paragraph of the about box: the program&apos;s name, which stays as it is, what it is and that it may be given to anyone, its licence (GPL-3.0-or-later stays as it is) and, after Contact, the address that the build fills in. Keep the line breaks. The box wraps lines at about 26 characters and has room for about 7 lines.</extracomment>
        <translation>ORBLINE
물리 수업을 위한 지구 위성 시뮬레이션. 자유롭게 배포할 수 있습니다.
라이선스: GPL-3.0-or-later

연락처: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
    <message>
        <source>Written in C++ with Qt
on the Champ framework</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>C++와 Qt로 작성,
Champ 프레임워크 사용</translation>
    </message>
    <message>
        <source>Written in C++, compiled to
WebAssembly with Emscripten</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>C++로 작성, Emscripten으로
WebAssembly로 컴파일</translation>
    </message>
    <message>
        <source>Version @PROJECT_VERSION@
July 2004</source>
        <extracomment>Third paragraph of the about box: the version and its date, beside the program&apos;s icon; translate the word Version and the month; the build fills in the version number. Keep the line break. Room for 2 lines of about 12 characters.</extracomment>
        <translation>버전 @PROJECT_VERSION@
2004년 7월</translation>
    </message>
</context>
<context>
    <name>CPEntry</name>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, which does not exist.</extracomment>
        <translation>%1: 플랫폼 플러그인 &quot;%2&quot;을(를) 불러올 수 없음: 그런 이름의 플러그인이 없습니다</translation>
    </message>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name (available: %3)</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, %3 the plugins there are.</extracomment>
        <translation>%1: 플랫폼 플러그인 &quot;%2&quot;을(를) 불러올 수 없음: 그런 이름의 플러그인이 없습니다 (사용 가능: %3)</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot;; it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin (such as xcb) that found no display.</extracomment>
        <translation>%1: 플랫폼 플러그인 &quot;%2&quot;(으)로 디스플레이를 열 수 없습니다. 창을 보여 주려면 데스크톱이 필요합니다</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot; (%3=%4); it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin, %3 the variable that names the display (DISPLAY), %4 its value or &quot;unset&quot;, which stay as they are.</extracomment>
        <translation>%1: 플랫폼 플러그인 &quot;%2&quot;(으)로 디스플레이를 열 수 없습니다 (%3=%4). 창을 보여 주려면 데스크톱이 필요합니다</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Picture</source>
        <extracomment>The browser edition: the name of the drawing area&apos;s context menu (the picture commands) for screen readers, and the button that opens it on a touch screen. One word.</extracomment>
        <translation>그림</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <extracomment>A command of the drawing area&apos;s context menu (right click): copies the picture to the clipboard. About 30 characters.</extracomment>
        <translation>클립보드로 복사</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <extracomment>A command of the drawing area&apos;s context menu: saves the picture as a file, asking for its name. About 30 characters.</extracomment>
        <translation>다른 이름으로 그림 저장…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A command of the drawing area&apos;s context menu: prints the picture, asking for the printer. About 30 characters.</extracomment>
        <translation>인쇄…</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <extracomment>Title of the file dialog of the picture command &quot;Save picture as…&quot;, and of its error message. About 30 characters.</extracomment>
        <translation>다른 이름으로 그림 저장</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when the browser refuses the page the clipboard (a page not from https:// or localhost). One sentence.</extracomment>
        <translation>이 브라우저는 페이지가 클립보드에 그림을 넣는 것을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when copying failed. %1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>그림을 복사할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Save picture as&quot; when the download failed. %1 is the browser&apos;s reason.</extracomment>
        <translation>그림을 저장할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <extracomment>The browser edition: the reason in the messages above when the browser could not make the PNG image.</extracomment>
        <translation>브라우저가 이미지를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.png stays as it is.</extracomment>
        <translation>PNG 이미지 (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.bmp stays as it is.</extracomment>
        <translation>BMP 이미지 (*.bmp)</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <extracomment>The reason in the message box of Save picture as… when the chosen name is that of a device, a pipe or a folder, which the program never replaces. One sentence.</extracomment>
        <translation>일반 파일이 아니라 장치, 파이프 또는 폴더이므로 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <extracomment>The message when the picture could not be saved: %1 is the file name, %2 the system&apos;s reason, on its own line.</extracomment>
        <translation>그림을 &quot;%1&quot;(으)로 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <extracomment>The message when the picture could not be printed.</extracomment>
        <translation>그림을 인쇄할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>The caption of the dialog that asks for one number before the program gives it its own title (the launch speed, the duration, the animation speed); not shown in the program. About 30 characters.</extracomment>
        <translation>제목</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the dialogs that ask for a number: accepts the value typed. Room for about 10 characters.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the dialogs that ask for a number: closes the dialog and keeps the value it had. Room for about 10 characters.</extracomment>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DESKTOP_ENTRY</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>The kind of program, shown by desktop menus and launchers under or instead of the name ORBLINE (the desktop entry&apos;s GenericName). Title case where the language uses it. About 35 characters.</extracomment>
        <translation>지구 위성 시뮬레이션</translation>
    </message>
    <message>
        <source>Launch a satellite above the Earth and watch its orbit being drawn</source>
        <extracomment>The desktop entry&apos;s tooltip in menus and launchers: what the program lets you do, as an invitation. One line of about 70 characters, no full stop.</extracomment>
        <translation>지구 위로 인공위성을 발사하고 그 궤도가 그려지는 모습을 지켜보세요</translation>
    </message>
    <message>
        <source>orbit, satellite, gravity, Earth, physics</source>
        <extracomment>Words that a desktop&apos;s search finds the program by, separated by commas (no semicolons). Give the language&apos;s words for these; more or fewer words are fine, and the English ones need not be repeated.</extracomment>
        <translation>궤도, 위성, 인공위성, 중력, 지구, 물리</translation>
    </message>
    <message>
        <source>Earth satellite simulation for physics lessons</source>
        <extracomment>One line that software centres show under the name ORBLINE (AppStream summary). No full stop. About 50 characters.</extracomment>
        <translation>물리 수업을 위한 지구 위성 시뮬레이션</translation>
    </message>
    <message>
        <source>ORBLINE launches a satellite horizontally 320 km above the Earth at a speed that you type and draws its path as it develops, over a drawing of the Earth with a plot frame and scale labels. Depending on the speed the satellite falls back onto the Earth, circles it on a closed orbit or escapes from the plot.</source>
        <extracomment>First paragraph of the program&apos;s description in software centres (AppStream). Plain text, no line breaks; keep 320 km as it is, written as the language writes a number and its unit.</extracomment>
        <translation>ORBLINE은 입력한 속력으로 지구 위 320 km에서 인공위성을 수평으로 발사하고, 테두리와 축척 눈금이 있는 지구 그림 위에 그 경로가 만들어지는 대로 그립니다. 속력에 따라 위성은 지구로 떨어지거나, 닫힌 궤도를 따라 지구를 돌거나, 그림 밖으로 벗어납니다.</translation>
    </message>
    <message>
        <source>Tick marks every 500 s of simulated time, a ten times coarser scale, runs that end after one revolution and a choice of animation speed make it suited to the classroom and to exploring alone. The picture can be copied, saved as PNG or BMP, and printed.</source>
        <extracomment>Second paragraph of that description: the options of the Options menu (Ticks, Large scale, One revolution, Motion) and the picture commands. Plain text, no line breaks; PNG and BMP stay as they are.</extracomment>
        <translation>시뮬레이션 시간 500 s마다 찍히는 시간 눈금, 열 배 더 넓은 범위를 보여 주는 성긴 축척, 한 바퀴를 돌면 끝나는 실행, 고를 수 있는 애니메이션 속도 덕분에 수업에도, 혼자 탐구하기에도 알맞습니다. 그림은 복사하거나 PNG 또는 BMP로 저장하거나 인쇄할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Label of the time display in the upper-right corner of the window, before the simulated time in seconds. Room for about 8 characters.</extracomment>
        <translation>시간:</translation>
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
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Item of the File menu: wipes the drawing area, the paths drawn, and draws the Earth and the plot frame anew. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>화면 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Item of the File menu: ends the program. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the File menu: opens the about box with the program&apos;s version and licence. It has no mnemonic (no &amp;). About 25 characters.</extracomment>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Menu of the menu bar with Start, Stop, Resume and Reset, which control a run of the simulation. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>시뮬레이션(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Item of the Simulate menu: asks for the launch speed and the duration, then starts a new run. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Item of the Simulate menu: halts the run in progress; Resume carries it on. orbline-trace&apos;s help names this item (--max-calls stops a run as it does): the same word there. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>정지(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Item of the Simulate menu: carries a stopped run on from where it was. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>계속(&amp;R)</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Item of the Simulate menu: ends a stopped run and sets the time display back to 0; the path drawn stays. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>초기화(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of the menu bar with the display options and the animation speed. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Check item of the Options menu: the large scale shows ten times more area around the Earth than the small one, so it is coarser (less detailed); not a thicker line. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>광역 축척 (×10)(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Check item of the Options menu: draws a tick mark across the path every 500 s of simulated time; 500 s is written with a space. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>시간 눈금 (500 s마다)(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Check item of the Options menu: the run ends when the satellite has gone once round the Earth, instead of after the duration. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>한 바퀴만(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Item of the Options menu: opens the dialog that sets the animation speed, how fast the path is drawn, 1 slowest to 100 fastest; not slow motion and not a physical speed. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>애니메이션 속도(&amp;M)</translation>
    </message>
</context>
<context>
    <name>PAGE_TEXTS</name>
    <message>
        <source>ORBLINE needs JavaScript and WebAssembly.</source>
        <extracomment>Shown by the browser edition&apos;s page, with this sentence in every language one below the other, when the browser runs no scripts. JavaScript and WebAssembly are names and stay as they are. One short sentence.</extracomment>
        <translation>ORBLINE을 실행하려면 JavaScript와 WebAssembly가 필요합니다.</translation>
    </message>
    <message>
        <source>ORBLINE — Earth Satellite Simulation</source>
        <extracomment>The name under which a browser installs the page as an app (the web manifest&apos;s name), on the home screen or in the app list. Keep ORBLINE and the dash; the rest is the title of the main window. About 45 characters.</extracomment>
        <translation>ORBLINE — 지구 위성 시뮬레이션</translation>
    </message>
    <message>
        <source>A satellite launched 320 km above the Earth, its orbit drawn step by step.</source>
        <extracomment>The installed app&apos;s description in the browser (the web manifest&apos;s description). One sentence of about 80 characters; keep 320 km, written as the language writes a number and its unit.</extracomment>
        <translation>지구 위 320 km에서 발사된 위성의 궤도를 한 단계씩 그립니다.</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <extracomment>orbline-trace --help, the description of the option --speed KM_PER_S, wrapped to the help&apos;s width (no limit of length). Keep 9.5 with its point: it is typed so.</extracomment>
        <translation>지구 위 320 km에서의 수평 발사 속도, km/s. 음수 값이면 시계 방향으로 발사합니다. 기본값: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <extracomment>orbline-trace --help, the description of the option --duration S, wrapped to the help&apos;s width (no limit of length). --one-revolution stays as it is.</extracomment>
        <translation>시뮬레이션 시간으로 나타낸 실행 시간, s. --one-revolution과 함께 쓰지 않습니다. 기본값: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <extracomment>orbline-trace --help, the description of the option --one-revolution, wrapped to the help&apos;s width (no limit of length). One revolution: once round the Earth, as the menu item Options &gt; One revolution.</extracomment>
        <translation>정해진 시간이 아니라 한 바퀴를 돈 뒤에 실행을 끝냅니다.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <extracomment>orbline-trace --help, the description of the option --large-scale, wrapped to the help&apos;s width (no limit of length). The large scale shows ten times more area, so it is coarser (less detailed), as the menu item Options &gt; Large scale.</extracomment>
        <translation>광역 축척을 씁니다. 상세 축척보다 열 배 성긴 축척입니다.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <extracomment>orbline-trace --help, the description of the option --ticks, wrapped to the help&apos;s width (no limit of length). A tick mark as the menu item Options &gt; Ticks draws.</extracomment>
        <translation>시뮬레이션 시간 500 s마다 경로를 가로지르는 시간 눈금을 그립니다.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <extracomment>orbline-trace --help, the description of the option --picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>실행이 끝나면 그리기 영역(720 x 540 픽셀)을 PNG 이미지로 저장합니다. --speeds가 여러 개이면 모든 궤도를 같은 장면 위에 각각의 색으로 그리고 속도 범례를 붙입니다. 파일은 그림 전체를 다 쓴 뒤에야 바뀝니다. 그 이름의 장치, 파이프 또는 폴더는 거부합니다.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <extracomment>orbline-trace --help, the description of the option --max-calls N, wrapped to the help&apos;s width (no limit of length). Stop is the menu item Simulate &gt; Stop: write its name as the menu does; the run is stopped the same way.</extracomment>
        <translation>단계를 N번 호출한 뒤에도 끝나지 않은 실행을 &quot;정지&quot;와 같은 방식으로 멈춥니다. 기본값: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <extracomment>orbline-trace --help, the description of the option --every K, wrapped to the help&apos;s width (no limit of length). A row is a line of the CSV output.</extracomment>
        <translation>K번째 행마다 하나씩과 마지막 행만 씁니다. 기본값: 1.</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <extracomment>orbline-trace --help, the description of the option --summary, wrapped to the help&apos;s width (no limit of length). Summary is the heading of the part of the help below: use the same word.</extracomment>
        <translation>호출마다 한 행을 쓰는 대신 실행에 대한 요약 행을 하나 씁니다 (아래 요약 참고).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>orbline-trace --help, the description of the option --speeds LIST, wrapped to the help&apos;s width (no limit of length). LIST, --summary and --speed stay as they are. FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>여러 발사 속도를 각각 나머지 옵션을 적용한 별도의 실행으로 계산하고, LIST의 순서대로 속도마다 요약 행을 하나씩 씁니다. LIST는 쉼표로 구분한 목록(7.715,8.3,9.5)이거나 양 끝을 포함하는 범위 FROM:TO:STEP(6:12:0.5)이며, 실행은 최대 10000번입니다. --summary를 포함하며, --speed와 함께 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <extracomment>orbline-trace --help, the description of the option --help, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>이 도움말을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <extracomment>orbline-trace --help, the description of the option --version, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>프로그램 이름과 버전을 보여 줍니다.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <extracomment>orbline-trace --help, the meaning of the column call of the CSV rows, after the column&apos;s name. A call is one call of the integration step.</extracomment>
        <translation>호출 번호, 1부터</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <extracomment>orbline-trace --help, the meaning of the column t of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>시뮬레이션 시간, s (시간 표시는 반올림한 값)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <extracomment>orbline-trace --help, the meaning of the column x, y of the CSV rows, after the column&apos;s name. The line break is the English layout only.</extracomment>
        <translation>위치, m. 지구 중심이 원점이고 발사 지점은 x축의 양의 방향에 있습니다</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <extracomment>orbline-trace --help, the meaning of the column vx, vy of the CSV rows, after the column&apos;s name. Leapfrog is the name of the integration method.</extracomment>
        <translation>속도, m/s: 위치보다 반 단계(5 s) 늦은 leapfrog 방법의 속도</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>orbline-trace --help, the meaning of the column state of the CSV rows, after the column&apos;s name. The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>실행 상태: running, closed (궤도가 닫힘. 다음 호출에서 실행이 끝남), finished (이 호출로 실행이 끝남), stopped (--max-calls가 이 호출 뒤에 실행을 멈춤) 중 하나</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <extracomment>orbline-trace --help, the meaning of the column r of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>지구 중심으로부터의 거리, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <extracomment>orbline-trace --help, the meaning of the column v of the CSV rows, after the column&apos;s name. The magnitude of the velocity.</extracomment>
        <translation>vx와 vy로 구한 속력, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <extracomment>orbline-trace --help, the meaning of the column energy of the CSV rows, after the column&apos;s name. Energy per kilogram of the satellite.</extracomment>
        <translation>비역학적 에너지 v^2/2 - G M / r, J/kg (v는 반 단계 늦음)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <extracomment>orbline-trace --help, the meaning of the column speed of the summary rows, after the column&apos;s name.</extracomment>
        <translation>발사 속도, km/s, 다시 읽었을 때 같은 값이 되는 가장 적은 자릿수</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <extracomment>orbline-trace --help, the meaning of the column outcome of the summary rows, after the column&apos;s name. The end line is the last line on standard error, described at the end of the help.</extracomment>
        <translation>실행이 끝난 이유, 끝 줄에 쓰인 그대로 따옴표 안에</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <extracomment>orbline-trace --help, the meaning of the column calls, t_end of the summary rows, after the column&apos;s name.</extracomment>
        <translation>단계 호출 횟수와 마지막 호출 뒤의 시간, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <extracomment>orbline-trace --help, the meaning of the column r_min_km, r_max_km of the summary rows, after the column&apos;s name. perigee_alt_km and apogee_alt_km are column names and stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>모든 호출에 걸친 지구 중심으로부터의 최소 거리와 최대 거리, km. perigee_alt_km, apogee_alt_km은 같은 값을 지구 반지름 6370 km 위의 고도로 나타낸 것 (근지점과 원지점의 고도)</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <extracomment>orbline-trace --help, the meaning of the column period_s of the summary rows, after the column&apos;s name. The launch ray is the half-line from the Earth&apos;s centre through the launch point.</extracomment>
        <translation>발사 반직선(운동 방향으로 지나는 x축의 양의 부분)으로 처음 돌아올 때까지의 시간, 앞뒤 두 호출 사이에서 선형 보간, s. 그 전에 실행이 끝나면 비어 있음</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <extracomment>orbline-trace --help, the meaning of the column kepler_period_s of the summary rows, after the column&apos;s name. The formula stays as it is.</extracomment>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), r0 = 6690 km에서의 발사로부터 구한 주기, s. 발사 에너지가 음수가 아니면 비어 있음</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <extracomment>orbline-trace --help, the meaning of the column eccentricity of the summary rows, after the column&apos;s name. Completes the column&apos;s name: the eccentricity of the Kepler orbit that the launch gives.</extracomment>
        <translation>발사로 정해지는 케플러 궤도의 이심률</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>orbline-trace --help, the word before the command lines at its start. One word.</extracomment>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <extracomment>orbline-trace --help, the first paragraph, after the command lines. Start is the menu item Simulate &gt; Start. The line break is the English layout only.</extracomment>
        <translation>ORBLINE의 궤도를 창 없이, 프로그램이 &quot;시작&quot; 뒤에 계산하는 것과 똑같이 계산하고, 적분 단계마다 CSV 행을 하나씩 표준 출력에 씁니다.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>orbline-trace --help, the heading of the list of options.</extracomment>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <extracomment>orbline-trace --help, the paragraph before the columns of the rows; the header&apos;s column names stay as they are.</extracomment>
        <translation>열(헤더 call,t,x,y,vx,vy,state,r,v,energy), 단계 호출마다 한 행, 호출이 끝났을 때의 값:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the rows; float is the C++ type and stays as it is.</extracomment>
        <translation>t, x, y, vx, vy는 유효 숫자 9자리이며 다시 읽으면 같은 float이 됩니다.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <extracomment>orbline-trace --help, the heading of the part on the summary rows, followed on the next line by their header.</extracomment>
        <translation>요약 (--summary, --speeds): 실행마다 한 행, 헤더는 다음과 같습니다</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the summary rows.</extracomment>
        <translation>숫자는 유효 숫자 9자리입니다. 실패한 --speeds 실행은 그 속도와 함께 표준 오류에 보고되며, 종료 코드는 1입니다.</translation>
    </message>
    <message>
        <source>Example:</source>
        <extracomment>orbline-trace --help, the word before an example command line. One word.</extracomment>
        <translation>예:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <extracomment>orbline-trace --help, followed on the next line by the end line, which stays English: end: REASON after N calls, time display T.</extracomment>
        <translation>표준 오류의 마지막 줄은 다음과 같습니다</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>orbline-trace --help, the sentence after the end line. The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>REASON은 duration, one revolution, left the plot, hit the Earth, stopped 중 하나입니다.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <extracomment>orbline-trace --help, the last paragraph.</extracomment>
        <translation>종료 코드: 실행 뒤에는 0, 행이나 그림을 쓸 수 없으면 1, 잘못된 인수, 일반 파일이 아닌 --picture 또는 닫힌 표준 출력이면 2.</translation>
    </message>
    <message>
        <source>(max - min) over the calls of the specific orbital
energy divided by the launch&apos;s kinetic energy v0^2 / 2, and of the
specific angular momentum x vy - y vx divided by its launch value
r0 v0; both from the position and the leapfrog velocity of the rows,
which is half a step (5 s) behind; empty for a launch speed of 0,
which has neither</source>
        <extracomment>orbline-trace --help, the meaning of the column energy_drift, momentum_drift of the summary rows, after the column&apos;s name. (max - min), v0^2 / 2, x vy - y vx and r0 v0 stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>모든 호출에 걸친 비역학적 에너지의 (max - min)을 발사 시의 운동 에너지 v0^2 / 2로 나눈 값과, 비각운동량 x vy - y vx의 (max - min)을 발사 시의 값 r0 v0로 나눈 값. 둘 다 행의 위치와 반 단계(5 s) 늦은 leapfrog 속도로 구합니다. 발사 속도가 0이면 둘 다 없으므로 비어 있음</translation>
    </message>
    <message>
        <source>After a single run (not with --speeds), save a figure of the altitude, the speed and the specific orbital energy over the simulated time, as three panels over one time axis, as a PNG image of 1200 x 900 pixels. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --plot FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds and --picture stay as they are.</extracomment>
        <translation>단일 실행 후(--speeds와는 함께 쓸 수 없음) 고도, 속력, 비역학적 에너지를 시뮬레이션 시간에 대해 그린 그림을 하나의 시간 축을 공유하는 세 개의 패널로, 1200 x 900 픽셀 PNG 이미지로 저장합니다. 쓰기와 거부는 --picture와 같습니다.</translation>
    </message>
    <message>
        <source>With --speeds, save Kepler&apos;s third law as a PNG image of 1200 x 900 pixels: T^2 against a^3 for every run whose period_s was measured, a = (r_min + r_max) / 2, with the line T^2 = 4 pi^2 a^3 / G M of the program&apos;s G and M. Without such a run the figure says so. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --kepler-picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds, period_s and --picture stay as they are; T^2, a^3, r_min, r_max and 4 pi^2 a^3 / G M are formulas.</extracomment>
        <translation>--speeds와 함께 케플러 제3법칙을 1200 x 900 픽셀 PNG 이미지로 저장합니다. 주기(period_s)가 측정된 각 실행에 대해 a^3에 대한 T^2를 그리고(a = (r_min + r_max) / 2), 프로그램의 G와 M으로 구한 직선 T^2 = 4 pi^2 a^3 / G M을 함께 그립니다. 그런 실행이 없으면 그림이 그렇게 알려 줍니다. 쓰기와 거부는 --picture와 같습니다.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each on a thread of its own. Default: the number of processor cores. At most 256.</source>
        <extracomment>orbline-trace --help, the description of the option --jobs N, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>--speeds의 실행을 한 번에 최대 N개, 각각 별도의 스레드에서 실행합니다. 기본값: 프로세서 코어 수. 최대 256.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>알 수 없는 옵션 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; 뒤에 예상하지 못한 값이 있습니다.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value must be an integer 1 or greater (--max-calls, --every, --jobs). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot;은(는) 1 이상의 정수가 아닙니다</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an argument that is no option, as typed.</extracomment>
        <translation>예상하지 못한 인수 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --picture stays as it is.</extracomment>
        <translation>--picture: 파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The option names stay as they are.</extracomment>
        <translation>--speed와 --speeds는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. It was started with its standard output closed, so its rows would have nowhere to go.</extracomment>
        <translation>표준 출력이 닫혀 있습니다</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>도움말을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>버전을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the file name, %2 the reason.</extracomment>
        <translation>그림 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>요약 행을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>행을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot;은(는) 실행이 %2번보다 많습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot;은(는) 쉼표로 구분한 속도 목록도, 범위 FROM:TO:STEP도 아닙니다</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>&quot;%3&quot;의 %1 &quot;%2&quot;은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>&quot;%1&quot;의 STEP이 0입니다</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>&quot;%1&quot;의 STEP이 TO에서 멀어지는 방향입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%2&quot; 안의 &quot;%1&quot;은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the launch speed, %2 why the run failed (the system&apos;s reason).</extracomment>
        <translation>%1 km/s 실행이 실패했습니다: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds gave the path for the picture of --picture.</extracomment>
        <translation>그림을 내놓은 실행이 없습니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>일반 파일이 아님</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The offscreen screen is the invisible screen on which the picture is drawn without a window; it could not be queried. %1 is the reason.</extracomment>
        <translation>오프스크린 화면의 정보를 알아낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, cannot write the picture of --picture.</extracomment>
        <translation>WebAssembly 빌드는 그림을 쓰지 않습니다</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, refuses the option. %1 is the option.</extracomment>
        <translation>%1: WebAssembly 빌드에서는 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number (use a point: 9.5)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value of an option that takes a number, such as 9,5 typed with a decimal comma: the brackets say that the number is written with a decimal point, whatever the language (keep 9.5). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot;은(는) 숫자가 아닙니다 (소수점은 마침표로: 9.5)</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--plot, --kepler-picture).</extracomment>
        <translation>%1: 파일 이름이 비어 있습니다</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are: the first is only given with the second.</extracomment>
        <translation>%1에는 %2가 필요합니다</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are.</extracomment>
        <translation>%1와 %2는 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--picture, --plot, --kepler-picture), %2 the file name as typed.</extracomment>
        <translation>%1: &quot;%2&quot;이(가) 있지만 일반 파일이 아닙니다 (장치, 파이프 또는 폴더)</translation>
    </message>
    <message>
        <source>%1: no run measured a period; the figure says so</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds came back to the launch ray, so the figure shows no points. %1 is the option (--kepler-picture).</extracomment>
        <translation>%1: 주기를 측정한 실행이 없습니다. 그림에 그렇게 표시합니다</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³</source>
        <extracomment>The title of the figure of --kepler-picture. T² and a³ stay as they are.</extracomment>
        <translation>케플러 제3법칙: a³에 대한 T²</translation>
    </message>
    <message>
        <source>No run of this family came back to its launch point before it ended, so there is no measured period to plot. Try a longer --duration or the speeds of closed orbits.</source>
        <extracomment>The words of the figure of --kepler-picture when no run of the family came back to the launch ray before it ended.</extracomment>
        <translation>이 계열의 어떤 실행도 끝나기 전에 발사 지점으로 돌아오지 않았으므로 그릴 측정된 주기가 없습니다. 더 긴 --duration이나 닫힌 궤도가 되는 속력을 시도해 보세요.</translation>
    </message>
    <message>
        <source>a³, the semi-major axis cubed (%1 m³)</source>
        <extracomment>The label of the x axis of the figure of --kepler-picture. a³ stays as it is; %1 is a power of ten such as 10²¹, the unit is m³.</extracomment>
        <translation>a³, 긴반지름의 세제곱 (%1 m³)</translation>
    </message>
    <message>
        <source>T², the period squared (%1 s²)</source>
        <extracomment>The label of the y axis of the figure of --kepler-picture. T² stays as it is; %1 is a power of ten such as 10⁸, the unit is s².</extracomment>
        <translation>T², 주기의 제곱 (%1 s²)</translation>
    </message>
    <message>
        <source>%1, from the program&apos;s G and M</source>
        <extracomment>The legend of the line of the figure of --kepler-picture. %1 is its formula, T² = 4π² a³ / (G M), which stays as it is.</extracomment>
        <translation>%1, 프로그램의 G와 M으로 구함</translation>
    </message>
    <message>
        <source>a run&apos;s measured period, with its launch speed</source>
        <extracomment>The legend of the points of the figure of --kepler-picture.</extracomment>
        <translation>실행의 측정된 주기(표시는 발사 속도)</translation>
    </message>
    <message>
        <source>Launch at %1 km/s: altitude, speed and energy over time</source>
        <extracomment>The title of the figure of --plot. %1 is the launch speed, a number such as 9.5.</extracomment>
        <translation>발사 속도 %1 km/s: 시간에 따른 고도, 속력, 에너지</translation>
    </message>
    <message>
        <source>altitude (km)</source>
        <extracomment>The label of the upper panel of the figure of --plot: the height above the Earth&apos;s surface, in km.</extracomment>
        <translation>고도 (km)</translation>
    </message>
    <message>
        <source>speed (km/s)</source>
        <extracomment>The label of the middle panel of the figure of --plot, in km/s.</extracomment>
        <translation>속력 (km/s)</translation>
    </message>
    <message>
        <source>energy (MJ/kg)</source>
        <extracomment>The label of the lower panel of the figure of --plot: the specific orbital energy, the energy per kilogram of the satellite, in MJ/kg.</extracomment>
        <translation>에너지 (MJ/kg)</translation>
    </message>
    <message>
        <source>simulated time (s)</source>
        <extracomment>The label of the time axis of the figure of --plot, in s.</extracomment>
        <translation>시뮬레이션 시간 (s)</translation>
    </message>
    <message>
        <source>perigee</source>
        <extracomment>The legend of the dashed lines of the figure of --plot: the moments of the perigee.</extracomment>
        <translation>근지점</translation>
    </message>
    <message>
        <source>energy_drift (range of the energy / launch kinetic energy): %1</source>
        <extracomment>A note under the figure of --plot: how much the energy changes over the run. energy_drift is the name of the summary&apos;s column and stays as it is; %1 is a number.</extracomment>
        <translation>energy_drift (에너지의 변동 폭 / 발사 시의 운동 에너지): %1</translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %n calls (--max-calls) and was stopped</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --max-calls stays as it is; stopped as Simulate &gt; Stop does. %n is the number of calls of the step, 1 or more: give each plural form that your language takes.</extracomment>
        <translation>
            <numerusform>실행이 %n번 호출한 뒤에도 끝나지 않아 (--max-calls) 정지되었습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Menu</source>
        <extracomment>The browser edition: the name of the menu bar for screen readers. One word.</extracomment>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Icon</source>
        <extracomment>The browser edition: the name of the picture in a message box or the about box, for screen readers. One word.</extracomment>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The browser edition: the button of its message boxes that closes them (and accepts what they ask). Room for about 10 characters.</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The browser edition: the button of a message box that asks a question and declines it. Room for about 10 characters.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <extracomment>The browser edition: the page&apos;s message after File &gt; Exit, in place of the program. One short sentence.</extracomment>
        <translation>시뮬레이션이 끝났습니다.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The browser edition: the button under that message that loads the program again. Room for about 20 characters.</extracomment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The button of the menu bar that shows the page on the whole screen, for projection.</extracomment>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <extracomment>The browser edition: the description of the drawing area for screen readers before the program has described the picture. One sentence.</extracomment>
        <translation>궤도 그림: 지구, 축척이 있는 그림 테두리, 그려진 경로.</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The browser edition: the elapsed time that screen readers say at most every 5 s during a run; %1 is the number of the time display, s the unit seconds.</extracomment>
        <translation>시간: %1 s</translation>
    </message>
    <message>
        <source>The program file could not be loaded.</source>
        <extracomment>The page&apos;s message when the program&apos;s files could not be loaded (a proxy, a missing file): the first line of a box over the grey page. One sentence.</extracomment>
        <translation>프로그램 파일을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which the program needs.</source>
        <extracomment>The page&apos;s message when the browser has no WebAssembly: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>이 브라우저는 프로그램에 필요한 WebAssembly를 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The program stopped on an error while starting.</source>
        <extracomment>The page&apos;s message when the program stopped on an error while it was starting: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>프로그램이 시작하는 중에 오류로 멈췄습니다.</translation>
    </message>
    <message>
        <source>The program has not started within a minute.</source>
        <extracomment>The page&apos;s message when the program has not started one minute after the page was opened: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>프로그램이 1분 안에 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>What to try:</source>
        <extracomment>The heading of the list of things to try below the page&apos;s message that the program could not start. A few words.</extracomment>
        <translation>해 볼 수 있는 일:</translation>
    </message>
    <message>
        <source>Reload the page.</source>
        <extracomment>An item of the list of things to try when the program could not start. One sentence.</extracomment>
        <translation>페이지를 새로 고치세요.</translation>
    </message>
    <message>
        <source>Open the page in a current browser.</source>
        <extracomment>An item of the list of things to try when the program could not start: a browser that is up to date. One sentence.</extracomment>
        <translation>최신 브라우저에서 페이지를 여세요.</translation>
    </message>
    <message>
        <source>Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js.</source>
        <extracomment>An item of the list of things to try when the program could not be loaded, for pupils and teachers to pass on to the school&apos;s web administrator. orbline.wasm and orbline.js are file names: keep them as they are.</extracomment>
        <translation>이 웹사이트 관리자에게 서버가 orbline.wasm과 orbline.js를 제공하는지 확인해 달라고 요청하세요.</translation>
    </message>
    <message>
        <source>Or use the single file orbline.html, which works without a server.</source>
        <extracomment>The last item of the list of things to try when the program could not be loaded: the single file that runs from a USB stick or a shared drive. orbline.html is a file name: keep it as it is.</extracomment>
        <translation>또는 서버 없이 작동하는 단일 파일 orbline.html을 사용하세요.</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: the browser could not store a copy of it (its storage may be full).</source>
        <extracomment>One line at the foot of the page when the browser could not keep its offline copy of the site because its storage is full or too small. The program still works. One or two sentences.</extracomment>
        <translation>이 페이지는 지금은 작동하지만 오프라인에서는 쓸 수 없습니다: 브라우저가 사본을 저장하지 못했습니다 (저장 공간이 가득 찼을 수 있습니다).</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: a file of the site could not be fetched.</source>
        <extracomment>One line at the foot of the page when the offline copy failed because a file of the site could not be fetched. The program still works. One or two sentences.</extracomment>
        <translation>이 페이지는 지금은 작동하지만 오프라인에서는 쓸 수 없습니다: 사이트의 파일을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The button that hides the line about the offline copy, beside it at the foot of the page. One word, at most about 12 characters.</extracomment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws: a family of launch speeds</source>
        <extracomment>The lesson page of the browser edition: its title (the browser&apos;s tab) and its heading. The page runs the program for several launch speeds and compares the orbits with Kepler&apos;s laws.</extracomment>
        <translation>케플러 법칙: 발사 속도의 계열</translation>
    </message>
    <message>
        <source>Back to the simulation</source>
        <extracomment>The lesson page: the link back to the program&apos;s page (the simulation itself). A few words.</extracomment>
        <translation>시뮬레이션으로 돌아가기</translation>
    </message>
    <message>
        <source>Launch speeds in km/s: FROM:TO:STEP or a list</source>
        <extracomment>The lesson page: the label of the field for the launch speeds. FROM:TO:STEP stays as it is (it is the syntax of the field, e.g. 6:12:0.5); a list is e.g. 7.715,8.3,9.5.</extracomment>
        <translation>발사 속도(km/s): FROM:TO:STEP 또는 목록</translation>
    </message>
    <message>
        <source>Duration in s</source>
        <extracomment>The lesson page: the label of the field for the duration of every run, in seconds.</extracomment>
        <translation>지속 시간(s)</translation>
    </message>
    <message>
        <source>Steps at most</source>
        <extracomment>The lesson page: the label of the field for the number of steps after which a run that has not ended is stopped. A few words.</extracomment>
        <translation>최대 단계 수</translation>
    </message>
    <message>
        <source>One revolution</source>
        <extracomment>The lesson page: a check box; every run ends after one revolution instead of after the duration, as the program&apos;s option of that name.</extracomment>
        <translation>한 바퀴만</translation>
    </message>
    <message>
        <source>Large scale</source>
        <extracomment>The lesson page: a check box; the picture uses the program&apos;s large scale.</extracomment>
        <translation>광역 축척</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The lesson page: the button that runs the family of launch speeds. One word.</extracomment>
        <translation>계산</translation>
    </message>
    <message>
        <source>The orbits of the family, as orbline-trace draws them</source>
        <extracomment>The lesson page: the caption of the picture of all the orbits of the family, each in a colour of its own. orbline-trace is a name and stays as it is.</extracomment>
        <translation>계열의 궤도(orbline-trace가 그리는 그대로)</translation>
    </message>
    <message>
        <source>The family&apos;s runs, one row per launch speed</source>
        <extracomment>The lesson page: the caption of the table, which has one row for each launch speed.</extracomment>
        <translation>계열의 비행, 발사 속도마다 한 행</translation>
    </message>
    <message>
        <source>Speed (km/s)</source>
        <extracomment>The lesson page: a column heading of the table, the launch speed in km/s.</extracomment>
        <translation>속도(km/s)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The lesson page: a column heading of the table: how the run ended.</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Lowest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the least height above the Earth&apos;s surface (perigee) in km.</extracomment>
        <translation>최저 고도(km)</translation>
    </message>
    <message>
        <source>Highest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the greatest height above the Earth&apos;s surface (apogee) in km.</extracomment>
        <translation>최고 고도(km)</translation>
    </message>
    <message>
        <source>Period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the measured period (the time of the first return to the launch point&apos;s direction) in seconds.</extracomment>
        <translation>주기(s)</translation>
    </message>
    <message>
        <source>Kepler&apos;s period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the period that Kepler&apos;s third law gives, in seconds.</extracomment>
        <translation>케플러 주기(s)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <extracomment>The lesson page: a column heading of the table: the eccentricity of the orbit.</extracomment>
        <translation>이심률</translation>
    </message>
    <message>
        <source>Energy drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the orbital energy varies during the run (the integrator&apos;s error).</extracomment>
        <translation>에너지 표류</translation>
    </message>
    <message>
        <source>Momentum drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the angular momentum varies during the run.</extracomment>
        <translation>각운동량 표류</translation>
    </message>
    <message>
        <source>Drifts: the range over the run, relative to the launch value.</source>
        <extracomment>The lesson page: the note under the table on the two drift columns: each is the range (greatest minus least) over the run, divided by its value at the launch.</extracomment>
        <translation>표류: 비행 동안의 변동 폭을 발사 때 값에 대한 비율로 나타낸 것.</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ran for its whole duration.</extracomment>
        <translation>지속 시간 도달</translation>
    </message>
    <message>
        <source>one revolution</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ended after one revolution.</extracomment>
        <translation>한 바퀴</translation>
    </message>
    <message>
        <source>left the plot</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite left the plot frame.</extracomment>
        <translation>그래프를 벗어남</translation>
    </message>
    <message>
        <source>hit the Earth</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite fell onto the Earth.</extracomment>
        <translation>지구에 충돌</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that was stopped after the most steps.</extracomment>
        <translation>정지됨</translation>
    </message>
    <message>
        <source>Show the run at %1 km/s</source>
        <extracomment>The lesson page: the name, for screen readers, of the button in a row of the table that shows that run over time below the table; %1 is the launch speed.</extracomment>
        <translation>%1 km/s 비행 보기</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³ of the closed orbits</source>
        <extracomment>The lesson page: the caption of the figure of Kepler&apos;s third law: the square of the period T against the cube of the semi-major axis a. Keep T² and a³.</extracomment>
        <translation>케플러 제3법칙: 닫힌 궤도의 a³에 대한 T²</translation>
    </message>
    <message>
        <source>Closed orbits: %1. Each lies within %2 % of the line T² = 4π² a³ / (G M) through the origin, of slope %3 s² per km³.</source>
        <extracomment>The lesson page: the description of that figure for screen readers. %1 is the number of closed orbits, %2 the greatest deviation from the line in per cent, %3 the line&apos;s slope. Keep the formula as it is.</extracomment>
        <translation>닫힌 궤도: %1개. 모두 원점을 지나는 직선 T² = 4π² a³ / (G M)(기울기 %3 s²/km³)에서 %2 % 이내에 있습니다.</translation>
    </message>
    <message>
        <source>No orbit of this family closed.</source>
        <extracomment>The lesson page: the description of that figure when no run of the family came back to its launch point.</extracomment>
        <translation>이 계열에는 닫힌 궤도가 없습니다.</translation>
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
        <translation>%1 km/s 비행</translation>
    </message>
    <message>
        <source>Distance (km) and speed (m/s) over time (s): the speed is highest at perigee</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s distance from the Earth&apos;s centre and speed against time; perigee is the point nearest to the Earth.</extracomment>
        <translation>시간(s)에 따른 거리(km)와 속도(m/s): 속도는 근지점에서 가장 큼</translation>
    </message>
    <message>
        <source>Energy (J/kg) over time (s): constant within the drift of the table</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s specific energy against time, which stays constant within the energy drift of the table.</extracomment>
        <translation>시간(s)에 따른 에너지(J/kg): 표의 표류 범위 안에서 일정</translation>
    </message>
    <message>
        <source>Table as CSV</source>
        <extracomment>The lesson page: a button that downloads the table as a CSV file. A few words.</extracomment>
        <translation>표를 CSV로</translation>
    </message>
    <message>
        <source>Picture as PNG</source>
        <extracomment>The lesson page: a button that downloads the family&apos;s picture as a PNG file. A few words.</extracomment>
        <translation>그림을 PNG로</translation>
    </message>
    <message>
        <source>Run as CSV</source>
        <extracomment>The lesson page: a button that downloads the rows of every step of the chosen run as a CSV file. A few words.</extracomment>
        <translation>비행을 CSV로</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The lesson page: a button that prints the picture, Kepler&apos;s figure and the table. One word.</extracomment>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws</source>
        <extracomment>The browser edition: the link beside the menu bar to the lesson page, where a family of launch speeds is compared with Kepler&apos;s laws. A few words, at most about 16 characters.</extracomment>
        <translation>케플러 법칙</translation>
    </message>
    <message>
        <source>Runs finished: %1 of %2</source>
        <extracomment>The lesson page: the progress of the family: %1 of its %2 runs have finished. The numbers stand after the colon, so that no word has to agree with them.</extracomment>
        <translation>완료된 비행: %1 / %2</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>Title of the main window, in its title bar; also the title printed above the picture. About 35 characters.</extracomment>
        <translation>지구 위성 시뮬레이션</translation>
    </message>
    <message>
        <source>Option error</source>
        <extracomment>Title of the message box shown when Large scale is chosen while Ticks is on. About 25 characters.</extracomment>
        <translation>옵션 오류</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <extracomment>The message of that box: at the large scale no tick marks can be drawn (they would be shorter than a pixel), so Large scale is refused while Ticks is on. One line of about 45 characters.</extracomment>
        <translation>광역 축척에서는 시간 눈금을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <extracomment>Title of the dialog of Options &gt; Motion, in its title bar: it sets the animation&apos;s pace, how fast the path is drawn on the screen, 1 slowest to 100 fastest. Not slow motion and not a physical speed; use the words of the Motion menu item. At most about 30 characters.</extracomment>
        <translation>애니메이션 속도 선택</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <extracomment>The prompt of that dialog, above the field: the animation&apos;s pace, 1 slowest to 100 fastest, not the satellite&apos;s speed. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
애니메이션 속도 (1~100)</translation>
    </message>
    <message>
        <source>Type a whole number from 1 to 100</source>
        <extracomment>A line under the field of the Motion dialog when the dialog comes back because the number typed was outside 1 to 100; screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>1부터 100까지의 정수를 입력하세요</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What screen readers call the about box (File &gt; About), which has no title bar of its own. The words of the menu item, without a &quot;&amp;&quot;.</extracomment>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <extracomment>Title of the first dialog of Simulate &gt; Start, in its title bar: it asks for the speed at which the satellite is launched horizontally, 320 km above the Earth&apos;s surface. At most about 30 characters, and the 320 km must stay visible.</extracomment>
        <translation>고도 320 km에서 수평 발사</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <extracomment>The prompt of that dialog, above the field: the launch speed in km/s (9.5 by default). Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
초기 속도, 단위 km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <extracomment>Title of the second dialog of Simulate &gt; Start, in its title bar: it asks how long the run lasts in simulated time (16000 s by default), not in time on the clock. At most about 30 characters.</extracomment>
        <translation>실행 시간 (시뮬레이션 시간)</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <extracomment>The prompt of that dialog, above the field: the run&apos;s duration in seconds of simulated time. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
전체 시간, 단위 s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The duration asked at Start has been simulated.</extracomment>
        <translation>정해진 시간이 다 되었습니다</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite has gone once round the Earth (Options &gt; One revolution).</extracomment>
        <translation>한 바퀴를 다 돌았습니다</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot on the left.</extracomment>
        <translation>위성이 그림의 왼쪽으로 벗어났습니다</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the top.</extracomment>
        <translation>위성이 그림의 위쪽으로 벗어났습니다</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the bottom.</extracomment>
        <translation>위성이 그림의 아래쪽으로 벗어났습니다</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite fell back onto the Earth&apos;s surface.</extracomment>
        <translation>위성이 지구에 떨어졌습니다</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The run ended for none of the reasons above.</extracomment>
        <translation>실행이 중단되었습니다</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <extracomment>Last sentence of the picture&apos;s description for screen readers after a run: %1 is the least and %2 the greatest height of the path above the Earth&apos;s surface, in km.</extracomment>
        <translation>지표면에서 가장 가까울 때 %1 km, 가장 멀 때 %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the large scale, which shows ten times more area than the small one. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>광역 축척의 궤도 그림, 지구 중심의 왼쪽 %1 km부터 오른쪽 %2 km까지, 위아래로 %3 km까지.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the small scale. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>상세 축척의 궤도 그림, 지구 중심의 왼쪽 %1 km부터 오른쪽 %2 km까지, 위아래로 %3 km까지.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when no path has been drawn.</extracomment>
        <translation>그려진 경로가 없습니다.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while a run is in progress. %1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>지표면 위 %2 km에서 %1 km/s로 발사된 위성의 경로: 실행 중입니다.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while the run is stopped (Simulate &gt; Stop). %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>지표면 위 %2 km에서 %1 km/s로 발사된 위성의 경로: %3 s 뒤에 실행이 정지되었습니다.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after the run has ended. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>지표면 위 %2 km에서 %1 km/s로 발사된 위성의 경로: %3 s 뒤에 실행이 끝났습니다: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after Simulate &gt; Reset. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>지표면 위 %2 km에서 %1 km/s로 발사된 위성의 경로: %3 s 뒤에 실행이 초기화되었습니다.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when exactly one path of an earlier run is drawn as well.</extracomment>
        <translation>이전 실행의 경로도 하나 그려져 있습니다.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area, the orbit plot, that screen readers say when it gets the focus, before its description. Use the words of the description (orbit plot) rather than one that alone could mean something else. One or two words.</extracomment>
        <translation>궤도 그림</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display that screen readers say before the simulated time in seconds. A few words.</extracomment>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Type a number, such as 9.5</source>
        <extracomment>A line under the field of the launch speed and duration dialogs when a character or OK is refused; screen readers announce it. Write the example number as your language writes it (9,5 where the decimal sign is a comma). One line of at most about 35 characters.</extracomment>
        <translation>숫자를 입력하세요 (예: 9.5)</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <extracomment>A line under the field of the Motion dialog when a character or OK is refused (only digits and a leading minus sign belong there); screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>정수를 입력하세요</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang de</source>
        <extracomment>Error on standard error when the program&apos;s --lang option has no language code after it. Keep &quot;--lang&quot; and &quot;de&quot; as they are (typed by the user). One line of about 60 characters.</extracomment>
        <translation>--lang에는 언어 코드가 필요합니다. 예: --lang de</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang=de</source>
        <extracomment>The same error for --lang= written with an equals sign and nothing after it. Keep &quot;--lang=de&quot; as it is.</extracomment>
        <translation>--lang에는 언어 코드가 필요합니다. 예: --lang=de</translation>
    </message>
    <message numerus="yes">
        <source>The paths of %n earlier runs are also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when paths of earlier runs are drawn as well. %n is the number of earlier runs, 2 or more (one has a sentence of its own); give each plural form that your language takes for such counts.</extracomment>
        <translation>
            <numerusform>이전 실행 %n번의 경로도 그려져 있습니다.</numerusform>
        </translation>
    </message>
</context>
</TS>
