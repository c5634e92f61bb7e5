// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The window's helpers that are not components: the beep, the clipboard, the modal error box
// and the result fields' context menu. Each shows or plays what it is told; it decides nothing.

let audio = null;

// The system's default beep has no browser equivalent: a short, quiet tone.
function beep() {
  try {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = "square";
    tone.frequency.value = 750;
    gain.gain.value = 0.05;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.08);
  } catch (e) {
    // No audio device: the beep is lost, the refusal stands.
  }
}

// The asynchronous clipboard where the page may use it (file://, https://, localhost), else the
// older copy command through a selected, invisible text area.
async function writeClipboard(text) {
  if (navigator.clipboard && window.isSecureContext) {
    try {
      await navigator.clipboard.writeText(text);
      return;
    } catch (e) {
      // Refused (no permission, no focus): try the other way.
    }
  }
  const area = document.createElement("textarea");
  area.value = text;
  area.setAttribute("aria-hidden", "true");
  area.style.cssText = "position:fixed;left:-1000px;top:0;opacity:0";
  const back = document.activeElement;
  document.body.appendChild(area);
  area.select();
  document.execCommand("copy");
  area.remove();
  if (back) back.focus({preventScroll: true});
}

// Shows `text` in the modal error box; `closed` runs once it is closed again.
function showErrorBox(title, text, closed) {
  const box = document.getElementById("ErrorBox");
  box.querySelector(".box-title").textContent = title;
  box.querySelector(".box-text").textContent = text;
  const ok = box.querySelector("button");
  const onClose = () => {
    box.removeEventListener("close", onClose);
    closed();
  };
  box.addEventListener("close", onClose);
  box.showModal();
  ok.focus();
}

// The context menu: `items` from the binding, `run(command)` when one is chosen, `closed()`
// whenever the menu goes, chosen or not.
function showContextMenu(x, y, items, run, closed) {
  const menu = document.getElementById("CopyMenu");
  menu.replaceChildren();
  const entries = items.map((item) => {
    const entry = document.createElement("div");
    entry.setAttribute("role", "menuitem");
    entry.tabIndex = -1;
    entry.className = "menu-item";
    const caption = document.createElement("span");
    appendCaption(caption, item.parts);
    entry.appendChild(caption);
    if (item.shortcut) {
      const key = document.createElement("span");
      key.className = "menu-shortcut";
      key.textContent = item.shortcut;
      entry.appendChild(key);
      entry.setAttribute("aria-keyshortcuts", item.shortcut.replace("Ctrl", "Control"));
    }
    entry.dataset.command = item.command;
    entry.dataset.accessKey = item.accessKey || "";
    menu.appendChild(entry);
    return entry;
  });
  let done = false;
  const close = (command) => {
    if (done) return;
    done = true;
    menu.hidden = true;
    document.removeEventListener("pointerdown", outside, true);
    closed();
    if (command) run(command);
  };
  const outside = (event) => {
    if (!menu.contains(event.target)) close(null);
  };
  menu.onkeydown = (event) => {
    const at = entries.indexOf(document.activeElement);
    event.preventDefault();
    event.stopPropagation();
    if (event.key === "Escape" || event.key === "Tab") close(null);
    else if (event.key === "ArrowDown") entries[(at + 1) % entries.length].focus();
    else if (event.key === "ArrowUp") entries[(at + entries.length - 1) % entries.length].focus();
    else if (event.key === "Enter" || event.key === " ") {
      if (at >= 0) close(entries[at].dataset.command);
    } else {
      const hit = entries.find((e) => e.dataset.accessKey === event.key.toUpperCase());
      if (hit) close(hit.dataset.command);
    }
  };
  menu.onclick = (event) => {
    const entry = event.target.closest(".menu-item");
    if (entry) close(entry.dataset.command);
  };
  menu.onfocusout = (event) => {
    if (!menu.contains(event.relatedTarget)) close(null);
  };
  document.addEventListener("pointerdown", outside, true);
  menu.hidden = false;
  const room = document.documentElement;
  menu.style.left = Math.min(x, room.clientWidth - menu.offsetWidth) + "px";
  menu.style.top = Math.min(y, room.clientHeight - menu.offsetHeight) + "px";
  entries[0].focus();
}

// A caption's three parts from the binding, the access key underlined.
function appendCaption(element, parts) {
  element.append(parts.before);
  if (parts.key) {
    const key = document.createElement("u");
    key.textContent = parts.key;
    element.append(key);
  }
  element.append(parts.after);
}
