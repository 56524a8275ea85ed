<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
物理授業用の地球衛星シミュレーション。自由に配布できます。
ライセンス: GPL-3.0-or-later

連絡先: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
    <message>
        <source>Written in C++ with Qt
on the Champ framework</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>C++ と Qt で作成
Champ フレームワーク使用</translation>
    </message>
    <message>
        <source>Written in C++, compiled to
WebAssembly with Emscripten</source>
        <extracomment>Second paragraph of the about box: what this edition of the program is built with (Qt on the desktop, WebAssembly with Emscripten in the browser). Champ, Qt, WebAssembly and Emscripten are names and stay as they are. Keep the line break. Room for 3 lines of about 26 characters.</extracomment>
        <translation>C++ で作成し、Emscripten で
WebAssembly にコンパイル</translation>
    </message>
    <message>
        <source>Version @PROJECT_VERSION@
July 2004</source>
        <extracomment>Third paragraph of the about box: the version and its date, beside the program&apos;s icon; translate the word Version and the month; the build fills in the version number. Keep the line break. Room for 2 lines of about 12 characters.</extracomment>
        <translation>バージョン @PROJECT_VERSION@
2004年7月</translation>
    </message>
</context>
<context>
    <name>CPEntry</name>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, which does not exist.</extracomment>
        <translation>%1: プラットフォームプラグイン &quot;%2&quot; を読み込めません: その名前のプラグインはありません</translation>
    </message>
    <message>
        <source>%1: cannot load the platform plugin &quot;%2&quot;: there is no plugin of that name (available: %3)</source>
        <extracomment>%1 the program, %2 the platform plugin asked for, %3 the plugins there are.</extracomment>
        <translation>%1: プラットフォームプラグイン &quot;%2&quot; を読み込めません: その名前のプラグインはありません (利用可能: %3)</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot;; it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin (such as xcb) that found no display.</extracomment>
        <translation>%1: プラットフォームプラグイン &quot;%2&quot; でディスプレイを開けません。ウィンドウを表示するにはデスクトップが必要です</translation>
    </message>
    <message>
        <source>%1: cannot open a display with the platform plugin &quot;%2&quot; (%3=%4); it needs a desktop to show its window</source>
        <extracomment>%1 the program, %2 the platform plugin, %3 the variable that names the display (DISPLAY), %4 its value or &quot;unset&quot;, which stay as they are.</extracomment>
        <translation>%1: プラットフォームプラグイン &quot;%2&quot; でディスプレイを開けません (%3=%4)。ウィンドウを表示するにはデスクトップが必要です</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Picture</source>
        <extracomment>The browser edition: the name of the drawing area&apos;s context menu (the picture commands) for screen readers, and the button that opens it on a touch screen. One word.</extracomment>
        <translation>図</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <extracomment>A command of the drawing area&apos;s context menu (right click): copies the picture to the clipboard. About 30 characters.</extracomment>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <extracomment>A command of the drawing area&apos;s context menu: saves the picture as a file, asking for its name. About 30 characters.</extracomment>
        <translation>図を名前を付けて保存…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A command of the drawing area&apos;s context menu: prints the picture, asking for the printer. About 30 characters.</extracomment>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Save picture as</source>
        <extracomment>Title of the file dialog of the picture command &quot;Save picture as…&quot;, and of its error message. About 30 characters.</extracomment>
        <translation>図を名前を付けて保存</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when the browser refuses the page the clipboard (a page not from https:// or localhost). One sentence.</extracomment>
        <translation>このブラウザーでは、ページが図をクリップボードに置くことはできません。</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Copy to clipboard&quot; when copying failed. %1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>図をコピーできませんでした:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>The browser edition: the message under the title &quot;Save picture as&quot; when the download failed. %1 is the browser&apos;s reason.</extracomment>
        <translation>図を保存できませんでした:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <extracomment>The browser edition: the reason in the messages above when the browser could not make the PNG image.</extracomment>
        <translation>ブラウザーが画像を作成しませんでした</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.png stays as it is.</extracomment>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <extracomment>A file type in the file dialog of &quot;Save picture as…&quot;; *.bmp stays as it is.</extracomment>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <extracomment>The reason in the message box of Save picture as… when the chosen name is that of a device, a pipe or a folder, which the program never replaces. One sentence.</extracomment>
        <translation>通常のファイルではなく、デバイス、パイプまたはフォルダーなので、そのままにしてあります。</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <extracomment>The message when the picture could not be saved: %1 is the file name, %2 the system&apos;s reason, on its own line.</extracomment>
        <translation>図を &quot;%1&quot; として保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <extracomment>The message when the picture could not be printed.</extracomment>
        <translation>図を印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>The caption of the dialog that asks for one number before the program gives it its own title (the launch speed, the duration, the animation speed); not shown in the program. About 30 characters.</extracomment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of the dialogs that ask for a number: accepts the value typed. Room for about 10 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the dialogs that ask for a number: closes the dialog and keeps the value it had. Room for about 10 characters.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DESKTOP_ENTRY</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>The kind of program, shown by desktop menus and launchers under or instead of the name ORBLINE (the desktop entry&apos;s GenericName). Title case where the language uses it. About 35 characters.</extracomment>
        <translation>地球周回衛星シミュレーション</translation>
    </message>
    <message>
        <source>Launch a satellite above the Earth and watch its orbit being drawn</source>
        <extracomment>The desktop entry&apos;s tooltip in menus and launchers: what the program lets you do, as an invitation. One line of about 70 characters, no full stop.</extracomment>
        <translation>地球の上空から人工衛星を打ち上げ、その軌道が描かれる様子を観察しよう</translation>
    </message>
    <message>
        <source>orbit, satellite, gravity, Earth, physics</source>
        <extracomment>Words that a desktop&apos;s search finds the program by, separated by commas (no semicolons). Give the language&apos;s words for these; more or fewer words are fine, and the English ones need not be repeated.</extracomment>
        <translation>軌道, 人工衛星, 衛星, 重力, 地球, 物理</translation>
    </message>
    <message>
        <source>Earth satellite simulation for physics lessons</source>
        <extracomment>One line that software centres show under the name ORBLINE (AppStream summary). No full stop. About 50 characters.</extracomment>
        <translation>物理の授業のための地球周回衛星シミュレーション</translation>
    </message>
    <message>
        <source>ORBLINE launches a satellite horizontally 320 km above the Earth at a speed that you type and draws its path as it develops, over a drawing of the Earth with a plot frame and scale labels. Depending on the speed the satellite falls back onto the Earth, circles it on a closed orbit or escapes from the plot.</source>
        <extracomment>First paragraph of the program&apos;s description in software centres (AppStream). Plain text, no line breaks; keep 320 km as it is, written as the language writes a number and its unit.</extracomment>
        <translation>ORBLINE は、地球の上空 320 km から入力した速さで人工衛星を水平に打ち上げ、枠と縮尺の目盛りの付いた地球の図の上に、その経路を刻々と描きます。速さによって、衛星は地球に落下するか、閉じた軌道を描いて地球を回るか、図の外へ飛び去ります。</translation>
    </message>
    <message>
        <source>Tick marks every 500 s of simulated time, a ten times coarser scale, runs that end after one revolution and a choice of animation speed make it suited to the classroom and to exploring alone. The picture can be copied, saved as PNG or BMP, and printed.</source>
        <extracomment>Second paragraph of that description: the options of the Options menu (Ticks, Large scale, One revolution, Motion) and the picture commands. Plain text, no line breaks; PNG and BMP stay as they are.</extracomment>
        <translation>シミュレーション時間 500 s ごとの時刻マーク、10 倍広い範囲を表示する粗い縮尺、1 周で終わる実行、選べるアニメーション速度により、授業にも一人での探究にも使えます。図はコピーでき、PNG または BMP で保存でき、印刷もできます。</translation>
    </message>
</context>
<context>
    <name>EDIT_DIALOG</name>
    <message>
        <source>Time:</source>
        <extracomment>Label of the time display in the upper-right corner of the window, before the simulated time in seconds. Room for about 8 characters.</extracomment>
        <translation>時刻:</translation>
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
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Item of the File menu: wipes the drawing area, the paths drawn, and draws the Earth and the plot frame anew. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>画面を消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Item of the File menu: ends the program. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Item of the File menu: opens the about box with the program&apos;s version and licence. It has no mnemonic (no &amp;). About 25 characters.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Menu of the menu bar with Start, Stop, Resume and Reset, which control a run of the simulation. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>シミュレーション(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Item of the Simulate menu: asks for the launch speed and the duration, then starts a new run. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Item of the Simulate menu: halts the run in progress; Resume carries it on. orbline-trace&apos;s help names this item (--max-calls stops a run as it does): the same word there. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Item of the Simulate menu: carries a stopped run on from where it was. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>再開(&amp;R)</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Item of the Simulate menu: ends a stopped run and sets the time display back to 0; the path drawn stays. About 20 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>リセット(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of the menu bar with the display options and the animation speed. About 12 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Check item of the Options menu: the large scale shows ten times more area around the Earth than the small one, so it is coarser (less detailed); not a thicker line. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>広域縮尺 (×10)(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Check item of the Options menu: draws a tick mark across the path every 500 s of simulated time; 500 s is written with a space. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>時刻マーク (500 s ごと)(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Check item of the Options menu: the run ends when the satellite has gone once round the Earth, instead of after the duration. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>1 周で終了(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Item of the Options menu: opens the dialog that sets the animation speed, how fast the path is drawn, 1 slowest to 100 fastest; not slow motion and not a physical speed. About 25 characters. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>アニメーション速度(&amp;M)</translation>
    </message>
</context>
<context>
    <name>PAGE_TEXTS</name>
    <message>
        <source>ORBLINE needs JavaScript and WebAssembly.</source>
        <extracomment>Shown by the browser edition&apos;s page, with this sentence in every language one below the other, when the browser runs no scripts. JavaScript and WebAssembly are names and stay as they are. One short sentence.</extracomment>
        <translation>ORBLINE には JavaScript と WebAssembly が必要です。</translation>
    </message>
    <message>
        <source>ORBLINE — Earth Satellite Simulation</source>
        <extracomment>The name under which a browser installs the page as an app (the web manifest&apos;s name), on the home screen or in the app list. Keep ORBLINE and the dash; the rest is the title of the main window. About 45 characters.</extracomment>
        <translation>ORBLINE — 地球周回衛星シミュレーション</translation>
    </message>
    <message>
        <source>A satellite launched 320 km above the Earth, its orbit drawn step by step.</source>
        <extracomment>The installed app&apos;s description in the browser (the web manifest&apos;s description). One sentence of about 80 characters; keep 320 km, written as the language writes a number and its unit.</extracomment>
        <translation>地球の上空 320 km から打ち上げた人工衛星の軌道を、一歩ずつ描きます。</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <extracomment>orbline-trace --help, the description of the option --speed KM_PER_S, wrapped to the help&apos;s width (no limit of length). Keep 9.5 with its point: it is typed so.</extracomment>
        <translation>地球の上空 320 km での水平方向の打ち上げ速度、km/s。 負の値では時計回りに打ち上げます。 既定値: 9.5。</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <extracomment>orbline-trace --help, the description of the option --duration S, wrapped to the help&apos;s width (no limit of length). --one-revolution stays as it is.</extracomment>
        <translation>シミュレーション時間での実行の長さ、s。 --one-revolution と一緒には使いません。 既定値: 16000。</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <extracomment>orbline-trace --help, the description of the option --one-revolution, wrapped to the help&apos;s width (no limit of length). One revolution: once round the Earth, as the menu item Options &gt; One revolution.</extracomment>
        <translation>実行を、指定の時間の後ではなく 1 周した後に終えます。</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <extracomment>orbline-trace --help, the description of the option --large-scale, wrapped to the help&apos;s width (no limit of length). The large scale shows ten times more area, so it is coarser (less detailed), as the menu item Options &gt; Large scale.</extracomment>
        <translation>広域縮尺を使います。 詳細縮尺より 10 倍粗い縮尺です。</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <extracomment>orbline-trace --help, the description of the option --ticks, wrapped to the help&apos;s width (no limit of length). A tick mark as the menu item Options &gt; Ticks draws.</extracomment>
        <translation>シミュレーション時間 500 s ごとに、 経路を横切る時刻マークを描きます。</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <extracomment>orbline-trace --help, the description of the option --picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>実行の後、 描画領域 (720 x 540 ピクセル) を PNG 画像として保存します。 --speeds が複数のときは、 どの軌道も同じ背景の上にそれぞれの色で描き、 速度の凡例を付けます。 ファイルは図全体を書き終えてから置き換えます。 その名前のデバイス、 パイプまたはフォルダーには書き込みません。</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <extracomment>orbline-trace --help, the description of the option --max-calls N, wrapped to the help&apos;s width (no limit of length). Stop is the menu item Simulate &gt; Stop: write its name as the menu does; the run is stopped the same way.</extracomment>
        <translation>ステップを N 回呼び出しても終わらない実行を、 「停止」と同じように停止します。 既定値: 10000000。</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <extracomment>orbline-trace --help, the description of the option --every K, wrapped to the help&apos;s width (no limit of length). A row is a line of the CSV output.</extracomment>
        <translation>K 行ごとに 1 行と、 最後の行だけを書き出します。 既定値: 1。</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <extracomment>orbline-trace --help, the description of the option --summary, wrapped to the help&apos;s width (no limit of length). Summary is the heading of the part of the help below: use the same word.</extracomment>
        <translation>呼び出しごとの行の代わりに、 実行の要約行を 1 行書き出します (下の「要約」を参照)。</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>orbline-trace --help, the description of the option --speeds LIST, wrapped to the help&apos;s width (no limit of length). LIST, --summary and --speed stay as they are. FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>打ち上げ速度の系列を、 それぞれほかのオプションによる個別の実行として計算し、 LIST の順に速度ごとに要約行を 1 行書き出します。 LIST はコンマ区切りの一覧 (7.715,8.3,9.5) か、 両端を含む範囲 FROM:TO:STEP (6:12:0.5) で、 実行は最大 10000 回です。 --summary を含み、 --speed と一緒には使えません。</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <extracomment>orbline-trace --help, the description of the option --help, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>この説明を表示します。</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <extracomment>orbline-trace --help, the description of the option --version, wrapped to the help&apos;s width (no limit of length).</extracomment>
        <translation>プログラムの名前とバージョンを表示します。</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <extracomment>orbline-trace --help, the meaning of the column call of the CSV rows, after the column&apos;s name. A call is one call of the integration step.</extracomment>
        <translation>呼び出しの番号、 1 から</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <extracomment>orbline-trace --help, the meaning of the column t of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>シミュレーション時間、 s (時刻の表示は丸めた値)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <extracomment>orbline-trace --help, the meaning of the column x, y of the CSV rows, after the column&apos;s name. The line break is the English layout only.</extracomment>
        <translation>位置、 m。 地球の中心が原点で、 打ち上げ点は x 軸の正の側にあります</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <extracomment>orbline-trace --help, the meaning of the column vx, vy of the CSV rows, after the column&apos;s name. Leapfrog is the name of the integration method.</extracomment>
        <translation>速度、 m/s: リープフロッグ法の速度で、 位置より半ステップ (5 s) 遅れています</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>orbline-trace --help, the meaning of the column state of the CSV rows, after the column&apos;s name. The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>実行の状態: running, closed (軌道が閉じた。 次の呼び出しで実行が終わる), finished (この呼び出しで実行が終わった), stopped (--max-calls がこの呼び出しの後に実行を停止した) のいずれか</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <extracomment>orbline-trace --help, the meaning of the column r of the CSV rows, after the column&apos;s name.</extracomment>
        <translation>地球の中心からの距離、 km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <extracomment>orbline-trace --help, the meaning of the column v of the CSV rows, after the column&apos;s name. The magnitude of the velocity.</extracomment>
        <translation>vx と vy から求めた速さ、 m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <extracomment>orbline-trace --help, the meaning of the column energy of the CSV rows, after the column&apos;s name. Energy per kilogram of the satellite.</extracomment>
        <translation>比力学的エネルギー v^2/2 - G M / r、 J/kg (v は半ステップ遅れ)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <extracomment>orbline-trace --help, the meaning of the column speed of the summary rows, after the column&apos;s name.</extracomment>
        <translation>打ち上げ速度、 km/s。 読み戻して同じ値になる最少の桁数で</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <extracomment>orbline-trace --help, the meaning of the column outcome of the summary rows, after the column&apos;s name. The end line is the last line on standard error, described at the end of the help.</extracomment>
        <translation>実行が終わった理由。 終了行の表現のまま、 引用符で囲んで</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <extracomment>orbline-trace --help, the meaning of the column calls, t_end of the summary rows, after the column&apos;s name.</extracomment>
        <translation>ステップの呼び出し回数と、 最後の呼び出しの後の時刻、 s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <extracomment>orbline-trace --help, the meaning of the column r_min_km, r_max_km of the summary rows, after the column&apos;s name. perigee_alt_km and apogee_alt_km are column names and stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>全呼び出しを通じた地球の中心からの最小距離と最大距離、 km。 perigee_alt_km, apogee_alt_km は同じ値を地球の半径 6370 km からの高度で表したもの (近地点高度と遠地点高度)</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <extracomment>orbline-trace --help, the meaning of the column period_s of the summary rows, after the column&apos;s name. The launch ray is the half-line from the Earth&apos;s centre through the launch point.</extracomment>
        <translation>打ち上げの半直線 (x 軸の正の側を運動の向きに横切る) に初めて戻るまでの時間。 前後 2 回の呼び出しの間で線形補間します、 s。 それより前に実行が終わった場合は空</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <extracomment>orbline-trace --help, the meaning of the column kepler_period_s of the summary rows, after the column&apos;s name. The formula stays as it is.</extracomment>
        <translation>2 pi sqrt(a^3 / G M)、 a = 1 / (2 / r0 - v0^2 / G M)。 r0 = 6690 km での打ち上げから求めた周期、 s。 打ち上げのエネルギーが負でない場合は空</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <extracomment>orbline-trace --help, the meaning of the column eccentricity of the summary rows, after the column&apos;s name. Completes the column&apos;s name: the eccentricity of the Kepler orbit that the launch gives.</extracomment>
        <translation>打ち上げで決まるケプラー軌道の離心率</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>orbline-trace --help, the word before the command lines at its start. One word.</extracomment>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <extracomment>orbline-trace --help, the first paragraph, after the command lines. Start is the menu item Simulate &gt; Start. The line break is the English layout only.</extracomment>
        <translation>ORBLINE の軌道を、 プログラムが「開始」の後に計算するのとまったく同じように、 ウィンドウなしで計算し、 積分ステップごとに CSV の行を1行ずつ標準出力に書き出します。</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>orbline-trace --help, the heading of the list of options.</extracomment>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <extracomment>orbline-trace --help, the paragraph before the columns of the rows; the header&apos;s column names stay as they are.</extracomment>
        <translation>列 (ヘッダー call,t,x,y,vx,vy,state,r,v,energy)。 ステップの呼び出しごとに 1 行で、 呼び出しから戻ったときの値です:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the rows; float is the C++ type and stays as it is.</extracomment>
        <translation>t、 x、 y、 vx、 vy は有効数字 9 桁で、 読み戻すと同じ float になります。</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <extracomment>orbline-trace --help, the heading of the part on the summary rows, followed on the next line by their header.</extracomment>
        <translation>要約 (--summary、 --speeds): 実行ごとに 1 行、 ヘッダーは次のとおり</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <extracomment>orbline-trace --help, the paragraph after the columns of the summary rows.</extracomment>
        <translation>数値は有効数字 9 桁です。 失敗した --speeds の実行は、 その速度とともに標準エラー出力に報告され、 終了コードは 1 になります。</translation>
    </message>
    <message>
        <source>Example:</source>
        <extracomment>orbline-trace --help, the word before an example command line. One word.</extracomment>
        <translation>例:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <extracomment>orbline-trace --help, followed on the next line by the end line, which stays English: end: REASON after N calls, time display T.</extracomment>
        <translation>標準エラー出力の最後の行は次のとおりです</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>orbline-trace --help, the sentence after the end line. The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>REASON は duration, one revolution, left the plot, hit the Earth, stopped のいずれかです。</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <extracomment>orbline-trace --help, the last paragraph.</extracomment>
        <translation>終了コード: 実行の後は 0、 行または図を書き出せないときは 1、 引数の誤り、 通常のファイルでない --picture、 または閉じた標準出力のときは 2。</translation>
    </message>
    <message>
        <source>(max - min) over the calls of the specific orbital
energy divided by the launch&apos;s kinetic energy v0^2 / 2, and of the
specific angular momentum x vy - y vx divided by its launch value
r0 v0; both from the position and the leapfrog velocity of the rows,
which is half a step (5 s) behind; empty for a launch speed of 0,
which has neither</source>
        <extracomment>orbline-trace --help, the meaning of the column energy_drift, momentum_drift of the summary rows, after the column&apos;s name. (max - min), v0^2 / 2, x vy - y vx and r0 v0 stay as they are; the line breaks are the English layout only.</extracomment>
        <translation>比力学的エネルギーの全呼び出しを通じた (max - min) を打ち上げ時の運動エネルギー v0^2 / 2 で割った値と、 比角運動量 x vy - y vx の (max - min) を打ち上げ時の値 r0 v0 で割った値。 どちらも行の位置と、 半ステップ (5 s) 遅れたリープフロッグ法の速度から求めます。 打ち上げ速度が 0 の場合はどちらもないため空</translation>
    </message>
    <message>
        <source>After a single run (not with --speeds), save a figure of the altitude, the speed and the specific orbital energy over the simulated time, as three panels over one time axis, as a PNG image of 1200 x 900 pixels. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --plot FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds and --picture stay as they are.</extracomment>
        <translation>単独の実行の後 (--speeds とは併用不可)、 高度、 速さ、 比力学的エネルギーをシミュレーション時間に対して描いた図を、 共通の時間軸の上に並べた 3 つのパネルとして、 1200 x 900 ピクセルの PNG 画像で保存します。 書き込みと拒否は --picture と同じです。</translation>
    </message>
    <message>
        <source>With --speeds, save Kepler&apos;s third law as a PNG image of 1200 x 900 pixels: T^2 against a^3 for every run whose period_s was measured, a = (r_min + r_max) / 2, with the line T^2 = 4 pi^2 a^3 / G M of the program&apos;s G and M. Without such a run the figure says so. Written and refused as --picture is.</source>
        <extracomment>orbline-trace --help, the description of the option --kepler-picture FILE.png, wrapped to the help&apos;s width (no limit of length). --speeds, period_s and --picture stay as they are; T^2, a^3, r_min, r_max and 4 pi^2 a^3 / G M are formulas.</extracomment>
        <translation>--speeds と共に使い、 ケプラーの第 3 法則を 1200 x 900 ピクセルの PNG 画像で保存します。 周期 (period_s) が測定された各実行について a^3 に対する T^2 を描き (a = (r_min + r_max) / 2)、 プログラムの G と M による直線 T^2 = 4 pi^2 a^3 / G M を添えます。 そのような実行がなければ、 図がそう伝えます。 書き込みと拒否は --picture と同じです。</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each on a thread of its own. Default: the number of processor cores. At most 256.</source>
        <extracomment>orbline-trace --help, the description of the option --jobs N, wrapped to the help&apos;s width (no limit of length). --speeds stays as it is.</extracomment>
        <translation>--speeds の実行を同時に最大 N 個、 それぞれ別のスレッドで行います。 既定値: プロセッサーのコア数。 最大 256。</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>不明なオプション &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that takes no value, as typed.</extracomment>
        <translation>&apos;%1&apos; の後に予期しない値があります。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an option that needs a value, as typed.</extracomment>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value must be an integer 1 or greater (--max-calls, --every, --jobs). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; は 1 以上の整数ではありません</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is an argument that is no option, as typed.</extracomment>
        <translation>予期しない引数 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --picture stays as it is.</extracomment>
        <translation>--picture: ファイル名が空です</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The option names stay as they are.</extracomment>
        <translation>--speed と --speeds は一緒に使えません</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. It was started with its standard output closed, so its rows would have nowhere to go.</extracomment>
        <translation>標準出力が閉じています</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>説明を書き出せません: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>バージョンを書き出せません: %1</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the file name, %2 the reason.</extracomment>
        <translation>図 %1 を書き出せません: %2</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>要約行を書き出せません: %1</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>行を書き出せません: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; では実行が %2 回を超えます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; は速度のコンマ区切りの一覧でも、 範囲 FROM:TO:STEP でもありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>&quot;%3&quot; の %1 &quot;%2&quot; は数値ではありません</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>&quot;%1&quot; の STEP が 0 です</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>&quot;%1&quot; の STEP では TO から遠ざかります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. About the value of --speeds. %1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%2&quot; の中の &quot;%1&quot; は数値ではありません</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the launch speed, %2 why the run failed (the system&apos;s reason).</extracomment>
        <translation>%1 km/s での実行が失敗しました: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds gave the path for the picture of --picture.</extracomment>
        <translation>図を出力した実行がありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The offscreen screen is the invisible screen on which the picture is drawn without a window; it could not be queried. %1 is the reason.</extracomment>
        <translation>オフスクリーン画面の情報を取得できません: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, cannot write the picture of --picture.</extracomment>
        <translation>WebAssembly 版は図を書き出しません</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. orbline-trace.js, the build for Node, refuses the option. %1 is the option.</extracomment>
        <translation>%1: WebAssembly 版では使えません</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number (use a point: 9.5)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. The value of an option that takes a number, such as 9,5 typed with a decimal comma: the brackets say that the number is written with a decimal point, whatever the language (keep 9.5). %1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; は数値ではありません（小数点はピリオドで: 9.5）</translation>
    </message>
    <message>
        <source>%1: the file name is empty</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--plot, --kepler-picture).</extracomment>
        <translation>%1: ファイル名が空です</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are: the first is only given with the second.</extracomment>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 and %2 are options, which stay as they are.</extracomment>
        <translation>%1 と %2 は一緒に使えません</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. %1 is the option (--picture, --plot, --kepler-picture), %2 the file name as typed.</extracomment>
        <translation>%1: &quot;%2&quot; は存在し、 通常のファイルではありません (デバイス、 パイプまたはフォルダー)</translation>
    </message>
    <message>
        <source>%1: no run measured a period; the figure says so</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. No run of --speeds came back to the launch ray, so the figure shows no points. %1 is the option (--kepler-picture).</extracomment>
        <translation>%1: 周期を測定した実行がありません。 図にその旨を示します</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³</source>
        <extracomment>The title of the figure of --kepler-picture. T² and a³ stay as they are.</extracomment>
        <translation>ケプラーの第 3 法則: a³ に対する T²</translation>
    </message>
    <message>
        <source>No run of this family came back to its launch point before it ended, so there is no measured period to plot. Try a longer --duration or the speeds of closed orbits.</source>
        <extracomment>The words of the figure of --kepler-picture when no run of the family came back to the launch ray before it ended.</extracomment>
        <translation>このファミリーのどの実行も、 終わる前に打ち上げ地点へ戻りませんでした。 そのため、 描ける測定済みの周期がありません。 より長い --duration か、 閉じた軌道になる速さを試してください。</translation>
    </message>
    <message>
        <source>a³, the semi-major axis cubed (%1 m³)</source>
        <extracomment>The label of the x axis of the figure of --kepler-picture. a³ stays as it is; %1 is a power of ten such as 10²¹, the unit is m³.</extracomment>
        <translation>a³、 軌道長半径の 3 乗 (%1 m³)</translation>
    </message>
    <message>
        <source>T², the period squared (%1 s²)</source>
        <extracomment>The label of the y axis of the figure of --kepler-picture. T² stays as it is; %1 is a power of ten such as 10⁸, the unit is s².</extracomment>
        <translation>T²、 周期の 2 乗 (%1 s²)</translation>
    </message>
    <message>
        <source>%1, from the program&apos;s G and M</source>
        <extracomment>The legend of the line of the figure of --kepler-picture. %1 is its formula, T² = 4π² a³ / (G M), which stays as it is.</extracomment>
        <translation>%1 (プログラムの G と M による)</translation>
    </message>
    <message>
        <source>a run&apos;s measured period, with its launch speed</source>
        <extracomment>The legend of the points of the figure of --kepler-picture.</extracomment>
        <translation>実行の測定された周期 (ラベルは打ち上げ速度)</translation>
    </message>
    <message>
        <source>Launch at %1 km/s: altitude, speed and energy over time</source>
        <extracomment>The title of the figure of --plot. %1 is the launch speed, a number such as 9.5.</extracomment>
        <translation>打ち上げ速度 %1 km/s: 高度、 速さ、 エネルギーの時間変化</translation>
    </message>
    <message>
        <source>altitude (km)</source>
        <extracomment>The label of the upper panel of the figure of --plot: the height above the Earth&apos;s surface, in km.</extracomment>
        <translation>高度 (km)</translation>
    </message>
    <message>
        <source>speed (km/s)</source>
        <extracomment>The label of the middle panel of the figure of --plot, in km/s.</extracomment>
        <translation>速さ (km/s)</translation>
    </message>
    <message>
        <source>energy (MJ/kg)</source>
        <extracomment>The label of the lower panel of the figure of --plot: the specific orbital energy, the energy per kilogram of the satellite, in MJ/kg.</extracomment>
        <translation>エネルギー (MJ/kg)</translation>
    </message>
    <message>
        <source>simulated time (s)</source>
        <extracomment>The label of the time axis of the figure of --plot, in s.</extracomment>
        <translation>シミュレーション時間 (s)</translation>
    </message>
    <message>
        <source>perigee</source>
        <extracomment>The legend of the dashed lines of the figure of --plot: the moments of the perigee.</extracomment>
        <translation>近地点</translation>
    </message>
    <message>
        <source>energy_drift (range of the energy / launch kinetic energy): %1</source>
        <extracomment>A note under the figure of --plot: how much the energy changes over the run. energy_drift is the name of the summary&apos;s column and stays as it is; %1 is a number.</extracomment>
        <translation>energy_drift (エネルギーの変動幅 / 打ち上げ時の運動エネルギー): %1</translation>
    </message>
    <message numerus="yes">
        <source>the run had not ended after %n calls (--max-calls) and was stopped</source>
        <extracomment>A message of orbline-trace on standard error, after &quot;orbline-trace: &quot;; one line. --max-calls stays as it is; stopped as Simulate &gt; Stop does. %n is the number of calls of the step, 1 or more: give each plural form that your language takes.</extracomment>
        <translation>
            <numerusform>実行は %n 回の呼び出しの後も終わらなかったため (--max-calls)、 停止しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Menu</source>
        <extracomment>The browser edition: the name of the menu bar for screen readers. One word.</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Icon</source>
        <extracomment>The browser edition: the name of the picture in a message box or the about box, for screen readers. One word.</extracomment>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The browser edition: the button of its message boxes that closes them (and accepts what they ask). Room for about 10 characters.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The browser edition: the button of a message box that asks a question and declines it. Room for about 10 characters.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <extracomment>The browser edition: the page&apos;s message after File &gt; Exit, in place of the program. One short sentence.</extracomment>
        <translation>シミュレーションを終了しました。</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The browser edition: the button under that message that loads the program again. Room for about 20 characters.</extracomment>
        <translation>もう一度開始</translation>
    </message>
    <message>
        <source>Full screen</source>
        <extracomment>The button of the menu bar that shows the page on the whole screen, for projection.</extracomment>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <extracomment>The browser edition: the description of the drawing area for screen readers before the program has described the picture. One sentence.</extracomment>
        <translation>軌道図: 地球、 縮尺付きの図の枠、 描かれた経路。</translation>
    </message>
    <message>
        <source>Time: %1 s</source>
        <extracomment>The browser edition: the elapsed time that screen readers say at most every 5 s during a run; %1 is the number of the time display, s the unit seconds.</extracomment>
        <translation>時刻: %1 s</translation>
    </message>
    <message>
        <source>The program file could not be loaded.</source>
        <extracomment>The page&apos;s message when the program&apos;s files could not be loaded (a proxy, a missing file): the first line of a box over the grey page. One sentence.</extracomment>
        <translation>プログラムのファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>This browser cannot run WebAssembly, which the program needs.</source>
        <extracomment>The page&apos;s message when the browser has no WebAssembly: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>このブラウザーは、 プログラムに必要な WebAssembly を実行できません。</translation>
    </message>
    <message>
        <source>The program stopped on an error while starting.</source>
        <extracomment>The page&apos;s message when the program stopped on an error while it was starting: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>プログラムは起動中にエラーで停止しました。</translation>
    </message>
    <message>
        <source>The program has not started within a minute.</source>
        <extracomment>The page&apos;s message when the program has not started one minute after the page was opened: the first line of a box over the grey page. One sentence.</extracomment>
        <translation>プログラムが 1 分たっても起動しません。</translation>
    </message>
    <message>
        <source>What to try:</source>
        <extracomment>The heading of the list of things to try below the page&apos;s message that the program could not start. A few words.</extracomment>
        <translation>試せること:</translation>
    </message>
    <message>
        <source>Reload the page.</source>
        <extracomment>An item of the list of things to try when the program could not start. One sentence.</extracomment>
        <translation>ページを再読み込みしてください。</translation>
    </message>
    <message>
        <source>Open the page in a current browser.</source>
        <extracomment>An item of the list of things to try when the program could not start: a browser that is up to date. One sentence.</extracomment>
        <translation>最新のブラウザーでページを開いてください。</translation>
    </message>
    <message>
        <source>Ask whoever runs this website to make sure that its server delivers orbline.wasm and orbline.js.</source>
        <extracomment>An item of the list of things to try when the program could not be loaded, for pupils and teachers to pass on to the school&apos;s web administrator. orbline.wasm and orbline.js are file names: keep them as they are.</extracomment>
        <translation>このウェブサイトの管理者に、 サーバーが orbline.wasm と orbline.js を配信しているか確認するよう依頼してください。</translation>
    </message>
    <message>
        <source>Or use the single file orbline.html, which works without a server.</source>
        <extracomment>The last item of the list of things to try when the program could not be loaded: the single file that runs from a USB stick or a shared drive. orbline.html is a file name: keep it as it is.</extracomment>
        <translation>または、 サーバーなしで動く単一ファイル orbline.html を使ってください。</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: the browser could not store a copy of it (its storage may be full).</source>
        <extracomment>One line at the foot of the page when the browser could not keep its offline copy of the site because its storage is full or too small. The program still works. One or two sentences.</extracomment>
        <translation>このページは今は動きますが、 オフラインでは使えません: ブラウザーがコピーを保存できませんでした (ストレージがいっぱいの可能性があります)。</translation>
    </message>
    <message>
        <source>This page works now but will not be available offline: a file of the site could not be fetched.</source>
        <extracomment>One line at the foot of the page when the offline copy failed because a file of the site could not be fetched. The program still works. One or two sentences.</extracomment>
        <translation>このページは今は動きますが、 オフラインでは使えません: サイトのファイルを取得できませんでした。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>The button that hides the line about the offline copy, beside it at the foot of the page. One word, at most about 12 characters.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws: a family of launch speeds</source>
        <extracomment>The lesson page of the browser edition: its title (the browser&apos;s tab) and its heading. The page runs the program for several launch speeds and compares the orbits with Kepler&apos;s laws.</extracomment>
        <translation>ケプラーの法則：打ち上げ速度の系列</translation>
    </message>
    <message>
        <source>Back to the simulation</source>
        <extracomment>The lesson page: the link back to the program&apos;s page (the simulation itself). A few words.</extracomment>
        <translation>シミュレーションに戻る</translation>
    </message>
    <message>
        <source>Launch speeds in km/s: FROM:TO:STEP or a list</source>
        <extracomment>The lesson page: the label of the field for the launch speeds. FROM:TO:STEP stays as it is (it is the syntax of the field, e.g. 6:12:0.5); a list is e.g. 7.715,8.3,9.5.</extracomment>
        <translation>打ち上げ速度 (km/s)：FROM:TO:STEP またはリスト</translation>
    </message>
    <message>
        <source>Duration in s</source>
        <extracomment>The lesson page: the label of the field for the duration of every run, in seconds.</extracomment>
        <translation>継続時間 (s)</translation>
    </message>
    <message>
        <source>Steps at most</source>
        <extracomment>The lesson page: the label of the field for the number of steps after which a run that has not ended is stopped. A few words.</extracomment>
        <translation>最大ステップ数</translation>
    </message>
    <message>
        <source>One revolution</source>
        <extracomment>The lesson page: a check box; every run ends after one revolution instead of after the duration, as the program&apos;s option of that name.</extracomment>
        <translation>1 周で終了</translation>
    </message>
    <message>
        <source>Large scale</source>
        <extracomment>The lesson page: a check box; the picture uses the program&apos;s large scale.</extracomment>
        <translation>広域縮尺</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>The lesson page: the button that runs the family of launch speeds. One word.</extracomment>
        <translation>計算</translation>
    </message>
    <message>
        <source>The orbits of the family, as orbline-trace draws them</source>
        <extracomment>The lesson page: the caption of the picture of all the orbits of the family, each in a colour of its own. orbline-trace is a name and stays as it is.</extracomment>
        <translation>系列の軌道（orbline-trace の描画どおり）</translation>
    </message>
    <message>
        <source>The family&apos;s runs, one row per launch speed</source>
        <extracomment>The lesson page: the caption of the table, which has one row for each launch speed.</extracomment>
        <translation>系列の各飛行、打ち上げ速度ごとに 1 行</translation>
    </message>
    <message>
        <source>Speed (km/s)</source>
        <extracomment>The lesson page: a column heading of the table, the launch speed in km/s.</extracomment>
        <translation>速度 (km/s)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <extracomment>The lesson page: a column heading of the table: how the run ended.</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Lowest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the least height above the Earth&apos;s surface (perigee) in km.</extracomment>
        <translation>最低高度 (km)</translation>
    </message>
    <message>
        <source>Highest height (km)</source>
        <extracomment>The lesson page: a column heading of the table: the greatest height above the Earth&apos;s surface (apogee) in km.</extracomment>
        <translation>最高高度 (km)</translation>
    </message>
    <message>
        <source>Period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the measured period (the time of the first return to the launch point&apos;s direction) in seconds.</extracomment>
        <translation>周期 (s)</translation>
    </message>
    <message>
        <source>Kepler&apos;s period (s)</source>
        <extracomment>The lesson page: a column heading of the table: the period that Kepler&apos;s third law gives, in seconds.</extracomment>
        <translation>ケプラーの周期 (s)</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <extracomment>The lesson page: a column heading of the table: the eccentricity of the orbit.</extracomment>
        <translation>離心率</translation>
    </message>
    <message>
        <source>Energy drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the orbital energy varies during the run (the integrator&apos;s error).</extracomment>
        <translation>エネルギーのずれ</translation>
    </message>
    <message>
        <source>Momentum drift</source>
        <extracomment>The lesson page: a column heading of the table: how much the angular momentum varies during the run.</extracomment>
        <translation>角運動量のずれ</translation>
    </message>
    <message>
        <source>Drifts: the range over the run, relative to the launch value.</source>
        <extracomment>The lesson page: the note under the table on the two drift columns: each is the range (greatest minus least) over the run, divided by its value at the launch.</extracomment>
        <translation>ずれ：飛行中の変動幅を打ち上げ時の値で割ったもの。</translation>
    </message>
    <message>
        <source>duration</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ran for its whole duration.</extracomment>
        <translation>継続時間に到達</translation>
    </message>
    <message>
        <source>one revolution</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that ended after one revolution.</extracomment>
        <translation>1 周</translation>
    </message>
    <message>
        <source>left the plot</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite left the plot frame.</extracomment>
        <translation>プロットの外に出た</translation>
    </message>
    <message>
        <source>hit the Earth</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run whose satellite fell onto the Earth.</extracomment>
        <translation>地球に衝突</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>The lesson page: the table&apos;s outcome of a run that was stopped after the most steps.</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Show the run at %1 km/s</source>
        <extracomment>The lesson page: the name, for screen readers, of the button in a row of the table that shows that run over time below the table; %1 is the launch speed.</extracomment>
        <translation>%1 km/s の飛行を表示</translation>
    </message>
    <message>
        <source>Kepler&apos;s third law: T² against a³ of the closed orbits</source>
        <extracomment>The lesson page: the caption of the figure of Kepler&apos;s third law: the square of the period T against the cube of the semi-major axis a. Keep T² and a³.</extracomment>
        <translation>ケプラーの第三法則：閉じた軌道の a³ に対する T²</translation>
    </message>
    <message>
        <source>Closed orbits: %1. Each lies within %2 % of the line T² = 4π² a³ / (G M) through the origin, of slope %3 s² per km³.</source>
        <extracomment>The lesson page: the description of that figure for screen readers. %1 is the number of closed orbits, %2 the greatest deviation from the line in per cent, %3 the line&apos;s slope. Keep the formula as it is.</extracomment>
        <translation>閉じた軌道：%1。どれも原点を通る直線 T² = 4π² a³ / (G M)（傾き %3 s²/km³）から %2 % 以内にあります。</translation>
    </message>
    <message>
        <source>No orbit of this family closed.</source>
        <extracomment>The lesson page: the description of that figure when no run of the family came back to its launch point.</extracomment>
        <translation>この系列で閉じた軌道はありません。</translation>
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
        <translation>%1 km/s の飛行</translation>
    </message>
    <message>
        <source>Distance (km) and speed (m/s) over time (s): the speed is highest at perigee</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s distance from the Earth&apos;s centre and speed against time; perigee is the point nearest to the Earth.</extracomment>
        <translation>時間 (s) に対する距離 (km) と速度 (m/s)：速度は近地点で最大</translation>
    </message>
    <message>
        <source>Energy (J/kg) over time (s): constant within the drift of the table</source>
        <extracomment>The lesson page: the caption of the chart of the chosen run&apos;s specific energy against time, which stays constant within the energy drift of the table.</extracomment>
        <translation>時間 (s) に対するエネルギー (J/kg)：表のずれの範囲で一定</translation>
    </message>
    <message>
        <source>Table as CSV</source>
        <extracomment>The lesson page: a button that downloads the table as a CSV file. A few words.</extracomment>
        <translation>表を CSV で</translation>
    </message>
    <message>
        <source>Picture as PNG</source>
        <extracomment>The lesson page: a button that downloads the family&apos;s picture as a PNG file. A few words.</extracomment>
        <translation>画像を PNG で</translation>
    </message>
    <message>
        <source>Run as CSV</source>
        <extracomment>The lesson page: a button that downloads the rows of every step of the chosen run as a CSV file. A few words.</extracomment>
        <translation>飛行を CSV で</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The lesson page: a button that prints the picture, Kepler&apos;s figure and the table. One word.</extracomment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Kepler&apos;s laws</source>
        <extracomment>The browser edition: the link beside the menu bar to the lesson page, where a family of launch speeds is compared with Kepler&apos;s laws. A few words, at most about 16 characters.</extracomment>
        <translation>ケプラーの法則</translation>
    </message>
    <message>
        <source>Runs finished: %1 of %2</source>
        <extracomment>The lesson page: the progress of the family: %1 of its %2 runs have finished. The numbers stand after the colon, so that no word has to agree with them.</extracomment>
        <translation>完了した飛行：%1 / %2</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>Earth Satellite Simulation</source>
        <extracomment>Title of the main window, in its title bar; also the title printed above the picture. About 35 characters.</extracomment>
        <translation>地球周回衛星シミュレーション</translation>
    </message>
    <message>
        <source>Option error</source>
        <extracomment>Title of the message box shown when Large scale is chosen while Ticks is on. About 25 characters.</extracomment>
        <translation>オプションのエラー</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <extracomment>The message of that box: at the large scale no tick marks can be drawn (they would be shorter than a pixel), so Large scale is refused while Ticks is on. One line of about 45 characters.</extracomment>
        <translation>広域縮尺では時刻マークを表示できません</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <extracomment>Title of the dialog of Options &gt; Motion, in its title bar: it sets the animation&apos;s pace, how fast the path is drawn on the screen, 1 slowest to 100 fastest. Not slow motion and not a physical speed; use the words of the Motion menu item. At most about 30 characters.</extracomment>
        <translation>アニメーション速度の選択</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <extracomment>The prompt of that dialog, above the field: the animation&apos;s pace, 1 slowest to 100 fastest, not the satellite&apos;s speed. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
アニメーション速度 (1～100)</translation>
    </message>
    <message>
        <source>Type a whole number from 1 to 100</source>
        <extracomment>A line under the field of the Motion dialog when the dialog comes back because the number typed was outside 1 to 100; screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>1 から 100 までの整数を入力してください</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>What screen readers call the about box (File &gt; About), which has no title bar of its own. The words of the menu item, without a &quot;&amp;&quot;.</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <extracomment>Title of the first dialog of Simulate &gt; Start, in its title bar: it asks for the speed at which the satellite is launched horizontally, 320 km above the Earth&apos;s surface. At most about 30 characters, and the 320 km must stay visible.</extracomment>
        <translation>高度 320 km から水平に打ち上げ</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <extracomment>The prompt of that dialog, above the field: the launch speed in km/s (9.5 by default). Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
初速度、単位は km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <extracomment>Title of the second dialog of Simulate &gt; Start, in its title bar: it asks how long the run lasts in simulated time (16000 s by default), not in time on the clock. At most about 30 characters.</extracomment>
        <translation>時間の長さ (シミュレーション時間)</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <extracomment>The prompt of that dialog, above the field: the run&apos;s duration in seconds of simulated time. Keep the line break at the start. One line of about 35 characters.</extracomment>
        <translation>
合計時間、単位は s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The duration asked at Start has been simulated.</extracomment>
        <translation>指定の時間が経過しました</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite has gone once round the Earth (Options &gt; One revolution).</extracomment>
        <translation>地球を一周しました</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot on the left.</extracomment>
        <translation>衛星が図の左側から外に出ました</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the top.</extracomment>
        <translation>衛星が図の上側から外に出ました</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite flew out of the plot at the bottom.</extracomment>
        <translation>衛星が図の下側から外に出ました</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The satellite fell back onto the Earth&apos;s surface.</extracomment>
        <translation>衛星が地球に落下しました</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <extracomment>Why the run ended, in the picture&apos;s description for screen readers, after &quot;the run ended after %3 s:&quot;; a clause in lower case. The run ended for none of the reasons above.</extracomment>
        <translation>実行が中断されました</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <extracomment>Last sentence of the picture&apos;s description for screen readers after a run: %1 is the least and %2 the greatest height of the path above the Earth&apos;s surface, in km.</extracomment>
        <translation>地表からの高度は最小 %1 km、最大 %2 km。</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the large scale, which shows ten times more area than the small one. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>広域縮尺の軌道図。地球の中心から左へ %1 km、右へ %2 km、上下へ %3 km の範囲。</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>First sentence of the picture&apos;s description for screen readers at the small scale. %1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>詳細縮尺の軌道図。地球の中心から左へ %1 km、右へ %2 km、上下へ %3 km の範囲。</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when no path has been drawn.</extracomment>
        <translation>経路は描かれていません。</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while a run is in progress. %1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>%1 km/s で地表から %2 km の高さから打ち上げた衛星の経路: 実行中です。</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers while the run is stopped (Simulate &gt; Stop). %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>%1 km/s で地表から %2 km の高さから打ち上げた衛星の経路: %3 s の後に停止しています。</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after the run has ended. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>%1 km/s で地表から %2 km の高さから打ち上げた衛星の経路: %3 s の後に実行が終わりました: %4。</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers after Simulate &gt; Reset. %1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>%1 km/s で地表から %2 km の高さから打ち上げた衛星の経路: %3 s の後にリセットされました。</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when exactly one path of an earlier run is drawn as well.</extracomment>
        <translation>以前の実行の経路も一本描かれています。</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area, the orbit plot, that screen readers say when it gets the focus, before its description. Use the words of the description (orbit plot) rather than one that alone could mean something else. One or two words.</extracomment>
        <translation>軌道図</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display that screen readers say before the simulated time in seconds. A few words.</extracomment>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Type a number, such as 9.5</source>
        <extracomment>A line under the field of the launch speed and duration dialogs when a character or OK is refused; screen readers announce it. Write the example number as your language writes it (9,5 where the decimal sign is a comma). One line of at most about 35 characters.</extracomment>
        <translation>数値を入力してください (例: 9.5)</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <extracomment>A line under the field of the Motion dialog when a character or OK is refused (only digits and a leading minus sign belong there); screen readers announce it. One line of at most about 35 characters.</extracomment>
        <translation>整数を入力してください</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang de</source>
        <extracomment>Error on standard error when the program&apos;s --lang option has no language code after it. Keep &quot;--lang&quot; and &quot;de&quot; as they are (typed by the user). One line of about 60 characters.</extracomment>
        <translation>--lang には言語コードが必要です。例: --lang de</translation>
    </message>
    <message>
        <source>--lang needs a language code, for example --lang=de</source>
        <extracomment>The same error for --lang= written with an equals sign and nothing after it. Keep &quot;--lang=de&quot; as it is.</extracomment>
        <translation>--lang には言語コードが必要です。例: --lang=de</translation>
    </message>
    <message numerus="yes">
        <source>The paths of %n earlier runs are also drawn.</source>
        <extracomment>Sentence of the picture&apos;s description for screen readers when paths of earlier runs are drawn as well. %n is the number of earlier runs, 2 or more (one has a sentence of its own); give each plural form that your language takes for such counts.</extracomment>
        <translation>
            <numerusform>以前の %n 回の実行の経路も描かれています。</numerusform>
        </translation>
    </message>
</context>
</TS>
