// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The quiz's page: the loading indicator, the messages of a browser that lacks what the quiz
// needs or of a program that failed, and the end of the test. Qt's loader (qtLoad, from
// qtloader.js) runs the program; its two files (geometry-quiz.js and geometry-quiz.wasm) are
// fetched here, the module downloaded and compiled in a worker that counts it for the progress
// bar, or, in the single file that opens from disk, taken from the copies it carries
// (window.quizFiles).
"use strict";

const page = document.getElementById("page");
const statusLine = document.getElementById("status");
const progress = document.getElementById("progress");
const screen = document.getElementById("screen");
// What the build wrote into the page: the program's size, and the zip the page came in.
const { wasmSize, zipName } = document.body.dataset;
// Whether the page still stands as while loading: no message and no end of the test yet.
let loadingShown = true;

// Each word on a failure tells the student what to do, then, on a line of its own, the teacher
// what to fix; the browser's own detail, in English as it comes, ends the teacher's sentence,
// in brackets.
function failureWords(student, teacher, detail) {
    detail = detail ? String(detail).trim().replace(/\.+$/, "") : "";
    return `${student}\nУчителю: ${teacher.replace(/\.$/, "")}` + (detail ? ` (${detail})` : "")
        + ".";
}

const newBrowsers = "Chrome, Яндекс Браузера, Edge, Firefox или Safari";

let sayLater = 0;

function say(text, loading) {
    // A live region read nothing of what it got while hidden: once the page shows again (the
    // end of the test), its words come a moment after it, to be read as they come.
    const hidden = page.style.display === "none";
    clearTimeout(sayLater);
    statusLine.textContent = hidden ? "" : text;
    if (hidden)
        sayLater = setTimeout(() => { statusLine.textContent = text; }, 100);
    loadingShown = loading;
    progress.style.display = loading ? "" : "none";
    page.style.display = "";
    screen.style.display = "none";
    if (!loading) {
        // The program has ended: the elements it kept beside the screen (the one it typed
        // through, its live region) go with it, so that nothing of it stays focused or read.
        for (const element of [...document.body.children])
            if (element !== page && element !== screen && element.tagName !== "SCRIPT")
                element.remove();
    }
}

// Called by the program when the test ends: a page cannot close itself.
window.quizEnded = function (exitCode) {
    // Words that fit a page of its own and one a learning platform opened in place of the
    // course's page alike.
    const back = "Чтобы вернуться, нажмите в браузере «Назад» или закройте вкладку.";
    say((exitCode === 0 ? "Тест окончен. " : "Тест прерван из-за ошибки. ") + back, false);
};

function programFailed(detail) {
    if (!loadingShown && screen.style.display === "none")
        return; // the test has already ended, and the page says so
    // A site whose Content-Security-Policy forbids compiling WebAssembly: reloading cannot help.
    if (/Content.Security.Policy|unsafe-eval|blocked by CSP/i.test(detail || "")) {
        say(failureWords("Этот сайт не даёт тесту запуститься. Скажите об этом учителю.",
            "в заголовке Content-Security-Policy сайта, в правиле script-src, нужно разрешение "
            + "'wasm-unsafe-eval'; его добавляет администратор сайта. Без него тест открывается "
            + "файлом geometry-quiz.html с диска.", detail), false);
        return;
    }
    say(failureWords("В тесте произошла ошибка, и он остановился. Обновите страницу (клавиша "
        + "F5), чтобы начать заново; если ошибка повторится, скажите учителю.",
        "если обновление не помогает, откройте тест в другом браузере; если ошибка и там, "
        + "перешлите текст в скобках тому, от кого получили тест.", detail), false);
}

function downloadFailed(detail) {
    say(failureWords("Тест не загрузился. Обновите страницу (клавиша F5); если тест так и не "
        + "появится, скажите учителю.",
        `проверьте, что на сервере лежат все файлы папки «site» из архива ${zipName}.zip и `
        + "что сервер доступен.", detail), false);
}

// What the program needs of a browser, each with its name for the message where it is missing.
// The oldest browsers that have all of them are in the README. Promise.any stands for the
// JavaScript of 2021 that Qt's loader is written in (the same first versions).
const needs = [
    ["WebAssembly", () => typeof WebAssembly === "object"
                          && typeof WebAssembly.instantiate === "function"],
    ["BigInt64Array", () => typeof BigInt64Array === "function"],
    ["JavaScript ES2021", () => typeof Promise.any === "function"],
];
// The single file unpacks the program it carries.
const fileNeeds = [["DecompressionStream", () => typeof DecompressionStream === "function"]];

function lacking() {
    const missing = [...needs, ...(window.quizFiles ? fileNeeds : [])]
        .filter(([, present]) => !present()).map(([name]) => name);
    if (missing.length === 0)
        return null;
    const floors = window.quizFiles ? "Chrome или Edge 85, Firefox 113, Safari 16.4"
                                    : "Chrome или Edge 85, Firefox 79, Safari 15";
    // Without WebAssembly a browser may be new but have it switched off.
    const student = missing[0] === "WebAssembly"
        ? `Этот браузер не умеет запускать тест. Откройте тест в новой версии ${newBrowsers}; `
          + "если такого браузера нет, скажите учителю."
        : `Этот браузер слишком стар для теста. Откройте тест в новой версии ${newBrowsers}; `
          + "если такого браузера нет, скажите учителю.";
    const teacher = `тесту нужен ${floors} или новее`
        + (missing[0] === "WebAssembly" ? ", с включённым WebAssembly." : ".");
    return failureWords(student, teacher, `нет ${missing.join(", ")}`);
}

async function unpacked(base64) {
    const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(stream).arrayBuffer();
}

class LoadFailure extends Error {
    constructor(message, download) {
        super(message);
        this.download = download;
    }
}

// The program's module, downloaded and compiled on the page's thread, with the bar left running.
function compiledHere(url) {
    progress.removeAttribute("value");
    return fetch(url).then(response => {
        if (!response.ok)
            throw new LoadFailure(`${response.status} ${response.statusText}`, true);
        return response.arrayBuffer();
    }, error => { throw new LoadFailure(String(error), true); })
        .then(bytes => WebAssembly.compile(bytes));
}

// The program's module, compiling as it downloads, in download-worker.js (a file of the site's
// own, which a Content-Security-Policy of 'self' allows). A browser without streams in workers
// (older Firefox), or a site whose policy forbids the worker, downloads it on the page's thread.
function compiledModule(name) {
    const url = new URL(name, location.href).href;
    if (typeof Worker !== "function" || typeof TransformStream !== "function")
        return compiledHere(url);
    let worker;
    try {
        worker = new Worker("download-worker.js");
    } catch {
        return compiledHere(url);
    }
    return new Promise((resolve, reject) => {
        worker.onerror = event => {
            event.preventDefault();
            worker.terminate();
            compiledHere(url).then(resolve, reject);
        };
        worker.onmessage = ({ data }) => {
            if ("step" in data)
                progress.value = Math.max(progress.value, data.step / 20);
            else if ("module" in data) {
                // Compiled means downloaded whole, though the compiler may finish before the
                // worker has counted the last pieces, whose steps then never go back.
                progress.value = 1;
                resolve(data.module);
            } else
                reject(new LoadFailure(data.failure, data.download));
        };
        worker.postMessage({ url, total: Number(wasmSize) });
    });
}

function loadScript(source) {
    return new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = source;
        script.onload = resolve;
        script.onerror = () => reject(new LoadFailure(`${source.split("/").pop()}: не загружен`, true));
        document.body.appendChild(script);
    });
}

// The program's two parts: the module, and its JavaScript half, which defines the entry.
function programParts() {
    if (window.quizFiles) {
        const module = unpacked(window.quizFiles["geometry-quiz.wasm"])
            .then(bytes => WebAssembly.compile(bytes));
        const script = unpacked(window.quizFiles["geometry-quiz.js"]).then(text => loadScript(
            URL.createObjectURL(new Blob([text], { type: "text/javascript" }))));
        return { module, script };
    }
    progress.value = 0; // counted from here; until now it only showed that the page loads
    // Qt's loader, loaded here rather than by the page, so that a missing file is told as one.
    const script = loadScript("qtloader.js").then(() => loadScript("geometry-quiz.js"));
    return { module: compiledModule("geometry-quiz.wasm"), script };
}

async function start() {
    const missing = lacking();
    if (missing) {
        say(missing, false);
        return;
    }
    if (location.protocol === "file:" && !window.quizFiles) {
        say(failureWords("Эту страницу нельзя открыть прямо с диска. Откройте файл "
            + "geometry-quiz.html, который лежит рядом с папкой «site», или скажите учителю.",
            "с диска открывается только geometry-quiz.html, а папку «site» кладут на "
            + "веб-сервер.", "браузер не даёт странице с диска загрузить программу из соседнего "
            + "файла"), false);
        return;
    }
    const { module, script } = programParts();
    try {
        // A policy of the page's own (a <meta> one), which the worker does not have, may forbid
        // WebAssembly here though the worker compiled the program: a module of nothing, compiled
        // on the page, says so at once, where Qt's loader would wait for ever.
        await WebAssembly.compile(new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0, 0, 0]));
        await Promise.all([module, script]);
        await qtLoad({
            qt: {
                containerElements: [screen],
                entryFunction: window.geometry_quiz_entry,
                module,
                onLoaded: () => {
                    page.style.display = "none";
                    screen.style.display = "block";
                },
                onExit: ({ code, crashed, text }) => {
                    if (crashed)
                        programFailed(text);
                    else if (loadingShown)
                        window.quizEnded(code || 0);
                },
            },
        });
    } catch (error) {
        if (error === "unwind")
            return; // the program's event loop took over: a normal start
        if (error instanceof LoadFailure && error.download)
            downloadFailed(error.message);
        else
            programFailed(String(error && error.message || error));
    }
}

// A trap in the program (a WebAssembly RuntimeError) reaches the page as an uncaught error:
// the program has stopped, and the screen would stand frozen.
window.addEventListener("error", event => {
    if (typeof WebAssembly === "object" && event.error instanceof WebAssembly.RuntimeError)
        programFailed(String(event.error));
});

window.addEventListener("load", start);
