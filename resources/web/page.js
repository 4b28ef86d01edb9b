// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The quiz's page: the loading indicator, the messages of a browser that lacks what the quiz
// needs, and the end of the test. Qt's loader (qtloader.js) runs the program; the program's two
// files (geometry-quiz.js and geometry-quiz.wasm) are fetched here, the module downloaded and
// compiled in a worker that counts it for the progress bar, or, in the single file that opens
// from disk, taken from the copies it carries (window.quizFiles).
"use strict";

const page = document.getElementById("page");
const statusLine = document.getElementById("status");
const progress = document.getElementById("progress");
const screen = document.getElementById("screen");
// The page's own words while the program loads, as index.html first shows them.
const loadingText = statusLine.textContent;
// Whether the page still stands as while loading: no message and no end of the test yet.
let loadingShown = true;

function say(text, loading) {
    statusLine.textContent = text;
    loadingShown = loading;
    progress.style.display = loading ? "" : "none";
    page.style.display = "";
    screen.style.display = "none";
}

// Called by the program when the test ends: a page cannot close itself.
window.quizEnded = function (exitCode) {
    say(exitCode === 0 ? "Тест окончен. Эту страницу можно закрыть."
                       : "Тест прерван из-за ошибки. Эту страницу можно закрыть.", false);
};

async function unpacked(base64) {
    const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(stream).arrayBuffer();
}

const typeOf = name => name.endsWith(".wasm") ? "application/wasm" : "text/javascript";
const ownFetch = window.fetch.bind(window);
const stopDownloads = new AbortController();

// The worker that downloads and compiles the program: it counts the download for the progress
// bar as it passes on to the compiler, off the page's thread, where Qt's loader meanwhile checks
// the browser and would hold the counting up. The total is the uncompressed size, written in
// at build time: a server may send it compressed.
function downloadAndCompile() {
    self.onmessage = async ({ data: { url, total } }) => {
        try {
            const response = await fetch(url);
            postMessage({ status: response.status, statusText: response.statusText });
            if (response.ok) {
                let received = 0;
                let shown = 0;
                const passing = response.body.pipeThrough(new TransformStream({
                    transform(chunk, onward) {
                        onward.enqueue(chunk);
                        received += chunk.length;
                        // Twenty steps: every redraw of the bar costs the page a style pass.
                        const step = Math.min(Math.floor(20 * received / total), 20);
                        if (step > shown) {
                            shown = step;
                            postMessage({ step });
                        }
                    },
                }));
                postMessage({ module: await WebAssembly.compileStreaming(
                    new Response(passing, { headers: { "Content-Type": "application/wasm" } })) });
            }
        } catch (error) {
            postMessage({ failure: String(error) });
        }
        close();
    };
}

// The program's module, from the worker: the response Qt's loader is handed (its status,
// without a body) and the module compiling from it.
function compiledInWorker(name) {
    const worker = new Worker(URL.createObjectURL(new Blob(
        [`(${downloadAndCompile})();`], { type: "text/javascript" })));
    stopDownloads.signal.addEventListener("abort", () => worker.terminate());
    let answered, compiled;
    const response = new Promise((resolve, reject) => { answered = { resolve, reject }; });
    const module = new Promise((resolve, reject) => { compiled = { resolve, reject }; });
    worker.onmessage = ({ data }) => {
        if ("status" in data)
            answered.resolve(new Response(null, data));
        else if ("step" in data)
            progress.value = data.step / 20;
        else if ("module" in data)
            compiled.resolve(data.module);
        else
            [answered, compiled].forEach(promise => promise.reject(new TypeError(data.failure)));
    };
    worker.postMessage({ url: new URL(name, location.href).href,
                         total: Number(document.body.dataset.wasmSize) });
    return { response, module };
}

async function download(name) {
    if (window.quizFiles)
        return new Response(await unpacked(window.quizFiles[name]),
                            { headers: { "Content-Type": typeOf(name) } });
    return ownFetch(name, { signal: stopDownloads.signal });
}

// The files are fetched, and the program compiled, from the moment the page is read, while Qt's
// loader still waits for the page to load and then checks the browser; the loader is handed
// what was started here.
const programFileNames = ["geometry-quiz.js", "geometry-quiz.wasm"];
const programFiles = new Map();
if (typeof WebAssembly === "object" && typeof WebAssembly.compileStreaming === "function"
        && (!window.quizFiles || typeof DecompressionStream === "function")) {
    const compileStreaming = WebAssembly.compileStreaming.bind(WebAssembly);
    const started = new WeakMap(); // response → the module compiling from it
    const inWorker = !window.quizFiles && typeof Worker === "function";
    for (const name of programFileNames) {
        const program = name.endsWith(".wasm") && inWorker ? compiledInWorker(name) : null;
        const file = program ? program.response : download(name);
        file.catch(() => {}); // the loader reports a failed download, if it still asks for it
        programFiles.set(name, file);
        if (name.endsWith(".wasm")) {
            file.then(response => {
                if (!response.ok)
                    return; // the loader reports it
                const module = program ? program.module : compileStreaming(response);
                module.catch(() => {}); // the loader reports it, once it asks for the module
                started.set(response, module);
            }, () => {});
        }
    }
    WebAssembly.compileStreaming = source => started.get(source) || compileStreaming(source);
}

window.fetch = function (resource, options) {
    const name = String(resource).split("/").pop();
    const started = programFiles.get(name);
    programFiles.delete(name); // a body is read once: a second request fetches anew
    if (started)
        return started;
    return programFileNames.includes(name) ? download(name) : ownFetch(resource, options);
};

// What Qt's loader found lacking in the browser, in Russian.
function lacking(text) {
    if (/WebAssembly/.test(text))
        return "Этот браузер не умеет запускать WebAssembly, а тест без него не работает. "
            + "Откройте тест в новой версии Chrome, Firefox, Edge или Safari.";
    if (/WebGL/.test(text))
        return "В этом браузере выключен или недоступен WebGL, а тест без него не работает. "
            + "Включите аппаратное ускорение в настройках браузера или откройте тест в другом.";
    return "Тест не удалось загрузить: " + text;
}

// Qt's loader checks four times that WebGL works, each time with a context on a new canvas,
// which the browser builds in full, its GPU process too, while the program compiles: the
// first check's answer stands for the other three.
function checkingWebGLOnce(run) {
    const getContext = HTMLCanvasElement.prototype.getContext;
    const answers = new Map(); // context type → the context the first check got, or null
    HTMLCanvasElement.prototype.getContext = function (type, ...options) {
        if (this.isConnected || !String(type).includes("webgl"))
            return getContext.call(this, type, ...options);
        if (!answers.has(type))
            answers.set(type, getContext.call(this, type, ...options));
        return answers.get(type);
    };
    try {
        run();
    } finally {
        HTMLCanvasElement.prototype.getContext = getContext;
    }
}

function start() {
    if (window.quizFiles && typeof DecompressionStream !== "function") {
        say("Этот браузер слишком стар для файла теста. Откройте его в новой версии Chrome, "
            + "Firefox, Edge или Safari.", false);
        return;
    }
    checkingWebGLOnce(() => {
        const loader = QtLoader({
            canvasElements: [screen],
            showLoader: () => say(loadingText, true),
            showError: text => {
                stopDownloads.abort();
                say(lacking(String(text)), false);
            },
            showExit: () => {
                if (loadingShown)
                    window.quizEnded(loader.exitCode || 0);
            },
            showCanvas: () => {
                page.style.display = "none";
                screen.style.display = "block";
            },
        });
        loader.loadEmscriptenModule("geometry-quiz");
    });
}

window.addEventListener("load", start);
