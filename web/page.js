// The page: one xterm.js terminal of 80 x 25, and the program chosen at the
// top running on it as its WebAssembly module. The module's host writes the
// renderer's bytes here and waits here for the bytes of the keys; its store
// keeps NAME.rem, base64, in the browser's localStorage.
'use strict';
(() => {
    const FACTORIES = { vardek: npn_vardek, solmir: npn_solmir, tigrun: npn_tigrun };
    const STAGES = {
        vardek: 'Emitterschaltung (Verstärker)',
        solmir: 'Kollektorschaltung (Emitterfolger)',
        tigrun: 'Transistor als Schalter',
    };
    const $ = (id) => document.getElementById(id);

    // ---- the settings: NAME.rem per program ------------------------------

    // A private window may refuse localStorage, or give one that refuses
    // every write: then the values live as long as the page.
    const storage = (() => {
        try {
            const s = window.localStorage;
            s.setItem('npn-calculators/probe', '1');
            s.removeItem('npn-calculators/probe');
            return s;
        } catch (e) {
            return null;
        }
    })();
    const kept = {};
    const storeKey = (name) => `npn-calculators/${name}.rem`;
    const toBase64 = (bytes) => btoa(String.fromCharCode(...bytes));
    const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

    function loadImage(name) {
        let text = null;
        try {
            text = storage ? storage.getItem(storeKey(name)) : kept[name];
        } catch (e) {}
        if (text == null) return null;
        try {
            return fromBase64(text);
        } catch (e) {
            return null; // not base64: as if nothing were stored
        }
    }
    function saveImage(name, bytes) {
        const text = toBase64(bytes);
        if (!storage) {
            kept[name] = text;
            return true;
        }
        try {
            storage.setItem(storeKey(name), text);
            return true;
        } catch (e) {
            return false;
        }
    }
    function forgetImage(name) {
        if (storage) storage.removeItem(storeKey(name));
        else delete kept[name];
    }

    // ---- the terminal ------------------------------------------------------

    const term = new Terminal({
        cols: 80,
        rows: 25,
        scrollback: 0,
        fontFamily: '"DejaVu Sans Mono", Consolas, Menlo, monospace',
        fontSize: 16,
        cursorBlink: false,
        macOptionIsMeta: true, // Alt+letter sends ESC and the letter, as in a terminal
        theme: { background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa' },
    });
    term.open($('terminal'));
    term.loadAddon(new CanvasAddon.CanvasAddon());

    // Keys typed, waiting for the program to read them.
    let pending = [];
    let reader = null; // the running program's wait for keys, where it waits
    let waiting = false; // it waits for the next key, with none pending
    let readyCalls = [];
    const encoder = new TextEncoder();

    function takePending() {
        const n = pending.reduce((sum, b) => sum + b.length, 0);
        const all = new Uint8Array(n);
        let at = 0;
        for (const b of pending) {
            all.set(b, at);
            at += b.length;
        }
        pending = [];
        return all;
    }
    function typed(bytes) {
        pending.push(bytes);
        waiting = false;
        if (reader) reader();
    }
    term.onData((data) => typed(encoder.encode(data)));
    term.onBinary((data) => typed(Uint8Array.from(data, (c) => c.charCodeAt(0) & 0xff)));
    // xterm.js sends Alt+Up and Alt+Down as Ctrl+Up and Ctrl+Down outside
    // macOS; a terminal sends them as they are, and tigrun tells them apart.
    term.attachCustomKeyEventHandler((ev) => {
        const arrow = { ArrowUp: 'A', ArrowDown: 'B' }[ev.key];
        if (!arrow || !ev.altKey || ev.ctrlKey || ev.metaKey) return true;
        if (ev.type === 'keydown') {
            ev.preventDefault();
            typed(encoder.encode(`\x1b[1;${ev.shiftKey ? 4 : 3}${arrow}`));
        }
        return false;
    });

    // Every key so far read and handled, the program waiting, and what it
    // wrote parsed by xterm.js.
    function checkReady() {
        if (!waiting || pending.length || !readyCalls.length) return;
        const calls = readyCalls;
        readyCalls = [];
        term.write('', () => calls.forEach((resolve) => resolve()));
    }

    // ---- the programs ------------------------------------------------------

    // After xterm.js has parsed a frame: the time of the first (the
    // benchmark's first intro screen) and the benchmark's hook.
    function written() {
        window.npn.firstFrameMs ??= performance.now();
        window.npn.onWritten?.();
    }

    let running = null; // { name, module, alive }
    let generation = 0;

    // The hooks of one module; those of a module no longer shown do nothing
    // and its waits never end.
    function hooks(name, alive, store) {
        return {
            npnStore: store,
            npnWrite(bytes) {
                if (alive()) term.write(bytes, written);
            },
            npnUnread(bytes) {
                if (alive()) pending.unshift(bytes);
            },
            npnKeys(timeout) {
                if (!alive()) return new Promise(() => {});
                if (pending.length) return Promise.resolve(takePending());
                return new Promise((resolve) => {
                    let timer = null;
                    reader = () => {
                        reader = null;
                        clearTimeout(timer);
                        resolve(takePending());
                    };
                    if (timeout >= 0) {
                        timer = setTimeout(() => {
                            reader = null;
                            resolve(new Uint8Array(0));
                        }, timeout);
                    } else {
                        waiting = true;
                        checkReady();
                    }
                });
            },
            print: () => {},
            printErr: (line) => console.warn(`${name}: ${line}`),
        };
    }

    function liveStore(name) {
        return {
            load: () => loadImage(name),
            save: (bytes) => saveImage(name, bytes),
        };
    }

    // The program from its intro screen, with its stored values.
    async function select(name) {
        if (!FACTORIES[name]) throw new Error(`no program ${name}`);
        const mine = ++generation;
        const alive = () => mine === generation;
        running = null;
        reader = null;
        waiting = false;
        pending = [];
        window.npn.program = name;
        for (const b of document.querySelectorAll('#programs button'))
            b.setAttribute('aria-pressed', String(b.dataset.program === name));
        $('stage').textContent = STAGES[name];
        $('download').textContent = `${name}.rem herunterladen`;
        document.title = `${name}: npn-Rechner`;
        const module = await FACTORIES[name](hooks(name, alive, liveStore(name)));
        if (!alive()) return;
        running = { name, module, alive };
        term.reset();
        term.focus();
        module.ccall('npn_run', null, [], [], { async: true });
    }

    // The settings image of the values the running program holds now.
    function currentImage() {
        const m = running.module;
        const n = m._npn_image();
        const at = m._npn_buffer();
        return m.HEAPU8.slice(at, at + n);
    }

    // The --report or --spice text of the design on the screen: worked out
    // by a module of its own started on that design, so the running one is
    // not disturbed.
    async function designText(entry) {
        const { name } = running;
        const image = currentImage();
        const lines = [];
        const module = await FACTORIES[name]({
            npnStore: { load: () => image, save: () => true },
            print: (line) => lines.push(line),
            printErr: (line) => console.warn(`${name}: ${line}`),
        });
        module[entry]();
        return lines.join('\n') + '\n';
    }

    function download(fileName, data, type) {
        const url = URL.createObjectURL(new Blob([data], { type }));
        const a = document.createElement('a');
        a.href = url;
        a.download = fileName;
        document.body.append(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 1000);
    }

    function tell(text, refused = false) {
        $('message').textContent = text;
        $('message').className = refused ? 'refused' : '';
    }

    let shownText = null;
    async function showText(entry, suffix, what) {
        const text = await designText(entry);
        const fileName = `${running.name}${suffix}`;
        shownText = { fileName, text };
        $('text-body').textContent = text;
        $('save-text').textContent = `${fileName} herunterladen`;
        $('text').hidden = false;
        tell(what);
        term.focus();
    }

    // A file of this program's settings, or an empty one, becomes the stored
    // design and the program starts again on it; any other file is refused,
    // as the terminal program refuses a named FILE that is not its own.
    async function loadFile(file) {
        const name = running.name;
        const bytes = new Uint8Array(await file.arrayBuffer());
        const m = running.module;
        const at = m._npn_buffer();
        m.HEAPU8.set(bytes.subarray(0, 256), at);
        if (!m._npn_is_image(bytes.length)) {
            tell(`${name}: ${file.name}: ist keine Datei von ${name}`, true);
            term.focus();
            return;
        }
        if (bytes.length) saveImage(name, bytes);
        else forgetImage(name);
        tell(`${file.name} geladen.`);
        await select(name);
    }

    window.npn = {
        term,
        program: null,
        select: (name) => select(name),
        ready: () =>
            new Promise((resolve) => {
                readyCalls.push(resolve);
                checkReady();
            }),
        // Called after xterm.js has parsed each frame (the benchmark's mark).
        onWritten: null,
        firstFrameMs: null,
    };

    for (const b of document.querySelectorAll('#programs button'))
        b.addEventListener('click', () => select(b.dataset.program));
    $('download').addEventListener('click', () => {
        download(`${running.name}.rem`, currentImage(), 'application/octet-stream');
        term.focus();
    });
    $('load').addEventListener('change', (event) => {
        const file = event.target.files[0];
        event.target.value = '';
        if (file) loadFile(file);
    });
    $('report').addEventListener('click', () => showText('_npn_report', '.txt', ''));
    $('netlist').addEventListener('click', () => showText('_npn_netlist', '.cir', ''));
    $('save-text').addEventListener('click', () => {
        download(shownText.fileName, shownText.text, 'text/plain;charset=utf-8');
        term.focus();
    });
    $('close-text').addEventListener('click', () => {
        $('text').hidden = true;
        term.focus();
    });
    $('storage').textContent = storage
        ? 'Die Werte bleiben in diesem Browser gespeichert.'
        : 'Dieser Browser lässt die Seite nichts speichern: die Werte gehen beim Schließen verloren.';

    const first = location.hash.slice(1);
    select(FACTORIES[first] ? first : 'vardek');
})();
