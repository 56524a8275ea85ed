<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Escrito em C++ com Qt
sobre a framework Champ</translation>
    </message>
    <message>
        <source>Version 2.05
July 2004</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>Versão 2.05
julho de 2004</translation>
    </message>
    <message>
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.
Licence: GPL-3.0-or-later

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Simulação de um satélite terrestre para o ensino da física. De distribuição livre.
Licença: GPL-3.0-or-later

Contacto: @ORBLINE_CONTACT_EMAIL@</translation>
    </message>
</context>
<context>
    <name>CPPicture</name>
    <message>
        <source>Save picture as</source>
        <translation>Guardar imagem como</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>BMP image (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;:
%2</source>
        <translation>Não foi possível guardar a imagem como «%1»:
%2</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir a imagem.</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Save picture as…</source>
        <translation>Guardar imagem como…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The name of the drawing area&apos;s context menu for screen readers.</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>This browser does not let a page put pictures on the clipboard.</source>
        <translation>Este navegador não permite que uma página ponha imagens na área de transferência.</translation>
    </message>
    <message>
        <source>The picture could not be copied:
%1</source>
        <extracomment>%1 is the browser&apos;s reason, such as the one below.</extracomment>
        <translation>Não foi possível copiar a imagem:
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved:
%1</source>
        <extracomment>%1 is the browser&apos;s reason.</extracomment>
        <translation>Não foi possível guardar a imagem:
%1</translation>
    </message>
    <message>
        <source>the browser made no image</source>
        <translation>o navegador não produziu nenhuma imagem</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a folder, and it is left as it is.</source>
        <translation>Não é um ficheiro normal, mas um dispositivo, um pipe ou uma pasta, e fica como está.</translation>
    </message>
</context>
<context>
    <name>CP_INPUTDIALOG</name>
    <message>
        <source>Title</source>
        <extracomment>Template CP_INPUTDIALOG, the caption.</extracomment>
        <translation>Título</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Template CP_INPUTDIALOG, a control of kind button.</extracomment>
        <translation>Cancelar</translation>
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
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Clear Screen</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Limpar ecrã</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;File.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Simulate</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Simulação</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Sto&amp;p</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Simulate. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>Repor a &amp;zero</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Template ORBLINE_MENU, a menu of the menu bar. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Large scale</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Escala grande</translation>
    </message>
    <message>
        <source>&amp;Ticks (every 500s)</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Marcas (a cada 500 s)</translation>
    </message>
    <message>
        <source>&amp;One revolution</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Uma volta</translation>
    </message>
    <message>
        <source>&amp;Motion</source>
        <extracomment>Template ORBLINE_MENU, an item of the menu &amp;Options. The letter after &amp; is the mnemonic: unique within its menu.</extracomment>
        <translation>&amp;Velocidade da animação</translation>
    </message>
</context>
<context>
    <name>orbline-trace</name>
    <message>
        <source>Horizontal launch speed 320 km above the Earth, km/s; negative values launch clockwise. Default: 9.5.</source>
        <translation>Velocidade horizontal de lançamento a 320 km acima da Terra, km/s; valores negativos lançam no sentido horário. Predefinição: 9.5.</translation>
    </message>
    <message>
        <source>Duration of the run in simulated time, s; not used with --one-revolution. Default: 16000.</source>
        <translation>Duração da simulação em tempo simulado, s; não usada com --one-revolution. Predefinição: 16000.</translation>
    </message>
    <message>
        <source>End the run after one revolution instead of after the duration.</source>
        <translation>Terminar a simulação após uma volta em vez de após a duração.</translation>
    </message>
    <message>
        <source>Use the large scale, ten times coarser than the small one.</source>
        <translation>Usar a escala grande, dez vezes mais grosseira do que a pequena.</translation>
    </message>
    <message>
        <source>Draw a tick mark across the path every 500 s of simulated time.</source>
        <translation>Desenhar uma marca transversal à trajetória a cada 500 s de tempo simulado.</translation>
    </message>
    <message>
        <source>Stop a run that has not ended after N calls of the step, as Stop does. Default: 10000000.</source>
        <translation>Parar, como Parar, uma simulação que não terminou após N chamadas do passo. Predefinição: 10000000.</translation>
    </message>
    <message>
        <source>Write only every K-th row, and the last. Default: 1.</source>
        <translation>Escrever só uma linha em cada K, e a última. Predefinição: 1.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Mostrar este texto.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Write one summary row for the run instead of a row per call (see Summary below).</source>
        <translation>Escrever uma linha de resumo da simulação em vez de uma linha por chamada (ver Resumo abaixo).</translation>
    </message>
    <message>
        <source>Run a family of launch speeds, each as a run of its own with the other options, and write one summary row per speed in the order of LIST. LIST is a comma list (7.715,8.3,9.5) or a range FROM:TO:STEP with both ends included (6:12:0.5); at most 10000 runs. Implies --summary; not together with --speed.</source>
        <extracomment>FROM, TO and STEP name the parts of the range that the user types, as LIST does.</extracomment>
        <translation>Simular uma família de velocidades de lançamento, cada uma como uma simulação própria com as outras opções, e escrever uma linha de resumo por velocidade pela ordem de LIST. LIST é uma lista separada por vírgulas (7.715,8.3,9.5) ou um intervalo FROM:TO:STEP com ambos os extremos incluídos (6:12:0.5); no máximo 10000 simulações. Implica --summary; não em conjunto com --speed.</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and version.</source>
        <translation>Mostrar o nome e a versão do programa.</translation>
    </message>
    <message>
        <source>number of the call, from 1</source>
        <translation>número da chamada, a partir de 1</translation>
    </message>
    <message>
        <source>simulated time, s (the time display shows it rounded)</source>
        <translation>tempo simulado, s (o mostrador do tempo mostra-o arredondado)</translation>
    </message>
    <message>
        <source>position, m; the Earth&apos;s centre is the origin, the launch point lies on
the positive x axis</source>
        <translation>posição, m; o centro da Terra é a origem, o ponto de lançamento está no semieixo x positivo</translation>
    </message>
    <message>
        <source>velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position</source>
        <translation>velocidade, m/s: a velocidade do método leapfrog, meio passo (5 s) atrás da posição</translation>
    </message>
    <message>
        <source>the run state: running, closed (the orbit has closed; the next call ends
the run), finished (this call ended the run), or stopped (--max-calls
stopped the run after this call)</source>
        <extracomment>The words running, closed, finished and stopped are the values of the column, which stay as they are.</extracomment>
        <translation>o estado da simulação: running, closed (a órbita fechou-se; a chamada seguinte termina a simulação), finished (esta chamada terminou a simulação) ou stopped (--max-calls parou a simulação após esta chamada)</translation>
    </message>
    <message>
        <source>distance from the Earth&apos;s centre, km</source>
        <translation>distância ao centro da Terra, km</translation>
    </message>
    <message>
        <source>speed from vx and vy, m/s</source>
        <translation>módulo da velocidade a partir de vx e vy, m/s</translation>
    </message>
    <message>
        <source>specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)</source>
        <translation>energia orbital específica v^2/2 - G M / r, J/kg (com v meio passo atrás)</translation>
    </message>
    <message>
        <source>launch speed, km/s, with the fewest digits that read back</source>
        <translation>velocidade de lançamento, km/s, com o menor número de algarismos que, lidos de novo, dão o mesmo valor</translation>
    </message>
    <message>
        <source>why the run ended, as the end line says it, in quotes</source>
        <translation>porque terminou a simulação, tal como diz a linha final, entre aspas</translation>
    </message>
    <message>
        <source>calls of the step, and the time after the last one, s</source>
        <translation>chamadas do passo, e o tempo após a última, s</translation>
    </message>
    <message>
        <source>least and greatest distance from the Earth&apos;s centre over the
calls, km; perigee_alt_km, apogee_alt_km the same above the
Earth&apos;s radius of 6370 km</source>
        <translation>distância mínima e máxima ao centro da Terra ao longo das chamadas, km; perigee_alt_km, apogee_alt_km o mesmo acima do raio terrestre de 6370 km</translation>
    </message>
    <message>
        <source>time of the first return to the launch ray (the positive x axis,
crossed in the direction of motion), interpolated linearly between
the two calls around it, s; empty when the run ends before</source>
        <translation>tempo do primeiro regresso à semirreta de lançamento (o semieixo x positivo, atravessado no sentido do movimento), interpolado linearmente entre as duas chamadas à sua volta, s; vazio se a simulação terminar antes</translation>
    </message>
    <message>
        <source>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), from the
launch at r0 = 6690 km, s; empty when the launch energy is not
negative</source>
        <translation>2 pi sqrt(a^3 / G M), a = 1 / (2 / r0 - v0^2 / G M), a partir do lançamento em r0 = 6690 km, s; vazio se a energia de lançamento não for negativa</translation>
    </message>
    <message>
        <source>of the Kepler orbit of the launch</source>
        <translation>da órbita de Kepler que resulta do lançamento</translation>
    </message>
    <message>
        <source>(max - min) / |mean| over the calls of the specific
orbital energy and of the specific angular momentum x vy - y vx,
both from the position and the leapfrog velocity of the rows, which
is half a step (5 s) behind; empty when the mean is 0</source>
        <translation>(max - min) / |mean| ao longo das chamadas, da energia orbital específica e do momento angular específico x vy - y vx, ambos a partir da posição e da velocidade leapfrog das linhas, que está meio passo (5 s) atrás; vazio se a média for 0</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilização:</translation>
    </message>
    <message>
        <source>Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.</source>
        <translation>Calcula a órbita do ORBLINE sem janela, exatamente como o programa após Iniciar, e escreve uma linha CSV por passo de integração na saída padrão.</translation>
    </message>
    <message>
        <source>Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:</source>
        <translation>Colunas (cabeçalho call,t,x,y,vx,vy,state,r,v,energy), uma linha por chamada do passo, com os valores no fim da chamada:</translation>
    </message>
    <message>
        <source>t, x, y, vx and vy have 9 significant digits and read back to the same float.</source>
        <translation>t, x, y, vx e vy têm 9 algarismos significativos e, lidos de novo, dão o mesmo float.</translation>
    </message>
    <message>
        <source>Summary (--summary, --speeds): one row per run, with the header</source>
        <translation>Resumo (--summary, --speeds): uma linha por simulação, com o cabeçalho</translation>
    </message>
    <message>
        <source>Numbers have 9 significant digits. A run of --speeds that fails is reported on
standard error with its speed, and the exit code is 1.</source>
        <translation>Os números têm 9 algarismos significativos. Uma simulação de --speeds que falhe é indicada com a sua velocidade na saída de erro padrão, e o código de saída é 1.</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>The last line on standard error is</source>
        <translation>A última linha na saída de erro padrão é</translation>
    </message>
    <message>
        <source>with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.</source>
        <extracomment>The reasons are the words of the end line, which stay as they are.</extracomment>
        <translation>em que REASON é uma das palavras duration, one revolution, left the plot, hit the Earth, stopped.</translation>
    </message>
    <message>
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image. With several --speeds, every orbit is drawn over the same scene in a colour of its own, with a legend of the speeds. The file is replaced only once the whole picture is written; a device, a pipe or a folder of that name is refused.</source>
        <translation>Após a simulação, guardar a área de desenho (720 x 540 píxeis) como imagem PNG. Com várias --speeds, cada órbita é desenhada sobre a mesma cena numa cor própria, com uma legenda das velocidades. O ficheiro só é substituído quando a imagem inteira estiver escrita; um dispositivo, um pipe ou uma pasta com esse nome é recusado.</translation>
    </message>
    <message>
        <source>Run at most N runs of --speeds at once, each in a process of its own. Default: the number of processor cores. At most 256, and fewer where the limit of open files (ulimit -n) leaves room for fewer; every run is made all the same.</source>
        <translation>Executar no máximo N simulações de --speeds ao mesmo tempo, cada uma num processo próprio. Predefinição: o número de núcleos do processador. No máximo 256, e menos onde o limite de ficheiros abertos (ulimit -n) só deixa lugar para menos; mesmo assim todas as simulações são feitas.</translation>
    </message>
    <message>
        <source>Exit code: 0 after a run, 1 when the rows or the picture cannot be written, 2 for bad
arguments, a --picture that is not a regular file or a closed standard output.</source>
        <translation>Código de saída: 0 após uma simulação, 1 se as linhas ou a imagem não puderem ser escritas, 2 para argumentos errados, um --picture que não é um ficheiro normal ou a saída padrão fechada.</translation>
    </message>
</context>
<context>
    <name>orbline-trace-messages</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <extracomment>%1 is the option&apos;s name as typed, without its dashes.</extracomment>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that takes no value, as typed.</extracomment>
        <translation>Valor inesperado após &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option that needs a value, as typed.</extracomment>
        <translation>Falta o valor após &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least 1</source>
        <extracomment>%1 is the option, %2 its value as typed.</extracomment>
        <translation>%1: &quot;%2&quot; não é um número inteiro de pelo menos 1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <extracomment>%1 is an argument that is no option, as typed.</extracomment>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--picture: the file name is empty</source>
        <translation>--picture: o nome do ficheiro está vazio</translation>
    </message>
    <message>
        <source>--speed and --speeds cannot be used together</source>
        <translation>--speed e --speeds não podem ser usadas em conjunto</translation>
    </message>
    <message>
        <source>cannot write the picture %1: %2</source>
        <extracomment>%1 is the file name, %2 the reason.</extracomment>
        <translation>não é possível escrever a imagem %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; makes more than %2 runs</source>
        <extracomment>%1 is the list as typed, %2 the greatest number of runs.</extracomment>
        <translation>&quot;%1&quot; dá mais de %2 simulações</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a comma list of speeds or a range FROM:TO:STEP</source>
        <extracomment>%1 is the list as typed; FROM, TO and STEP stay as they are, as in the help.</extracomment>
        <translation>&quot;%1&quot; não é uma lista de velocidades separadas por vírgulas nem um intervalo FROM:TO:STEP</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; of &quot;%3&quot; is not a number</source>
        <extracomment>%1 is FROM, TO or STEP, which stay as they are; %2 that part as typed, %3 the range as typed.</extracomment>
        <translation>%1 &quot;%2&quot; de &quot;%3&quot; não é um número</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; is 0</source>
        <extracomment>%1 is the range as typed; STEP stays as it is.</extracomment>
        <translation>o STEP de &quot;%1&quot; é 0</translation>
    </message>
    <message>
        <source>the STEP of &quot;%1&quot; leads away from TO</source>
        <extracomment>%1 is the range as typed; STEP and TO stay as they are.</extracomment>
        <translation>o STEP de &quot;%1&quot; afasta-se de TO</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a number</source>
        <extracomment>%1 is one speed of the list as typed, %2 the list as typed.</extracomment>
        <translation>&quot;%1&quot; em &quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <source>cannot write the picture: the drawing area is %1 x %2 pixels, not %3 x %4</source>
        <extracomment>%1 x %2 is the size of the drawing area in pixels, %3 x %4 that of the picture.</extracomment>
        <translation>não é possível escrever a imagem: a área de desenho tem %1 x %2 píxeis, e não %3 x %4</translation>
    </message>
    <message>
        <source>cannot write the rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível escrever as linhas: %1</translation>
    </message>
    <message>
        <source>the run had not ended after %1 calls (--max-calls) and was stopped</source>
        <extracomment>%1 is the number of calls of the step.</extracomment>
        <translation>a simulação não tinha terminado após %1 chamadas (--max-calls) e foi parada</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <extracomment>%1 is the program, %2 the system&apos;s reason.</extracomment>
        <translation>não é possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminada pelo sinal %1</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>no summary row</source>
        <translation>nenhuma linha de resumo</translation>
    </message>
    <message>
        <source>the run at %1 km/s failed: %2</source>
        <extracomment>%1 is the launch speed, %2 why the run failed (&quot;exit code 1: ...&quot;).</extracomment>
        <translation>a simulação a %1 km/s falhou: %2</translation>
    </message>
    <message>
        <source>no run gave its picture</source>
        <translation>nenhuma simulação deu a sua imagem</translation>
    </message>
    <message>
        <source>cannot describe the offscreen screen: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>não é possível descrever o ecrã sem visualização: %1</translation>
    </message>
    <message>
        <source>the WebAssembly build writes no picture</source>
        <translation>a versão WebAssembly não escreve imagens</translation>
    </message>
    <message>
        <source>%1: not available in the WebAssembly build</source>
        <extracomment>%1 is the option.</extracomment>
        <translation>%1: não disponível na versão WebAssembly</translation>
    </message>
    <message>
        <source>standard output is closed</source>
        <translation>a saída padrão está fechada</translation>
    </message>
    <message>
        <source>cannot write the help: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível escrever a ajuda: %1</translation>
    </message>
    <message>
        <source>cannot write the version: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível escrever a versão: %1</translation>
    </message>
    <message>
        <source>cannot write the summary rows: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível escrever as linhas de resumo: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>The reason why a picture was not written: its name now belongs to a device, a pipe or a folder.</extracomment>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>--picture: &quot;%1&quot; exists and is not a regular file (a device, a pipe or a folder)</source>
        <extracomment>%1 is the file name as typed.</extracomment>
        <translation>--picture: &quot;%1&quot; existe e não é um ficheiro normal (é um dispositivo, um pipe ou uma pasta)</translation>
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
        <translation>Ícone</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The simulation has ended.</source>
        <translation>A simulação terminou.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>The orbit plot: the Earth, the plot frame with its scale, and the paths drawn.</source>
        <translation>O gráfico da órbita: a Terra, o quadro do gráfico com a sua escala e as trajetórias desenhadas.</translation>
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
        <translation>Simulação de um satélite terrestre</translation>
    </message>
    <message>
        <source>Option error</source>
        <translation>Erro de opção</translation>
    </message>
    <message>
        <source>No ticks allowed for large scale</source>
        <translation>Sem marcas de tempo na escala grande</translation>
    </message>
    <message>
        <source>Select delayed motion</source>
        <translation>Escolher a câmara lenta</translation>
    </message>
    <message>
        <source>
Relative speed (1..100)</source>
        <translation>
Velocidade relativa (1..100)</translation>
    </message>
    <message>
        <source>Speed horizontal, 320 km above earth</source>
        <translation>Velocidade horizontal a 320 km do solo</translation>
    </message>
    <message>
        <source>
Initial speed in km/s</source>
        <translation>
Velocidade inicial em km/s</translation>
    </message>
    <message>
        <source>Duration in real time</source>
        <translation>Duração em tempo real</translation>
    </message>
    <message>
        <source>
Total time in s</source>
        <translation>
Tempo total em s</translation>
    </message>
    <message>
        <source>the time was up</source>
        <extracomment>Why the run ended, after &quot;the run ended after %3 s:&quot;.</extracomment>
        <translation>o tempo esgotou-se</translation>
    </message>
    <message>
        <source>one revolution closed</source>
        <translation>completou-se uma volta</translation>
    </message>
    <message>
        <source>it left the plot on the left</source>
        <translation>o satélite saiu do gráfico pela esquerda</translation>
    </message>
    <message>
        <source>it left the plot at the top</source>
        <translation>o satélite saiu do gráfico por cima</translation>
    </message>
    <message>
        <source>it left the plot at the bottom</source>
        <translation>o satélite saiu do gráfico por baixo</translation>
    </message>
    <message>
        <source>it hit the Earth</source>
        <translation>o satélite colidiu com a Terra</translation>
    </message>
    <message>
        <source>it was interrupted</source>
        <translation>a simulação foi interrompida</translation>
    </message>
    <message>
        <source>Nearest to the Earth&apos;s surface %1 km, farthest %2 km.</source>
        <translation>Distância mínima à superfície da Terra %1 km, máxima %2 km.</translation>
    </message>
    <message>
        <source>Orbit plot at the large scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Gráfico da órbita na escala grande, de %1 km à esquerda do centro da Terra a %2 km à sua direita e %3 km acima e abaixo.</translation>
    </message>
    <message>
        <source>Orbit plot at the small scale, from %1 km left of the Earth&apos;s centre to %2 km right of it and %3 km above and below.</source>
        <extracomment>%1, %2 and %3 are distances in km from the Earth&apos;s centre.</extracomment>
        <translation>Gráfico da órbita na escala pequena, de %1 km à esquerda do centro da Terra a %2 km à sua direita e %3 km acima e abaixo.</translation>
    </message>
    <message>
        <source>No path is drawn.</source>
        <translation>Não está desenhada nenhuma trajetória.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is in progress.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface.</extracomment>
        <translation>Trajetória de um satélite lançado a %1 km/s, %2 km acima da superfície: a simulação está em curso.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run is stopped after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Trajetória de um satélite lançado a %1 km/s, %2 km acima da superfície: a simulação está parada após %3 s.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run ended after %3 s: %4.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run, %4 why it ended (&quot;the time was up&quot;, ...).</extracomment>
        <translation>Trajetória de um satélite lançado a %1 km/s, %2 km acima da superfície: a simulação terminou após %3 s: %4.</translation>
    </message>
    <message>
        <source>Path of a satellite launched at %1 km/s, %2 km above the surface: the run was reset after %3 s.</source>
        <extracomment>%1 is the launch speed in km/s, %2 the height of the launch above the surface, %3 the simulated time of the run.</extracomment>
        <translation>Trajetória de um satélite lançado a %1 km/s, %2 km acima da superfície: a simulação foi reposta a zero após %3 s.</translation>
    </message>
    <message>
        <source>The path of an earlier run is also drawn.</source>
        <translation>Também está desenhada a trajetória de uma simulação anterior.</translation>
    </message>
    <message>
        <source>The paths of %1 earlier runs are also drawn.</source>
        <extracomment>%1 is the number of earlier runs, 2 or more.</extracomment>
        <translation>Também estão desenhadas as trajetórias de %1 simulações anteriores.</translation>
    </message>
    <message>
        <source>Orbit</source>
        <extracomment>The name of the drawing area for screen readers.</extracomment>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>The name of the time display for screen readers.</extracomment>
        <translation>Tempo decorrido</translation>
    </message>
</context>
</TS>
