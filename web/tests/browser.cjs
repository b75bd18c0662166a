#!/usr/bin/env node
// The page in Debian's chromium, headless, driven by puppeteer-core: served from
// localhost, the worked column typed in as a user types it, Calcola, every result
// box against hpc-calc's JSON line; an example opened through the file input and
// saved back byte for byte; the domains drawn with a design point and its λ lines;
// the report printed to PDF and its text checked; the table of design actions
// pasted, imported, added to and deleted from; the floor likewise; what the
// number boxes refuse as typed or pasted, with the hint. Writes
// screenshots to the folder given.
//
// usage: browser.cjs HPC_CALC SCREENSHOT_FOLDER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.cjs');

const [hpcCalc, shots] = process.argv.slice(2);
const repo = path.join(__dirname, '..', '..');
const examples = path.join(repo, 'examples');
let failures = 0;

function check(condition, what) {
  if (!condition) failures++;
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
}

function nativeJson(file, ...options) {
  const out = execFileSync(hpcCalc, ['--json', '--separator', ',', '--language', '1', ...options, file]);
  return JSON.parse(out.toString());
}

// The worked column as typed into the boxes, in the order of the window.
const WORKED_COLUMN = [
  ['txInt-1', '300'], ['txInt-2', '500'], ['txInt-3', '30'], ['txInt-4', '603'], ['txInt-5', '603'],
  ['txDec-1', '25'], ['txDec-2', '430'], ['txInt-6', '8'], ['txInt-7', '200'], ['txDec-3', '1500'],
];

// The result boxes, and the floor's HPC design strengths txDec(8), txDec(9),
// which the window shows in its (locked) input boxes.
async function results(page) {
  return page.$$eval('input.result, #txDec-8[readonly], #txDec-9[readonly]', (inputs) =>
    Object.fromEntries(inputs.map((i) => [i.id.replace('result-', '').replace(/^txDec-(\d+)$/, 'txDec($1)'), i.value])));
}

// Every result box the page shows holds the text of hpc-calc's "display" (an
// empty box where the JSON line has none).
function compareResults(shown, display, what) {
  const differing = Object.keys(shown).filter((name) => shown[name] !== (display[name] ?? ''));
  check(differing.length === 0 && Object.keys(display).every((name) => name in shown),
    `${what}: ${Object.keys(shown).length} result boxes as hpc-calc shows them${differing.length ? ` (differ: ${differing.join(', ')})` : ''}`);
}

// "Apri"; over inputs not saved the program's question comes first, answered
// with `answer` (the button's id: saveChangesDiscard, saveChangesSave, saveChangesCancel).
async function openThroughFileInput(page, file, answer = 'saveChangesDiscard') {
  const chooser = page.waitForFileChooser({ timeout: 10000 });
  await page.click('#Apri');
  if (await page.$('dialog#saveChanges[open]')) await page.click(`#${answer}`);
  await (await chooser).accept([file]);
  await page.waitForFunction((name) => document.getElementById('status') !== null && window.__opened !== name, {}, file);
  await new Promise((r) => setTimeout(r, 300));
}

async function calculate(page) {
  await page.click('#pCalcola');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '' || document.querySelector('#result-txMRd').value !== '');
}

async function printedText(page, pdfFile) {
  await page.evaluate(() => { window.print = () => {}; });
  await page.click('#Stampa');
  await page.emulateMediaType('print');
  await page.pdf({ path: pdfFile, format: 'A4', printBackground: true });
  await page.emulateMediaType('screen');
  return execFileSync('pdftotext', ['-layout', pdfFile, '-']).toString();
}

(async () => {
  const server = await serve(path.join(repo, 'web', 'app'));
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'hpc-web-downloads-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
    defaultViewport: { width: 1400, height: 1000 },
  });
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, `page error: ${error.message}`));
    page.on('dialog', async (dialog) => {
      // Questions: Yes, as hpc-calc answers them; the file name for "Salva".
      if (dialog.type() === 'prompt') await dialog.accept(page.saveAs || dialog.defaultValue());
      else await dialog.accept();
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    // The user's locale, Italian (headless chromium ignores --lang without its locale files).
    await cdp.send('Emulation.setLocaleOverride', { locale: 'it-IT' });

    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    // A first visit takes the decimal separator of the user's number format (Italian here).
    const firstSeparator = await page.$eval('#separator', (s) => s.value);
    check(firstSeparator === ',', `first visit under it-IT: separator "${firstSeparator}"`);
    await page.select('#language', '1');
    await page.select('#separator', ',');

    // The worked column, typed.
    await page.click('#optPilastro');
    for (const [id, value] of WORKED_COLUMN) {
      await page.click(`#${id}`);
      await page.type(`#${id}`, value);
      await page.keyboard.press('Tab');
    }
    await page.click('#optFC1');
    await calculate(page);
    const worked = nativeJson(path.join(examples, 'worked-column.hpc'));
    compareResults(await results(page), worked.display, 'worked column typed');
    check(await page.$$eval('#sketch svg *', (n) => n.length) > 0, 'worked column: section sketch drawn');
    await page.screenshot({ path: path.join(shots, 'web-column-it.png'), fullPage: true });

    // The domains with a design point.
    await page.type('#designN', '1200');
    await page.type('#designM', '150');
    await page.click('#pVisualizza');
    await page.waitForSelector('#domain svg');
    const design = nativeJson(path.join(examples, 'worked-column.hpc'), '--design-point', '1200,150').design;
    const lines = await page.$$eval('#domain .lines p', (p) => p.map((e) => e.textContent));
    // The viewer cuts λ to two decimals.
    const lambda = (Math.floor(design.SdF.lambda * 100) / 100).toFixed(2).replace('.', ',');
    check(lines.length >= 1 && lines[0].includes(`λ = ${lambda}`), `domain: "${lines.join(' | ')}", hpc-calc λ ${design.SdF.lambda}`);
    check(await page.$$eval('#domain svg *', (n) => n.length) > 50, 'domain: chart drawn from the core\'s primitives');
    // A point outside the existing domain: the thinnest jacket, as hpc-calc --size-jacket finds it.
    await page.$eval('#designM', (i) => { i.value = ''; });
    await page.type('#designM', '450');
    await page.click('#pVisualizza');
    await page.waitForFunction(() => document.getElementById('sizingLine').textContent !== '');
    const sizingLine = await page.$eval('#sizingLine', (p) => p.textContent);
    const sized = nativeJson(path.join(examples, 'worked-column.hpc'), '--size-jacket', '1200,450').sizing;
    check(sized.t !== null && sizingLine.includes(`${sized.t} mm`), `domain: "${sizingLine}", hpc-calc t = ${sized.t} mm`);
    await page.screenshot({ path: path.join(shots, 'web-domain-it.png'), fullPage: true });

    // Opening over the typed inputs asks first; "Annulla" keeps them.
    await page.click('#Apri');
    const asked = await page.$eval('dialog#saveChanges', (d) => d.open && d.textContent.includes('Salvare le modifiche al progetto?'));
    await page.click('#saveChangesCancel');
    const kept = await page.$eval('#txInt-1', (i) => i.value);
    check(asked && kept === '300', 'Apri over unsaved inputs: the program\'s question, Annulla keeps them');

    // An example opened through the file input, calculated, saved back.
    const jacketFile = path.join(examples, 'column-jacket.hpc');
    await openThroughFileInput(page, jacketFile);
    await calculate(page);
    compareResults(await results(page), nativeJson(jacketFile).display, 'column-jacket.hpc opened');
    await page.click('#StaffeEq');
    const staffeEq = await page.$$eval('#messages .message', (m) => m.map((e) => e.textContent).join(' | '));
    check(/\d kN/.test(staffeEq), `the red "!" beside the jacket's shear: "${staffeEq.slice(0, 100)}…"`);
    await page.$$eval('#messages .message button', (buttons) => buttons.forEach((b) => b.click()));
    page.saveAs = 'salvato';
    await page.click('#Salva');
    const saved = path.join(downloads, 'salvato.hpc');
    for (let i = 0; i < 50 && !fs.existsSync(saved); i++) await new Promise((r) => setTimeout(r, 100));
    check(fs.existsSync(saved) && fs.readFileSync(saved).equals(fs.readFileSync(jacketFile)),
      'column-jacket.hpc saved back byte for byte');

    // The report, printed to PDF.
    const reportText = await printedText(page, path.join(downloads, 'report-column.pdf'));
    const jacketDisplay = nativeJson(jacketFile).display;
    check(reportText.includes(jacketDisplay.txMRd2) && reportText.length > 500,
      `column report PDF: ${reportText.length} characters, MRd after ${jacketDisplay.txMRd2} in it`);
    execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', path.join(downloads, 'report-column.pdf'),
      path.join(shots, 'web-report-column-it')]);

    // The table of design actions of the calculated column: a block pasted, the
    // governing row highlighted as hpc-calc --actions finds it, the markers on
    // the chart; a 12-row file imported, one action added and one deleted.
    const block = 'Combinazione;N;M;V\nSLU 1;1500;120,5;100\nSLV +X;800;380;\nSLV -X;-200;-60;\nfuori;2500;2000;\n';
    const blockFile = path.join(downloads, 'azioni.csv');
    fs.writeFileSync(blockFile, block);
    let actionsNative;
    try {
      actionsNative = nativeJson(jacketFile, '--actions', blockFile);
    } catch (error) { // exit 4: an action is not carried
      actionsNative = JSON.parse(error.stdout.toString().split('\n')[0]);
    }
    await page.$eval('#actionPaste', (area, text) => {
      area.focus();
      const data = new DataTransfer();
      data.setData('text/plain', text);
      area.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, block);
    const tableRows = () => page.$$eval('#actionsTable tbody tr', (rows) =>
      rows.map((r) => ({ governing: r.classList.contains('governing'), fails: r.classList.contains('fails'),
        cells: [...r.cells].map((c) => c.textContent) })));
    let shown = await tableRows();
    const highlighted = shown.map((r, i) => (r.governing ? i : -1)).filter((i) => i >= 0);
    check(shown.length === 4 && JSON.stringify(highlighted) === JSON.stringify([actionsNative.governing.index]) &&
      shown.every((r, i) => r.fails === !actionsNative.actions[i].holds),
      `actions pasted: ${shown.length} rows, governing ${highlighted} (hpc-calc ${actionsNative.governing.index})`);
    const summary = await page.$eval('#actionsSummary', (p) => p.textContent);
    check(summary.startsWith(`Azione determinante: ${actionsNative.governing.name}`), `actions summary: "${summary}"`);
    await page.click('#pVisualizza');
    await page.waitForSelector('#domain svg');
    const chartNames = await page.$$eval('#domain svg text', (t) => t.map((e) => e.textContent));
    check(['SLU 1', 'SLV +X', 'SLV -X', 'fuori'].every((n) => chartNames.includes(n)), 'actions: a named marker each on the chart');
    await page.screenshot({ path: path.join(shots, 'web-actions-it.png'), fullPage: true });
    const twelve = path.join(downloads, 'dodici.csv');
    fs.writeFileSync(twelve, ['name,N,M,V', ...Array.from({ length: 12 }, (_, i) => `C${i + 1},${500 + 100 * i},${20 * i - 100},${10 * i}`)].join('\n'));
    const picked = page.waitForFileChooser({ timeout: 10000 });
    await page.click('#actionImport');
    await (await picked).accept([twelve]);
    // Imported rows go under the pasted ones, as in the windows.
    await page.waitForFunction(() => document.querySelectorAll('#actionsTable tbody tr').length === 16, { timeout: 10000 });
    for (const [id, value] of [['actionName', 'nuova'], ['actionN', '1000,5'], ['actionM', '50'], ['actionV', '']])
      await page.type(`#${id}`, value);
    await page.click('#actionAdd');
    shown = await tableRows();
    check(shown.length === 17 && shown[16].cells.slice(0, 3).join('|') === 'nuova|1000,5|50' && shown[4].cells[0] === 'C1',
      `a 12-row file imported under the 4 pasted and one added: ${shown.length} rows, last ${shown[16] && shown[16].cells.slice(0, 5).join(' ')}`);
    await page.click('#actionsTable tbody tr:first-child .deleteAction');
    shown = await tableRows();
    check(shown.length === 16 && shown[0].cells[0] === 'SLV +X', 'the first action deleted');
    await page.$$eval('#actionsTable .deleteAction', (b) => b.forEach(() => document.querySelector('#actionsTable .deleteAction').click()));
    check((await tableRows()).length === 0, 'every action deleted');

    // The floor in Spanish with a point as separator (the floor window prints no English report).
    await page.select('#language', '2');
    await page.select('#separator', '.');
    await page.click('#toFloor');
    const floorFile = path.join(examples, 'floor-midspan-topping.hpcf');
    await openThroughFileInput(page, floorFile);
    await calculate(page);
    const floorNative = JSON.parse(execFileSync(hpcCalc, ['--json', '--separator', '.', '--language', '2', floorFile]).toString());
    compareResults(await results(page), floorNative.display, 'floor-midspan-topping.hpcf opened');
    const drawings = await page.$$eval('#picture1 svg, #picture2 svg, #picture3 svg', (s) => s.length);
    check(drawings === 3, `floor: ${drawings} of 3 drawings`);
    await page.screenshot({ path: path.join(shots, 'web-floor-es.png'), fullPage: true });
    const floorReport = await printedText(page, path.join(downloads, 'report-floor.pdf'));
    check(floorReport.includes(floorNative.display.txMRd2), `floor report PDF: MRd after ${floorNative.display.txMRd2} in it`);

    execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', path.join(downloads, 'report-floor.pdf'),
      path.join(shots, 'web-report-floor-es')]);

    // Bad input: letters typed into a whole-number box are refused as typed, with the
    // core's hint in the status bar (Spanish here); an emptied box is refused by
    // Calcola with the core's message, the earlier results go with the change of
    // input, and nothing is calculated.
    // (The beam/column window kept the project opened before the floor.)
    await page.click('#toBeamColumn');
    const before = await results(page);
    const held = await page.$eval('#txInt-1', (i) => i.value);
    await page.click('#txInt-1', { clickCount: 3 });
    await page.type('#txInt-1', 'abc');
    const letters = await page.evaluate(() => [document.getElementById('txInt-1').value, document.getElementById('status').textContent]);
    check(letters[0] === held && held !== '' && letters[1].includes('solo acepta números enteros'),
      `letters typed into a whole-number box refused: box "${letters[0]}", status "${letters[1]}"`);
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Tab');
    await page.click('#pCalcola');
    const refused = await page.$eval('#status', (s) => s.textContent);
    const marked = await page.$eval('#txInt-1', (i) => i.classList.contains('failed') && document.activeElement === i);
    const cleared = Object.entries(await results(page)).filter(([name]) => !name.startsWith('txDec'))
      .every(([, text]) => text === '');
    check(refused !== '' && marked && cleared && before.txMRd2 !== '',
      `bad input refused, box marked, earlier results cleared: "${refused}"`);

    // Pasted text is taken whole or refused whole, through the core's filters.
    const paste = (id, text) => page.$eval(`#${id}`, (input, pasted) => {
      input.focus();
      input.select();
      const data = new DataTransfer();
      data.setData('text/plain', pasted);
      input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      return [input.value, document.getElementById('status').textContent];
    }, text);
    const faultCaption = refused;
    const area = await page.$eval('#txInt-4', (i) => i.value);
    const comma = await paste('txInt-4', '308,0');
    check(comma[0] === area && comma[1] !== faultCaption && comma[1].includes('solo acepta números enteros'),
      `"308,0" pasted into a whole-number box refused whole: box "${comma[0]}", status "${comma[1]}"`);
    const whole = await paste('txInt-4', ' 226\n');
    check(whole[0] === '226', `" 226" pasted into a whole-number box taken: "${whole[0]}"`);
    const exponent = await paste('txDec-1', '2e5');
    check(exponent[0] !== '2e5' && exponent[0] !== '' && exponent[1].includes('solo acepta números positivos'),
      `"2e5" pasted into a decimal box refused whole: box "${exponent[0]}", status "${exponent[1]}"`);
    // Typed: the point is refused in a whole-number box, the minus in a decimal box,
    // where a typed point becomes the comma.
    await page.click('#txInt-4', { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.type('#txInt-4', '226.19');
    await page.click('#txDec-1', { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.type('#txDec-1', '-2.5');
    const typed = await page.evaluate(() => [document.getElementById('txInt-4').value, document.getElementById('txDec-1').value,
      document.getElementById('status').textContent]);
    check(typed[0] === '22619' && typed[1] === '2,5' && typed[2].includes('solo acepta números positivos'),
      `"226.19" typed into a whole-number box gives "${typed[0]}", "-2.5" into a decimal box "${typed[1]}": "${typed[2]}"`);

    // The floor's strength presets: "?", a class and a grade, "Cerrar": the proposals
    // the panel showed go into fcm and fym, with FC 1.0.
    await page.click('#toFloor');
    await page.click('#Label7\\(4\\)');
    await page.select('#Combo1', '4');
    await page.select('#Combo2', '0');
    const proposed = await page.evaluate(() => ['txRck0', 'txACC1'].map((id) =>
      document.getElementById(id).textContent.replace(' MPa', '')));
    await page.click('#Command2');
    const taken = await page.evaluate(() => [document.getElementById('txDec-1').value,
      document.getElementById('txDec-2').value, document.getElementById('optFC1').checked,
      document.getElementById('asxPanel18').hidden]);
    check(proposed.every((p) => p !== '') && JSON.stringify(taken) === JSON.stringify([...proposed, true, true]),
      `floor presets C25/30 and B400: proposed ${proposed.join(', ')}, taken over ${JSON.stringify(taken)}`);

    // Offline: once the service worker holds the files, the page opens and calculates without a network.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
    await page.select('#language', '1');
    await page.select('#separator', ',');
    await page.click('#toBeamColumn');
    await openThroughFileInput(page, jacketFile);
    await calculate(page);
    const offline = await results(page);
    await page.setOfflineMode(false);
    check(offline.txMRd2 === jacketDisplay.txMRd2, `offline: page reopened from the service worker's cache, Calcola gives MRd ${offline.txMRd2}`);


    // Opened from the disk, without a server.
    const local = await browser.newPage();
    local.on('pageerror', (error) => check(false, `page error (file://): ${error.message}`));
    await local.goto(`file://${path.join(repo, 'web', 'app', 'index.html')}`);
    await local.waitForSelector('body[data-ready="true"]', { timeout: 10000 });
    await local.select('#language', '1');
    await local.select('#separator', ',');
    await openThroughFileInput(local, jacketFile);
    await calculate(local);
    const fromDisk = await results(local);
    compareResults(fromDisk, jacketDisplay, 'opened from the disk (file://), column-jacket.hpc');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  console.log(failures ? `${failures} check(s) failed` : 'all browser checks passed');
  process.exit(failures ? 1 : 0);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
