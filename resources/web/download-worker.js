// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The geometry quiz developers
// The worker that downloads and compiles the quiz's program for its page (page.js): it counts
// the download for the progress bar as it passes on to the compiler, off the page's thread. The
// total is the uncompressed size, written into the page at build time: a server may send it
// compressed.
"use strict";
self.onmessage = async ({ data: { url, total } }) => {
    try {
        const response = await fetch(url);
        if (!response.ok) {
            postMessage({ failure: `${response.status} ${response.statusText}`, download: true });
        } else {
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
        postMessage({ failure: String(error), download: error instanceof TypeError });
    }
    close();
};
