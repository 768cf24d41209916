// A small client of the W3C WebDriver protocol over HTTP: one session of a
// driver listening on 127.0.0.1, and the few commands the browser tests use.

// The values WebDriver gives the keys that are not characters.
const kKeyValues = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017',
  Meta: '\uE03D',
};
for (let number = 1; number <= 12; ++number) kKeyValues[`F${number}`] = String.fromCharCode(0xE030 + number);

export function keyValue(key) {
  if (kKeyValues[key]) return kKeyValues[key];
  if (Array.from(key).length !== 1) throw new Error(`no WebDriver value for the key ${key}`);
  return key;
}

// The reference WebDriver gives an element in its answers.
const kElement = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriverSession {
  static async create(port, capabilities) {
    const driver = `http://127.0.0.1:${port}`;
    const { sessionId } = await send('POST', `${driver}/session`, { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(`${driver}/session/${sessionId}`);
  }

  constructor(base) {
    this.base = base;
  }

  command(method, where, body) {
    return send(method, `${this.base}${where}`, body);
  }

  setWindowRect(width, height) {
    return this.command('POST', '/window/rect', { width, height });
  }

  navigate(url) {
    return this.command('POST', '/url', { url });
  }

  refresh() {
    return this.command('POST', '/refresh', {});
  }

  back() {
    return this.command('POST', '/back', {});
  }

  forward() {
    return this.command('POST', '/forward', {});
  }

  // Runs a function body in the page with `args` as its arguments; a promise
  // it returns is waited for.
  execute(body, args) {
    return this.command('POST', '/execute/sync', { script: body, args });
  }

  async click(selector) {
    const element = await this.command('POST', '/element', { using: 'css selector', value: selector });
    await this.command('POST', `/element/${element[kElement]}/click`, {});
  }

  // Presses `key` with the `modifiers` held, and lets all go.
  performKeys(key, modifiers) {
    const downs = [...modifiers, key].map((name) => ({ type: 'keyDown', value: keyValue(name) }));
    const ups = [key, ...[...modifiers].reverse()].map((name) => ({ type: 'keyUp', value: keyValue(name) }));
    return this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [...downs, ...ups] }] });
  }

  async screenshot() {
    return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
  }

  end() {
    return this.command('DELETE', '');
  }
}

async function send(method, url, body) {
  const response = await fetch(url, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${new URL(url).pathname}: ${value.error}: ${value.message}`);
  return value;
}
