#!/usr/bin/env node
// Writes src/dates/testdata/astronomy_reference.txt: the sun's apparent
// longitude at a few instants, the instants of the 24 solar terms and of the
// new moons of a few years, and the first days and numbers of the Japanese
// lunisolar months of 2000..2040, from an accurate ephemeris (npm's astronomia:
// VSOP87 for the sun with nutation and aberration, Meeus' new-moon series,
// delta T from its tables), independent of the calendar's own series.
//
//   node tools/astronomy-reference.mjs
import { writeFileSync } from 'node:fs'
import { join } from 'node:path'
import { ensurePackages, sourceFolder } from './npm-packages.mjs'

ensurePackages('astronomia')
const { Planet } = await import('astronomia/planetposition')
const solar = (await import('astronomia/solar')).default
const deltat = await import('astronomia/deltat')
const julian = (await import('astronomia/julian')).default
const moonphase = (await import('astronomia/moonphase')).default
const vsop87Bearth = (await import('astronomia/data/vsop87Bearth')).default

const earth = new Planet(vsop87Bearth);
const pad = (n, w = 2) => String(n).padStart(w, '0');
const decimalYear = (jd) => 2000 + (jd - 2451545) / 365.25;
const ttOfUt = (jd) => jd + deltat.deltaT(decimalYear(jd)) / 86400;
const utOfTt = (jde) => jde - deltat.deltaT(decimalYear(jde)) / 86400;
const sunLongitude = (jdUt) => (solar.apparentVSOP87(earth, ttOfUt(jdUt)).lon * 180) / Math.PI;

// "YYYY MM DD hh mm ss" of a Julian Date (UT), to the nearest second.
function text(jd) {
  const seconds = Math.round((jd + 0.5 - Math.floor(jd + 0.5)) * 86400);
  const day = julian.JDToCalendar(Math.floor(jd + 0.5) - 0.5 + Math.floor(seconds / 86400));
  const s = seconds % 86400;
  return `${day.year} ${pad(day.month)} ${pad(Math.floor(day.day))} ${pad(Math.floor(s / 3600))} ${pad(Math.floor(s / 60) % 60)} ${pad(s % 60)}`;
}

// The first instant after `jd` at which the sun's apparent longitude is `angle`.
function solarTerm(jd, angle) {
  let t = jd + (((angle - sunLongitude(jd)) % 360) + 360) % 360 * 1.0146;
  for (let i = 0; i < 50; ++i) {
    const e = ((sunLongitude(t) - angle + 540) % 360) - 180;
    t -= e * 1.0146;
    if (Math.abs(e) < 1e-9) break;
  }
  return t;
}

const out = [];
out.push('# Reference values from astronomia (npm, MIT licence; the version tools/package-lock.json locks):');
out.push('# VSOP87 sun with nutation and aberration, Meeus new-moon series, its delta T. Written by');
out.push('# tools/astronomy-reference.mjs. Times are UT.');
out.push('# sun YYYY MM DD hh mm ss LONGITUDE: the apparent geocentric longitude in degrees');
for (const [y, m, d, h] of [[1900, 1, 1, 0], [1950, 6, 15, 12], [1980, 3, 1, 6], [2000, 1, 1, 12],
  [2024, 5, 6, 0], [2024, 12, 21, 9], [2050, 9, 9, 18], [2099, 12, 31, 23]]) {
  const jd = julian.CalendarGregorianToJD(y, m, d + h / 24);
  out.push(`sun ${text(jd)} ${sunLongitude(jd).toFixed(5)}`);
}
const years = [1900, 1950, 2000, 2024, 2033, 2060, 2099];
out.push('# term YEAR ANGLE YYYY MM DD hh mm ss: the first instant from 1 January of YEAR 00:00 UT');
out.push('# at which the sun reaches ANGLE (the 24 solar terms, every 15 degrees)');
for (const y of years) {
  const jan1 = julian.CalendarGregorianToJD(y, 1, 1);
  for (let angle = 0; angle < 360; angle += 15) out.push(`term ${y} ${angle} ${text(solarTerm(jan1, angle))}`);
}
out.push('# newmoon YYYY MM DD hh mm ss: the new moons of the same years');
for (const y of years) {
  for (let k = -1; k < 14; ++k) {
    const jd = utOfTt(moonphase.newMoon(y + k / 12.37));
    const date = julian.JDToCalendar(jd);
    if (date.year === y) out.push(`newmoon ${text(jd)}`);
  }
}

// The Japanese lunisolar calendar as the almanac reckons it, in Japan time
// (+0900): a month begins on the local day of a new moon; the month holding
// the winter solstice is the 11th; when 13 months begin between two such
// months, the first of them whose days hold no principal term (a multiple of
// 30 degrees) is a leap month and repeats the number before it.
const localDay = (jd) => Math.floor(jd + 0.5 + 9 / 24);
const starts = [];
for (let k = 0; ; ++k) {
  const jd = utOfTt(moonphase.newMoon(1998 + k / 12.37));
  if (starts.length && localDay(jd) === starts[starts.length - 1]) continue;
  if (jd > julian.CalendarGregorianToJD(2042, 6, 1)) break;
  starts.push(localDay(jd));
}
const principal = [];
for (let y = 1998; y <= 2042; ++y) {
  const jan1 = julian.CalendarGregorianToJD(y, 1, 1);
  for (let angle = 0; angle < 360; angle += 30) principal.push([angle, localDay(solarTerm(jan1, angle))]);
}
const holds = (i, test) => principal.some(([angle, day]) => test(angle) && day >= starts[i] && day < starts[i + 1]);
const solsticeMonths = starts.map((_, i) => i).filter((i) => i + 1 < starts.length && holds(i, (a) => a === 270));
const number = new Map();
for (let w = 0; w + 1 < solsticeMonths.length; ++w) {
  const first = solsticeMonths[w];
  const next = solsticeMonths[w + 1];
  let leap = next - first === 13 ? first + 1 : -1;
  while (leap > 0 && leap < next && holds(leap, () => true)) ++leap;
  let m = 11;
  for (let i = first; i < next; ++i) {
    if (i !== first && i !== leap) m = (m % 12) + 1;
    number.set(i, i === leap ? m + 12 : m);
  }
}
out.push('# month YYYY MM DD N: the first day (Japan time) of a lunisolar month of 2000..2040 and its');
out.push('# number by the almanac\'s rule, a leap month as its number + 12. The leap months are those the');
out.push('# published Japanese almanac tables give: 4th 2001, 2nd 2004, 7th 2006, 5th 2009, 3rd 2012,');
out.push('# 9th 2014, 5th 2017, 4th 2020, 2nd 2023, 6th 2025, 5th 2028, 3rd 2031, 11th 2033 (the');
out.push('# publishers\' resolution of the 2033 problem), 6th 2036, 5th 2039.');
for (const [i, m] of number) {
  const day = julian.JDToCalendar(starts[i]);
  if (day.year >= 2000 && day.year <= 2040) out.push(`month ${day.year} ${pad(day.month)} ${pad(Math.floor(day.day))} ${m}`);
}
writeFileSync(join(sourceFolder, 'src', 'dates', 'testdata', 'astronomy_reference.txt'), [...new Set(out)].join('\n') + '\n')
