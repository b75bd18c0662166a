#!/usr/bin/env node
// The page's table of design actions against the native batch calculator: a
// block pasted into a calculated column and a beam gives, row by row, the λ or
// the ratios and the verdict of `hpc-calc --actions`, and its governing action;
// adding, deleting, a refused row or block, a file imported, the markers on
// the domain chart, the table saved beside the project and imported again.
//
// usage: page-actions.cjs HPC_CORE_JS HPC_CALC EXAMPLES_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [coreJs, hpcCalc, examples] = process.argv.slice(2);
let failures = 0;

function check(condition, what) {
  if (!condition) failures++;
  console.log(`${condition ? 'ok  ' : 'FAIL'} ${what}`);
}

// An Italian spreadsheet's export: ';' between columns, decimal commas.
const COLUMN_ACTIONS = 'Combinazione;N;M;V\nSLU 1;1500;120,5;100\nSLV +X;800;380;\nSLV -X;-200;-60;\nfuori;2500;2000;\n';
const BEAM_ACTIONS = 'name,N,M,V\nB1,0,120,80\nB2,0,-200,60\nB3,0,30\n';

function native(project, table) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'hpc-page-actions-'));
  const file = path.join(folder, 'actions.csv');
  fs.writeFileSync(file, table);
  try {
    const out = execFileSync(hpcCalc, ['--json', '--separator', ',', '--language', '1', '--actions', file, project],
      { env: { ...process.env, LC_ALL: 'C.UTF-8' } });
    return JSON.parse(out.toString().split('\n')[0]);
  } catch (error) { // exit 4: an action not carried; the output is the same
    return JSON.parse(error.stdout.toString().split('\n')[0]);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The viewer's λ: cut to two decimals; a ratio: rounded up to two decimals.
const comma = (x) => x.toFixed(2).replace('.', ',');
const lambdaText = (x) => (x === null ? '-' : comma(Math.floor(x * 100) / 100));
const ratioText = (x) => (x === null || x === undefined ? '-' : comma(Math.ceil(x * 100 - 1e-9) / 100));

function opened(core, example, language = 1) {
  const page = new core.BeamColumnPage(language, ',');
  const bytes = fs.readFileSync(path.join(examples, example));
  page.open(example, bytes);
  page.calculate();
  return page;
}

function expectRows(table, expected, what) {
  const rows = table.rows.map((r) => r.cells);
  const differing = expected.filter((cells, i) => JSON.stringify(rows[i]) !== JSON.stringify(cells));
  check(rows.length === expected.length && differing.length === 0,
    `${what}: ${rows.length} rows as hpc-calc --actions${differing.length ? `, differ: ${JSON.stringify(differing[0])} / ${JSON.stringify(rows[expected.indexOf(differing[0])])}` : ''}`);
}

require(path.resolve(coreJs))().then((core) => {
  // A column: λ before and after the jacket per action, the governing one.
  const columnFile = path.join(examples, 'column-jacket.hpc');
  const column = opened(core, 'column-jacket.hpc');
  const before = JSON.parse(column.actions());
  check(before.rows.length === 0 && before.headers[4] === 'λ esistente', 'column: no actions until some are given');
  const table = JSON.parse(column.pasteActions(COLUMN_ACTIONS));
  const expected = native(columnFile, COLUMN_ACTIONS);
  expectRows(table, expected.actions.map((a) => [a.name, String(a.N).replace('.', ','), String(a.M).replace('.', ','),
    a.V === null || a.V === undefined ? '-' : String(a.V), lambdaText(a.SdF.lambda), lambdaText(a.SdP.lambda),
    ratioText(a.ratios && a.ratios.V), ratioText(a.ratios && a.ratios.V_post), a.holds ? 'sì' : 'NO']), 'column');
  const governing = table.rows.findIndex((r) => r.governing);
  check(governing === expected.governing.index && table.rows.filter((r) => r.governing).length === 1,
    `column: governing row ${governing}, hpc-calc ${expected.governing.index}`);
  check(table.rows.every((r, i) => r.holds === expected.actions[i].holds), 'column: rows not carried marked');
  check(table.summary.startsWith(`Azione determinante: ${expected.governing.name} (λ = `), `column: "${table.summary}"`);

  // The markers on the chart, each with its name; the governing one red.
  const chart = JSON.parse(column.domainChart('', ''));
  const names = chart.items.filter((item) => item.type === 'text' || item.text !== undefined).map((item) => item.text);
  check(expected.actions.every((a) => names.includes(a.name)), `column chart: every action named (${names.filter((n) => /S|f/.test(n)).join(', ')})`);

  // One added, in the user's decimal mark; a row with a bad number refused
  // with the line it would have taken; one deleted.
  let changed = JSON.parse(column.addAction('SLU 4', '1200,5', '-80', ''));
  check(changed.rows.length === 5 && changed.rows[4].cells.slice(0, 4).join('|') === 'SLU 4|1200,5|-80|-' &&
    changed.messages.length === 0, `added: ${JSON.stringify(changed.rows[4].cells)}`);
  changed = JSON.parse(column.addAction('bad', '12x', '5', ''));
  check(changed.rows.length === 5 && changed.messages.length === 1 && changed.messages[0].text === 'Riga 6: "12x" non è un numero',
    `a bad number refused: ${JSON.stringify(changed.messages.map((m) => m.text))}`);
  changed = JSON.parse(column.addAction('', '100', '10', ''));
  check(changed.rows[5].cells[0] === '6', `an action without a name takes its row number: "${changed.rows[5].cells[0]}"`);
  changed = JSON.parse(column.deleteAction(0));
  check(changed.rows.length === 5 && changed.rows[0].cells[0] === 'SLV +X', 'the first action deleted');
  // A block refused leaves the table as it was, with the reader's message.
  const refused = JSON.parse(column.pasteActions('N;M\n1500;abc\n'));
  check(refused.rows.length === 5 && refused.messages[0].text === 'Riga 2: "abc" non è un numero',
    `a block refused whole: ${JSON.stringify(refused.messages.map((m) => m.text))}`);

  // Saved: the companion table comes with the project; opened again, the
  // project alone has no actions, and the table imported gives them back.
  const saved = column.save('con-azioni');
  check(saved.saved && saved.actionsFileName === 'con-azioni.actions.csv' && saved.actionsBytes.length > 0,
    `saved with "${saved.actionsFileName}"`);
  const again = new core.BeamColumnPage(1, ',');
  again.open(saved.fileName, saved.bytes);
  again.calculate();
  check(JSON.parse(again.actions()).rows.length === 0, 'the project opened alone has no actions');
  const imported = JSON.parse(again.importActions(saved.actionsFileName, saved.actionsBytes));
  check(JSON.stringify(imported.rows) === JSON.stringify(JSON.parse(column.actions()).rows),
    'the saved table imported again: the same rows, λ and verdicts');
  // The same name opened over the earlier save: its old table is not taken.
  column.open(saved.fileName, saved.bytes);
  check(JSON.parse(column.actions()).rows.length === 0, 'a project opened over an earlier save of its name: no stale actions');
  const badFile = JSON.parse(again.importActions('bad.csv', Buffer.from('a;b\n1\n')));
  check(badFile.rows.length === imported.rows.length && badFile.messages.length === 1 &&
    badFile.messages[0].text.split('\n')[1] === 'bad.csv' && badFile.messages[0].text.includes('Riga 1: manca la colonna N'),
    `a file refused, named as chosen: ${JSON.stringify(badFile.messages.map((m) => m.text))}`);
  again.delete();
  column.delete();

  // A beam: |M| / MRd and |V| / VRd before and after, rounded up.
  const beamFile = path.join(examples, 'beam-jacket.hpc');
  const beam = opened(core, 'beam-jacket.hpc');
  const beamTable = JSON.parse(beam.pasteActions(BEAM_ACTIONS));
  const beamNative = native(beamFile, BEAM_ACTIONS);
  expectRows(beamTable, beamNative.actions.map((a) => [a.name, String(a.N), String(a.M), a.V === null || a.V === undefined ? '-' : String(a.V),
    ratioText(a.ratios.M), ratioText(a.ratios.M_post), ratioText(a.ratios.V), ratioText(a.ratios.V_post),
    a.holds ? 'sì' : 'NO']), 'beam');
  check(beamTable.rows.findIndex((r) => r.governing) === beamNative.governing.index, 'beam: governing row as hpc-calc');
  beam.delete();

  // English: the table's words and the page's captions.
  const english = opened(core, 'column-jacket.hpc', 3);
  const englishTable = JSON.parse(english.pasteActions(COLUMN_ACTIONS));
  check(englishTable.headers[5] === 'λ strengthened' && englishTable.captions.add === 'Add' &&
    englishTable.summary.startsWith('Governing action: '), `English: "${englishTable.headers[5]}", "${englishTable.summary}"`);
  english.delete();

  console.log(failures ? `${failures} check(s) failed` : 'all page action checks passed');
  process.exit(failures ? 1 : 0);
});
