#!/usr/bin/env node
// Puts the solar terms of 1948-2099 on their accurate days in the shipped
// holiday scripts.
//
// A script finds the day of a solar term with a pair of sun-longitude
// descriptors ("s268-269:+0900 s270-271>1:+0900": the sun passes 270 degrees
// during that local day). The calendar's sun series is short and runs up to
// about 18 minutes early near a term, so a term whose true instant falls just
// after local midnight lands a day early. This generator computes every
// instant from an accurate ephemeris (VSOP87 with nutation and aberration,
// delta T applied: npm's astronomia), evaluates each sun pair of each script
// with the calendar's series, and where the two days differ it excludes the
// year from the rule ("!y2025", written right after the pair) and adds a
// dated line below the rule with the accurate day (ending in ";@"). It also
// writes every instant to data/reference/solar-terms.csv, the table the unit
// tests check the scripts against.
//
//   node tools/solar-terms.mjs          rewrite the scripts and the table
//   node tools/solar-terms.mjs --check  exit 1 when either is out of date
import { readFileSync, readdirSync, writeFileSync } from 'node:fs'
import { join } from 'node:path'
import { ensurePackages, sourceFolder } from './npm-packages.mjs'

ensurePackages('astronomia')
const { Planet } = await import('astronomia/planetposition')
const solar = (await import('astronomia/solar')).default
const { deltaT } = await import('astronomia/deltat')
const vsop87Bearth = (await import('astronomia/data/vsop87Bearth')).default

const firstYear = 1948
const lastYear = 2099
const dataFolder = join(sourceFolder, 'data')
const tablePath = join(dataFolder, 'reference', 'solar-terms.csv')
const generatedMark = ';@'

// ---- Days: Julian Day Numbers of proleptic Gregorian dates.

function dayNumber (y, m, d) {
  const a = Math.floor((14 - m) / 12)
  const yy = y + 4800 - a
  const mm = m + 12 * a - 3
  return d + Math.floor((153 * mm + 2) / 5) + 365 * yy + Math.floor(yy / 4) - Math.floor(yy / 100) +
    Math.floor(yy / 400) - 32045
}

function dateOf (n) {
  const a = n + 32044
  const b = Math.floor((4 * a + 3) / 146097)
  const c = a - Math.floor(146097 * b / 4)
  const d = Math.floor((4 * c + 3) / 1461)
  const e = c - Math.floor(1461 * d / 4)
  const m = Math.floor((5 * e + 2) / 153)
  return { y: 100 * b + d - 4800 + Math.floor(m / 10), m: m + 3 - 12 * Math.floor(m / 10), d: e - Math.floor((153 * m + 2) / 5) + 1 }
}

// The local day (a day number) of a universal-time Julian Date in a zone
// `zone` minutes east.
function localDay (jd, zone) {
  return Math.floor(jd + 0.5 + zone / 1440)
}

// ---- The accurate sun.

const earth = new Planet(vsop87Bearth)
const daysPerRadian = 365.2422 / (2 * Math.PI)

// The instant (universal time, Julian Date) in Gregorian year `year` at which
// the sun's apparent longitude reaches `degrees`.
function accurateInstant (year, degrees) {
  const target = degrees * Math.PI / 180
  // The March equinox is near 20 March; the terms of 285 degrees and more
  // fall in January to March of the same year.
  let jde = dayNumber(year, 3, 20) + degrees / 360 * 365.2422
  if (jde >= dayNumber(year + 1, 1, 1)) jde -= 365.2422
  for (let i = 0; i < 20; ++i) {
    const step = daysPerRadian * Math.sin(target - solar.apparentVSOP87(earth, jde).lon)
    jde += step
    if (Math.abs(step) < 1e-8) break
  }
  const decimalYear = year + (jde - dayNumber(year, 1, 1)) / 365.25
  return jde - deltaT(decimalYear) / 86400
}

// ---- The calendar's sun series, as the scripts' s quantity computes it.

const radiansPerDegree = 0.01745329251994
const sunTerms = [
  [0.02, 71998.1, 265.1], [0.002, 32964, 158], [0.0018, 19, 159], [0.0018, 445267, 208],
  [0.0015, 45038, 254], [0.0013, 22519, 352], [0.0007, 65929, 45], [0.0007, 3035, 110],
  [0.0007, 9038, 64], [0.0006, 33718, 316], [0.0005, 155, 118], [0.0005, 2281, 221],
  [0.0004, 29930, 48], [0.0004, 31557, 161]
].map((term) => term.map(Math.fround)) // single precision, as the series holds them

function seriesLongitude (jd) {
  const t1 = (jd - 2415020) / 36525
  const deltaTDays = 0.0008370138888888889 * t1 + 0.00028181712962962964 + 0.00034664351851851854 * t1 * t1
  const t = (jd + deltaTDays - 2451545) / 36525
  const c = Math.cos((35999.05 * t + 267.52) * radiansPerDegree)
  let l = 36000.7695 * t + 280.4659 + 1.9147 * c - 0.0048 * t * c
  for (const [amplitude, rate, phase] of sunTerms) l += amplitude * Math.cos((t * rate + phase) * radiansPerDegree)
  l %= 360
  return l < 0 ? l + 360 : l
}

// The s quantity of day number n in a zone `zone` minutes east: whole
// degrees at local midnight.
function sunQuantity (n, zone) {
  return Math.trunc(seriesLongitude(n - 0.5 - zone / 1440))
}

// ---- Sun pairs in script lines.

// "s268-269:+0900": range, day offset (> later, < earlier) and zone.
const sunToken = /^s(\d+)-(\d+)(?:([<>])(\d+))?:([+-])(\d\d)(\d\d)$/i
const pairPattern = /s\d+-\d+(?:[<>]\d+)?:[+-]\d{4}[ \t]+s\d+-\d+(?:[<>]\d+)?:[+-]\d{4}((?:[ \t]+!y\d+)*)/i
const plainRange = /^([ymdw])(\d*)(-?)(\d*)$/i

function readSunToken (token) {
  const m = sunToken.exec(token)
  if (!m) return null
  const offset = m[3] ? (m[3] === '>' ? 1 : -1) * Number(m[4]) : 0
  const zone = (m[5] === '+' ? 1 : -1) * (Number(m[6]) * 60 + Number(m[7]))
  return { minimum: Number(m[1]), maximum: Number(m[2]), offset, zone }
}

// A rule line as descriptors, texts and comment; the scripts write the
// descriptors first. Null for lines that are not rules.
function splitRule (line) {
  const body = line.trim()
  if (body === '' || body.startsWith(';') || body.startsWith('#')) return null
  const textStart = body.search(/[(";]/)
  const descriptors = (textStart < 0 ? body : body.slice(0, textStart)).split(/\s+/).filter(Boolean)
  const rest = textStart < 0 ? '' : body.slice(textStart)
  const textsEnd = /^(?:\([^)]*\)\s*)?(?:"[^"]*"\s*)?/.exec(rest)[0].length
  const texts = rest.slice(0, textsEnd).trim()
  const comment = rest.slice(textsEnd).trim()
  if (comment && !comment.startsWith(';')) throw new Error(`descriptors after the texts: ${line}`)
  return { descriptors, texts, comment }
}

// The sun pair of a rule: the day on which the sun passes `longitude`
// degrees, moved by `offset` days, in a zone `zone` minutes east. Null when
// the rule has no sun descriptor.
function readSunPair (rule, line) {
  const at = rule.descriptors.findIndex((d) => /^!?s/i.test(d))
  if (at < 0) return null
  const first = readSunToken(rule.descriptors[at])
  const second = readSunToken(rule.descriptors[at + 1] ?? '')
  const longitude = first && (first.minimum + 2) % 360
  if (!first || !second || first.maximum !== first.minimum + 1 || second.minimum !== longitude ||
      second.maximum !== longitude + 1 || second.offset !== first.offset + 1 || second.zone !== first.zone ||
      rule.descriptors.slice(at + 2).some((d) => /^!?s/i.test(d))) {
    throw new Error(`a sun rule must be one pair "sA-(A+1) sB-(B+1)>1" with B = A+2 and one zone: ${line}`)
  }
  // The rule matches day D when D+offset is the day of passage.
  return { longitude, offset: first.offset, zone: first.zone, at }
}

// The plain y, m, d and w ranges of a rule (no calendar, modifier or
// negation), which decide whether a day counts; a dated line needs none of them.
function plainFilters (descriptors) {
  const filters = []
  for (const d of descriptors) {
    const m = plainRange.exec(d)
    if (!m || (m[2] === '' && m[4] === '')) continue
    const minimum = m[2] === '' ? 0 : Number(m[2])
    const maximum = m[3] === '' ? minimum : m[4] === '' ? Infinity : Number(m[4])
    filters.push({ letter: m[1].toLowerCase(), minimum, maximum, text: d })
  }
  return filters
}

function passes (filters, n) {
  const date = { ...dateOf(n), w: (n + 1) % 7 }
  return filters.every((f) => f.minimum <= date[f.letter] && date[f.letter] <= f.maximum)
}

// The day that the rule's pair selects with the calendar's series: the one
// day near `around` whose two sun quantities fall in the pair's ranges.
function seriesDay (pair, around) {
  const a = (pair.longitude + 358) % 360
  const found = []
  for (let n = around - 3; n <= around + 3; ++n) {
    const before = sunQuantity(n + pair.offset, pair.zone)
    const after = sunQuantity(n + pair.offset + 1, pair.zone)
    if (before >= a && before <= a + 1 && after >= pair.longitude && after <= pair.longitude + 1) found.push(n)
  }
  if (found.length !== 1) throw new Error(`the series gives ${found.length} days near ${around} for ${pair.longitude}`)
  return found[0]
}

// ---- Rewriting the scripts.

const instants = new Map() // "year longitude" -> Julian Date (UT)
function instantOf (year, longitude) {
  const key = `${year} ${longitude}`
  if (!instants.has(key)) instants.set(key, accurateInstant(year, longitude))
  return instants.get(key)
}

// The lines of a rule's corrections: the years whose series day is wrong,
// and a dated line for each accurate day that the rule's filters accept.
function corrections (rule, pair) {
  const filters = plainFilters(rule.descriptors)
  const kept = rule.descriptors.filter((d, i) => i !== pair.at && i !== pair.at + 1 &&
    !/^!y\d+$/i.test(d) && !filters.some((f) => f.text === d))
  const years = []
  const lines = []
  for (let year = firstYear; year <= lastYear; ++year) {
    const trueDay = localDay(instantOf(year, pair.longitude), pair.zone) - pair.offset
    const day = seriesDay(pair, trueDay)
    if (day === trueDay || (!passes(filters, day) && !passes(filters, trueDay))) continue
    const date = dateOf(trueDay)
    if (dateOf(day).y !== date.y) throw new Error(`the series day of ${pair.longitude} in ${year} is in another year`)
    years.push(date.y)
    if (passes(filters, trueDay)) {
      lines.push([`y${date.y}`, `m${date.m}`, `d${date.d}`, ...kept, rule.texts, generatedMark].join(' '))
    }
  }
  return { years, lines }
}

function rewriteScript (text, stats) {
  const eol = text.includes('\r\n') ? '\r\n' : '\n'
  const out = []
  for (const line of text.split(/\r?\n/)) {
    if (line.trimEnd().endsWith(generatedMark)) continue
    const rule = splitRule(line)
    const pair = rule && readSunPair(rule, line)
    if (!pair) {
      out.push(line)
      continue
    }
    const { years, lines } = corrections(rule, pair)
    if (rule.descriptors.filter((d) => !/^!y\d+$/i.test(d)).length + years.length > 16) {
      throw new Error(`more than 16 descriptors with ${years.length} exclusions; split the rule: ${line}`)
    }
    const indent = /^\s*/.exec(line)[0]
    out.push(line.replace(pairPattern, (pairText, exclusions) =>
      pairText.slice(0, pairText.length - exclusions.length) + years.map((y) => ` !y${y}`).join('')))
    out.push(...lines.map((l) => indent + l))
    stats.rules += 1
    stats.corrections += years.length
    stats.longitudes.add(pair.longitude)
  }
  return out.join(eol)
}

function isoInstant (jd) {
  const n = Math.floor(jd + 0.5)
  const seconds = Math.round((jd + 0.5 - n) * 86400)
  const date = dateOf(n + Math.floor(seconds / 86400))
  const s = seconds % 86400
  const two = (v) => String(v).padStart(2, '0')
  return `${date.y}-${two(date.m)}-${two(date.d)}T${two(Math.floor(s / 3600))}:${two(Math.floor(s / 60) % 60)}:${two(s % 60)}Z`
}

function table (longitudes) {
  const rows = ['year,longitude,instant']
  for (let year = firstYear; year <= lastYear; ++year) {
    for (const longitude of longitudes) rows.push(`${year},${longitude},${isoInstant(instantOf(year, longitude))}`)
  }
  return rows.join('\n') + '\n'
}

// The Japan-time days on which the series puts a multiple of 15 degrees
// earlier or later than the ephemeris, as a summary.
function seriesErrors () {
  let early = 0
  let late = 0
  for (let year = firstYear; year <= lastYear; ++year) {
    for (let longitude = 0; longitude < 360; longitude += 15) {
      const trueDay = localDay(instantOf(year, longitude), 540)
      const day = seriesDay({ longitude, offset: 0, zone: 540 }, trueDay)
      if (day < trueDay) ++early
      if (day > trueDay) ++late
    }
  }
  return `${early} early and ${late} late of ${24 * (lastYear - firstYear + 1)} solar terms in Japan time`
}

const check = process.argv.includes('--check')
const longitudes = new Set(Array.from({ length: 24 }, (_, i) => i * 15))
let stale = false
for (const name of readdirSync(dataFolder).filter((f) => /^holidays-.*\.txt$/.test(f)).sort()) {
  const path = join(dataFolder, name)
  const text = readFileSync(path, 'utf8')
  const stats = { rules: 0, corrections: 0, longitudes }
  const rewritten = rewriteScript(text, stats)
  console.log(`${name}: ${stats.rules} sun rules, ${stats.corrections} years corrected`)
  if (rewritten !== text) {
    stale = true
    if (!check) writeFileSync(path, rewritten)
  }
}
const csv = table([...longitudes].sort((a, b) => a - b))
let oldCsv = ''
try { oldCsv = readFileSync(tablePath, 'utf8') } catch {}
if (csv !== oldCsv) {
  stale = true
  if (!check) writeFileSync(tablePath, csv)
}
console.log(`the calendar's series: ${seriesErrors()}, ${firstYear}-${lastYear}`)
if (check && stale) {
  console.error('out of date: run node tools/solar-terms.mjs')
  process.exitCode = 1
}
