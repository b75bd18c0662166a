#!/usr/bin/env node
// The page's window states against the batch calculation: every project opened
// through BeamColumnPage / FloorPage.open(), Calcola, and each result box as
// runProject() (the code hpc-calc runs, checked against it byte for byte by
// compare-with-hpc-calc.cjs) shows it, under both separators and every
// language; then saved and opened again, the same results.
//
// usage: page-states.cjs HPC_CORE_JS FOLDER...
'use strict';
const fs = require('fs');
const path = require('path');

const [coreJs, ...folders] = process.argv.slice(2);
let differences = 0;
let runs = 0;

function shownResults(state) {
  const shown = { ...state.results };
  // The floor's HPC design strengths are shown in its locked boxes txDec(8), txDec(9).
  if ('midSpan' in state) for (const i of [8, 9]) shown[`txDec(${i})`] = state.txDec[i].text;
  return shown;
}

function differing(state, display) {
  const shown = shownResults(state);
  return Object.keys(shown).filter((name) => shown[name] !== (display[name] ?? '') && !(name.startsWith('txDec') && !(name in display)));
}

require(path.resolve(coreJs))().then((core) => {
  const files = folders.flatMap((folder) =>
    fs.readdirSync(folder).filter((name) => /\.hpcf?$/i.test(name)).sort().map((name) => path.join(folder, name)));
  for (const separator of [',', '.']) {
    for (const language of [1, 2, 3]) {
      for (const file of files) {
        const name = path.basename(file);
        const bytes = fs.readFileSync(file);
        const floor = /\.hpcf$/i.test(name);
        const batch = core.runProject({ fileName: name, bytes, json: true, separator, language });
        if (batch.status === 1) continue; // refused by the batch: nothing to compare
        const line = JSON.parse(batch.text);
        const display = line.display || {};
        const page = floor ? new core.FloorPage(language, separator) : new core.BeamColumnPage(language, separator);
        const opened = JSON.parse(page.open(name, bytes));
        const state = JSON.parse(page.calculate());
        const wrong = differing(state, display);
        // The message boxes shown, in order, and the status bar's caption.
        const boxes = (list) => JSON.stringify(list.filter((m) => m.kind !== 'status'));
        if (boxes([...opened.messages, ...state.messages]) !== boxes(line.messages)) wrong.push('(messages)');
        const status = line.messages.filter((m) => m.kind === 'status').map((m) => m.text).join('');
        if (status !== state.status) wrong.push(`(status "${state.status}" / "${status}")`);
        const saved = page.save(name);
        if (saved.saved) {
          const reopened = floor ? new core.FloorPage(language, separator) : new core.BeamColumnPage(language, separator);
          reopened.open(saved.fileName, saved.bytes);
          const again = JSON.parse(reopened.calculate());
          if (JSON.stringify(again.results) !== JSON.stringify(state.results)) wrong.push('(after save and reopen)');
          reopened.delete();
        }
        page.delete();
        runs++;
        if (wrong.length) {
          differences++;
          if (differences <= 20) console.log(`differs: ${file} separator ${separator} language ${language}: ${wrong.join(', ')}`);
        }
      }
    }
  }
  console.log(`projects=${files.length} runs=${runs} differences=${differences}`);
  process.exit(differences === 0 && runs > 0 ? 0 : 1);
});
