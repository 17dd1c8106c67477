// What the browser test and the benchmark share: the browser started on
// the page, keys typed as a user types them, the page's terminal read back
// cell by cell, and the terminal program's own screen for the same keys.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const modules = join(here, '../../web/node_modules');

export const CHROMIUM = '/usr/bin/chromium';
export const FIREFOX = '/usr/bin/firefox-esr';

export function options(argv) {
    const o = {};
    for (let i = 0; i < argv.length; i += 2) o[argv[i].replace(/^--/, '')] = argv[i + 1];
    return o;
}

export async function puppeteer() {
    const path = join(modules, 'puppeteer-core/lib/esm/puppeteer/puppeteer-core.js');
    if (!existsSync(path)) return null;
    return (await import(path)).default;
}

// Chromium as root needs --no-sandbox; its profile is a scratch folder of
// its own, never the HOME of whoever runs the test.
// Both browsers also make folders in HOME (caches, settings, Downloads):
// they get a scratch HOME, removed when the process ends.
function scratch_home() {
    const home = mkdtempSync(join(tmpdir(), 'npn-browser-home.'));
    process.on('exit', () => rmSync(home, { recursive: true, force: true }));
    const env = { ...process.env, HOME: home };
    for (const v of ['XDG_CONFIG_HOME', 'XDG_CACHE_HOME', 'XDG_DATA_HOME', 'XDG_STATE_HOME'])
        delete env[v];
    return env;
}

export async function launch(pptr, browser = 'chrome') {
    const env = scratch_home();
    if (browser === 'firefox')
        return pptr.launch({ browser: 'firefox', executablePath: FIREFOX, headless: true, env });
    return pptr.launch({
        executablePath: CHROMIUM,
        headless: true,
        env,
        args: ['--no-sandbox', '--disable-gpu', '--font-render-hinting=none'],
    });
}

export async function open(browser, url) {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.error(`page error: ${e.message}`));
    await page.setViewport({ width: 760, height: 610 });
    await page.goto(url);
    await page.waitForFunction(() => window.npn && window.npn.program);
    await ready(page);
    return page;
}

export const ready = (page) => page.evaluate(() => window.npn.ready());

export async function select(page, program) {
    await page.evaluate((name) => window.npn.select(name), program);
    await ready(page);
}

// A fresh start of a program: nothing stored, its intro screen.
export async function fresh(page, program) {
    await page.evaluate(() => localStorage.clear());
    await select(page, program);
}

// The keys of a script as screens.cpp reads them: Space, Esc, Up, Down,
// Ctrl+Up ..., Alt+X, X; NAME*N repeats. An ESC alone waits for the program
// before the next key, as a person's next key comes long after it.
const NAMED = { Space: ' ', Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown' };
const code = (c) => (/[0-9]/.test(c) ? `Digit${c}` : `Key${c.toUpperCase()}`);

export async function type(page, script) {
    for (const token of script.split(/\s+/).filter(Boolean)) {
        const [name, times] = token.split(/\*(?=\d+$)/);
        for (let i = 0; i < Number(times ?? 1); ++i) {
            const [modifier, key] = name.includes('+') ? name.split('+') : [null, name];
            if (modifier) await page.keyboard.down(modifier === 'Ctrl' ? 'Control' : modifier);
            if (NAMED[key]) await page.keyboard.press(NAMED[key]);
            else if (modifier) await page.keyboard.press(code(key));
            else await page.keyboard.press(key);
            if (modifier) await page.keyboard.up(modifier === 'Ctrl' ? 'Control' : modifier);
            if (key === 'Esc') await ready(page);
        }
    }
    await ready(page);
}

// The page's terminal: its 25 rows, each cell's colours (24-bit; -1 for
// the terminal's default) and whether the cursor shows.
export function shown(page) {
    return page.evaluate(() => {
        const term = window.npn.term;
        const buffer = term.buffer.active;
        const rows = [], fg = [], bg = [];
        const cell = buffer.getNullCell();
        for (let y = 0; y < 25; ++y) {
            const line = buffer.getLine(buffer.viewportY + y);
            let text = '';
            for (let x = 0; x < 80; ++x) {
                line.getCell(x, cell);
                text += cell.getChars() || ' ';
                fg.push(cell.isFgRGB() ? cell.getFgColor() : -1);
                bg.push(cell.isBgRGB() ? cell.getBgColor() : -1);
            }
            rows.push(text);
        }
        return { rows, fg, bg, cursor: !term._core.coreService.isCursorHidden };
    });
}

// Where the page differs from the terminal program's screen, or null. The
// rows, every cell's background and the foreground of every cell that is
// not blank (a blank has no visible foreground; erasing leaves it to the
// terminal).
export function difference(page, want) {
    for (let y = 0; y < 25; ++y)
        if (page.rows[y] !== want.rows[y])
            return `row ${y + 1}:\n  page     "${page.rows[y]}"\n  terminal "${want.rows[y]}"`;
    const hex = (n) => (n < 0 ? 'default' : `#${n.toString(16).padStart(6, '0')}`);
    for (let i = 0; i < 80 * 25; ++i) {
        const at = `column ${(i % 80) + 1}, row ${Math.floor(i / 80) + 1}`;
        if (page.bg[i] !== want.bg[i])
            return `${at}: background ${hex(page.bg[i])}, the terminal's ${hex(want.bg[i])}`;
        const blank = want.rows[Math.floor(i / 80)][i % 80] === ' ';
        if (!blank && page.fg[i] !== want.fg[i])
            return `${at}: foreground ${hex(page.fg[i])}, the terminal's ${hex(want.fg[i])}`;
    }
    if (page.cursor !== want.cursor) return `cursor shown: page ${page.cursor}, terminal ${want.cursor}`;
    return null;
}

// The terminal program's screens and saved images for the requests
// [{image: hex or null, keys}], from BUILD/tests/browser/NAME_screens.
export function terminalScreens(build, program, requests) {
    const exe = join(build, 'tests/browser', `${program}_screens`);
    const input = requests.map((r) => `${r.image ?? '-'} ${r.keys}\n`).join('');
    const run = spawnSync(exe, [], { input, encoding: 'utf8', maxBuffer: 64 << 20 });
    if (run.status !== 0) throw new Error(`${exe}: ${run.stderr || run.error}`);
    return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

// python3 -m http.server on 127.0.0.1, serving folder; resolves to
// { url, stop }.
export function serve(folder) {
    return new Promise((resolve, reject) => {
        const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
            cwd: folder,
            stdio: ['ignore', 'pipe', 'ignore'],
        });
        server.on('error', reject);
        createInterface({ input: server.stdout }).on('line', (line) => {
            const port = /port (\d+)/.exec(line);
            if (port) resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
        });
    });
}
