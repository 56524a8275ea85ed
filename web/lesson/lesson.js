// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson page: a family of launch speeds, each run by orbline-trace (its WebAssembly
// build, in Web Workers, so that the page stays responsive), shown as the family's picture,
// a table of the summary rows, Kepler's third law as T² against a³, and the distance, speed
// and energy over time of a run chosen in the table. Every number is orbline-trace's own:
// the page reads its summary rows and its rows of the steps, and the downloads are its bytes.
// The build writes the translations of the page's texts into this file.
(function () {
  "use strict";
  const CP_TEXT = (text) => text;
  // language -> English text -> translation, from the .ts files.
  const translations = /*@TRANSLATIONS@*/ {};

  // The translation tools read the texts in double quotes, as they are here.
  // prettier-ignore
  const texts = {
    //: The lesson page of the browser edition: its title (the browser's tab) and its heading. The
    //: page runs the program for several launch speeds and compares the orbits with Kepler's laws.
    title: CP_TEXT("Kepler's laws: a family of launch speeds"),
    //: The lesson page: the link back to the program's page (the simulation itself). A few words.
    back: CP_TEXT("Back to the simulation"),
    //: The lesson page: the label of the field for the launch speeds. FROM:TO:STEP stays as it is
    //: (it is the syntax of the field, e.g. 6:12:0.5); a list is e.g. 7.715,8.3,9.5.
    speeds: CP_TEXT("Launch speeds in km/s: FROM:TO:STEP or a list"),
    //: The lesson page: the label of the field for the duration of every run, in seconds.
    duration: CP_TEXT("Duration in s"),
    //: The lesson page: the label of the field for the number of steps after which a run that
    //: has not ended is stopped. A few words.
    maxCalls: CP_TEXT("Steps at most"),
    //: The lesson page: a check box; every run ends after one revolution instead of after the
    //: duration, as the program's option of that name.
    oneRevolution: CP_TEXT("One revolution"),
    //: The lesson page: a check box; the picture uses the program's large scale.
    largeScale: CP_TEXT("Large scale"),
    //: The lesson page: the button that runs the family of launch speeds. One word.
    run: CP_TEXT("Run"),
    //: The lesson page: the progress of the family: %1 of its %2 runs have finished. The
    //: numbers stand after the colon, so that no word has to agree with them.
    progress: CP_TEXT("Runs finished: %1 of %2"),
    //: The lesson page: the caption of the picture of all the orbits of the family, each in a
    //: colour of its own. orbline-trace is a name and stays as it is.
    pictureCaption: CP_TEXT("The orbits of the family, as orbline-trace draws them"),
    //: The lesson page: the caption of the table, which has one row for each launch speed.
    tableCaption: CP_TEXT("The family's runs, one row per launch speed"),
    //: The lesson page: a column heading of the table, the launch speed in km/s.
    speed: CP_TEXT("Speed (km/s)"),
    //: The lesson page: a column heading of the table: how the run ended.
    outcome: CP_TEXT("Outcome"),
    //: The lesson page: a column heading of the table: the least height above the Earth's
    //: surface (perigee) in km.
    lowest: CP_TEXT("Lowest height (km)"),
    //: The lesson page: a column heading of the table: the greatest height above the Earth's
    //: surface (apogee) in km.
    highest: CP_TEXT("Highest height (km)"),
    //: The lesson page: a column heading of the table: the measured period (the time of the
    //: first return to the launch point's direction) in seconds.
    period: CP_TEXT("Period (s)"),
    //: The lesson page: a column heading of the table: the period that Kepler's third law gives,
    //: in seconds.
    keplerPeriod: CP_TEXT("Kepler's period (s)"),
    //: The lesson page: a column heading of the table: the eccentricity of the orbit.
    eccentricity: CP_TEXT("Eccentricity"),
    //: The lesson page: a column heading of the table: how much the orbital energy varies during
    //: the run (the integrator's error).
    energyDrift: CP_TEXT("Energy drift"),
    //: The lesson page: a column heading of the table: how much the angular momentum varies
    //: during the run.
    momentumDrift: CP_TEXT("Momentum drift"),
    //: The lesson page: the note under the table on the two drift columns: each is the range
    //: (greatest minus least) over the run, divided by its value at the launch.
    driftHelp: CP_TEXT("Drifts: the range over the run, relative to the launch value."),
    //: The lesson page: the table's outcome of a run that ran for its whole duration.
    duration_: CP_TEXT("duration"),
    //: The lesson page: the table's outcome of a run that ended after one revolution.
    oneRevolution_: CP_TEXT("one revolution"),
    //: The lesson page: the table's outcome of a run whose satellite left the plot frame.
    leftThePlot: CP_TEXT("left the plot"),
    //: The lesson page: the table's outcome of a run whose satellite fell onto the Earth.
    hitTheEarth: CP_TEXT("hit the Earth"),
    //: The lesson page: the table's outcome of a run that was stopped after the most steps.
    stopped: CP_TEXT("stopped"),
    //: The lesson page: the name, for screen readers, of the button in a row of the table that
    //: shows that run over time below the table; %1 is the launch speed.
    show: CP_TEXT("Show the run at %1 km/s"),
    //: The lesson page: the caption of the figure of Kepler's third law: the square of the period
    //: T against the cube of the semi-major axis a. Keep T² and a³.
    keplerCaption: CP_TEXT("Kepler's third law: T² against a³ of the closed orbits"),
    //: The lesson page: the description of that figure for screen readers. %1 is the number of
    //: closed orbits, %2 the greatest deviation from the line in per cent, %3 the line's slope.
    //: Keep the formula as it is.
    keplerLine: CP_TEXT(
      "Closed orbits: %1. Each lies within %2 % of the line T² = 4π² a³ / (G M) through the origin, of slope %3 s² per km³."
    ),
    //: The lesson page: the description of that figure when no run of the family came back to
    //: its launch point.
    keplerNone: CP_TEXT("No orbit of this family closed."),
    //: The lesson page: the horizontal axis of Kepler's figure: the cube of the semi-major axis;
    //: %1 is a power of ten such as 10¹².
    a3Axis: CP_TEXT("a³ (%1 km³)"),
    //: The lesson page: the vertical axis of Kepler's figure: the square of the period; %1 is a
    //: power of ten such as 10⁸.
    t2Axis: CP_TEXT("T² (%1 s²)"),
    //: The lesson page: the heading of the run chosen in the table; %1 is its launch speed.
    chosen: CP_TEXT("The run at %1 km/s"),
    //: The lesson page: the caption of the chart of the chosen run's distance from the Earth's
    //: centre and speed against time; perigee is the point nearest to the Earth.
    distanceSpeed: CP_TEXT("Distance (km) and speed (m/s) over time (s): the speed is highest at perigee"),
    //: The lesson page: the caption of the chart of the chosen run's specific energy against
    //: time, which stays constant within the energy drift of the table.
    energy: CP_TEXT("Energy (J/kg) over time (s): constant within the drift of the table"),
    //: The lesson page: a button that downloads the table as a CSV file. A few words.
    tableCsv: CP_TEXT("Table as CSV"),
    //: The lesson page: a button that downloads the family's picture as a PNG file. A few words.
    picturePng: CP_TEXT("Picture as PNG"),
    //: The lesson page: a button that downloads the rows of every step of the chosen run as a
    //: CSV file. A few words.
    runCsv: CP_TEXT("Run as CSV"),
    //: The lesson page: a button that prints the picture, Kepler's figure and the table. One word.
    print: CP_TEXT("Print"),
    // The page's message when orbline-trace's files could not be loaded, as the program's page says it.
    loadFailed: CP_TEXT("The program file could not be loaded."),
  };

  // ---- Language: ?lang=CODE, else the browser's languages; as the program's page chooses ----
  function languagesOf(code) {
    const m = /^([A-Za-z]{2,3})(?:[-_]([A-Za-z]{2}|[0-9]{3}))?(?:[-_.@]|$)/.exec(code || "");
    const language = m ? m[1].toLowerCase() : "en";
    return m && m[2] ? [language + "_" + m[2].toUpperCase(), language] : [language];
  }
  function chooseLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    const wanted = asked ? asked.split(":") : navigator.languages || [navigator.language || "en"];
    for (const code of wanted) {
      for (const candidate of languagesOf(code)) {
        if (candidate === "en" || translations[candidate]) return candidate;
      }
    }
    return "en";
  }
  const language = chooseLanguage();
  const htmlLanguage = language.replace("_", "-");
  function tr(key, ...values) {
    const source = texts[key];
    const text = (translations[language] && translations[language][source]) || source;
    return text.replace(/%([1-9])/g, (m, n) => (n <= values.length ? String(values[n - 1]) : m));
  }
  const numbers = new Intl.NumberFormat(htmlLanguage, { maximumSignificantDigits: 6 });
  const exact = new Intl.NumberFormat(htmlLanguage, { maximumSignificantDigits: 9 });
  const small = new Intl.NumberFormat(htmlLanguage, { maximumSignificantDigits: 3 });
  const show = (field, format = numbers) => (field === "" ? "" : format.format(Number(field)));

  // ---- The engine: orbline-trace's command line in Web Workers ----------------------------
  // Each call is { argv, language } and gives { code, out (bytes), err (text) }. Calls are
  // taken in the order they were made by whichever worker is free.
  // orbline-trace's module, compiled once for every worker of the page: each worker that
  // compiled its own would first run the runs on its code of the first, quicker tier.
  let compiledModule = null;
  class Engine {
    constructor(workers) {
      this.pending = [];
      this.idle = [];
      this.workers = [];
      if (!compiledModule)
        compiledModule = WebAssembly.compileStreaming(fetch("orbline-trace-worker.wasm")).catch(
          () => null,
        );
      for (let i = 0; i < workers; ++i) {
        const worker = new Worker("lesson-worker.js");
        // Without the page's module the worker compiles its own (and fails as it would).
        compiledModule.then((module) => module && worker.postMessage({ module }));
        worker.onmessage = (event) => {
          worker.resolve(event.data);
          this.idle.push(worker);
          this.next();
        };
        // A worker that cannot load orbline-trace answers what it was given as failed.
        worker.onerror = (event) => {
          event.preventDefault();
          if (worker.resolve)
            worker.resolve({ code: 1, out: new Uint8Array(), err: "", failed: true });
          worker.resolve = null;
        };
        this.workers.push(worker);
        this.idle.push(worker);
      }
    }
    call(argv, lang = language) {
      return new Promise((resolve) => {
        this.pending.push({ argv, lang, resolve });
        this.next();
      });
    }
    next() {
      while (this.idle.length && this.pending.length) {
        const worker = this.idle.shift();
        const job = this.pending.shift();
        worker.resolve = job.resolve;
        // After the module, which goes first.
        compiledModule.then(() =>
          worker.postMessage({ id: 0, argv: job.argv, language: job.lang }),
        );
      }
    }
    end() {
      for (const worker of this.workers) worker.terminate();
      this.pending = [];
    }
  }
  const workerCount = () => Math.max(1, Math.min(navigator.hardwareConcurrency || 4, 16));

  const decoder = new TextDecoder();
  const linesOf = (bytes) => decoder.decode(bytes).split("\n");
  function csvFields(line) {
    const fields = [];
    let at = 0;
    while (at <= line.length) {
      if (line[at] === '"') {
        let text = "";
        let i = at + 1;
        for (;;) {
          const quote = line.indexOf('"', i);
          text += line.slice(i, quote);
          if (line[quote + 1] === '"') {
            text += '"';
            i = quote + 2;
          } else {
            at = quote + 2;
            break;
          }
        }
        fields.push(text);
      } else {
        const comma = line.indexOf(",", at);
        const end = comma < 0 ? line.length : comma;
        fields.push(line.slice(at, end));
        at = end + 1;
      }
    }
    return fields;
  }
  const summaryColumns = (
    "speed,outcome,calls,t_end,r_min_km,r_max_km,perigee_alt_km,apogee_alt_km,period_s,kepler_period_s," +
    "eccentricity,energy_drift,momentum_drift"
  ).split(",");
  const rowOf = (line) => Object.fromEntries(csvFields(line).map((f, i) => [summaryColumns[i], f]));

  // ---- The family's options, as orbline-trace takes them ------------------------------------
  const form = document.getElementById("family");
  const field = (id) => document.getElementById(id);
  const defaults = { speeds: "6:12:0.5", duration: "16000", "max-calls": "10000000" };
  function optionsFromForm() {
    return {
      speeds: field("speeds").value,
      duration: field("duration").value,
      "max-calls": field("max-calls").value,
      "one-revolution": field("one-revolution").checked,
      "large-scale": field("large-scale").checked,
    };
  }
  function optionsFromAddress() {
    const query = new URLSearchParams(location.search);
    const options = {};
    for (const name of ["speeds", "duration", "max-calls"])
      options[name] = query.get(name) ?? defaults[name];
    for (const name of ["one-revolution", "large-scale"]) {
      options[name] = query.has(name) && !["0", "false", "off"].includes(query.get(name));
    }
    return options;
  }
  function showInForm(options) {
    for (const name of ["speeds", "duration", "max-calls"]) field(name).value = options[name];
    for (const name of ["one-revolution", "large-scale"]) field(name).checked = options[name];
  }
  // The address of the family: orbline-trace's words and values, readable in a shared link.
  function writeAddress(options) {
    const keep = (text) => encodeURIComponent(text).replace(/%3A/gi, ":").replace(/%2C/gi, ",");
    const parts = [`speeds=${keep(options.speeds)}`, `duration=${keep(options.duration)}`];
    if (options["max-calls"] !== defaults["max-calls"])
      parts.push(`max-calls=${keep(options["max-calls"])}`);
    for (const name of ["one-revolution", "large-scale"]) if (options[name]) parts.push(name);
    const lang = new URLSearchParams(location.search).get("lang");
    if (lang) parts.push(`lang=${keep(lang)}`);
    history.replaceState(null, "", `${location.pathname}?${parts.join("&")}`);
  }
  // The arguments that every run of the family takes after its speed.
  function commonArguments(options) {
    const argv = ["--duration", options.duration, "--max-calls", options["max-calls"]];
    if (options["one-revolution"]) argv.push("--one-revolution");
    if (options["large-scale"]) argv.push("--large-scale");
    return argv;
  }
  // The shortest text that reads back as the float f, as orbline-trace passes a speed on.
  function floatText(f) {
    for (let digits = 1; digits < 9; ++digits) {
      const text = f.toPrecision(digits);
      if (Math.fround(Number(text)) === f) return String(Number(text));
    }
    return String(f);
  }
  // The speeds of a list that orbline-trace has accepted, one text each: a range counted as
  // orbline-trace counts it (in double precision, each speed rounded to float), or the
  // items of a comma list as typed.
  function speedsOf(list) {
    const range = list.split(":");
    if (range.length === 3) {
      const [from, to, step] = range.map(Number);
      const count = Math.floor((to - from) / step + 1e-9) + 1;
      return Array.from({ length: count }, (_, k) => floatText(Math.fround(from + k * step)));
    }
    return list.split(",");
  }

  // ---- The family's picture -------------------------------------------------------------
  // The drawing area of orbline-trace's picture, 720 x 540 pixels: the scene of the scale in
  // use and every orbit over it in a colour of the Okabe–Ito palette, wider lines from the
  // ninth speed on, with a legend of the speeds.
  const palette = [
    "#e69f00",
    "#56b4e9",
    "#009e73",
    "#0072b2",
    "#d55e00",
    "#cc79a7",
    "#f0e442",
    "#000000",
  ];
  const scales = {
    small: {
      xmin: -31000,
      xmax: 9000,
      ymin: -15000,
      ymax: 15000,
      frame: [-30000, 8000, -12000, 12000],
      labels: ["30000 km", "8000 km", "-12000 km", "12000 km"],
    },
    large: {
      xmin: -310000,
      xmax: 90000,
      ymin: -150000,
      ymax: 150000,
      frame: [-300000, 80000, -120000, 120000],
      labels: ["300000 km", "80000 km", "-120000 km", "120000 km"],
    },
  };
  const earthRadius = 6370; // km
  const canvas = field("family-picture");
  // Draws the picture as far as the runs have settled in the order of the speeds: the scene
  // at the first call, then each newly settled run's path over those before it, as
  // orbline-trace lays them, and the legend over all. A run settles when its path is in or
  // when it gave no row; a run waits for those before it, so that every path is drawn once.
  function drawPicture(family) {
    const g = canvas.getContext("2d");
    const s = scales[family.options["large-scale"] ? "large" : "small"];
    const px = (x) => ((x - s.xmin) / (s.xmax - s.xmin)) * canvas.width;
    const py = (y) => ((s.ymax - y) / (s.ymax - s.ymin)) * canvas.height;
    const [fx0, fx1, fy0, fy1] = s.frame;
    g.font = "12px sans-serif";
    g.textBaseline = "top";
    if (family.drawn === undefined) {
      family.drawn = 0;
      g.fillStyle = "#fff";
      g.fillRect(0, 0, canvas.width, canvas.height);
      g.fillStyle = "#c0c0c0";
      g.strokeStyle = "#000";
      g.lineWidth = 1;
      g.beginPath();
      g.ellipse(px(0), py(0), px(earthRadius) - px(0), py(0) - py(earthRadius), 0, 0, 2 * Math.PI);
      g.fill();
      g.stroke();
      g.strokeRect(px(fx0) + 0.5, py(fy1) + 0.5, px(fx1) - px(fx0), py(fy0) - py(fy1));
      g.beginPath();
      g.moveTo(px(fx0), Math.round(py(0)) + 0.5);
      g.lineTo(px(fx1), Math.round(py(0)) + 0.5);
      g.moveTo(Math.round(px(0)) + 0.5, py(fy0));
      g.lineTo(Math.round(px(0)) + 0.5, py(fy1));
      g.stroke();
      g.fillStyle = "#000";
      g.fillText(s.labels[0], px(fx0) + 2, py(fy0) + 14);
      g.fillText("0", px(0) + 2, py(fy0) + 14);
      g.fillText(s.labels[1], px(fx1) - g.measureText(s.labels[1]).width, py(fy0) + 14);
      g.fillText(s.labels[3], px(fx0) + 12, py(fy1) + 8);
      g.fillText(s.labels[2], px(fx0) + 12, py(fy0) - 20);
    }
    const before = family.drawn;
    g.save();
    g.beginPath();
    g.rect(px(fx0), py(fy1), px(fx1) - px(fx0), py(fy0) - py(fy1));
    g.clip();
    for (; family.drawn < family.runs.length; ++family.drawn) {
      const i = family.drawn;
      const run = family.runs[i];
      if (!run.settled) break;
      if (!run.path) continue;
      g.strokeStyle = palette[i % palette.length];
      g.lineWidth = i < palette.length ? 1 : 3;
      g.beginPath();
      run.path.forEach(([x, y], k) => (k ? g.lineTo(px(x), py(y)) : g.moveTo(px(x), py(y))));
      g.stroke();
    }
    g.restore();
    if (family.drawn === before) return;
    // The legend, in columns of up to eight speeds, in the frame's upper-left corner.
    const drawn = family.runs.slice(0, family.drawn).filter((run) => run.path);
    if (!drawn.length) return;
    const rows = Math.min(8, drawn.length);
    const columns = Math.ceil(family.runs.length / 8);
    const width = 100;
    const left = px(fx0) + 4;
    const top = py(fy1) + 24;
    g.fillStyle = "#fff";
    g.fillRect(left, top, columns * width + 8, rows * 15 + 8);
    g.strokeStyle = "#000";
    g.lineWidth = 1;
    g.strokeRect(left + 0.5, top + 0.5, columns * width + 8, rows * 15 + 8);
    family.runs.slice(0, family.drawn).forEach((run, i) => {
      if (!run.path) return;
      const x = left + 6 + Math.floor(i / 8) * width;
      const y = top + 6 + (i % 8) * 15;
      g.strokeStyle = palette[i % palette.length];
      g.lineWidth = i < palette.length ? 1 : 3;
      g.beginPath();
      g.moveTo(x, y + 6);
      g.lineTo(x + 22, y + 6);
      g.stroke();
      g.fillStyle = "#000";
      g.fillText(`${run.speed} km/s`, x + 28, y);
    });
  }

  // ---- The table ----------------------------------------------------------------------------
  const columns = [
    ["speed", "speed"],
    ["outcome", "outcome"],
    ["perigee_alt_km", "lowest"],
    ["apogee_alt_km", "highest"],
    ["period_s", "period"],
    ["kepler_period_s", "keplerPeriod"],
    ["eccentricity", "eccentricity"],
    ["energy_drift", "energyDrift"],
    ["momentum_drift", "momentumDrift"],
  ];
  const outcomes = {
    duration: "duration_",
    "one revolution": "oneRevolution_",
    "left the plot": "leftThePlot",
    "hit the Earth": "hitTheEarth",
    stopped: "stopped",
  };
  const table = field("table");
  function buildTableHead() {
    const caption = document.createElement("caption");
    caption.id = "table-caption";
    caption.textContent = tr("tableCaption");
    table.prepend(caption);
    const head = table.tHead.rows[0];
    for (const [name, key] of columns) {
      const th = document.createElement("th");
      th.scope = "col";
      th.dataset.column = name;
      th.textContent = tr(key);
      head.appendChild(th);
    }
  }
  function fillRow(family, index) {
    const run = family.runs[index];
    const tr_ = table.tBodies[0].rows[index];
    tr_.replaceChildren();
    tr_.dataset.speed = run.speed;
    for (const [name] of columns) {
      const cell = document.createElement(name === "speed" ? "th" : "td");
      cell.dataset.column = name;
      const value = run.row ? run.row[name] : "";
      cell.dataset.value = value;
      if (name === "speed") {
        cell.scope = "row";
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = show(run.speed, exact);
        button.setAttribute("aria-label", tr("show", show(run.speed, exact)));
        button.setAttribute("aria-pressed", String(family.chosen === index));
        button.disabled = !run.row;
        button.addEventListener("click", () => choose(family, index));
        cell.appendChild(button);
      } else if (name === "outcome") {
        cell.textContent = value && outcomes[value] ? tr(outcomes[value]) : value;
      } else {
        cell.textContent = show(value, /drift|eccentricity/.test(name) ? small : numbers);
      }
      tr_.appendChild(cell);
    }
  }

  // ---- Kepler's third law: T² against a³ ----------------------------------------------------
  const GM = Math.fround(6.67e-11) * Math.fround(5.97e24); // m³/s², the program's G and M
  const slope = (4 * Math.PI * Math.PI * 1e9) / GM; // s² per km³
  const svgNS = "http://www.w3.org/2000/svg";
  function svg(parent, tag, attributes, text) {
    const e = document.createElementNS(svgNS, tag);
    for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
    if (text !== undefined) e.textContent = text;
    parent.appendChild(e);
    return e;
  }
  const superscript = (n) =>
    String(n).replace(/[-0-9]/g, (c) => "⁻⁰¹²³⁴⁵⁶⁷⁸⁹"["-0123456789".indexOf(c)]);
  const powerOfTen = (value) => (value > 0 ? Math.floor(Math.log10(value)) : 0);
  // An axis's ticks from 0 to max at round values: a step of 1, 2 or 5 times a power of ten,
  // three to seven of them, so that each label is the value where it stands.
  function roundTicks(max) {
    const rough = max / 6;
    const power = 10 ** Math.floor(Math.log10(rough));
    const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough * (1 - 1e-9));
    const ticks = [];
    for (let k = 0; k * step <= max * (1 + 1e-9); ++k) ticks.push(k * step);
    return ticks;
  }
  function drawKepler(family) {
    const figure = field("kepler");
    figure.replaceChildren();
    const closed = family.runs.filter((run) => run.row && run.row.period_s !== "");
    const points = closed.map((run) => {
      const a = (Number(run.row.r_min_km) + Number(run.row.r_max_km)) / 2;
      return { speed: run.row.speed, a3: a ** 3, t2: Number(run.row.period_s) ** 2 };
    });
    const description = field("kepler-description");
    if (!points.length) {
      description.textContent = tr("keplerNone");
    } else {
      const deviation = Math.max(...points.map((p) => Math.abs(p.t2 / (slope * p.a3) - 1)));
      const percent = new Intl.NumberFormat(htmlLanguage, { maximumSignificantDigits: 2 });
      description.textContent = tr(
        "keplerLine",
        points.length,
        percent.format(deviation * 100),
        small.format(slope),
      );
    }
    const left = 64;
    const right = 464;
    const top = 16;
    const bottom = 312;
    const maxA3 = Math.max(1, ...points.map((p) => p.a3)) * 1.1;
    const maxT2 = Math.max(slope * maxA3, ...points.map((p) => p.t2)) * 1.05;
    const ea = powerOfTen(maxA3);
    const et = powerOfTen(maxT2);
    const x = (a3) => left + (a3 / maxA3) * (right - left);
    const y = (t2) => bottom - (t2 / maxT2) * (bottom - top);
    svg(figure, "rect", {
      x: left,
      y: top,
      width: right - left,
      height: bottom - top,
      fill: "#fff",
      stroke: "#000",
    });
    const tick = new Intl.NumberFormat(htmlLanguage, { maximumSignificantDigits: 6 });
    for (const a3 of roundTicks(maxA3 / 10 ** ea)) {
      svg(
        figure,
        "text",
        { x: x(a3 * 10 ** ea), y: bottom + 16, "text-anchor": "middle", class: "tick" },
        tick.format(a3),
      );
    }
    for (const t2 of roundTicks(maxT2 / 10 ** et)) {
      svg(
        figure,
        "text",
        { x: left - 6, y: y(t2 * 10 ** et) + 4, "text-anchor": "end", class: "tick" },
        tick.format(t2),
      );
    }
    svg(
      figure,
      "text",
      { x: (left + right) / 2, y: bottom + 40, "text-anchor": "middle", class: "axis" },
      tr("a3Axis", `10${superscript(ea)}`),
    );
    svg(
      figure,
      "text",
      {
        x: 14,
        y: (top + bottom) / 2,
        "text-anchor": "middle",
        class: "axis",
        transform: `rotate(-90 14 ${(top + bottom) / 2})`,
      },
      tr("t2Axis", `10${superscript(et)}`),
    );
    svg(figure, "line", { x1: x(0), y1: y(0), x2: x(maxA3), y2: y(slope * maxA3), class: "law" });
    for (const p of points) {
      const g = svg(figure, "g", {
        class: "point",
        "data-speed": p.speed,
        "data-a3": p.a3,
        "data-t2": p.t2,
      });
      svg(g, "circle", { cx: x(p.a3), cy: y(p.t2), r: 4 });
      svg(
        g,
        "text",
        { x: x(p.a3) - 6, y: y(p.t2) - 6, "text-anchor": "end", class: "label" },
        show(p.speed, exact),
      );
    }
  }

  // ---- The chosen run over time -------------------------------------------------------------
  // A line chart of series [{values, colour}] over times in an SVG of 640 x 240.
  function chart(figure, times, series) {
    figure.replaceChildren();
    const left = 96;
    const right = 560;
    const top = 12;
    const bottom = 210;
    svg(figure, "rect", {
      x: left,
      y: top,
      width: right - left,
      height: bottom - top,
      fill: "#fff",
      stroke: "#000",
    });
    const tEnd = times[times.length - 1] || 1;
    const x = (t) => left + (t / tEnd) * (right - left);
    const tick = new Intl.NumberFormat(htmlLanguage, { maximumSignificantDigits: 4 });
    for (let k = 0; k <= 4; ++k) {
      svg(
        figure,
        "text",
        { x: x((tEnd * k) / 4), y: bottom + 16, "text-anchor": "middle", class: "tick" },
        tick.format((tEnd * k) / 4),
      );
    }
    series.forEach(({ values, colour, low, high }, i) => {
      const y = (v) => bottom - ((v - low) / (high - low || 1)) * (bottom - top);
      const side = i === 0 ? left - 6 : right + 6;
      const anchor = i === 0 ? "end" : "start";
      for (let k = 0; k <= 2; ++k) {
        const v = low + ((high - low) * k) / 2;
        svg(
          figure,
          "text",
          { x: side, y: y(v) + 4, "text-anchor": anchor, class: "tick", fill: colour },
          tick.format(v),
        );
      }
      const step = Math.max(1, Math.floor(values.length / 1500));
      const points = [];
      for (let k = 0; k < values.length; k += step)
        points.push(`${x(times[k]).toFixed(1)},${y(values[k]).toFixed(1)}`);
      svg(figure, "polyline", {
        points: points.join(" "),
        fill: "none",
        stroke: colour,
        "stroke-width": 1.5,
      });
    });
  }
  const range = (values) => [Math.min(...values), Math.max(...values)];
  function drawChosen(family, rows) {
    const times = [];
    const r = [];
    const v = [];
    const e = [];
    for (const line of linesOf(rows).slice(1)) {
      if (!line) continue;
      const f = line.split(",");
      times.push(Number(f[1]));
      r.push(Number(f[7]));
      v.push(Number(f[8]));
      e.push(Number(f[9]));
    }
    const [rLow, rHigh] = range(r);
    const [vLow, vHigh] = range(v);
    chart(field("distance-speed"), times, [
      { values: r, colour: "#0072b2", low: rLow, high: rHigh },
      { values: v, colour: "#d55e00", low: vLow, high: vHigh },
    ]);
    // The energy on a scale of a tenth of its size either side: constant to the eye, as the
    // drift of the table says.
    const mean = e.reduce((s, value) => s + value, 0) / (e.length || 1);
    const span = Math.abs(mean) * 0.1 || 1;
    chart(field("energy"), times, [
      { values: e, colour: "#009e73", low: mean - span, high: mean + span },
    ]);
  }
  async function choose(family, index) {
    const run = family.runs[index];
    family.chosen = index;
    family.runs.forEach((_, i) => fillRow(family, i));
    const section = field("chosen");
    section.hidden = false;
    field("chosen-title").textContent = tr("chosen", show(run.speed, exact));
    field("run-csv").disabled = true;
    if (!run.rows) {
      const result = await family.engine.call([
        "--speed",
        run.speed,
        ...commonArguments(family.options),
      ]);
      if (family !== current) return;
      run.rows = result.out;
    }
    if (family.chosen !== index) return;
    drawChosen(family, run.rows);
    field("run-csv").disabled = false;
  }

  // ---- Running a family -----------------------------------------------------------------------
  const status = field("status");
  const message = field("message");
  let current = null;
  // orbline-trace reads the whole command line before anything runs; the WebAssembly build
  // then refuses --picture, which it does not draw: that refusal says the rest was accepted.
  const unavailable = "orbline-trace: --picture: not available in the WebAssembly build\n";

  async function runFamily(options) {
    if (current) current.engine.end();
    const family = { options, runs: [], chosen: -1, done: 0, engine: null };
    current = family;
    message.hidden = true;
    message.textContent = "";
    status.textContent = "";
    table.tBodies[0].replaceChildren();
    field("chosen").hidden = true;
    for (const id of ["table-csv", "picture-png", "run-csv"]) field(id).disabled = true;
    const common = commonArguments(options);
    family.engine = new Engine(1);
    // orbline-trace reads the whole command line first: what it refuses is refused here,
    // in its own words, and nothing runs.
    const check = ["--speeds", options.speeds, ...common, "--picture", "family.png"];
    const checked = await family.engine.call(check, "en");
    if (family !== current) return;
    if (checked.failed) {
      message.textContent = tr("loadFailed");
      message.hidden = false;
      return;
    }
    if (checked.code !== 2 || checked.err !== unavailable) {
      const told = language === "en" ? checked : await family.engine.call(check);
      if (family !== current) return;
      message.textContent = told.err.trim();
      message.hidden = false;
      drawPicture(family);
      drawKepler(family);
      return;
    }
    family.engine.end();
    const speeds = speedsOf(options.speeds);
    family.engine = new Engine(Math.min(workerCount(), 2 * speeds.length));
    family.runs = speeds.map((speed) => ({ speed, row: null, path: null, summary: null }));
    for (let i = 0; i < speeds.length; ++i)
      table.tBodies[0].appendChild(document.createElement("tr"));
    family.runs.forEach((_, i) => fillRow(family, i));
    drawPicture(family);
    drawKepler(family);
    const started = performance.now();
    const progress = () => {
      status.textContent = tr("progress", family.done, speeds.length);
    };
    progress();
    // The summary rows first, so that the table fills quickly; then the rows of the picture,
    // a few thousand points per orbit.
    const summaries = family.runs.map(async (run, i) => {
      const result = await family.engine.call(["--speed", run.speed, "--summary", ...common]);
      if (family !== current) return;
      run.summary = result.out;
      const line = linesOf(result.out)[1];
      run.row = line ? rowOf(line) : null;
      if (!run.row) {
        run.settled = true;
        ++family.done;
        drawPicture(family);
      }
      fillRow(family, i);
      drawKepler(family);
      progress();
      field("table-csv").disabled = family.runs.some((r) => !r.row);
    });
    const paths = family.runs.map(async (run, i) => {
      await summaries[i];
      if (family !== current || !run.row) return;
      const every = Math.max(1, Math.ceil(Number(run.row.calls) / 4000));
      const result = await family.engine.call([
        "--speed",
        run.speed,
        "--every",
        String(every),
        ...common,
      ]);
      if (family !== current) return;
      run.path = linesOf(result.out)
        .slice(1)
        .filter((line) => line)
        .map((line) => {
          const f = line.split(",");
          return [Number(f[2]) / 1000, Number(f[3]) / 1000];
        });
      run.settled = true;
      ++family.done;
      drawPicture(family);
      progress();
    });
    await Promise.all(summaries);
    if (family !== current) return;
    // When the table was complete, and when the picture was, in ms from the start: the
    // figures of bench/web/lesson_bench.js.
    document.body.dataset.tableFinished = String(performance.now() - started);
    await Promise.all(paths);
    if (family !== current) return;
    family.milliseconds = performance.now() - started;
    field("picture-png").disabled = false;
    document.body.dataset.finished = String(family.milliseconds);
  }

  // ---- Downloads and print -----------------------------------------------------------------
  function download(name, blob) {
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  }
  // The table as orbline-trace --speeds writes it: the header, then the row of every run.
  function tableBytes(family) {
    const lines = family.runs.map((run) => run.summary.subarray(run.summary.indexOf(10) + 1));
    const header = family.runs[0].summary.subarray(0, family.runs[0].summary.indexOf(10) + 1);
    return new Blob([header, ...lines], { type: "text/csv" });
  }
  const nameOf = (text) => text.replace(/[^0-9A-Za-z.,:+-]/g, "_").replace(/[:,]/g, "_");
  field("table-csv").addEventListener("click", () => {
    download(`family-${nameOf(current.options.speeds)}.csv`, tableBytes(current));
  });
  field("picture-png").addEventListener("click", () => {
    const name = `family-${nameOf(current.options.speeds)}.png`;
    canvas.toBlob((blob) => download(name, blob), "image/png");
  });
  field("run-csv").addEventListener("click", () => {
    const run = current.runs[current.chosen];
    download(`orbit-${nameOf(run.speed)}kms.csv`, new Blob([run.rows], { type: "text/csv" }));
  });
  field("print").addEventListener("click", () => window.print());

  // ---- The page -------------------------------------------------------------------------------
  document.documentElement.lang = htmlLanguage;
  if (["ar", "fa", "he"].includes(language)) document.documentElement.dir = "rtl";
  document.title = tr("title");
  const labels = {
    title: "title",
    back: "back",
    "speeds-label": "speeds",
    "duration-label": "duration",
    "max-calls-label": "maxCalls",
    "one-revolution-label": "oneRevolution",
    "large-scale-label": "largeScale",
    run: "run",
    "family-caption": "pictureCaption",
    "kepler-caption": "keplerCaption",
    "drift-help": "driftHelp",
    "distance-speed-caption": "distanceSpeed",
    "energy-caption": "energy",
    "table-csv": "tableCsv",
    "picture-png": "picturePng",
    "run-csv": "runCsv",
    print: "print",
  };
  for (const [id, key] of Object.entries(labels)) field(id).textContent = tr(key);
  const lang = new URLSearchParams(location.search).get("lang");
  if (lang) field("back").href = `index.html?lang=${encodeURIComponent(lang)}`;
  buildTableHead();
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const options = optionsFromForm();
    writeAddress(options);
    runFamily(options);
  });
  // The site's offline copy holds this page too; a visit here keeps it as the program's page does.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
  const options = optionsFromAddress();
  showInForm(options);
  runFamily(options);
})();
