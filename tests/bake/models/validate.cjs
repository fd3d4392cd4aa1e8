// Runs gltf-validator on every model below the given folders, and fails on any error or warning.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

function modelsBelow(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? modelsBelow(file) : [file];
  });
}

async function validate(file) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)));
  for (const fault of report.issues.messages.filter((message) => message.severity <= 1)) {
    console.error(`${file}: ${fault.pointer}: ${fault.message}`);
    process.exitCode = 1;
  }
}

process.argv.slice(2).flatMap(modelsBelow).forEach(validate);
