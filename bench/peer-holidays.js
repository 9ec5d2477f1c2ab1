// The peer's job for bench/peer-holidays: whether each day of 1900..2100 is a
// holiday in Japan, with npm's japanese-holidays (isHolidayAt), counting them.
const holidays = require('japanese-holidays');
let count = 0;
for (let t = Date.UTC(1900, 0, 1); t <= Date.UTC(2100, 11, 31); t += 86400000) {
  if (holidays.isHolidayAt(new Date(t))) count++;
}
console.log(count);
