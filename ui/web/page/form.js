// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The main window drawn in the page: the components built from the binding's layout, the
// browser's events handed to the binding, its answers carried out. Nothing is decided here.

// `q` is the binding (the WebAssembly module); `client` the window's client area.
function createForm(q, client) {
  const layout = q.layout();
  const byName = {};
  const elements = [];  // by component index
  let separator = null;  // read on first use: see decimalSeparator()
  let pendingEntry = null;  // why the next focus comes: set just before focusing
  let reactivating = null;  // the field to take the focus back without a new entry

  // Sizes are device pixels, as the desktop window's are: the font asked for the screen's
  // density (96 dots per CSS inch times the device pixel ratio), the layout scaled by the height
  // of "0" in it, in whole device pixels. CSS pixels are device pixels / ratio.
  const stored = q.window(13);
  const measure = document.createElement("canvas").getContext("2d");
  let ratio = 1;
  let textHeight = 13;
  let fontCss = "";
  const css = (devicePixels) => devicePixels / ratio + "px";

  let deviceFont = "";  // the same font at its size in device pixels, for measuring
  function scaleTo(pixelRatio) {
    ratio = pixelRatio;
    const fontPixels = q.fontPixelsForDensity(96 * ratio);
    const families = `"${stored.fontFamily}", "Microsoft Sans Serif", Tahoma, "DejaVu Sans", ` +
                     "Arial, sans-serif";
    fontCss = `${fontPixels / ratio}px ${families}`;
    deviceFont = `${fontPixels}px ${families}`;
    measure.font = deviceFont;
    const zero = measure.measureText("0");
    // The browser gives ascent and descent in whole pixels, as a font engine does.
    textHeight = Math.round(zero.fontBoundingBoxAscent + zero.fontBoundingBoxDescent) ||
                 Math.round(13 * ratio);
  }

  const place = (element, rect) => {
    element.style.left = css(rect.left);
    element.style.top = css(rect.top);
    element.style.width = css(rect.width);
    element.style.height = css(rect.height);
  };
  const isField = (element) => element && element.classList.contains("spin-input");
  const indexOf = (element) => elements.indexOf(element);
  const inWindow = (element) => element !== null && client.contains(element);

  function readDecimalSeparator() {
    let item = ".";
    try {
      const parts = new Intl.NumberFormat(navigator.languages ? navigator.languages[0] : undefined)
                        .formatToParts(1.5);
      item = (parts.find((p) => p.type === "decimal") || {value: "."}).value;
    } catch (e) {
      // An unknown language: the item is missing.
    }
    separator = q.decimalSeparatorFor(item);
  }

  // The browser's number formatting takes about 100 ms to start (measured in headless Chromium),
  // longer than the rest of the form: the first key, paste or command reads the separator, not
  // the first frame.
  function decimalSeparator() {
    if (separator === null) readDecimalSeparator();
    return separator;
  }

  // Focus `element` for `cause` (an entry cause of the binding's).
  function enter(element, cause) {
    pendingEntry = cause;
    element.focus({preventScroll: true});
    pendingEntry = null;
  }

  // ---- components

  function makeLabel(spec) {
    const label = document.createElement("span");
    label.className = "label";
    label.textContent = spec.text;
    // Keep the focus where it is, as a desktop label does.
    label.addEventListener("mousedown", (e) => e.preventDefault());
    return label;
  }

  function makeResult(spec) {
    const field = document.createElement("div");
    field.className = "result";
    field.setAttribute("role", "textbox");
    field.setAttribute("aria-readonly", "true");
    field.textContent = spec.text;
    field.addEventListener("mousedown", (e) => e.preventDefault());
    field.addEventListener("contextmenu", (e) => {
      e.preventDefault();
      openMenu(spec.id, e.clientX, e.clientY);
    });
    return field;
  }

  function makeButton(spec) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "button";
    appendCaption(button, q.captionParts(spec.text));
    if (spec.accessKey) button.setAttribute("aria-keyshortcuts", "Alt+" + spec.accessKey);
    // The press moves the focus (and so leaves a field), also when the release falls outside.
    button.addEventListener("mousedown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      enter(button, "Programmatic");
      button.classList.add("pressed");
    });
    const unpress = () => button.classList.remove("pressed");
    button.addEventListener("mouseup", unpress);
    button.addEventListener("mouseleave", unpress);
    // A mouse release over it and Space on it; Enter and the access key come through keys().
    button.addEventListener("click", () => calculate());
    return button;
  }

  function makeSpinField(spec) {
    const box = document.createElement("div");
    box.className = "spin";
    const input = document.createElement("input");
    input.type = "text";
    input.className = "spin-input";
    input.value = spec.text;
    input.spellcheck = false;
    input.autocomplete = "off";
    input.setAttribute("role", "spinbutton");
    input.setAttribute("aria-valuemin", String(spec.minValue));
    input.setAttribute("aria-valuemax", String(spec.maxValue));
    const arrows = document.createElement("div");
    arrows.className = "arrows";
    arrows.setAttribute("aria-hidden", "true");
    const up = document.createElement("div");
    const down = document.createElement("div");
    up.className = "arrow up";
    down.className = "arrow down";
    arrows.append(up, down);
    box.append(input, arrows);
    spinFieldEvents(spec, input, arrows, up, down);
    return box;
  }

  function setFieldText(input, text) {
    if (input.value !== text) input.value = text;
    updateValue(input);
  }

  function updateValue(input) {
    input.setAttribute("aria-valuenow", String(q.readValue(indexOf(input), input.value)));
    input.setAttribute("aria-valuetext", input.value);
  }

  function spinFieldEvents(spec, input, arrows, up, down) {
    const pointer = new q.SpinArrows();
    let timer = 0;
    const area = () => arrows.getBoundingClientRect();
    const at = (e) => {
      const r = area();
      return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top),
              Math.round(r.width), Math.round(r.height)];
    };
    const step = (up) => setFieldText(input, q.textAfterStep(spec.id, input.value, up));
    const carryOut = (effect, e) => {
      // Already in the field, the press is no entry.
      if (effect.enterField && document.activeElement !== input) enter(input, "ArrowButton");
      if (effect.capture && e) arrows.setPointerCapture(e.pointerId);
      if (effect.releaseCapture && e && arrows.hasPointerCapture(e.pointerId)) {
        arrows.releasePointerCapture(e.pointerId);
      }
      if (effect.timer === 0) {
        clearTimeout(timer);
        timer = 0;
      } else if (effect.timer > 0) {
        clearTimeout(timer);
        timer = setTimeout(() => carryOut(pointer.timerFired(), null), effect.timer);
      }
      if (effect.step) step(effect.step === "Up");
      if (effect.redraw) {
        up.dataset.look = pointer.lookOf(1, true);
        down.dataset.look = pointer.lookOf(2, true);
      }
    };
    arrows.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();  // the binding says whether and how the field is entered
      carryOut(pointer.press(...at(e)), e);
    });
    arrows.addEventListener("pointermove", (e) => carryOut(pointer.move(...at(e)), e));
    arrows.addEventListener("pointerup", (e) => {
      if (e.button === 0) carryOut(pointer.release(...at(e)), e);
    });
    arrows.addEventListener("pointerleave", (e) => {
      if (e.buttons === 0) carryOut(pointer.leave(), e);
    });
    arrows.addEventListener("lostpointercapture", () => carryOut(pointer.cancel(), null));

    input.addEventListener("mousedown", () => {
      if (document.activeElement !== input) pendingEntry = "MousePressOnText";
    });
    input.addEventListener("focus", () => {
      const cause = reactivating === input ? "WindowReactivated" : pendingEntry || "Keyboard";
      reactivating = null;
      pendingEntry = null;
      if (q.selectsAllOnEntry(spec.id, cause)) input.select();
    });
    input.addEventListener("blur", (e) => {
      const destination = inWindow(e.relatedTarget) ? "OtherControlOfWindow" : "OtherWindow";
      if (destination === "OtherWindow") reactivating = input;
      const text = q.textAfterFocusLeaves(spec.id, input.value, destination);
      if (text !== null) setFieldText(input, text);
    });
    input.addEventListener("keydown", (e) => {
      if (e.isComposing) return;
      const action = q.spinKeyAction(spec.id, e, decimalSeparator());
      switch (action) {
        case "StepUp":
        case "StepDown":
          e.preventDefault();
          step(action === "StepUp");
          break;
        case "Refuse":
          e.preventDefault();
          beep();
          break;
        default:  // the editor's or the window's
          break;
      }
    });
    // Text typed without a key the page saw (a virtual keyboard, an input method) passes the
    // same filter; pasted and dropped text is not filtered, as on the desktop.
    input.addEventListener("beforeinput", (e) => {
      if (e.inputType === "insertText" && e.data &&
          !q.acceptsTypedText(e.data, decimalSeparator())) {
        e.preventDefault();
        beep();
      }
    });
    input.addEventListener("input", () => updateValue(input));
  }

  // ---- the window's keys

  function keys(e) {
    if (document.getElementById("ErrorBox").open || !document.getElementById("CopyMenu").hidden) {
      return;
    }
    const focused = document.activeElement;
    if (q.isTabKey(e)) {
      e.preventDefault();
      const from = inWindow(focused) ? indexOf(focused) : stored.startFocus;
      enter(elements[q.nextTabStop(from < 0 ? 0 : from, e.shiftKey)], "Keyboard");
      return;
    }
    if (q.isCopyAllKey(e)) {
      e.preventDefault();
      copy("CopyAll", -1);
      return;
    }
    const button = byName.BtnCalc;
    const action = q.buttonKeyAction(e, focused === button);
    if (action === "Click") {
      e.preventDefault();
      calculate();
    } else if (action === "Swallow") {
      e.preventDefault();
    }
  }

  // ---- the command and its results

  // The text decides the field's width (FitResult); a text cut even so shows as a tool tip.
  function showResult(field, text) {
    field.textContent = text;
    const style = getComputedStyle(field);
    const chrome = field.offsetWidth - field.clientWidth + parseFloat(style.paddingLeft) +
                   parseFloat(style.paddingRight);
    measure.font = deviceFont;
    const needed = Math.ceil(measure.measureText(text).width + chrome * ratio);
    const fit = q.fitResult(indexOf(field), textHeight, needed);
    field.style.width = css(fit.width);
    if (fit.cut) field.title = text;
    else field.removeAttribute("title");
  }

  // The window as the binding's commands read and write it, by component index.
  const fields = {
    fieldText: (id) => elements[id].value,
    text: (id) => elements[id].textContent,
    setText: (id, text) => showResult(elements[id], text),
  };

  function calculate() {
    const outcome = q.calculate(fields, decimalSeparator());
    if (!outcome.done) {
      const back = document.activeElement;
      if (isField(back)) reactivating = back;
      showErrorBox(q.applicationTitle(location.pathname.split("/").pop()), outcome.errorText,
                   () => {
                     if (back && inWindow(back)) {
                       reactivating = back;
                       back.focus({preventScroll: true});
                       reactivating = null;
                     }
                   });
      return;
    }
    const link = "#" + outcome.fragment;
    if (location.hash !== link) history.replaceState(null, "", link);
  }

  function copy(command, field) {
    writeClipboard(q.copiedText(command, field, fields));
  }

  function openMenu(field, x, y) {
    const back = document.activeElement;
    if (isField(back)) reactivating = back;
    showContextMenu(x, y, q.copyMenu(), (command) => copy(command, field), () => {
      if (back && inWindow(back) && document.activeElement !== back) {
        reactivating = back;
        back.focus({preventScroll: true});
      }
      reactivating = null;
    });
  }

  // Opens a link's inputs: the fields take its texts as typed, and the command runs.
  function openLink(fragment) {
    const opening = q.openLink(fragment, indexOf(document.activeElement));
    if (!opening.run) return;
    for (const field of opening.fields) setFieldText(elements[field.id], field.text);
    calculate();
  }

  // ---- building

  let ratioWatch = null;
  // Places and sizes every component for the current device pixel ratio.
  function layOut() {
    scaleTo(window.devicePixelRatio || 1);
    const win = q.window(textHeight);
    client.style.font = fontCss;
    client.style.width = css(win.clientWidth);
    client.style.height = css(win.clientHeight);
    client.dataset.textHeight = String(textHeight);
    for (const spec of layout) {
      const target = elements[spec.id];
      place(spec.kind === "SpinEdit" ? target.parentElement : target,
            q.scaledRect(spec.id, textHeight));
    }
    // Every size read first, then every size set: one layout, not one per component.
    const captions = layout.map((spec) => [elements[spec.id].scrollWidth,
                                           elements[spec.id].scrollHeight]);
    for (const spec of layout) {
      const element = elements[spec.id];
      if (spec.kind === "Label") {
        const [width, height] = captions[spec.id];
        const size = q.shownLabelSize(spec.id, textHeight, Math.ceil(width * ratio),
                                      Math.ceil(height * ratio));
        element.style.width = css(size.width);
        element.style.height = css(size.height);
      } else if (spec.kind === "SpinEdit") {
        // The arrow buttons at the right end inside the frame, as wide as the field's height
        // asks; the editor takes the rest.
        const rect = q.scaledRect(spec.id, textHeight);
        const width = q.spinButtonsWidth(rect.height);
        const box = element.parentElement;
        box.querySelector(".arrows").style.width = css(width);
        element.style.width = `calc(100% - ${css(width)})`;
      } else if (spec.kind === "StaticText") {
        showResult(element, element.textContent);
      }
    }
    // Moving to another screen changes the ratio. The list is kept: one that is collected
    // tells nobody.
    ratioWatch = matchMedia(`(resolution: ${ratio}dppx)`);
    ratioWatch.addEventListener("change", layOut, {once: true});
  }

  for (const spec of layout) {
    const element = spec.kind === "Label"        ? makeLabel(spec)
                    : spec.kind === "StaticText" ? makeResult(spec)
                    : spec.kind === "BitBtn"     ? makeButton(spec)
                                                 : makeSpinField(spec);
    const target = spec.kind === "SpinEdit" ? element.querySelector("input") : element;
    target.id = spec.name;
    element.classList.add("component");
    client.appendChild(element);
    elements[spec.id] = target;
    byName[spec.name] = target;
  }
  for (const spec of layout) {
    if (spec.buddy !== null) elements[spec.buddy].setAttribute("aria-labelledby", spec.name);
    if (spec.kind === "SpinEdit") updateValue(elements[spec.id]);
  }
  document.title = stored.caption;
  document.getElementById("Caption").textContent = stored.caption;
  layOut();
  // The background takes no focus, as a dialog's does not.
  client.addEventListener("mousedown", (e) => {
    if (e.target === client) e.preventDefault();
  });
  document.addEventListener("keydown", keys);
  window.addEventListener("languagechange", readDecimalSeparator);
  // Zooming changes the ratio too, and always resizes the viewport; the new ratio may only be
  // known by the next frame.
  const followRatio = () => {
    if ((window.devicePixelRatio || 1) !== ratio) layOut();
  };
  window.addEventListener("resize", () => {
    followRatio();
    requestAnimationFrame(followRatio);
  });
  window.addEventListener("hashchange", () => openLink(location.hash));
  enter(elements[stored.startFocus], "Programmatic");
  openLink(location.hash);
  return {elements, readLocale: decimalSeparator};
}
