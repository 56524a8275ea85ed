// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area: its layout in the window, the canvas that shows champ's bitmap, and the
// picture's name and description for assistive technology.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;
  const el = champ.el;
  const root = champ.root;

  let area = null;
  let canvas = null;
  let description = null; // the paragraph #picture-description
  let context = null;
  let image = null;
  let imageBuffer = null;
  let imagePtr = 0;

  // The area is the largest 4:3 box that fits the window beside the menu bar, within the
  // page's margins of 8 px. The page lays it out at the reference width, the desktop's
  // area on an 800-pixel screen, and zooms it to the box, so that the time display and the
  // picture's labels keep their proportions to the picture; the menus and dialogs grow by
  // the same factor where the area is larger than the reference, and keep their size
  // where it is smaller. C++ (champ/web/window.cpp) takes the same box for the bitmap.
  const margin = 8;
  const referenceWidth = 720;
  let uiScale = 1;
  const barHeight = champ.barHeight;
  // The layout viewport: a phone widens innerWidth to content that is wider than the
  // window, as the area is for a moment when the phone is turned.
  function areaBox() {
    const { clientWidth, clientHeight } = document.documentElement;
    const available = Math.min(
      clientWidth - 2 * margin,
      ((clientHeight - barHeight() - margin) * 4) / 3,
    );
    // A multiple of 4 device pixels wide, as the bitmap is: exactly 4:3.
    const ratio = window.devicePixelRatio;
    return (Math.max(1, Math.floor((Math.floor(available) * ratio) / 4 + 1e-9)) * 4) / ratio;
  }
  function layout() {
    if (!root()) return 0;
    // The bar's height follows the scale of its texts: a few passes settle both.
    let box = areaBox();
    for (let pass = 0; pass < 4; ++pass) {
      const scale = Math.max(1, box / referenceWidth);
      if (Math.abs(scale - uiScale) < 1e-3 && pass > 0) break;
      uiScale = scale;
      document.documentElement.style.setProperty("--ui", String(uiScale));
      box = areaBox();
    }
    if (area) {
      area.style.zoom = String(box / referenceWidth);
      const devicePerBitmap = (box * window.devicePixelRatio) / canvas.width;
      // Nearest-neighbour scaling keeps lines hard when it enlarges; shrinking averages,
      // so that no line drops out.
      canvas.style.imageRendering = devicePerBitmap >= 1 ? "pixelated" : "auto";
      // An open dialog keeps its place on the area, inside the window.
      for (const d of champ.openModals()) {
        if (d.at) placeModal(d.element, d.at.x, d.at.y);
        else
          placeModal(
            d.element,
            (referenceWidth - d.element.offsetWidth) / 2,
            (area.offsetHeight - d.element.offsetHeight) / 2,
          );
      }
    }
    return box;
  }
  function menuBarHeight() {
    layout();
    return barHeight();
  }
  // The area's zoom: shown CSS px per CSS px of the reference layout.
  const areaZoom = () => (area ? Number(area.style.zoom || 1) : 1);
  window.addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);
  // A zoom of the page changes the device pixel ratio, and with it the box.
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        layout();
        watchRatio();
      },
      { once: true },
    );
  }
  watchRatio();
  // A modal dialog at x, y of the reference layout: its centre where that puts it on the
  // zoomed area, the whole dialog (scaled by the page's text scale) inside the window.
  function placeModal(element, x, y) {
    const r = area.getBoundingClientRect();
    const k = areaZoom();
    const box = element.getBoundingClientRect();
    const centreX = r.left + (x + element.offsetWidth / 2) * k;
    const centreY = r.top + (y + element.offsetHeight / 2) * k;
    const left = Math.max(0, Math.min(centreX - box.width / 2, window.innerWidth - box.width));
    const topEdge = Math.max(
      0,
      Math.min(centreY - box.height / 2, window.innerHeight - box.height),
    );
    element.style.left = Math.round(left + window.scrollX) + "px";
    // A modal dialog's own style also sets its right edge, and a page written from right
    // to left would then take that edge and drop the left one.
    element.style.right = "auto";
    element.style.top = Math.round(topEdge + window.scrollY) + "px";
  }
  // width x height CSS pixels, shown by a canvas of the device's pixels.
  function createArea(title, width, height, deviceWidth, deviceHeight) {
    document.title = title;
    // The page's heading for screen readers is the window's title too.
    const heading = root().querySelector("h1");
    if (heading) heading.textContent = title;
    area = el("div", "area", root());
    area.style.width = width + "px";
    area.style.height = height + "px";
    canvas = el("canvas", "picture", area);
    canvas.width = deviceWidth || width;
    canvas.height = deviceHeight || height;
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", title);
    context = canvas.getContext("2d", { alpha: false, willReadFrequently: false });
    // What the picture shows, for assistive technology: a paragraph that screen readers
    // read as the canvas's description, its text from describeArea.
    description = el("p", "sr-only", area);
    description.id = "picture-description";
    canvas.setAttribute("aria-describedby", description.id);
    champ.listenToKeys();
    root().dataset.state = "running";
    layout();
    champ.hooks.areaCreated(area, canvas, description);
  }
  // The picture's name and what it shows, for assistive technology.
  function describeArea(name, text) {
    if (!canvas) return;
    canvas.setAttribute("aria-label", name);
    description.textContent = text;
  }
  // Shows columns left..right, rows top..bottom of the pixels at ptr (R, G, B, A bytes,
  // width x height): one putImageData of the rectangle from a view of the wasm heap.
  function present(ptr, width, height, left, top, right, bottom) {
    const heap = HEAPU8.buffer;
    if (!image || imageBuffer !== heap || imagePtr !== ptr) {
      image = new ImageData(new Uint8ClampedArray(heap, ptr, width * height * 4), width, height);
      imageBuffer = heap;
      imagePtr = ptr;
    }
    context.putImageData(image, 0, 0, left, top, right - left + 1, bottom - top + 1);
  }

  // The program has ended: the area goes.
  function teardownArea() {
    if (area) area.remove();
    area = canvas = context = image = description = null;
  }

  Object.assign(champ, {
    layout,
    menuBarHeight,
    placeModal,
    createArea,
    describeArea,
    present,
    teardownArea,
    // The drawing area's element, null before it is made and after the end.
    area: () => area,
    referenceWidth,
  });
})(Module.champ);
