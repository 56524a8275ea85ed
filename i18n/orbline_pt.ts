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
        <source>ORBLINE
Earth satellite simulation for physics teaching. It may be freely distributed.

Contact: @ORBLINE_CONTACT_EMAIL@</source>
        <extracomment>Template ABOUT_DIALOG, a control of kind static.</extracomment>
        <translation>ORBLINE
Simulação de um satélite terrestre para o ensino da física. De distribuição livre.

Contacto: @ORBLINE_CONTACT_EMAIL@</translation>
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
        <source>After the run, save the drawing area (720 x 540 pixels) as a PNG image.</source>
        <translation>Após a simulação, guardar a área de desenho (720 x 540 píxeis) como imagem PNG.</translation>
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
        <source>Usage: orbline-trace [--speed KM_PER_S] [--duration S] [--one-revolution] [--large-scale]
                     [--ticks] [--picture FILE.png] [--max-calls N] [--every K]

Runs the orbit of ORBLINE without a window, exactly as the program runs it after
Start, and writes one CSV row per integration step to standard output.
</source>
        <translation>Uso: orbline-trace [--speed KM_PER_S] [--duration S] [--one-revolution] [--large-scale]
                   [--ticks] [--picture FILE.png] [--max-calls N] [--every K]

Calcula a órbita do ORBLINE sem janela, exatamente como o programa após Iniciar, e
escreve uma linha CSV por passo de integração na saída padrão.
</translation>
    </message>
    <message>
        <source>
Columns (header call,t,x,y,vx,vy,state,r,v,energy), one row per call of the step,
with the values when the call returns:
  call    number of the call, from 1
  t       simulated time, s (the time display shows it rounded)
  x, y    position, m; the Earth&apos;s centre is the origin, the launch point lies on
          the positive x axis
  vx, vy  velocity, m/s: the leapfrog velocity, half a step (5 s) behind the position
  state   the run state: running, closed (the orbit has closed; the next call ends
          the run), finished (this call ended the run), or stopped (--max-calls
          stopped the run after this call)
  r       distance from the Earth&apos;s centre, km
  v       speed from vx and vy, m/s
  energy  specific orbital energy v^2/2 - G M / r, J/kg (with v half a step behind)
t, x, y, vx and vy have 9 significant digits and read back to the same float.

The last line on standard error is
  end: REASON after N calls, time display T
with REASON one of duration, one revolution, left the plot, hit the Earth, stopped.

Exit code: 0 after a run, 1 when the picture cannot be written, 2 for bad arguments.
</source>
        <translation>
Colunas (cabeçalho call,t,x,y,vx,vy,state,r,v,energy), uma linha por chamada do passo,
com os valores no regresso da chamada:
  call    número da chamada, a partir de 1
  t       tempo simulado, s (o mostrador do tempo mostra-o arredondado)
  x, y    posição, m; o centro da Terra é a origem, o ponto de lançamento está no
          semieixo x positivo
  vx, vy  velocidade, m/s: a velocidade do método leapfrog, meio passo (5 s) atrás da
          posição
  state   o estado da simulação: running (em curso), closed (a órbita fechou-se; a
          chamada seguinte termina a simulação), finished (esta chamada terminou a
          simulação) ou stopped (--max-calls parou a simulação após esta chamada)
  r       distância ao centro da Terra, km
  v       módulo da velocidade a partir de vx e vy, m/s
  energy  energia orbital específica v^2/2 - G M / r, J/kg (com v meio passo atrás)
t, x, y, vx e vy têm 9 algarismos significativos e, relidos, dão o mesmo float.

A última linha na saída de erro padrão é
  end: REASON after N calls, time display T
em que REASON é duration, one revolution, left the plot, hit the Earth ou stopped.

Código de saída: 0 após uma simulação, 1 se a imagem não puder ser escrita, 2 para
argumentos errados.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
</context>
</TS>
