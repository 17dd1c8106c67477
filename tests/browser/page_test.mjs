// The page in headless Chromium (and once in Firefox): for a table of key
// scripts the page's terminal shows, cell for cell and colour for colour,
// what the terminal program shows for the same keys; its settings are the
// terminal program's bytes, kept across a reload, downloaded and loaded as
// files; its report and netlist are the programs' own --report and --spice.
// node page_test.mjs --page PAGE --build BUILD --picture PNG
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import * as p from './page.mjs';

const SKIP = 77;
const args = p.options(process.argv.slice(2));
const pptr = await p.puppeteer();
if (!pptr || !existsSync(args.page) || !existsSync(p.CHROMIUM)) {
    console.log(`page_test: needs ${args.page}, ${p.CHROMIUM} and web/node_modules (./check)`);
    process.exit(SKIP);
}
const pageUrl = pathToFileURL(args.page).href;
const scratch = mkdtempSync(join(tmpdir(), 'npn-browser.'));

// Defaults, both series, every warning, the ends of the ranges; the text
// each script must bring onto the screen, so a script that went wrong
// cannot pass by showing the same wrong thing on both sides.
// prettier-ignore
const SCRIPTS = {
    vardek: [
        { keys: '', shows: 'ACHTUNG:' },
        { keys: 'Space', shows: 'Verstärkung: 14.2' },
        { keys: 'Space i', shows: 'Jetzt: E24' },
        { keys: 'Space i w', shows: 'Jetzt: E12' },
        { keys: 'Space e*13', shows: 'FEHLER!' },
        { keys: 'Space 1*6', shows: 'FEHLER! Iq zu klein' },
        { keys: 'Space Alt+e*18', shows: 'Verstärkungsgrenze!' },
        { keys: 'Space Alt+2 2 j*3 c E', shows: 'Uc=' },
        { keys: 'Space b*200 Alt+u*9 v*30', shows: '+Ub=' },
        { keys: 'Space Alt+b*60 Alt+v*60 u*40 p*12', shows: '+Ub=1.0 V' },
        { keys: 'x Space', shows: 'Verstärkung' },
        { keys: 'Space e Esc', shows: '' },
    ],
    solmir: [
        { keys: 'Space', shows: 'Ue=' },
        { keys: 'Space i', shows: 'E24' },
        { keys: 'Space 1*2', shows: 'FEHLER! Iq zu klein' },
        { keys: 'Space Alt+p*7', shows: '25000000.000 mA' },
        { keys: 'Space p*3 Alt+e', shows: '8.2000 Kohm' },
        { keys: 'Space j*10 h Alt+1 Alt+2*3', shows: 'Ue=' },
        { keys: 'Space b*960', shows: '100.0 V' },
        { keys: 'Esc', shows: '' },
    ],
    tigrun: [
        { keys: '', shows: 'ACHTUNG:' },
        { keys: 'Space', shows: '4.800 mA' },
        { keys: 'Space Up*5 Ctrl+Up*3 Alt+Up*2', shows: 'Kohm' },
        { keys: 'Space Down*3 Ctrl+Down Alt+Down*2', shows: 'Kohm' },
        { keys: 'Space Alt+r*200', shows: '0.000 Kohm' },
        { keys: 'Space r*200', shows: '10000.000 Kohm' },
        { keys: 'Space Alt+b*50 Alt+e*50 Alt+v*50', shows: '0.8 V' },
        { keys: 'Space r*10 V*3', shows: 'Kohm' },
    ],
};

let browser, page;
before(async () => {
    browser = await p.launch(pptr);
    page = await p.open(browser, pageUrl);
});
after(async () => {
    await browser?.close();
    rmSync(scratch, { recursive: true, force: true });
});

async function checkScripts(target, program, scripts) {
    const want = p.terminalScreens(args.build, program, scripts.map((s) => ({ keys: s.keys })));
    for (const [i, s] of scripts.entries()) {
        assert.ok(want[i].rows.join('\n').includes(s.shows), `${program} "${s.keys}" shows no "${s.shows}"`);
        await p.fresh(target, program);
        await p.type(target, s.keys);
        const diff = p.difference(await p.shown(target), want[i]);
        assert.equal(diff, null, `${program} after "${s.keys}": ${diff}`);
    }
}

for (const program of Object.keys(SCRIPTS))
    test(`${program}: the page shows what the terminal shows`, () =>
        checkScripts(page, program, SCRIPTS[program]));

test('the picture of the page', async () => {
    await p.fresh(page, 'vardek');
    await p.type(page, 'Space');
    await page.screenshot({ path: args.picture });
});

const stored = (program) =>
    page.evaluate((n) => localStorage.getItem(`npn-calculators/${n}.rem`), program);
const hexOf = (base64) => Buffer.from(base64, 'base64').toString('hex');

// The browser's downloads into a folder of the test's own.
async function downloaded(click) {
    const folder = mkdtempSync(join(scratch, 'download.'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.click(click);
    for (let i = 0; i < 200; ++i) {
        const done = readdirSync(folder).filter((f) => !f.endsWith('.crdownload'));
        if (done.length) return readFileSync(join(folder, done[0]));
        await new Promise((r) => setTimeout(r, 25));
    }
    throw new Error(`nothing downloaded by ${click}`);
}

async function load(bytes, fileName) {
    const file = join(scratch, fileName);
    writeFileSync(file, bytes);
    const input = await page.$('#load');
    await input.uploadFile(file);
    await page.waitForFunction((f) => document.getElementById('message').textContent.includes(f), {}, fileName);
    await p.ready(page);
}

const SETTINGS = { vardek: 'Space i 1*3 e*2 j', solmir: 'Space Alt+p*2 i b*7', tigrun: 'Space r*9 Ctrl+Up*2 e*4' };

test('the settings: the terminal program bytes, kept across a reload', async () => {
    for (const [program, keys] of Object.entries(SETTINGS)) {
        const [want] = p.terminalScreens(args.build, program, [{ keys: `${keys} Esc` }]);
        await p.fresh(page, program);
        await p.type(page, `${keys} Esc`);
        assert.equal(hexOf(await stored(program)), want.saved, `${program}: stored after ESC`);
        assert.equal((await downloaded('#download')).toString('hex'), want.saved, `${program}.rem downloaded`);
        await page.reload();
        await page.waitForFunction(() => window.npn && window.npn.program);
        await p.select(page, program);
        await p.type(page, 'Space');
        const [again] = p.terminalScreens(args.build, program, [{ image: want.saved, keys: 'Space' }]);
        assert.equal(p.difference(await p.shown(page), again), null, `${program} after a reload`);
    }
});

test('a loaded file: shown as the terminal shows it, a damaged one too, a foreign one refused', async () => {
    const [design] = p.terminalScreens(args.build, 'tigrun', [{ keys: 'Space r*5 Alt+v*3 Esc' }]);
    const image = Buffer.from(design.saved, 'hex');
    // Ub not finite, Rc below its range: both keep their defaults.
    const damaged = Buffer.from(image);
    damaged.fill(0xff, 0, 10);
    damaged.fill(0, 30, 40);
    const cases = [
        { name: 'design.rem', bytes: image, stored: image },
        { name: 'damaged.rem', bytes: damaged, stored: damaged },
        { name: 'empty.rem', bytes: Buffer.alloc(0), stored: null },
    ];
    for (const c of cases) {
        await p.fresh(page, 'tigrun');
        await load(c.bytes, c.name);
        assert.equal(await stored('tigrun'), c.stored && c.stored.toString('base64'), c.name);
        await p.type(page, 'Space');
        const [want] = p.terminalScreens(args.build, 'tigrun', [
            { image: c.stored ? c.stored.toString('hex') : null, keys: 'Space' },
        ]);
        assert.equal(p.difference(await p.shown(page), want), null, `${c.name} loaded`);
    }
    // Not tigrun's: another program's settings, a file cut short, one
    // with its trailer changed.
    const vardek = Buffer.from(p.terminalScreens(args.build, 'vardek', [{ keys: 'Esc' }])[0].saved, 'hex');
    const edited = Buffer.from(image);
    edited[edited.length - 3] ^= 1;
    for (const [name, bytes] of [['vardek.rem', vardek], ['short.rem', image.subarray(1)], ['edited.rem', edited]]) {
        await p.fresh(page, 'tigrun');
        await p.type(page, 'Space r');
        const before = await p.shown(page);
        await load(bytes, name);
        const message = await page.$eval('#message', (m) => m.textContent);
        assert.equal(message, `tigrun: ${name}: ist keine Datei von tigrun`);
        assert.equal(await stored('tigrun'), null, `${name} not stored`);
        assert.deepEqual(await p.shown(page), before, `${name}: the program goes on`);
    }
});

// The program's own --report or --spice of FILE.
function terminalText(program, option, image) {
    const file = join(scratch, `${program}.rem`);
    writeFileSync(file, image);
    const run = spawnSync(join(args.build, program), [option, file], {
        encoding: 'utf8',
        env: { ...process.env, HOME: scratch, XDG_STATE_HOME: scratch },
    });
    assert.equal(run.status, 0, run.stderr);
    return run.stdout;
}

// The text with every decimal number to 15 digits: the
// netlist's full-precision values are printed from the own 80-bit Real in
// the page, as the nearest double, where an x87 build prints them as long
// double (as the arm64 build does too).
const numbersRounded = (text) =>
    text.replace(/\d+\.\d+(e[-+]\d+)?/g, (n) => Number(n).toPrecision(15));

test('report and netlist: the programs\' own --report and --spice', async () => {
    for (const [program, keys] of Object.entries(SETTINGS)) {
        await p.fresh(page, program);
        await p.type(page, keys);
        const image = Buffer.from(p.terminalScreens(args.build, program, [{ keys }])[0].saved, 'hex');
        for (const [button, option, suffix] of [['#report', '--report', '.txt'], ['#netlist', '--spice', '.cir']]) {
            const want = terminalText(program, option, image);
            await page.click(button);
            await page.waitForFunction(() => !document.getElementById('text').hidden);
            const text = await page.$eval('#text-body', (t) => t.textContent);
            assert.deepEqual(numbersRounded(text), numbersRounded(want), `${program} ${option}`);
            const file = await downloaded('#save-text');
            assert.equal(file.toString('utf8'), text, `${program}${suffix} downloaded`);
            await page.click('#close-text');
        }
        // The buttons leave the running program as it was.
        const [still] = p.terminalScreens(args.build, program, [{ keys }]);
        assert.equal(p.difference(await p.shown(page), still), null, `${program} after the buttons`);
    }
});

test('without localStorage the page works and says the values are not kept', async () => {
    const other = await browser.newPage();
    await other.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', {
            get() {
                throw new DOMException('refused', 'SecurityError');
            },
        });
    });
    await other.goto(pageUrl);
    await other.waitForFunction(() => window.npn && window.npn.program);
    await p.ready(other);
    assert.match(await other.$eval('#storage', (s) => s.textContent), /nichts speichern/);
    await p.type(other, 'Space e*3 Esc x Space');
    const [want] = p.terminalScreens(args.build, 'vardek', [
        { image: p.terminalScreens(args.build, 'vardek', [{ keys: 'Space e*3 Esc' }])[0].saved, keys: 'Space' },
    ]);
    assert.equal(p.difference(await p.shown(other), want), null, 'values kept while the page lives');
    await other.close();
});

test('served over HTTP by python3 -m http.server', async () => {
    const server = await p.serve(dirname(args.page));
    try {
        const served = await p.open(browser, server.url + args.page.split('/').pop());
        for (const program of Object.keys(SCRIPTS))
            await checkScripts(served, program, SCRIPTS[program].slice(0, 2));
        await served.close();
    } finally {
        server.stop();
    }
});

test('in Firefox (firefox-esr, headless)', async (t) => {
    let firefox;
    try {
        firefox = await p.launch(pptr, 'firefox');
    } catch (e) {
        t.skip(`firefox-esr cannot be driven here: ${e.message.split('\n')[0]}`);
        return;
    }
    try {
        const fox = await p.open(firefox, pageUrl);
        for (const program of Object.keys(SCRIPTS)) await checkScripts(fox, program, SCRIPTS[program]);
    } finally {
        await firefox.close();
    }
});
