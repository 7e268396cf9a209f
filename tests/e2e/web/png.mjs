// Reads an 8-bit, non-interlaced PNG (RGB or RGBA, the kinds that the headless driver, a
// canvas and a screenshot write) into RGBA bytes, so that frames compare pixel for pixel.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the per-row filters of the PNG format in place of a fresh buffer.
function unfilter(raw, width, height, channels) {
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = y * (stride + 1) + 1, row = y * stride, prev = row - stride;
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[row + i - channels] : 0;
      const b = y > 0 ? out[prev + i] : 0;
      const c = y > 0 && i >= channels ? out[prev + i - channels] : 0;
      const predictors = [0, a, b, (a + b) >> 1, paeth(a, b, c)];
      if (filter > 4) throw new Error(`PNG row ${y}: unknown filter ${filter}`);
      out[row + i] = (raw[src + i] + predictors[filter]) & 0xff;
    }
  }
  return out;
}

export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(signature)) throw new Error('not a PNG');
  let width = 0, height = 0, channels = 0;
  const idat = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const data = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      const [depth, colour, , , interlace] = data.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6)) {
        throw new Error(`unsupported PNG: depth ${depth}, colour ${colour}, interlace ${interlace}`);
      }
      channels = colour === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      idat.push(data);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const pixels = unfilter(inflateSync(Buffer.concat(idat)), width, height, channels);
  if (channels === 4) return { width, height, rgba: pixels };
  const rgba = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0, j = 0; i < pixels.length; i += 3, j += 4) pixels.copy(rgba, j, i, i + 3);
  return { width, height, rgba };
}

// The pixels of two images that differ (alpha ignored), and the first of them.
export function compareImages(a, b) {
  if (a.width !== b.width || a.height !== b.height) {
    return { differing: -1, first: `size ${a.width}x${a.height} against ${b.width}x${b.height}` };
  }
  let differing = 0, first = null;
  for (let i = 0; i < a.rgba.length; i += 4) {
    if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
      if (first === null) {
        const p = i / 4;
        first = `(${p % a.width}, ${Math.floor(p / a.width)})`;
      }
      ++differing;
    }
  }
  return { differing, first };
}

// Whether any pixel inside the rectangle {x, y, w, h} differs between two images.
export function regionDiffers(a, b, r) {
  for (let y = r.y; y < r.y + r.h; ++y) {
    for (let x = r.x; x < r.x + r.w; ++x) {
      const i = (y * a.width + x) * 4;
      if (a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2]) {
        return true;
      }
    }
  }
  return false;
}

// The image with every pixel a k x k block, as the window shows its frame at a whole factor.
export function enlarged(image, k) {
  const width = image.width * k, height = image.height * k;
  const rgba = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const from = ((Math.floor(y / k) * image.width) + Math.floor(x / k)) * 4;
      image.rgba.copy(rgba, (y * width + x) * 4, from, from + 4);
    }
  }
  return { width, height, rgba };
}

// The part of an image from (x, y) of width x height pixels.
export function cropped(image, x, y, width, height) {
  const rgba = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = ((y + row) * image.width + x) * 4;
    image.rgba.copy(rgba, row * width * 4, from, from + width * 4);
  }
  return { width, height, rgba };
}
