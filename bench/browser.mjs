// The page's figures in headless Chromium, written whole into
// bench/BROWSER.md (bench/browser runs it; nothing there is typed by hand).
// node bench/browser.mjs --page PAGE --out FILE
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';

import * as p from '../tests/browser/page.mjs';

const args = p.options(process.argv.slice(2));
const url = pathToFileURL(args.page).href;
const KEYS = 200;
const LOADS = 10;
const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const pptr = await p.puppeteer();
const browser = await p.launch(pptr);

// From the page opened to the first frame of the intro screen parsed.
const firsts = [];
for (let i = 0; i < LOADS; ++i) {
    const page = await p.open(browser, url);
    firsts.push(await page.evaluate(() => window.npn.firstFrameMs));
    await page.close();
}

// From the key event to xterm.js's write callback for its frame, and the
// animation frames from the key to the one after that callback, in which
// the canvas renderer has painted it.
const page = await p.open(browser, url);
await p.type(page, 'Space');
await page.evaluate(() => {
    window.frames_ = 0;
    const tick = () => {
        ++window.frames_;
        requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    window.addEventListener('keydown', () => {
        window.key_ = { at: performance.now(), frame: window.frames_ };
    }, true);
    window.marks_ = [];
    window.npn.onWritten = () => {
        const key = window.key_;
        if (!key) return;
        window.key_ = null;
        const written = performance.now() - key.at;
        requestAnimationFrame(() => window.marks_.push({ written, frames: window.frames_ - key.frame }));
    };
});
for (let i = 0; i < KEYS; ++i) {
    await p.type(page, i % 2 ? 'Alt+e' : 'e');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
const marks = await page.evaluate(() => window.marks_);
await browser.close();

const written = median(marks.map((m) => m.written));
const frames = Math.max(...marks.map((m) => m.frames));
const first = median(firsts);
const size = statSync(args.page).size;
const build = dirname(args.page);
const modules = ['vardek', 'solmir', 'tigrun'].map((n) => `${n}.js ${statSync(join(build, `${n}.js`)).size}`);
const version = JSON.parse(readFileSync(join(dirname(args.out), '../web/package.json'), 'utf8'));
const met = (ok) => (ok ? 'met' : 'NOT met');
const text = `# The page's figures

Written whole by \`bench/browser\` in headless Chromium
(${(await import('node:child_process')).execFileSync(p.CHROMIUM, ['--version'], { encoding: 'utf8' }).trim()},
xterm.js ${version.dependencies['@xterm/xterm']} with its canvas renderer), ${cpus().length} CPUs: ${cpus()[0].model.trim()}.
Nothing here is typed by hand. These are figures, not a timed test.

- key event to xterm.js's write callback for its frame, median of ${marks.length} keys (vardek e and Alt+E):
  ${written.toFixed(3)} ms; limit 2 ms: ${met(written <= 2)}
- the frame painted: within ${frames} animation frame(s) of the key at most (the frame after the
  callback); limit one frame: ${met(frames <= 1)}
- first intro screen after the page is opened (file://), median of ${LOADS} loads:
  ${first.toFixed(1)} ms; limit 300 ms: ${met(first <= 300)}
- the page, ${basename(args.page)}: ${size} bytes; limit 1.5 MB (1500000 bytes): ${met(size <= 1500000)};
  the three modules in it, each with its WebAssembly inside, in bytes: ${modules.join(', ')}
`;
writeFileSync(args.out, text);
process.stdout.write(text);
