// DuckDB's CSV reader on the daily log files of a folder: every value parsed (timestamps, and the thirteen columns
// as numbers with a decimal comma, "Err" and empty fields as nulls), grouped per file into a count, the first and
// the last time and each column's count, minimum and maximum. A peer to measure quellix-report against.
//
//   node duckdb-parse.cjs PACKAGE_FOLDER LOG_FOLDER
//
// PACKAGE_FOLDER holds node_modules/@duckdb/node-api; one line per file goes to standard output.
'use strict';
const path = require('path');
const { createRequire } = require('module');

const [packageFolder, logFolder] = process.argv.slice(2);
if (!packageFolder || !logFolder) {
    console.error('usage: node duckdb-parse.cjs PACKAGE_FOLDER LOG_FOLDER');
    process.exit(2);
}
const { DuckDBInstance } = createRequire(path.join(path.resolve(packageFolder), 'package.json'))('@duckdb/node-api');

const columns = ['T1', 'T2', 'T3', 'T4', 'T5', 'T6', 'TD', 'Flow', 'Power', 'R1', 'R2', 'R3', 'RError'];
const types = `{'Time': 'TIMESTAMP', ${columns.map((column) => `'${column}': 'DOUBLE'`).join(', ')}}`;
const figures = columns.map((column) => `count(${column}), min(${column}), max(${column})`).join(', ');
const files = path.join(path.resolve(logFolder), '**', '*.csv').replaceAll("'", "''");
// The header's degree signs are Windows-1252.
const query = `
    SELECT filename, count(*), min(Time), max(Time), ${figures}
    FROM read_csv('${files}', delim = ';', decimal_separator = ',', header = true, encoding = 'latin-1',
                  columns = ${types}, timestampformat = '%d.%m.%Y %H:%M', nullstr = ['', 'Err'], filename = true)
    GROUP BY filename
    ORDER BY filename`;

(async () => {
    const instance = await DuckDBInstance.create(':memory:');
    const connection = await instance.connect();
    const reader = await connection.runAndReadAll(query);
    const lines = reader.getRows().map((row) => row.map((value) => String(value)).join(';'));
    process.stdout.write(lines.join('\n') + '\n');
})().catch((error) => {
    console.error(error.message);
    process.exit(1);
});
