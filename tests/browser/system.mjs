// What the browser tests ask of the system they run on: programs on PATH, a
// free port, the CPU time a browser's processes have used, and how long to
// wait.

import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

export const kSkipped = 77;

// In ms: how long a test waits for the page, a browser or a display before it
// gives up, the same patience as the other tests', read from their header.
export const kPatience = (() => {
  const header = fs.readFileSync(new URL('../support/patience.h', import.meta.url), 'utf8');
  const seconds = /kPatience\{(\d+)\}/.exec(header);
  if (!seconds) throw new Error('tests/support/patience.h gives no kPatience{SECONDS}');
  return Number(seconds[1]) * 1000;
})();

// Ends a test that cannot run here with status 77, which CTest reports as
// skipped.
export function skip(reason) {
  console.log(`SKIP: ${reason}`);
  process.exit(kSkipped);
}

// The first of `names` that is an executable file in a folder of PATH.
export function findOnPath(names) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(folder, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {
        // not in this folder
      }
    }
  }
  return null;
}

// A port of 127.0.0.1 that nothing listens on just now.
export async function freePort() {
  const probe = net.createServer();
  await new Promise((resolve) => probe.listen(0, '127.0.0.1', resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// The CPU seconds (user and system) that the processes `roots` and all their
// descendants have used so far, from /proc.
export function cpuSecondsOfTrees(roots) {
  const processes = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue;  // ended meanwhile
    }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    processes.push({ pid: Number(entry), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
  }
  const inTree = new Set(roots);
  for (let grown = true; grown;) {
    grown = false;
    for (const { pid, parent } of processes) {
      if (inTree.has(parent) && !inTree.has(pid)) {
        inTree.add(pid);
        grown = true;
      }
    }
  }
  const ticksPerSecond = 100;
  return processes.filter(({ pid }) => inTree.has(pid)).reduce((sum, { ticks }) => sum + ticks, 0) / ticksPerSecond;
}
