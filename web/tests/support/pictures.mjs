// Compares two PNG pictures of the same size inside the browser (which decodes them). Besides
// the share of pixels that differ by more than `threshold` on a channel, it compares the mean
// colours of 16-pixel blocks: a wobble or a particle a few pixels off moves little of a
// block's colour, a missing, moved or wrongly scaled picture a lot. With `scaled`, the second
// picture is first drawn at the first one's size (a desktop shot against a smaller area).
import { readFileSync } from 'node:fs';

const asBase64 = (picture) => (typeof picture === 'string' ? readFileSync(picture) : picture).toString('base64');

export async function comparePictures(page, pictureA, pictureB, threshold = 48, scaled = false) {
  return page.evaluate(async ({ a, b, threshold, scaled }) => {
    async function pixels(data, size) {
      const blob = await (await fetch(`data:image/png;base64,${data}`)).blob();
      const bitmap = await createImageBitmap(blob);
      const w = size ? size.w : bitmap.width, h = size ? size.h : bitmap.height;
      const canvas = new OffscreenCanvas(w, h);
      const context = canvas.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.drawImage(bitmap, 0, 0, w, h);
      return { w, h, data: context.getImageData(0, 0, w, h).data };
    }
    const pa = await pixels(a);
    const pb = await pixels(b, scaled ? pa : null);
    if (pa.w !== pb.w || pa.h !== pb.h) return { sameSize: false, size: [pa.w, pa.h, pb.w, pb.h] };
    const block = 16, bw = Math.floor(pa.w / block), bh = Math.floor(pa.h / block);
    const sums = new Float64Array(bw * bh * 6);
    let differing = 0, total = 0;
    for (let y = 0; y < pa.h; y++) {
      for (let x = 0; x < pa.w; x++) {
        const i = (y * pa.w + x) * 4, bx = Math.floor(x / block), by = Math.floor(y / block);
        const inBlock = bx < bw && by < bh, s = (by * bw + bx) * 6;
        let worst = 0;
        for (let c = 0; c < 3; c++) {
          const d = Math.abs(pa.data[i + c] - pb.data[i + c]);
          total += d;
          worst = Math.max(worst, d);
          if (inBlock) { sums[s + c] += pa.data[i + c]; sums[s + 3 + c] += pb.data[i + c]; }
        }
        if (worst > threshold) differing++;
      }
    }
    let blocksOff = 0;  // blocks whose mean colour differs by more than 24 on a channel
    for (let s = 0; s < sums.length; s += 6) {
      let worst = 0;
      for (let c = 0; c < 3; c++) worst = Math.max(worst, Math.abs(sums[s + c] - sums[s + 3 + c]) / (block * block));
      if (worst > 24) blocksOff++;
    }
    const count = pa.w * pa.h;
    return {
      sameSize: true,
      differingShare: differing / count,
      meanDifference: total / (count * 3),
      blocksOffShare: blocksOff / (bw * bh),
    };
  }, { a: asBase64(pictureA), b: asBase64(pictureB), threshold, scaled });
}
