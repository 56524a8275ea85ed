// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: a caption, a text, OK and perhaps Cancel.
(function (champ) {
  "use strict";
  if (!champ.hasDom) return;
  const el = champ.el;
  const root = champ.root;
  const pageText = champ.pageText;
  const post = champ.post;
  const Kind = champ.Kind;

  function messageBox(handle, caption, text, withCancel) {
    const d = champ.createDialog(handle, true, caption, 0, 0, 0, 0, true);
    d.element.classList.add("msgbox");
    d.element.style.width = "";
    d.body.style.height = "";
    d.body.classList.add("msgbody");
    const p = el("p", "msgtext", d.body);
    p.textContent = text;
    const row = el("div", "msgbuttons", d.body);
    const ok = el("button", "button default", row);
    ok.type = "button";
    ok.textContent = pageText("OK");
    ok.dataset.id = "1";
    ok.addEventListener("click", (e) => {
      if (champ.fromThisDialog(d, e)) post({ kind: Kind.button, target: handle, control: 1 });
    });
    if (withCancel) {
      const cancel = el("button", "button", row);
      cancel.type = "button";
      cancel.textContent = pageText("Cancel");
      cancel.dataset.id = "2";
      cancel.addEventListener("click", (e) => {
        if (champ.fromThisDialog(d, e)) post({ kind: Kind.button, target: handle, control: 2 });
      });
    }
    const area = champ.area();
    const r = area ? area.getBoundingClientRect() : { left: 40, top: 40, width: 400, height: 300 };
    d.element.dataset.centre = "1";
    root().appendChild(d.element);
    d.element.addEventListener("cancel", (e) => {
      e.preventDefault();
      post({ kind: Kind.closeRequest, target: handle });
    });
    d.element.addEventListener("keydown", (e) => {
      if (e.key === "Enter") {
        e.preventDefault();
        post({
          kind: Kind.button,
          target: handle,
          control: Number((document.activeElement && document.activeElement.dataset.id) || 1),
        });
      }
    });
    champ.showModal(d);
    const box = d.element.getBoundingClientRect();
    d.element.style.left = Math.round(r.left + window.scrollX + (r.width - box.width) / 2) + "px";
    d.element.style.top = Math.round(r.top + window.scrollY + (r.height - box.height) / 2) + "px";
    ok.focus();
  }

  champ.messageBox = messageBox;
})(Module.champ);
