// SPDX-License-Identifier: GPL-3.0-or-later
// Files between the browser and the core: a file the user picks is copied into the page's
// file system for the core to read; a file the core wrote there (a Save or Save As) goes
// to the user as a download, byte for byte, once the core is idle again.

const kFolder = '/files';
// A save in progress writes a temporary file beside its target first.
const kSaving = /\.saving-\d+\.tmp$/;

export class Files {
  constructor() {
    this.fs = null;
    this.known = new Map(); // name -> what the file was when last uploaded or downloaded
    this.downloads = [];    // every download, for whoever wants to check them
  }

  attach(fs) {
    this.fs = fs;
    if (!fs.analyzePath(kFolder).exists) fs.mkdir(kFolder);
    fs.chdir(kFolder);
  }

  stamp(path) {
    const node = this.fs.lookupPath(path).node;
    return `${node.id}:${node.timestamp}`;
  }

  async upload(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    return this.put(file.name, bytes);
  }

  // Puts the bytes into the page's file system under `name`; returns the name the core
  // opens it by (the core works in the folder, so its window caption shows the bare name).
  put(name, bytes) {
    const plain = name.replace(/^.*[\\/]/, '');
    const path = `${kFolder}/${plain}`;
    this.fs.writeFile(path, bytes);
    this.known.set(path, this.stamp(path));
    return plain;
  }

  // Takes a file out of the page's file system, if it is there.
  remove(name) {
    const path = `${kFolder}/${name}`;
    if (this.fs.analyzePath(path).exists) this.fs.unlink(path);
  }

  // Downloads every file the core wrote since it was last looked at.
  collectSaves() {
    if (!this.fs) return;
    for (const name of this.fs.readdir(kFolder)) {
      if (name === '.' || name === '..' || kSaving.test(name)) continue;
      const path = `${kFolder}/${name}`;
      const stamp = this.stamp(path);
      if (this.known.get(path) === stamp) continue;
      this.known.set(path, stamp);
      this.download(name, this.fs.readFile(path));
    }
  }

  download(name, bytes) {
    this.downloads.push({ name, bytes: Array.from(bytes) });
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
}
