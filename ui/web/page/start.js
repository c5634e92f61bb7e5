// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Start-up: the WebAssembly module is inside the page; once it runs, the window is drawn.

// The module's bytes, from the base64 the page holds them in: natively where the browser can.
function moduleBytes() {
  const element = document.getElementById("Qx917Wasm");
  const text = element.textContent;
  element.remove();  // nobody reads it again
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

new Promise((resolve) => resolve(createQx917({wasmBinary: moduleBytes()})))
    .then((q) => {
      performance.mark("qx917-module-ready");
      const client = document.getElementById("FormMain");
      const form = createForm(q, client);
      window.qx917Form = form;  // the browser tests read its components
      document.documentElement.dataset.ready = "1";
      // The first frame that shows the form, for the start-up benchmark; then what that frame
      // could do without, before the first key needs it.
      requestAnimationFrame(() => requestAnimationFrame(() => {
        performance.mark("qx917-form-drawn");
        setTimeout(form.readLocale);
      }));
    })
    .catch((error) => {
      // A browser without WebAssembly, or a fault: say so rather than show an empty window.
      document.getElementById("FormMain").textContent = "The calculator could not start: " + error;
      console.error(error && error.stack ? error.stack : String(error));
    });
