#!/usr/bin/env node
// Figures of the web page, for the record (a measurement, not a test): the size
// of the WebAssembly module and of the whole page (raw and gzip), the time to an
// interactive page and from "Calcola" to the results in headless chromium, and
// the core's time per project under Node against native hpc-calc.
//
// usage: figures.cjs HPC_CALC PROJECT_FOLDER...
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { serve } = require('../tests/serve.cjs');

const [hpcCalc, ...folders] = process.argv.slice(2);
const app = path.join(__dirname, '..', 'app');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function sizes() {
  const files = [];
  const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).forEach((entry) => {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(file); else files.push(file);
  });
  walk(app);
  const total = (list) => list.reduce((sum, f) => {
    const data = fs.readFileSync(f);
    return [sum[0] + data.length, sum[1] + zlib.gzipSync(data, { level: 9 }).length];
  }, [0, 0]);
  const [coreRaw, coreGzip] = total([path.join(app, 'hpc-core.js')]);
  const [pageRaw, pageGzip] = total(files);
  console.log(`hpc-core.js (WebAssembly inside, base64): ${kib(coreRaw)}, gzip ${kib(coreGzip)}`);
  console.log(`whole page (${files.length} files): ${kib(pageRaw)}, gzip ${kib(pageGzip)}`);
}

async function perProject() {
  const files = folders.flatMap((folder) => fs.readdirSync(folder).filter((n) => /\.hpcf?$/i.test(n))
    .map((n) => path.join(folder, n)));
  const bytes = files.map((f) => fs.readFileSync(f));
  const core = await require(path.join(app, 'hpc-core.js'))();
  const rounds = 3;
  const wasm = [];
  for (let r = 0; r < rounds; r++) {
    const started = process.hrtime.bigint();
    files.forEach((f, i) => core.runProject({ fileName: path.basename(f), bytes: bytes[i], json: true, separator: ',', language: 1 }));
    wasm.push(Number(process.hrtime.bigint() - started) / 1e6 / files.length);
  }
  const native = [];
  for (let r = 0; r < rounds; r++) {
    const started = process.hrtime.bigint();
    try {
      execFileSync(hpcCalc, ['--json', '--separator', ',', '--language', '1', ...files], { stdio: ['ignore', 'ignore', 'ignore'] });
    } catch (error) { /* a refused project gives a non-zero exit status */ }
    native.push(Number(process.hrtime.bigint() - started) / 1e6 / files.length);
  }
  console.log(`per project (${files.length} projects, median of ${rounds}): WebAssembly under Node ${median(wasm).toFixed(3)} ms, native hpc-calc ${median(native).toFixed(3)} ms (one process for all, start included)`);
}

async function browser() {
  const server = await serve(app);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const chromium = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  try {
    const interactive = [];
    for (let i = 0; i < 5; i++) {
      const page = await chromium.newPage();
      const started = Date.now();
      await page.goto(url);
      await page.waitForSelector('body[data-ready="true"]');
      interactive.push(Date.now() - started);
      await page.close();
    }
    const page = await chromium.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#Apri')]);
    await chooser.accept([path.join(__dirname, '..', '..', 'examples', 'column-jacket.hpc')]);
    await new Promise((r) => setTimeout(r, 300));
    const calcola = [];
    for (let i = 0; i < 20; i++) {
      calcola.push(await page.evaluate(() => {
        const started = performance.now();
        document.getElementById('pCalcola').click();
        return performance.now() - started;
      }));
    }
    console.log(`headless chromium, local server: page interactive in ${median(interactive)} ms (median of 5, first load ${interactive[0]} ms); Calcola to results shown ${median(calcola).toFixed(1)} ms (median of 20, column-jacket.hpc with sketch)`);
  } finally {
    await chromium.close();
    server.close();
  }
}

(async () => {
  sizes();
  await perProject();
  await browser();
})();
