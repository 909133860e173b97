#!/usr/bin/env node
// Checks every model under assets/Models with the Khronos glTF validator, and against its triangle budget.
// The validator is installed into the user's cache directory on the first run.

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const MODELS = path.join(__dirname, "..", "assets", "Models");
const SEVERITIES = ["error", "warning"];

function loadValidator() {
  const prefix = path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "grimvale-art");
  const installed = path.join(prefix, "node_modules", "gltf-validator");
  if (!fs.existsSync(installed)) {
    execFileSync("npm", ["install", "--prefix", prefix, "gltf-validator@2.0.0-dev.3.10"], { stdio: "inherit" });
  }
  return require(installed);
}

function findModels(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    return entry.isDirectory() ? findModels(file) : file.endsWith(".glb") ? [file] : [];
  });
}

function triangleBudget(glb) {
  const json = JSON.parse(glb.subarray(20, 20 + glb.readUInt32LE(12)));
  return json.asset.extras?.triangleBudget ?? Infinity;
}

async function findProblems(validator, file) {
  const glb = fs.readFileSync(file);
  const { issues, info } = await validator.validateBytes(new Uint8Array(glb), { format: "glb" });
  const problems = issues.messages
    .filter(({ severity }) => severity < SEVERITIES.length)
    .map(({ severity, message, pointer }) => ({ kind: SEVERITIES[severity], text: `${message} ${pointer ?? ""}` }));
  if (issues.numErrors === 0 && info.totalTriangleCount > triangleBudget(glb)) {
    problems.push({ kind: "error", text: `${info.totalTriangleCount} triangles, of ${triangleBudget(glb)} allowed` });
  }
  return problems;
}

async function main() {
  const validator = loadValidator();
  const models = findModels(MODELS);
  const counts = { error: 0, warning: 0 };
  for (const file of models) {
    for (const { kind, text } of await findProblems(validator, file)) {
      counts[kind] += 1;
      console.log(`${path.relative(MODELS, file)}: ${kind}: ${text}`);
    }
  }
  console.log(`${models.length} models, ${counts.error} errors, ${counts.warning} warnings`);
  process.exitCode = counts.error > 0 || models.length === 0 ? 1 : 0;
}

main();
