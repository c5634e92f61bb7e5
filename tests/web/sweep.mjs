// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// node sweep.mjs MODULE QX917 [SEED COUNT]
// The page's own module (the one inside qx917calc.html) against the native qx917, byte for byte:
// every in-range input through the page's command as the page calls it, then a seeded batch of
// inputs outside the field ranges, errors included.
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {createRequire} from "node:module";

const [modulePath, qx917, seedText = "917", countText = "20000"] = process.argv.slice(2);
if (!modulePath || !qx917) {
  console.error("usage: node sweep.mjs MODULE QX917 [SEED COUNT]");
  process.exit(2);
}
// Its bytes handed over as the page hands them (Emscripten's own loading would fetch a file
// path, which Node's fetch refuses).
const q = await createRequire(import.meta.url)(modulePath)(
    {wasmBinary: readFileSync(modulePath.replace(/\.js$/, ".wasm"))});
// The window as the page hands it to the command, texts by component index.
const id = Object.fromEntries(q.layout().map((c) => [c.name, c.id]));
const texts = [];
const form = {
  fieldText: (i) => texts[i],
  text: (i) => texts[i],
  setText: (i, text) => {
    texts[i] = text;
  },
};
const resultNames = ["StaticPMul", "StaticPDiv", "StaticQIdeal", "StaticQBest"];
// The command on three typed texts: the four results it wrote, or the error box's text.
const calculate = (amax, pulsdiv, rampdiv) => {
  texts[id.EditAMax] = String(amax);
  texts[id.EditPulsdiv] = String(pulsdiv);
  texts[id.EditRampdiv] = String(rampdiv);
  for (const name of resultNames) texts[id[name]] = "unchanged";
  const o = q.calculate(form, ".");
  return {...o, results: resultNames.map((name) => texts[id[name]])};
};
const untouched = resultNames.map(() => "unchanged").join(" ");
const run = (args, input) =>
    execFileSync(qx917, args, {input, maxBuffer: 1 << 30, encoding: "utf8"}).split("\n");
let failures = 0;
const fail = (what) => {
  if (++failures <= 10) console.error(what);
};

// All 401,408 in-range inputs: the CSV rows of `qx917 --sweep` from the page's texts.
const started = Date.now();
const native = run(["--sweep"]);
let row = 1;  // after the header
for (let amax = 0; amax <= 2047; ++amax) {
  for (let pulsdiv = 0; pulsdiv <= 13; ++pulsdiv) {
    for (let rampdiv = 0; rampdiv <= 13; ++rampdiv) {
      const o = calculate(amax, pulsdiv, rampdiv);
      const line = o.done ? [amax, pulsdiv, rampdiv, ...o.results].join(",")
                          : `${amax},${pulsdiv},${rampdiv},error,${o.errorText}`;
      if (line !== native[row]) fail(`sweep row ${row}: page "${line}", qx917 "${native[row]}"`);
      ++row;
    }
  }
}
if (native.length !== row + 1 || native[row] !== "") {
  fail(`qx917 --sweep gave ${native.length - 2} rows, the page ${row - 1}`);
}
console.log(`in range: ${row - 1} inputs compared in ${(Date.now() - started) / 1000} s`);

// Outside the field ranges, from a seeded generator (mulberry32): random 32-bit values, AMax far
// out with the others in range, and the borders where the search starts to fail.
let seed = Number(seedText) >>> 0;
const random = () => {
  seed = (seed + 0x6D2B79F5) >>> 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0);
};
const int32 = () => random() | 0;
const pick = (list) => list[random() % list.length];
const borders = [-2147483648, -2147483647, -16384, -16383, -1031, -1030, -1001, -1000, -54, -53,
                 -1, 0, 13, 14, 53, 54, 1030, 1031, 16376, 16377, 16383, 16384, 2147483583,
                 2147483584, 2147483647];
const inputs = [];
for (let i = 0; i < Number(countText); ++i) {
  switch (i % 4) {
    case 0: inputs.push([int32(), int32(), int32()]); break;
    case 1: inputs.push([int32(), random() % 14, random() % 14]); break;
    case 2: inputs.push([pick([int32(), random() % 2048, 0, 1, -1]), pick(borders), pick(borders)]);
      break;
    default: inputs.push([random() % 4200 - 2100, random() % 60 - 20, random() % 60 - 20]);
  }
}
const json = run(["--batch", "--json"], inputs.map((i) => i.join(" ")).join("\n") + "\n");
let errors = 0;
inputs.forEach(([amax, pulsdiv, rampdiv], i) => {
  const expected = JSON.parse(json[i]);
  const o = calculate(amax, pulsdiv, rampdiv);
  const got = o.done ? o.results.join(" ") : `error ${o.errorText} ${o.results.join(" ")}`;
  // An error leaves the result fields as they were.
  const want = expected.error ? `error ${expected.error.message} ${untouched}`
                              : [expected.text.pmul, expected.text.pdiv, expected.text.pideal,
                                 expected.text.pbest].join(" ");
  if (expected.error) ++errors;
  if (got !== want) fail(`${amax} ${pulsdiv} ${rampdiv}: page "${got}", qx917 "${want}"`);
});
console.log(`outside the ranges: ${inputs.length} inputs (seed ${seedText}), ${errors} of them errors`);
if (failures > 0) console.error(`${failures} inputs differ`);
process.exit(failures === 0 ? 0 : 1);
