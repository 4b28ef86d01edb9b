// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The quiz's page: the loading indicator, the messages of a browser that lacks what the quiz
// needs, and the end of the test. Qt's loader (qtloader.js) runs the program; the program's two
// files (geometry-quiz.js and geometry-quiz.wasm) are fetched here, counted for the progress
// bar, or, in the single file that opens from disk, taken from the copies it carries
// (window.quizFiles).
"use strict";

const page = document.getElementById("page");
const statusLine = document.getElementById("status");
const progress = document.getElementById("progress");
const screen = document.getElementById("screen");

function say(text, loading) {
    statusLine.textContent = text;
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

// Counted as it passes on to the compiler, which compiles while it downloads. The total is the
// uncompressed size, written in at build time: a server may send it compressed.
function counted(response) {
    const total = Number(document.body.dataset.wasmSize);
    let received = 0;
    let shown = 0;
    const passing = response.body.pipeThrough(new TransformStream({
        transform(chunk, onward) {
            onward.enqueue(chunk);
            received += chunk.length;
            // The bar is drawn again only when it has grown by a step: every update of it
            // costs the page a style pass while the program downloads.
            const step = Math.floor(20 * received / total);
            if (step > shown) {
                shown = step;
                progress.value = Math.min(step / 20, 1);
            }
        },
    }));
    return new Response(passing, { headers: { "Content-Type": "application/wasm" } });
}

async function download(name) {
    if (window.quizFiles)
        return new Response(await unpacked(window.quizFiles[name]),
                            { headers: { "Content-Type": typeOf(name) } });
    const response = await ownFetch(name, { signal: stopDownloads.signal });
    return name.endsWith(".wasm") && response.ok && response.body ? counted(response) : response;
}

// The files are fetched, and the program compiled, from the moment the page is read, while Qt's
// loader still waits for the page to load and then checks the browser; the loader is handed
// what was started here.
const programFileNames = ["geometry-quiz.js", "geometry-quiz.wasm"];
const programFiles = new Map();
if (typeof WebAssembly === "object" && typeof WebAssembly.compileStreaming === "function"
        && (!window.quizFiles || typeof DecompressionStream === "function")) {
    for (const name of programFileNames) {
        const file = download(name);
        file.catch(() => {}); // the loader reports a failed download, if it still asks for it
        programFiles.set(name, file);
    }
    const compileStreaming = WebAssembly.compileStreaming.bind(WebAssembly);
    const started = new WeakMap(); // response → the module compiling from it
    programFiles.get("geometry-quiz.wasm").then(response => {
        if (!response.ok)
            return; // the loader reports it
        const module = compileStreaming(response);
        module.catch(() => {}); // the loader reports it, once it asks for the module
        started.set(response, module);
    }, () => {});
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

function start() {
    if (window.quizFiles && typeof DecompressionStream !== "function") {
        say("Этот браузер слишком стар для файла теста. Откройте его в новой версии Chrome, "
            + "Firefox, Edge или Safari.", false);
        return;
    }
    const loader = QtLoader({
        canvasElements: [screen],
        showLoader: () => say("Тест загружается…", true),
        showError: text => {
            stopDownloads.abort();
            say(lacking(String(text)), false);
        },
        showExit: () => {
            if (statusLine.textContent === "Тест загружается…")
                window.quizEnded(loader.exitCode || 0);
        },
        showCanvas: () => {
            page.style.display = "none";
            screen.style.display = "block";
        },
    });
    loader.loadEmscriptenModule("geometry-quiz");
}

window.addEventListener("load", start);
