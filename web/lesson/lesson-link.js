// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page links to the lesson page, beside the menu bar; the lesson page links
// back. The single file has no lesson page beside it and shows no link.
(function () {
  "use strict";
  if (typeof document === "undefined" || !document.querySelector('script[src="orbline.js"]'))
    return;
  const champ = Module.champ;
  const CP_TEXT = (text) => text;
  const pageText = champ.texts("page", [
    //: The browser edition: the link beside the menu bar to the lesson page, where a family of
    //: launch speeds is compared with Kepler's laws. A few words, at most about 16 characters.
    CP_TEXT("Kepler's laws"),
  ]);
  // The link stands in the row of the menu bar, there before the program measures that row
  // for the drawing area; on a narrow screen, where that row has no room for it, below the
  // drawing area, where the area leaves room.
  let link = null;
  let tools = null;
  let area = null;
  const wide = () => document.documentElement.clientWidth >= 600;
  // Puts the link where it belongs now; true when it moved.
  function place() {
    const target = wide() ? tools : area && area.parentNode;
    if (!target || link.parentNode === target) return false;
    if (target === tools) tools.insertBefore(link, tools.querySelector(".picture"));
    else target.appendChild(link);
    return true;
  }
  const menuBarHeight = champ.menuBarHeight;
  champ.menuBarHeight = () => {
    if (!link) {
      const button = champ.addTool("lesson", pageText("Kepler's laws"), () => {});
      tools = button.parentNode;
      link = document.createElement("a");
      link.className = button.className;
      link.textContent = button.textContent;
      const lang = new URLSearchParams(location.search).get("lang");
      link.href = lang ? `lesson.html?lang=${encodeURIComponent(lang)}` : "lesson.html";
      link.style.color = "inherit";
      link.style.textDecoration = "none";
      link.style.display = "inline-flex";
      link.style.alignItems = "center";
      link.style.boxSizing = "border-box";
      button.remove();
      place();
    }
    return menuBarHeight();
  };
  const created = champ.hooks.areaCreated;
  champ.hooks.areaCreated = (a, ...rest) => {
    created(a, ...rest);
    area = a;
    place();
  };
  // A phone turned: the row of the menu bar changes, and the area follows it.
  window.addEventListener("resize", () => {
    if (link && place()) champ.layout();
  });
})();
