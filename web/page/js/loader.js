// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the core module in the form the browser runs best. Where the engine can suspend
// WebAssembly itself (JavaScript promise integration), hc11web-engine: the calls into the
// page that wait become suspending imports, and the exports that can reach them return
// promises. Elsewhere hc11web, whose Asyncify instrumentation unwinds the core's stack
// around each wait and costs on every call. `?suspend=asyncify` in the page's address
// takes the second where the first would do (the browser tests run both).

// The page's calls that wait (web/src/PageBridge.cpp) and the core's entries that can
// reach one.
const kWaitingImports = ['web_show_message', 'web_ask_input', 'web_ask_open', 'web_ask_save', 'web_pause',
  'web_wait_for_event'];
const kWaitingExports = ['hc11_start', 'hc11_pump', 'hc11_speed_trial'];

export function engineSuspends() {
  return typeof WebAssembly.Suspending === 'function' && typeof WebAssembly.promising === 'function';
}

function chosenSuspension() {
  const asked = new URLSearchParams(location.search).get('suspend');
  return asked === 'asyncify' || !engineSuspends() ? 'asyncify' : 'engine';
}

// Instantiates the engine build with its waiting calls wrapped, for the loader's
// instantiateWasm hook.
function instantiateSuspending(url) {
  return (imports, receiveInstance) => {
    const env = imports.env;
    for (const name of kWaitingImports) env[name] = new WebAssembly.Suspending(env[name]);
    const compiled = WebAssembly.instantiateStreaming(fetch(url), imports)
      // A server that sends the module under another type than application/wasm.
      .catch(() => fetch(url).then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports)));
    compiled.then(({ instance, module }) => {
      const exports = { ...instance.exports };
      for (const name of kWaitingExports) exports[name] = WebAssembly.promising(instance.exports[name]);
      receiveInstance({ exports }, module);
    }, (error) => {
      document.getElementById('loading').textContent = `The simulator could not be loaded: ${error}`;
    });
    return {};
  };
}

// The module, created with `page` as its Module.page, and `enter(name, returnType, args)`,
// which calls an export that may wait and resolves to its result (a number, or a string
// for returnType 'string').
export async function loadCore(page) {
  const suspension = chosenSuspension();
  if (suspension === 'engine') {
    const { default: create } = await import('../hc11web-engine.js');
    const wasm = new URL('../hc11web-engine.wasm', import.meta.url);
    const module = await create({ page, instantiateWasm: instantiateSuspending(wasm) });
    const enter = async (name, returnType, args = []) => {
      const result = await module[`_${name}`](...args);
      return returnType === 'string' ? module.UTF8ToString(result) : result;
    };
    return { module, enter, suspension };
  }
  const { default: create } = await import('../hc11web.js');
  const module = await create({ page });
  const enter = (name, returnType, args = []) =>
    module.ccall(name, returnType, args.map(() => 'number'), args, { async: true });
  return { module, enter, suspension };
}
