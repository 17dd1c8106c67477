// Joins the page into one file: the template with xterm.js, its canvas
// renderer, its style sheet, the three program modules and the page's own
// script inlined, so the page fetches nothing when it runs.
// node web/assemble.mjs BUILD OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [build, out] = process.argv.slice(2);
const modules = join(here, 'node_modules');
const read = (path) => readFileSync(path, 'utf8');
// A script's text must not end its own element early.
const script = (text) => text.replace(/<\/(script)/gi, '<\\/$1');
// xterm.js and its addon point at their source maps, which are not there.
const unmapped = (text) => text.replace(/^\/\/# sourceMappingURL=.*$/gm, '');

const parts = {
    STYLE: read(join(modules, '@xterm/xterm/css/xterm.css')) + read(join(here, 'page.css')),
    XTERM: script(unmapped(read(join(modules, '@xterm/xterm/lib/xterm.js')))),
    CANVAS: script(unmapped(read(join(modules, '@xterm/addon-canvas/lib/addon-canvas.js')))),
    PROGRAMS: ['vardek', 'solmir', 'tigrun'].map((n) => script(read(join(build, `${n}.js`)))).join('\n'),
    PAGE: script(read(join(here, 'page.js'))),
};
let page = read(join(here, 'page.html'));
for (const [name, text] of Object.entries(parts)) {
    const mark = `/*@${name}@*/`;
    if (!page.includes(mark)) throw new Error(`page.html has no ${mark}`);
    page = page.replace(mark, () => text);
}
writeFileSync(out, page);
