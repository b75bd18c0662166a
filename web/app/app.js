// The page: binds its controls to the core's window states (BeamColumnPage,
// FloorPage) and shows what they hold. Every event calls the core handler the
// desktop window calls; the page computes nothing.
// Classic scripts, not ES modules: browsers load no module from a page opened
// from the disk, and the page must work that way too.
(() => {
'use strict';
const windowTexts = globalThis.hpcWindowTexts;
const { drawingSvg, renderReport } = globalThis.hpcRender;

const $ = (id) => document.getElementById(id);
const settings = {
  language: Number(localStorage.getItem('hpc.language') || 1),
  // The user's number format until a separator is chosen on the page.
  separator: localStorage.getItem('hpc.separator') || ((0.5).toLocaleString().includes(',') ? ',' : '.'),
};

// A window text in the interface language; the designed (Italian) text where the table has none.
function text(table, element, property = 'caption', fallback = '') {
  const entry = (windowTexts[table][element] || windowTexts.module[element] || {})[property];
  if (!entry) return fallback;
  return entry[settings.language - 1] ?? entry[0] ?? fallback;
}

// Yes/no questions of the core, asked while its handler runs.
globalThis.hpcAskYesNo = (title, question) => window.confirm(`${title}\n\n${question}`);

function showMessages(messages) {
  const area = $('messages');
  area.replaceChildren();
  for (const m of messages.filter((m) => m.kind !== 'question')) {
    const box = area.appendChild(document.createElement('div'));
    box.className = `message ${m.kind}`;
    box.setAttribute('role', 'alert');
    if (m.title) box.appendChild(document.createElement('h4')).textContent = m.title;
    box.appendChild(document.createElement('div')).textContent = m.text;
    const ok = box.appendChild(document.createElement('button'));
    ok.textContent = 'OK';
    ok.onclick = () => box.remove();
  }
}

function download(bytes, fileName) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = Object.assign(document.createElement('a'), { href: url, download: fileName });
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function field(parent, id, label, title) {
  const row = parent.appendChild(document.createElement('div'));
  row.className = 'row';
  const l = row.appendChild(document.createElement('label'));
  l.htmlFor = id;
  l.textContent = label;
  const input = row.appendChild(document.createElement('input'));
  Object.assign(input, { type: 'text', id, title: title || '', autocomplete: 'off' });
  input.setAttribute('inputmode', 'decimal');
  return input;
}

function fieldset(parent, legend) {
  const set = parent.appendChild(document.createElement('fieldset'));
  set.appendChild(document.createElement('legend')).textContent = legend;
  return set;
}

function choice(parent, type, name, id, label) {
  const wrap = parent.appendChild(document.createElement('label'));
  const input = wrap.appendChild(document.createElement('input'));
  Object.assign(input, { type, name, id });
  wrap.append(` ${label} `);
  return input;
}

function button(parent, id, label) {
  const b = parent.appendChild(document.createElement('button'));
  Object.assign(b, { type: 'button', id, textContent: label });
  return b;
}

// Input boxes by the window's arrays: [array, index, label].
const BEAM_COLUMN_EXISTING = [
  ['txInt', 1, 'b [mm]'], ['txInt', 2, 'h [mm]'], ['txInt', 3, 'c [mm]'], ['txInt', 4, 'Af [mm²]'],
  ['txInt', 5, "A'f [mm²]"], ['txDec', 1, 'fcm [MPa]'], ['txDec', 2, 'fym [MPa]'], ['txInt', 6, 'Ø st. [mm]'],
  ['txInt', 7, 's st. [mm]'], ['txDec', 3, 'NSd [kN]'],
];
const BEAM_COLUMN_JACKET = [
  ['txInt', 8, 'b1 [mm]'], ['txInt', 9, 'b2 [mm]'], ['txInt', 10, 'h1 [mm]'], ['txInt', 11, 'h2 [mm]'],
  ['txInt', 12, 'hs [mm]'], ['txDec', 4, 'fck [MPa]'], ['txDec', 5, 'Ec [MPa]'], ['txDec', 6, 'γ [kN/m³]'],
  ['txDec', 7, 'fFtk [MPa]'], ['txDec', 8, 'λ'], ['txDec', 9, 'η'],
];
const BEAM_COLUMN_RESULTS = [
  ['NRd max [kN]', 'Text1', 'Text4'], ['fcd / ffcd [MPa]', 'Txfcd', 'txffcd'], ['fyd / fftd [MPa]', 'TxFyd', 'TxFftd'],
  ['MRd [kNm]', 'txMRd', 'txMRd2'], ['x [mm]', 'txasse', 'txasse_post'], ['εs sup', 'txepssup', 'txepssup_post'],
  ['εs inf', 'txepsinf', 'txepsinf_post'], ['VRd [kN]', 'txVRd', 'txVRd2'], ['VRd,c [kN]', 'txVRdc', 'txVRdc_post'],
  ['VRd,s / VRd,f [kN]', 'txVRds', 'txVRdf'],
];
const FLOOR_EXISTING = [
  ['txInt', 1, 'b [mm]'], ['txInt', 6, 'ha [mm]'], ['txDec', 3, 'Bs [mm]'], ['txInt', 2, 'hs [mm]'],
  ['txInt', 3, 'c [mm]'], ['txInt', 4, 'Af [mm²]'], ['txInt', 5, "A'f [mm²]"], ['txDec', 1, 'fcm [MPa]'],
  ['txDec', 2, 'fym [MPa]'],
];
const FLOOR_TOPPING = [
  ['txInt', 8, 'hR [mm]'], ['txDec', 4, 'fck [MPa]'], ['txDec', 5, 'Ec [MPa]'], ['txDec', 7, 'fFtk [MPa]'],
  ['txDec', 0, 'γ'], ['txDec', 8, 'fFcd [MPa]'], ['txDec', 9, 'fFtd [MPa]'], ['txDec', 6, 'η'], ['txDec', 10, 'λ'],
];
const FLOOR_RESULTS = [
  ['fcd [MPa]', 'Txfcd', null], ['fyd [MPa]', 'Txfyd', null], ['MRd [kNm]', 'txMRd', 'txMRd2'],
  ['x [mm]', 'txasse', 'txasse_post'], ['εs sup', 'txepssup', 'txepssup_post'], ['εs inf', 'txepsinf', 'txepsinf_post'],
  ['VRd [kN]', 'txVRd', 'txVRd2'], ['VRd,c [kN]', 'txVRdc', 'txVRdc_post'], ['VRd,min [kN]', 'txVRdmin', 'txVRdfmin'],
];

const boxId = (array, index) => `${array}-${index}`;
// Illustration::None, Image1, Image2, ImageViga, ImageSlab.
const ILLUSTRATIONS = [null, 'pictures/section-column.svg', 'pictures/section-beam-it.svg',
  'pictures/section-beam-es.svg', 'pictures/section-beam-en.svg'];

// The controls common to both windows; `page` is the core's window state.
class ModuleView {
  constructor(core, table, page) {
    this.core = core;
    this.table = table;
    this.page = page;
    this.root = $('module');
    this.root.replaceChildren();
    this.columns = [0, 1, 2].map(() => this.root.appendChild(document.createElement('div')));
  }

  t(element, property, fallback) { return text(this.table, element, property, fallback); }

  boxes(parent, list) {
    for (const [array, index, label] of list) {
      const input = field(parent, boxId(array, index), label, this.t(`${array}(${index})`, 'tooltip'));
      const kind = array === 'txInt' ? 'int' : 'dec';
      input.addEventListener('input', () => this.show(this.page.setBox(kind, index, input.value), false));
      input.addEventListener('beforeinput', (event) => this.filterTyped(event, input, kind));
      input.addEventListener('paste', (event) => this.filterPasted(event, input, kind, event.clipboardData));
      input.addEventListener('drop', (event) => this.filterPasted(event, input, kind, event.dataTransfer));
      if (array === 'txInt') input.addEventListener('change', () => this.show(this.page.lostFocus()));
    }
  }

  // Typed characters go through the core's key filter, as in the desktop window:
  // a refused one is not inserted and the status bar says what the box accepts;
  // a decimal box may insert another character (a point becomes a comma).
  filterTyped(event, input, kind) {
    if (event.inputType !== 'insertText' || !event.data || input.readOnly) return;
    let value = input.value;
    let typed = '';
    for (const character of event.data) {
      const code = character.codePointAt(0);
      const key = kind === 'int' ? (this.core.acceptWholeNumberKey(code) ? code : -1)
        : this.core.filterDecimalKey(code, value + typed);
      if (key < 0) {
        event.preventDefault();
        this.show(this.page.refuseInput(kind), false);
        return;
      }
      typed += String.fromCodePoint(key);
    }
    if (typed !== event.data) {
      event.preventDefault();
      this.insertText(input, typed);
    }
  }

  // Pasted or dropped text is taken whole when the core accepts it, refused whole otherwise.
  filterPasted(event, input, kind, data) {
    event.preventDefault();
    const incoming = data ? data.getData('text/plain') : '';
    if (input.readOnly || input.disabled || incoming === '') return;
    const remaining = input.value.slice(0, input.selectionStart) + input.value.slice(input.selectionEnd);
    const taken = kind === 'int' ? this.core.wholeNumberPaste(incoming) : this.core.decimalPaste(incoming, remaining);
    if (taken === null) this.show(this.page.refuseInput(kind), false);
    else this.insertText(input, taken);
  }

  insertText(input, text) {
    input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
    input.dispatchEvent(new Event('input', { bubbles: true }));
  }

  results(parent, list) {
    const grid = parent.appendChild(document.createElement('div'));
    grid.className = 'results';
    const before = fieldset(grid, this.t('asxPanel11'));
    const after = fieldset(grid, this.t('asxPanel12'));
    for (const [label, first, second] of list) {
      for (const [set, name] of [[before, first], [after, second]]) {
        if (!name) { set.appendChild(document.createElement('div')).className = 'row'; continue; }
        const input = field(set, `result-${name}`, label, this.t(name, 'tooltip'));
        input.readOnly = true;
        input.className = 'result';
        input.tabIndex = -1;
      }
    }
  }

  // The strength information panel with the material presets: the text, the
  // formula, the concrete class and steel grade lists and their proposals.
  presetPanel(parent, onConcrete, onSteel, onClose) {
    const presets = JSON.parse(this.core.materialPresets(settings.language));
    const panel = parent.appendChild(document.createElement('fieldset'));
    panel.id = 'asxPanel18';
    panel.className = 'presets';
    panel.hidden = true;
    panel.appendChild(document.createElement('p')).textContent = this.t('Label75');
    panel.appendChild(document.createElement('p')).innerHTML = '<b>f<sub>cm</sub> = f<sub>ck</sub> + 8 MPa</b>';
    const list = (id, caption, names, onChoose, proposal) => {
      const row = panel.appendChild(document.createElement('div'));
      row.className = 'row';
      const select = row.appendChild(document.createElement('select'));
      select.id = id;
      select.appendChild(new Option(caption, '-1'));
      names.forEach((name, i) => select.appendChild(new Option(name, String(i))));
      select.onchange = () => onChoose(Number(select.value));
      row.appendChild(document.createElement('output')).id = proposal;
    };
    list('Combo1', this.t('Combo1'), presets.concrete, onConcrete, 'txRck0');
    list('Combo2', this.t('Combo2'), presets.steel, onSteel, 'txACC1');
    button(panel, 'Command2', this.t('Command2')).onclick = onClose;
    return panel;
  }

  infoMark(parent, id, onClick) {
    const mark = parent.appendChild(document.createElement('button'));
    Object.assign(mark, { type: 'button', id, textContent: '?', className: 'mark info', title: this.t(id, 'tooltip', 'Clicca per Info') });
    mark.onclick = onClick;
    return mark;
  }

  fileButtons(parent, extension) {
    const buttons = parent.appendChild(document.createElement('div'));
    buttons.className = 'buttons';
    button(buttons, 'Apri', this.t('Apri')).onclick = async () => {
      // Asked before the file dialog, as the window asks before its open dialog.
      if (!(await mayDropInputs(this))) return;
      const picker = $('openFile');
      picker.accept = extension;
      picker.value = '';
      picker.onchange = async () => {
        const file = picker.files[0];
        if (file) this.open(file.name, new Uint8Array(await file.arrayBuffer()));
      };
      picker.click();
    };
    button(buttons, 'Salva', this.t('Salva')).onclick = () => this.save();
    button(buttons, 'pCalcola', this.t('pCalcola')).onclick = () => this.calculate();
    button(buttons, 'Stampa', this.t('Stampa')).onclick = () => this.print();
    return buttons;
  }

  open(name, bytes) {
    this.fileName = name;
    this.show(this.page.open(name, bytes));
  }

  // "Salva": the name asked, the file the core wrote downloaded; false when not saved.
  save() {
    const extension = this.table === 'floor' ? '.hpcf' : '.hpc';
    const name = window.prompt(this.t('Salva'), this.fileName || `progetto${extension}`);
    if (!name) return false;
    const saved = this.page.save(name);
    showMessages(JSON.parse(saved.messages));
    if (saved.saved) {
      this.fileName = saved.fileName;
      download(saved.bytes, saved.fileName);
      // The design actions go with the project, in the table named after it.
      if (saved.actionsFileName) download(saved.actionsBytes, saved.actionsFileName);
    }
    return saved.saved;
  }

  calculate() { this.show(this.page.calculate()); }

  print() {
    const answer = JSON.parse(this.page.report());
    showMessages(answer.messages);
    if (!answer.report) return;
    renderReport(answer.report, $('report'));
    window.print();
  }

  // Shows a state returned by the core; typing into a box keeps that box as typed.
  show(json, all = true) {
    const state = typeof json === 'string' ? JSON.parse(json) : json;
    for (const array of ['txInt', 'txDec'])
      state[array].forEach((box, index) => {
        const input = $(boxId(array, index));
        if (!input) return;
        if (all || document.activeElement !== input) input.value = box.text;
        input.disabled = !box.enabled;
        input.readOnly = Boolean(box.locked);
        input.style.backgroundColor = `rgb(${box.background.join(',')})`;
      });
    for (const [name, value] of Object.entries(state.results)) {
      const input = $(`result-${name}`);
      if (input) input.value = value;
    }
    document.querySelectorAll('input.failed').forEach((i) => i.classList.remove('failed'));
    if (state.focus) {
      const input = $(boxId(state.focus.kind === 'int' ? 'txInt' : 'txDec', state.focus.index));
      if (input) { input.classList.add('failed'); input.focus(); }
    }
    $('status').textContent = state.status;
    $('projectLabel').textContent = state.projectLabel ? `${this.t('Label68').trim()} ${state.projectLabel}` : '';
    $('Stampa').disabled = !state.printEnabled;
    if (state.messages.length) showMessages(state.messages);
    this.state = state;
    this.update(state);
  }
}

class BeamColumnView extends ModuleView {
  constructor(core, page) {
    super(core, 'beamcolumn', page);
    const [left, middle, right] = this.columns;
    const member = fieldset(left, `${this.t('optTrave')} / ${this.t('optPilastro')}`);
    choice(member, 'radio', 'member', 'optTrave', this.t('optTrave')).onchange = () => this.show(this.page.setMember(false));
    choice(member, 'radio', 'member', 'optPilastro', this.t('optPilastro')).onchange = () => this.show(this.page.setMember(true));
    const existing = fieldset(left, this.t('asxPanel11'));
    this.boxes(existing, BEAM_COLUMN_EXISTING);
    // "Clicca per Info" beside fcm and fym: opens the presets panel; closing it
    // takes the proposals over into fcm and fym (FC 1.0).
    const proposals = { concrete: -1, steel: -1 };
    const propose = () => {
      const p = JSON.parse(this.page.presetProposals(proposals.concrete, proposals.steel));
      $('txRck0').textContent = p.fcm && `${p.fcm} MPa`;
      $('txACC1').textContent = p.fym && `${p.fym} MPa`;
      return p;
    };
    const toggle = () => {
      const panel = $('asxPanel18');
      panel.hidden = !panel.hidden;
      $('Label7(8)').classList.toggle('open', !panel.hidden);
      const p = propose();
      this.show(this.page.takeOverPresets(p.fcm, p.fym));
    };
    this.infoMark($('txDec-1').parentElement, 'Label7(8)', toggle);
    this.presetPanel(left, (i) => { proposals.concrete = i; propose(); },
      (i) => { proposals.steel = i; propose(); }, toggle);
    const fc = fieldset(left, 'FC');
    ['1.0', '1.2', '1.35'].forEach((label, i) => {
      choice(fc, 'radio', 'fc', `optFC${i + 1}`, label).onchange = () => this.show(this.page.setConfidence(i + 1));
    });
    const jacket = fieldset(middle, this.t('asxPanel12'));
    choice(jacket, 'checkbox', '', 'ckRinforzo', 'Strativ HPC').onchange = (e) => this.show(this.page.setJacket(e.target.checked));
    choice(jacket, 'checkbox', '', 'Check2', this.t('Label45')).onchange = (e) => this.show(this.page.setSymmetric(e.target.checked));
    choice(jacket, 'checkbox', '', 'Check1', this.t('Label44')).onchange = (e) => this.show(this.page.setCoverRemoval(e.target.checked));
    this.boxes(jacket, BEAM_COLUMN_JACKET);
    this.fileButtons(middle, '.hpc');
    this.results(middle, BEAM_COLUMN_RESULTS);
    // The red "!" beside the jacket's shear: the equivalent-stirrup message on a click.
    const mark = $('result-txVRdf').parentElement.appendChild(document.createElement('button'));
    Object.assign(mark, { type: 'button', id: 'StaffeEq', textContent: '!', className: 'mark' });
    mark.onclick = () => showMessages(JSON.parse(this.page.staffeEqMessage()));
    const picture = right.appendChild(document.createElement('figure'));
    picture.className = 'picture';
    picture.appendChild(document.createElement('figcaption')).id = 'labtitolo';
    this.illustration = picture.appendChild(document.createElement('img'));
    this.sketchArea = picture.appendChild(document.createElement('div'));
    this.sketchArea.id = 'sketch';
    // A click on the canvas reloads the record from the boxes and draws the section again.
    picture.addEventListener('click', () => {
      this.show(this.page.canvasClick());
      if (this.state.sketchVisible) this.drawSketch();
    });
    this.domainPanel(right);
    this.actionsPanel(right);
    this.show(this.page.state());
  }

  // The table of design actions: added one by one, pasted as a block copied
  // from a spreadsheet, or imported from a CSV/TSV file; each row with its λ
  // (a column) or ratios (a beam) from the last Calcola, the governing one
  // highlighted, those not carried marked.
  actionsPanel(parent) {
    const panel = parent.appendChild(document.createElement('fieldset'));
    panel.id = 'actionsPanel';
    panel.appendChild(document.createElement('legend')).id = 'actionsTitle';
    const inputs = panel.appendChild(document.createElement('div'));
    inputs.className = 'actionInputs';
    const box = (id, placeholder) => {
      const input = inputs.appendChild(document.createElement('input'));
      Object.assign(input, { type: 'text', id, placeholder, autocomplete: 'off' });
      return input;
    };
    const boxes = [box('actionName', ''), box('actionN', 'N [kN]'), box('actionM', 'M [kNm]'), box('actionV', 'V [kN]')];
    boxes.slice(1).forEach((input) => input.setAttribute('inputmode', 'decimal'));
    const buttons = panel.appendChild(document.createElement('div'));
    buttons.className = 'buttons';
    button(buttons, 'actionAdd', '').onclick = () => {
      const table = JSON.parse(this.page.addAction(...boxes.map((input) => input.value)));
      if (!table.messages.length) boxes.forEach((input) => { input.value = ''; });
      this.showActions(table);
    };
    const pasted = panel.appendChild(document.createElement('textarea'));
    Object.assign(pasted, { id: 'actionPaste', rows: 2 });
    // Pasted into the area: the block is read at once.
    pasted.addEventListener('paste', (event) => {
      event.preventDefault();
      this.showActions(this.page.pasteActions(event.clipboardData.getData('text/plain')));
    });
    button(buttons, 'actionPasteButton', '').onclick = () => this.showActions(this.page.pasteActions(pasted.value));
    const picker = panel.appendChild(document.createElement('input'));
    Object.assign(picker, { type: 'file', id: 'actionsFile', accept: '.csv,.tsv,.txt', hidden: true });
    picker.onchange = () => {
      const file = picker.files[0];
      if (!file) return;
      const reader = new FileReader();
      reader.onload = () => this.showActions(this.page.importActions(file.name, new Uint8Array(reader.result)));
      reader.readAsArrayBuffer(file);
    };
    button(buttons, 'actionImport', '').onclick = () => { picker.value = ''; picker.click(); };
    const table = panel.appendChild(document.createElement('table'));
    table.id = 'actionsTable';
    table.appendChild(document.createElement('thead'));
    table.appendChild(document.createElement('tbody'));
    panel.appendChild(document.createElement('p')).id = 'actionsSummary';
  }

  showActions(json, redrawChart = true) {
    const t = typeof json === 'string' ? JSON.parse(json) : json;
    if (t.messages.length) showMessages(t.messages);
    $('actionsTitle').textContent = t.captions.title;
    $('actionName').placeholder = t.headers[0];
    $('actionAdd').textContent = t.captions.add;
    $('actionAdd').disabled = t.rows.length >= t.max;
    $('actionPasteButton').textContent = t.captions.paste;
    $('actionPaste').placeholder = t.captions.pasteHint;
    $('actionImport').textContent = t.captions.import;
    const head = document.createElement('tr');
    for (const header of t.headers) head.appendChild(document.createElement('th')).textContent = header;
    head.appendChild(document.createElement('th'));
    $('actionsTable').tHead.replaceChildren(head);
    const rows = t.rows.map((row, index) => {
      const tr = document.createElement('tr');
      tr.classList.toggle('governing', row.governing);
      tr.classList.toggle('fails', !row.holds);
      for (const cell of row.cells) tr.appendChild(document.createElement('td')).textContent = cell;
      const remove = tr.appendChild(document.createElement('td')).appendChild(document.createElement('button'));
      Object.assign(remove, { type: 'button', textContent: '×', title: t.captions.delete, className: 'deleteAction' });
      remove.onclick = () => this.showActions(this.page.deleteAction(index));
      return tr;
    });
    $('actionsTable').tBodies[0].replaceChildren(...rows);
    $('actionsTable').hidden = t.rows.length === 0;
    $('actionsSummary').textContent = t.summary;
    // A chart on show takes the changed actions in.
    if (redrawChart && $('domain').querySelector('svg')) this.drawDomain();
  }

  domainPanel(parent) {
    const panel = fieldset(parent, this.t('pVisualizza'));
    panel.id = 'domainPanel';
    const n = field(panel, 'designN', 'N [kN]');
    const m = field(panel, 'designM', 'M [kNm]');
    const buttons = panel.appendChild(document.createElement('div'));
    buttons.className = 'buttons';
    this.drawDomain = () => {
      const chart = JSON.parse(this.page.domainChart(n.value, m.value));
      showMessages(chart.messages);
      const area = $('domain');
      area.replaceChildren();
      if (chart.drawn) area.appendChild(drawingSvg(chart.items, chart.width, chart.height, chart.title));
      const lines = area.appendChild(document.createElement('div'));
      lines.className = 'lines';
      for (const line of chart.lines) {
        const p = lines.appendChild(document.createElement('p'));
        p.textContent = line.text;
        p.style.color = line.inside ? 'rgb(43, 109, 166)' : 'rgb(255, 0, 0)';
      }
      $('sizingLine').textContent = chart.sizing;
    };
    button(buttons, 'pVisualizza', this.t('pVisualizza')).onclick = () => this.drawDomain();
    panel.appendChild(document.createElement('p')).id = 'sizingLine';
    panel.appendChild(document.createElement('div')).id = 'domain';
  }

  calculate() {
    super.calculate();
    if (this.state.sketchVisible && !this.state.focus) this.drawSketch();
  }

  drawSketch() {
    const sketch = JSON.parse(this.page.sketch());
    if (sketch.messages.length) showMessages(sketch.messages);
    this.sketchArea.replaceChildren(drawingSvg(sketch.items, sketch.width, sketch.height, this.state.title));
  }

  update(state) {
    // The jacket panel with all its controls follows the jacket check box.
    for (const [array, index] of BEAM_COLUMN_JACKET) {
      if (state.jacketPanelEnabled) continue;
      $(boxId(array, index)).disabled = true;
      $(boxId(array, index)).style.backgroundColor = 'var(--panel)';
    }
    $('optTrave').checked = !state.column;
    $('optPilastro').checked = state.column;
    [1, 2, 3].forEach((i) => { $(`optFC${i}`).checked = state.confidence === i; });
    $('ckRinforzo').checked = state.jacket;
    $('Check1').checked = state.coverRemoval;
    $('Check2').checked = state.symmetric;
    for (const id of ['Check1', 'Check2']) $(id).disabled = !state.jacketPanelEnabled;
    $('pVisualizza').disabled = !state.domainEnabled;
    $('StaffeEq').hidden = !state.staffeEqVisible;
    $('domainPanel').hidden = !state.column;
    if (!state.sketchVisible) this.sketchArea.replaceChildren();
    // The section illustrations of the picture area, as the window shows them.
    $('labtitolo').textContent = state.title;
    const image = ILLUSTRATIONS[state.illustration];
    this.illustration.hidden = !image || state.sketchVisible;
    if (image) this.illustration.src = image;
    // λ or ratios follow the last Calcola; a chart on show follows them.
    this.showActions(this.page.actions(), false);
  }
}

class FloorView extends ModuleView {
  constructor(core, page) {
    super(core, 'floor', page);
    const [left, middle, right] = this.columns;
    const section = fieldset(left, `${this.t('optCampata')} / ${this.t('optAppoggi')}`);
    choice(section, 'radio', 'section', 'optCampata', this.t('optCampata')).onchange = () => this.show(this.page.setSection(true));
    choice(section, 'radio', 'section', 'optAppoggi', this.t('optAppoggi')).onchange = () => this.show(this.page.setSection(false));
    this.boxes(fieldset(left, this.t('asxPanel11')), FLOOR_EXISTING);
    this.infoMark($('txDec-1').parentElement, 'Label7(4)', () => this.show(this.page.clickInfoLabel()));
    this.presetPanel(left, (i) => this.show(this.page.chooseConcreteClass(i)),
      (i) => this.show(this.page.chooseSteelGrade(i)), () => this.show(this.page.closeInfoPanel()));
    const fc = fieldset(left, 'FC');
    ['1.0', '1.2', '1.35'].forEach((label, i) => {
      choice(fc, 'radio', 'fc', `optFC${i + 1}`, label).onchange = () => this.show(this.page.setConfidence(i + 1));
    });
    const topping = fieldset(middle, this.t('asxPanel12'));
    choice(topping, 'checkbox', '', 'ckRinforzo', 'Strativ HPC').onchange = (e) => this.show(this.page.setTopping(e.target.checked));
    this.boxes(topping, FLOOR_TOPPING);
    this.fileButtons(middle, '.hpcf');
    this.results(middle, FLOOR_RESULTS);
    const scheme = right.appendChild(document.createElement('figure'));
    scheme.className = 'picture';
    scheme.appendChild(document.createElement('figcaption')).id = 'LABZONA';
    this.scheme = scheme.appendChild(document.createElement('img'));
    for (const id of ['picture1', 'picture2', 'picture3']) right.appendChild(document.createElement('div')).id = id;
    this.show(this.page.state());
  }

  update(state) {
    $('optCampata').checked = state.midSpan;
    $('optAppoggi').checked = !state.midSpan;
    [1, 2, 3].forEach((i) => { $(`optFC${i}`).checked = state.confidence === i; });
    $('ckRinforzo').checked = state.topping;
    $('LABZONA').textContent = state.zone;
    $('asxPanel18').hidden = !state.infoPanelVisible;
    $('Label7(4)').classList.toggle('open', state.infoMarkHighlighted);
    $('txRck0').textContent = state.proposedFcm;
    $('txACC1').textContent = state.proposedFym;
    this.scheme.src = state.scheme === 'midSpan' ? 'pictures/floor-midspan.svg' : 'pictures/floor-support.svg';
    const [sw, sh] = state.sectionSize;
    const [aw, ah] = state.axisSize;
    $('picture1').replaceChildren(drawingSvg(state.picture1, sw, sh, state.zone));
    $('picture2').replaceChildren(...(state.picture2.length ? [drawingSvg(state.picture2, aw, ah, this.t('Label16'))] : []));
    $('picture3').replaceChildren(...(state.picture3.length ? [drawingSvg(state.picture3, aw, ah, this.t('Label38'))] : []));
  }
}

// Before inputs that were not saved are dropped (another project opened over
// them): the program's question with its three answers. Resolves true when the
// inputs may go: not changed, "Non salvare", or "Salva" and the save succeeded.
function mayDropInputs(moduleView) {
  if (!moduleView.page.changedSinceSaved()) return Promise.resolve(true);
  const q = JSON.parse(moduleView.page.saveChangesQuestion());
  const dialog = $('saveChanges');
  dialog.querySelector('p').textContent = q.question;
  const answers = { saveChangesSave: q.save, saveChangesDiscard: q.dontSave, saveChangesCancel: q.cancel };
  for (const [id, label] of Object.entries(answers)) $(id).textContent = label;
  return new Promise((resolve) => {
    dialog.onclose = () => {
      if (dialog.returnValue === 'save') resolve(moduleView.save());
      else resolve(dialog.returnValue === 'discard');
    };
    dialog.returnValue = 'cancel';
    dialog.showModal();
  });
}

let core;
let view;
// Both windows' states live as long as the page: switching module, language or
// separator keeps what was typed, as the desktop program keeps an open window.
const pages = {};
const fileNames = {};

function openModule(kind) {
  if (view) fileNames[document.body.dataset.module] = view.fileName;
  if (!pages[kind]) pages[kind] = kind === 'floor' ? new core.FloorPage(settings.language, settings.separator)
    : new core.BeamColumnPage(settings.language, settings.separator);
  pages[kind].setSession(settings.language, settings.separator);
  view = kind === 'floor' ? new FloorView(core, pages[kind]) : new BeamColumnView(core, pages[kind]);
  view.fileName = fileNames[kind];
  $('toBeamColumn').setAttribute('aria-pressed', String(kind !== 'floor'));
  $('toFloor').setAttribute('aria-pressed', String(kind === 'floor'));
  $('toBeamColumn').textContent = text('floor', 'PilTra');
  $('toFloor').textContent = text('beamcolumn', 'Solaio');
  document.documentElement.lang = ['it', 'it', 'es', 'en'][settings.language];
  $('module').setAttribute('aria-busy', 'false');
  document.body.dataset.module = kind;
}

// A project file dropped on the page or chosen with "Apri" goes to the window of its kind.
async function openDropped(file) {
  const kind = /\.hpcf$/i.test(file.name) ? 'floor' : 'beamcolumn';
  if (document.body.dataset.module !== kind) openModule(kind);
  if (!(await mayDropInputs(view))) return;
  view.open(file.name, new Uint8Array(await file.arrayBuffer()));
}

async function start() {
  core = await globalThis.createHpcCore();
  $('language').value = String(settings.language);
  $('separator').value = settings.separator;
  $('language').onchange = (e) => {
    settings.language = Number(e.target.value);
    localStorage.setItem('hpc.language', e.target.value);
    openModule(document.body.dataset.module);
  };
  $('separator').onchange = (e) => {
    settings.separator = e.target.value;
    localStorage.setItem('hpc.separator', e.target.value);
    openModule(document.body.dataset.module);
  };
  $('toBeamColumn').onclick = () => openModule('beamcolumn');
  $('toFloor').onclick = () => openModule('floor');
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    if (e.dataTransfer.files[0]) openDropped(e.dataTransfer.files[0]);
  });
  openModule(location.hash === '#floor' ? 'floor' : 'beamcolumn');
  // Leaving the page with inputs not saved: the browser's own question.
  window.addEventListener('beforeunload', (event) => {
    if (Object.values(pages).some((page) => page.changedSinceSaved())) event.preventDefault();
  });
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
})();
