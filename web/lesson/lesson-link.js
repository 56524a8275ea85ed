// SPDX-License-Identifier: GPL-3.0-or-later
// The program's page links to the lesson page, beside the menu bar; the lesson page links
// back. The single file has no lesson page beside it and shows no link.
(function () {
  'use strict';
  if (typeof document === 'undefined' || !document.querySelector('script[src="orbline.js"]')) return;
  const champ = Module.champ;
  const CP_TEXT = (text) => text;
  const pageText = champ.texts('page', [
    //: The browser edition: the link beside the menu bar to the lesson page, where a family of
    //: launch speeds is compared with Kepler's laws. A few words, at most about 16 characters.
    CP_TEXT("Kepler's laws"),
  ]);
  const created = champ.hooks.areaCreated;
  champ.hooks.areaCreated = (area, canvas) => {
    created(area, canvas);
    const button = champ.addTool('lesson', pageText("Kepler's laws"), () => {});
    const link = document.createElement('a');
    link.className = button.className;
    link.textContent = button.textContent;
    const lang = new URLSearchParams(location.search).get('lang');
    link.href = lang ? `lesson.html?lang=${encodeURIComponent(lang)}` : 'lesson.html';
    link.style.color = 'inherit';
    link.style.textDecoration = 'none';
    link.style.display = 'inline-flex';
    link.style.alignItems = 'center';
    button.replaceWith(link);
  };
})();
