#!/usr/bin/env node
// Exports the reference holidays that the shipped holiday scripts are checked
// against: npm's date-holidays (code ISC, data CC BY-SA 4.0) for Japan (in
// English), South Korea, mainland China and Taiwan, 2000-2050, one CSV per
// country under data/reference: date, type (public, bank, optional, school,
// observance), "substitute" or empty, name. A holiday of several days is
// written once per day.
//
//   node tools/holiday-reference.mjs
//
// The ES-module build of date-holidays is used: with astronomia 4.3 its
// CommonJS build fails on the lunisolar rules.
import { readFileSync, writeFileSync } from 'node:fs'
import { join } from 'node:path'
import { ensurePackages, sourceFolder, toolsFolder } from './npm-packages.mjs'

ensurePackages('date-holidays')
const Holidays = (await import('date-holidays')).default
const version = JSON.parse(readFileSync(join(toolsFolder, 'node_modules', 'date-holidays', 'package.json'))).version

const countries = [
  ['JP', 'en', 'jp'],
  ['KR', 'ko', 'kr'],
  ['CN', 'zh', 'cn'],
  ['TW', 'zh', 'tw']
]

function csvField (text) {
  return /[",\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text
}

function addDays (isoDate, days) {
  const d = new Date(`${isoDate}T00:00:00Z`)
  d.setUTCDate(d.getUTCDate() + days)
  return d.toISOString().slice(0, 10)
}

for (const [country, language, suffix] of countries) {
  const holidays = new Holidays(country, { languages: [language] })
  const rows = ['date,type,substitute,name']
  for (let year = 2000; year <= 2050; ++year) {
    for (const h of holidays.getHolidays(year, language)) {
      const days = Math.max(1, Math.round((h.end - h.start) / 86400000))
      for (let i = 0; i < days; ++i) {
        const date = addDays(h.date.slice(0, 10), i)
        if (date.startsWith(String(year))) {
          rows.push([date, h.type, h.substitute ? 'substitute' : '', csvField(h.name)].join(','))
        }
      }
    }
  }
  const path = join(sourceFolder, 'data', 'reference', `date-holidays-${version}-${suffix}.csv`)
  writeFileSync(path, rows.join('\n') + '\n')
  console.log(`${path}: ${rows.length - 1} days`)
}
