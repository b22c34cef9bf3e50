// Checks glTF files with the Khronos validator: node validate.js FILE...
const fs = require("fs");
const validator = require("gltf-validator");

async function main() {
    const files = process.argv.slice(2);
    let faults = 0;
    for (const file of files) {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {maxIssues: 20});
        for (const issue of report.issues.messages.filter((message) => message.severity <= 1))
            console.error(`${file}: ${issue.code} at ${issue.pointer}: ${issue.message}`);
        faults += report.issues.numErrors;
    }
    console.log(`${files.length} models validated, ${faults} errors`);
    process.exitCode = faults ? 1 : 0;
}

main();
