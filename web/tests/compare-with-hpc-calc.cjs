#!/usr/bin/env node
// The WebAssembly core against the native batch calculator: every project in the
// given folders, under every option set below, through hpc-core.js's
// runProject() and through `hpc-calc`, run in the project's folder with the
// file's own name. Standard output, standard error and the exit status must be
// the same byte for byte. Exits 1 with one line per difference.
//
// usage: compare-with-hpc-calc.cjs HPC_CALC HPC_CORE_JS FOLDER...
'use strict';
const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

const [hpcCalc, coreJs, ...folders] = process.argv.slice(2);
if (!hpcCalc || !coreJs || folders.length === 0) {
  console.error('usage: compare-with-hpc-calc.cjs HPC_CALC HPC_CORE_JS FOLDER...');
  process.exit(2);
}

// Both separators, every language, the readable report, design points, the
// jacket sizing, and hpc-calc under the Italian and Spanish locales.
const optionSets = [];
for (const separator of [',', '.'])
  for (const language of [0, 1, 2, 3]) optionSets.push({ json: true, separator, language });
optionSets.push({ json: false, separator: ',', language: 1 });
optionSets.push({ json: false, separator: '.', language: 3, designPoint: '-300,80' });
optionSets.push({ json: true, separator: '.', language: 2, designPoint: '1200,150' });
optionSets.push({ json: true, separator: ',', language: 3, sizeJacket: '1500,120,90' });
// hpc-calc in the users' locales, taking its separator from them (a comma in both).
optionSets.push({ json: true, separator: ',', language: 1, locale: 'it_IT.UTF-8' });
optionSets.push({ json: false, separator: ',', language: 2, locale: 'es_ES.UTF-8' });

function nativeArguments(options) {
  const args = options.locale ? [] : ['--separator', options.separator];
  args.push('--language', String(options.language));
  if (options.json) args.push('--json');
  if (options.designPoint) args.push('--design-point', options.designPoint);
  if (options.sizeJacket) args.push('--size-jacket', options.sizeJacket);
  return args;
}

function runNative(file, options) {
  const run = spawnSync(path.resolve(hpcCalc), [...nativeArguments(options), path.basename(file)], {
    cwd: path.dirname(file),
    encoding: 'buffer',
    env: options.locale ? { ...process.env, LC_ALL: options.locale } : process.env,
  });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

function runWasm(core, file, options) {
  const { locale, ...request } = options; // the module has no locale: its separator is given
  const outcome = core.runProject({ fileName: path.basename(file), bytes: fs.readFileSync(file), ...request });
  const text = Buffer.from(outcome.text, 'utf8');
  const empty = Buffer.alloc(0);
  // hpc-calc writes an unreadable file's reason on standard error, the rest on standard output.
  return outcome.status === 1 ? { status: 1, stdout: empty, stderr: text } : { status: outcome.status, stdout: text, stderr: empty };
}

require(path.resolve(coreJs))().then((core) => {
  const files = folders.flatMap((folder) =>
    fs.readdirSync(folder).filter((name) => /\.hpcf?$/i.test(name)).sort().map((name) => path.join(folder, name)));
  let differences = 0;
  let runs = 0;
  for (const options of optionSets) {
    for (const file of files) {
      const native = runNative(file, options);
      const wasm = runWasm(core, file, options);
      runs++;
      if (native.status !== wasm.status || !native.stdout.equals(wasm.stdout) || !native.stderr.equals(wasm.stderr)) {
        differences++;
        if (differences <= 20) {
          console.log(`differs: ${file} ${JSON.stringify(options)} exit ${native.status}/${wasm.status}`);
          console.log(`  native: ${native.stdout.toString().slice(0, 400)}${native.stderr.toString().slice(0, 200)}`);
          console.log(`  wasm:   ${wasm.stdout.toString().slice(0, 400)}${wasm.stderr.toString().slice(0, 200)}`);
        }
      }
    }
  }
  console.log(`projects=${files.length} option-sets=${optionSets.length} runs=${runs} differences=${differences}`);
  process.exit(differences === 0 && files.length > 0 ? 0 : 1);
});
