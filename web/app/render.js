// Paints the core's drawing primitives as SVG and its report description as an
// A4 page. Coordinates are the core's twips (y down); nothing is computed here
// beyond the conversion of units.
(() => {
'use strict';

const SVG = 'http://www.w3.org/2000/svg';
const TWIPS_PER_PIXEL = 15;

const rgb = (c) => `rgb(${c[0]},${c[1]},${c[2]})`;

function element(name, attributes, parent) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (parent) parent.appendChild(node);
  return node;
}

function hatch(svg, id, upward, colour) {
  const pattern = element('pattern', { id, width: 120, height: 120, patternUnits: 'userSpaceOnUse' }, svg);
  element('path', { d: upward ? 'M0,120 L120,0' : 'M0,0 L120,120', stroke: colour, 'stroke-width': TWIPS_PER_PIXEL }, pattern);
  return `url(#${id})`;
}

let patterns = 0;

// An <svg> of width x height twips holding the items in order.
function drawingSvg(items, width, height, label) {
  const svg = element('svg', { viewBox: `0 0 ${width} ${height}`, class: 'canvas', role: 'img' });
  if (label) svg.setAttribute('aria-label', label);
  for (const item of items) {
    if (item.type === 'rect') {
      const fill = item.fill === 'solid' ? rgb(item.fillColour)
        : hatch(svg, `hatch${++patterns}`, item.fill === 'upward', rgb(item.fillColour));
      element('rect', {
        x: Math.min(item.left, item.right), y: Math.min(item.top, item.bottom),
        width: Math.abs(item.right - item.left), height: Math.abs(item.bottom - item.top),
        fill, stroke: rgb(item.border), 'stroke-width': TWIPS_PER_PIXEL,
      }, svg);
    } else if (item.type === 'line') {
      const line = element('line', {
        x1: item.x1, y1: item.y1, x2: item.x2, y2: item.y2,
        stroke: rgb(item.colour), 'stroke-width': item.width * TWIPS_PER_PIXEL,
      }, svg);
      if (item.dashDot) line.setAttribute('stroke-dasharray', '120 45 15 45');
    } else if (item.type === 'circle') {
      element('circle', {
        cx: item.x, cy: item.y, r: item.r, fill: rgb(item.fill),
        stroke: rgb(item.outline), 'stroke-width': item.width * TWIPS_PER_PIXEL,
      }, svg);
    } else if (item.type === 'text') {
      const text = element('text', {
        x: item.left, y: item.top, 'dominant-baseline': 'hanging', fill: rgb(item.colour),
        'font-size': item.height, 'font-family': 'DejaVu Sans, Arial, sans-serif',
        'font-weight': item.bold ? 'bold' : 'normal',
      }, svg);
      text.textContent = item.text;
    }
  }
  return svg;
}

const PICTURES = { column: 'pictures/report-pilastro.svg', beam: 'pictures/report-trave.svg', floor: 'pictures/report-hpc-floor.svg' };

function styled(node, style) {
  node.style.fontWeight = style.bold ? 'bold' : 'normal';
  node.style.fontSize = `${style.size}pt`;
  node.style.textAlign = style.justified ? 'justify' : 'left';
  return node;
}

// Renders the report description into `target`: paragraphs from the running
// text and its marks, tables with their cells, pictures and drawings, page breaks.
function renderReport(report, target) {
  target.replaceChildren();
  let paragraph = null;
  const current = (style) => {
    if (!paragraph) paragraph = target.appendChild(styled(document.createElement('p'), style));
    return paragraph;
  };
  for (const block of report.blocks) {
    if (block.type === 'text') {
      const lines = block.text.split('\n');
      lines.forEach((line, i) => {
        if (i > 0) current(block.style).appendChild(document.createElement('br'));
        const span = styled(document.createElement('span'), block.style);
        span.textContent = line;
        current(block.style).appendChild(span);
      });
    } else if (block.type === 'mark') {
      const p = current(block.style);
      if (!p.textContent) p.innerHTML = '&nbsp;';
      p.style.marginBottom = `${block.style.spaceAfter}pt`;
      paragraph = null;
    } else if (block.type === 'pageBreak') {
      paragraph = null;
      target.appendChild(document.createElement('div')).className = 'page-break';
    } else if (block.type === 'table') {
      paragraph = null;
      const table = styled(document.createElement('table'), block.style);
      table.style.marginBottom = `${block.spaceAfter}pt`;
      // Columns of given widths make a table of their sum; 0 shares the text width.
      if (block.widths.length === block.columns && block.widths.every((w) => w > 0)) {
        table.style.width = `${block.widths.reduce((a, b) => a + b, 0)}pt`;
        table.style.tableLayout = 'fixed';
      }
      for (let r = 0; r < block.rows; r++) {
        const row = table.insertRow();
        for (let c = 0; c < block.columns; c++) {
          const cell = block.cells[r * block.columns + c];
          const td = row.insertCell();
          if (block.widths[c]) td.style.width = `${block.widths[c]}pt`;
          td.textContent = cell.text;
          if (cell.picture) {
            const img = td.appendChild(document.createElement('img'));
            img.src = PICTURES[cell.picture];
            img.alt = cell.picture;
          }
        }
      }
      target.appendChild(table);
    } else if (block.type === 'drawing') {
      paragraph = null;
      target.appendChild(drawingSvg(block.items, block.width, block.height));
    }
  }
}

globalThis.hpcRender = { drawingSvg, renderReport };
})();
