// A static web server on a free loopback port for the page's folder, like a school's web
// space: GET and HEAD of the folder's files, nothing else. Every request is logged so that
// the test can tell what the page fetched.
import { createServer } from 'node:http';
import { readFile, readdir } from 'node:fs/promises';
import { extname, join } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
};

// prefix is the folder's path on the server ("/" or e.g. "/~teacher/physics/"); wasmType
// is what the server calls a .wasm file (old web spaces say application/octet-stream).
export async function serveFolder(root, { prefix = '/', wasmType = types['.wasm'] } = {}) {
  const files = new Set(await readdir(root));
  const log = [];
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const name = path.startsWith(prefix) ? path.slice(prefix.length) : null;
    const known = name !== null && files.has(name) && !name.includes('/');
    const allowed = req.method === 'GET' || req.method === 'HEAD';
    const status = !known ? 404 : allowed ? 200 : 405;
    log.push({ method: req.method, path, status });
    if (status !== 200) {
      res.writeHead(status).end();
      return;
    }
    const body = await readFile(join(root, name));
    const type = extname(name) === '.wasm' ? wasmType : types[extname(name)] ?? 'application/octet-stream';
    res.writeHead(200, { 'Content-Type': type, 'Content-Length': body.length });
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    url: (file) => `${origin}${prefix}${file}`,
    log,
    files,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
