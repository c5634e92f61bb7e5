// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Start-up: the WebAssembly module is inside the page; once it runs, the window is drawn.

createQx917()
    .then((q) => {
      performance.mark("qx917-module-ready");
      const client = document.getElementById("FormMain");
      window.qx917Form = createForm(q, client);  // the browser tests read its components
      document.documentElement.dataset.ready = "1";
      // The first frame that shows the form, for the start-up benchmark.
      requestAnimationFrame(() => requestAnimationFrame(() => performance.mark("qx917-form-drawn")));
    })
    .catch((error) => {
      // A browser without WebAssembly, or a fault: say so rather than show an empty window.
      document.getElementById("FormMain").textContent = "The calculator could not start: " + error;
      console.error(error && error.stack ? error.stack : String(error));
    });
